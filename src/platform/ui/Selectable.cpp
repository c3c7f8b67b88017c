/*
 * Answers no on its own flag first, then on the first enabled CanvasGroup, from its object up to
 * the root, that refuses.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Selectable::isInteractable() const {
    if (!interactable) return false;
    for (const Object* o = &object(); o; o = o->parent())
        for (const CanvasGroup* group : o->getComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

}  // namespace engine
