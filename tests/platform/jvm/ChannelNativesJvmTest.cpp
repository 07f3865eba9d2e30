// Loads the game's shared library in a real JVM: Java calls the channel
// natives of com.tovra.wrapper, the natives drive the stand-in channel
// framework on the main thread, and the native side calls the activity's
// Java methods back through the JVM.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/channel/Framework.h"
#include "engine/jni/JniHelper.h"
#include "engine/scene/Director.h"
#include "platform/AnyChannelSdk.h"
#include "platform/WUtil.h"

namespace {

using engine::channel::Framework;

// The tests share one JVM, kept in statics because the process can create it only once. A JNIEnv
// belongs to the thread that made it, so every JNI call here must stay on the thread that runs the
// tests.
class ChannelNativesJvmTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The option holds a bare pointer into this string, so the string has to stay alive until
        // JNI_CreateJavaVM has returned.
        std::string strClassPath = std::string("-Djava.class.path=") + TOVRA_JVM_CLASS_DIR;
        JavaVMOption vOptions[2];
        vOptions[0].optionString = const_cast<char*>(strClassPath.c_str());
        vOptions[1].optionString = const_cast<char*>("-Xrs");  // leave the process's signals alone
        JavaVMInitArgs tArgs{};
        tArgs.version = JNI_VERSION_1_8;
        tArgs.nOptions = 2;
        tArgs.options = vOptions;
        // With JNI_FALSE an option the JVM does not know makes the creation fail instead of being
        // passed over.
        tArgs.ignoreUnrecognized = JNI_FALSE;
        ASSERT_EQ(JNI_CreateJavaVM(&s_pVm, reinterpret_cast<void**>(&s_pEnv), &tArgs), JNI_OK);
        // FindClass gives local references. No Java frame encloses this code, so they are not
        // dropped on return and can be kept in the statics for later tests on this thread.
        s_pWrapper = s_pEnv->FindClass("com/tovra/wrapper");
        s_pActivity = s_pEnv->FindClass("com/tovra/tovraAndroid");
        ASSERT_NE(s_pWrapper, nullptr);
        ASSERT_NE(s_pActivity, nullptr);
        // Java loads the library: its JNI_OnLoad hands the VM to the engine.
        jmethodID pLoad = s_pEnv->GetStaticMethodID(s_pWrapper, "load", "(Ljava/lang/String;)V");
        // Java binds a class's natives from libraries loaded through that class's own loader, so a
        // plain dlopen by the test would not make them callable.
        jstring pPath = s_pEnv->NewStringUTF(TOVRA_JVM_LIBRARY);
        s_pEnv->CallStaticVoidMethod(s_pWrapper, pLoad, pPath);
        // A failed load would show up as a pending Java exception, and few JNI calls are allowed
        // while one is pending.
        ASSERT_FALSE(s_pEnv->ExceptionCheck());
        s_pEnv->DeleteLocalRef(pPath);
        // The JVM is left running: it cannot be created again in this process.
    }

    // These engine singletons outlive a test, so each one starts by resetting them. The activity's
    // static Java fields are not touched here: a test that expects an exact count relies on no
    // earlier test having raised it.
    void SetUp() override {
        ASSERT_NE(s_pEnv, nullptr);
        engine::Director::getInstance()->reset();
        AnyChannelSdk::getInstance()->freeChannelSdk();
        Framework::getInstance().reset();
    }

    // Works for static methods without arguments or result. A failed assertion leaves only this
    // helper, and the calling test goes on.
    static void callNative(const char* pName) {
        jmethodID pMethod = s_pEnv->GetStaticMethodID(s_pWrapper, pName, "()V");
        ASSERT_NE(pMethod, nullptr) << pName;
        s_pEnv->CallStaticVoidMethod(s_pWrapper, pMethod);
        ASSERT_FALSE(s_pEnv->ExceptionCheck()) << pName;
    }
    // The text is copied into a std::string before the local reference goes, so the result does
    // not depend on the Java object.
    static std::string callTextNative(const char* pName) {
        jmethodID pMethod = s_pEnv->GetStaticMethodID(s_pWrapper, pName, "()Ljava/lang/String;");
        jstring pText = static_cast<jstring>(s_pEnv->CallStaticObjectMethod(s_pWrapper, pMethod));
        std::string strText = engine::jni::toString(s_pEnv, pText);
        s_pEnv->DeleteLocalRef(pText);
        return strText;
    }
    static int activityInt(const char* pField) {
        return s_pEnv->GetStaticIntField(s_pActivity, s_pEnv->GetStaticFieldID(s_pActivity, pField, "I"));
    }
    // Asks Java for the bytes because JNI's own string functions give modified UTF-8, which
    // differs for U+0000 and for characters beyond U+FFFF.
    static std::string activityText(const char* pField) {
        jfieldID pId = s_pEnv->GetStaticFieldID(s_pActivity, pField, "Ljava/lang/String;");
        jstring pText = static_cast<jstring>(s_pEnv->GetStaticObjectField(s_pActivity, pId));
        // Java's own UTF-8 encoding of the text, to compare with UTF-8 literals.
        jclass pString = s_pEnv->FindClass("java/lang/String");
        jmethodID pGetBytes = s_pEnv->GetMethodID(pString, "getBytes", "(Ljava/lang/String;)[B");
        jstring pCharset = s_pEnv->NewStringUTF("UTF-8");
        jbyteArray pBytes = static_cast<jbyteArray>(s_pEnv->CallObjectMethod(pText, pGetBytes, pCharset));
        // Sized by the byte count, not by characters: the dialog text expected below has four
        // Chinese characters of 3 bytes, a bar and "bye", 16 bytes in all. An empty text copies
        // nothing.
        std::string strOut(static_cast<size_t>(s_pEnv->GetArrayLength(pBytes)), '\0');
        s_pEnv->GetByteArrayRegion(pBytes, 0, static_cast<jsize>(strOut.size()),
                                   reinterpret_cast<jbyte*>(&strOut[0]));
        // With no Java frame to return to, these references would otherwise pile up for as long as
        // the thread stays attached.
        for (jobject pRef : {static_cast<jobject>(pText), static_cast<jobject>(pString),
                             static_cast<jobject>(pCharset), static_cast<jobject>(pBytes)}) {
            s_pEnv->DeleteLocalRef(pRef);
        }
        return strOut;
    }
    // Runs the main-thread queue, lets the framework report, runs it again.
    static void settle() {
        // The natives only queue their work, so this step has to come before the wait, or the
        // framework would have nothing to do yet. If the wait fails, the assertion returns and the
        // second step is skipped.
        engine::Director::getInstance()->stepFrame(0.0f);
        ASSERT_TRUE(Framework::getInstance().waitIdle(10000));
        engine::Director::getInstance()->stepFrame(0.0f);
    }
    // Matches a whole log entry, arguments included, and says nothing about the order or number of
    // calls.
    static bool called(const std::string& strCall) {
        const std::vector<std::string> vCalls = Framework::getInstance().callLog();
        return std::find(vCalls.begin(), vCalls.end(), strCall) != vCalls.end();
    }

    static JavaVM* s_pVm;
    static JNIEnv* s_pEnv;
    static jclass s_pWrapper;
    static jclass s_pActivity;
};

