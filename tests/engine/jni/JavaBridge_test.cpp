#include "engine/jni/JavaBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/channel/Framework.h"
#include "engine/jni/FakeJniEnv.h"
#include "engine/jni/JavaShell.h"
#include "engine/jni/JniHelper.h"

namespace {

using engine::FakeJniEnv;
using engine::JavaBridge;
using engine::JavaShell;
using engine::JavaValue;
namespace jni = engine::jni;

int s_nAsserts = 0;
void countAssert(const engine::AssertReport&) {
    ++s_nAsserts;
}

class JavaBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        jni::setJavaVM(nullptr);
        JavaBridge::getInstance().clearHandlers();
        JavaBridge::getInstance().clearCallLog();
        JavaShell::getInstance().reset();
        m_uRefsBefore = FakeJniEnv::getInstance().liveReferenceCount();
        s_nAsserts = 0;
        m_oldHandler = engine::setAssertHandler(countAssert);
    }
    void TearDown() override {
        engine::setAssertHandler(m_oldHandler);
        JavaShell::getInstance().uninstall();
        JavaBridge::getInstance().clearHandlers();
        EXPECT_EQ(FakeJniEnv::getInstance().liveReferenceCount(), m_uRefsBefore) << "local references leaked";
        EXPECT_EQ(FakeJniEnv::getInstance().liveBufferCount(), 0u);
    }

    // What the game does with a "()[C" id method: the first n chars narrowed to bytes.
    static std::string readCharId(const char* method, size_t n) {
        jni::MethodInfo t;
        if (!jni::findStaticMethod(t, JavaShell::kActivityClass, method, "()[C")) {
            return "";
        }
        jcharArray array = static_cast<jcharArray>(t.env->CallStaticObjectMethod(t.classID, t.methodID));
        std::string bytes;
        if (array != nullptr) {
            jsize length = t.env->GetArrayLength(array);
            jchar* chars = t.env->GetCharArrayElements(array, nullptr);
            for (jsize i = 0; i < length && static_cast<size_t>(i) < n; ++i) {
                bytes.push_back(static_cast<char>(static_cast<unsigned char>(chars[i] & 0xff)));
            }
            t.env->ReleaseCharArrayElements(array, chars, 0);
            t.env->DeleteLocalRef(array);
        }
        t.env->DeleteLocalRef(t.classID);
        return bytes;
    }

    size_t m_uRefsBefore = 0;
    engine::AssertHandler m_oldHandler = nullptr;
};

TEST_F(JavaBridgeTest, UnansweredMethodIsNotFoundAndLeavesNothingBehind) {
    jni::MethodInfo t;
    EXPECT_FALSE(jni::findStaticMethod(t, JavaShell::kActivityClass, "getUUID", "()[C"));
    EXPECT_EQ(t.env, nullptr);
    EXPECT_EQ(t.classID, nullptr);
    EXPECT_EQ(readCharId("getUUID", 40), "");
    EXPECT_FALSE(jni::getEnv()->ExceptionCheck());

    // The same name with another signature is another method.
    JavaShell::getInstance().install();
    EXPECT_FALSE(jni::findStaticMethod(t, JavaShell::kActivityClass, "getUUID", "()Ljava/lang/String;"));
    EXPECT_EQ(s_nAsserts, 0);
}

TEST_F(JavaBridgeTest, ShellAnswersDeviceIdsAsCharArraysNarrowedToBytes) {
    JavaShell::getInstance().setDevice(
        {std::string(40, 'u'), std::string(40, 'o'), "0a:1b:2c:3d:4e:5f", "/data/writable"});
    JavaShell::getInstance().install();
    EXPECT_EQ(readCharId("getUUID", 40), std::string(40, 'u'));
    EXPECT_EQ(readCharId("GetOldUDID", 40), std::string(40, 'o'));
    EXPECT_EQ(readCharId("getMacAddr", 17), "0a:1b:2c:3d:4e:5f");

    // Chars beyond a byte keep their low 8 bits.
    JavaBridge::getInstance().setHandler(JavaShell::kActivityClass, "getUUID", "()[C", [](const auto&) {
        JavaValue v;
        v.kind = JavaValue::Kind::CharArray;
        v.chars = {0x4131, 0x00e9, 0x0032};
        return v;
    });
    EXPECT_EQ(readCharId("getUUID", 40), std::string("1\xe9"
                                                     "2"));

    jni::MethodInfo t;
    ASSERT_TRUE(
        jni::findStaticMethod(t, JavaShell::kActivityClass, "GetWriteablePath", "()Ljava/lang/Object;"));
    jstring path = static_cast<jstring>(t.env->CallStaticObjectMethod(t.classID, t.methodID));
    EXPECT_EQ(jni::toString(t.env, path), "/data/writable");
    t.env->DeleteLocalRef(path);
    t.env->DeleteLocalRef(t.classID);

    const auto calls = JavaBridge::getInstance().callLog();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].describe(), "com/tovra/tovraAndroid.getUUID ()[C()");
    EXPECT_EQ(calls[2].method, "getMacAddr");
    EXPECT_EQ(calls[4].method, "GetWriteablePath");
}

