/*
 * Carries out a checked script between frames. beforeFrame hands the step at m_nStep to carryOut
 * and moves on while steps report themselves done, so several can pass without a frame; the first
 * that has to wait ends the call with RunFrame and is tried again before the next frame. m_nWaited
 * is 0 on a step's first try, which is how push and pop know when to send their request. A failing
 * step records its message through fail, and the runner then stays at that step and keeps
 * answering Failed.
 */
#include "HostScriptRunner.h"

#include <cstdio>
#include <vector>

#include "HostScene.h"
#include "engine/base/LogSink.h"
#include "engine/jni/JavaShell.h"
#include "engine/label/LabelProtocol.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Surface.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImeDispatcher.h"
#include "engine/ui/Utf8Text.h"
#include "qor/base/qorGameMgr.h"

namespace {

using Kind = HostScriptStep::Kind;
using hostscene::SceneNode;
using hostscene::classNameOf;
using hostscene::runningScene;
using hostscene::surfaceBoxOf;
using hostscene::whyNotSeen;

// The touch id the script's touches use.
constexpr int kScriptTouchId = 1;

// "N characters" of a UTF-8 text.
std::string charactersOf(const std::string& text) {
    const size_t count = engine::utf8::length(text);
    return std::to_string(count) + (count == 1 ? " character" : " characters");
}

// The step as a message names it: a typed text only by its length, since the step that failed
// never learnt whether its field takes a password.
std::string stepAsNamed(const HostScriptStep& step) {
    if (step.kind == Kind::Type) return "type (" + charactersOf(step.text) + ")";
    return step.source;
}

// The registry screens open now, oldest first, for a failure's message.
std::string openScreens() {
    std::string names;
    for (const std::string& name : qorGameMgr::sharedGameMgr()->getLayerOrder()) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names.empty() ? "no screen is open" : "open: " + names;
}

}  // namespace

// Keeps a reference to the script, not a copy, so the script must outlive the runner. carryOut
// adds its own slash before the picture name, so "out//" is cut to "out".
HostScriptRunner::HostScriptRunner(const HostScript& script, const std::string& shotsFolder,
                                   SavePicture savePicture, Look look)
    : m_tScript(script), m_strShots(shotsFolder), m_fnSavePicture(std::move(savePicture)), m_fnLook(std::move(look)) {
    while (m_strShots.size() > 1 && m_strShots.back() == '/') m_strShots.pop_back();
}

// Asks the screen manager first and walks the running scene for names it does not hold, which is
// how popups and panels are found. A node with hiddenBy set does not count.
bool HostScriptRunner::isScreenOpen(const std::string& name) {
    if (qorGameMgr::sharedGameMgr()->getLayer(name) != nullptr) return true;
    for (const SceneNode& shown : runningScene()) {
        if (shown.hiddenBy == nullptr && classNameOf(shown.node) == name) return true;
    }
    return false;
}

// Walks from the last node drawn to the first, so the first match that counts as seen is the
// topmost. surfaceBox is written only when a label is found and hidden only when none is, so
// callers must not read the other one.
engine::Node* HostScriptRunner::findLabel(const std::string& text, bool part, engine::Rect* surfaceBox,
                                          std::string* hidden) {
    const std::vector<SceneNode> scene = runningScene();
    std::string why;
    // The last one drawn is on top.
    for (size_t i = scene.size(); i-- > 0;) {
        const engine::LabelProtocol* label = dynamic_cast<const engine::LabelProtocol*>(scene[i].node);
        if (label == nullptr || label->getString() == nullptr) continue;
        const std::string shown = label->getString();
        if (part ? shown.find(text) == std::string::npos : shown != text) continue;
        const engine::Rect box = surfaceBoxOf(scene[i].node);
        const std::string notSeen = whyNotSeen(scene, i, box);
        if (notSeen.empty()) {
            if (surfaceBox != nullptr) *surfaceBox = box;
            return scene[i].node;
        }
        // Only the first reason is kept; as the walk starts on top, it belongs to the topmost
        // match.
        if (why.empty()) why = "\"" + shown + "\" does not count: " + notSeen;
    }
    if (hidden != nullptr) *hidden = why;
    return nullptr;
}

