#pragma once
// A screen with only the base behaviour: the in-game bars whose own
// behaviour comes later (props bar, top bar, praise popup) start as these.
#include "ui/SUIBase.h"

namespace hexpop {

class PlainScreen : public SUIBase {};

}  // namespace hexpop
