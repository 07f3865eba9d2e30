// The application's small settings store: bools, ints and strings by key in
// one file of the writable folder. A set changes the values in memory; flush()
// rewrites the whole file through a temporary file and a rename, so the file is
// never half written. The director flushes the shared store at the end of every
// frame that changed it, so the file is written once per frame at most.
#pragma once

#include <map>
#include <string>

namespace engine {

class KeyValueStore {
  public:
    // The store in the writable folder, loaded on first use.
    static KeyValueStore& getInstance();
    // Drops the shared store; the next getInstance() reads the file again.
    static void destroyInstance();

    // A store kept in the given file; a missing file is empty, a corrupt one
    // reads as empty (logged).
    explicit KeyValueStore(const std::string& filePath);
    // Writes what is not on disk yet.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Getters give the default when the key is missing or does not parse.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    // A set that changes a value marks the store changed; the file follows at
    // the next flush.
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes the whole file when a value changed since the last write. A failed
    // write keeps the old file (logged); the values stay in memory and the next
    // flush tries again.
    void flush();
    // Whether a value changed since the file was last written.
    bool hasUnsavedChanges() const { return m_bUnsaved; }

    // The end of a frame: the shared store, when it exists, writes what the frame
    // changed. A write that failed is tried again after the next change or an
    // explicit flush, not at every frame.
    static void flushChangesOfFrame();

    const std::string& getFilePath() const { return m_sFilePath; }

    static constexpr const char* kFileName = "KeyValueStore.plist";

  private:
    void set(const std::string& key, const std::string& value);
    void load();
    bool save() const;

    std::string m_sFilePath;
    std::map<std::string, std::string> m_mValues;
    bool m_bUnsaved = false;  // something is not on disk
    bool m_bChanged = false;  // set since the last write was tried
};

}  // namespace engine
