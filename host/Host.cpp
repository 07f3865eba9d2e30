#include "Host.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "HostLayoutCheck.h"
#include "HostScriptRunner.h"
#include "engine/base/Clock.h"
#include "engine/base/LogSink.h"
#include "engine/channel/Framework.h"
#include "engine/jni/FakeJniEnv.h"
#include "engine/jni/JavaShell.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImeDispatcher.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "platform/NativeEntry.h"
#include "ui/loagin/CQStoredPassword.h"

extern "C" void Java_com_tovra_wrapper_nativeInitChannelSdk(JNIEnv*, jobject);

std::atomic<bool> Host::s_bStop(false);
int Host::s_aWakePipe[2] = {-1, -1};

void Host::requestStop() {
    s_bStop = true;
    if (s_aWakePipe[1] >= 0) {
        const char byte = 1;
        ssize_t written = ::write(s_aWakePipe[1], &byte, 1);
        (void)written;  // a full pipe already wakes the waiter
    }
}

int Host::bytesPending(int fd) {
    int bytes = 0;
    return ::ioctl(fd, FIONREAD, &bytes) == 0 ? bytes : -1;
}

void Host::waitUntil(std::chrono::steady_clock::time_point deadline) {
    if (s_aWakePipe[0] < 0) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    while (!s_bStop) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1;
        pollfd wake{s_aWakePipe[0], POLLIN, 0};
        // Waits of any length in bounded slices, so the timeout never overflows.
        ::poll(&wake, 1, static_cast<int>(std::min<long long>(left, 1000)));
    }
}

namespace {

// Creates every missing folder of the path (0700).
bool makeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) return true;
    }
}

// The calling thread's CPU time, in milliseconds.
double threadCpuMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

engine::channel::Config pluginConfig(const HostOptions& options) {
    engine::channel::Config config;
    config.channelId = options.channelId;
    if (options.plugins == "none") {
        config.userPlugin = false;
        config.pushPlugin = false;
        config.analyticsPlugin = false;
    } else if (options.plugins == "no-user") {
        config.userPlugin = false;
        config.paymentKeys = {"payment"};
    } else if (options.plugins == "two-payment") {
        config.paymentKeys = {"payment", "payment2"};
    } else {
        config.paymentKeys = {"payment"};
    }
    config.loadAnswer = engine::channel::Answer::with(0, "init success");
    // The player logs in to the channel as its one fixed, obviously fake user.
    config.userId = "100001";
    config.loginAnswer = engine::channel::Answer::with(2, "login success");
    // Its account page, which the game opens from the system menu, has one act: the player
    // logs out there. The game's own logout is answered the same way.
    const engine::channel::Answer loggedOut = engine::channel::Answer::with(7, "logout success");
    config.userFunctions = {"enterPlatform", "logout"};
    config.functionAnswers = {{"enterPlatform", loggedOut}, {"logout", loggedOut}};
    return config;
}

}  // namespace

Host::Host(const HostOptions& options) : m_options(options) {
    m_options.applyDefaults();
}

bool Host::preparePaths(std::string& problem) {
    const std::string& writable = m_options.writablePath;
    if (!makeFolders(writable)) {
        problem = "cannot create the writable folder " + writable + ": " + std::strerror(errno);
        return false;
    }
    if (access(writable.c_str(), W_OK | X_OK) != 0) {
        problem = "the writable folder cannot be written: " + writable;
        return false;
    }
    if (m_tScript.savesPictures()) {
        const std::string& shots = m_options.shotsPath;
        if (!makeFolders(shots)) {
            problem = "cannot create the pictures folder " + shots + ": " + std::strerror(errno);
            return false;
        }
        if (access(shots.c_str(), W_OK | X_OK) != 0) {
            problem = "the pictures folder cannot be written: " + shots;
            return false;
        }
    }
    // Last, since opening the log keeps the previous run's as FILE.1. A --log FILE names an
    // existing folder; the default one, in the writable folder, is made.
    const std::string& path = m_options.logPath;
    if (path != "-") {
        const size_t slash = path.find_last_of('/');
        if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash))) {
            problem = "cannot create the folder of the log file " + path + ": " + std::strerror(errno);
            return false;
        }
    }
    if (!engine::openLogFile(path, problem)) return false;
    engine::setLogEcho(m_options.verbose);
    return true;
}

