#pragma once
// Packaged resources by name, relative to the assets folder (Paths):
// text assets, templates (parsed once and cached), and the files behind
// sprites, fonts and sound clips. Names with ".." or absolute paths are
// refused.
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/FieldContext.h"
#include "platform/storage/TemplateRef.h"

namespace engine {

struct TextAsset {
    std::string name;  // file name without its extension
    std::string text;
    std::string fileName;  // with its extension ("Level12.json"), for messages
};

class Resources {
public:
    // The text files of a folder ("Level"), sorted by file name.
    static std::vector<TextAsset> loadTextAssets(const std::string& folder);
    // One text asset ("Localization/Localization"): tries .json, .txt, .csv,
    // then the name as given. nullopt (logged) when missing.
    static std::optional<std::string> loadText(const std::string& path);

    // A template by path ("UIPrefabs/Loding" -> assets/UIPrefabs/Loding.json),
    // parsed on first use; an empty handle (logged) when it can't be loaded.
    static TemplateRef loadTemplate(const std::string& path);
    // What was reported when `path` was loaded (empty if nothing or not loaded).
    static TemplateErrors templateErrors(const std::string& path);
    static TemplateResolver templateResolver();
    // Forgets cached templates (tests). A handle held elsewhere keeps its
    // template, but templates refer to each other weakly: the ones it names
    // are gone unless something else holds them.
    static void clearCache();

    // Files behind named assets; empty (logged) when none exists.
    static std::string spriteFile(const std::string& name);  // sprites/<name>.svg or .png
    static std::string fontFile(const std::string& name);    // fonts/<name>, else the system Noto fonts
    static std::string soundFile(const std::string& name);   // sounds/<name>.wav
};

}  // namespace engine
