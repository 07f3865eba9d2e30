/*
 * The constructor reads a whole file into a buffer it owns, tests for the mark and, when it is
 * there, runs the rest through scramble in place. The accessors then skip the mark, so callers see
 * plain content either way. Texture loading builds on this reader, except for paths containing
 * .pvr, whose bytes go directly to the texture. The key comes from the build configuration and is
 * parsed once, on first use.
 */
#include "qor/sptMap/qorCryptFileData.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "platform/BuildConfig.h"

namespace {

// Listed as single characters because a string literal would need an eighth element for its
// terminating zero.
const unsigned char kMark[qorCryptFileData::kMarkLength] = {'s', 'p', 'k', 'f', 'i', 'l', 'e'};

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each byte is parsed from two digits, the high one first: "1f" becomes 1 * 16 + 15 = 31. A wrong
// length or a character that is no hexadecimal digit clears the whole key, so a partly parsed one
// is never used.
struct ImageKey {
    unsigned char bytes[qorCryptFileData::kKeyLength] = {};
    ImageKey() {
        const std::string& strHex = BuildConfig::get().m_strImageKey;
        bool bOk = strHex.size() == 2 * qorCryptFileData::kKeyLength;
        for (size_t i = 0; bOk && i < qorCryptFileData::kKeyLength; ++i) {
            const int nHigh = hexValue(strHex[2 * i]);
            const int nLow = hexValue(strHex[2 * i + 1]);
            bOk = nHigh >= 0 && nLow >= 0;
            bytes[i] = static_cast<unsigned char>(nHigh * 16 + nLow);
        }
        if (!bOk) {
            std::memset(bytes, 0, sizeof(bytes));
            engine::log("qorCryptFileData: the image key setting is malformed");
        }
    }
};

std::string lowerCase(const std::string& strText) {
    std::string strLower = strText;
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF, which bytes above 127 can be in a signed char.
    std::transform(strLower.begin(), strLower.end(), strLower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return strLower;
}

// Picks the decoder by the first four bytes. The picture branch copies the bytes into a vector,
// because decoding happens later and the caller's buffer is gone by then.
engine::Texture* textureFromBytes(const unsigned char* pBytes, size_t uSize) {
    engine::Texture* pTexture = new engine::Texture();
    bool bOk = false;
    if (uSize >= 4 && std::memcmp(pBytes, "CCZ!", 4) == 0) {
        bOk = pTexture->initWithPVRData(pBytes, uSize);
    } else {
        // A picture is decoded on a worker from now on and becomes the texture's pixels when it
        // is first drawn: the main thread goes on building the screen meanwhile.
        bOk = pTexture->initWithPngOnFirstUse(std::vector<unsigned char>(pBytes, pBytes + uSize));
    }
    if (!bOk) {
        pTexture->release();
        return nullptr;
    }
    pTexture->autorelease();
    return pTexture;
}

}  // namespace

qorCryptFileData::qorCryptFileData(const std::string& strPath)
    : m_bIsCrypt(false), m_uSize(0) {
    size_t uSize = 0;
    m_pData.reset(engine::Files::getInstance().getFileData(strPath, &uSize));
    if (!m_pData) {
        return;
    }
    m_uSize = uSize;
    // At least seven bytes are needed before the comparison may read the mark. A file holding only
    // the mark counts as scrambled with size 0, which both loaders below reject.
    if (m_uSize > 6 && std::memcmp(m_pData.get(), kMark, kMarkLength) == 0) {
        m_bIsCrypt = true;
        scramble(m_pData.get() + kMarkLength, m_uSize - kMarkLength);
    }
}

qorCryptFileData::~qorCryptFileData() {}

size_t qorCryptFileData::getSize() const {
    if (!m_pData) return 0;
    return m_bIsCrypt ? m_uSize - kMarkLength : m_uSize;
}

const unsigned char* qorCryptFileData::getBuffer() const {
    if (!m_pData) return nullptr;
    return m_bIsCrypt ? m_pData.get() + kMarkLength : m_pData.get();
}

const unsigned char* qorCryptFileData::key() {
    // A function-local static is initialised once even when two threads arrive together; later
    // calls only return the pointer.
    static const ImageKey tKey;
    return tKey.bytes;
}

void qorCryptFileData::scramble(unsigned char* pData, size_t uSize) {
    const unsigned char* pKey = key();
    // Whole turns of the key a block at a time (the compiler makes vector steps of it).
    size_t j = 0;
    // For 70 bytes this loop covers 0 to 63 in two turns, and the loop below combines the last 6
    // with key bytes 0 to 5. Since j is then a multiple of the key length, restarting k at 0
    // continues the same sequence.
    for (; j + kKeyLength <= uSize; j += kKeyLength) {
        for (size_t k = 0; k < kKeyLength; ++k) pData[j + k] = static_cast<unsigned char>(pData[j + k] ^ pKey[k]);
    }
    for (size_t k = 0; j < uSize; ++j, ++k) {
        pData[j] = static_cast<unsigned char>(pData[j] ^ pKey[k]);
    }
}

engine::Texture* qorCryptFileData::loadTexture(const std::string& strFullPath) {
    const std::string strLower = lowerCase(strFullPath);
    // Found anywhere in the lower-cased path, so a name ending in .pvr.ccz matches too. These
    // bytes are not tested for the mark.
    if (strLower.find(".pvr") != std::string::npos) {
        size_t uSize = 0;
        std::unique_ptr<unsigned char[]> pData(
            engine::Files::getInstance().getFileData(strFullPath, &uSize));
        return pData ? textureFromBytes(pData.get(), uSize) : nullptr;
    }
    if (strLower.find(".pkm") != std::string::npos) {
        engine::log("qorCryptFileData: ETC images are not supported: %s", strFullPath.c_str());
        return nullptr;
    }
    std::unique_ptr<qorCryptFileData> pFile(new qorCryptFileData(strFullPath));
    const std::string& strDefault = engine::Textures::getInstance().getDefaultTextureFile();
    // The default file goes through the same reader, so it may be scrambled as well.
    if (pFile->getBuffer() == nullptr && !strDefault.empty()) {
        pFile.reset(new qorCryptFileData(engine::Files::getInstance().fullPathForFilename(strDefault)));
    }
    if (pFile->getBuffer() == nullptr || pFile->getSize() == 0) {
        return nullptr;
    }
    return textureFromBytes(pFile->getBuffer(), pFile->getSize());
}

bool qorCryptFileData::readImageBytes(const std::string& strFullPath, std::vector<unsigned char>* pBytes) {
    pBytes->clear();
    const qorCryptFileData tFile(strFullPath);
    if (tFile.getBuffer() == nullptr || tFile.getSize() == 0) return false;
    // Copied out because the file object frees its buffer on return. After a failure the vector is
    // left empty, not with its earlier content.
    pBytes->assign(tFile.getBuffer(), tFile.getBuffer() + tFile.getSize());
    return true;
}

void qorCryptFileData::installTextureLoader() {
    key();  // read once here: the decoding thread reads it too
    engine::Textures::getInstance().setImageLoader(&qorCryptFileData::loadTexture,
                                                   &qorCryptFileData::readImageBytes);
}
