// The application's small settings store: bools, ints and strings by key in
// one file of the writable folder. A set changes the values in memory; flush()
// rewrites the whole file through a temporary file, synced, and a rename, so a
// crash leaves the old or the new file whole. The director hands the shared
// store's changes of a frame to the store's writer thread at the end of that
// frame, which writes them the same way while the next frames run: the file is
// written once per frame at most, and never on the main thread's time.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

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
    // Waits for the writer, then writes what is not on disk yet.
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

    // Writes the whole file when a value changed since the last write, once the
    // writer thread is done with what it was given. A failed write keeps the old
    // file (logged); the values stay in memory and the next flush tries again.
    void flush();
    // Hands the values, when one changed since they were last handed on or
    // written, to the writer thread, which writes the file as flush() does; the
    // caller does not wait. The latest values handed on are the ones written.
    // Without a writer (its thread cannot start) the file is written at once.
    void flushInBackground();
    // Returns once the writer has written (or failed to write) what it was given.
    void waitForWrites();
    // Whether a value changed since the file was last written.
    bool hasUnsavedChanges() const;

    // The end of a frame: the shared store, when it exists, hands what the frame
    // changed to its writer. A write that failed is tried again after the next
    // change or an explicit flush, not at every frame.
    static void flushChangesOfFrame();

    const std::string& getFilePath() const { return m_sFilePath; }

    static constexpr const char* kFileName = "KeyValueStore.plist";

  private:
    void set(const std::string& key, const std::string& value);
    void load();
    std::string fileText() const;
    bool startWriter();
    void writerLoop();
    void stopWriter();

    std::string m_sFilePath;
    std::map<std::string, std::string> m_mValues;
    uint64_t m_nChanges = 0;   // values changed so far
    bool m_bChanged = false;   // set since the last write was tried or handed on

    // The writer thread and what it shares with the main thread, under m_tLock.
    std::thread m_tWriter;
    bool m_bWriterFailed = false;  // it could not start: writes are made at once
    mutable std::mutex m_tLock;
    std::condition_variable m_tWake;
    std::string m_sHandedText;       // the latest text handed on, not taken yet
    uint64_t m_nHandedChanges = 0;   // the changes that text holds
    bool m_bHanded = false;
    bool m_bWriting = false;
    bool m_bStopping = false;
    uint64_t m_nWrittenChanges = 0;  // the changes the file holds
};

}  // namespace engine
