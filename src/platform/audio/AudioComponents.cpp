/*
 * Makes AudioSource available to the component registry under its type name, with its plain
 * members as fields and its clip through a custom setter and copier.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/storage/ComponentRegistry.h"

namespace engine {

namespace {

// Resolves the name through the Audio system of the node's scene, so sources naming the same clip
// share its cached handle. Null clears the clip; any other type is reported and leaves it
// unchanged.
void setClip(AudioSource& source, const nlohmann::json& value, FieldContext& ctx) {
    if (value.is_null()) {
        source.clip = AudioClip();
    } else if (value.is_string()) {
        // A missing file is logged by the clip cache; the source then stays silent.
        source.clip = ctx.node().scene().system<Audio>().clip(value.get<std::string>());
    } else {
        ctx.error(std::string("expected a clip name, got ") + value.type_name());
    }
}

}  // namespace

void registerAudioComponents() {
    ComponentRegistry::instance()
        .add<AudioSource>("AudioSource")
        .custom("clip", setClip, [](AudioSource& to, const AudioSource& from, const CopyContext&) { to.clip = from.clip; })
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("volume", &AudioSource::volume)
        .field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine
