// The option store the Java shell keeps, reached through static methods of
// its GameOption class. A null key (or a missing Java method) makes a getter
// return its default and a setter do nothing.
#pragma once

#include <jni.h>

#include <cstddef>
#include <cstdint>

class GameOption {
  public:
    static bool getBool(const char* pKey, bool bDefault);
    static int getInt(const char* pKey, int nDefault);
    // The Java long cut to its low 32 bits.
    static int32_t getLong(const char* pKey, int32_t nDefault);
    static float getFloat(const char* pKey, float fDefault);
    // Clears the whole buffer and copies at most uSize - 1 bytes of the text;
    // nothing happens for a null buffer.
    static void getString(const char* pKey, const char* pDefault, char* pBuffer, size_t uSize);

    static void setBool(const char* pKey, bool bValue);
    static void setInt(const char* pKey, int nValue);
    // Widened with its sign to the Java long.
    static void setLong(const char* pKey, int32_t nValue);
    static void setFloat(const char* pKey, float fValue);
    static void setString(const char* pKey, const char* pValue);

    // A Java string of the text's bytes read as UTF-8 (a null text as "").
    static jstring cStringToJString(JNIEnv* pEnv, const char* pText);
    // The bounded copy of getString.
    static void jStringToCString(JNIEnv* pEnv, jstring pText, char* pBuffer, size_t uSize);

    static constexpr const char* kClassName = "morlanda/GameOption";
};
