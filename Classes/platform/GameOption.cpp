/*
 * Reads and writes the game's options by calling static methods of a Java class over JNI. An
 * accessor makes an OptionCall, whose open() finds the method and converts the key, then makes the
 * typed call and lets threw() clear a Java exception; the destructor releases the references. The
 * number and boolean getters fall back to the caller's default when the key is null, the method is
 * not found or the call throws. Setters report nothing in these cases.
 */
#include "platform/GameOption.h"

#include <cstring>
#include <string>

#include "engine/jni/JniHelper.h"

namespace {

// Finds the method and a Java string of the key; false when either is missing.
struct OptionCall {
    engine::jni::MethodInfo t;
    // Local reference owned by this struct; null until open() has found the method.
    jstring pKey = nullptr;

    bool open(const char* pKeyText, const char* pMethod, const char* pSignature) {
        if (pKeyText == nullptr ||
            !engine::jni::findStaticMethod(t, GameOption::kClassName, pMethod, pSignature)) {
            return false;
        }
        pKey = GameOption::cStringToJString(t.env, pKeyText);
        return true;
    }

    // True when the call threw (the exception is cleared).
    bool threw() {
        // A pending exception bars most further JNI calls and would surface in Java later. The
        // value returned by a call that threw has no meaning, so getters ask here before they use
        // it.
        if (t.env->ExceptionCheck()) {
            t.env->ExceptionClear();
            return true;
        }
        return false;
    }

    // Runs on each way out of an accessor. Without it the local references would pile up while
    // native code runs for long without returning to Java.
    ~OptionCall() {
        if (t.env == nullptr) {
            return;
        }
        if (pKey != nullptr) {
            t.env->DeleteLocalRef(pKey);
        }
        if (t.classID != nullptr) {
            t.env->DeleteLocalRef(t.classID);
        }
    }
};

}  // namespace

bool GameOption::getBool(const char* pKey, bool bDefault) {
    OptionCall call;
    if (!call.open(pKey, "getBoolean", "(Ljava/lang/String;Z)Z")) {
        return bDefault;
    }
    jboolean bValue = call.t.env->CallStaticBooleanMethod(
        call.t.classID, call.t.methodID, call.pKey, static_cast<jboolean>(bDefault ? JNI_TRUE : JNI_FALSE));
    return call.threw() ? bDefault : bValue == JNI_TRUE;
}

int GameOption::getInt(const char* pKey, int nDefault) {
    OptionCall call;
    if (!call.open(pKey, "getInt", "(Ljava/lang/String;I)I")) {
        return nDefault;
    }
    jint nValue = call.t.env->CallStaticIntMethod(call.t.classID, call.t.methodID, call.pKey,
                                                  static_cast<jint>(nDefault));
    return call.threw() ? nDefault : static_cast<int>(nValue);
}

// Java works with 64 bits here and this side with 32: 4294967301, which is 2^32 + 5, comes back as
// 5, and 4294967295 as -1.
int32_t GameOption::getLong(const char* pKey, int32_t nDefault) {
    OptionCall call;
    if (!call.open(pKey, "getLong", "(Ljava/lang/String;J)J")) {
        return nDefault;
    }
    // The cast is needed: variable arguments are not converted to the parameter's type, and JNI
    // reads 64 bits for a J.
    jlong nValue = call.t.env->CallStaticLongMethod(call.t.classID, call.t.methodID, call.pKey,
                                                    static_cast<jlong>(nDefault));
    if (call.threw()) {
        return nDefault;
    }
    // Keep the low 32 bits, as the 32-bit long of the target did.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(nValue) & 0xFFFFFFFFu));
}

float GameOption::getFloat(const char* pKey, float fDefault) {
    OptionCall call;
    if (!call.open(pKey, "getFloat", "(Ljava/lang/String;F)F")) {
        return fDefault;
    }
    jfloat fValue = call.t.env->CallStaticFloatMethod(call.t.classID, call.t.methodID, call.pKey,
                                                      static_cast<jfloat>(fDefault));
    return call.threw() ? fDefault : static_cast<float>(fValue);
}

