/*
 * Opens, stacks and closes the game's screens. A screen is built from its template on first
 * opening, kept in a map by type, parented by SUIRoot under its layer's node and entered in that
 * layer's visible list. After each opening or closing, the front screen of the highest occupied
 * layer is worked out again and receives input through OnPause and OnResume. Screens that close by
 * hiding stay in the map and are reused; the others are destroyed and built anew next time.
 */
#include "ui/SUIManager.h"

#include <algorithm>

#include "locale/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"
#include "platform/ui/RectTransform.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/Toast.h"

namespace hexpop {

using engine::Object;

namespace {
constexpr float kNoticeSeconds = 2.5f;  // a rewarded video that could not be shown
}  // namespace

SUIManager* SUIManager::Instance = nullptr;

// --- SUIRoot ---

void SUIRoot::Init() {
    Object* cam = object().findChild("UICamera");
    _UICamera = cam ? cam->getComponent<engine::Camera>() : nullptr;
    _rootGroup.clear();
    // Without the camera the layer map stays empty, so ShowUI and HideUI fall back to parenting
    // screens directly under this object.
    if (!_UICamera) {
        engine::Log::error("找不到UI相机");
        return;
    }
    const std::pair<const char*, EUILEVELTYPE> roots[] = {{"HideRoot", EUILEVELTYPE::Hide},
                                                          {"MainRoot", EUILEVELTYPE::Main},
                                                          {"MiddleRoot", EUILEVELTYPE::Middle},
                                                          {"PopRoot", EUILEVELTYPE::Pop},
                                                          {"TipRoot", EUILEVELTYPE::Tip}};
    for (auto& [name, layer] : roots)
        if (Object* root = object().findChild(name)) _rootGroup[layer] = &root->transform();
}

void SUIRoot::ShowUI(SUIBase* ui) {
    if (!ui || !ui->alive()) {
        engine::Log::error(std::string("不存在的UI类型:") + (ui ? toString(ui->UILevelType) : ""));
        return;
    }
    auto it = _rootGroup.find(ui->UILevelType);
    engine::Transform* parent = it != _rootGroup.end() ? it->second : &transform();
    engine::Transform& t = ui->object().transform();
    t.setParent(parent);
    // SiblingIndex counts from 1: a value of 3 becomes child index 2, and the default 0 passes -1.
    t.setSiblingIndex(ui->SiblingIndex - 1);
    t.setLocalPosition({0, 0, 0});
    t.setLocalRotationZ(0);
    t.setLocalScale({1, 1, 1});
    if (auto* rect = ui->object().getComponent<engine::RectTransform>()) {
        rect->setSizeDelta({0, 0});
        rect->setAnchoredPosition({0, 0});
    }
}

void SUIRoot::ShowUI(SUIBase* ui, int siblingIndex) {
    if (ui) ui->SiblingIndex = siblingIndex;
    ShowUI(ui);
}

// Only moves the screen under the hide node; it is not deactivated here.
void SUIRoot::HideUI(SUIBase* ui) {
    if (!ui) return;
    auto it = _rootGroup.find(EUILEVELTYPE::Hide);
    ui->object().transform().setParent(it != _rootGroup.end() ? it->second : &transform());
}

// --- SUIManager ---

void SUIManager::awake() {
    Instance = this;
    QSDKManager::SetRewardFailureNotice([this] {
        showToast(object().scene(), Localization::GetValue("ad_video_unavailable"), kNoticeSeconds);
    });
    if (Object* root = object().findChild("UIRoot")) UIRoot = root->getComponent<SUIRoot>();
    if (UIRoot) UIRoot->Init();
    _dicUIObj.clear();
    for (auto& list : _dicVisibleUIObj) list.clear();
}

void SUIManager::onDestroy() {
    // A manager destroyed after another has taken over Instance must leave the newer one's notice
    // in place.
    if (Instance == this) {
        Instance = nullptr;
        QSDKManager::SetRewardFailureNotice(nullptr);
    }
}

// Gives null for an unknown type and also for a screen destroyed elsewhere, so the next opening
// builds a fresh one and overwrites the stale entry.
SUIBase* SUIManager::find(EUITYPE type) const {
    auto it = _dicUIObj.find(type);
    return it == _dicUIObj.end() ? nullptr : it->second.get();
}

// callBack runs only when the screen is built; for an existing screen it is dropped.
SUIBase* SUIManager::OpenUI(EUITYPE uiType, Callback callBack) {
    if (SUIBase* existing = find(uiType)) {
        OnGetUIObject(existing);
        return existing;
    }
    return LoadUI(uiType, std::move(callBack));
}

SUIBase* SUIManager::OpenUIWith(EUITYPE uiType, const std::any& param) {
    if (SUIBase* existing = find(uiType)) {
        OnGetUIObject(existing);
        return existing;
    }
    return LoadUIWith(uiType, param);
}

// Order matters: beforeEnter sets the screen up, prepare() resolves its widgets, and only then may
// OnEnter use them. A failure at any step destroys the object and returns null, leaving map and
// lists untouched.
SUIBase* SUIManager::build(EUITYPE uiType, const std::function<void(Object&, SUIBase*)>& beforeEnter) {
    std::string name = toString(uiType);
    engine::TemplateRef tmpl = engine::Resources::loadTemplate("UIPrefabs/" + name);
    if (!tmpl) {
        engine::Log::error("no screen template UIPrefabs/" + name);
        return nullptr;
    }
    Object& obj = engine::instantiate(tmpl, nullptr);
    obj.name = name;  // without "(Clone)": screens are found by their type name
    SUIBase* screen = obj.getComponent<SUIBase>();
    beforeEnter(obj, screen);
    // Looked up again, since beforeEnter had the whole object in hand and may have changed its
    // components.
    screen = obj.getComponent<SUIBase>();
    if (!screen) {
        engine::Log::error("screen template UIPrefabs/" + name + " has no screen component");
        engine::destroy(&obj);
        return nullptr;
    }
    if (!screen->prepare()) {
        engine::Log::error("screen template UIPrefabs/" + name + " breaks its layout contract");
        engine::destroy(&obj);
        return nullptr;
    }
    screen->OnEnter();
    // Registered after OnEnter, so a CloseUI by type made inside OnEnter does not find this new
    // screen.
    _dicUIObj[uiType] = screen;
    OnGetUIObject(screen);
    return screen;
}

SUIBase* SUIManager::LoadUI(EUITYPE uiType, Callback callBack) {
    return build(uiType, [&](Object&, SUIBase* screen) {
        if (callBack && screen) callBack(*screen);
    });
}

SUIBase* SUIManager::LoadUIWith(EUITYPE uiType, const std::any& param) {
    return build(uiType, [&](Object& obj, SUIBase*) { obj.sendMessage("Init", param); });
}

// A screen already visible keeps its place and parent. A hidden one comes back through here
// without a second OnEnter.
void SUIManager::OnGetUIObject(SUIBase* ui) {
    if (!ui || UIHadInVisibleList(ui)) return;
    if (UIRoot) UIRoot->ShowUI(ui);
    AddVisibleUIObj(ui);
    RefreshHandleAbleUI();
}

bool SUIManager::UIHadInVisibleList(SUIBase* ui) const {
    const auto& list = _dicVisibleUIObj[static_cast<size_t>(ui->UILevelType)];
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == ui; });
}

