package com.qeb.bridge.interf;

/** Stand-in of the native SDK's network-time callback interface, for the desktop test. */
public interface INtpCallback {
    void OnNtpGet();
}
