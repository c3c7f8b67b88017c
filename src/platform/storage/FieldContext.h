#pragma once
// The contexts a registered field works in.
//  - TemplateLoadContext: while a template file is parsed, once. Node paths
//    are turned into node indices, template references are loaded through the
//    resolver, and errors are collected with the file and node path.
//  - FieldContext: while a template is instantiated. Gives the objects of the
//    tree being built (for node references) and reports errors the same way.
//    Custom fields receive this one.
//  - CopyContext: while a live object tree is copied. Maps every object and
//    component of the original tree to its copy, so references that point
//    inside the copied tree follow it.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/TemplateError.h"
#include "platform/storage/TemplateRef.h"

namespace engine {

class Object;
class Component;

// Finds another template by resource path ("balls/red"); an empty handle
// when there is none. What it returns must be kept alive elsewhere (the
// resource cache does): templates hold their references weakly.
using TemplateResolver = std::function<TemplateRef(const std::string& path)>;

// The path of a reference written as {"ref": "A/B"} or {"template": "balls/red"}
// (`key` is "ref" or "template"); nullptr when `value` has another shape.
const std::string* referencePath(const nlohmann::json& value, const char* key);

class TemplateLoadContext {
public:
    TemplateLoadContext(std::string file, TemplateResolver resolver, TemplateErrors& errors);

    // Index of the node at `path` from the template's root ("" is the root),
    // or -1 when the template has no such node.
    int nodeIndex(const std::string& path) const;
    TemplateRef loadTemplate(const std::string& path);
    // Reports a problem with the field being read (or the node, outside one).
    void fail(const std::string& what);

    // --- used by the template loader ---
    void addNode(const std::string& path, int index);
    std::unordered_map<std::string, int> takeNodeIndex() { return std::move(nodes_); }
    void enterNode(const std::string& path) { nodePath_ = path; }
    void enterField(const std::string& component, const std::string& field) {
        component_ = component;
        field_ = field;
    }
    void leaveField() { component_.clear(); field_.clear(); }
    const std::string& file() const { return file_; }
    void failFile(const std::string& what);  // not about any one node

private:
    std::string file_;
    TemplateResolver resolver_;
    TemplateErrors& errors_;
    std::unordered_map<std::string, int> nodes_;
    std::string nodePath_, component_, field_;
};

class PreparedTemplate;

class FieldContext {
public:
    // `nodes` are the objects built for the template's nodes, in its order.
    FieldContext(const PreparedTemplate& prepared, const std::vector<Object*>& nodes, TemplateErrors* errors);

    // The object whose component is being set, and the root of its tree.
    Object& node() const { return *nodes_[static_cast<size_t>(current_)]; }
    Object& root() const;
    // A node of the tree being built by its reference path ("" is the root);
    // nullptr when missing (not reported: call error() if that is wrong).
    Object* find(const std::string& path) const;
    // Reads `{"ref": "Path"}` (or null) and returns that node; reports a
    // missing node or malformed value and returns nullptr.
    Object* resolveRef(const nlohmann::json& value);
    // Reads `{"template": "balls/red"}` (or null); reports what fails.
    TemplateRef resolveTemplate(const nlohmann::json& value);
    TemplateRef loadTemplate(const std::string& path) const;
    void error(const std::string& what);

    // --- used by the template builder ---
    Object* nodeAt(int index) const { return index < 0 ? nullptr : nodes_[static_cast<size_t>(index)]; }
    const std::string& nodePathAt(int index) const;
    void enter(int nodeIndex, const std::string* component, const std::string* field) {
        current_ = nodeIndex;
        component_ = component;
        field_ = field;
    }

private:
    const PreparedTemplate& prepared_;
    const std::vector<Object*>& nodes_;
    TemplateErrors* errors_;
    int current_ = 0;
    const std::string* component_ = nullptr;
    const std::string* field_ = nullptr;
};

class CopyContext {
public:
    void map(const Object& original, Object& copy) { objects_[&original] = &copy; }
    void map(const Component& original, Component& copy) { components_[&original] = &copy; }
    // The copy of `original` when it lies inside the copied tree; otherwise
    // `original` itself (a reference to something outside stays as it was).
    Object* remap(Object* original) const;
    Component* remap(Component* original) const;

private:
    std::unordered_map<const Object*, Object*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
