#include "engine/jni/JavaShell.h"

#include "engine/jni/JavaBridge.h"

namespace engine {

const std::vector<JavaShell::Answer>& JavaShell::answers() {
    static const std::vector<Answer> table = {
        {kActivityClass, "getUUID", "()[C"},
        {kActivityClass, "GetOldUDID", "()[C"},
        {kActivityClass, "getMacAddr", "()[C"},
        {kActivityClass, "GetWriteablePath", "()Ljava/lang/Object;"},
        {kActivityClass, "playVideo", "()V"},
        {kActivityClass, "stopVideo", "()V"},
        {kActivityClass, "isPlaying", "()Z"},
        {kActivityClass, "postInitChannelSdk", "()V"},
        {kActivityClass, "Exit", "()V"},
        {kActivityClass, "showDialogFromPlugin", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {kActivityClass, "ASynBrowUrl", "(Ljava/lang/String;)V"},
        {kActivityClass, "copyToClipboard", "(Ljava/lang/String;)Z"},
        {kGameOptionClass, "getBoolean", "(Ljava/lang/String;Z)Z"},
        {kGameOptionClass, "getInt", "(Ljava/lang/String;I)I"},
        {kGameOptionClass, "getLong", "(Ljava/lang/String;J)J"},
        {kGameOptionClass, "getFloat", "(Ljava/lang/String;F)F"},
        {kGameOptionClass, "getString", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"},
        {kGameOptionClass, "setBoolean", "(Ljava/lang/String;Z)V"},
        {kGameOptionClass, "setInt", "(Ljava/lang/String;I)V"},
        {kGameOptionClass, "setLong", "(Ljava/lang/String;J)V"},
        {kGameOptionClass, "setFloat", "(Ljava/lang/String;F)V"},
        {kGameOptionClass, "setString", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {kSurfaceViewClass, "openIMEKeyboard", "()V"},
        {kSurfaceViewClass, "closeIMEKeyboard", "()V"},
    };
    return table;
}

JavaShell& JavaShell::getInstance() {
    static JavaShell instance;
    return instance;
}

void JavaShell::install() {
    for (const Answer& a : answers()) {
        const std::string method = a.method;
        JavaBridge::getInstance().setHandler(
            a.className, a.method, a.signature,
            [this, method](const std::vector<JavaValue>& args) { return answer(method, args); });
    }
}

void JavaShell::uninstall() {
    for (const Answer& a : answers()) {
        JavaBridge::getInstance().removeHandler(a.className, a.method, a.signature);
    }
}

JavaValue JavaShell::answer(const std::string& method, const std::vector<JavaValue>& args) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto arg = [&args](size_t i) { return i < args.size() ? args[i] : JavaValue::null(); };

    if (method == "getUUID") return JavaValue::charArray(m_device.uuid);
    if (method == "GetOldUDID") return JavaValue::charArray(m_device.oldUdid);
    if (method == "getMacAddr") return JavaValue::charArray(m_device.macAddress);
    if (method == "GetWriteablePath") return JavaValue::string(m_device.writablePath);
    if (method == "playVideo") {
        m_bVideoPlaying = true;
        ++m_nVideoPlays;
        return JavaValue::null();
    }
    if (method == "stopVideo") {
        m_bVideoPlaying = false;
        return JavaValue::null();
    }
    if (method == "isPlaying") return JavaValue::boolean(m_bVideoPlaying);
    if (method == "postInitChannelSdk") {
        ++m_nChannelSdkStarts;
        return JavaValue::null();
    }
    if (method == "Exit") {
        m_bExitRequested = true;
        return JavaValue::null();
    }
    if (method == "showDialogFromPlugin") {
        m_vDialogs.emplace_back(arg(0).text, arg(1).text);
        return JavaValue::null();
    }
    if (method == "ASynBrowUrl") {
        m_vUrls.push_back(arg(0).text);
        return JavaValue::null();
    }
    if (method == "copyToClipboard") {
        m_vCopied.push_back(arg(0).text);
        return JavaValue::boolean(m_bClipboardAnswer);
    }
    if (method == "openIMEKeyboard" || method == "closeIMEKeyboard") {
        m_bKeyboardOpen = method == "openIMEKeyboard";
        return JavaValue::null();
    }

    // The option store: a getter answers its default for an unknown key.
    const JavaValue key = arg(0);
    if (key.kind != JavaValue::Kind::String) {
        return method.compare(0, 3, "get") == 0 ? arg(1) : JavaValue::null();
    }
    if (method.compare(0, 3, "set") == 0) {
        m_mOptions[key.text] = arg(1);
        return JavaValue::null();
    }
    auto found = m_mOptions.find(key.text);
    return found != m_mOptions.end() ? found->second : arg(1);
}

void JavaShell::setDevice(const Device& device) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_device = device;
}

JavaShell::Device JavaShell::device() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_device;
}

bool JavaShell::isVideoPlaying() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bVideoPlaying;
}

void JavaShell::setVideoPlaying(bool playing) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bVideoPlaying = playing;
}

int JavaShell::videoPlays() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nVideoPlays;
}

bool JavaShell::isKeyboardOpen() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bKeyboardOpen;
}

int JavaShell::channelSdkStarts() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nChannelSdkStarts;
}

bool JavaShell::exitRequested() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bExitRequested;
}

std::vector<std::pair<std::string, std::string>> JavaShell::dialogs() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vDialogs;
}

std::vector<std::string> JavaShell::openedUrls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vUrls;
}

std::vector<std::string> JavaShell::copiedTexts() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vCopied;
}

void JavaShell::setClipboardAnswer(bool taken) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bClipboardAnswer = taken;
}

bool JavaShell::hasOption(const std::string& key) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mOptions.count(key) != 0;
}

JavaValue JavaShell::option(const std::string& key) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_mOptions.find(key);
    return found != m_mOptions.end() ? found->second : JavaValue::null();
}

void JavaShell::setOption(const std::string& key, const JavaValue& value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mOptions[key] = value;
}

void JavaShell::reset() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bVideoPlaying = false;
    m_nVideoPlays = 0;
    m_bKeyboardOpen = false;
    m_nChannelSdkStarts = 0;
    m_bExitRequested = false;
    m_vDialogs.clear();
    m_vUrls.clear();
    m_vCopied.clear();
    m_bClipboardAnswer = true;
    m_mOptions.clear();
}

}  // namespace engine
