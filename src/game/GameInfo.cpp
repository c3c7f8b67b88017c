/*
 * Stores and loads the list of collected cell centres as a small JSON file in the persistent data
 * path. Reading goes through the JSON library, while writing uses a hand-built text that has to
 * keep the shape from_json expects. Loading creates a missing file and replaces a damaged one, so
 * callers get a usable list either way.
 */
#include "game/GameInfo.h"

#include <charconv>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/JsonReader.h"
#include "sdk/util/QUtil.h"

namespace hexpop {

void to_json(nlohmann::json& j, const Infos& infos) {
    nlohmann::json list = nlohmann::json::array();
    for (const engine::Vec2& p : infos.objList)
        list.push_back({{"x", engine::shortestDecimal(p.x)}, {"y", engine::shortestDecimal(p.y)}});
    j = {{"objList", std::move(list)}};
}

// at() throws on a missing key, so a malformed point fails the whole read instead of turning into
// a cell at 0.
void from_json(const nlohmann::json& j, Infos& infos) {
    infos.objList.clear();
    for (const auto& p : j.at("objList")) infos.objList.push_back({p.at("x").get<float>(), p.at("y").get<float>()});
}

GameInfo& GameInfo::Instance() {
    static GameInfo instance;
    return instance;
}

void GameInfo::isInfosExist() {
    if (!QGF::QUtil::Instance().IsFileExistInPersistentDataPath(kFileName)) WriteInfos(Infos{});
}

Infos GameInfo::GetInfos() {
    isInfosExist();
    QGF::QUtil& util = QGF::QUtil::Instance();
    QGF::PersistentRead read = util.ReadPersistentJson(kFileName);
    Infos infos;
    std::string error = read.error;
    if (read.ok() &&
        engine::useJson(util.GetFilePathOfPersistentDataPath(kFileName), [&] { infos = read.value.get<Infos>(); }, error))
        return infos;
    // Unreadable or undecipherable: keep it for inspection and start afresh.
    engine::KeptAside kept = engine::keepAside(util.GetFilePathOfPersistentDataPath(kFileName), engine::KeepAside::Move);
    engine::Log::error("board snapshot " + error + "; " +
                       (kept.ok ? "moved it to " + kept.path : "could not move it aside (" + kept.error + ")") +
                       " and started with no collected pickups");
    // Only after a successful move: otherwise this write would overwrite the damaged file that
    // could not be set aside.
    if (kept.ok) WriteInfos(Infos{});
    return Infos{};
}

// A field added to Infos has to be added here as well as in to_json and from_json, since the file
// is written from this text.
std::string infosText(const Infos& infos) {
    // The same text as the JSON document would give, written straight out: a
    // snapshot of a full board is written at every pause, and building a
    // document of a thousand points first costs most of that write.
    std::string text = R"({"objList":[)";
    // 40 characters a point is only an estimate to save reallocations; the string still grows when
    // it is too low.
    text.reserve(text.size() + infos.objList.size() * 40 + 2);
    char number[32];
    auto append = [&](float v) {
        // to_chars without a precision gives the shortest text that reads back as the same float,
        // and ignores the locale, so the decimal sign stays a point.
        auto [end, ec] = std::to_chars(number, number + sizeof number, v);
        text.append(number, ec == std::errc() ? end : number);
    };
    bool first = true;
    for (const engine::Vec2& p : infos.objList) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;  // no cell is there
        // The comma depends on what was written, not on the index: when a non-finite point is
        // skipped at the front, the next one still starts the list without a comma.
        text += first ? R"({"x":)" : R"(,{"x":)";
        first = false;
        append(p.x);
        text += R"(,"y":)";
        append(p.y);
        text += '}';
    }
    text += "]}";
    return text;
}

void GameInfo::WriteInfos(const Infos& gf) { QGF::QUtil::Instance().WritePersistentJsonText(kFileName, infosText(gf)); }

void GameInfo::setList(const std::vector<engine::Vec2>& list) {
    Infos infos = GetInfos();
    infos.objList = list;
    WriteInfos(infos);
}

void GameInfo::setListSoon(const std::vector<engine::Vec2>& list) {
    // The list is copied into the callback, so the caller may change or drop its own before the
    // text is built.
    QGF::QUtil::Instance().WritePersistentJsonTextSoon(kFileName, [infos = Infos{list}] { return infosText(infos); });
}

}  // namespace hexpop
