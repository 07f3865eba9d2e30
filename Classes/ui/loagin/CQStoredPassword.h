// The stored form of the remembered password: AES-256-GCM under the install
// key, kept as "enc1:" and the base64 of a fresh 12-byte nonce, the cipher
// text and the 16-byte tag. A value without the marker is an old plain
// password. Neither form is ever logged.
#pragma once

#include <string>
#include <vector>

class CQStoredPassword {
  public:
    static constexpr const char* kMarker = "enc1:";

    // The protected form; "" when the key is not 32 bytes or encryption fails.
    static std::string protect(const std::string& plain, const std::vector<unsigned char>& key);
    // The plain password of a stored value: an unmarked value as it stands,
    // a marked one decrypted; "" for a marked value that does not decrypt.
    static std::string reveal(const std::string& stored, const std::vector<unsigned char>& key);
    static bool isProtected(const std::string& stored);
    // Sets the random generator up (its first bytes) and fetches the cipher once, so that the
    // first protect or reveal, in the login's frame, does not pay for them: called once before
    // the frame loop starts.
    static void prepare();
};
