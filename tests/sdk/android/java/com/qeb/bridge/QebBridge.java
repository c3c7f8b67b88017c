package com.qeb.bridge;

import com.qeb.bridge.interf.IAbCallback;
import com.qeb.bridge.interf.IAdCallback;
import com.qeb.bridge.interf.INtpCallback;
import java.util.HashMap;
import java.util.Map;

/**
 * A stand-in of the native SDK object for the desktop test: it has the
 * native method table, records every call with its arguments, keeps the
 * callback objects it is given, and lets the test fire their callbacks on
 * Java threads of its own.
 */
public final class QebBridge {
    public static QebBridge sInstance = new QebBridge();
    private static QebBridge kept;

    static final String CALLBACK_THREAD = "qeb-callback";

    private final CallRecord calls = new CallRecord();
    private final Map<Integer, IAdCallback> adCallbacks = new HashMap<>();
    private final Map<String, IAbCallback> abCallbacks = new HashMap<>();
    private final Map<String, String> abContent = new HashMap<>();
    private INtpCallback ntpCallback;
    private boolean cached = true;
    private String testConfig = "{}";

    // --- the native method table ---
    public void OnGameInit() { calls.add("OnGameInit"); }
    public String GetTestConfig() { calls.add("GetTestConfig"); return testConfig; }
    public void OnGameEnter() { calls.add("OnGameEnter"); }
    public void SetLogState(boolean on) { calls.add("SetLogState", on); }
    public void SetAbTest(boolean on) { calls.add("SetAbTest", on); }
    public void LoadAd(int position) { calls.add("LoadAd", position); }
    public boolean HadCache(int position) { calls.add("HadCache", position); return cached; }
    public boolean ShowOpenAd(int position, String text, IAdCallback cb) { return show("ShowOpenAd", position, text, cb); }
    public boolean ShowAd(int position, String text, IAdCallback cb) { return show("ShowAd", position, text, cb); }
    public boolean Load2ShowAd(int position, String text, IAdCallback cb) { return show("Load2ShowAd", position, text, cb); }
    public void LoadRewardAd(int position) { calls.add("LoadRewardAd", position); }
    public void Load2ShowRewardAd(int position, String text, IAdCallback cb) { show("Load2ShowRewardAd", position, text, cb); }
    public boolean ShowRewardAd(int position, String text, IAdCallback cb) { return show("ShowRewardAd", position, text, cb); }
    public void Load2ShowBanner(int position, String text) { calls.add("Load2ShowBanner", position, text); }
    public void SetBannerVisible(boolean visible) { calls.add("SetBannerVisible", visible); }
    public void AddAdListener(int position, IAdCallback cb) {
        calls.add("AddAdListener", position, cb);
        synchronized (this) { adCallbacks.put(position, cb); }
    }
    public void AdPageShow(int position, String text) { calls.add("AdPageShow", position, text); }
    public void AdPageClick(int position, String text) { calls.add("AdPageClick", position, text); }
    public void PostAbRequest(String group) { calls.add("PostAbRequest", group); }
    public String GetAbContent(String group) {
        calls.add("GetAbContent", group);
        synchronized (this) { return abContent.getOrDefault(group, ""); }
    }
    public void AddAbListener(String group, IAbCallback cb) {
        calls.add("AddAbListener", group, cb);
        synchronized (this) { abCallbacks.put(group, cb); }
    }
    public void AddNtpListener(INtpCallback cb) {
        calls.add("AddNtpListener", cb);
        synchronized (this) { ntpCallback = cb; }
    }
    public long GetCurrentNtpTime() { calls.add("GetCurrentNtpTime"); return 1700000000123L; }
    public boolean HadInitNtpTime() { calls.add("HadInitNtpTime"); return false; }
    public void Track(int source, String eventName, String expands) { calls.add("Track", source, eventName, expands); }
    public int GetFullAdTimes() { calls.add("GetFullAdTimes"); return 3; }
    public int GetAdTimes() { calls.add("GetAdTimes"); return 4; }
    public String GetCrashReporterId() { calls.add("GetCrashReporterId"); return "id-from-the-native-side"; }
    public boolean IsUpdateUser() { calls.add("IsUpdateUser"); return true; }
    public boolean IsLoadingReady() { calls.add("IsLoadingReady"); return true; }
    public int GetNotchScreen() { calls.add("GetNotchScreen"); return 88; }
    public String GetAppName() { calls.add("GetAppName"); return "Hexpop"; }
    public String GetEmail() { calls.add("GetEmail"); return "help@example.org"; }
    public String GetSysLanguageCode() { calls.add("GetSysLanguageCode"); return "th"; }
    public String GetSysCountryCode() { calls.add("GetSysCountryCode"); return "TH"; }
    public String GetNetCountryCode() { calls.add("GetNetCountryCode"); return "th"; }
    public void Jump2PrivacyCenter(String url) { calls.add("Jump2PrivacyCenter", url); }
    public void Jump2TermsUseCenter(String url) { calls.add("Jump2TermsUseCenter", url); }
    public void Jump2Email(String address) { calls.add("Jump2Email", address); }
    public void Jump2GpMark() { calls.add("Jump2GpMark"); }
    public void Jump2FbPage(String url) { calls.add("Jump2FbPage", url); }
    public boolean GetLogSwitch() { calls.add("GetLogSwitch"); return false; }
    public void SetAppCurrency(String currencyUnit, float currencyRate, int decimalPoint) {
        calls.add("SetAppCurrency", currencyUnit, currencyRate, decimalPoint);
    }

    private boolean show(String name, int position, String text, IAdCallback cb) {
        calls.add(name, position, text, cb);
        synchronized (this) { adCallbacks.put(position, cb); }
        return true;
    }

    // --- what the test drives ---
    public static String takeCalls() { return sInstance.calls.take(); }
    public static void setCached(boolean value) { sInstance.cached = value; }
    public static void setTestConfig(String text) { sInstance.testConfig = text; }
    public static synchronized void setAbContent(String group, String text) { sInstance.abContent.put(group, text); }

    /** The position's callback object is told `event` for `reported`, on a Java thread of the SDK's. */
    public static boolean fireAd(int position, String event, int reported) {
        final IAdCallback cb;
        synchronized (sInstance) { cb = sInstance.adCallbacks.get(position); }
        if (cb == null) return false;
        CallRecord.onJavaThread(CALLBACK_THREAD, () -> {
            switch (event) {
                case "OnRewarded": cb.OnRewarded(reported); break;
                case "OnAdClosed": cb.OnAdClosed(reported); break;
                case "OnAdFail": cb.OnAdFail(reported); break;
                case "OnAdClick": cb.OnAdClick(reported); break;
                default: cb.OnAdShow(reported); break;
            }
        });
        return true;
    }

    public static boolean fireAb(String group, String reported, boolean isCache) {
        final IAbCallback cb;
        synchronized (sInstance) { cb = sInstance.abCallbacks.get(group); }
        if (cb == null) return false;
        CallRecord.onJavaThread(CALLBACK_THREAD, () -> cb.OnAbSuccess(reported, isCache));
        return true;
    }

    public static boolean fireNtp() {
        final INtpCallback cb;
        synchronized (sInstance) { cb = sInstance.ntpCallback; }
        if (cb == null) return false;
        CallRecord.onJavaThread(CALLBACK_THREAD, cb::OnNtpGet);
        return true;
    }

    /** Takes the native object away (a native side that failed to start), or puts it back. */
    public static void hideInstance(boolean hide) {
        if (hide && sInstance != null) { kept = sInstance; sInstance = null; }
        if (!hide && sInstance == null) sInstance = kept;
    }
}
