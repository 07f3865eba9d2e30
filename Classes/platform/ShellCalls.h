// The activity's static methods the channel code calls: exit and the
// plug-in dialog. Nothing happens when a method cannot be found.
#pragma once

class ShellCalls {
  public:
    static constexpr const char* kActivityClass = "com/tovra/tovraAndroid";

    // Logs "callActivityExit", then calls Exit.
    static void activityExit();
    // Logs the title and content, then calls showDialogFromPlugin (a null title is sent as "").
    static void showDialog(const char* pTitle, const char* pContent);
    // Calls a "()V" method of the activity; false when it cannot be found.
    static bool callVoid(const char* pMethod);
};