void Host::summarise() {
    if (m_nPictures > 0) {
        engine::log("tovra_host: saving the pictures took %.1f ms", m_dPictureMillis);
    }
    const long warnings = engine::loggedWarnings();
    const long errors = engine::loggedErrors();
    std::string layout;
    if (m_nLayoutChecks > 0) {
        layout = ", " + std::to_string(m_nLayoutFindings) +
                 (m_nLayoutFindings == 1 ? " layout finding" : " layout findings");
        if (m_pAccepted) layout += " (" + std::to_string(m_nLayoutFindings - m_nUnacceptedFindings) + " accepted)";
    }
    // The slowest frame by main-thread CPU time ends the line.
    engine::logNotice("tovra_host: stopped after %d frames; %d %s saved%s, %ld %s and %ld %s logged; log: %s"
                      "; slowest frame %d: %.1f ms CPU",
                      m_nFrames, m_nPictures, m_nPictures == 1 ? "picture" : "pictures", layout.c_str(),
                      warnings, warnings == 1 ? "warning" : "warnings", errors,
                      errors == 1 ? "error" : "errors",
                      engine::logFilePath() == "-" ? "stderr" : engine::logFilePath().c_str(),
                      m_nSlowestFrame, m_dSlowestFrameMillis);
}

void Host::noteFrameTime(double cpuMillis, double wallMillis) {
    if (cpuMillis > m_options.frameMs) {
        const std::string step = m_pRunner ? m_pRunner->stepUnderWay() : std::string();
        engine::log("tovra_host: slow frame %d: %.1f ms CPU, %.1f ms wall%s%s", m_nFrames, cpuMillis,
                    wallMillis, step.empty() ? "" : ", at ", step.c_str());
    }
    if (cpuMillis > m_dSlowestFrameMillis) {
        m_dSlowestFrameMillis = cpuMillis;
        m_nSlowestFrame = m_nFrames;
    }
}

bool Host::setUp() {
    std::string writable = m_options.writablePath;
    if (writable.back() != '/') writable += '/';
    // A fast run steps the game connection itself, so that answers come in between frames only.
    WNetSocketConnection::setSteppedByFrames(m_options.fast);
    if (m_options.fast) {
        engine::Clock::getInstance().useManualTime();
    } else {
        engine::Clock::getInstance().useRealTime();
    }
    engine::Files::getInstance().setResourceRoot(m_options.resourcePath);
    engine::Files::getInstance().setWritablePath(writable);

    engine::JavaShell& shell = engine::JavaShell::getInstance();
    engine::JavaShell::Device device;
    device.uuid = m_options.uuid;
    device.oldUdid = m_options.oldUdid;
    device.macAddress = m_options.macAddress;
    device.writablePath = m_options.writablePath;
    shell.setDevice(device);
    shell.install();
    for (const auto& option : m_options.gameOptions) {
        shell.setOption(option.first, engine::JavaValue::string(option.second));
    }
    engine::channel::Framework::getInstance().configure(pluginConfig(m_options));
    engine::Renderer::instance().installIntoDirector();

    // The console names where the run's pictures stay; the log also names its folders, which a
    // wrapper may delete once the run is over.
    if (m_tScript.savesPictures()) {
        engine::logNotice("tovra_host: %dx%d, pictures in %s", m_options.width, m_options.height,
                          m_options.shotsPath.c_str());
    } else if (!m_options.pngPath.empty()) {
        engine::logNotice("tovra_host: %dx%d, picture to %s", m_options.width, m_options.height,
                          m_options.pngPath.c_str());
    } else {
        engine::logNotice("tovra_host: %dx%d, writable %s", m_options.width, m_options.height, writable.c_str());
    }
    engine::log("tovra_host: writable %s, resources %s", writable.c_str(), m_options.resourcePath.c_str());
    JNI_OnLoad(engine::FakeJniEnv::getInstance().javaVM(), nullptr);
    Java_com_tovra_lib_EngineRenderer_nativeInit(engine::FakeJniEnv::getInstance().env(), nullptr,
                                                 m_options.width, m_options.height);
    // The login's first seal or reveal of the stored password costs no frame its set-up.
    CQStoredPassword::prepare();
    return appIsLaunched();
}

