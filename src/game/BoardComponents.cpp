// Template fields of the board's components.
#include "app/GameComponents.h"
#include "game/GameManager.h"
#include "game/LevelFormat.h"
#include "game/MyBallInfo.h"
#include "game/PSaveMyGameInfo.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Log.h"
#include "platform/storage/ComponentRegistry.h"

namespace hexpop {

// Ties the keys used in templates to the members they fill. A member can be renamed freely as long
// as its string here stays the same, because the template data refers to the string.
void registerBoardComponents() {
    auto& r = engine::ComponentRegistry::instance();
    r.add<GameManager>("GameManager")
        .field("allBall", &GameManager::allBall)
        .field("shorts1", &GameManager::shorts1)
        .field("shorts2", &GameManager::shorts2)
        .field("uiBall", &GameManager::uiBall)
        .field("flyGold", &GameManager::flyGold)
        .field("flyDollar", &GameManager::flyDollar)
        .field("flyAmazon", &GameManager::flyAmazon)
        .field("flyBox", &GameManager::flyBox)
        .field("score50", &GameManager::score50)
        .field("score100", &GameManager::score100)
        .field("boxIcon", &GameManager::boxIcon)
        .field("sp_Dollars", &GameManager::sp_Dollars)
        .field("targetPoint", &GameManager::targetPoint)
        .field("lihuaWin", &GameManager::lihuaWin)
        .field("winJdt", &GameManager::winJdt)
        .field("shortObj", &GameManager::shortObj)
        .field("settingObjRest", &GameManager::settingObjRest)
        .field("laserBall", &GameManager::laserBall)
        .field("ThailandFont", &GameManager::ThailandFont)
        .field("BrazilFont", &GameManager::BrazilFont)
        .field("VietnamFont", &GameManager::VietnamFont)
        .field("IndonesiaAndUsaFont", &GameManager::IndonesiaAndUsaFont)
        .custom("curve", [](GameManager& gm, const nlohmann::json& v, engine::FieldContext&) {
            // The curve is parsed from JSON instead of being bound as a plain field. If parsing
            // fails, the reason is logged and gm.curve keeps the value it had.
            std::string error;
            if (auto c = engine::AnimationCurve::fromJson(v, &error)) gm.curve = *c;
            else engine::Log::error("GameManager.curve: " + error);
        });
    // The kind and the pickup are not members of MyBallInfo itself: they sit in the ballData
    // behind its record, so a custom reader takes the place of a member pointer. Both pointers are
    // followed without a test, so the component must already own a record with its data when its
    // fields are read.
    r.add<MyBallInfo>("MyBallInfo")
        // A kind or pickup that is not a whole number an int holds is reported
        // and the field keeps its value (1e300 cut to an int is undefined).
        .custom("ballType", [](MyBallInfo& b, const nlohmann::json& v, engine::FieldContext& ctx) {
            if (auto kind = wholeInt(v)) b.record->ballData->ballType = *kind;
            else ctx.error(notWholeIntProblem("ballType", v));
        })
        .custom("propsType", [](MyBallInfo& b, const nlohmann::json& v, engine::FieldContext& ctx) {
            if (auto pickup = wholeInt(v)) b.record->ballData->propsType = static_cast<PropsType>(*pickup);
            else ctx.error(notWholeIntProblem("propsType", v));
        });
    // Only the layout settings and scene references come from the template. The grid itself
    // (m_ball, curX and curY) is not bound here, so a template cannot set it through these fields.
    r.add<ReadMapInfo>("ReadMapInfo")
        .field("m_BallRadius", &ReadMapInfo::m_BallRadius)
        .field("m_point", &ReadMapInfo::m_point)
        .field("shorts", &ReadMapInfo::shorts)
        .field("hightWall", &ReadMapInfo::hightWall)
        .field("textMoveNumber", &ReadMapInfo::textMoveNumber)
        .field("mainCamera", &ReadMapInfo::mainCamera);
    // Has no template fields, but is still registered so that the component can be created by
    // name.
    r.add<PSaveMyGameInfo>("PSaveMyGameInfo");
}

}  // namespace hexpop