JavaVM* ChannelNativesJvmTest::s_pVm = nullptr;
JNIEnv* ChannelNativesJvmTest::s_pEnv = nullptr;
jclass ChannelNativesJvmTest::s_pWrapper = nullptr;
jclass ChannelNativesJvmTest::s_pActivity = nullptr;

TEST_F(ChannelNativesJvmTest, JavaStartsTheSdkAndTheNativesDriveThePlugins) {
    // Holds only if the test and the loaded library share the same engine statics, on which the
    // configuring and log reading below also depend.
    EXPECT_EQ(engine::jni::getJavaVM(), s_pVm);
    engine::channel::Config tConfig;
    tConfig.channelId = "1113";
    tConfig.paymentKeys = {"alipay"};
    tConfig.userFunctions = {"showToolBar"};
    tConfig.loadAnswer = engine::channel::Answer::with(0, "ready");
    Framework::getInstance().configure(tConfig);

    // The game's start asks the Java shell, which then calls nativeInitChannelSdk.
    ChannelSdk::getInstance()->initChannelSdk();
    EXPECT_EQ(activityInt("channelSdkStarts"), 1);
    callNative("nativeInitChannelSdk");
    EXPECT_FALSE(called("framework.loadPlugins()"));  // queued for the main thread
    settle();
    EXPECT_TRUE(called("framework.loadPlugins()"));
    EXPECT_TRUE(AnyChannelSdk::getInstance()->isInitialised());

    EXPECT_EQ(callTextNative("nativeGetChannelId"), "1113");
    callNative("nativeShowToolBar");
    callNative("nativePay");
    settle();
    EXPECT_TRUE(called("user.callFunction(showToolBar, 1)"));
    // No product or role was set, so the order shows the defaults: a count of 1, an empty role
    // name and 0 elsewhere. The keys stand in alphabetical order.
    EXPECT_TRUE(
        called("payment[alipay].pay({Product_Count=1, Product_Id=0, Product_Name=0, Product_Price=0, "
               "Role_Balance=0, "
               "Role_Grade=0, Role_Id=0, Role_Name=, Server_Id=0})"));
}