Host::~Host() {
    WNetSocketConnection::setSteppedByFrames(false);
}

int Host::run() {
    // A script is checked whole before anything runs.
    if (!m_options.scriptPath.empty()) {
        std::string error;
        if (!m_tScript.load(m_options.scriptPath, m_options.width, m_options.height, error)) {
            std::fprintf(stderr, "tovra_host: %s\n", error.c_str());
            return 2;
        }
    }
    if (!m_options.layoutAcceptedPath.empty()) {
        std::string error;
        m_pAccepted.reset(new LayoutAcceptedList());
        if (!m_pAccepted->load(m_options.layoutAcceptedPath, error)) {
            std::fprintf(stderr, "tovra_host: %s\n", error.c_str());
            return 2;
        }
    }
    // The pipe a signal writes to, made before the first wait.
    if (s_aWakePipe[0] < 0 && ::pipe2(s_aWakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        s_aWakePipe[0] = s_aWakePipe[1] = -1;
    }
    // Whichever way the run ends, its log is complete and closed: the console is the sink again.
    struct LogCloser {
        ~LogCloser() { engine::closeLogFile(); }
    } closer;
    // Every folder and file the run writes to is ready before the first frame, or the run is
    // refused as a bad option is; a setup that fails after this has its log open, which counts
    // its error.
    std::string problem;
    if (!preparePaths(problem)) {
        std::fprintf(stderr, "tovra_host: %s\n", problem.c_str());
        return 2;
    }
    if (!setUp()) {
        engine::logError("tovra_host: the setup failed");
        summarise();
        return 1;
    }
    if (!m_options.scriptPath.empty()) {
        m_pRunner.reset(new HostScriptRunner(
            m_tScript, m_options.shotsPath,
            [this](const std::string& path) {
                const std::string actions = m_pRunner->actionsSincePicture();
                if (!saveCurrentFrame(path, &actions)) return false;
                checkLayout(pictureName(path));
                return true;
            },
            [this](const std::string& where) { checkLayout(where); }));
    }
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / m_options.fps));
    auto next = std::chrono::steady_clock::now();
    engine::Director* director = engine::Director::getInstance();
    while (!m_pRunner || m_pRunner->beforeFrame() == HostScriptRunner::Outcome::RunFrame) {
        std::string endedWhy;
        if (s_bStop) {
            endedWhy = "the run was stopped";
        } else if (director->isEnded() || engine::JavaShell::getInstance().exitRequested()) {
            endedWhy = "the game ended";
        } else if (m_options.frames > 0 && m_nFrames >= m_options.frames) {
            endedWhy = "the run's limit of " + std::to_string(m_options.frames) + " frames was reached";
        }
        if (!endedWhy.empty()) {
            // A script that had more to do fails at its step under way.
            if (m_pRunner) m_pRunner->endedEarly(endedWhy);
            break;
        }
        if (m_options.fast) {
            // After a script step's touches: what they sent goes out before time moves on.
            settleOutstandingWork();
            step();
            continue;
        }
        step();
        next += interval;
        const auto now = std::chrono::steady_clock::now();
        if (next > now) {
            waitUntil(next);
        } else {
            next = now;
        }
    }
    int status = 0;
    if (m_pRunner) {
        flushSavedLine();
        const std::string actions = m_pRunner->actionsSincePicture();
        if (!actions.empty()) engine::logNotice("tovra_host: no picture was saved after %s", actions.c_str());
        if (m_pRunner->picturesSaved() > 0) {
            engine::logNotice("pictures: %s", m_pRunner->shotsFolder().c_str());
        }
        if (!m_pRunner->failure().empty()) {
            m_strScriptFailure = m_pRunner->failure();
            engine::logError("tovra_host: %s", m_strScriptFailure.c_str());
            status = 1;
        }
    }
    // The settings the last frames changed are on disk before the run ends.
    engine::KeyValueStore::destroyInstance();
    if (!m_options.pngPath.empty()) {
        // A run that ended early (a signal, the game's exit) did not know its last frame: it is drawn now.
        if (!saveCurrentFrame(m_options.pngPath)) status = 1;
    } else if (!m_pRunner && (m_options.checkLayout || m_pAccepted)) {
        checkLayout("the last frame");
    }
    if (m_pAccepted && m_nUnacceptedFindings > 0) {
        engine::logError("tovra_host: %d layout %s not in the accepted list %s", m_nUnacceptedFindings,
                         m_nUnacceptedFindings == 1 ? "finding is" : "findings are",
                         m_options.layoutAcceptedPath.c_str());
        status = 1;
    }
    summarise();
    return status;
}

