/*
 * Seals a password into one printable string and opens it again with the same key. protect lays
 * nonce, cipher text and tag out in one buffer and encodes it; reveal decodes, cuts the buffer at
 * the same offsets and lets the tag decide whether the text may be returned. Both report failure
 * as an empty string, and nothing is kept between calls. The sizes, the order of the parts and the
 * additional data must match on both sides, or values stored earlier no longer open.
 */
#include "ui/loagin/CQStoredPassword.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <memory>

namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// Binds the cipher text to what it is.
const unsigned char kAad[] = {'p', 'a', 's', 's', 'w', 'o', 'r', 'd'};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)>;

// Base64 takes 4 characters for every 3 bytes begun, and EVP_EncodeBlock adds a terminating NUL,
// hence the extra 1. For 35 bytes the buffer is 4 * 12 + 1 = 49 long and is cut to the 48
// characters written.
std::string toBase64(const std::vector<unsigned char>& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[0]), bytes.data(),
                                  static_cast<int>(bytes.size()));
    out.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return out;
}

bool fromBase64(const std::string& text, std::vector<unsigned char>* bytes) {
    if (text.empty() || text.size() % 4 != 0) return false;
    // EVP_DecodeBlock would skip surrounding white space by itself; refusing it here keeps the
    // decoded length tied to the text's length.
    for (unsigned char c : text) {
        bool base64 = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                      c == '/' || c == '=';
        if (!base64) return false;
    }
    bytes->assign(text.size() / 4 * 3, 0);
    int written = EVP_DecodeBlock(bytes->data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (written < 0) return false;
    // EVP_DecodeBlock counts padding as decoded zero bytes, so these are taken off: 48 characters
    // ending in one '=' decode to 36 bytes, of which 35 are real. The text has at least 4
    // characters here, so both indexes are valid.
    size_t padding = 0;
    if (text[text.size() - 1] == '=') ++padding;
    if (text[text.size() - 2] == '=') ++padding;
    bytes->resize(static_cast<size_t>(written) - padding);
    return true;
}

}  // namespace

bool CQStoredPassword::isProtected(const std::string& stored) {
    // A value shorter than the marker, the empty one included, compares unequal, so no length test
    // is needed.
    return stored.compare(0, std::strlen(kMarker), kMarker) == 0;
}

std::string CQStoredPassword::protect(const std::string& plain, const std::vector<unsigned char>& key) {
    if (key.size() != kKeySize) return "";
    std::vector<unsigned char> sealed(kNonceSize + plain.size() + kTagSize);
    unsigned char* nonce = sealed.data();
    unsigned char* cipher = nonce + kNonceSize;
    unsigned char* tag = cipher + plain.size();
    // GCM must not see the same nonce twice under one key, so each call draws a new one. The same
    // password therefore gives a different stored value each time, and stored values cannot be
    // compared for equality.
    if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1) return "";
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    int finalLength = 0;
    // The order matters: the cipher is chosen before the nonce length, the length before key and
    // nonce are loaded, and the additional data goes in before the text. The tag exists only after
    // the final step. The first failure stops the chain.
    bool ok = context != nullptr &&
              EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) ==
                  1 &&
              EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
              EVP_EncryptUpdate(context.get(), nullptr, &length, kAad, static_cast<int>(sizeof(kAad))) == 1 &&
              EVP_EncryptUpdate(context.get(), cipher, &length, reinterpret_cast<const unsigned char*>(plain.data()),
                                static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(context.get(), cipher + length, &finalLength) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag) == 1;
    std::string out = ok ? kMarker + toBase64(sealed) : "";
    OPENSSL_cleanse(sealed.data(), sealed.size());
    return out;
}

std::string CQStoredPassword::reveal(const std::string& stored, const std::vector<unsigned char>& key) {
    // Comes before the key check, so an unmarked value is returned even when the key is unusable.
    if (!isProtected(stored)) return stored;
    std::vector<unsigned char> sealed;
    // The size test runs last, once sealed is filled, and keeps the subtraction below from
    // wrapping round: anything under 12 + 16 = 28 bytes is refused, while exactly 28 is an empty
    // password.
    if (key.size() != kKeySize || !fromBase64(stored.substr(std::strlen(kMarker)), &sealed) ||
        sealed.size() < kNonceSize + kTagSize) {
        return "";
    }
    const size_t cipherSize = sealed.size() - kNonceSize - kTagSize;
    const unsigned char* nonce = sealed.data();
    const unsigned char* cipher = nonce + kNonceSize;
    unsigned char* tag = sealed.data() + kNonceSize + cipherSize;
    // The spare byte keeps data() from being null for an empty password; EVP takes a null output
    // pointer to mean additional data.
    std::vector<unsigned char> plain(cipherSize + 1);
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    int finalLength = 0;
    // The tag has to be set before the final step, which is where it is checked. Until that
    // succeeds the bytes in plain are unverified, so they are copied out only when ok is true.
    bool ok = context != nullptr &&
              EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) ==
                  1 &&
              EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
              EVP_DecryptUpdate(context.get(), nullptr, &length, kAad, static_cast<int>(sizeof(kAad))) == 1 &&
              EVP_DecryptUpdate(context.get(), plain.data(), &length, cipher, static_cast<int>(cipherSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) == 1 &&
              EVP_DecryptFinal_ex(context.get(), plain.data() + length, &finalLength) == 1;
    std::string out = ok ? std::string(reinterpret_cast<const char*>(plain.data()), cipherSize) : "";
    // OPENSSL_cleanse is used because a plain memset on a buffer about to be freed may be
    // optimised away.
    OPENSSL_cleanse(plain.data(), plain.size());
    return out;
}

void CQStoredPassword::prepare() {
    // A throwaway seal under a throwaway key: the generator seeded, the cipher's implementation
    // fetched and kept by the library for the real ones.
    const std::vector<unsigned char> key(kKeySize, 0);
    const std::string sealed = protect("prepare", key);
    // The result is dropped; the call is there to run the decrypting side as well.
    reveal(sealed, key);
}
