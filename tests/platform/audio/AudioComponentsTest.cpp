// Sources made from template data.
#include <gtest/gtest.h>

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/Template.h"
#include "SoundFolder.h"

using namespace engine;

// Follows a clip name from the template's JSON to a playing source. The name is looked up through
// the audio system of the scene the object is made in, so the sounds folder is set before
// instantiate.
TEST(AudioComponents, ATemplateSourceGetsItsClipAndPlaysOnAwake) {
    audiotest::SoundFolder folder("components");
    folder.writeTone("tune", 1.0);
    const std::string file = folder.writeFile("Music.json", R"({"name": "Music", "components": [
        {"type": "AudioSource", "clip": "tune", "loop": true, "volume": 0.5, "playOnAwake": true}]})");
    // Done before the template is loaded and instantiated, as both meet the "AudioSource" type
    // name.
    registerAudioComponents();
    Scene scene;
    Audio& audio = scene.system<Audio>();
    audio.setSoundsDir(folder.path());

    const TemplateLoadResult loaded = loadTemplateFile(file, "Music");
    ASSERT_TRUE(loaded.ok());
    TemplateErrors errors;
    Object& music = instantiate(scene, loaded.ref, nullptr, &errors);
    EXPECT_TRUE(errors.empty());
    auto* source = music.getComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip.name(), "tune");
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_TRUE(source->isPlaying());

    // This overload copies a live object instead of a template. The copy must carry the clip over
    // and also start by itself, which makes two recorded plays: one for the original, one for the
    // copy.
    const Object& copy = instantiate(music, nullptr);
    EXPECT_TRUE(copy.getComponent<AudioSource>()->clip == source->clip);
    EXPECT_EQ(audio.recentPlays().size(), 2u) << "the copy plays on awake too";
}

// A clip given as a number is reported through the error list passed to instantiate, not by
// failing it: the object and its AudioSource still exist, with the clip left empty.
TEST(AudioComponents, AClipThatIsNotANameIsReported) {
    audiotest::SoundFolder folder("components-bad");
    const std::string file =
        folder.writeFile("Bad.json", R"({"name": "Bad", "components": [{"type": "AudioSource", "clip": 7}]})");
    registerAudioComponents();
    Scene scene;
    const TemplateLoadResult loaded = loadTemplateFile(file, "Bad");
    TemplateErrors errors;
    Object& bad = instantiate(scene, loaded.ref, nullptr, &errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("clip name"), std::string::npos) << errors[0].describe();
    EXPECT_FALSE(bad.getComponent<AudioSource>()->clip);
}
