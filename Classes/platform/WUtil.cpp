#include "platform/WUtil.h"

#include <unistd.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Assert.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/jni/JniHelper.h"
#include "engine/scene/Director.h"
#include "platform/BuildConfig.h"
#include "platform/ChannelSdk.h"
#include "platform/GameOption.h"
#include "platform/IFileManager.h"
#include "platform/strtempString.h"

int WUtil::m_nChannelId = 0;

namespace {

const char kAppClass[] = "com/tovra/tovraAndroid";
const char kDefaultVersion[] = "1.0.0";
const size_t kUdidLength = 40;
const size_t kMacLength = 17;

// Calls a static "()[C" method of the activity and narrows at most uMax of
// its characters to their low 8 bits; "" when the method cannot be found.
std::string charArrayFromShell(const char* pMethod, size_t uMax) {
    engine::jni::MethodInfo t;
    if (!engine::jni::findStaticMethod(t, kAppClass, pMethod, "()[C")) {
        return "";
    }
    std::string strOut;
    jcharArray pArray = static_cast<jcharArray>(t.env->CallStaticObjectMethod(t.classID, t.methodID));
    if (t.env->ExceptionCheck()) {
        t.env->ExceptionClear();
    } else if (pArray != nullptr) {
        jsize nLength = t.env->GetArrayLength(pArray);
        size_t uCount = nLength > 0 ? static_cast<size_t>(nLength) : 0;
        if (uCount > uMax) {
            uCount = uMax;
        }
        if (uCount > 0) {
            std::vector<jchar> vChars(uCount);
            t.env->GetCharArrayRegion(pArray, 0, static_cast<jsize>(uCount), vChars.data());
            for (jchar c : vChars) {
                strOut.push_back(static_cast<char>(static_cast<unsigned char>(c & 0xFF)));
            }
        }
        t.env->DeleteLocalRef(pArray);
    }
    t.env->DeleteLocalRef(t.classID);
    return strOut;
}

std::string plistText(const char* pKey) {
    engine::Dictionary* pDict = WUtil::getPlistDict();
    if (pDict == nullptr) {
        return kDefaultVersion;
    }
    const engine::String* pValue = dynamic_cast<const engine::String*>(pDict->objectForKey(pKey));
    return pValue != nullptr ? pValue->getCString() : kDefaultVersion;
}

unsigned char keyByte(const std::string& strKey, size_t uIndex) {
    return strKey.empty() ? 0 : static_cast<unsigned char>(strKey[uIndex % strKey.size()]);
}

// Bytes of the UTF-8 character led by c (1 for a byte that leads none) and
// whether it is a wide (two- or three-byte) one.
size_t utf8Step(unsigned char c, bool& bWide, bool& bValid) {
    bValid = true;
    bWide = false;
    if (c < 0x80) {
        return 1;
    }
    if (c >= 0xC0 && c <= 0xDF) {
        bWide = true;
        return 2;
    }
    if (c >= 0xE0 && c <= 0xEF) {
        bWide = true;
        return 3;
    }
    bValid = false;
    return 1;
}

}  // namespace

// --- paths ------------------------------------------------------------------------------

const char* WUtil::GetAllFilePath(const char* pName) {
    if (pName == nullptr || pName[0] == '\0') {
        return nullptr;
    }
    return IFileManager::GetAllFilePath(pName);
}

const char* WUtil::GetAllFilePathInDocument(const char* pName) {
    return IFileManager::GetAllFilePathInDocument(pName);
}

const char* WUtil::GetAllFilePathInCachePlus(const char* pName) {
    return IFileManager::GetAllFilePathInCache(pName);
}

bool WUtil::mkdir(const char* pPath) {
    return IFileManager::mkdir(pPath);
}

bool WUtil::rmdir(const char* pPath) {
    return IFileManager::rmdir(pPath);
}

bool WUtil::IsFileExist(const char* pPath) {
    return IFileManager::IsFileExist(pPath);
}

// --- device and client identity --------------------------------------------------------

std::string WUtil::GetUDID() {
    return charArrayFromShell("getUUID", kUdidLength);
}

