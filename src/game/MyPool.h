#pragma once
// Effect objects by name: finished effects are kept and handed out again
// instead of being made anew. An effect object's name is its pool key; it is
// free while inactive and in use while active.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/storage/TemplateRef.h"

namespace engine { class Object; class Scene; }

namespace hexpop {

class MyPool {
public:
    static MyPool& GetInstance();

    std::map<std::string, std::vector<engine::Ref<engine::Object>>> pool;
    std::map<std::string, engine::TemplateRef> templates;

    // An active effect object named objName, or nullptr when there is no
    // template "effects/" + objName (logged).
    engine::Object* GetObj(const std::string& objName);
    void RecycleObj(engine::Object& obj);
    // Takes the object back after 1 s (Recycle2: 0.5 s) of game time.
    void Recycle(engine::Object& obj);
    void Recycle2(engine::Object& obj);

    // Forgets everything (a new scene).
    void reset();

private:
    void recycleAfter(engine::Object& obj, double seconds);
};

// Runs the pool's timed recycling; lives on the GameManager object.
class PoolRecycler : public engine::Component {
public:
    engine::Routine recycleLater(engine::Ref<engine::Object> obj, double seconds);
};

}  // namespace hexpop
