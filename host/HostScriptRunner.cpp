#include "HostScriptRunner.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/LogSink.h"
#include "engine/jni/JavaShell.h"
#include "engine/label/LabelProtocol.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"
#include "engine/scene/Tintable.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Layer.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImeDispatcher.h"
#include "engine/ui/Utf8Text.h"
#include "qor/base/qorGameMgr.h"

namespace {

using Kind = HostScriptStep::Kind;

// The touch id the script's touches use.
constexpr int kScriptTouchId = 1;

// The class name of the node without its namespaces.
std::string classNameOf(const engine::Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// One node of the running scene, and the node that hides it: itself or the first of its parents
// that is not visible (null when it is shown).
struct SceneNode {
    engine::Node* node;
    engine::Node* hiddenBy;
};

// Every node under the node in drawing order (children by z, then arrival), parents first.
void sceneNodes(engine::Node* node, engine::Node* hiddenBy, std::vector<SceneNode>& out) {
    if (node == nullptr) return;
    if (hiddenBy == nullptr && !node->isVisible()) hiddenBy = node;
    out.push_back({node, hiddenBy});
    std::vector<engine::Node*> children = node->getChildren();
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    for (engine::Node* child : children) sceneNodes(child, hiddenBy, out);
}

std::vector<SceneNode> runningScene() {
    std::vector<SceneNode> nodes;
    sceneNodes(engine::Director::getInstance()->getRunningScene(), nullptr, nodes);
    return nodes;
}

// The node's box on the surface, in frame pixels with the origin top left.
engine::Rect surfaceBoxOf(const engine::Node* node) {
    const engine::Size& content = node->getContentSize();
    const engine::Rect world =
        node->nodeToWorldTransform().apply(engine::Rect(0, 0, content.width, content.height));
    const engine::Surface* surface = engine::Surface::getInstance();
    const float designHeight = surface->getDesignResolutionSize().height;
    return engine::Rect(world.origin.x * surface->getScaleX(),
                        (designHeight - world.origin.y - world.size.height) * surface->getScaleY(),
                        world.size.width * surface->getScaleX(), world.size.height * surface->getScaleY());
}

engine::Point centreOf(const engine::Rect& box) {
    return engine::Point(box.getMidX(), box.getMidY());
}

bool isAncestor(const engine::Node* ancestor, const engine::Node* node) {
    for (const engine::Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (up == ancestor) return true;
    }
    return false;
}

// Why a player does not see the label at index at of the scene's nodes, or empty when one does.
std::string whyNotSeen(const std::vector<SceneNode>& scene, size_t at, const engine::Rect& box) {
    const SceneNode& label = scene[at];
    if (label.hiddenBy == label.node) return "it is not visible";
    if (label.hiddenBy != nullptr) return "its parent " + classNameOf(label.hiddenBy) + " is not visible";
    const engine::Tintable* tint = dynamic_cast<const engine::Tintable*>(label.node);
    if (tint != nullptr && tint->getDisplayedOpacity() == 0) return "its opacity is 0";
    const engine::Size& frame = engine::Surface::getInstance()->getFrameSize();
    const engine::Point centre = centreOf(box);
    char where[64];
    std::snprintf(where, sizeof(where), "(%.0f, %.0f)", centre.x, centre.y);
    if (box.size.width <= 0 || box.size.height <= 0) return std::string("it has no size at ") + where;
    if (centre.x < 0 || centre.y < 0 || centre.x >= frame.width || centre.y >= frame.height) {
        return std::string("its centre ") + where + " lies outside the frame";
    }
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    for (size_t i = at + 1; i < scene.size(); ++i) {
        const SceneNode& over = scene[i];
        if (over.hiddenBy != nullptr || isAncestor(label.node, over.node)) continue;
        // A layer over it that takes the touches: a menu takes only those on its items, which are
        // buttons beside the label rather than something over it.
        engine::Layer* layer = dynamic_cast<engine::Layer*>(over.node);
        if (layer == nullptr || dynamic_cast<engine::Menu*>(layer) != nullptr || !touches->isSwallowing(layer)) {
            continue;
        }
        if (surfaceBoxOf(over.node).containsPoint(centre)) {
            return "it lies under " + classNameOf(over.node) + ", which covers it and swallows touches";
        }
    }
    return std::string();
}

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

HostScriptRunner::HostScriptRunner(const HostScript& script, const std::string& shotsFolder,
                                   SavePicture savePicture)
    : m_tScript(script), m_strShots(shotsFolder), m_fnSavePicture(std::move(savePicture)) {
    while (m_strShots.size() > 1 && m_strShots.back() == '/') m_strShots.pop_back();
}

bool HostScriptRunner::isScreenOpen(const std::string& name) {
    if (qorGameMgr::sharedGameMgr()->getLayer(name) != nullptr) return true;
    for (const SceneNode& shown : runningScene()) {
        if (shown.hiddenBy == nullptr && classNameOf(shown.node) == name) return true;
    }
    return false;
}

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
        if (why.empty()) why = "\"" + shown + "\" does not count: " + notSeen;
    }
    if (hidden != nullptr) *hidden = why;
    return nullptr;
}

HostScriptRunner::Outcome HostScriptRunner::beforeFrame() {
    while (!m_bFailed && !finished()) {
        const HostScriptStep& step = m_tScript.steps()[m_nStep];
        if (!carryOut(step)) {
            if (m_bFailed) break;
            ++m_nWaited;
            return Outcome::RunFrame;
        }
        ++m_nStep;
        m_nWaited = 0;
        m_strNearest.clear();
    }
    return m_bFailed ? Outcome::Failed : Outcome::Finished;
}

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

void HostScriptRunner::fail(const HostScriptStep& step, const std::string& why) {
    m_bFailed = true;
    m_strFailure = m_tScript.fileName() + ":" + std::to_string(step.line) + ": " + stepAsNamed(step) + " failed: " + why;
}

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
            if (!m_fnSavePicture(path)) {
                fail(step, "cannot write " + path);
                return false;
            }
            ++m_nPictures;
            m_vSincePicture.clear();
            return true;
        }
        case Kind::Open:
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
