/*
 * Loads a fixed-size key from a file, or creates and stores one. installKeyAt asks readKey first,
 * and the result decides the rest: a key is returned, an unreadable file ends the attempt, and a
 * missing or wrongly sized one leads on to randomBytes and writeKey. A new key is handed out only
 * once writeKey reports success.
 */
#include "engine/platform/SecretStore.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

enum class KeyRead { Read, Missing, WrongSize, Unreadable };

KeyRead readKey(const std::string& path, std::vector<unsigned char>* key) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return KeyRead::Missing;
        }
        logTag("secret", "install key file %s cannot be opened: %s", path.c_str(), std::strerror(errno));
        return KeyRead::Unreadable;
    }
    // One byte more than a key, so that a longer file shows: a total of 33 means the wrong size,
    // without reading the rest.
    unsigned char buffer[SecretStore::kKeySize + 1];
    size_t total = 0;
    bool failed = false;
    for (;;) {
        ssize_t n = ::read(fd, buffer + total, sizeof(buffer) - total);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            logTag("secret", "install key file %s cannot be read: %s", path.c_str(), std::strerror(errno));
            failed = true;
            break;
        }
        if (n == 0) {
            break;
        }
        total += static_cast<size_t>(n);
        if (total == sizeof(buffer)) {
            break;
        }
    }
    ::close(fd);
    if (failed) {
        std::memset(buffer, 0, sizeof(buffer));
        return KeyRead::Unreadable;
    }
    if (total != SecretStore::kKeySize) {
        logTag("secret", "install key file %s has the wrong size; making a new key", path.c_str());
        return KeyRead::WrongSize;
    }
    key->assign(buffer, buffer + total);
    std::memset(buffer, 0, sizeof(buffer));
    return KeyRead::Read;
}

bool randomBytes(unsigned char* out, size_t count) {
    size_t done = 0;
    while (done < count) {
        // getrandom may deliver fewer bytes than asked for or be interrupted by a signal, so the
        // loop goes on from done.
        ssize_t n = ::getrandom(out + done, count - done, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool writeKey(const std::string& path, const unsigned char* key, size_t size) {
    // The key is written beside the target and renamed over it, so path holds either its old
    // content or the complete new key, not half of one. A leftover temporary is unlinked first,
    // because O_EXCL refuses an existing file.
    std::string temporary = path + ".tmp";
    ::unlink(temporary.c_str());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool ok = ::write(fd, key, size) == static_cast<ssize_t>(size) && ::fsync(fd) == 0;
    // close stands on the left so that it runs even when writing failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::vector<unsigned char> SecretStore::installKey() {
    return installKeyAt(Files::getInstance().getWritablePath() + kFileName);
}

std::vector<unsigned char> SecretStore::installKeyAt(const std::string& filePath) {
    std::vector<unsigned char> key;
    switch (readKey(filePath, &key)) {
        case KeyRead::Read:
            return key;
        case KeyRead::Unreadable:
            // Perhaps for a moment only: a new key would lose what the old one protects.
            return {};
        case KeyRead::Missing:
        case KeyRead::WrongSize:
            break;
    }
    unsigned char fresh[kKeySize];
    if (!randomBytes(fresh, kKeySize)) {
        logTag("secret", "no random source for the install key");
        return {};
    }
    size_t slash = filePath.rfind('/');
    // Creates only the last folder level. The result is ignored: mkdir also fails for an existing
    // folder, and a folder that is really missing makes writeKey fail.
    if (slash != std::string::npos && slash > 0) {
        ::mkdir(filePath.substr(0, slash).c_str(), 0700);
    }
    if (!writeKey(filePath, fresh, kKeySize)) {
        logTag("secret", "cannot store the install key in %s: %s", filePath.c_str(), std::strerror(errno));
        std::memset(fresh, 0, sizeof(fresh));
        return {};
    }
    key.assign(fresh, fresh + kKeySize);
    std::memset(fresh, 0, sizeof(fresh));
    return key;
}

}  // namespace engine
