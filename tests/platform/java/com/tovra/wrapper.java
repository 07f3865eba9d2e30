package com.tovra;

// The app's Java side of the channel SDK natives, as the shell declares them;
// load() brings in the game's shared library.
public class wrapper {
    public static native void nativeInitChannelSdk();
    public static native void nativeInitPlugins();
    public static native void nativeUnLoadPlugins();
    public static native void nativeLogin();
    public static native void nativeLogout();
    public static native void nativeAccountSwitch();
    public static native void nativeDestroy();
    public static native void nativeEnterPlatform();
    public static native void nativePay();
    public static native void nativeResetPayState();
    public static native void nativeShowToolBar();
    public static native void nativeHideToolBar();
    public static native void nativePause();
    public static native void nativeExit();
    public static native void nativeRealNameRegister();
    public static native void nativeAntiAddictionQuery();
    public static native void nativePayMode(String key);
    public static native boolean nativeIsSupportFunction(String name);
    public static native void nativeExcuteFunction(String name);
    public static native String nativeGetChannelId();
    public static native String nativeGetCustomParam();
    public static native void nativeSubmitLoginGameRole();
    public static native void nativeStartPush();
    public static native void nativeClosePush();
    public static native void nativeSetAlias();
    public static native void nativeDelAlias();
    public static native void nativeSetTags();
    public static native void nativeDelTags();
    public static native void nativeStartSession();
    public static native void nativeStopSession();

    public static void load(String libraryPath) {
        System.load(libraryPath);
    }
}
