/*
 * Follows child indexes down from a root object, one level per index, and turns a step that does
 * not exist into an error line and nullptr.
 */
#include "platform/core/ChildPath.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {

Object* findChildAt(Object& root, std::initializer_list<int> path) {
    Object* at = &root;
    for (int index : path) {
        // Tested first because child() uses at(), which throws on a bad index. An empty path skips
        // the loop and gives the root.
        if (index < 0 || index >= at->childCount()) return nullptr;
        at = &at->child(index);
    }
    return at;
}

void reportMissingChild(const Object& root, std::initializer_list<int> path, std::string_view what,
                        std::string_view missing) {
    std::string steps;
    for (int index : path) steps += (steps.empty() ? "" : "/") + std::to_string(index);
    Log::error(root.name + ": " + std::string(missing) + " " + steps + " (" + std::string(what) + ")");
}

Object* childAt(Object& root, std::initializer_list<int> path, std::string_view what) {
    Object* child = findChildAt(root, path);
    if (!child) reportMissingChild(root, path, what);
    return child;
}

}  // namespace engine