void GameOption::getString(const char* pKey, const char* pDefault, char* pBuffer, size_t uSize) {
    if (pBuffer == nullptr || uSize == 0) {
        return;
    }
    // The zeros also end the text, as the copy below writes at most uSize - 1 bytes: with a size
    // of 4, the default "abcdef" leaves "abc" and a zero.
    std::memset(pBuffer, 0, uSize);
    OptionCall call;
    if (!call.open(pKey, "getString", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;")) {
        std::strncpy(pBuffer, pDefault != nullptr ? pDefault : "", uSize - 1);
        return;
    }
    // A null default goes to Java as an empty string.
    jstring pDefaultText = cStringToJString(call.t.env, pDefault);
    jobject pValue =
        call.t.env->CallStaticObjectMethod(call.t.classID, call.t.methodID, call.pKey, pDefaultText);
    // After an exception or a null answer the buffer stays empty; pDefault is copied into it
    // directly only when open() fails.
    if (call.threw()) {
        pValue = nullptr;
    }
    if (pValue != nullptr) {
        jStringToCString(call.t.env, static_cast<jstring>(pValue), pBuffer, uSize);
        // Released only after the text was copied out; OptionCall does not know this reference.
        call.t.env->DeleteLocalRef(pValue);
    }
    if (pDefaultText != nullptr) {
        call.t.env->DeleteLocalRef(pDefaultText);
    }
}

void GameOption::setBool(const char* pKey, bool bValue) {
    OptionCall call;
    if (call.open(pKey, "setBoolean", "(Ljava/lang/String;Z)V")) {
        call.t.env->CallStaticVoidMethod(call.t.classID, call.t.methodID, call.pKey,
                                         static_cast<jboolean>(bValue ? JNI_TRUE : JNI_FALSE));
        // The answer is not needed: the call is made to clear the exception.
        call.threw();
    }
}

void GameOption::setInt(const char* pKey, int nValue) {
    OptionCall call;
    if (call.open(pKey, "setInt", "(Ljava/lang/String;I)V")) {
        call.t.env->CallStaticVoidMethod(call.t.classID, call.t.methodID, call.pKey,
                                         static_cast<jint>(nValue));
        call.threw();
    }
}

// Widened with its sign for Java's 64-bit parameter, so -1 arrives as -1.
void GameOption::setLong(const char* pKey, int32_t nValue) {
    OptionCall call;
    if (call.open(pKey, "setLong", "(Ljava/lang/String;J)V")) {
        call.t.env->CallStaticVoidMethod(call.t.classID, call.t.methodID, call.pKey,
                                         static_cast<jlong>(nValue));
        call.threw();
    }
}

void GameOption::setFloat(const char* pKey, float fValue) {
    OptionCall call;
    if (call.open(pKey, "setFloat", "(Ljava/lang/String;F)V")) {
        // A float travels through the variable arguments as a double.
        call.t.env->CallStaticVoidMethod(call.t.classID, call.t.methodID, call.pKey,
                                         static_cast<jdouble>(fValue));
        call.threw();
    }
}

void GameOption::setString(const char* pKey, const char* pValue) {
    OptionCall call;
    if (call.open(pKey, "setString", "(Ljava/lang/String;Ljava/lang/String;)V")) {
        // A null value is sent as an empty string. The reference is this method's own and is
        // deleted below, apart from those OptionCall releases.
        jstring pText = cStringToJString(call.t.env, pValue);
        call.t.env->CallStaticVoidMethod(call.t.classID, call.t.methodID, call.pKey, pText);
        call.threw();
        if (pText != nullptr) {
            call.t.env->DeleteLocalRef(pText);
        }
    }
}

// The caller owns the new local reference and must delete it or return it to Java. Null text gives
// an empty string, not null.
jstring GameOption::cStringToJString(JNIEnv* pEnv, const char* pText) {
    if (pEnv == nullptr) {
        return nullptr;
    }
    return pEnv->NewStringUTF(pText != nullptr ? pText : "");
}

void GameOption::jStringToCString(JNIEnv* pEnv, jstring pText, char* pBuffer, size_t uSize) {
    if (pBuffer == nullptr || uSize == 0) {
        return;
    }
    std::memset(pBuffer, 0, uSize);
    if (pEnv == nullptr || pText == nullptr) {
        return;
    }
    const std::string strText = engine::jni::toString(pEnv, pText);
    // uSize is at least 1 here, so uSize - 1 cannot wrap. The last byte stays zero: "hello" in a
    // buffer of 4 becomes "hel". The cut counts bytes, not characters.
    std::memcpy(pBuffer, strText.data(), strText.size() < uSize - 1 ? strText.size() : uSize - 1);
}
