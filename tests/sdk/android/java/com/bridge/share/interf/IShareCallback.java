package com.bridge.share.interf;

/** Stand-in of the sharing component's callback interface, for the desktop test. */
public interface IShareCallback {
    void ShowFissionRewardAnimation(int rewardType, double rewardVal);
    void ShowIconAnimation(int animType);
    void OnFissionSwitchStateChange(boolean shareSwitchOpen, boolean crossSwitchOpen, double withdrawBalance);
}
