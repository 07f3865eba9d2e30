/*
 * Copies a text to the clipboard through a static Java method looked up over JNI, and reports
 * success only when that call returned true without throwing.
 */
#include "ui/activity/JCpyToPsb.h"

#include "engine/jni/JniHelper.h"
#include "platform/GameOption.h"

bool JCpyToPsb::CopyToPasteboard(const std::string& text) {
    engine::jni::MethodInfo t;
    if (!engine::jni::findStaticMethod(t, kShellClass, "copyToClipboard", "(Ljava/lang/String;)Z"))
        return false;
    jstring pText = GameOption::cStringToJString(t.env, text.c_str());
    const jboolean taken = t.env->CallStaticBooleanMethod(t.classID, t.methodID, pText);
    bool ok = taken == JNI_TRUE;
    // The returned value means nothing after an exception, so the exception is cleared and counts
    // as failure.
    if (t.env->ExceptionCheck()) {
        t.env->ExceptionClear();
        ok = false;
    }
    if (pText != nullptr) t.env->DeleteLocalRef(pText);
    t.env->DeleteLocalRef(t.classID);
    return ok;
}
