package com.hexpop.sdk;

import com.qeb.bridge.interf.IAdCallback;

/** An ad position's callbacks, handed to the native SDK; each one goes to the game's side. */
final class NativeAdCallback implements IAdCallback {
    // The event codes the game's side knows (its AdType).
    private static final int SHOW = 0, REWARD = 1, CLOSE = 2, FAIL = 3, CLICK = 4;

    private final long handle;

    NativeAdCallback(long handle) {
        this.handle = handle;
    }

    @Override public void OnRewarded(int position) { nativeEvent(handle, REWARD, position); }
    @Override public void OnAdClosed(int position) { nativeEvent(handle, CLOSE, position); }
    @Override public void OnAdFail(int position) { nativeEvent(handle, FAIL, position); }
    @Override public void OnAdClick(int position) { nativeEvent(handle, CLICK, position); }
    @Override public void OnAdShow(int position) { nativeEvent(handle, SHOW, position); }

    private static native void nativeEvent(long handle, int type, int position);
}
