#pragma once
// Opens and closes every screen. A screen is built from its template
// "UIPrefabs/" + type name on first open, placed under its layer's root, kept
// in an ordered visible list per layer, and told when it becomes (OnResume)
// or stops being (OnPause) the screen that takes the player's input.
#include <any>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/SUIBase.h"

namespace engine { class Camera; class Transform; }

namespace hexpop {

class SUIRoot : public engine::Component {
public:
    engine::Ref<engine::Camera> _UICamera;
    std::map<EUILEVELTYPE, engine::Transform*> _rootGroup;

    void Init();
    engine::Camera* GetUICamera() const { return _UICamera.get(); }
    void ShowUI(SUIBase* ui);
    void ShowUI(SUIBase* ui, int siblingIndex);
    void HideUI(SUIBase* ui);
};

class SUIManager : public engine::Component {
public:
    static SUIManager* Instance;

    engine::Ref<SUIRoot> UIRoot;
    std::map<EUITYPE, engine::Ref<SUIBase>> _dicUIObj;
    std::array<std::vector<engine::Ref<SUIBase>>, kLayerCount> _dicVisibleUIObj;
    engine::Ref<SUIBase> CurrentUI;

    using Callback = std::function<void(SUIBase&)>;
    // Both return the screen, or nullptr when it could not be built (no
    // template, or one that breaks the screen's contract; logged by name):
    // the caller then goes on to what the screen would have led to.
    SUIBase* OpenUI(EUITYPE uiType, Callback callBack = nullptr);
    SUIBase* OpenUIWith(EUITYPE uiType, const std::any& param);
    void CloseUI(EUITYPE uiType);
    void CloseUI(SUIBase* uiObj);
    SUIBase* LoadUI(EUITYPE uiType, Callback callBack);
    SUIBase* LoadUIWith(EUITYPE uiType, const std::any& param);
    void OnGetUIObject(SUIBase* ui);
    bool AddVisibleUIObj(SUIBase* ui);
    void RemoveVisibleUIObj(SUIBase* ui);
    bool UIHadInVisibleList(SUIBase* ui) const;
    SUIBase* GetHandleAbleUI() const;
    void RefreshHandleAbleUI();
    engine::Camera* UICamera() const;

    // The existing screen of a type, or nullptr.
    SUIBase* find(EUITYPE type) const;

    void awake() override;
    void onDestroy() override;

private:
    SUIBase* build(EUITYPE uiType, const std::function<void(engine::Object&, SUIBase*)>& beforeEnter);
};

void registerScreenComponents();

}  // namespace hexpop
