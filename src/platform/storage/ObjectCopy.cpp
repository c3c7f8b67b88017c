// Copying a live object tree through the registered fields.
#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/storage/ComponentRegistry.h"
#include "platform/storage/Template.h"

namespace engine {
namespace {

struct SourceNode {
    const Object* object;
    int parent;  // index into the list; -1 for the copied root
};

// The tree as it is before anything is added, so copying an object into its
// own subtree does not copy the copy.
void listTree(const Object& o, int parent, std::vector<SourceNode>& out) {
    // The size before the push is this object's own index, which its children record as their
    // parent. A root with children A and B, where A holds C, gives root(-1), A(0), C(1), B(0), so
    // a parent is listed before its children. A child awaiting destruction is left out with its
    // whole subtree.
    int index = static_cast<int>(out.size());
    out.push_back({&o, parent});
    for (auto& child : o.children())
        if (!child->destroyPending()) listTree(*child, index, out);
}

std::string className(const Component& c) {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    // On success the demangler returns a malloc'ed buffer, so the text is copied into out before
    // the free. On failure the raw type name is used, and freeing null does nothing.
    std::string out = status == 0 && readable ? readable : typeid(c).name();
    std::free(readable);
    return out;
}

// One field copy still to be done: queued while the objects are built, carried out once the whole
// tree exists.
struct FieldCopy {
    const ComponentType* type;
    const Component* from;
    Component* to;
};

}  // namespace

Object& instantiate(const Object& original, Object* parent) {
    Scene& scene = parent ? parent->scene() : original.scene();
    const ComponentRegistry& registry = ComponentRegistry::instance();

    std::vector<SourceNode> source;
    listTree(original, -1, source);
    std::vector<Object*> copies(source.size(), nullptr);
    std::vector<FieldCopy> fields;
    CopyContext cc;

    // Parents come first in source, so copies[parent] is already set when a child is created. The
    // suffix goes to the root alone: "Ball" becomes "Ball(Clone)", its children keep their names.
    for (size_t i = 0; i < source.size(); ++i) {
        const Object& src = *source[i].object;
        bool isRoot = source[i].parent < 0;
        Object& o = scene.createObject(isRoot ? src.name + "(Clone)" : src.name,
                                       isRoot ? parent : copies[static_cast<size_t>(source[i].parent)]);
        o.tag = src.tag;
        o.setLayer(src.layer());
        o.transform().setLocalPosition(src.transform().localPosition());
        o.transform().setLocalRotationZ(src.transform().localRotationZ());
        o.transform().setLocalScale(src.transform().localScale());
        if (!src.activeSelf()) o.setActive(false);
        cc.map(src, o);
        copies[i] = &o;
        for (auto& c : src.components()) {
            if (c->destroyPending()) continue;
            const Component& component = *c;
            const ComponentType* type = registry.typeOf(component);
            if (!type) {
                Log::error("copying \"" + src.path() + "\": component of class " + className(component) +
                           " is not registered and is left out");
                continue;
            }
            auto made = type->create();
            if (!c->enabled()) made->setEnabled(false);
            Component& copy = o.attachComponent(std::move(made), false);
            cc.map(*c, copy);
            fields.push_back({type, c.get(), &copy});
        }
    }

    // A field may refer to an object or component later in the tree, and cc holds all the pairs
    // only now. Waking comes last, after the copied values are in place.
    for (const FieldCopy& f : fields) f.type->copyFields(*f.from, *f.to, cc);
    scene.wake(*copies.front());
    return *copies.front();
}

}  // namespace engine
