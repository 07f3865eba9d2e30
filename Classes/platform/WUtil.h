// Device and platform utilities: resource and writable paths, the device
// identity the Java shell reports, the client version by channel, the
// device-id scrambler, and small text, geometry and UTF-8 helpers.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {
class Dictionary;
}

class WUtil {
  public:
    // --- paths (engine-owned texts, valid until the end of the frame) ------------
    // The engine's full path of a resource name; null for a null or empty name.
    static const char* GetAllFilePath(const char* pName);
    static const char* GetAllFilePathInDocument(const char* pName);
    // root + "cache/" + name.
    static const char* GetAllFilePathInCachePlus(const char* pName);
    // Where the resource download manager keeps that resource; defined with
    // the download manager (qorGetFileTurePath).
    static const char* GetAllFilePathInCache(const char* pName);
    static bool mkdir(const char* pPath);
    static bool rmdir(const char* pPath);
    static bool IsFileExist(const char* pPath);

    // --- device and client identity ------------------------------------------------
    // 40-byte device id from the shell, or "".
    static std::string GetUDID();
    static std::string GetOldUDID();
    // 17-byte hardware address text, or "".
    static std::string getMacAdrr();
    // The shell's writable folder as it reports it, or "".
    static std::string getWriteablePath();
    static std::string getLoacl();
    static std::string getLanguage();
    static std::string GetCurrentDate();
    static std::string GetDeviceModel();
    // The package's bundle identifier (a build setting).
    static std::string GetBundleIdentifier();
    static std::string getIPhoneDeviceType();
    static std::string getIPhoneSystemVersion();
    static std::string getDevice();
    static std::string GetGameName();
    static const char* GetAppClassName();
    static void openURL(const char* pUrl);

    // --- channel and version -------------------------------------------------------
    // The channel SDK's channel id as a number (0 when it holds none).
    static int GetChannelId();
    static void SetChannelId(int nChannelId);
    // The version property list's resource name for a channel id.
    static const char* getPlistName(int nChannelId);
    // The version property list of the current channel (autoreleased), or
    // null; read anew on every call.
    static engine::Dictionary* getPlistDict();
    // "CFBundleShortVersionString" cut before its third dot; "1.0.0" when missing.
    static std::string getAppVersion();
    static std::string getBundleShortVersionString();
    static std::string getBuildVersion();

    // --- scrambler and hex text ----------------------------------------------------
    // n + 2 bytes for a text of n bytes (mask and position inserted); an empty
    // text gives an empty result.
    static std::vector<unsigned char> EnCrypt(const std::string& strText, const std::string& strKey);
    // The inverse of EnCrypt; "" for input it cannot hold.
    static std::string DeCrypt(const std::vector<unsigned char>& vBytes, const std::string& strKey);
    // "0A,FF": two upper-case hex digits per byte, "," between bytes.
    static std::string transformBytesToString(const std::vector<unsigned char>& vBytes);

    // --- text helpers ----------------------------------------------------------------
    static void stringSplit(const std::string& strText, char cSeparator, std::vector<std::string>& vOut);
    // Removes leading white space in place and returns a copy.
    static std::string trim(std::string& strText);
    static bool isDigit(const std::string& strText);
    static bool IsStrInAlphabetOrNum(const std::string& strText);
    static std::string strToUrl(const std::string& strText);
    static void seconds2hms(unsigned int uSeconds, int& nHours, int& nMinutes, int& nSeconds);
    static float checkTextLine(const char* pText, float fWidth, float fHeight);
    static float getFontHeight(const char* pText, float fFontSize);
    static engine::Size getTextSize(const char* pText, const engine::Size& tSize, const char* pFontName,
                                    float fFontSize);
    // One-byte characters in nSingle, two- and three-byte ones in nMulti.
    static void getCountOfCharInUTF8(const char* pText, int& nSingle, int& nMulti);
    static int getCountOfCharInUTF8(const char* pText, int& nTotal);
    // The text cut with "..." once its width (1 per one-byte, 2 per wider
    // character) reaches the limit.
    static std::string getLimitedString(const std::string& strText, int nWidth);
    // The first 256 bytes of the file up to the first zero byte.
    static bool readUtf8StringFormFile(std::string& strOut, const char* pPath);

    // --- screen geometry (design resolution 960 x 640) ----------------------------
    static engine::Size GetWindowSize();
    static engine::Size GetWindowSizeInPixels();
    static engine::Point posTL2BL(const engine::Point& tPos, const engine::Size& tContainer,
                                  const engine::Size& tItem);
    static engine::Point posTL2Center(const engine::Point& tPos, const engine::Size& tContainer,
                                      const engine::Size& tItem);

    // --- logging ------------------------------------------------------------------------
    static void Log(const char* pFormat, ...) __attribute__((format(printf, 1, 2)));
    static void WriteAppLog(const char* pFormat, ...) __attribute__((format(printf, 1, 2)));
    static void test();

  private:
    static int m_nChannelId;
};

// The second unscrambler the login code once used: the same as WUtil::DeCrypt.
class WGameCmUtil {
  public:
    static std::string DeCrypt(const std::vector<unsigned char>& vBytes, const std::string& strKey);
};
