/*
 * Keeps settings as texts in a sorted map and saves them as a plist of strings. The map belongs to
 * the main thread; the writer thread receives only finished text, passed under m_tLock. Change
 * counts tie the two together: each real change raises m_nChanges, and a successful write records
 * the count its text held, so a difference means unsaved values. flush writes on the calling
 * thread once the writer is idle, while flushInBackground leaves the text for the writer.
 */
#include "engine/platform/KeyValueStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlistReader.h"

namespace engine {

namespace {

// Owned by a function static, so a store still alive at exit is destroyed then, and its destructor
// saves what is left.
std::unique_ptr<KeyValueStore>& sharedStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

// Escapes text for the plist: markup characters and control bytes become
// references, every other byte (UTF-8 or GBK) is kept.
void appendEscaped(std::string* out, const std::string& text) {
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control bytes
        // without this cast.
        unsigned char byte = static_cast<unsigned char>(c);
        switch (c) {
            case '&':
                out->append("&amp;");
                break;
            case '<':
                out->append("&lt;");
                break;
            case '>':
                out->append("&gt;");
                break;
            case '"':
                out->append("&quot;");
                break;
            default:
                // A newline becomes "&#10;" and byte 0x7F becomes "&#127;".
                if (byte < 0x20 || byte == 0x7F) {
                    out->append("&#" + std::to_string(byte) + ";");
                } else {
                    out->push_back(c);
                }
        }
    }
}

// Appends to out. After a read error it returns false, with the bytes read so far left in out.
bool readWholeFile(const std::string& path, std::string* out) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
        out->append(buffer, n);
    }
    bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

// One write may take only part of the data, so it goes on from where the last one stopped; a call
// interrupted by a signal is repeated.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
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

// The whole file written beside it, synced and renamed over it: a crash leaves the old file or the
// new one. False, logged, when it cannot be.
bool writeWholeFile(const std::string& path, const std::string& text) {
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);  // exists already in the usual case
    }
    // In the same folder as the target, so the rename stays within one file system and replaces
    // the file in one step.
    std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        logTag("settings", "cannot write %s: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    // Synced before the rename; otherwise the new name could reach the disk before the contents
    // do.
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even after a failed
    // write.
    written = (::close(fd) == 0) && written;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        logTag("settings", "cannot replace %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}


}  // namespace

// The path is fixed when the store is created, so the writable folder must be set before the first
// call.
KeyValueStore& KeyValueStore::getInstance() {
    std::unique_ptr<KeyValueStore>& store = sharedStore();
    if (!store) {
        store.reset(new KeyValueStore(Files::getInstance().getWritablePath() + kFileName));
    }
    return *store;
}

// Unsaved changes are written by the destructor. References obtained from getInstance are invalid
// afterwards.
void KeyValueStore::destroyInstance() {
    sharedStore().reset();
}

// Looks at the pointer directly, because getInstance would create and load a store just to find
// nothing to save.
void KeyValueStore::flushChangesOfFrame() {
    KeyValueStore* store = sharedStore().get();
    if (store != nullptr && store->m_bChanged) {
        store->flushInBackground();
    }
}

KeyValueStore::KeyValueStore(const std::string& filePath) : m_sFilePath(filePath) {
    load();
}

// The writer is joined first: a joinable std::thread must not be destroyed, and flush then has the
// file to itself.
KeyValueStore::~KeyValueStore() {
    stopWriter();
    flush();
}

// Fills the map directly and not through set, so loaded values do not count as changes and are not
// written straight back.
void KeyValueStore::load() {
    m_mValues.clear();
    struct stat info;
    if (::stat(m_sFilePath.c_str(), &info) != 0) {
        return;  // nothing stored yet
    }
    std::string data;
    Object* root = readWholeFile(m_sFilePath, &data)
                       ? PlistReader::parse(reinterpret_cast<const unsigned char*>(data.data()), data.size())
                       : nullptr;
    // Null both when reading or parsing failed and when the root is not a dictionary.
    Dictionary* values = dynamic_cast<Dictionary*>(root);
    if (values == nullptr) {
        logTag("settings", "settings file %s is unreadable or corrupt; starting empty", m_sFilePath.c_str());
    } else {
        for (const Dictionary::Element& element : *values) {
            // Entries that are not strings are skipped, so the next write drops them from the
            // file.
            String* text = dynamic_cast<String*>(element.object);
            if (text != nullptr) {
                m_mValues[element.strKey] = text->getString();
            }
        }
    }
    if (root != nullptr) {
        root->Object::release();
    }
}

// Every value is stored as a string, whatever setter made it. The map is sorted, so equal contents
// give equal text.
std::string KeyValueStore::fileText() const {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& entry : m_mValues) {
        text.append("\t<key>");
        appendEscaped(&text, entry.first);
        text.append("</key>\n\t<string>");
        appendEscaped(&text, entry.second);
        text.append("</string>\n");
    }
    text.append("</dict>\n</plist>\n");
    return text;
}