bool Host::saveCurrentFrame(const std::string& path, const std::string* actionsBefore) {
    if (!m_bLastFrameRasterised) {
        engine::Renderer::instance().setRasterEnabled(true);
        engine::Director::getInstance()->drawFrame();
        m_bLastFrameRasterised = true;
    }
    return savePng(path, actionsBefore);
}

bool Host::savesNextFrame() const {
    if (m_options.pngPath.empty()) return false;
    const int frame = m_nFrames + 1;
    return frame == m_options.frames || (m_options.pngEvery > 0 && frame % m_options.pngEvery == 0);
}

void Host::settleOutstandingWork() {
    // Each HTTP transfer is waited for once, up to the limit: one that hangs longer holds no later
    // frame up (a frame waits for the transfers behind it once it has ended).
    engine::HttpClient* http = engine::HttpClient::getInstance();
    const uint64_t running = http->transferInProgress();
    if (running == 0 || running != m_uHttpGivenUp) {
        ++m_nHttpWaits;
        if (!http->waitIdle(m_tWaits.httpMillis)) {
            m_uHttpGivenUp = http->transferInProgress();
            engine::logWarning(
                "tovra_host: an HTTP transfer runs longer than %d ms; time moves on without it",
                m_tWaits.httpMillis);
        }
    }
    // What the channel SDK reports from its thread is there for the next frame.
    engine::channel::Framework::getInstance().waitIdle(m_tWaits.channelMillis);
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    NetSocketConnection* connection = net->getNetSocketConnection();
    if (connection == nullptr || connection->getConnection() == nullptr) return;
    // The connection is stepped between frames: the heartbeat when due, and what the frame made goes out.
    net->stepBetweenFrames();
    WNetSocketConnection* packets = connection->getConnection();
    const std::vector<std::pair<int, int>> sent = packets->takeMadeTypes();
    if (sent.empty()) return;  // nothing went out since the last wait
    // Its answer cannot be seen before the frame reads it: the wait ends once something has arrived
    // and nothing more has followed for the quiet time. A request that waits for its reply is waited for up to the reply limit, another
    // message up to the answer limit; but once this server has let a kind of message pass its limit
    // unanswered (a position report, a request it does not serve), nothing of that kind is in
    // flight any more, and what went out is not waited for when it is all of such kinds.
    bool answerLikely = false;
    for (const auto& type : sent) {
        if (m_setUnanswered.count(type) == 0) answerLikely = true;
    }
    if (!answerLikely) return;
    const bool replyDue = packets->getWatchCount() > 0;
    const int limit = replyDue ? m_tWaits.replyMillis : m_tWaits.answerMillis;
    pollfd readable{packets->getSocketFd(), POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit);
    bool arrived = false;
    while (readable.fd >= 0 && !s_bStop && !arrived) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) break;
        readable.revents = 0;
        const int ready = ::poll(&readable, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (ready < 0 && errno != EINTR) break;
        arrived = ready > 0;
    }
    if (arrived) {
        // The frame reads every answer that is on its way, whatever the server's pace: what has come
        // in grows until the server has written the last one (within the limit).
        int pending = bytesPending(readable.fd);
        auto quietSince = std::chrono::steady_clock::now();
        while (!s_bStop) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline || now - quietSince >= std::chrono::milliseconds(m_tWaits.quietMillis)) break;
            waitUntil(std::min(deadline, now + std::chrono::milliseconds(1)));
            const int grown = bytesPending(readable.fd);
            if (grown < 0) break;
            if (grown != pending) {
                pending = grown;
                quietSince = std::chrono::steady_clock::now();
            }
        }
    }
    if (!arrived && readable.fd >= 0 && !s_bStop) {
        for (const auto& type : sent) m_setUnanswered.insert(type);
    }
}

