// The natives of the Java class com.tovra.wrapper, through which the Java
// shell drives the channel SDK. They arrive on Java threads: whatever acts on
// the channel's state is queued for the main thread; the three queries answer
// at once from the framework.
#include <jni.h>

#include <functional>
#include <string>

#include "engine/channel/Framework.h"
#include "engine/channel/UserPlugin.h"
#include "engine/jni/JniHelper.h"
#include "engine/scene/Director.h"
#include "platform/Analytics.h"
#include "platform/AnyChannelSdk.h"
#include "platform/GameOption.h"
#include "platform/PluginChannel.h"
#include "platform/Push.h"

namespace {

// The work runs after the native has returned to Java, so a closure must own what it uses. A
// JNIEnv belongs to its thread and a jstring argument to its call, so neither may be captured.
void onMainThread(std::function<void()> fnWork) {
    engine::Director::getInstance()->runOnMainThread(std::move(fnWork));
}

// Gives a new local reference, which becomes the native's return value. The text passes as a C
// string and so ends at its first zero byte.
jstring toJava(JNIEnv* pEnv, const std::string& strText) {
    return GameOption::cStringToJString(pEnv, strText.c_str());
}

}  // namespace

// For natives without arguments or result. The pasted name completes the symbol the Java runtime
// looks up: nativeLogin becomes Java_com_tovra_wrapper_nativeLogin. A renamed Java package, class
// or method therefore needs the same change here, and extern "C" is needed to keep the symbol
// unmangled. The environment and object have no parameter names, so a body cannot use them.
#define TOVRA_WRAPPER_NATIVE(name) \
    extern "C" JNIEXPORT void JNICALL Java_com_tovra_wrapper_##name(JNIEnv*, jobject)

// Goes through the facade, which registers itself as callback before loading and ignores a repeat
// once initialisation was reported.
TOVRA_WRAPPER_NATIVE(nativeInitChannelSdk) {
    onMainThread([] { AnyChannelSdk::getInstance()->initChannelSdkInUiThread(); });
}

// Loads directly: unlike nativeInitChannelSdk it neither sets the callback here nor looks at the
// facade's initialised flag.
TOVRA_WRAPPER_NATIVE(nativeInitPlugins) {
    onMainThread([] { PluginChannel::getInstance()->loadPlugins(); });
}

TOVRA_WRAPPER_NATIVE(nativeUnLoadPlugins) {
    onMainThread([] { PluginChannel::getInstance()->unloadPlugins(); });
}

TOVRA_WRAPPER_NATIVE(nativeLogin) {
    onMainThread([] { PluginChannel::getInstance()->login(); });
}

TOVRA_WRAPPER_NATIVE(nativeLogout) {
    onMainThread([] { PluginChannel::getInstance()->logout(); });
}

TOVRA_WRAPPER_NATIVE(nativeAccountSwitch) {
    onMainThread([] { PluginChannel::getInstance()->accountSwitch(); });
}

TOVRA_WRAPPER_NATIVE(nativeDestroy) {
    onMainThread([] { PluginChannel::getInstance()->destroy(); });
}

TOVRA_WRAPPER_NATIVE(nativeEnterPlatform) {
    onMainThread([] { PluginChannel::getInstance()->enterPlatform(); });
}

// Java hands over no order data, so an empty JSON object stands for it; the game's own payments
// bring their JSON through AnyChannelSdk::pay.
TOVRA_WRAPPER_NATIVE(nativePay) {
    onMainThread([] { PluginChannel::getInstance()->pay("{}"); });
}

TOVRA_WRAPPER_NATIVE(nativeResetPayState) {
    onMainThread([] { PluginChannel::getInstance()->resetPayState(); });
}

// Place 1 here, whereas the game's setFloatBar shows the bar at place 4.
TOVRA_WRAPPER_NATIVE(nativeShowToolBar) {
    onMainThread([] { PluginChannel::getInstance()->showToolBar(1); });
}

TOVRA_WRAPPER_NATIVE(nativeHideToolBar) {
    onMainThread([] { PluginChannel::getInstance()->hideToolBar(); });
}

TOVRA_WRAPPER_NATIVE(nativePause) {
    onMainThread([] { PluginChannel::getInstance()->pause(); });
}

