/*
 * Converts parsed JSON into the flat node list that buildTemplate later walks. prepareFile reads
 * the document and hands it to the template or scene variant, which checks the outer shape and
 * then runs a Preparer over it twice: collect lists the nodes and registers their paths, readAll
 * fills in attributes and components. That order lets a field refer to a node further down the
 * file. A wrong outer shape or an unreadable file ends in Failed, while errors inside a node are
 * reported and the rest is kept.
 */
#include "platform/storage/TemplateLoader.h"

#include "platform/storage/JsonReader.h"

namespace engine {
namespace {

using nlohmann::json;

// A node key outside this list is reported as unknown, so a new attribute must be added here as
// well as in readNode.
const char* const kNodeKeys[] = {"name", "active", "tag", "layer", "transform", "rect", "components", "children"};
const char* const kTransformKeys[] = {"position", "rotation", "scale"};
const std::string kRectComponent = "RectTransform";
// The game's templates nest five levels deep; a file nested thousands deep is
// damage, and reading it would run the loader out of stack.
constexpr int kMaxNodeDepth = 64;

// Gives "Object" for a missing or non-string name, so each node has a usable path segment before
// its attributes are read.
std::string nodeName(const json& node) {
    auto it = node.find("name");
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string("Object");
}

template <size_t N>
bool isOneOf(const std::string& key, const char* const (&keys)[N]) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// Reads one optional node attribute into `out`, reporting a wrong type.
template <class V>
void readAttribute(const json& node, const char* key, V& out, TemplateLoadContext& ctx) {
    auto it = node.find(key);
    if (it == node.end()) return;
    ctx.enterField({}, key);
    // Works on a copy so that a failed read leaves the default in `out` untouched.
    V value = out;
    if (readField(*it, value, ctx)) out = value;
    ctx.leaveField();
}

// Holds the state shared by the two passes. The nodes, nodePaths and sources_ lists grow together
// in collect, so one index means the same node in all three.
class Preparer {
public:
    Preparer(PreparedTemplate& into, TemplateLoadContext& ctx) : into_(into), ctx_(ctx) {}

    // First pass: the node list and the paths references use, so that a
    // reference may name any node of the file, before or after it.
    void collect(const json& node, int parent, const std::string& refPath, const std::string& displayPath,
                 int depth = 1) {
        // The index is kept instead of a reference, because adding children can reallocate the
        // node list.
        int index = static_cast<int>(into_.nodes.size());
        into_.nodes.emplace_back();
        into_.nodePaths.push_back(displayPath);
        // Points into the caller's JSON document, which must stay alive and unchanged until
        // readAll is done.
        sources_.push_back(&node);
        into_.nodes.back().parent = parent;
        into_.nodes.back().name = nodeName(node);
        if (parent < 0) into_.roots.push_back(index);
        ctx_.addNode(refPath, index);  // the first of equal names wins, as in Object::find

        auto children = node.find("children");
        if (children == node.end()) return;
        if (!children->is_array()) {
            failAt(displayPath, std::string("\"children\" must be an array, got ") + children->type_name());
            return;
        }
        // The root has depth 1, so a node at depth 64 is still kept but its children are not. A
        // childless node at that depth is no error.
        if (depth == kMaxNodeDepth && !children->empty()) {
            failAt(displayPath, "nodes nest more than " + std::to_string(kMaxNodeDepth) +
                                    " levels deep; the children of this node are left out");
            return;
        }
        for (size_t i = 0; i < children->size(); ++i) {
            const json& child = (*children)[i];
            if (!child.is_object()) {
                failAt(displayPath, "child " + std::to_string(i) + " is not an object");
                continue;
            }
            std::string name = nodeName(child);
            // The two paths differ in a template, whose root has an empty reference path: "Panel"
            // under "Root" is referred to as "Panel" but reported as "Root/Panel". In a scene both
            // begin with the root's name.
            collect(child, index, refPath.empty() ? name : refPath + "/" + name, displayPath + "/" + name, depth + 1);
        }
    }

    // Second pass: attributes and components of every node.
    void readAll() {
        // No nodes are added during this pass, so the references handed to readNode stay valid.
        for (size_t i = 0; i < into_.nodes.size(); ++i) readNode(*sources_[i], into_.nodes[i], into_.nodePaths[i]);
    }

private:
    void failAt(const std::string& displayPath, const std::string& what) {
        // Sets the node first, since collect may just have returned from a child and the message
        // must name this one.
        ctx_.enterNode(displayPath);
        ctx_.fail(what);
    }

    void readNode(const json& src, PreparedNode& node, const std::string& displayPath) {
        ctx_.enterNode(displayPath);
        for (auto& [key, value] : src.items())
            if (!isOneOf(key, kNodeKeys)) ctx_.fail("unknown key \"" + key + "\"");

        // collect has already settled the name, which the paths are built from. It is read again
        // into a throwaway copy only to report a wrong type.
        std::string name = node.name;
        readAttribute(src, "name", name, ctx_);
        readAttribute(src, "active", node.active, ctx_);
        readAttribute(src, "tag", node.tag, ctx_);
        readAttribute(src, "layer", node.layer, ctx_);
        // An out-of-range layer falls back to 0 after the report, so the builder only receives
        // values from 0 to 31.
        if (node.layer < 0 || node.layer > 31) {
            ctx_.fail("layer " + std::to_string(node.layer) + " is outside 0..31");
            node.layer = 0;
        }
        if (auto t = src.find("transform"); t != src.end()) readTransform(*t, node);
        // Handled before "components" so that the RectTransform comes first in the node's list,
        // and so is attached first and gets its fields first.
        if (auto r = src.find("rect"); r != src.end()) {
            if (r->is_object()) readComponent(kRectComponent, *r, node);
            else ctx_.fail(std::string("\"rect\" must be an object, got ") + r->type_name());
        }
        if (auto list = src.find("components"); list != src.end()) readComponents(*list, node);
    }

