/*
 * Maps type names and C++ classes to shared descriptions that hold a factory and an ordered list
 * of field bindings. Registration fills both maps with the same entry; loading looks types up by
 * name, while a live component is looked up by its class. A scope object can redirect instance()
 * to a registry of its own for as long as it lives.
 */
#include "platform/storage/ComponentRegistry.h"

#include "platform/core/Log.h"

namespace engine {

const FieldBinding* ComponentType::field(const std::string& fieldName) const {
    for (auto& f : fields_)
        if (f->name() == fieldName) return f.get();
    return nullptr;
}

void ComponentType::copyFields(const Component& from, Component& to, const CopyContext& cc) const {
    for (auto& f : fields_) f->copy(from, to, cc);
}

void ComponentType::addField(std::unique_ptr<FieldBinding> binding) {
    for (auto& f : fields_) {
        if (f->name() == binding->name()) {
            // Replaced in place, so the field keeps its position in the order that copyFields()
            // follows.
            f = std::move(binding);
            return;
        }
    }
    fields_.push_back(std::move(binding));
}

namespace {
ComponentRegistry* g_scoped = nullptr;
}

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return g_scoped ? *g_scoped : registry;
}

ScopedComponentRegistry::ScopedComponentRegistry() : own_(new ComponentRegistry()), previous_(g_scoped) {
    g_scoped = own_.get();
}

// Scopes nest if they end in reverse order of creation, since each one restores the registry it
// found.
ScopedComponentRegistry::~ScopedComponentRegistry() { g_scoped = previous_; }

ComponentType& ComponentRegistry::addType(const std::string& name, std::type_index type,
                                          ComponentType::Factory factory) {
    if (auto old = types_.find(name); old != types_.end() && old->second->type() != type)
        Log::warn("component type \"" + name + "\" registered again for a different class");
    // A fresh entry: templates loaded earlier keep the one they were built with.
    auto entry = std::make_shared<ComponentType>(name, type, factory);
    types_[name] = entry;
    // A class registered as "A" and then as "B" is found under both names, but typeNameOf()
    // reports "B".
    byType_[type] = entry;
    return *entry;
}

std::shared_ptr<const ComponentType> ComponentRegistry::find(const std::string& typeName) const {
    auto it = types_.find(typeName);
    return it == types_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::typeOf(const Component& c) const {
    // Matches the exact class: an instance of an unregistered subclass gives nullptr even if its
    // base is registered.
    auto it = byType_.find(std::type_index(typeid(c)));
    return it == byType_.end() ? nullptr : it->second.get();
}

std::unique_ptr<Component> ComponentRegistry::create(const std::string& typeName) const {
    auto it = types_.find(typeName);
    return it == types_.end() ? nullptr : it->second->create();
}

std::string ComponentRegistry::typeNameOf(const Component& c) const {
    const ComponentType* t = typeOf(c);
    return t ? t->name() : std::string();
}

}  // namespace engine
