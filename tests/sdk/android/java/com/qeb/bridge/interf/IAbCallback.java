package com.qeb.bridge.interf;

/** Stand-in of the native SDK's A/B callback interface, for the desktop test. */
public interface IAbCallback {
    void OnAbSuccess(String abName, boolean isCache);
}