std::string WUtil::GetOldUDID() {
    return charArrayFromShell("GetOldUDID", kUdidLength);
}

std::string WUtil::getMacAdrr() {
    return charArrayFromShell("getMacAddr", kMacLength);
}

std::string WUtil::getWriteablePath() {
    engine::jni::MethodInfo t;
    if (!engine::jni::findStaticMethod(t, kAppClass, "GetWriteablePath", "()Ljava/lang/Object;")) {
        return "";
    }
    jobject pPath = t.env->CallStaticObjectMethod(t.classID, t.methodID);
    std::string strPath;
    if (t.env->ExceptionCheck()) {
        t.env->ExceptionClear();
    } else if (pPath != nullptr) {
        strPath = engine::jni::toString(t.env, static_cast<jstring>(pPath));
        t.env->DeleteLocalRef(pPath);
    }
    t.env->DeleteLocalRef(t.classID);
    return strPath;
}

std::string WUtil::getLoacl() {
    return "CN";
}

std::string WUtil::getLanguage() {
    return "zh-Hans";
}

std::string WUtil::GetCurrentDate() {
    // Today's date in the local time zone, as "yyyy/mm/dd", from the engine clock.
    const struct tm tNow = engine::Clock::getInstance().localTime();
    char szDate[32];
    std::snprintf(szDate, sizeof szDate, "%04d/%02d/%02d", tNow.tm_year + 1900, tNow.tm_mon + 1, tNow.tm_mday);
    return szDate;
}

std::string WUtil::GetDeviceModel() {
    return "012345678";
}

std::string WUtil::GetBundleIdentifier() {
    return BuildConfig::get().m_strBundleIdentifier;
}

std::string WUtil::getIPhoneDeviceType() {
    return "iphone 4";
}

std::string WUtil::getIPhoneSystemVersion() {
    return "ios 7.0";
}

std::string WUtil::getDevice() {
    return "";
}

std::string WUtil::GetGameName() {
    return "";
}

const char* WUtil::GetAppClassName() {
    return kAppClass;
}

void WUtil::openURL(const char* pUrl) {
    engine::jni::MethodInfo t;
    if (!engine::jni::findStaticMethod(t, kAppClass, "ASynBrowUrl", "(Ljava/lang/String;)V")) {
        return;
    }
    jstring pText = GameOption::cStringToJString(t.env, pUrl != nullptr ? pUrl : "");
    t.env->CallStaticVoidMethod(t.classID, t.methodID, pText);
    if (t.env->ExceptionCheck()) {
        t.env->ExceptionClear();
    }
    if (pText != nullptr) {
        t.env->DeleteLocalRef(pText);
    }
    t.env->DeleteLocalRef(t.classID);
}

// --- channel and version ----------------------------------------------------------------

int WUtil::GetChannelId() {
    return std::atoi(ChannelSdk::getInstance()->getChannelId().c_str());
}

void WUtil::SetChannelId(int nChannelId) {
    m_nChannelId = nChannelId;
}

const char* WUtil::getPlistName(int nChannelId) {
    static const struct {
        int nChannel;
        const char* pPlist;
    } kPlists[] = {
        {1101, "icon/icon_mek/mek_Info.plist"},     {1110, "icon/icon_pp/pp_Info.plist"},
        {1111, "icon/icon_tb/tb_Info.plist"},       {1112, "icon/icon_souyoupindao/souyoupindao_Info.plist"},
        {1113, "icon/icon_18183/18183_Info.plist"}, {1114, "icon/icon_gaoquwang/gaoquwang_Info.plist"},
    };
    for (const auto& tEntry : kPlists) {
        if (tEntry.nChannel == nChannelId) {
            return tEntry.pPlist;
        }
    }
    return "info/plom-pc/Info.plist";
}

engine::Dictionary* WUtil::getPlistDict() {
    const char* pPath = GetAllFilePath(getPlistName(GetChannelId()));
    if (pPath == nullptr || pPath[0] == '\0') {
        return nullptr;
    }
    return engine::Dictionary::createWithContentsOfFile(pPath);
}

