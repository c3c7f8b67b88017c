/*
 * Builds a live tree in three passes: create the objects with their components asleep, apply the
 * fields, then wake the roots. The passes are tied together by position, so the node and component
 * lists filled in the first must be read in the same order in the second. The returned roots have
 * already been woken.
 */
#include "platform/storage/TemplateBuilder.h"

namespace engine {

std::vector<Object*> buildTemplate(Scene& scene, const PreparedTemplate& prepared, Object* parent, bool cloneNames,
                                   TemplateErrors* errors) {
    const size_t count = prepared.nodes.size();
    std::vector<Object*> nodes(count, nullptr);
    std::vector<Component*> components;
    components.reserve(count * 2);

    // 1. Objects and components, none awake yet.
    for (size_t i = 0; i < count; ++i) {
        const PreparedNode& n = prepared.nodes[i];
        bool isRoot = n.parent < 0;
        // The parent is already in the list because the loader stores a node before its children,
        // so its index is lower.
        Object* under = isRoot ? parent : nodes[static_cast<size_t>(n.parent)];
        Object& o = scene.createObject(isRoot && cloneNames ? n.name + "(Clone)" : n.name, under);
        o.tag = n.tag;
        o.setLayer(n.layer);
        Transform& t = o.transform();
        t.setLocalPosition(n.position);
        t.setLocalRotationZ(n.rotationZ);
        t.setLocalScale(n.scale);
        if (!n.active) o.setActive(false);
        for (const PreparedComponent& pc : n.components) {
            auto made = pc.type->create();
            if (!pc.enabled) made->setEnabled(false);
            // Ownership moves to the object here, so the enabled flag is set beforehand and the
            // returned reference is what pass 2 uses.
            components.push_back(&o.attachComponent(std::move(made), false));
        }
        nodes[i] = &o;
    }

    // 2. Fields, now that every node a reference may name exists.
    FieldContext ctx(prepared, nodes, errors);
    // Runs across node borders: with two components on node 0 and one on node 1, they are entries
    // 0, 1 and 2.
    size_t next = 0;
    for (size_t i = 0; i < count; ++i) {
        for (const PreparedComponent& pc : prepared.nodes[i].components) {
            Component& target = *components[next++];
            for (size_t f = 0; f < pc.fields.size(); ++f) {
                // Tells the context which node, component and field the following apply works on,
                // so it must come first.
                ctx.enter(static_cast<int>(i), &pc.type->name(), &pc.fieldNames[f]);
                pc.fields[f]->apply(target, ctx);
            }
        }
    }

    // 3. Wake, root by root.
    std::vector<Object*> roots;
    roots.reserve(prepared.roots.size());
    for (int r : prepared.roots) roots.push_back(nodes[static_cast<size_t>(r)]);
    for (Object* root : roots) scene.wake(*root);
    return roots;
}

}  // namespace engine
