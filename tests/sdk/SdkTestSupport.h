#pragma once
// What the SDK layer's tests share: a bridge that records every call and
// answers as told, a scope that puts it in place of the game's bridge, a
// fresh preference store, and a scope that keeps the log lines written.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/GameSceneHarness.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/bridge/QDefaultProxy.h"
#include "sdk/bridge/QMgr.h"
#include "sdk/share/ShareTypes.h"

namespace hexpop::testing {

// The do-nothing proxy's answers, except where a test sets its own, and a
// line per call: "Load2ShowAd(109,ext_key1,fl_x#)".
class RecordingBridge : public QDefaultProxy {
public:
    std::vector<std::string> calls;
    std::map<std::string, std::string> abContent;  // group → text; missing groups answer empty
    bool cached = true;
    bool acceptShows = true;
    bool runActions = true;  // run reward and close actions at once, as the do-nothing proxy does

    void LoadAd(int32_t p) override { note("LoadAd(" + std::to_string(p) + ")"); }
    bool HadCache(int32_t) override { return cached; }
    bool Load2ShowAd(int32_t p, const QAdEvent* e, SdkAction close) override {
        note("Load2ShowAd(" + std::to_string(p) + "," + statisticsText(e) + ")");
        if (runActions && close) close();
        return acceptShows;
    }
    void Load2ShowRewardAd(int32_t p, const QAdEvent* e, SdkAction reward, SdkAction) override {
        note("Load2ShowRewardAd(" + std::to_string(p) + "," + statisticsText(e) + ")");
        if (runActions && reward) reward();
    }
    void AdPageShow(int32_t p, const QAdEvent* e) override {
        note("AdPageShow(" + std::to_string(p) + "," + statisticsText(e) + ")");
    }
    void AdPageClick(int32_t p, const QAdEvent* e) override {
        note("AdPageClick(" + std::to_string(p) + "," + statisticsText(e) + ")");
    }
    void AddAdListener(int32_t p, const AdAction&) override { note("AddAdListener(" + std::to_string(p) + ")"); }
    void AddAbListener(const std::string& g, const AbAction&) override { note("AddAbListener(" + g + ")"); }
    void AddNtpListener(SdkAction action) override {
        note("AddNtpListener");
        ntpAction = std::move(action);
    }
    bool HadInitNtpTime() override { return ntpKnown; }
    std::string GetAbContent(const std::string& g) override {
        auto it = abContent.find(g);
        return it == abContent.end() ? std::string() : it->second;
    }
    std::string GetTestConfig() override { return testConfig; }
    void SetLogState(bool on) override { note(std::string("SetLogState(") + (on ? "true" : "false") + ")"); }
    void SetAbTest(bool on) override { note(std::string("SetAbTest(") + (on ? "true" : "false") + ")"); }
    void Track(int32_t source, const std::string& name, const std::string& expands) override {
        note("Track(" + std::to_string(source) + "," + name + "," + expands + ")");
    }
    void OnGameEnter() override { note("OnGameEnter"); }
    void SetAppCurrency(const std::string& unit, float rate, int32_t decimals) override {
        note("SetAppCurrency(" + unit + "," + std::to_string(rate) + "," + std::to_string(decimals) + ")");
    }

    // Only the lines that start with `prefix`.
    std::vector<std::string> callsOf(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    std::string testConfig;
    bool ntpKnown = false;
    SdkAction ntpAction;

private:
    void note(std::string line) { calls.push_back(std::move(line)); }
};

// Puts a recording bridge in place of the game's one for the scope; the
// do-nothing proxy answers again afterwards.
class ScopedBridge {
public:
    ScopedBridge() {
        auto bridge = std::make_unique<RecordingBridge>();
        bridge_ = bridge.get();
        QMgr::Instance().useBridge(std::move(bridge));
        QMgr::Instance().forgetListeners();  // the new bridge has been told of none
    }
    ~ScopedBridge() { QMgr::Instance().useBridge(std::make_unique<QDefaultProxy>()); }
    RecordingBridge& operator*() { return *bridge_; }
    RecordingBridge* operator->() { return bridge_; }

private:
    RecordingBridge* bridge_;
};

// A preference store of its own in a temporary folder.
class ScopedPrefs {
public:
    ScopedPrefs() { engine::PlayerPrefs::open(dir_.path().string()); }
    engine::PlayerPrefs& operator*() { return engine::PlayerPrefs::instance(); }
    engine::PlayerPrefs* operator->() { return &engine::PlayerPrefs::instance(); }

private:
    TempDir dir_;
};

// Keeps the log lines written in the scope (every level).
class ScopedLog {
public:
    ScopedLog() : level_(engine::Log::level()) {
        engine::Log::setLevel(engine::Log::Level::Debug);
        engine::Log::captureTo(&text_);
    }
    ~ScopedLog() {
        engine::Log::captureTo(nullptr);
        engine::Log::setLevel(level_);
    }
    const std::string& text() const { return text_; }
    bool has(const std::string& part) const { return text_.find(part) != std::string::npos; }

private:
    engine::Log::Level level_;
    std::string text_;
};

// The bridge's log gate open for the scope.
class ScopedSdkLog {
public:
    ScopedSdkLog() { QMgr::Instance().log().setOpen(true); }
    ~ScopedSdkLog() { QMgr::Instance().log().setOpen(false); }
};

// The native component's stand-in: keeps the action the service registers.
struct FakeShare : IShare {
    ShareAction notices;
    std::vector<std::string> calls;
    void OnGameInit() override { calls.push_back("OnGameInit"); }
    void CheckShare() override { calls.push_back("CheckShare"); }
    void EnterShare(int from) override { calls.push_back("EnterShare(" + std::to_string(from) + ")"); }
    void SetShareAppSwitch(bool open) override { calls.push_back(open ? "Switch(on)" : "Switch(off)"); }
    void AddFissionAppListener(const ShareAction& action) override {
        calls.push_back("AddFissionAppListener");
        notices = action;
    }
};

}  // namespace hexpop::testing
