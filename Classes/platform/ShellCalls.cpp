/*
 * Calls static methods of the shell's activity class by JNI: callVoid serves those without
 * parameters, and showDialog makes its own call because it passes two strings.
 */
#include "platform/ShellCalls.h"

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "platform/GameOption.h"

namespace {
const char kTag[] = "PluginChannel";
}

bool ShellCalls::callVoid(const char* pMethod) {
    engine::jni::MethodInfo t;
    if (!engine::jni::findStaticMethod(t, kActivityClass, pMethod, "()V")) {
        return false;
    }
    // From here the result is true even if the Java method throws; false means only that it was
    // not found.
    t.env->CallStaticVoidMethod(t.classID, t.methodID);
    if (t.env->ExceptionCheck()) {
        t.env->ExceptionClear();
    }
    t.env->DeleteLocalRef(t.classID);
    return true;
}

void ShellCalls::activityExit() {
    engine::logTag(kTag, "callActivityExit");
    callVoid("Exit");
}

void ShellCalls::showDialog(const char* pTitle, const char* pContent) {
    // Null texts become "" first, since both the "%s" log and the string conversion use them.
    const char* pTitleText = pTitle != nullptr ? pTitle : "";
    const char* pContentText = pContent != nullptr ? pContent : "";
    engine::logTag(kTag, "%s %s", pTitleText, pContentText);
    engine::jni::MethodInfo t;
    if (!engine::jni::findStaticMethod(t, kActivityClass, "showDialogFromPlugin",
                                       "(Ljava/lang/String;Ljava/lang/String;)V")) {
        return;
    }
    jstring pJTitle = GameOption::cStringToJString(t.env, pTitleText);
    jstring pJContent = GameOption::cStringToJString(t.env, pContentText);
    t.env->CallStaticVoidMethod(t.classID, t.methodID, pJTitle, pJContent);
    if (t.env->ExceptionCheck()) {
        // A pending exception would make most later JNI calls on this thread illegal.
        t.env->ExceptionClear();
    }
    // The conversion can yield null, and only real references are released.
    if (pJTitle != nullptr) {
        t.env->DeleteLocalRef(pJTitle);
    }
    if (pJContent != nullptr) {
        t.env->DeleteLocalRef(pJContent);
    }
    t.env->DeleteLocalRef(t.classID);
}
