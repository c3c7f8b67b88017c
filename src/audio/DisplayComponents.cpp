// Template fields of the sound player and the display components.
#include "app/GameComponents.h"
#include "audio/CheckCameras.h"
#include "audio/ColorAdjust.h"
#include "audio/PAudioManager.h"
#include "audio/PAudiosManager.h"
#include "platform/storage/ComponentRegistry.h"

namespace hexpop {

namespace {
// Each key falls back to the field's present value, so JSON that holds only MaxValue 2 leaves
// MinValue at 0 and CurValue at 1. v must be a JSON object, since value() throws on any other
// kind.
void readShaderData(ColorAdjustShaderData& d, const nlohmann::json& v) {
    d.IsLoopChange = v.value("IsLoopChange", d.IsLoopChange);
    d.Duration = v.value("Duration", d.Duration);
    d.CurValue = v.value("CurValue", d.CurValue);
    d.MaxValue = v.value("MaxValue", d.MaxValue);
    d.MinValue = v.value("MinValue", d.MinValue);
}
}  // namespace

void registerDisplayComponents() {
    auto& r = engine::ComponentRegistry::instance();
    // The strings are the names used in templates. A C++ member can be renamed freely as long as
    // its string stays the same.
    r.add<PAudiosManager>("PAudiosManager")
        .field("audioManage", &PAudiosManager::audioManage)
        .field("soundManage", &PAudiosManager::soundManage)
        .field("girlClip", &PAudiosManager::girlClip);
    r.add<PAudioManager>("PAudioManager");
    r.add<CheckCameras>("CheckCameras")
        .field("devHeight", &CheckCameras::devHeight)
        .field("devWidth", &CheckCameras::devWidth);
    // Makes a reader for one channel from a pointer to member, so the three channels share
    // readShaderData. The inner lambda captures that pointer by value because it is called after
    // this one has returned.
    auto shader = [](ColorAdjustShaderData ColorAdjust::*member) {
        return [member](ColorAdjust& c, const nlohmann::json& v, engine::FieldContext&) { readShaderData(c.*member, v); };
    };
    r.add<ColorAdjust>("ColorAdjust")
        .custom("Brightness", shader(&ColorAdjust::Brightness))
        .custom("Saturation", shader(&ColorAdjust::Saturation))
        .custom("Contrast", shader(&ColorAdjust::Contrast));
}

}  // namespace hexpop