bool SUIManager::AddVisibleUIObj(SUIBase* ui) {
    if (UIHadInVisibleList(ui)) return false;
    auto& list = _dicVisibleUIObj[static_cast<size_t>(ui->UILevelType)];
    // With indexes 2 and 5 listed, a new 3 goes between them, a new 2 goes before the old 2, and a
    // new 7 goes to the front. The front entry is the one that can take input.
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const auto& r) { return r && r->SiblingIndex >= ui->SiblingIndex; });
    // No entry qualifies: the front, not the back.
    if (at == list.end()) at = list.begin();
    list.insert(at, engine::Ref<SUIBase>(ui));
    return true;
}

void SUIManager::RemoveVisibleUIObj(SUIBase* ui) {
    // The list is picked by the current UILevelType, so that field must not change while the
    // screen is visible.
    auto& list = _dicVisibleUIObj[static_cast<size_t>(ui->UILevelType)];
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == ui; });
    if (it == list.end()) {
        engine::Log::warn("RemoveVisibleUIObj " + ui->object().name + " not in VisibleList");
        return;
    }
    list.erase(it);
}

SUIBase* SUIManager::GetHandleAbleUI() const {
    for (int layer = kLayerCount - 1; layer >= 0; --layer) {
        for (const auto& r : _dicVisibleUIObj[static_cast<size_t>(layer)])
            if (r) return r.get();  // a destroyed screen no longer counts
    }
    return nullptr;
}

void SUIManager::RefreshHandleAbleUI() {
    SUIBase* next = GetHandleAbleUI();
    if (next == CurrentUI.get() && static_cast<bool>(CurrentUI) == (next != nullptr)) return;
    if (CurrentUI) CurrentUI->OnPause();
    // Set between the two calls, so OnResume already sees the new screen as CurrentUI.
    CurrentUI = next;
    if (next) next->OnResume();
}

void SUIManager::CloseUI(EUITYPE uiType) {
    if (SUIBase* ui = find(uiType)) CloseUI(ui);
}

void SUIManager::CloseUI(SUIBase* uiObj) {
    if (!uiObj) return;
    // Leaves the list before the refresh, so the screen beneath can take over; a closing screen
    // that held input thus gets OnPause before OnExit.
    RemoveVisibleUIObj(uiObj);
    RefreshHandleAbleUI();
    if (!uiObj->object().activeSelf()) return;
    if (uiObj->UIOutType == EUIOUTTYPE::Hide) {
        if (UIRoot) UIRoot->HideUI(uiObj);
    } else {
        // Erases by the screen's own UIType, which must therefore equal the type it was opened
        // with. As the entry is gone before OnExit, reopening from there builds a new screen.
        _dicUIObj.erase(uiObj->UIType);
        engine::destroy(&uiObj->object());
    }
    uiObj->OnExit();
}

engine::Camera* SUIManager::UICamera() const { return UIRoot ? UIRoot->GetUICamera() : nullptr; }

}  // namespace hexpop
