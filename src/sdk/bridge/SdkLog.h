#pragma once
// The bridge's own log lines: "SdkMgr:" followed by the parts written one
// after the other, printed only while the gate is open (the game opens it at
// start). Booleans print as "True"/"False", numbers in decimal. Native
// callbacks log from their own threads, so the gate is atomic.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace hexpop {

namespace sdktext {
inline void append(std::string& out, std::string_view s) { out += s; }
inline void append(std::string& out, const std::string& s) { out += s; }
inline void append(std::string& out, const char* s) { out += s ? s : ""; }
inline void append(std::string& out, bool b) { out += b ? "True" : "False"; }
inline void append(std::string& out, char c) { out += c; }
template <class N, class = std::enable_if_t<std::is_integral_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>>>
void append(std::string& out, N n) {
    out += std::to_string(n);
}
// The parts written one after the other.
template <class... Parts>
std::string join(const Parts&... parts) {
    std::string out;
    (append(out, parts), ...);
    return out;
}
}  // namespace sdktext

class SdkLog {
public:
    static constexpr const char* kPrefix = "SdkMgr:";

    bool open() const { return open_.load(std::memory_order_relaxed); }
    void setOpen(bool open) { open_.store(open, std::memory_order_relaxed); }

    template <class... Parts>
    void Log(const Parts&... parts) const {
        if (open()) write(false, sdktext::join(parts...));
    }
    template <class... Parts>
    void LogError(const Parts&... parts) const {
        if (open()) write(true, sdktext::join(parts...));
    }

private:
    static void write(bool error, const std::string& text);
    std::atomic<bool> open_{false};
};

}  // namespace hexpop
