/*
 * Hands out effect objects and takes them back for reuse. GetObj prefers an inactive object from
 * the list under the requested name and otherwise instantiates one, which enters that list only
 * when RecycleObj first gets it. The timed variants go through a PoolRecycler routine that ends in
 * the same RecycleObj.
 */
#include "game/MyPool.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"

namespace hexpop {

MyPool& MyPool::GetInstance() {
    static MyPool instance;
    return instance;
}

void MyPool::reset() {
    pool.clear();
    templates.clear();
}

engine::Object* MyPool::GetObj(const std::string& objName) {
    auto it = pool.find(objName);
    if (it != pool.end()) {
        for (auto& ref : it->second) {
            // A reference tests false once its object is gone, so stale entries are passed over.
            if (ref && !ref->activeSelf()) {
                ref->setActive(true);
                return ref.get();
            }
        }
    }
    auto t = templates.find(objName);
    // A failed load is stored as well, so later requests for the name log the error without
    // loading again.
    if (t == templates.end()) t = templates.emplace(objName, engine::Resources::loadTemplate("effects/" + objName)).first;
    if (!t->second) {
        engine::Log::error("no effect template effects/" + objName);
        return nullptr;
    }
    engine::Object& obj = engine::instantiate(t->second, nullptr);
    // RecycleObj files the object under this name, so it must equal the key searched above.
    obj.name = objName;
    obj.setActive(true);
    return &obj;
}

void MyPool::RecycleObj(engine::Object& obj) {
    obj.setActive(false);
    auto& list = pool[obj.name];
    engine::Ref<engine::Object> ref(&obj);
    // An object recycled twice is still listed once.
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

void MyPool::Recycle(engine::Object& obj) { recycleAfter(obj, 1.0); }
void MyPool::Recycle2(engine::Object& obj) { recycleAfter(obj, 0.5); }

void MyPool::recycleAfter(engine::Object& obj, double seconds) {
    // The routine must outlive the effect's own deactivation, so it runs on a
    // holder object that stays active.
    engine::Scene& scene = obj.scene();
    engine::Object* holder = scene.find("MyPool");
    if (!holder) holder = &scene.createObject("MyPool");
    auto* recycler = holder->getComponent<PoolRecycler>();
    if (!recycler) recycler = &holder->addComponent<PoolRecycler>();
    recycler->startRoutine("recycle", recycler->recycleLater(&obj, seconds));
}

engine::Routine PoolRecycler::recycleLater(engine::Ref<engine::Object> obj, double seconds) {
    co_await engine::wait(seconds);
    // The object may be destroyed during the wait; then nothing is recycled.
    if (obj) MyPool::GetInstance().RecycleObj(*obj);
}

}  // namespace hexpop
