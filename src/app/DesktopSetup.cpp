/*
 * Adds the desktop extras to the app: two key handlers on its scene, and a frame-reading formatter
 * that fetches its localized pattern at each call.
 */
#include "app/DesktopSetup.h"

#include "locale/Localization.h"
#include "platform/app/App.h"
#include "platform/app/FrameStats.h"
#include "ui/SoundKey.h"
#include "ui/home/HomeKeys.h"

namespace hexpop {

void setUpDesktop(engine::App& app) {
    installSoundKey(app.scene());
    installHomeKeys(app.scene());
    app.describeFrames([](const engine::FrameReading& reading) {
        return engine::formatReading(Localization::GetValue("perf_overlay"), reading);
    });
}

}  // namespace hexpop
