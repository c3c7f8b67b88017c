#pragma once
// Screens find their widgets by child indexes of their templates. A screen
// resolves them once, when it is built:
//     fill_ = childAt(object(), {1, 1, 1}, "progress fill");
// A missing child is logged as "UITopMenu: no child 1/1/1 (progress fill)"
// (the root's name first) and gives nullptr instead of throwing.
#include <initializer_list>
#include <string_view>

#include "platform/core/Object.h"

namespace engine {

Object* childAt(Object& root, std::initializer_list<int> path, std::string_view what);

// The component T of that child, logged the same way when the child or the
// component is missing.
template <class T>
T* componentAt(Object& root, std::initializer_list<int> path, std::string_view what);

// Walks the path without logging; nullptr when any step is missing.
Object* findChildAt(Object& root, std::initializer_list<int> path);
// Logs the contract line for `path` under `root`.
void reportMissingChild(const Object& root, std::initializer_list<int> path, std::string_view what,
                        std::string_view missing = "no child");

template <class T>
T* componentAt(Object& root, std::initializer_list<int> path, std::string_view what) {
    Object* child = findChildAt(root, path);
    if (!child) {
        reportMissingChild(root, path, what);
        return nullptr;
    }
    T* component = child->getComponent<T>();
    if (!component) reportMissingChild(root, path, what, "no component on child");
    return component;
}

}  // namespace engine
