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

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlistReader.h"

namespace engine {

namespace {

std::unique_ptr<KeyValueStore>& sharedStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

// Escapes text for the plist: markup characters and control bytes become
// references, every other byte (UTF-8 or GBK) is kept.
void appendEscaped(std::string* out, const std::string& text) {
    for (char c : text) {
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
                if (byte < 0x20 || byte == 0x7F) {
                    out->append("&#" + std::to_string(byte) + ";");
                } else {
                    out->push_back(c);
                }
        }
    }
}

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

}  // namespace

KeyValueStore& KeyValueStore::getInstance() {
    std::unique_ptr<KeyValueStore>& store = sharedStore();
    if (!store) {
        store.reset(new KeyValueStore(Files::getInstance().getWritablePath() + kFileName));
    }
    return *store;
}

void KeyValueStore::destroyInstance() {
    sharedStore().reset();
}

void KeyValueStore::flushChangesOfFrame() {
    KeyValueStore* store = sharedStore().get();
    if (store != nullptr && store->m_bChanged) {
        store->flush();
    }
}

KeyValueStore::KeyValueStore(const std::string& filePath) : m_sFilePath(filePath) {
    load();
}

KeyValueStore::~KeyValueStore() {
    flush();
}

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
    Dictionary* values = dynamic_cast<Dictionary*>(root);
    if (values == nullptr) {
        logTag("settings", "settings file %s is unreadable or corrupt; starting empty", m_sFilePath.c_str());
    } else {
        for (const Dictionary::Element& element : *values) {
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

bool KeyValueStore::save() const {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& entry : m_mValues) {
        text.append("\t<key>");
        appendEscaped(&text, entry.first);
        text.append("</key>\n\t<string>");
        appendEscaped(&text, entry.second);
        text.append("</string>\n");
    }
    text.append("</dict>\n</plist>\n");

    size_t slash = m_sFilePath.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        ::mkdir(m_sFilePath.substr(0, slash).c_str(), 0700);  // exists already in the usual case
    }
    std::string temporary = m_sFilePath + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        logTag("settings", "cannot write %s: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    written = (::close(fd) == 0) && written;
    if (!written || ::rename(temporary.c_str(), m_sFilePath.c_str()) != 0) {
        logTag("settings", "cannot replace %s: %s", m_sFilePath.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void KeyValueStore::set(const std::string& key, const std::string& value) {
    // Keys and values are C texts: anything after a NUL byte is not kept.
    std::string text = value.c_str();
    auto found = m_mValues.find(key.c_str());
    if (found != m_mValues.end() && found->second == text) {
        return;  // nothing changes
    }
    m_mValues[key.c_str()] = std::move(text);
    m_bUnsaved = true;
    m_bChanged = true;
}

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

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto found = m_mValues.find(key);
    if (found == m_mValues.end() || found->second.empty()) {
        return defaultValue;
    }
    const char* text = found->second.c_str();
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) {
        return defaultValue;
    }
    return static_cast<int>(value);
}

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

void KeyValueStore::flush() {
    m_bChanged = false;
    if (m_bUnsaved && save()) {
        m_bUnsaved = false;
    }
}

}  // namespace engine
