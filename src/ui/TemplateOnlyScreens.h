#pragma once
// Screens that are all template: a backdrop. Base behaviour only.
#include "ui/SUIBase.h"

namespace hexpop {

class Background : public SUIBase {};

}  // namespace hexpop
