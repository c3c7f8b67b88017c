#include "game/GameInfo.h"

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
    if (kept.ok) WriteInfos(Infos{});
    return Infos{};
}

void GameInfo::WriteInfos(const Infos& gf) { QGF::QUtil::Instance().WriteToPersistentData(kFileName, gf); }

void GameInfo::setList(const std::vector<engine::Vec2>& list) {
    Infos infos = GetInfos();
    infos.objList = list;
    WriteInfos(infos);
}

void GameInfo::setListSoon(const std::vector<engine::Vec2>& list) {
    QGF::QUtil::Instance().WritePersistentJsonSoon(kFileName, nlohmann::json(Infos{list}));
}

}  // namespace hexpop