    void readTransform(const json& t, PreparedNode& node) {
        if (!t.is_object()) {
            ctx_.fail(std::string("\"transform\" must be an object, got ") + t.type_name());
            return;
        }
        for (auto& [key, value] : t.items())
            if (!isOneOf(key, kTransformKeys)) ctx_.fail("unknown transform key \"" + key + "\"");
        readAttribute(t, "position", node.position, ctx_);
        readAttribute(t, "rotation", node.rotationZ, ctx_);
        readAttribute(t, "scale", node.scale, ctx_);
    }

    void readComponents(const json& list, PreparedNode& node) {
        if (!list.is_array()) {
            ctx_.fail(std::string("\"components\" must be an array, got ") + list.type_name());
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const json& c = list[i];
            auto type = c.is_object() ? c.find("type") : c.end();
            // The object test comes first, so that `type` is dereferenced only when it was found
            // in an object. A bad entry is skipped and the ones after it are still read.
            if (!c.is_object() || type == c.end() || !type->is_string()) {
                ctx_.fail("component " + std::to_string(i) + " needs a \"type\" string");
                continue;
            }
            readComponent(type->get<std::string>(), c, node);
        }
    }

    // An unknown type drops the whole component, whereas a bad field drops only that field and the
    // component is still added.
    void readComponent(const std::string& typeName, const json& data, PreparedNode& node) {
        auto type = ComponentRegistry::instance().find(typeName);
        if (!type) {
            ctx_.fail("unknown component type \"" + typeName + "\"");
            return;
        }
        PreparedComponent out;
        out.type = type;
        for (auto& [key, value] : data.items()) {
            if (key == "type") continue;
            ctx_.enterField(typeName, key);
            if (key == "enabled") {
                readField(value, out.enabled, ctx_);
            } else if (const FieldBinding* field = type->field(key)) {
                // A value that fails to prepare adds to neither list. Both must grow together
                // because the builder uses one index for the field and its name. The skipped field
                // keeps whatever the newly created component has.
                if (auto prepared = field->prepare(value, ctx_)) {
                    out.fields.push_back(std::move(prepared));
                    out.fieldNames.push_back(key);
                }
            } else {
                ctx_.fail("unknown field");
            }
            ctx_.leaveField();
        }
        node.components.push_back(std::move(out));
    }

    PreparedTemplate& into_;
    TemplateLoadContext& ctx_;
    std::vector<const json*> sources_;
};

// Called after both passes, so the path index stays in the context while fields are being
// prepared. Ready is the state that loadTemplateFile, instantiate and loadScene look for before
// using the result.
void finish(PreparedTemplate& into, TemplateLoadContext& ctx) {
    into.nodeIndex = ctx.takeNodeIndex();
    into.state = PreparedTemplate::State::Ready;
}

}  // namespace

void prepareTemplate(PreparedTemplate& into, const json& rootNode, TemplateLoadContext& ctx) {
    into.file = ctx.file();
    if (!rootNode.is_object()) {
        ctx.failFile(std::string("a template must be one node (a JSON object), got ") + rootNode.type_name());
        into.state = PreparedTemplate::State::Failed;
        return;
    }
    Preparer p(into, ctx);
    // The parent index -1 marks a root here and in the builder. The empty reference path makes
    // references relative to the root, so they leave out its name.
    p.collect(rootNode, -1, "", nodeName(rootNode));
    p.readAll();
    finish(into, ctx);
}

void prepareScene(PreparedTemplate& into, const json& document, TemplateLoadContext& ctx) {
    into.file = ctx.file();
    auto objects = document.is_object() ? document.find("objects") : document.end();
    // An empty "objects" array passes this test and gives a Ready scene without roots.
    if (!document.is_object() || objects == document.end() || !objects->is_array()) {
        ctx.failFile("a scene must be {\"objects\": [node, ...]}");
        into.state = PreparedTemplate::State::Failed;
        return;
    }
    Preparer p(into, ctx);
    for (size_t i = 0; i < objects->size(); ++i) {
        const json& node = (*objects)[i];
        if (!node.is_object()) {
            ctx.failFile("object " + std::to_string(i) + " is not a node");
            // Skipping keeps the other roots, so the number in a message is the position in the
            // array and not in the list of roots.
            continue;
        }
        // All roots are collected before readAll, so a field under the first root can refer to a
        // node under the last.
        p.collect(node, -1, nodeName(node), nodeName(node));
    }
    p.readAll();
    finish(into, ctx);
}

void prepareFile(PreparedTemplate& into, const std::string& file, bool isScene, TemplateLoadContext& ctx) {
    into.file = file;
    // The document lives until this function returns, which covers both passes and the pointers
    // they keep into it.
    JsonRead doc = readJsonFile(file);
    if (!doc.ok()) {
        ctx.failFile(doc.reason);
        into.state = PreparedTemplate::State::Failed;
        return;
    }
    if (isScene) prepareScene(into, doc.value, ctx);
    else prepareTemplate(into, doc.value, ctx);
}

}  // namespace engine
