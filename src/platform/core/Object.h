#pragma once
// A scene object: name, active flag, tag, layer, transform, ordered children
// and components. The scene owns every object; parents own their children.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;

class Object final : public Tracked {
public:
    Object(Scene& scene, std::string name);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";

    // The physics layer (0–31) of the object's colliders.
    int layer() const { return layer_; }
    void setLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        transform_.tellListeners();
    }

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    const Object* trackedObject() const override { return this; }
    // Turns the object on or off; components below it get onEnable/onDisable
    // as their effective state changes, and routines of components that go
    // inactive end.
    void setActive(bool active);
    // True between destroy() and the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    // --- hierarchy ---
    Object* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const { return *children_.at(static_cast<size_t>(index)); }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    // A descendant by a path of child names separated by '/'; nullptr if none.
    Object* find(const std::string& path) const;
    Object* findChild(const std::string& name) const;
    // Path of names from the root, e.g. "SUIManager/UIRoot/MainRoot".
    std::string path() const;

    // --- components ---
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attachComponent(std::move(c), true);
        return ref;
    }
    // Attaches a component; with awakeNow false, the caller (the template
    // builder) wakes the whole tree later with Scene::wake().
    Component& attachComponent(std::unique_ptr<Component> c, bool awakeNow);

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) out.push_back(t);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- redrawing ---
    // A screen-layer canvas kept drawn from one frame to the next (UiTree)
    // gives each object under it the canvas's mark: whatever changes how the
    // object draws sets it (its transform's values, its components' drawing
    // fields, a component enabled or disabled), and the canvas is drawn again.
    // Null for objects under no such canvas.
    void setDrawMark(std::uint8_t* mark) {
        drawMark_ = mark;
        transform_.drawMark_ = mark;
    }
    std::uint8_t* drawMark() const { return drawMark_; }
    void markDrawChanged() const {
        if (drawMark_) *drawMark_ = 1;
    }

    // Calls the receivers registered under `message` on this object's components.
    // Returns true when at least one receiver ran.
    bool sendMessage(const std::string& message, const std::any& args = {});

private:
    friend class Scene;
    friend class Transform;

    void updateActiveInHierarchy(bool parentActive);

    Scene* scene_;
    int layer_ = 0;
    Transform transform_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    std::uint8_t* drawMark_ = nullptr;
};

}  // namespace engine