std::string WUtil::getAppVersion() {
    std::string strVersion = plistText("CFBundleShortVersionString");
    size_t uPos = std::string::npos;
    size_t uFrom = 0;
    for (int i = 0; i < 3; ++i) {
        uPos = strVersion.find('.', uFrom);
        if (uPos == std::string::npos) {
            return strVersion;
        }
        uFrom = uPos + 1;
    }
    return strVersion.substr(0, uPos);
}

std::string WUtil::getBundleShortVersionString() {
    return plistText("CFBundleShortVersionString");
}

std::string WUtil::getBuildVersion() {
    return plistText("CFBundleVersion");
}

// --- scrambler and hex text ---------------------------------------------------------------

std::vector<unsigned char> WUtil::EnCrypt(const std::string& strText, const std::string& strKey) {
    const size_t n = strText.size();
    if (n == 0) {
        return std::vector<unsigned char>();
    }
    ENGINE_ASSERT(!strKey.empty());
    // The position is drawn first, then the mask.
    const unsigned char p = static_cast<unsigned char>(static_cast<uint64_t>(lrand48()) % n);
    const unsigned char r = static_cast<unsigned char>(lrand48());
    std::vector<unsigned char> vOut(n + 2, 0);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(strText[i]) ^ keyByte(strKey, i) ^ r;
        if (i < p) {
            vOut[i] = c;
        } else {
            if (i == p) {
                vOut[p] = r;
            }
            vOut[i + 1] = c;
        }
    }
    vOut[n + 1] = p;
    return vOut;
}

std::string WUtil::DeCrypt(const std::vector<unsigned char>& vBytes, const std::string& strKey) {
    const size_t uLength = vBytes.size();
    if (uLength < 3) {
        return "";
    }
    const size_t p = vBytes[uLength - 1];
    if (p > uLength - 3) {
        return "";
    }
    const unsigned char r = vBytes[p];
    std::string strText;
    for (size_t i = 0; i + 2 < uLength; ++i) {
        const unsigned char c = (i < p ? vBytes[i] : vBytes[i + 1]) ^ r ^ keyByte(strKey, i);
        if (c == 0) {
            break;
        }
        strText.push_back(static_cast<char>(c));
    }
    return strText;
}

std::string WGameCmUtil::DeCrypt(const std::vector<unsigned char>& vBytes, const std::string& strKey) {
    return WUtil::DeCrypt(vBytes, strKey);
}

std::string WUtil::transformBytesToString(const std::vector<unsigned char>& vBytes) {
    static const char kDigits[] = "0123456789ABCDEF,";
    std::string strOut;
    for (size_t i = 0; i < vBytes.size(); ++i) {
        if (i > 0) {
            strOut.push_back(kDigits[16]);
        }
        strOut.push_back(kDigits[vBytes[i] >> 4]);
        strOut.push_back(kDigits[vBytes[i] & 0x0F]);
    }
    return strOut;
}

// --- text helpers ----------------------------------------------------------------------------

void WUtil::stringSplit(const std::string& strText, char cSeparator, std::vector<std::string>& vOut) {
    vOut.clear();
    size_t uStart = 0;
    for (size_t i = 0; i < strText.size(); ++i) {
        if (strText[i] == cSeparator) {
            if (i > 0) {
                vOut.push_back(strText.substr(uStart, i - uStart));
            }
            uStart = i + 1;
        } else if (i + 1 == strText.size()) {
            vOut.push_back(strText.substr(uStart));
        }
    }
}

std::string WUtil::trim(std::string& strText) {
    size_t uFirst = 0;
    while (uFirst < strText.size() && std::isspace(static_cast<unsigned char>(strText[uFirst]))) {
        ++uFirst;
    }
    strText.erase(0, uFirst);
    return strText;
}

bool WUtil::isDigit(const std::string& strText) {
    for (char c : strText) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool WUtil::IsStrInAlphabetOrNum(const std::string& strText) {
    if (strText.empty()) {
        return false;
    }
    for (char c : strText) {
        const bool bLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!bLetter && !(c >= '0' && c <= '9')) {
            return false;
        }
    }
    return true;
}

std::string WUtil::strToUrl(const std::string& strText) {
    return strText;
}