TEST_F(JavaBridgeTest, ArgumentsAndResultsCrossEveryCallForm) {
    const char* kSig = "(ZIJFDLjava/lang/String;[C)D";
    std::vector<JavaValue> seen;
    JavaBridge::getInstance().setHandler("t/Probe", "mix", kSig, [&seen](const std::vector<JavaValue>& args) {
        seen = args;
        return JavaValue::float64(2.5);
    });
    JNIEnv* env = jni::getEnv();
    jni::MethodInfo t;
    ASSERT_TRUE(jni::findStaticMethod(t, "t/Probe", "mix", kSig));
    jstring text = env->NewStringUTF("caf\xc3\xa9");
    jcharArray chars = env->NewCharArray(2);
    const jchar two[] = {'h', 'i'};
    env->SetCharArrayRegion(chars, 0, 2, two);

    const std::string expected =
        "t/Probe.mix (ZIJFDLjava/lang/String;[C)D(true, -7, 9000000000, 1.5, 0.25, "
        "\"caf\xc3\xa9\", [C:hi])";
    EXPECT_DOUBLE_EQ(env->CallStaticDoubleMethod(t.classID, t.methodID, JNI_TRUE, -7, jlong(9000000000LL),
                                                 1.5f, 0.25, text, chars),
                     2.5);
    jvalue values[7];
    values[0].z = JNI_TRUE;
    values[1].i = -7;
    values[2].j = 9000000000LL;
    values[3].f = 1.5f;
    values[4].d = 0.25;
    values[5].l = text;
    values[6].l = chars;
    EXPECT_DOUBLE_EQ(env->CallStaticDoubleMethodA(t.classID, t.methodID, values), 2.5);
    const auto calls = JavaBridge::getInstance().callLog();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].describe(), expected);
    EXPECT_EQ(calls[1].describe(), expected);
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_FLOAT_EQ(seen[3].asFloat(), 1.5f);

    // Results convert to the type the call asks for.
    JavaBridge::getInstance().setHandler("t/Probe", "num", "()I",
                                         [](const auto&) { return JavaValue::int32(-3); });
    jni::MethodInfo n;
    ASSERT_TRUE(jni::findStaticMethod(n, "t/Probe", "num", "()I"));
    EXPECT_EQ(env->CallStaticIntMethod(n.classID, n.methodID), -3);
    EXPECT_EQ(env->CallStaticLongMethod(n.classID, n.methodID), -3);
    EXPECT_EQ(env->CallStaticBooleanMethod(n.classID, n.methodID), JNI_TRUE);
    EXPECT_FLOAT_EQ(env->CallStaticFloatMethod(n.classID, n.methodID), -3.0f);
    EXPECT_EQ(env->CallStaticObjectMethod(n.classID, n.methodID), nullptr);

    env->DeleteLocalRef(n.classID);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(chars);
    env->DeleteLocalRef(t.classID);
    EXPECT_EQ(s_nAsserts, 0);
}

