#pragma once
// Registers the audio components with the component registry, so templates
// and scene files can give objects sound sources:
//   {"type": "AudioSource", "clip": "bgm", "loop": true, "mute": false,
//    "volume": 0.8, "playOnAwake": true}
// "clip" names a file of the sounds folder (assets/sounds/<name>.wav); null
// leaves the source without a clip.
namespace engine {

void registerAudioComponents();

}  // namespace engine
