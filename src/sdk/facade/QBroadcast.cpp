/*
 * Keeps the listener table and the signature checks behind the header's templates. AddListener and
 * RemoveListener call the check for their step before they touch the table, so a refusal changes
 * nothing, and their cast of the stored std::any relies on the type having matched. Types are
 * compared by type_index; the readable names serve only the error messages.
 */
#include "sdk/facade/QBroadcast.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hexpop {

std::map<std::string, QBroadcast::Entry>& QBroadcast::table() {
    static std::map<std::string, Entry> t;
    return t;
}

void QBroadcast::OnListenerAdding(const std::string& eventName, std::type_index type, const std::string& typeName) {
    auto it = table().find(eventName);
    // A name without listeners is not bound yet, so any signature may take it.
    if (it == table().end() || !it->second.listeners.has_value()) return;
    if (it->second.type != type)
        throw QBroadcastError(format("尝试为事件{0}添加不同类型的委托，当前事件对应的的委托是{1}，要添加的委托类型是{2}",
                                     {eventName, it->second.typeName, typeName}));
}

void QBroadcast::OnListenerRemoving(const std::string& eventName, std::type_index type, const std::string& typeName) {
    auto it = table().find(eventName);
    if (it == table().end()) throw QBroadcastError(format("移除监听错误:没有事件码{0}", {eventName}));
    if (!it->second.listeners.has_value())
        throw QBroadcastError(format("移除监听错误:事件{0}没有对应的委托", {eventName}));
    if (it->second.type != type)
        throw QBroadcastError(format("移除监听错误:尝试为事件{0}移除不同类型的委托，当前委托类型为{1},要移除的委托的类型为{2}",
                                     {eventName, it->second.typeName, typeName}));
}

// Erases the whole entry, so it must be called only when the chain is empty. The name is then free
// for another signature.
void QBroadcast::OnListenerRemoved(const std::string& eventName) { table().erase(eventName); }

std::string QBroadcast::format(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out = pattern;
    for (size_t i = 0; i < values.size(); ++i) {
        std::string mark(1, '{');
        mark.append(std::to_string(i)).push_back('}');
        // The search resumes behind the inserted value, so a value that itself contains "{0}"
        // cannot make the loop endless.
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + values[i].size()))
            out.replace(at, mark.size(), values[i]);
    }
    return out;
}

std::string QBroadcast::typeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc buffer, hence free as the deleter. If it fails, the raw name
    // is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    const std::string longString = "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    for (size_t at = text.find(longString); at != std::string::npos; at = text.find(longString, at))
        text.replace(at, longString.size(), "std::string");
    return text;
}

}  // namespace hexpop
