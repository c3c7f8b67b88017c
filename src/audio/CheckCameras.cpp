/*
 * Works out the camera's half-height once, at start, so that a view less than devWidth + 3 units
 * wide gets one fixed width.
 */
#include "audio/CheckCameras.h"

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace hexpop {

float CheckCameras::fittedSize(float size, float aspect) const {
    float w = 2 * size * aspect;
    if (w == 8.67f) return size;
    // By default the new width is about 6.51 units: aspect 0.5 gives size 6.51, and 2 * 6.51 * 0.5
    // is 6.51 again.
    if (w < devWidth + 3) return devWidth / devHeight * 11.56f / aspect * 0.5f;
    return size;
}

void CheckCameras::start() {
    auto* camera = object().getComponent<engine::Camera>();
    if (!camera) return;
    camera->orthographicSize =
        fittedSize(camera->orthographicSize, engine::Input::kScreenWidth / engine::Input::kScreenHeight);
}

}  // namespace hexpop
