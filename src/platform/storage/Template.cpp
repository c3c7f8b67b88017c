/*
 * Turns files into prepared templates, and prepared templates into live objects. loadTemplateFile
 * and loadScene share one parsing step and differ in what follows: the first wraps the result in a
 * handle for later copies, the second builds its roots at once and lets go of the prepared form on
 * return. Both instantiate overloads end in buildTemplate, or in a placeholder object when the
 * handle has nothing to build.
 */
#include "platform/storage/Template.h"

#include <memory>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/storage/PreparedTemplate.h"
#include "platform/storage/Resources.h"
#include "platform/storage/TemplateBuilder.h"
#include "platform/storage/TemplateLoader.h"

namespace engine {
namespace {

std::shared_ptr<PreparedTemplate> prepareFromFile(const std::string& file, const std::string& resourcePath,
                                                  TemplateResolver resolver, bool isScene, TemplateErrors& errors) {
    auto prepared = std::make_shared<PreparedTemplate>();
    prepared->resourcePath = resourcePath;
    // Set before the load context below, which is constructed from this member.
    prepared->resolver = resolver ? std::move(resolver) : Resources::templateResolver();
    TemplateLoadContext ctx(file, prepared->resolver, errors);
    prepareFile(*prepared, file, isScene, ctx);
    return prepared;
}

// A parent decides the scene, even when another one is current; with neither a parent nor a
// current scene this throws.
Scene& sceneFor(Object* parent) {
    if (parent) return parent->scene();
    if (Scene* s = Scene::current()) return *s;
    throw std::logic_error("instantiate without a parent needs a current scene");
}

}  // namespace

TemplateLoadResult loadTemplateFile(const std::string& file, const std::string& resourcePath,
                                    TemplateResolver resolver) {
    TemplateLoadResult result;
    auto prepared = prepareFromFile(file, resourcePath, std::move(resolver), false, result.errors);
    // A failed load leaves the handle empty, so the reason is found only in result.errors.
    if (prepared->state == PreparedTemplate::State::Ready) result.ref = TemplateRef(prepared);
    return result;
}

Object& instantiate(const TemplateRef& templ, Object* parent) { return instantiate(sceneFor(parent), templ, parent); }

Object& instantiate(Scene& scene, const TemplateRef& templ, Object* parent, TemplateErrors* errors) {
    const PreparedTemplate* prepared = templ.get();
    // The handle test comes first because prepared is null for an empty handle. The state is
    // tested as well, since a handle to a template that is still loading converts to true, and the
    // roots because front() below needs one.
    if (!templ || prepared->state != PreparedTemplate::State::Ready || prepared->roots.empty()) {
        std::string what = templ.path().empty() ? std::string("an empty template handle") : "template \"" + templ.path() + "\"";
        Log::error("cannot instantiate " + what + ": it did not load; made an empty object instead");
        std::string name = templ.rootName().empty() ? std::string("Missing") : templ.rootName();
        return scene.createObject(name + "(Clone)", parent);
    }
    return *buildTemplate(scene, *prepared, parent, true, errors).front();
}

SceneLoadResult loadScene(Scene& scene, const std::string& file, TemplateResolver resolver) {
    SceneLoadResult result;
    auto prepared = prepareFromFile(file, file, std::move(resolver), true, result.errors);
    // Only a Failed document stops here; a scene with some bad nodes is Ready and counts as
    // loaded, with its errors listed.
    if (prepared->state != PreparedTemplate::State::Ready) return result;
    result.loaded = true;
    result.roots = buildTemplate(scene, *prepared, nullptr, false, &result.errors);
    return result;
}

}  // namespace engine
