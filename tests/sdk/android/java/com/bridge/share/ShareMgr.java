package com.bridge.share;

import com.bridge.share.interf.IShareCallback;
import com.qeb.bridge.CallRecord;

/** A stand-in of the native sharing component for the desktop test. */
public final class ShareMgr {
    public static ShareMgr sInstance = new ShareMgr();

    private final CallRecord calls = new CallRecord();
    private IShareCallback listener;

    public void OnGameInit() { calls.add("OnGameInit"); }
    public void CheckShare() { calls.add("CheckShare"); }
    public void EnterShare(int from) { calls.add("EnterShare", from); }
    public void SetShareAppSwitch(boolean open) { calls.add("SetShareAppSwitch", open); }
    public synchronized void AddFissionAppListener(IShareCallback cb) {
        calls.add("AddFissionAppListener", cb);
        listener = cb;
    }

    public static String takeCalls() { return sInstance.calls.take(); }

    public static boolean fireState(boolean open, boolean cross, double balance) {
        final IShareCallback cb;
        synchronized (sInstance) { cb = sInstance.listener; }
        if (cb == null) return false;
        CallRecord.onJavaThread("share-callback", () -> cb.OnFissionSwitchStateChange(open, cross, balance));
        return true;
    }

    public static boolean fireReward(int rewardType, double rewardVal) {
        final IShareCallback cb;
        synchronized (sInstance) { cb = sInstance.listener; }
        if (cb == null) return false;
        CallRecord.onJavaThread("share-callback", () -> cb.ShowFissionRewardAnimation(rewardType, rewardVal));
        return true;
    }
}
