package com.hexpop.sdk;

import com.bridge.share.interf.IShareCallback;

/** The sharing component's callback; each notice goes to the game's side. */
final class NativeShareCallback implements IShareCallback {
    private final long handle;

    NativeShareCallback(long handle) {
        this.handle = handle;
    }

    @Override public void ShowFissionRewardAnimation(int rewardType, double rewardVal) {
        nativeReward(handle, rewardType, rewardVal);
    }
    @Override public void ShowIconAnimation(int animType) { nativeIcon(handle, animType); }
    @Override public void OnFissionSwitchStateChange(boolean shareSwitchOpen, boolean crossSwitchOpen,
                                                     double withdrawBalance) {
        nativeState(handle, shareSwitchOpen, crossSwitchOpen, withdrawBalance);
    }

    private static native void nativeReward(long handle, int rewardType, double rewardVal);
    private static native void nativeIcon(long handle, int animType);
    private static native void nativeState(long handle, boolean shareSwitchOpen, boolean crossSwitchOpen,
                                           double withdrawBalance);
}
