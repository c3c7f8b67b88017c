/*
 * Ties a component's C++ fields to the key names used in template files, so storage tests can
 * load, copy and inspect them. registerProbe builds that table, and StorageScope installs it
 * together with the fixture folder for as long as the scope lives. The assets folder and the
 * resource cache are shared state, so the scope switches them on entry and puts the folder back on
 * exit. Probe also records what its awake() could see, which lets a test check the order of
 * loading after the fact.
 */
#pragma once
// Shared by the storage tests: a component with a field of every supported
// kind, a private registry that knows it, a scratch folder, and the fixture
// folder as the assets folder.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/storage/ComponentRegistry.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Resources.h"

namespace storage_test {

enum class Mode { Idle = 0, Run = 1, Jump = 2 };

// Holds a field in a base class, so that registering it for Probe also exercises inherited member
// pointers.
struct ProbeBase : engine::Component {
    float speed = 0;
};

struct Probe : ProbeBase {
    int count = 0;
    double weight = 0;
    bool flag = false;
    std::string label;
    engine::Vec2 size;
    engine::Vec3 offset;
    engine::Color tint;
    Mode mode = Mode::Idle;
    std::vector<int> counts;
    std::vector<float> steps;
    std::vector<std::string> names;
    std::vector<engine::Vec3> points;
    std::vector<engine::Color> palette;
    engine::Ref<engine::Object> target, self;
    engine::Ref<Probe> partner;
    std::vector<engine::Ref<engine::Object>> targets;
    std::vector<engine::Ref<Probe>> partners;
    engine::TemplateRef effect;
    std::vector<engine::TemplateRef> effects;
    std::string word;  // a custom field: stored upper-cased

    // What awake() saw, to show fields are set before it runs.
    bool awoken = false;
    // Starts at -1 because speed itself defaults to 0: a 0 here means awake() ran too early, and
    // -1 means it did not run.
    float speedAtAwake = -1;
    bool targetSetAtAwake = false;
    std::string partnerLabelAtAwake;
    void awake() override {
        // These are copies taken at this moment, so a field assigned later does not show up in
        // them. Without a partner the label copy stays empty.
        awoken = true;
        speedAtAwake = speed;
        targetSetAtAwake = static_cast<bool>(target);
        if (partner) partnerLabelAtAwake = partner->label;
    }
};

// Stands in for the UI toolkit's RectTransform.
struct RectStandIn : engine::Component {
    // anchorMax has a default other than zero, so a test can tell an untouched field from one that
    // was overwritten.
    engine::Vec2 anchorMin, anchorMax{1, 1}, sizeDelta;
};

// Not registered on purpose.
struct Unlisted : engine::Component {};

inline void registerProbe(engine::ComponentRegistry& r) {
    r.add<Probe>("Probe")
        .field("speed", &ProbeBase::speed)
        .field("count", &Probe::count)
        .field("weight", &Probe::weight)
        .field("flag", &Probe::flag)
        .field("label", &Probe::label)
        .field("size", &Probe::size)
        .field("offset", &Probe::offset)
        .field("tint", &Probe::tint)
        .field("mode", &Probe::mode)
        .field("counts", &Probe::counts)
        .field("steps", &Probe::steps)
        .field("names", &Probe::names)
        .field("points", &Probe::points)
        .field("palette", &Probe::palette)
        .field("target", &Probe::target)
        .field("self", &Probe::self)
        .field("partner", &Probe::partner)
        .field("targets", &Probe::targets)
        .field("partners", &Probe::partners)
        .field("effect", &Probe::effect)
        .field("effects", &Probe::effects)
        .custom(
            "word",
            [](Probe& p, const nlohmann::json& v, engine::FieldContext& ctx) {
                // A value of the wrong type is reported through the context and leaves word as it
                // was.
                if (!v.is_string()) return ctx.error("expected a word");
                p.word = v.get<std::string>();
                // The cast to unsigned char is needed because toupper is undefined for negative
                // char values. Copying a Probe takes word as stored and does not come through
                // here.
                for (char& c : p.word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            },
            [](Probe& to, const Probe& from, const engine::CopyContext&) { to.word = from.word; });
    // The registered name differs from the C++ type name; lookups by name use this string.
    r.add<RectStandIn>("RectTransform")
        .field("anchorMin", &RectStandIn::anchorMin)
        .field("anchorMax", &RectStandIn::anchorMax)
        .field("sizeDelta", &RectStandIn::sizeDelta);
}

// A private registry with the test types, and the fixtures as the assets folder.
class StorageScope {
public:
    // The old folder is read in the initializer list, before the body replaces it. The cache is
    // cleared after the switch so that nothing loaded earlier is served under the same relative
    // path.
    StorageScope() : previousAssets_(engine::Paths::assetsDir()) {
        registerProbe(registry_.registry());
        engine::Paths::setAssetsDir(HEXPOP_TEST_FIXTURES);
        engine::Resources::clearCache();
    }
    // The body runs before the members are destroyed, so the cache is emptied while the private
    // registry is still in place.
    ~StorageScope() {
        engine::Resources::clearCache();
        engine::Paths::setAssetsDir(previousAssets_);
    }

private:
    engine::ScopedComponentRegistry registry_;
    std::string previousAssets_;
};

inline std::string fixture(const std::string& relative) { return std::string(HEXPOP_TEST_FIXTURES) + "/" + relative; }

// A fresh folder under the system temp folder, removed afterwards.
class ScratchDir {
public:
    // mkdtemp overwrites the trailing X characters in place, so it needs a writable,
    // null-terminated buffer rather than the string's own constant data.
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hexpop-storage-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        path_ = mkdtemp(name.data());
    }
    // Owner permissions are restored first, since a test may have taken them away and the removal
    // would then fail. The error_code overloads keep the destructor from throwing.
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Lists bare names, one level deep. Directory iteration has no defined order, so they are
    // sorted to allow direct comparison.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::string path_;
};

}  // namespace storage_test
