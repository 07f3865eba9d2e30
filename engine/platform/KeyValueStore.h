// The application's small settings store: bools, ints and strings by key in
// one file of the writable folder. Every set rewrites the whole file through
// a temporary file and a rename, so the file is never half written.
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

    // Getters give the default when the key is missing or does not parse.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    // Each set is written to the file before it returns; a failed write keeps
    // the old file (logged) and the value stays in memory.
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Every set is already on disk; kept for callers that ask for it.
    void flush();

    const std::string& getFilePath() const { return m_sFilePath; }

    static constexpr const char* kFileName = "KeyValueStore.plist";

  private:
    void set(const std::string& key, const std::string& value);
    void load();
    bool save() const;

    std::string m_sFilePath;
    std::map<std::string, std::string> m_mValues;
};

}  // namespace engine