TEST_F(ChannelNativesJvmTest, ResultsCallTheActivityBackWithUtf8Texts) {
    Framework::getInstance().configure(engine::channel::Config());
    callNative("nativeInitChannelSdk");
    settle();
    Framework::getInstance().emitAction(Framework::Reporter::User, 8, "bye");
    Framework::getInstance().emitAction(Framework::Reporter::User, 12, "closed");
    settle();
    // The bar joins the title and the reported message. The text still holds "bye" after the
    // second report, so "closed" did not replace it.
    EXPECT_EQ(activityText("lastDialog"), u8"登出失败|bye");
    EXPECT_EQ(activityInt("exits"), 1);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(ChannelNativesJvmTest, DeviceIdsAndPathsComeFromTheActivity) {
    EXPECT_EQ(WUtil::GetUDID(), "0123456789abcdef0123456789abcdef01234567");
    EXPECT_EQ(WUtil::GetOldUDID(), "old-id");
    EXPECT_EQ(WUtil::getWriteablePath(), "/data/data/com.tovra/files");
    // A failed JNI lookup raises a Java error, so the openURL call that follows also shows that no
    // pending exception is left behind.
    EXPECT_EQ(WUtil::getMacAdrr(), "");  // the activity has no getMacAddr
    WUtil::openURL("http://example.invalid/news");
    EXPECT_EQ(activityText("lastUrl"), "http://example.invalid/news");
}

TEST_F(ChannelNativesJvmTest, AllThirtyNativesAreExported) {
    const char* const kNatives[] = {
        "nativeInitChannelSdk",
        "nativeInitPlugins",
        "nativeUnLoadPlugins",
        "nativeLogin",
        "nativeLogout",
        "nativeAccountSwitch",
        "nativeDestroy",
        "nativeEnterPlatform",
        "nativePay",
        "nativeResetPayState",
        "nativeShowToolBar",
        "nativeHideToolBar",
        "nativePause",
        "nativeExit",
        "nativeRealNameRegister",
        "nativeAntiAddictionQuery",
        "nativePayMode",
        "nativeIsSupportFunction",
        "nativeExcuteFunction",
        "nativeGetChannelId",
        "nativeGetCustomParam",
        "nativeSubmitLoginGameRole",
        "nativeStartPush",
        "nativeClosePush",
        "nativeSetAlias",
        "nativeDelAlias",
        "nativeSetTags",
        "nativeDelTags",
        "nativeStartSession",
        "nativeStopSession",
    };
    static_assert(sizeof(kNatives) / sizeof(kNatives[0]) == 30, "thirty natives");
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so the symbols
    // are looked up in the copy that Java loaded.
    void* pLibrary = dlopen(TOVRA_JVM_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(pLibrary, nullptr);
    for (const char* pName : kNatives) {
        // JNI finds a native by its exported name: nativePay of com.tovra.wrapper is
        // Java_com_tovra_wrapper_nativePay. A missing one would otherwise fail only when Java
        // first calls it.
        EXPECT_NE(dlsym(pLibrary, (std::string("Java_com_tovra_wrapper_") + pName).c_str()), nullptr)
            << pName;
    }
    // Gives back just the reference taken by dlopen above; the JVM still holds its own.
    dlclose(pLibrary);
}

}  // namespace
