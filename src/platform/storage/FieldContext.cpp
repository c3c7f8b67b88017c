/*
 * Implements the lookups and error reports behind field loading, instantiation and copying. While
 * a file is parsed, paths become indices into the template's node list; during instantiation those
 * indices select the objects built in the same order. Both contexts remember the node, component
 * and field being worked on, so a codec passes only the problem and the place is added here.
 * Copying uses pointer maps instead, and a pointer they do not contain is returned unchanged.
 */
#include "platform/storage/FieldContext.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/storage/PreparedTemplate.h"

namespace engine {
namespace {

// Either pointer may be null or its string empty, as outside a field. Component "Ball" with field
// "size" gives `component "Ball", field "size": `, a field alone gives `key "size": `, and neither
// gives nothing.
std::string fieldPrefix(const std::string* component, const std::string* field) {
    bool hasField = field && !field->empty();
    if (!component || component->empty()) return hasField ? "key \"" + *field + "\": " : std::string();
    std::string out = "component \"" + *component + "\"";
    if (field && !field->empty()) out += ", field \"" + *field + "\"";
    return out + ": ";
}

// The error is logged first, since it is moved into the sink afterwards. Without a sink the log is
// the only record.
void report(TemplateErrors* sink, TemplateError error) {
    Log::error(error.describe());
    if (sink) sink->push_back(std::move(error));
}

}  // namespace

const std::string* referencePath(const nlohmann::json& value, const char* key) {
    // Exactly one key is allowed, so an object with extra keys is refused instead of having them
    // silently ignored.
    if (!value.is_object() || value.size() != 1) return nullptr;
    auto it = value.find(key);
    // The pointer leads into `value` itself and is valid only while that JSON value lives
    // unchanged.
    return it != value.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

// --- TemplateLoadContext ---

TemplateLoadContext::TemplateLoadContext(std::string file, TemplateResolver resolver, TemplateErrors& errors)
    : file_(std::move(file)), resolver_(std::move(resolver)), errors_(errors) {}

int TemplateLoadContext::nodeIndex(const std::string& path) const {
    auto it = nodes_.find(path);
    return it == nodes_.end() ? -1 : it->second;
}

// `emplace` keeps an existing entry, so when two nodes share a path the first one added is the one
// references reach.
void TemplateLoadContext::addNode(const std::string& path, int index) { nodes_.emplace(path, index); }

TemplateRef TemplateLoadContext::loadTemplate(const std::string& path) {
    // Without a resolver each reference comes back as an empty handle, which the callers report as
    // a failed load.
    return resolver_ ? resolver_(path) : TemplateRef();
}

void TemplateLoadContext::fail(const std::string& what) {
    report(&errors_, {file_, nodePath_, fieldPrefix(&component_, &field_) + what});
}

void TemplateLoadContext::failFile(const std::string& what) { report(&errors_, {file_, {}, what}); }

// --- FieldContext ---

FieldContext::FieldContext(const PreparedTemplate& prepared, const std::vector<Object*>& nodes,
                           TemplateErrors* errors)
    : prepared_(prepared), nodes_(nodes), errors_(errors) {}

// Climbs the parent indices until a node has a negative parent. For parents {-1, 0, 1} and current
// node 2 it visits 1, then 0.
Object& FieldContext::root() const {
    // The root of the current node's tree (a scene file has several roots).
    int at = current_;
    while (prepared_.nodes[static_cast<size_t>(at)].parent >= 0) at = prepared_.nodes[static_cast<size_t>(at)].parent;
    return *nodes_[static_cast<size_t>(at)];
}

Object* FieldContext::find(const std::string& path) const { return nodeAt(prepared_.find(path)); }

// The index is used unchecked, so it must belong to a real node; the -1 that `nodeAt` accepts is
// not allowed here.
const std::string& FieldContext::nodePathAt(int index) const { return prepared_.nodePaths[static_cast<size_t>(index)]; }

Object* FieldContext::resolveRef(const nlohmann::json& value) {
    // Null is a deliberate "no reference" and returns without a report, so a caller cannot tell it
    // from a failure by the result alone.
    if (value.is_null()) return nullptr;
    const std::string* path = referencePath(value, "ref");
    if (!path) {
        error("expected {\"ref\": \"path\"} or null");
        return nullptr;
    }
    Object* found = find(*path);
    if (!found) error("no node \"" + *path + "\" in this template");
    return found;
}

TemplateRef FieldContext::resolveTemplate(const nlohmann::json& value) {
    if (value.is_null()) return {};
    const std::string* path = referencePath(value, "template");
    if (!path) {
        error("expected {\"template\": \"path\"} or null");
        return {};
    }
    TemplateRef found = loadTemplate(*path);
    if (!found) error("template \"" + *path + "\" could not be loaded");
    return found;
}

TemplateRef FieldContext::loadTemplate(const std::string& path) const {
    return prepared_.resolver ? prepared_.resolver(path) : TemplateRef();
}

// `nodePathAt` needs a valid current node, so `enter` has to name the right node before a field is
// applied, or the report points to the wrong place.
void FieldContext::error(const std::string& what) {
    report(errors_, {prepared_.file, nodePathAt(current_), fieldPrefix(component_, field_) + what});
}

// --- CopyContext ---

Object* CopyContext::remap(Object* original) const {
    // The original serves only as a lookup key and is not dereferenced. The map has to be complete
    // before references are remapped, or a pointer into the copied tree would keep leading to the
    // original.
    if (!original) return nullptr;
    auto it = objects_.find(original);
    return it == objects_.end() ? original : it->second;
}

Component* CopyContext::remap(Component* original) const {
    if (!original) return nullptr;
    auto it = components_.find(original);
    return it == components_.end() ? original : it->second;
}

}  // namespace engine
