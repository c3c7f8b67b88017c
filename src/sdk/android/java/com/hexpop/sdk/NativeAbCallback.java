package com.hexpop.sdk;

import com.qeb.bridge.interf.IAbCallback;

/** An A/B group's callback, handed to the native SDK; the notice goes to the game's side. */
final class NativeAbCallback implements IAbCallback {
    private final long handle;

    NativeAbCallback(long handle) {
        this.handle = handle;
    }

    @Override public void OnAbSuccess(String abName, boolean isCache) { nativeAbSuccess(handle, abName, isCache); }

    private static native void nativeAbSuccess(long handle, String abName, boolean isCache);
}