void KeyValueStore::set(const std::string& key, const std::string& value) {
    // Keys and values are C texts: anything after a NUL byte is not kept.
    std::string text = value.c_str();
    auto found = m_mValues.find(key.c_str());
    // Setting the same value again costs no write.
    if (found != m_mValues.end() && found->second == text) {
        return;  // nothing changes
    }
    m_mValues[key.c_str()] = std::move(text);
    // The count tells what the file lacks; the flag tells whether something is new since the last
    // attempt. After a failed write the flag stays clear while the counts still differ.
    ++m_nChanges;
    m_bChanged = true;
}

// Only the exact texts "true" and "false" count; a stored "1" gives the default.
bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto found = m_mValues.find(key);
    if (found == m_mValues.end()) {
        return defaultValue;
    }
    if (found->second == "true") {
        return true;
    }
    if (found->second == "false") {
        return false;
    }
    return defaultValue;
}

// The whole text must be a number that fits an int: "12x" stops at 'x' and "3000000000" exceeds
// INT_MAX, so both give the default. The empty text is tested first because strtoll would return 0
// for it with end at the terminator.
int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto found = m_mValues.find(key);
    if (found == m_mValues.end() || found->second.empty()) {
        return defaultValue;
    }
    const char* text = found->second.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success.
    errno = 0;
    long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) {
        return defaultValue;
    }
    return static_cast<int>(value);
}

// A key stored with an empty text returns that text, not the default.
std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    auto found = m_mValues.find(key);
    return found == m_mValues.end() ? defaultValue : found->second;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    set(key, std::to_string(value));
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

// The lock is for m_nWrittenChanges, which the writer updates; m_nChanges is changed by set on the
// main thread.
bool KeyValueStore::hasUnsavedChanges() const {
    const std::lock_guard<std::mutex> lock(m_tLock);
    return m_nWrittenChanges != m_nChanges;
}

void KeyValueStore::flush() {
    // Cleared before the outcome is known, so a failed write is not repeated at every frame.
    m_bChanged = false;
    waitForWrites();
    // The writer is idle and only this thread hands it work: the file is this thread's now.
    if (hasUnsavedChanges() && writeWholeFile(m_sFilePath, fileText())) {
        const std::lock_guard<std::mutex> lock(m_tLock);
        m_nWrittenChanges = m_nChanges;
    }
}

void KeyValueStore::flushInBackground() {
    if (!m_bChanged) {
        return;
    }
    m_bChanged = false;
    if (!startWriter()) {
        flush();
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(m_tLock);
        // The text is built here because the writer must not read the map while it may change. It
        // replaces any text not yet taken, so with two quick calls the first text may never be
        // written.
        m_sHandedText = fileText();
        m_nHandedChanges = m_nChanges;
        m_bHanded = true;
    }
    m_tWake.notify_one();
}

void KeyValueStore::waitForWrites() {
    std::unique_lock<std::mutex> lock(m_tLock);
    // Both flags matter: the writer clears m_bHanded when it takes the text, well before the file
    // is in place. Without a writer both are false and this returns at once.
    m_tWake.wait(lock, [this] { return !m_bHanded && !m_bWriting; });
}

// The thread is started by the first background flush. A failure is remembered, so later calls go
// straight to the direct write.
bool KeyValueStore::startWriter() {
    if (m_tWriter.joinable()) {
        return true;
    }
    if (m_bWriterFailed) {
        return false;
    }
    try {
        m_tWriter = std::thread(&KeyValueStore::writerLoop, this);
    } catch (const std::system_error&) {
        logTag("settings", "no writer thread; the settings are written on the main thread");
        m_bWriterFailed = true;
        return false;
    }
    return true;
}

void KeyValueStore::writerLoop() {
    std::unique_lock<std::mutex> lock(m_tLock);
    for (;;) {
        m_tWake.wait(lock, [this] { return m_bHanded || m_bStopping; });
        // Stops only when no text is waiting, so one handed on before the stop is still written.
        if (!m_bHanded) {
            return;
        }
        // Values handed on while this one is written replace it: the latest is written next.
        const std::string text = std::move(m_sHandedText);
        // Taken along with the text: if this is 5 and the main thread reaches 7 during the write,
        // the store still counts as unsaved afterwards.
        const uint64_t changes = m_nHandedChanges;
        m_sHandedText.clear();
        m_bHanded = false;
        // Set under the same lock that clears m_bHanded, so waitForWrites cannot see the writer as
        // idle in between.
        m_bWriting = true;
        // The lock is not held during disk work, so the main thread can hand on new text without
        // waiting for it.
        lock.unlock();
        const bool written = writeWholeFile(m_sFilePath, text);
        lock.lock();
        m_bWriting = false;
        // After a failure the old count stays, and the next flush tries again.
        if (written) {
            m_nWrittenChanges = changes;
        }
        m_tWake.notify_all();
    }
}

void KeyValueStore::stopWriter() {
    if (!m_tWriter.joinable()) {
        return;
    }
    {
        // Set under the lock, or the writer could test its condition just before the change and
        // then miss the wake-up, leaving join waiting forever.
        const std::lock_guard<std::mutex> lock(m_tLock);
        m_bStopping = true;
    }
    m_tWake.notify_all();
    m_tWriter.join();
}

}  // namespace engine
