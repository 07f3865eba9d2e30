// The JNIEnv the core uses when no JVM runs the process. Classes, strings,
// char arrays and static method ids are the stand-in's own objects; static
// calls go to the JavaBridge. Every other function of the table reports an
// assertion and returns zero.
#pragma once

#include <jni.h>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/jni/JavaValue.h"

namespace engine {

class FakeJniEnv {
  public:
    static FakeJniEnv& getInstance();

    JNIEnv* env() { return &m_tEnv; }
    // A JavaVM whose env is this one, for tests that hand a VM to JNI_OnLoad;
    // given to jni::setJavaVM it counts as no VM.
    JavaVM* javaVM() { return &m_tVm; }

    // Local references not yet deleted (tests check the caller cleans up).
    size_t liveReferenceCount() const;
    // Buffers handed out by Get…Chars/Elements and not yet released.
    size_t liveBufferCount() const;

    FakeJniEnv(const FakeJniEnv&) = delete;
    FakeJniEnv& operator=(const FakeJniEnv&) = delete;

    // What a jobject of the stand-in points at.
    struct Ref {
        JavaValue::Kind kind;  // Object marks a class reference
        std::string text;      // class path or string bytes
        std::vector<jchar> chars;
    };
    struct Method {
        std::string className;
        std::string name;
        std::string signature;
    };

    // Used by the table's functions.
    jobject newRef(Ref ref);
    // Null when the object is not a live reference of this env (asserts).
    const Ref* lookup(jobject object);
    Ref* lookupMutable(jobject object);
    void deleteRef(jobject object);
    jmethodID methodId(const std::string& className, const std::string& name, const std::string& signature);
    const Method* method(jmethodID id);
    void setPendingException(bool pending) { m_bException = pending; }
    bool pendingException() const { return m_bException; }
    const char* keepUtf(std::unique_ptr<char[]> buffer);
    void releaseUtf(const char* buffer);
    jchar* keepChars(std::unique_ptr<jchar[]> buffer);
    void releaseChars(const jchar* buffer);

  private:
    FakeJniEnv();

    JNINativeInterface_ m_tTable;
    JNIEnv m_tEnv;
    JNIInvokeInterface_ m_tVmTable;
    JavaVM m_tVm;
    mutable std::mutex m_mutex;
    std::map<jobject, std::unique_ptr<Ref>> m_mRefs;
    std::deque<Method> m_dqMethods;
    std::map<const void*, std::unique_ptr<char[]>> m_mUtf;
    std::map<const void*, std::unique_ptr<jchar[]>> m_mChars;
    std::atomic<bool> m_bException;
};

}  // namespace engine
