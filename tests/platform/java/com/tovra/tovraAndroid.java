package com.tovra;

// The activity's static methods the native side calls, recording what it was asked.
public class tovraAndroid {
    public static int channelSdkStarts = 0;
    public static int exits = 0;
    public static String lastDialog = "";
    public static String lastUrl = "";

    public static synchronized void postInitChannelSdk() {
        channelSdkStarts++;
    }

    public static synchronized void Exit() {
        exits++;
    }

    public static synchronized void showDialogFromPlugin(String title, String content) {
        lastDialog = title + "|" + content;
    }

    public static synchronized void ASynBrowUrl(String url) {
        lastUrl = url;
    }

    // A device id longer than the 40 characters the native side keeps.
    public static char[] getUUID() {
        return "0123456789abcdef0123456789abcdef01234567-tail".toCharArray();
    }

    // An id shorter than 40 characters.
    public static char[] GetOldUDID() {
        return "old-id".toCharArray();
    }

    public static Object GetWriteablePath() {
        return "/data/data/com.tovra/files";
    }
}
