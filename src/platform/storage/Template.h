#pragma once
// Templates (prefab files) and scene files: loading them and building object
// trees from them, and copying live object trees.
//
// Building a tree attaches every component without waking it, sets all
// fields (so references may point anywhere in the tree), then wakes the tree:
// awake() always sees its fields set.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/FieldContext.h"
#include "platform/storage/TemplateError.h"
#include "platform/storage/TemplateRef.h"

namespace engine {

struct TemplateLoadResult {
    TemplateRef ref;        // empty when the file could not be read or parsed
    TemplateErrors errors;  // everything reported, also for a template that loaded
    bool ok() const { return static_cast<bool>(ref) && errors.empty(); }
};

// Parses a template file once. `resourcePath` is what TemplateRef::path()
// reports; `resolver` finds the templates it refers to (default: Resources).
// Problems are logged and returned; an unknown component or field is skipped
// and the rest of the tree still builds.
TemplateLoadResult loadTemplateFile(const std::string& file, const std::string& resourcePath,
                                    TemplateResolver resolver = {});

// Builds a copy of the template under `parent` (a root object of the current
// scene when null), named the template's root name + "(Clone)". An empty
// handle is reported and yields an empty object, so callers never crash.
Object& instantiate(const TemplateRef& templ, Object* parent);
Object& instantiate(Scene& scene, const TemplateRef& templ, Object* parent, TemplateErrors* errors = nullptr);

// Copies a live object tree through the registered fields, named the
// original's name + "(Clone)". References to objects and components inside
// the copied tree point to their copies; references outside stay. Components
// of unregistered types are reported and left out.
Object& instantiate(const Object& original, Object* parent);

struct SceneLoadResult {
    std::vector<Object*> roots;  // in file order
    TemplateErrors errors;
    bool loaded = false;  // false when the file could not be read or parsed
};

// Loads a scene file ({"objects": [node, ...]}) as root objects of `scene`.
// Node references in it use full paths from a root ("SUIManager/UIRoot").
SceneLoadResult loadScene(Scene& scene, const std::string& file, TemplateResolver resolver = {});

}  // namespace engine
