/*
 * Joins file, node path if there is one, and message into one string.
 */
#include "platform/storage/TemplateError.h"

namespace engine {

std::string TemplateError::describe() const {
    if (nodePath.empty()) return file + ": " + message;
    return file + ": node \"" + nodePath + "\": " + message;
}

}  // namespace engine
