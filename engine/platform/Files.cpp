#include "engine/platform/Files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "engine/base/Log.h"

namespace engine {

namespace {

bool isRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool hasParentSegment(const std::string& name) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace

Files& Files::getInstance() {
    static Files files;
    return files;
}

Files::Files() : m_sResourceRoot("Resources/"), m_sWritablePath("writable/") {}

bool Files::fileStamp(const std::string& fullPath, long long* size, long long* time) {
    struct stat st;
    if (::stat(fullPath.c_str(), &st) != 0) return false;
    *size = static_cast<long long>(st.st_size);
    *time = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return true;
}

std::string Files::withSlash(const std::string& folder) {
    if (folder.empty() || folder.back() == '/') {
        return folder;
    }
    return folder + "/";
}

void Files::setResourceRoot(const std::string& folder) {
    m_sResourceRoot = withSlash(folder);
    forgetFoundNames();
}

void Files::addSearchPath(const std::string& folder) {
    std::string path = isAbsolutePath(folder) ? withSlash(folder) : m_sResourceRoot + withSlash(folder);
    m_vSearchPaths.push_back(path);
    forgetFoundNames();
}

void Files::removeAllSearchPaths() {
    m_vSearchPaths.clear();
    forgetFoundNames();
}

void Files::forgetFoundNames() {
    std::lock_guard<std::mutex> lock(m_foundMutex);
    m_mFound.clear();
}

bool Files::foundBefore(const std::string& name, std::string* full) const {
    std::lock_guard<std::mutex> lock(m_foundMutex);
    auto found = m_mFound.find(name);
    if (found == m_mFound.end()) return false;
    *full = found->second;
    return true;
}

std::string Files::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return std::string();
    }
    if (isAbsolutePath(name)) {
        return name;
    }
    std::string full;
    if (foundBefore(name, &full)) {
        return full;
    }
    if (hasParentSegment(name)) {
        logTag("files", "refused a path leaving its folder: %s", name.c_str());
        return std::string();
    }
    for (const std::string& folder : m_vSearchPaths) {
        std::string candidate = folder + name;
        if (isRegularFile(candidate)) {
            full = candidate;
            break;
        }
    }
    if (full.empty()) {
        std::string candidate = m_sResourceRoot + name;
        if (!isRegularFile(candidate)) {
            return name;
        }
        full = candidate;
    }
    std::lock_guard<std::mutex> lock(m_foundMutex);
    m_mFound.emplace(name, full);
    return full;
}

bool Files::isFileExist(const std::string& name) const {
    std::string full;
    if (!isAbsolutePath(name) && foundBefore(name, &full)) {
        return true;
    }
    std::string path = fullPathForFilename(name);
    return !path.empty() && isRegularFile(path);
}

namespace {

// An open regular file and its size, at most Files::kMaxFileBytes; -1 for anything else (logged
// when it is there but cannot be opened or is too large).
int openWhole(const std::string& path, size_t* size) {
    *size = 0;
    // Not blocking: a pipe or a device is opened only to be refused as not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) logTag("files", "cannot open %s", path.c_str());
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (static_cast<unsigned long long>(st.st_size) > Files::kMaxFileBytes) {
        logTag("files", "%s is too large to read whole (%lld bytes)", path.c_str(),
               static_cast<long long>(st.st_size));
        ::close(fd);
        return -1;
    }
    *size = static_cast<size_t>(st.st_size);
    return fd;
}

// Up to size bytes of the file into out, then closed; how many there were.
size_t readAndClose(int fd, unsigned char* out, size_t size) {
    size_t length = 0;
    while (length < size) {
        const ssize_t got = ::read(fd, out + length, size - length);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;  // the file got shorter meanwhile: what was there
        length += static_cast<size_t>(got);
    }
    ::close(fd);
    return length;
}

}  // namespace

bool Files::readWholeFile(const std::string& path, std::vector<unsigned char>* bytes) {
    bytes->clear();
    size_t size = 0;
    const int fd = path.empty() ? -1 : openWhole(path, &size);
    if (fd < 0) return false;
    bytes->resize(size);
    bytes->resize(readAndClose(fd, bytes->data(), size));
    return true;
}

unsigned char* Files::getFileData(const std::string& name, size_t* size) const {
    size_t ignored = 0;
    size_t& outSize = size ? *size : ignored;
    outSize = 0;
    std::string path = fullPathForFilename(name);
    size_t expected = 0;
    const int fd = path.empty() ? -1 : openWhole(path, &expected);
    if (fd < 0) return nullptr;
    if (expected == 0) {
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<unsigned char[]> data(new unsigned char[expected]);
    const size_t length = readAndClose(fd, data.get(), expected);
    if (length == 0) return nullptr;
    outSize = length;
    return data.release();
}

std::string Files::writeTarget(const std::string& path) {
    // A symbolic link is written through: the file it names is replaced, the link stays.
    std::string target = path;
    for (int hops = 0; hops < kMaxLinkHops; ++hops) {
        struct stat info;
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
        std::vector<char> link(static_cast<size_t>(PATH_MAX) + 1);
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size() - 1);
        if (length <= 0) return target;
        std::string next(link.data(), static_cast<size_t>(length));
        if (next[0] != '/') {
            const size_t slash = target.rfind('/');
            if (slash != std::string::npos) next = target.substr(0, slash + 1) + next;
        }
        target = next;
    }
    return target;
}

bool Files::writeReplacing(const std::string& path, std::initializer_list<Piece> pieces) {
    if (path.empty()) return false;
    const std::string target = writeTarget(path);
    // A regular file (or none yet) is replaced whole through a temporary file; anything else (a
    // device, a pipe) is written in place, never replaced.
    struct stat info;
    const bool inPlace = ::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
    if (inPlace && S_ISDIR(info.st_mode)) return false;
    const std::string tmp = inPlace ? target : target + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = true;
    for (const Piece& piece : pieces) {
        const unsigned char* at = static_cast<const unsigned char*>(piece.data);
        size_t left = piece.size;
        while (ok && left > 0) {
            const ssize_t wrote = ::write(fd, at, left);
            if (wrote < 0 && errno == EINTR) continue;
            ok = wrote > 0;
            if (ok) {
                at += wrote;
                left -= static_cast<size_t>(wrote);
            }
        }
    }
    ok = (::close(fd) == 0) && ok;
    if (inPlace) return ok;
    if (ok && ::rename(tmp.c_str(), target.c_str()) == 0) return true;
    ::unlink(tmp.c_str());
    return false;
}

void Files::setWritablePath(const std::string& folder) {
    m_sWritablePath = withSlash(folder);
}

}  // namespace engine