void Host::step() {
    engine::setLogFrame(static_cast<unsigned int>(m_nFrames + 1));
    shellEvents();
    const bool raster = m_options.rasterEveryFrame || savesNextFrame();
    engine::Renderer::instance().setRasterEnabled(raster);
    const auto started = std::chrono::steady_clock::now();
    const double startedCpu = threadCpuMillis();
    if (m_options.fast) {
        engine::Director::getInstance()->stepFrame(static_cast<float>(1.0 / m_options.fps));
    } else {
        engine::Director::getInstance()->mainLoop();
    }
    m_bLastFrameRasterised = raster;
    ++m_nFrames;
    // The screen each toast or spinner comes up on, for the layout check's pictures.
    HostLayoutCheck::observeFrame();
    noteFrameTime(
        threadCpuMillis() - startedCpu,
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    if (m_options.pngEvery > 0 && !m_options.pngPath.empty() && m_nFrames % m_options.pngEvery == 0) {
        savePng(everyPath());
    }
    engine::flushLog();
}

void Host::shellEvents() {
    engine::JavaShell& shell = engine::JavaShell::getInstance();
    engine::Application* app = engine::Application::getInstance();
    if (m_nFrames == m_options.backgroundAt && app != nullptr && !m_bInBackground) {
        engine::logNotice("tovra_host: to the background");
        app->applicationDidEnterBackground();
        m_bInBackground = true;
    }
    if (m_nFrames == m_options.foregroundAt && app != nullptr && m_bInBackground) {
        engine::logNotice("tovra_host: back to the foreground");
        app->applicationWillEnterForeground();
        m_bInBackground = false;
    }
    if (m_nFrames == m_options.loseContextAt) {
        engine::logNotice("tovra_host: GL context lost");
        engine::gl::loseContext();
        Java_com_tovra_lib_EngineRenderer_nativeInit(engine::FakeJniEnv::getInstance().env(), nullptr,
                                                     m_options.width, m_options.height);
    }
    // Asked to start the channel SDK, the shell starts it and says so through the wrapper's native.
    const int sdkStarts = shell.channelSdkStarts();
    if (sdkStarts > m_nChannelSdkStarts) {
        m_nChannelSdkStarts = sdkStarts;
        engine::log("tovra_host: the channel SDK starts");
        Java_com_tovra_wrapper_nativeInitChannelSdk(engine::FakeJniEnv::getInstance().env(), nullptr);
    }
    // The intro video ends by itself.
    if (shell.isVideoPlaying() && ++m_nVideoFrames >= m_options.videoFrames) {
        shell.setVideoPlaying(false);
        m_nVideoFrames = 0;
    }
    // The soft keyboard: the player types the given text and presses return.
    const bool keyboardOpen = shell.isKeyboardOpen();
    if (keyboardOpen && !m_bKeyboardWasOpen && !m_options.keyboardText.empty()) {
        engine::ImeDispatcher::getInstance()->insertText(m_options.keyboardText.c_str(),
                                                         static_cast<int>(m_options.keyboardText.size()));
        engine::ImeDispatcher::getInstance()->insertText("\n", 1);
    }
    m_bKeyboardWasOpen = keyboardOpen;
}

bool Host::savePng(const std::string& path, const std::string* actionsBefore) {
    const auto started = std::chrono::steady_clock::now();
    const bool saved = engine::Renderer::instance().savePng(path);
    m_dPictureMillis +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (!saved) {
        engine::logError("tovra_host: cannot write %s", path.c_str());
        return false;
    }
    ++m_nPictures;
    if (actionsBefore == nullptr) {
        engine::logNotice("tovra_host: frame %d saved to %s", m_nFrames, path.c_str());
        if (m_options.checkLayout || m_pAccepted) checkLayout(pictureName(path));
        return true;
    }
    // A script's picture: the log has the whole line, with what the player did before it; the
    // console names the pictures a few to a line, so that a long road stays a screenful.
    if (actionsBefore->empty()) {
        engine::log("tovra_host: frame %d saved to %s", m_nFrames, path.c_str());
    } else {
        engine::log("tovra_host: frame %d saved to %s after %s", m_nFrames, path.c_str(),
                    actionsBefore->c_str());
    }
    const std::string name = pictureName(path);
    if (!m_strSavedLine.empty() && m_strSavedLine.size() + 1 + name.size() > kSavedLineWidth)
        flushSavedLine();
    m_strSavedLine += m_strSavedLine.empty() ? name : " " + name;
    return true;
}

std::string Host::pictureName(const std::string& path) {
    std::string name = path;
    const std::string::size_type slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
    return name;
}

void Host::checkLayout(const std::string& picture) {
    const std::vector<LayoutFinding> findings = HostLayoutCheck::check();
    // The check drew single nodes into the frame.
    m_bLastFrameRasterised = false;
    ++m_nLayoutChecks;
    if (findings.empty()) return;
    // The console names each piece once, with how often it was found and the first of its details.
    struct Piece {
        std::string summary;
        int count = 0;
        std::vector<std::string> details;
    };
    std::vector<Piece> pieces;
    size_t shown = 0, accepted = 0;
    for (const LayoutFinding& finding : findings) {
        const bool isAccepted = m_pAccepted && m_pAccepted->accepts(finding);
        // The log line holds the finding whole, as an entry of the accepted list would.
        engine::log("tovra_host: layout of %s: %s | %s | %s | %s%s%s%s%s", picture.c_str(),
                    LayoutFinding::kindName(finding.kind), finding.screen.c_str(), finding.label.c_str(),
                    finding.by.c_str(), finding.detail.empty() ? "" : " (", finding.detail.c_str(),
                    finding.detail.empty() ? "" : ")", isAccepted ? " accepted" : "");
        if (isAccepted) {
            ++accepted;
            continue;
        }
        ++m_nUnacceptedFindings;
        ++shown;
        const std::string summary = finding.summary();
        auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.summary == summary; });
        if (piece == pieces.end()) {
            pieces.push_back({summary, 0, {}});
            piece = pieces.end() - 1;
        }
        ++piece->count;
        if (!finding.detail.empty() &&
            std::find(piece->details.begin(), piece->details.end(), finding.detail) == piece->details.end()) {
            piece->details.push_back(finding.detail);
        }
    }
    m_nLayoutFindings += int(findings.size());
    std::string line;
    for (const Piece& piece : pieces) {
        line += (line.empty() ? "" : "; ") + piece.summary;
        if (piece.count > 1) line += " \u00d7" + std::to_string(piece.count);
        for (size_t d = 0; d < piece.details.size() && d < kDetailsShown; ++d) {
            line += (d == 0 ? ": " : ", ") + piece.details[d];
        }
        if (piece.details.size() > kDetailsShown) line += ", \u2026";
    }
    flushSavedLine();
    const std::string acceptedText = accepted > 0 ? std::to_string(accepted) + " accepted" : std::string();
    if (shown == 0) {
        engine::logNotice("tovra_host: %s: %s layout %s", picture.c_str(), acceptedText.c_str(),
                          accepted == 1 ? "finding" : "findings");
        return;
    }
    engine::logNotice("tovra_host: %s: %zu layout %s%s%s%s: %s", picture.c_str(), shown,
                      shown == 1 ? "finding" : "findings", acceptedText.empty() ? "" : " (",
                      acceptedText.c_str(), acceptedText.empty() ? "" : ")", line.c_str());
}

void Host::flushSavedLine() {
    if (m_strSavedLine.empty()) return;
    engine::logNotice("tovra_host: saved %s", m_strSavedLine.c_str());
    m_strSavedLine.clear();
}

std::string Host::everyPath() const {
    std::string stem = m_options.pngPath;
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) {
        stem.resize(stem.size() - 4);
    }
    char suffix[32];
    std::snprintf(suffix, sizeof(suffix), "-%06d.png", m_nFrames);
    return stem + suffix;
}
