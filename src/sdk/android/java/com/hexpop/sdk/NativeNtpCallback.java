package com.hexpop.sdk;

import com.qeb.bridge.interf.INtpCallback;

/** The network-time callback, handed to the native SDK; the notice goes to the game's side. */
final class NativeNtpCallback implements INtpCallback {
    private final long handle;

    NativeNtpCallback(long handle) {
        this.handle = handle;
    }

    @Override public void OnNtpGet() { nativeNtpGet(handle); }

    private static native void nativeNtpGet(long handle);
}
