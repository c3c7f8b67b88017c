package com.qeb.bridge.interf;

/** Stand-in of the native SDK's ad callback interface, for the desktop test. */
public interface IAdCallback {
    void OnRewarded(int position);
    void OnAdClosed(int position);
    void OnAdFail(int position);
    void OnAdClick(int position);
    void OnAdShow(int position);
}
