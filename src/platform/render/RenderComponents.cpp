/*
 * Tells the component registry which names in a template set which members of the camera, sprite,
 * line, particle and material components. Entries made with field() name a data member, while
 * those made with property() name a getter and a setter. Material has a function of its own
 * because its map of floats needs a custom reader and copier.
 */
#include "platform/render/RenderComponents.h"

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/ComponentRegistry.h"

namespace engine {

namespace {

void registerMaterial(ComponentRegistry& registry) {
    registry.add<Material>("Material")
        .field("color", &Material::color)
        .field("texture", &Material::texture)
        .custom(
            "floats",
            [](Material& m, const nlohmann::json& v, FieldContext& ctx) {
                // An error ends the reading at once; entries read before a bad one stay in the
                // map. Names the object does not mention keep the values they had, whereas the
                // copier below replaces the whole map.
                if (!v.is_object()) return ctx.error("floats needs an object of names to numbers");
                for (auto& [name, value] : v.items()) {
                    if (!value.is_number()) return ctx.error("float property '" + name + "' needs a number");
                    m.floats[name] = value.get<float>();
                }
            },
            [](Material& to, const Material& from, const CopyContext&) { to.floats = from.floats; });
}

}  // namespace

void registerRenderComponents() {
    auto& registry = ComponentRegistry::instance();
    registry.add<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("depth", &Camera::depth)
        .field("clearColor", &Camera::clearColor);
    // Every entry here goes through a getter and setter, so a value from a template takes the same
    // path as a call to setSprite() or setColor() from code.
    registry.add<SpriteRenderer>("SpriteRenderer")
        .property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::setSprite)
        .property("color", &SpriteRenderer::color, &SpriteRenderer::setColor)
        .property("sortingOrder", &Renderer::sortingOrder, &Renderer::setSortingOrder)
        .property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::setFlipX)
        .property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::setFlipY)
        .property("size", &SpriteRenderer::size, &SpriteRenderer::setSize);
    // The line's look is bound to public members directly; sortingOrder comes from the Renderer
    // base and has a setter, as it does for sprites and particles.
    registry.add<LineRenderer>("LineRenderer")
        .field("positions", &LineRenderer::positions)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor)
        .field("material", &LineRenderer::material)
        .property("sortingOrder", &Renderer::sortingOrder, &Renderer::setSortingOrder);
    registry.add<ParticleEmitter>("ParticleEmitter")
        .field("emissionRate", &ParticleEmitter::emissionRate)
        .field("lifetime", &ParticleEmitter::lifetime)
        .field("startSpeed", &ParticleEmitter::startSpeed)
        .field("startSize", &ParticleEmitter::startSize)
        .field("endSize", &ParticleEmitter::endSize)
        .field("startColor", &ParticleEmitter::startColor)
        .field("fadeOut", &ParticleEmitter::fadeOut)
        .field("gravity", &ParticleEmitter::gravity)
        .field("spreadAngle", &ParticleEmitter::spreadAngle)
        .field("sprite", &ParticleEmitter::sprite)
        .field("playOnAwake", &ParticleEmitter::playOnAwake)
        .field("looping", &ParticleEmitter::looping)
        .field("duration", &ParticleEmitter::duration)
        .field("maxParticles", &ParticleEmitter::maxParticles)
        .property("sortingOrder", &Renderer::sortingOrder, &Renderer::setSortingOrder);
    registerMaterial(registry);
}

}  // namespace engine
