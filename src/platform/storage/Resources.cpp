/*
 * Looks up assets by name and gives back text, parsed templates or file paths. Names first pass
 * through Paths::assetPath, then a list of suffixes is tried in order until a file is found.
 * Templates are parsed once and kept in a process-wide cache together with their errors; the
 * resolver handed to a template leads back into loadTemplate, so nested references share that
 * cache. Failures are logged or kept as template errors, and the caller gets an empty result or a
 * template marked as failed.
 */
#include "platform/storage/Resources.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/storage/FileReader.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PreparedTemplate.h"
#include "platform/storage/TemplateLoader.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Used for listing a folder, with exact case: ".JSON" does not match. loadText has its own,
// shorter list.
const char* const kTextExtensions[] = {".json", ".txt", ".csv", ".xml", ".bytes"};
// The final slash is needed, since fontFile appends the name directly.
const char* const kSystemFontDir = "/usr/share/fonts/truetype/noto/";

struct CachedTemplate {
    std::shared_ptr<PreparedTemplate> prepared;
    TemplateErrors errors;
};

std::unordered_map<std::string, CachedTemplate>& templateCache() {
    static std::unordered_map<std::string, CachedTemplate> cache;
    return cache;
}

// Keyed by assets folder and path, so a changed assets folder finds its own files.
std::string cacheKey(const std::string& path) { return Paths::assetsDir() + "\n" + path; }

// An error, such as a missing file or a folder that may not be searched, counts as no file instead
// of throwing.
bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<std::string> readText(const fs::path& p) {
    FileRead file = readFile(p.string());
    if (!file.ok()) {
        Log::error("text asset " + file.error);
        return std::nullopt;
    }
    return std::move(file.text);
}

// The first of `base` + each suffix that is a file, or "".
std::string firstExisting(const std::string& base, std::initializer_list<const char*> suffixes) {
    // The order decides when several files exist: with both x.svg and x.png, a list that starts
    // with ".svg" gives x.svg.
    for (const char* s : suffixes)
        if (isFile(base + s)) return base + s;
    return {};
}

std::string namedAsset(const std::string& folder, const std::string& name,
                       std::initializer_list<const char*> suffixes, const char* what) {
    auto base = Paths::assetPath(folder, name);
    // An empty result means either a refused name, already logged by assetPath, or no matching
    // file, which is warned about below.
    if (!base) return {};
    std::string found = firstExisting(*base, suffixes);
    if (found.empty()) Log::warn(std::string("no ") + what + " \"" + name + "\" in " + Paths::assetsDir() + "/" + folder);
    return found;
}

}  // namespace

std::vector<TextAsset> Resources::loadTextAssets(const std::string& folder) {
    std::vector<TextAsset> out;
    auto dir = Paths::assetPath(folder);
    if (!dir) return out;
    std::error_code ec;
    std::vector<fs::path> files;
    // A failed increment also ends the loop, so ec is tested afterwards to tell an error from the
    // end of the folder. A listing that breaks off gives no assets rather than some of them.
    for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        std::string ext = p.extension().string();
        bool text = std::any_of(std::begin(kTextExtensions), std::end(kTextExtensions),
                                [&](const char* e) { return ext == e; });
        // Not checked for being a regular file here: reading refuses a FIFO,
        // a folder or a device by that name and says so in the log.
        if (text) files.push_back(p);
    }
    if (ec) {
        Log::error("text assets folder " + *dir + " cannot be read: " + ec.message());
        return out;
    }
    // Directory order is unspecified, so sorting makes the result repeatable. It compares
    // characters, not numbers: "level10.json" comes before "level2.json".
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    for (const fs::path& p : files) {
        // A file that cannot be read is logged and skipped; the others still load.
        if (auto text = readText(p)) out.push_back({p.stem().string(), std::move(*text), p.filename().string()});
    }
    return out;
}

std::optional<std::string> Resources::loadText(const std::string& path) {
    auto base = Paths::assetPath(path);
    if (!base) return std::nullopt;
    // The empty suffix comes last and lets the caller give the extension: "notes.txt" is tried as
    // "notes.txt.json" and so on, then as it stands.
    std::string file = firstExisting(*base, {".json", ".txt", ".csv", ""});
    if (file.empty()) {
        Log::error("no text asset \"" + path + "\" in " + Paths::assetsDir());
        return std::nullopt;
    }
    return readText(file);
}

TemplateRef Resources::loadTemplate(const std::string& path) {
    auto& cache = templateCache();
    const std::string key = cacheKey(path);
    // A hit is returned in whatever state it is. A failed template is therefore not tried again
    // until the cache is cleared, and one met during its own loading comes back unfinished.
    if (auto it = cache.find(key); it != cache.end()) return TemplateRef(it->second.prepared);

    // Cached before parsing, so templates that refer to each other find the
    // one being loaded instead of loading it again.
    auto prepared = std::make_shared<PreparedTemplate>();
    prepared->resourcePath = path;
    prepared->resolver = templateResolver();
    CachedTemplate& entry = cache[key];
    entry.prepared = prepared;

    // Collected locally and stored at the end, so templateErrors() for this path gives an empty
    // list while it is still loading.
    TemplateErrors errors;
    auto file = Paths::assetPath(path);
    if (file) *file += ".json";
    if (!file) {
        prepared->state = PreparedTemplate::State::Failed;
    } else {
        TemplateLoadContext ctx(*file, prepared->resolver, errors);
        prepareFile(*prepared, *file, false, ctx);
    }
    entry.errors = std::move(errors);  // map references survive the nested loads' insertions
    return TemplateRef(prepared);
}

// Looks only in the cache and loads nothing: a path never loaded gives the same empty list as one
// loaded without errors.
TemplateErrors Resources::templateErrors(const std::string& path) {
    auto it = templateCache().find(cacheKey(path));
    return it == templateCache().end() ? TemplateErrors{} : it->second.errors;
}

// If A refers to B and B back to A, loading A calls this for B, and B's request for A then ends at
// the cached entry instead of recursing.
TemplateResolver Resources::templateResolver() {
    return [](const std::string& path) { return Resources::loadTemplate(path); };
}

// The next loadTemplate of any path reads its file again.
void Resources::clearCache() { templateCache().clear(); }

std::string Resources::spriteFile(const std::string& name) {
    return namedAsset("sprites", name, {".svg", ".png"}, "sprite");
}

std::string Resources::soundFile(const std::string& name) {
    return namedAsset("sounds", name, {".wav"}, "sound clip");
}

std::string Resources::fontFile(const std::string& name) {
    auto base = Paths::assetPath("fonts", name);
    if (!base) return {};
    // The bare name is tried first, so "x.ttf" and "x" both find x.ttf. The system folder is
    // searched only after the assets folder has no match.
    std::string found = firstExisting(*base, {"", ".ttf", ".otf"});
    if (found.empty()) found = firstExisting(kSystemFontDir + name, {"", ".ttf", ".otf"});
    if (found.empty()) Log::warn("no font \"" + name + "\" in " + Paths::assetsDir() + "/fonts or " + kSystemFontDir);
    return found;
}

}  // namespace engine
