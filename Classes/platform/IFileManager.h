// The writable folders: the root the Java shell reports, its "document" and
// "cache" folders, folder creation inside the root and file existence.
// Paths are returned as engine-owned texts valid until the end of the frame.
#pragma once

#include <string>

class IFileManager {
  public:
    virtual ~IFileManager() {}

    // Sets the root to the shell's writable folder + "/" and creates it when missing.
    static void initWriteablePath();
    // The root (ends with "/"; empty before initWriteablePath).
    static const char* getWriteablePath();

    // The engine's full path of a resource name; "" for a null or empty name.
    static const char* GetAllFilePath(const char* pName);
    // root + "document/" + name and root + "cache/" + name; a null name gives
    // the folder without a trailing "/". A relative part (folder, "/" and
    // name) longer than 255 bytes is refused with "".
    static const char* GetAllFilePathInDocument(const char* pName);
    static const char* GetAllFilePathInCache(const char* pName);

    // Creates every missing folder of a path inside the root: a path that starts
    // with the root (as the document and cache paths do, whether the root is
    // absolute or relative) is taken as it is, another relative path inside the
    // root; false for a path outside the root or with a ".." segment, or when a
    // step fails for another reason than "exists".
    static bool mkdir(const char* pPath);
    // Removes an empty folder; true on success.
    static bool rmdir(const char* pPath);
    // An absolute path is tested with access(); any other counts as existing
    // when the engine can read the resource's data.
    static bool IsFileExist(const char* pPath);

    // The root; set once by initWriteablePath (tests may set it directly).
    static std::string m_strWriteablePath;

    // Longest relative part of a document or cache path.
    static const size_t kMaxRelativePath = 255;

  private:
    static const char* composeInRoot(const char* pFolder, const char* pName);
    // Makes every missing folder of the root path.
    static bool makeRoot(const std::string& strRoot);
};
