#pragma once
// Turns template and scene documents into prepared templates. Problems are
// reported through the load context; what can still be built is kept.
//
// Besides its registered fields, a component entry may say "enabled": false.
// A node's "rect" is a RectTransform component placed before the others.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/FieldContext.h"
#include "platform/storage/PreparedTemplate.h"

namespace engine {

// A template document is one root node. Fills `into` and marks it Ready, or
// Failed when there is no root to build.
void prepareTemplate(PreparedTemplate& into, const nlohmann::json& rootNode, TemplateLoadContext& ctx);

// A scene document is {"objects": [node, ...]}: several roots, referred to by
// their full paths ("SUIManager/UIRoot").
void prepareScene(PreparedTemplate& into, const nlohmann::json& document, TemplateLoadContext& ctx);

// Reads `file` and prepares it as a template (or scene) into `into`.
void prepareFile(PreparedTemplate& into, const std::string& file, bool isScene, TemplateLoadContext& ctx);

}  // namespace engine
