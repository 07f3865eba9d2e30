// Test-only exports of a library a real JVM loads: JNI_OnLoad hands the VM to
// the engine, and one native calls Java back through the engine's bridge,
// from the JVM's thread and from a thread of its own.
#include <jni.h>

#include <string>
#include <thread>

#include "engine/jni/JavaBridge.h"
#include "engine/jni/JniHelper.h"

namespace {

bool callRecord(const std::string& text, int value) {
    engine::jni::MethodInfo t;
    if (!engine::jni::findStaticMethod(t, "enginetest/JniProbe", "record", "(Ljava/lang/String;I)V")) {
        return false;
    }
    jstring s = t.env->NewStringUTF(text.c_str());
    t.env->CallStaticVoidMethod(t.classID, t.methodID, s, value);
    t.env->DeleteLocalRef(s);
    t.env->DeleteLocalRef(t.classID);
    return !t.env->ExceptionCheck();
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    return engine::jni::onLoad(vm);
}

// Returns the number of bridge lookups seen, or a negative step that failed.
extern "C" JNIEXPORT jint JNICALL Java_enginetest_JniProbe_nativeRun(JNIEnv* env, jclass, jstring text) {
    if (engine::jni::getEnv() != env) {
        return -1;
    }
    if (!callRecord(engine::jni::toString(env, text), 42)) {
        return -2;
    }
    engine::jni::MethodInfo missing;
    if (engine::jni::findStaticMethod(missing, "enginetest/JniProbe", "absent", "()V") ||
        env->ExceptionCheck()) {
        return -3;
    }
    bool fromThread = false;
    std::thread worker([&fromThread] { fromThread = callRecord("thread", 7); });
    worker.join();
    if (!fromThread) {
        return -4;
    }
    return static_cast<jint>(engine::JavaBridge::getInstance().callLog().size());
}
