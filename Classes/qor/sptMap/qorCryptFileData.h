// A whole file read into memory. A file that begins with the scramble mark
// "spkfile" is unscrambled where it was read and presented without the mark; any
// other file is presented unchanged. The texture cache reads every image file
// through it (installTextureLoader).
#pragma once

#include <cstddef>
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
    // The presented bytes, taken (the file has none after): the buffer they were read into.
    std::vector<unsigned char> takeBytes();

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
    // A picture file's bytes as loadTexture reads them, unscrambled, into the buffer's own
    // storage; false when it cannot be read or is empty. Safe on the texture cache's decoding
    // thread and the picture workers.
    static bool readImageBytes(const std::string& strFullPath, std::vector<unsigned char>* pBytes);
    // The first bytes of a picture file as readImageBytes presents them (at most
    // engine::Texture::kPngStartBytes) and the size of the whole as presented (0 for the mark
    // alone); false when it cannot be read or is empty.
    static bool readImageStart(const std::string& strFullPath, std::vector<unsigned char>* pBytes, size_t* pSize);
    // Makes loadTexture the texture cache's image loader, readImageBytes its reader.
    static void installTextureLoader();

    qorCryptFileData(const qorCryptFileData&) = delete;
    qorCryptFileData& operator=(const qorCryptFileData&) = delete;

  private:
    // A file's bytes that begin with the mark are unscrambled and lose the mark: true; others
    // are left as they are.
    static bool present(std::vector<unsigned char>* pBytes);

    bool m_bIsCrypt;
    bool m_bHasData;
    std::vector<unsigned char> m_vData;  // the presented bytes: the mark is gone from a scrambled file
};
