// The Java shell's side of the core's Java calls for a process without a JVM:
// device ids, the writable folder, the intro video, dialogs, exit, browsing,
// the option store, the soft keyboard, the clipboard and the channel SDK start. install()
// puts its answers into the JavaBridge; the host and tests read what the
// core asked and drive what the shell would (the video ending, say).
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/jni/JavaValue.h"

namespace engine {

class JavaShell {
  public:
    // The Java classes the core calls.
    static constexpr const char* kActivityClass = "com/tovra/tovraAndroid";
    static constexpr const char* kGameOptionClass = "morlanda/GameOption";
    static constexpr const char* kSurfaceViewClass = "com/tovra/lib/EngineGLSurfaceView";

    struct Device {
        std::string uuid;        // 40 characters
        std::string oldUdid;     // 40 characters
        std::string macAddress;  // 17 characters
        std::string writablePath;
    };

    static JavaShell& getInstance();

    // Registers every answer with the JavaBridge (replacing those methods' handlers).
    void install();
    // Removes this shell's answers from the bridge.
    void uninstall();

    void setDevice(const Device& device);
    Device device() const;

    // The intro video: playVideo starts it, stopVideo or the host ends it.
    bool isVideoPlaying() const;
    void setVideoPlaying(bool playing);
    int videoPlays() const;

    bool isKeyboardOpen() const;
    int channelSdkStarts() const;
    bool exitRequested() const;
    std::vector<std::pair<std::string, std::string>> dialogs() const;  // (title, content)
    std::vector<std::string> openedUrls() const;
    // The clipboard: every text the core asked to copy, and whether the shell
    // answers that it took it (true unless a test says otherwise).
    std::vector<std::string> copiedTexts() const;
    void setClipboardAnswer(bool taken);

    // The option store behind GameOption's getters and setters.
    bool hasOption(const std::string& key) const;
    JavaValue option(const std::string& key) const;
    void setOption(const std::string& key, const JavaValue& value);

    // Forgets everything asked and stored (the device is kept).
    void reset();

    JavaShell(const JavaShell&) = delete;
    JavaShell& operator=(const JavaShell&) = delete;

  private:
    JavaShell() = default;

    // Every (class, method, signature) this shell answers.
    struct Answer {
        const char* className;
        const char* method;
        const char* signature;
    };
    static const std::vector<Answer>& answers();
    JavaValue answer(const std::string& method, const std::vector<JavaValue>& args);

    mutable std::mutex m_mutex;
    Device m_device;
    bool m_bVideoPlaying = false;
    int m_nVideoPlays = 0;
    bool m_bKeyboardOpen = false;
    int m_nChannelSdkStarts = 0;
    bool m_bExitRequested = false;
    std::vector<std::pair<std::string, std::string>> m_vDialogs;
    std::vector<std::string> m_vUrls;
    std::vector<std::string> m_vCopied;
    bool m_bClipboardAnswer = true;
    std::map<std::string, JavaValue> m_mOptions;
};

}  // namespace engine
