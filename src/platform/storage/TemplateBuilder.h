#pragma once
// Builds object trees from prepared templates.
#include <vector>

#include "platform/core/Scene.h"
#include "platform/storage/PreparedTemplate.h"

namespace engine {

// Builds every root of `prepared` under `parent` (scene roots when null) and
// returns the built roots. With `cloneNames`, roots get the "(Clone)" suffix.
std::vector<Object*> buildTemplate(Scene& scene, const PreparedTemplate& prepared, Object* parent, bool cloneNames,
                                   TemplateErrors* errors);

}  // namespace engine
