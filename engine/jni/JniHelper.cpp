#include "engine/jni/JniHelper.h"

#include <pthread.h>

#include <atomic>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/channel/Framework.h"
#include "engine/jni/FakeJniEnv.h"
#include "engine/jni/JavaBridge.h"

namespace engine {
namespace jni {

namespace {

std::atomic<JavaVM*> s_pVm{nullptr};
pthread_key_t s_detachKey;
std::once_flag s_detachOnce;

// Threads this layer attached are detached when they end.
void detachAtExit(void* vm) {
    // Pthreads runs this only for a thread whose key value is non-null, which getEnv sets after
    // attaching it.
    static_cast<JavaVM*>(vm)->DetachCurrentThread();
}

}  // namespace

void setJavaVM(JavaVM* vm) {
    s_pVm = vm == FakeJniEnv::getInstance().javaVM() ? nullptr : vm;
}

JavaVM* getJavaVM() {
    return s_pVm.load();
}

JNIEnv* getEnv() {
    JavaVM* vm = s_pVm.load();
    if (vm == nullptr) {
        return FakeJniEnv::getInstance().env();
    }
    JNIEnv* env = nullptr;
    jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (state == JNI_OK) {
        return env;
    }
    // Attaching is tried only for a detached thread; another failure, such as an unsupported
    // version, gives null.
    if (state != JNI_EDETACHED ||
        vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        log("jni: cannot get an env for this thread");
        return nullptr;
    }
    std::call_once(s_detachOnce, [] { pthread_key_create(&s_detachKey, detachAtExit); });
    // Threads the VM already knew returned earlier without a key value, so this layer does not
    // detach them.
    pthread_setspecific(s_detachKey, vm);
    return env;
}

bool findStaticMethod(MethodInfo& info, const char* classPath, const char* method, const char* signature) {
    if (classPath == nullptr || method == nullptr || signature == nullptr) {
        return false;
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return false;
    }
    jclass classID = env->FindClass(classPath);
    if (classID == nullptr) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        log("jni: class %s not found", classPath);
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, method, signature);
    if (methodID == nullptr) {
        env->ExceptionClear();
        env->DeleteLocalRef(classID);
        log("jni: static method %s.%s %s not found", classPath, method, signature);
        return false;
    }
    if (s_pVm.load() != nullptr) {
        JavaBridge::getInstance().recordLookup(classPath, method, signature);
    }
    // Filled only on success, so a failed lookup leaves the caller's info untouched.
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

std::string toString(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) {
        return "";
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (chars == nullptr) {
        return "";
    }
    // The copy must come before the release, which ends the validity of chars.
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

jint onLoad(JavaVM* vm) {
    setJavaVM(vm);
    channel::Framework::getInstance().setJavaVM(vm);
    return JNI_VERSION_1_4;
}

}  // namespace jni
}  // namespace engine
