#include "qor/sptMap/qorCryptFileData.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "platform/BuildConfig.h"

namespace {

const unsigned char kMark[qorCryptFileData::kMarkLength] = {'s', 'p', 'k', 'f', 'i', 'l', 'e'};

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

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
    std::transform(strLower.begin(), strLower.end(), strLower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return strLower;
}

// The texture of a file's bytes, which it takes: a PNG keeps the buffer the file was read into.
// strOrigin names the file in the decodes' totals.
engine::Texture* textureFromBytes(std::vector<unsigned char>&& vBytes, const std::string& strOrigin) {
    engine::Texture* pTexture = new engine::Texture();
    bool bOk = false;
    if (vBytes.size() >= 4 && std::memcmp(vBytes.data(), "CCZ!", 4) == 0) {
        bOk = pTexture->initWithPVRData(vBytes.data(), vBytes.size());
    } else {
        // A picture is decoded on a worker from now on and becomes the texture's pixels when it
        // is first drawn: the main thread goes on building the screen meanwhile.
        bOk = pTexture->initWithPngOnFirstUse(std::move(vBytes), strOrigin);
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
    : m_bIsCrypt(false), m_bHasData(false) {
    const std::string strFull = engine::Files::getInstance().fullPathForFilename(strPath);
    if (!engine::Files::readWholeFile(strFull, &m_vData) || m_vData.empty()) {
        m_vData.clear();
        return;
    }
    m_bHasData = true;
    m_bIsCrypt = present(&m_vData);
}

bool qorCryptFileData::present(std::vector<unsigned char>* pBytes) {
    if (pBytes->size() <= 6 || std::memcmp(pBytes->data(), kMark, kMarkLength) != 0) return false;
    // Unscrambled one mark's length nearer the start, so that the bytes stay where they were read
    // and the mark goes without another copy.
    const size_t uSize = pBytes->size() - kMarkLength;
    unsigned char* pData = pBytes->data();
    const unsigned char* pKey = key();
    size_t j = 0;
    for (; j + kKeyLength <= uSize; j += kKeyLength) {
        for (size_t k = 0; k < kKeyLength; ++k)
            pData[j + k] = static_cast<unsigned char>(pData[j + k + kMarkLength] ^ pKey[k]);
    }
    for (size_t k = 0; j < uSize; ++j, ++k) {
        pData[j] = static_cast<unsigned char>(pData[j + kMarkLength] ^ pKey[k]);
    }
    pBytes->resize(uSize);
    return true;
}

qorCryptFileData::~qorCryptFileData() {}

size_t qorCryptFileData::getSize() const {
    return m_vData.size();
}

const unsigned char* qorCryptFileData::getBuffer() const {
    return m_bHasData ? m_vData.data() : nullptr;
}

std::vector<unsigned char> qorCryptFileData::takeBytes() {
    m_bHasData = false;
    return std::move(m_vData);
}

const unsigned char* qorCryptFileData::key() {
    static const ImageKey tKey;
    return tKey.bytes;
}

void qorCryptFileData::scramble(unsigned char* pData, size_t uSize) {
    const unsigned char* pKey = key();
    // Whole turns of the key a block at a time (the compiler makes vector steps of it).
    size_t j = 0;
    for (; j + kKeyLength <= uSize; j += kKeyLength) {
        for (size_t k = 0; k < kKeyLength; ++k) pData[j + k] = static_cast<unsigned char>(pData[j + k] ^ pKey[k]);
    }
    for (size_t k = 0; j < uSize; ++j, ++k) {
        pData[j] = static_cast<unsigned char>(pData[j] ^ pKey[k]);
    }
}

engine::Texture* qorCryptFileData::loadTexture(const std::string& strFullPath) {
    const std::string strLower = lowerCase(strFullPath);
    if (strLower.find(".pvr") != std::string::npos) {
        std::vector<unsigned char> vBytes;
        if (!engine::Files::readWholeFile(engine::Files::getInstance().fullPathForFilename(strFullPath), &vBytes) ||
            vBytes.empty())
            return nullptr;
        return textureFromBytes(std::move(vBytes), strFullPath);
    }
    if (strLower.find(".pkm") != std::string::npos) {
        engine::log("qorCryptFileData: ETC images are not supported: %s", strFullPath.c_str());
        return nullptr;
    }
    // The start of the file is read now, for the picture's size; the whole file when the picture
    // is decoded (on a picture worker, at its first draw).
    std::string strPath = strFullPath;
    std::vector<unsigned char> vStart;
    size_t uSize = 0;
    bool bRead = readImageStart(strPath, &vStart, &uSize);
    const std::string& strDefault = engine::Textures::getInstance().getDefaultTextureFile();
    if (!bRead && !strDefault.empty()) {
        strPath = engine::Files::getInstance().fullPathForFilename(strDefault);
        bRead = readImageStart(strPath, &vStart, &uSize);
    }
    if (!bRead || uSize == 0) return nullptr;
    const bool bPack = vStart.size() >= 4 && std::memcmp(vStart.data(), "CCZ!", 4) == 0;
    if (vStart.size() < uSize && bPack && !readImageBytes(strPath, &vStart)) return nullptr;
    if (vStart.size() >= uSize || bPack) return textureFromBytes(std::move(vStart), strPath);
    engine::Texture* pTexture = new engine::Texture();
    if (!pTexture->initWithPngFileOnFirstUse(std::move(vStart), uSize, [strPath](std::vector<unsigned char>* pBytes) {
            return readImageBytes(strPath, pBytes);
        }, strPath)) {
        pTexture->release();
        return nullptr;
    }
    pTexture->autorelease();
    return pTexture;
}

bool qorCryptFileData::readImageStart(const std::string& strFullPath, std::vector<unsigned char>* pBytes,
                                      size_t* pSize) {
    *pSize = 0;
    if (!engine::Files::readFileStart(strFullPath, engine::Texture::kPngStartBytes + kMarkLength, pBytes, pSize) ||
        pBytes->empty())
        return false;
    if (present(pBytes)) *pSize -= kMarkLength;
    return true;
}

bool qorCryptFileData::readImageBytes(const std::string& strFullPath, std::vector<unsigned char>* pBytes) {
    if (!engine::Files::readWholeFile(engine::Files::getInstance().fullPathForFilename(strFullPath), pBytes) ||
        pBytes->empty())
        return false;
    present(pBytes);
    return !pBytes->empty();
}

void qorCryptFileData::installTextureLoader() {
    key();  // read once here: the decoding thread reads it too
    engine::Textures::getInstance().setImageLoader(&qorCryptFileData::loadTexture,
                                                   &qorCryptFileData::readImageBytes);
}
