#pragma once
// A static, name-keyed event bus: listeners are added under an event name and
// events with zero to five arguments are sent to every listener of that name,
// in the order they were added. Every name is bound to one listener
// signature; adding, removing or sending with another one is refused with a
// QBroadcastError and leaves the table as it was. A listener is known by its
// owner (SdkListener), so it can be removed; one added twice is called twice.
#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "sdk/bridge/SdkListener.h"

namespace hexpop {

template <class... Args>
using CallBack = SdkListener<Args...>;

class QBroadcastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class QBroadcast {
public:
    template <class... Args>
    static void AddListener(const std::string& eventName, const CallBack<Args...>& listener) {
        OnListenerAdding(eventName, typeid(CallBack<Args...>), signatureName<Args...>());
        Entry& entry = table()[eventName];
        if (!entry.listeners.has_value()) entry.listeners = Chain<Args...>();
        entry.type = typeid(CallBack<Args...>);
        entry.typeName = signatureName<Args...>();
        std::any_cast<Chain<Args...>&>(entry.listeners).push_back(listener);
    }

    template <class... Args>
    static void RemoveListener(const std::string& eventName, const CallBack<Args...>& listener) {
        OnListenerRemoving(eventName, typeid(CallBack<Args...>), signatureName<Args...>());
        Entry& entry = table()[eventName];
        auto& chain = std::any_cast<Chain<Args...>&>(entry.listeners);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            if (*it == listener) {
                chain.erase(std::next(it).base());
                break;
            }
        if (chain.empty()) OnListenerRemoved(eventName);
    }

    // Sends to every listener of the name (the name of the call is spelled so).
    template <class... Args>
    static void SendEnevt(const std::string& eventName, Args... args) {
        auto it = table().find(eventName);
        if (it == table().end()) return;
        if (it->second.type != std::type_index(typeid(CallBack<Args...>)))
            throw QBroadcastError(format("广播事件错误:事件{0}对应的委托具有不同类型", {eventName}));
        const Chain<Args...> snapshot = std::any_cast<const Chain<Args...>&>(it->second.listeners);
        for (const auto& listener : snapshot) listener(args...);
    }

    static bool HasEvent(const std::string& eventName) { return table().count(eventName) > 0; }
    // Forgets every name (tests).
    static void Clear() { table().clear(); }

    // The three checks, raising the bus's messages.
    static void OnListenerAdding(const std::string& eventName, std::type_index type, const std::string& typeName);
    static void OnListenerRemoving(const std::string& eventName, std::type_index type, const std::string& typeName);
    static void OnListenerRemoved(const std::string& eventName);

    // "{0}" and the like replaced by the values in order.
    static std::string format(const std::string& pattern, const std::vector<std::string>& values);
    static std::string typeName(const std::type_info& type);

private:
    template <class... Args>
    using Chain = std::vector<CallBack<Args...>>;

    struct Entry {
        std::type_index type = typeid(void);
        std::string typeName;
        std::any listeners;  // Chain<Args...> of the entry's signature
    };
    static std::map<std::string, Entry>& table();

    template <class... Args>
    static std::string signatureName() {
        std::string name = "CallBack<";
        std::vector<std::string> parts{typeName(typeid(Args))...};
        for (size_t i = 0; i < parts.size(); ++i) name += (i ? ", " : "") + parts[i];
        return name + ">";
    }
};

}  // namespace hexpop