void WUtil::seconds2hms(unsigned int uSeconds, int& nHours, int& nMinutes, int& nSeconds) {
    nHours = static_cast<int>(uSeconds / 3600);
    nMinutes = static_cast<int>((uSeconds / 60) % 60);
    nSeconds = static_cast<int>(uSeconds % 60);
}

float WUtil::checkTextLine(const char* /*pText*/, float fWidth, float /*fHeight*/) {
    return fWidth;
}

float WUtil::getFontHeight(const char* /*pText*/, float fFontSize) {
    return fFontSize;
}

engine::Size WUtil::getTextSize(const char* /*pText*/, const engine::Size& /*tSize*/,
                                const char* /*pFontName*/, float fFontSize) {
    return engine::Size(fFontSize, fFontSize);
}

void WUtil::getCountOfCharInUTF8(const char* pText, int& nSingle, int& nMulti) {
    nSingle = 0;
    nMulti = 0;
    if (pText == nullptr) {
        return;
    }
    const size_t uLength = std::strlen(pText);
    size_t i = 0;
    while (i < uLength) {
        bool bWide = false;
        bool bValid = true;
        const size_t uStep = utf8Step(static_cast<unsigned char>(pText[i]), bWide, bValid);
        if (bValid) {
            ++(bWide ? nMulti : nSingle);
        }
        i += uStep;
    }
}

int WUtil::getCountOfCharInUTF8(const char* pText, int& nTotal) {
    int nSingle = 0;
    int nMulti = 0;
    getCountOfCharInUTF8(pText, nSingle, nMulti);
    nTotal = nSingle + nMulti;
    return nTotal;
}

std::string WUtil::getLimitedString(const std::string& strText, int nWidth) {
    int nWalked = 0;
    size_t i = 0;
    while (i < strText.size()) {
        if (nWalked >= nWidth) {
            return strText.substr(0, i) + "...";
        }
        bool bWide = false;
        bool bValid = true;
        const size_t uStep = utf8Step(static_cast<unsigned char>(strText[i]), bWide, bValid);
        nWalked += bWide ? 2 : 1;
        i += uStep;
    }
    return strText;
}

bool WUtil::readUtf8StringFormFile(std::string& strOut, const char* pPath) {
    if (pPath == nullptr || pPath[0] == '\0') {
        return false;
    }
    std::FILE* pFile = std::fopen(pPath, "rb");
    if (pFile == nullptr) {
        return false;
    }
    char szBuffer[256];
    const size_t uRead = std::fread(szBuffer, 1, sizeof(szBuffer), pFile);
    std::fclose(pFile);
    strOut.assign(szBuffer, strnlen(szBuffer, uRead));
    return true;
}

// --- screen geometry -------------------------------------------------------------------------

engine::Size WUtil::GetWindowSize() {
    float fScale = engine::Director::getInstance()->getContentScaleFactor();
    if (fScale <= 0.0f) {
        fScale = 1.0f;
    }
    return engine::Size(960.0f / fScale, 640.0f / fScale);
}

engine::Size WUtil::GetWindowSizeInPixels() {
    return engine::Size(960.0f, 640.0f);
}

engine::Point WUtil::posTL2BL(const engine::Point& tPos, const engine::Size& tContainer,
                              const engine::Size& tItem) {
    return engine::Point(tPos.x, tContainer.height - tPos.y - tItem.height);
}

engine::Point WUtil::posTL2Center(const engine::Point& tPos, const engine::Size& tContainer,
                                  const engine::Size& tItem) {
    return engine::Point(tPos.x + tItem.width * 0.5f, tContainer.height - tPos.y - tItem.height * 0.5f);
}

// --- logging -------------------------------------------------------------------------------------

void WUtil::Log(const char* pFormat, ...) {
    if (pFormat == nullptr) {
        return;
    }
    char szBuffer[1024];
    va_list args;
    va_start(args, pFormat);
    std::vsnprintf(szBuffer, sizeof(szBuffer), pFormat, args);
    va_end(args);
    engine::log("%s", szBuffer);
}

void WUtil::WriteAppLog(const char* /*pFormat*/, ...) {}

void WUtil::test() {}