HostScriptRunner::Outcome HostScriptRunner::beforeFrame() {
    while (!m_bFailed && !finished()) {
        const HostScriptStep& step = m_tScript.steps()[m_nStep];
        // The count is raised after the step has asked for a frame. For "frames 3" the tries see
        // 0, 1 and 2 and run a frame each; the fourth sees 3, and the next step follows in the
        // same call.
        if (!carryOut(step)) {
            if (m_bFailed) break;
            ++m_nWaited;
            return Outcome::RunFrame;
        }
        // The wait count belongs to one step: a push that started with a count above 0 would skip
        // its request and wait for a screen nobody asked for.
        ++m_nStep;
        m_nWaited = 0;
        m_strNearest.clear();
    }
    return m_bFailed ? Outcome::Failed : Outcome::Finished;
}

// After a failure this still names the failed step, as m_nStep does not move past it. The finished
// check also keeps the index inside the list.
std::string HostScriptRunner::stepUnderWay() const {
    if (finished()) return std::string();
    return m_tScript.fileName() + ":" + std::to_string(m_tScript.steps()[m_nStep].line);
}

std::string HostScriptRunner::actionsSincePicture() const {
    std::string joined;
    for (const std::string& action : m_vSincePicture) joined += (joined.empty() ? "" : ", ") + action;
    return joined;
}

void HostScriptRunner::endedEarly(const std::string& why) {
    if (m_bFailed || finished()) return;
    fail(m_tScript.steps()[m_nStep], why);
}

// Only records the failure; the caller still has to return false so that beforeFrame does not step
// on.
void HostScriptRunner::fail(const HostScriptStep& step, const std::string& why) {
    m_bFailed = true;
    m_strFailure = m_tScript.fileName() + ":" + std::to_string(step.line) + ": " + stepAsNamed(step) + " failed: " + why;
}

