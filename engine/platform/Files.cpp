#include "engine/platform/Files.h"

#include <fcntl.h>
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

unsigned char* Files::getFileData(const std::string& name, const char* mode, size_t* size) const {
    size_t ignored = 0;
    size_t& outSize = size ? *size : ignored;
    outSize = 0;
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        return nullptr;
    }
    (void)mode;  // read as it is: the same bytes in any mode on this platform
    // Not blocking: a pipe or a device is opened only to be refused as not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) logTag("files", "cannot open %s", path.c_str());
        return nullptr;
    }
    std::unique_ptr<unsigned char[]> data;
    size_t length = 0;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        const size_t expected = static_cast<size_t>(st.st_size);
        data.reset(new unsigned char[expected]);
        while (length < expected) {
            const ssize_t got = ::read(fd, data.get() + length, expected - length);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;  // the file got shorter meanwhile: what was there
            length += static_cast<size_t>(got);
        }
    }
    ::close(fd);
    if (!data || length == 0) {
        return nullptr;
    }
    outSize = length;
    return data.release();
}

void Files::setWritablePath(const std::string& folder) {
    m_sWritablePath = withSlash(folder);
}

}  // namespace engine
