#pragma once
// The component registry: every component type that templates may name is
// registered once, with its fields, from an explicit register function of its
// module (no static initialisers). Example:
//
//   ComponentRegistry::instance().add<Mover>("Mover")
//       .field("speed", &Mover::speed)
//       .field("target", &Mover::target)        // Ref<Object>: {"ref": "Path"}
//       .custom("curve", [](Mover& m, const nlohmann::json& v, FieldContext& ctx) { ... },
//               [](Mover& to, const Mover& from, const CopyContext&) { to.curve = from.curve; });
//
// Template data is converted once, when the file loads (prepare); building an
// instance only assigns the prepared values (apply).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/storage/FieldCodec.h"
#include "platform/storage/FieldContext.h"

namespace engine {

// Template data for one field, converted and ready to set on a component.
class PreparedField {
public:
    virtual ~PreparedField() = default;
    virtual void apply(Component& target, FieldContext& ctx) const = 0;
};

// One registered field of a component type.
class FieldBinding {
public:
    explicit FieldBinding(std::string name) : name_(std::move(name)) {}
    virtual ~FieldBinding() = default;
    const std::string& name() const { return name_; }
    // nullptr when the data is wrong (already reported through ctx).
    virtual std::unique_ptr<PreparedField> prepare(const nlohmann::json& value, TemplateLoadContext& ctx) const = 0;
    virtual void copy(const Component& from, Component& to, const CopyContext& cc) const = 0;

private:
    std::string name_;
};

// A registered component type: its name, how to make one, its fields.
class ComponentType {
public:
    using Factory = std::unique_ptr<Component> (*)();
    ComponentType(std::string name, std::type_index type, Factory factory)
        : name_(std::move(name)), type_(type), factory_(factory) {}

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    std::unique_ptr<Component> create() const { return factory_(); }
    const FieldBinding* field(const std::string& fieldName) const;
    const std::vector<std::unique_ptr<FieldBinding>>& fields() const { return fields_; }
    // Copies every registered field (custom ones only when they were given a copy).
    void copyFields(const Component& from, Component& to, const CopyContext& cc) const;

    void addField(std::unique_ptr<FieldBinding> binding);  // replaces one of the same name

private:
    std::string name_;
    std::type_index type_;
    Factory factory_;
    std::vector<std::unique_ptr<FieldBinding>> fields_;
};

namespace detail {

template <class T, class V, class Owner>
class MemberField final : public FieldBinding {
    using Codec = FieldCodec<V>;
    struct Prepared final : PreparedField {
        V Owner::*member;
        typename Codec::Prepared value;
        void apply(Component& target, FieldContext& ctx) const override {
            Codec::apply(value, static_cast<T&>(target).*member, ctx);
        }
    };

public:
    MemberField(std::string name, V Owner::*member) : FieldBinding(std::move(name)), member_(member) {}
    std::unique_ptr<PreparedField> prepare(const nlohmann::json& value, TemplateLoadContext& ctx) const override {
        auto p = std::make_unique<Prepared>();
        p->member = member_;
        if (!Codec::prepare(value, p->value, ctx)) return nullptr;
        return p;
    }
    void copy(const Component& from, Component& to, const CopyContext& cc) const override {
        Codec::copy(static_cast<const T&>(from).*member_, static_cast<T&>(to).*member_, cc);
    }

private:
    V Owner::*member_;
};

// A value read and written through the component's accessors (a field kept
// private so that every write goes through its setter).
template <class T, class V, class Owner, class Got, class Given>
class AccessorField final : public FieldBinding {
    using Codec = FieldCodec<V>;
    using Get = Got (Owner::*)() const;
    using Set = void (Owner::*)(Given);
    struct Prepared final : PreparedField {
        Get get;
        Set set;
        typename Codec::Prepared value;
        void apply(Component& target, FieldContext& ctx) const override {
            T& t = static_cast<T&>(target);
            V v = (t.*get)();
            Codec::apply(value, v, ctx);
            (t.*set)(std::move(v));
        }
    };

public:
    AccessorField(std::string name, Get get, Set set) : FieldBinding(std::move(name)), get_(get), set_(set) {}
    std::unique_ptr<PreparedField> prepare(const nlohmann::json& value, TemplateLoadContext& ctx) const override {
        auto p = std::make_unique<Prepared>();
        p->get = get_;
        p->set = set_;
        if (!Codec::prepare(value, p->value, ctx)) return nullptr;
        return p;
    }
    void copy(const Component& from, Component& to, const CopyContext& cc) const override {
        T& t = static_cast<T&>(to);
        V v = (t.*get_)();
        Codec::copy((static_cast<const T&>(from).*get_)(), v, cc);
        (t.*set_)(std::move(v));
    }

private:
    Get get_;
    Set set_;
};

template <class T>
class CustomField final : public FieldBinding {
public:
    using Setter = std::function<void(T&, const nlohmann::json&, FieldContext&)>;
    using Copier = std::function<void(T& to, const T& from, const CopyContext&)>;

