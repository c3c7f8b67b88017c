#pragma once
// Screens that are all template: a backdrop, and the collection pieces the
// home screen shows. Base behaviour only.
#include "ui/SUIBase.h"

namespace hexpop {

class Background : public SUIBase {};
class Debris : public SUIBase {};

}  // namespace hexpop