// A screen or text step tests its condition before its limit, so a limit of 2 gives three tries
// with two frames between them, and a condition met by the last frame still passes.
bool HostScriptRunner::carryOut(const HostScriptStep& step) {
    const std::string frames = std::to_string(step.count) + (step.count == 1 ? " frame" : " frames");
    switch (step.kind) {
        case Kind::Screen:
            if (isScreenOpen(step.text)) return true;
            if (m_nWaited >= step.count) fail(step, step.text + " is not open after " + frames + " (" + openScreens() + ")");
            return false;
        case Kind::Frames:
            return m_nWaited >= step.count;
        case Kind::Push:
            // Queued as the game's own pushes are, and applied by the manager in the next frame.
            if (m_nWaited == 0) {
                qorGameMgr::sharedGameMgr()->pushLayer(step.text, 0, false);
                return false;
            }
            if (qorGameMgr::sharedGameMgr()->getLayer(step.text) != nullptr) return true;
            if (m_nWaited >= step.count) fail(step, step.text + " is not open after " + frames + " (" + openScreens() + ")");
            return false;
        case Kind::Pop:
            if (m_nWaited == 0) {
                // A screen that is not open has to fail here: on the next try its absence would be
                // taken for a successful close.
                if (qorGameMgr::sharedGameMgr()->getLayer(step.text) == nullptr) {
                    fail(step, step.text + " is not open (" + openScreens() + ")");
                    return false;
                }
                qorGameMgr::sharedGameMgr()->popLayer(step.text, false);
                return false;
            }
            if (qorGameMgr::sharedGameMgr()->getLayer(step.text) == nullptr) return true;
            if (m_nWaited >= step.count) fail(step, step.text + " is still open after " + frames);
            return false;
        case Kind::Touch: {
            // Design points to frame pixels, as the game's own scale.
            engine::Surface* surface = engine::Surface::getInstance();
            const float x = static_cast<float>(step.x) * surface->getScaleX();
            const float y = static_cast<float>(step.y) * surface->getScaleY();
            engine::log("tovra_host: touching (%d, %d)", step.x, step.y);
            m_vSincePicture.push_back("touching (" + std::to_string(step.x) + ", " + std::to_string(step.y) + ")");
            surface->handleTouchesBegin(kScriptTouchId, x, y);
            surface->handleTouchesEnd(kScriptTouchId, x, y);
            return true;
        }
        case Kind::TouchText:
        case Kind::Text: {
            engine::Rect box;
            std::string hidden;
            if (findLabel(step.text, step.part, &box, &hidden) == nullptr) {
                // The nearest miss seen while waiting: a match that did not count, or a label that holds
                // the text among more.
                std::string hiddenPart;
                const engine::Node* longer = step.part ? nullptr : findLabel(step.text, true, nullptr, &hiddenPart);
                // A hidden match of the step's own text outranks a visible longer label, which
                // outranks a hidden longer one. When a try finds none of them the earlier note
                // stays, so a label that showed only briefly is still named at the limit.
                if (!hidden.empty()) {
                    m_strNearest = hidden;
                } else if (longer != nullptr) {
                    m_strNearest = "\"" + std::string(dynamic_cast<const engine::LabelProtocol*>(longer)->getString()) +
                                   "\" holds it: \"~" + step.text + "\" matches a part";
                } else if (!hiddenPart.empty()) {
                    m_strNearest = hiddenPart;
                }
                if (m_nWaited >= step.count) {
                    fail(step, std::string("no label a player can see ") + (step.part ? "holds" : "shows") + " \"" +
                                   step.text + "\" after " + frames +
                                   (m_strNearest.empty() ? std::string() : " (" + m_strNearest + ")"));
                }
                return false;
            }
            if (step.kind == Kind::TouchText) {
                // The box is in frame pixels already, so unlike the touch step nothing is scaled.
                // A box with its top at 100 and a height of 40 is touched at y 120.
                const float x = box.getMidX();
                const float y = box.origin.y + box.size.height / 2;
                engine::log("tovra_host: touching \"%s\" at (%.0f, %.0f)", step.text.c_str(), x, y);
                m_vSincePicture.push_back("touching \"" + step.text + "\"");
                engine::Surface* surface = engine::Surface::getInstance();
                surface->handleTouchesBegin(kScriptTouchId, x, y);
                surface->handleTouchesEnd(kScriptTouchId, x, y);
            }
            return true;
        }
        case Kind::Type: {
            if (!engine::JavaShell::getInstance().isKeyboardOpen()) {
                if (m_nWaited >= step.count) fail(step, "the soft keyboard did not open in " + frames);
                return false;
            }
            engine::ImeDispatcher* ime = engine::ImeDispatcher::getInstance();
            if (ime->getAttachedDelegate() == nullptr) {
                fail(step, "the soft keyboard is open with no text field to type into");
                return false;
            }
            // What goes into a password field is never shown: only its length.
            const engine::EditBox* box = dynamic_cast<const engine::EditBox*>(ime->getAttachedDelegate());
            // Decided and logged before the text goes in, since the return below can detach the
            // field.
            if (box != nullptr && box->getInputFlag() == engine::EditBox::kInputFlagPassword) {
                const std::string typed = charactersOf(step.text) + " into a password field";
                engine::log("tovra_host: typed %s", typed.c_str());
                m_vSincePicture.push_back("typing " + typed);
            } else {
                engine::log("tovra_host: typing \"%s\"", step.text.c_str());
                m_vSincePicture.push_back("typing \"" + step.text + "\"");
            }
            ime->insertText(step.text.c_str(), static_cast<int>(step.text.size()));
            ime->insertText("\n", 1);
            // A field that stays attached after the return is let go as the keyboard's close would.
            if (engine::JavaShell::getInstance().isKeyboardOpen()) {
                // The delegate is read again because the return may have let the field go.
                if (ime->getAttachedDelegate() != nullptr) ime->detachDelegateWithIME(ime->getAttachedDelegate());
                ime->setKeyboardOpen(false);
            }
            return true;
        }
        case Kind::Back:
            engine::log("tovra_host: the back key");
            m_vSincePicture.push_back("pressing the back key");
            engine::Surface::getInstance()->handleKeyBack();
            return true;
        case Kind::Png: {
            const std::string path = m_strShots + "/" + step.text + ".png";
            // The actions are cleared only after the save, so the callback can still read them for
            // this picture. A failed save leaves the list and the count as they were.
            if (!m_fnSavePicture(path)) {
                fail(step, "cannot write " + path);
                return false;
            }
            ++m_nPictures;
            m_vSincePicture.clear();
            return true;
        }
        case Kind::Look:
            if (m_fnLook) m_fnLook(m_tScript.fileName() + ":" + std::to_string(step.line));
            return true;
        case Kind::Open:
            // Judged once, without waiting. No step is carried out after a failure, so a set
            // m_bFailed comes from this very check.
            if (!isScreenOpen(step.text)) fail(step, step.text + " is not open (" + openScreens() + ")");
            return !m_bFailed;
        case Kind::Closed:
            if (isScreenOpen(step.text)) fail(step, step.text + " is open");
            return !m_bFailed;
        case Kind::Quit:
            m_bQuit = true;
            return true;
    }
    return true;
}
