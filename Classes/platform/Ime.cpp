/*
 * Both keyboard calls share one JNI helper, which looks up a static Java method without
 * parameters, calls it, clears a pending exception and releases the local class reference.
 */
#include "platform/Ime.h"

#include "engine/jni/JniHelper.h"

namespace {

void callKeyboard(const char* pMethod) {
    engine::jni::MethodInfo t;
    if (!engine::jni::findStaticMethod(t, Ime::kSurfaceViewClass, pMethod, "()V")) {
        return;
    }
    t.env->CallStaticVoidMethod(t.classID, t.methodID);
    if (t.env->ExceptionCheck()) {
        t.env->ExceptionClear();
    }
    t.env->DeleteLocalRef(t.classID);
}

}  // namespace

void Ime::openSoftKeyboard() {
    callKeyboard("openIMEKeyboard");
}

void Ime::closeSoftKeyboard() {
    callKeyboard("closeIMEKeyboard");
}
