#pragma once
// A problem found while loading or building a template: which file, which
// node (path from the template's root) and what is wrong.
#include <string>
#include <vector>

namespace engine {

struct TemplateError {
    std::string file;      // the template file as given to the loader
    std::string nodePath;  // "Root/Panel/Button"; empty when the file itself is at fault
    std::string message;

    // One line for the log: `file: node "Root/Panel": message`.
    std::string describe() const;
};

using TemplateErrors = std::vector<TemplateError>;

}  // namespace engine
