#include "engine/platform/Files.h"

#include <sys/stat.h>

#include <cstdio>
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
    if (path.empty() || !isRegularFile(path)) {
        return nullptr;
    }
    FILE* file = std::fopen(path.c_str(), mode && mode[0] ? mode : "rb");
    if (file == nullptr) {
        logTag("files", "cannot open %s", path.c_str());
        return nullptr;
    }
    std::unique_ptr<unsigned char[]> data;
    size_t length = 0;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long end = std::ftell(file);
        if (end > 0 && std::fseek(file, 0, SEEK_SET) == 0) {
            data.reset(new unsigned char[static_cast<size_t>(end)]);
            length = std::fread(data.get(), 1, static_cast<size_t>(end), file);
        }
    }
    std::fclose(file);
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
