#pragma once
// A developer's currency switch: a panel with a button per presentation
// (Brazil, Vietnam, Thailand, Indonesia, the dollar default) that makes the
// game's currency that country's for the rest of the run. Only the amounts
// change: the decimals told to the SDK, the install's stored country and the
// pictures already chosen stay as they are.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine { class Object; }

namespace hexpop {

class Lange : public engine::Component {
public:
    engine::Ref<engine::Object> main;  // the panel

    void showUI();
    void closUI();
    void Br();
    void Vn();
    void Th();
    void ID();
    void Us();

private:
    void use(const char* code);
};

}  // namespace hexpop
