#pragma once
namespace hexpop {

// The home screen, the cash-out and gift pages and the daily pots.
void registerHomeComponents();

}  // namespace hexpop
