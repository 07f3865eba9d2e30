/*
 * Builds document and cache paths from one static root text ending in "/", so initWriteablePath
 * has to run before the path builders and mkdir. composeInRoot joins the root and a relative part
 * by plain concatenation. mkdir takes such paths back and makes the folders below the root one
 * level at a time, while makeRoot makes the root itself. rmdir and IsFileExist do not consult the
 * root.
 */
#include "platform/IFileManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "platform/WUtil.h"
#include "platform/strtempString.h"

std::string IFileManager::m_strWriteablePath;

namespace {

// True when a segment of the path (split at '/' or '\') is "..".
bool leavesFolder(const std::string& strPath) {
    // Compares whole segments only: "a/../b" gives "a", then ".." and true, while "..a" and "a..b"
    // pass. With a trailing separator uStart equals the size, which compare still accepts as an
    // empty segment; one more would throw, hence the loop's bound.
    size_t uStart = 0;
    while (uStart <= strPath.size()) {
        size_t uEnd = strPath.find_first_of("/\\", uStart);
        if (uEnd == std::string::npos) {
            uEnd = strPath.size();
        }
        if (strPath.compare(uStart, uEnd - uStart, "..") == 0 && uEnd - uStart == 2) {
            return true;
        }
        uStart = uEnd + 1;
    }
    return false;
}

}  // namespace

void IFileManager::initWriteablePath() {
    // The "/" is part of the root's contract: composeInRoot and mkdir append names without adding
    // one, and mkdir's prefix test relies on it.
    m_strWriteablePath = WUtil::getWriteablePath() + "/";
    if (access(m_strWriteablePath.c_str(), F_OK) != 0) {
        makeRoot(m_strWriteablePath);
    }
}

bool IFileManager::makeRoot(const std::string& strRoot) {
    // Every folder of the path from its start, relative or absolute: the
    // root is where mkdir's walk begins, so it cannot make the root itself.
    for (size_t uEnd = strRoot.find('/', 1); ; uEnd = strRoot.find('/', uEnd + 1)) {
        // For "/data/w/" the steps are "/data", "/data/w" and finally the whole text, which then
        // exists already and counts as success. Searching from index 1 keeps the leading "/" from
        // giving an empty first folder.
        const std::string strFolder = strRoot.substr(0, uEnd);
        if (!strFolder.empty() && ::mkdir(strFolder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            engine::log(u8"创建目录失败：%s, errno = %d", strFolder.c_str(), errno);
            return false;
        }
        if (uEnd == std::string::npos) return true;
    }
}

const char* IFileManager::getWriteablePath() {
    return m_strWriteablePath.c_str();
}

const char* IFileManager::GetAllFilePath(const char* pName) {
    if (pName == nullptr || pName[0] == '\0') {
        return strtempString::create("")->getCString();
    }
    return strtempString::create(engine::Files::getInstance().fullPathForFilename(pName))->getCString();
}

const char* IFileManager::composeInRoot(const char* pFolder, const char* pName) {
    std::string strRelative = pFolder;
    if (pName != nullptr) {
        strRelative += "/";
        strRelative += pName;
    }
    // The limit counts the folder and the slash but not the root: "document/" takes 9 bytes,
    // leaving 246 for the name, and "cache/" takes 6, leaving 249.
    if (strRelative.size() > kMaxRelativePath) {
        engine::log("IFileManager: name too long (%u bytes)", static_cast<unsigned>(strRelative.size()));
        return strtempString::create("")->getCString();
    }
    return strtempString::create(m_strWriteablePath + strRelative)->getCString();
}

const char* IFileManager::GetAllFilePathInDocument(const char* pName) {
    return composeInRoot("document", pName);
}

const char* IFileManager::GetAllFilePathInCache(const char* pName) {
    return composeInRoot("cache", pName);
}

bool IFileManager::mkdir(const char* pPath) {
    engine::log("IFileManager::mkdir=%s", pPath != nullptr ? pPath : "(null)");
    if (pPath == nullptr || pPath[0] == '\0') {
        return false;
    }
    engine::log(u8"创建目录开始：%s", pPath);
    engine::log(u8"当前可写目录：%s", m_strWriteablePath.c_str());

    const std::string strPath = pPath;
    const size_t uRootLen = m_strWriteablePath.size();
    std::string strWork;
    // A path that already starts with the root (absolute or relative, as the root is) is taken as
    // it is; any other relative path is taken inside the root; the root is joined once.
    if (uRootLen > 0 && strPath.compare(0, uRootLen, m_strWriteablePath) == 0) {
        strWork = strPath;
    } else if (strPath[0] == '/') {
        engine::log(u8"目录不可写：%s", pPath);
        return false;
    } else {
        strWork = m_strWriteablePath + strPath;
    }
    // A ".." segment would climb out of the writable root.
    if (leavesFolder(strWork.substr(uRootLen))) {
        engine::log(u8"目录不可写：%s", pPath);
        return false;
    }

    // The walk starts behind the root, which must exist by now. With root "/data/w/" (8 bytes) and
    // "document/a", the first "/" is at 16, so "/data/w/document" is made, then the whole path as
    // the last step.
    size_t uOffset = uRootLen;
    while (true) {
        size_t uEnd = strWork.find('/', uOffset);
        if (uEnd == std::string::npos) {
            uEnd = strWork.find('\\', uOffset);
        }
        const bool bLast = uEnd == std::string::npos;
        engine::log("IFileManager::mkdir() step: iEndPos = %d, iPathLen = %d, maxPathLen = %d",
                    bLast ? -1 : static_cast<int>(uEnd), static_cast<int>(uOffset),
                    static_cast<int>(strWork.size()));
        const std::string strFolder = bLast ? strWork : strWork.substr(0, uEnd);
        // A folder that is there already is no failure.
        if (::mkdir(strFolder.c_str(), S_IRWXU) == 0) {
            engine::log(u8"创建目录成功：%s", strFolder.c_str());
        } else if (errno != EEXIST) {
            engine::log(u8"创建目录失败：%s, errno = %d", strFolder.c_str(), errno);
            return false;
        }
        if (bLast) {
            return true;
        }
        uOffset = uEnd + 1;
        // A path ending in a separator has no further segment; its last folder was made in this
        // step.
        if (uOffset >= strWork.size()) {
            return true;
        }
    }
}

bool IFileManager::rmdir(const char* pPath) {
    if (pPath == nullptr || pPath[0] == '\0') {
        return false;
    }
    // The leading :: reaches the system call; a plain rmdir would name this member. The path goes
    // in as given, without the root being joined.
    return ::rmdir(pPath) == 0;
}

bool IFileManager::IsFileExist(const char* pPath) {
    if (pPath == nullptr || pPath[0] == '\0') {
        return false;
    }
    if (pPath[0] == '/') {
        return access(pPath, F_OK) == 0;
    }
    // No cheaper test is used for a relative name: the data is really loaded, and the unique_ptr
    // frees it on return.
    size_t uSize = 0;
    std::unique_ptr<unsigned char[]> pData(engine::Files::getInstance().getFileData(pPath, &uSize));
    return pData != nullptr;
}
