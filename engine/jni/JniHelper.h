// The core's access to Java static methods in their JNI form. Without a JVM
// the env is the stand-in FakeJniEnv answered by the JavaBridge; once
// JNI_OnLoad has handed over a real JavaVM, the JVM's own env is used.
#pragma once

#include <jni.h>

#include <string>

namespace engine {
namespace jni {

struct MethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference: the caller deletes it
    jmethodID methodID = nullptr;
};

// The VM the process runs in, or null (the stand-in answers; the stand-in's
// own JavaVM counts as null).
void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();

// The calling thread's env: the real one (attaching the thread when needed)
// or the stand-in. Null only when a real VM refuses the thread.
JNIEnv* getEnv();

// Finds a static method; false (nothing to delete) when the class or the
// method does not exist or is not answered.
bool findStaticMethod(MethodInfo& info, const char* classPath, const char* method, const char* signature);

// Copies a Java string's modified UTF-8 bytes; "" for null.
std::string toString(JNIEnv* env, jstring text);

// What the library's JNI_OnLoad does: hands the VM to this layer and to the
// channel framework and answers the JNI version the core needs (1.4).
jint onLoad(JavaVM* vm);

}  // namespace jni
}  // namespace engine
