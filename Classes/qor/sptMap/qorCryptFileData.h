// A whole file read into memory. A file that begins with the scramble mark
// "spkfile" is unscrambled in place and presented without the mark; any other
// file is presented unchanged. The texture cache reads every image file
// through it (installTextureLoader).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

class qorCryptFileData {
  public:
    static const size_t kMarkLength = 7;
    static const size_t kKeyLength = 32;

    explicit qorCryptFileData(const std::string& strPath);
    virtual ~qorCryptFileData();

    virtual bool getIsCrypt() const { return m_bIsCrypt; }
    // 0 without file data; the size less the mark when scrambled; else the file size.
    size_t getSize() const;
    // Null without file data; past the mark when scrambled; else the bytes.
    const unsigned char* getBuffer() const;

    // Combines every byte with the configured key in place; the key index
    // starts at 0 for data[0]. Scrambling and unscrambling are the same.
    static void scramble(unsigned char* pData, size_t uSize);
    // The 32-byte key of the build configuration ("imageScrambleKey", 64
    // hexadecimal digits); all zeros when the setting is malformed (logged once).
    static const unsigned char* key();

    // The texture cache's loader: image-pack data by the path's extension, the
    // bytes through this reader, the default texture file when an existing
    // file yields no bytes; a PNG is decoded when the texture is first used.
    // An autoreleased texture or null.
    static engine::Texture* loadTexture(const std::string& strFullPath);
    // A picture file's bytes as loadTexture reads them, unscrambled; false when it cannot be
    // read or is empty. Safe on the texture cache's decoding thread.
    static bool readImageBytes(const std::string& strFullPath, std::vector<unsigned char>* pBytes);
    // Makes loadTexture the texture cache's image loader, readImageBytes its reader.
    static void installTextureLoader();

    qorCryptFileData(const qorCryptFileData&) = delete;
    qorCryptFileData& operator=(const qorCryptFileData&) = delete;

  private:
    bool m_bIsCrypt;
    std::unique_ptr<unsigned char[]> m_pData;
    size_t m_uSize;
};
