// File access for the engine: where resources are found (a resource root and
// search paths), whole-file reads and the writable folder.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Files {
  public:
    static Files& getInstance();

    // Folder of the bundled resources (default "Resources/"); the host and
    // tests set it. A trailing '/' is added when missing.
    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return m_sResourceRoot; }
    // Folders tried in the order added, before the resource root; a relative
    // one is taken inside the resource root.
    void addSearchPath(const std::string& folder);
    void removeAllSearchPaths();
    const std::vector<std::string>& getSearchPaths() const { return m_vSearchPaths; }

    // "" for ""; an absolute name unchanged; a relative name with a ".."
    // segment is refused (""); otherwise the first search folder (then the
    // resource root) holding the file, or the name itself when none does.
    // A name found once is remembered: the bundled resources do not change
    // while the application runs, so it is not looked for again until the
    // folders change (or forgetFoundNames). A name not found is looked for
    // at every call.
    std::string fullPathForFilename(const std::string& name) const;
    // True for an existing regular file, absolute or found as above.
    bool isFileExist(const std::string& name) const;
    // For a resource folder whose files are replaced while running (tests).
    void forgetFoundNames();
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }
    // The size and time of last change (nanoseconds) of the file at the full path; false when it
    // cannot be read. Two equal stamps mean the file was not written in between.
    static bool fileStamp(const std::string& fullPath, long long* size, long long* time);

    // The whole file, found as fullPathForFilename finds it, in a new[] buffer owned by the
    // caller, its size in *size; null and size 0 when it cannot be read (as readWholeFile) or
    // is empty.
    unsigned char* getFileData(const std::string& name, size_t* size) const;
    // The whole regular file at the path (used as it is, not looked for), at most kMaxFileBytes;
    // false and no bytes when it is missing, larger, not a regular file (a pipe, a device or a
    // folder is refused without being waited on) or cannot be read. A file that gets shorter
    // while it is read gives what was there.
    static bool readWholeFile(const std::string& path, std::vector<unsigned char>* bytes);
    // The largest file read whole: no resource comes near it.
    static constexpr size_t kMaxFileBytes = 64u * 1024 * 1024;

    // Bytes to write, one piece of a file.
    struct Piece {
        const void* data;
        size_t size;
    };
    // Writes the pieces one after another as the whole file. A regular file (or a new one) is
    // written to <file>.tmp and renamed into place, so that it is never half written, where
    // <file> is the path or, for a symbolic link, the file it names; a target that is neither (a
    // device, a pipe) is written in place and never replaced; a folder is refused. False when
    // any write fails (the temporary file is removed).
    static bool writeReplacing(const std::string& path, std::initializer_list<Piece> pieces);
    // The file a write to the path replaces: the path, or the file its symbolic links lead to.
    static std::string writeTarget(const std::string& path);
    static constexpr int kMaxLinkHops = 16;

    // The host's folder for files the application writes, with a trailing '/'.
    void setWritablePath(const std::string& folder);
    const std::string& getWritablePath() const { return m_sWritablePath; }

  private:
    Files();

    static std::string withSlash(const std::string& folder);
    // The remembered full path of a relative name; false when it was not found before.
    bool foundBefore(const std::string& name, std::string* full) const;

    std::string m_sResourceRoot;
    std::vector<std::string> m_vSearchPaths;
    std::string m_sWritablePath;
    // Relative name → the full path it was found at. Locked: a picture may be decoded off the
    // main thread.
    mutable std::mutex m_foundMutex;
    mutable std::unordered_map<std::string, std::string> m_mFound;
};

}  // namespace engine