    CustomField(std::string name, Setter setter, Copier copier)
        : FieldBinding(std::move(name)), setter_(std::make_shared<Setter>(std::move(setter))),
          copier_(std::move(copier)) {}
    std::unique_ptr<PreparedField> prepare(const nlohmann::json& value, TemplateLoadContext&) const override {
        auto p = std::make_unique<Prepared>();
        p->setter = setter_;
        p->value = value;
        return p;
    }
    void copy(const Component& from, Component& to, const CopyContext& cc) const override {
        if (copier_) copier_(static_cast<T&>(to), static_cast<const T&>(from), cc);
    }

private:
    struct Prepared final : PreparedField {
        std::shared_ptr<Setter> setter;
        nlohmann::json value;
        void apply(Component& target, FieldContext& ctx) const override { (*setter)(static_cast<T&>(target), value, ctx); }
    };
    std::shared_ptr<Setter> setter_;
    Copier copier_;
};

}  // namespace detail

// The builder returned by ComponentRegistry::add; calls chain.
template <class T>
class TypeRegistration {
public:
    explicit TypeRegistration(ComponentType& type) : type_(&type) {}

    // A member of T (or of a base of T) of a supported type: bool, int, float,
    // double, std::string, Vec2, Vec3, Color, enums (as int), TemplateRef,
    // Ref<Object>, Ref<SomeComponent>, and std::vector of any of these.
    template <class V, class Owner>
    TypeRegistration& field(const std::string& name, V Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the registered type");
        type_->addField(std::make_unique<detail::MemberField<T, V, Owner>>(name, member));
        return *this;
    }
    // The same through a getter and a setter of T (or of a base of T).
    template <class Owner, class Got, class Given>
    TypeRegistration& property(const std::string& name, Got (Owner::*get)() const, void (Owner::*set)(Given)) {
        static_assert(std::is_base_of_v<Owner, T>, "the accessors must belong to the registered type");
        using V = std::decay_t<Given>;
        type_->addField(std::make_unique<detail::AccessorField<T, V, Owner, Got, Given>>(name, get, set));
        return *this;
    }
    // Anything else: `set` runs at each instantiation with the raw data. Give
    // `copy` too if the value should survive copying a live object.
    TypeRegistration& custom(const std::string& name, typename detail::CustomField<T>::Setter set,
                             typename detail::CustomField<T>::Copier copy = {}) {
        type_->addField(std::make_unique<detail::CustomField<T>>(name, std::move(set), std::move(copy)));
        return *this;
    }

private:
    ComponentType* type_;
};

class ComponentRegistry {
public:
    static ComponentRegistry& instance();

    // Registers (or registers again, starting afresh) a default-constructible
    // component type under `typeName`.
    template <class T>
    TypeRegistration<T> add(const std::string& typeName) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(std::is_default_constructible_v<T>, "a registered component needs a default constructor");
        auto factory = +[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        return TypeRegistration<T>(addType(typeName, std::type_index(typeid(T)), factory));
    }

    // nullptr when no type of that name is registered.
    std::shared_ptr<const ComponentType> find(const std::string& typeName) const;
    const ComponentType* typeOf(const Component& c) const;
    std::unique_ptr<Component> create(const std::string& typeName) const;  // nullptr when unknown
    std::string typeNameOf(const Component& c) const;                       // "" when unregistered
    bool has(const std::string& typeName) const { return types_.count(typeName) > 0; }

private:
    friend class ScopedComponentRegistry;
    ComponentType& addType(const std::string& name, std::type_index type, ComponentType::Factory factory);

    // Shared: prepared templates keep the types they were built against.
    std::unordered_map<std::string, std::shared_ptr<ComponentType>> types_;
    std::unordered_map<std::type_index, std::shared_ptr<ComponentType>> byType_;
};

// For tests: while one lives, ComponentRegistry::instance() is a fresh,
// empty registry, so test types neither clash with the game's nor leak out.
class ScopedComponentRegistry {
public:
    ScopedComponentRegistry();
    ~ScopedComponentRegistry();
    ScopedComponentRegistry(const ScopedComponentRegistry&) = delete;
    ScopedComponentRegistry& operator=(const ScopedComponentRegistry&) = delete;
    ComponentRegistry& registry() { return *own_; }

private:
    std::unique_ptr<ComponentRegistry> own_;
    ComponentRegistry* previous_;
};

}  // namespace engine