TOVRA_WRAPPER_NATIVE(nativeExit) {
    onMainThread([] { PluginChannel::getInstance()->Exit(); });
}

TOVRA_WRAPPER_NATIVE(nativeRealNameRegister) {
    onMainThread([] { PluginChannel::getInstance()->realNameRegister(); });
}

TOVRA_WRAPPER_NATIVE(nativeAntiAddictionQuery) {
    onMainThread([] { PluginChannel::getInstance()->antiAddictionQuery(); });
}

// As with nativePay, no role data comes from Java, so an empty JSON object is passed.
TOVRA_WRAPPER_NATIVE(nativeSubmitLoginGameRole) {
    onMainThread([] { PluginChannel::getInstance()->submitLoginGameRole("{}"); });
}

TOVRA_WRAPPER_NATIVE(nativeStartPush) {
    onMainThread([] { Push::getInstance()->startPush(); });
}

TOVRA_WRAPPER_NATIVE(nativeClosePush) {
    onMainThread([] { Push::getInstance()->closePush(); });
}

TOVRA_WRAPPER_NATIVE(nativeSetAlias) {}

TOVRA_WRAPPER_NATIVE(nativeDelAlias) {
    onMainThread([] { Push::getInstance()->delAlias(); });
}

TOVRA_WRAPPER_NATIVE(nativeSetTags) {
    onMainThread([] { Push::getInstance()->setTags(); });
}

TOVRA_WRAPPER_NATIVE(nativeDelTags) {
    onMainThread([] { Push::getInstance()->delTags(); });
}

// Queued also because Analytics::getInstance() makes its object without a lock: this keeps the
// natives' use of it on one thread.
TOVRA_WRAPPER_NATIVE(nativeStartSession) {
    onMainThread([] { Analytics::getInstance()->startSession(); });
}

TOVRA_WRAPPER_NATIVE(nativeStopSession) {
    onMainThread([] { Analytics::getInstance()->stopSession(); });
}

#undef TOVRA_WRAPPER_NATIVE

extern "C" JNIEXPORT void JNICALL Java_com_tovra_wrapper_nativePayMode(JNIEnv* pEnv, jobject, jstring pKey) {
    // Converted before queuing, because the jstring and pEnv cannot be used once this call is
    // over; the closure carries its own copy of the text.
    std::string strKey = engine::jni::toString(pEnv, pKey);
    onMainThread([strKey] { PluginChannel::getInstance()->payMode(strKey); });
}

extern "C" JNIEXPORT jboolean JNICALL Java_com_tovra_wrapper_nativeIsSupportFunction(JNIEnv* pEnv, jobject,
                                                                                     jstring pName) {
    // Answered at once on the Java thread; the framework keeps the plug-in
    // alive for the call while the main thread may unload it.
    return engine::channel::Framework::getInstance().userSupportsFunction(engine::jni::toString(pEnv, pName))
               ? JNI_TRUE
               : JNI_FALSE;
}

extern "C" JNIEXPORT void JNICALL Java_com_tovra_wrapper_nativeExcuteFunction(JNIEnv* pEnv, jobject,
                                                                              jstring pName) {
    // The name is copied first, as in nativePayMode. The function runs after the return, so its
    // outcome cannot be given back to Java here.
    std::string strName = engine::jni::toString(pEnv, pName);
    onMainThread([strName] { PluginChannel::getInstance()->callUserFunction(strName); });
}

// Asks the framework and not PluginChannel, which these natives touch only on the main thread: the
// answer has to be ready before the return and cannot wait for the queue.
extern "C" JNIEXPORT jstring JNICALL Java_com_tovra_wrapper_nativeGetChannelId(JNIEnv* pEnv, jobject) {
    return toJava(pEnv, engine::channel::Framework::getInstance().channelId());
}

// Answered on the calling thread like nativeGetChannelId; an empty parameter reaches Java as an
// empty string, not as null.
extern "C" JNIEXPORT jstring JNICALL Java_com_tovra_wrapper_nativeGetCustomParam(JNIEnv* pEnv, jobject) {
    return toJava(pEnv, engine::channel::Framework::getInstance().customParam());
}
