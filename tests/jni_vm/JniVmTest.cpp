// Starts a real JVM, has Java load the test library and call its native,
// and checks that the engine's bridge called the Java static method back.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>

namespace {

std::string staticString(JNIEnv* env, jclass cls, const char* name) {
    jfieldID field = env->GetStaticFieldID(cls, name, "Ljava/lang/String;");
    jstring value = static_cast<jstring>(env->GetStaticObjectField(cls, field));
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string copy(chars);
    env->ReleaseStringUTFChars(value, chars);
    return copy;
}

TEST(JniVm, JavaCallsTheNativeAndTheBridgeCallsJavaBack) {
    std::string classPath = std::string("-Djava.class.path=") + JNI_TEST_CLASS_DIR;
    JavaVMOption options[2];
    options[0].optionString = const_cast<char*>(classPath.c_str());
    options[1].optionString = const_cast<char*>("-Xrs");  // leave the process's signals alone
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);

    jclass probe = env->FindClass("enginetest/JniProbe");
    ASSERT_NE(probe, nullptr);
    jmethodID run = env->GetStaticMethodID(probe, "run", "(Ljava/lang/String;Ljava/lang/String;)I");
    ASSERT_NE(run, nullptr);
    jstring library = env->NewStringUTF(JNI_TEST_LIBRARY);
    jstring text = env->NewStringUTF("hello");
    jint result = env->CallStaticIntMethod(probe, run, library, text);
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        FAIL() << "Java threw";
    }
    // Two lookups of "record" in the real JVM went through the bridge.
    EXPECT_EQ(result, 2);
    jfieldID records = env->GetStaticFieldID(probe, "records", "I");
    EXPECT_EQ(env->GetStaticIntField(probe, records), 2);
    EXPECT_EQ(staticString(env, probe, "lastRecord"), "thread:7");
    // The JVM is left running: it cannot be created again in this process.
}

}  // namespace