TEST_F(JavaBridgeTest, ShellKeepsOptionsVideoDialogsAndKeyboard) {
    JavaShell& shell = JavaShell::getInstance();
    shell.install();
    JNIEnv* env = jni::getEnv();
    jni::MethodInfo t;
    jstring key = env->NewStringUTF("volume");

    ASSERT_TRUE(jni::findStaticMethod(t, JavaShell::kGameOptionClass, "getInt", "(Ljava/lang/String;I)I"));
    EXPECT_EQ(env->CallStaticIntMethod(t.classID, t.methodID, key, 5), 5) << "default for an unknown key";
    env->DeleteLocalRef(t.classID);
    ASSERT_TRUE(jni::findStaticMethod(t, JavaShell::kGameOptionClass, "setInt", "(Ljava/lang/String;I)V"));
    env->CallStaticVoidMethod(t.classID, t.methodID, key, 42);
    env->DeleteLocalRef(t.classID);
    ASSERT_TRUE(jni::findStaticMethod(t, JavaShell::kGameOptionClass, "getInt", "(Ljava/lang/String;I)I"));
    EXPECT_EQ(env->CallStaticIntMethod(t.classID, t.methodID, key, 5), 42);
    EXPECT_EQ(env->CallStaticIntMethod(t.classID, t.methodID, nullptr, 5), 5) << "null key";
    env->DeleteLocalRef(t.classID);
    env->DeleteLocalRef(key);
    EXPECT_EQ(shell.option("volume").asInt(), 42);

    struct Step {
        const char* className;
        const char* method;
        const char* signature;
    };
    const Step steps[] = {{JavaShell::kActivityClass, "playVideo", "()V"},
                          {JavaShell::kSurfaceViewClass, "openIMEKeyboard", "()V"},
                          {JavaShell::kActivityClass, "postInitChannelSdk", "()V"},
                          {JavaShell::kActivityClass, "Exit", "()V"}};
    for (const Step& s : steps) {
        ASSERT_TRUE(jni::findStaticMethod(t, s.className, s.method, s.signature)) << s.method;
        env->CallStaticVoidMethod(t.classID, t.methodID);
        env->DeleteLocalRef(t.classID);
    }
    EXPECT_TRUE(shell.isVideoPlaying());
    EXPECT_TRUE(shell.isKeyboardOpen());
    EXPECT_EQ(shell.channelSdkStarts(), 1);
    EXPECT_TRUE(shell.exitRequested());

    ASSERT_TRUE(jni::findStaticMethod(t, JavaShell::kActivityClass, "isPlaying", "()Z"));
    EXPECT_EQ(env->CallStaticBooleanMethod(t.classID, t.methodID), JNI_TRUE);
    shell.setVideoPlaying(false);  // the video ends
    EXPECT_EQ(env->CallStaticBooleanMethod(t.classID, t.methodID), JNI_FALSE);
    env->DeleteLocalRef(t.classID);

    ASSERT_TRUE(jni::findStaticMethod(t, JavaShell::kActivityClass, "showDialogFromPlugin",
                                      "(Ljava/lang/String;Ljava/lang/String;)V"));
    jstring title = env->NewStringUTF("");
    jstring content = env->NewStringUTF("network lost");
    env->CallStaticVoidMethod(t.classID, t.methodID, title, content);
    env->DeleteLocalRef(title);
    env->DeleteLocalRef(content);
    env->DeleteLocalRef(t.classID);
    ASSERT_EQ(shell.dialogs().size(), 1u);
    EXPECT_EQ(shell.dialogs()[0].second, "network lost");
}

TEST_F(JavaBridgeTest, FunctionsTheStandInLacksReportAndReturnZero) {
    JNIEnv* env = jni::getEnv();
    jstring text = env->NewStringUTF("x");
    EXPECT_EQ(env->GetObjectClass(text), nullptr);
    EXPECT_EQ(env->GetStringLength(text), 0);
    EXPECT_EQ(s_nAsserts, 2);
    // A pointer that is no reference of this env is refused too.
    int notAnObject = 0;
    EXPECT_EQ(env->GetArrayLength(reinterpret_cast<jarray>(&notAnObject)), 0);
    EXPECT_EQ(s_nAsserts, 4);
    env->DeleteLocalRef(text);
}

TEST_F(JavaBridgeTest, OnLoadHandsTheVmOnAndAnswersVersion14) {
    JavaVM* vm = FakeJniEnv::getInstance().javaVM();
    EXPECT_EQ(jni::onLoad(vm), JNI_VERSION_1_4);
    EXPECT_EQ(engine::channel::Framework::getInstance().getJavaVM(), vm);
    EXPECT_EQ(jni::getJavaVM(), nullptr) << "the stand-in VM keeps the stand-in env";
    EXPECT_EQ(jni::getEnv(), FakeJniEnv::getInstance().env());
    JNIEnv* env = nullptr;
    EXPECT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4), JNI_OK);
    EXPECT_EQ(env, FakeJniEnv::getInstance().env());
    engine::channel::Framework::getInstance().setJavaVM(nullptr);
}

}  // namespace
