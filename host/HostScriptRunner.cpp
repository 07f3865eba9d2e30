#include "HostScriptRunner.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/Log.h"
#include "engine/jni/JavaShell.h"
#include "engine/label/LabelProtocol.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"
#include "engine/ui/ImeDispatcher.h"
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

// Every visible node of the running scene in drawing order (children by z, then arrival), parents first.
void visibleNodes(engine::Node* node, std::vector<engine::Node*>& out) {
    if (node == nullptr || !node->isVisible()) return;
    out.push_back(node);
    std::vector<engine::Node*> children = node->getChildren();
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    for (engine::Node* child : children) visibleNodes(child, out);
}

std::vector<engine::Node*> visibleScene() {
    std::vector<engine::Node*> nodes;
    visibleNodes(engine::Director::getInstance()->getRunningScene(), nodes);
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

// A label a player can see: some of it on the surface and not shrunk to nothing.
bool onSurface(const engine::Rect& box) {
    const engine::Size& frame = engine::Surface::getInstance()->getFrameSize();
    return box.size.width > 0 && box.size.height > 0 && box.origin.x < frame.width &&
           box.origin.y < frame.height && box.origin.x + box.size.width > 0 && box.origin.y + box.size.height > 0;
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
    for (const engine::Node* node : visibleScene()) {
        if (classNameOf(node) == name) return true;
    }
    return false;
}

engine::Node* HostScriptRunner::findLabel(const std::string& text, engine::Rect* surfaceBox) {
    engine::Node* whole = nullptr;
    engine::Node* part = nullptr;
    engine::Rect wholeBox;
    engine::Rect partBox;
    for (engine::Node* node : visibleScene()) {
        const engine::LabelProtocol* label = dynamic_cast<const engine::LabelProtocol*>(node);
        if (label == nullptr || label->getString() == nullptr) continue;
        const std::string shown = label->getString();
        const bool same = shown == text;
        if (!same && shown.find(text) == std::string::npos) continue;
        const engine::Rect box = surfaceBoxOf(node);
        if (!onSurface(box)) continue;
        // The last one drawn is on top.
        if (same) {
            whole = node;
            wholeBox = box;
        } else {
            part = node;
            partBox = box;
        }
    }
    if (surfaceBox != nullptr) *surfaceBox = whole != nullptr ? wholeBox : partBox;
    return whole != nullptr ? whole : part;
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
    }
    return m_bFailed ? Outcome::Failed : Outcome::Finished;
}

void HostScriptRunner::endedEarly(const std::string& why) {
    if (m_bFailed || finished()) return;
    fail(m_tScript.steps()[m_nStep], why);
}

void HostScriptRunner::fail(const HostScriptStep& step, const std::string& why) {
    m_bFailed = true;
    m_strFailure = m_tScript.fileName() + ":" + std::to_string(step.line) + ": " + step.source + " failed: " + why;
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
        case Kind::Touch: {
            engine::Surface* surface = engine::Surface::getInstance();
            surface->handleTouchesBegin(kScriptTouchId, static_cast<float>(step.x), static_cast<float>(step.y));
            surface->handleTouchesEnd(kScriptTouchId, static_cast<float>(step.x), static_cast<float>(step.y));
            return true;
        }
        case Kind::TouchText:
        case Kind::Text: {
            engine::Rect box;
            if (findLabel(step.text, &box) == nullptr) {
                if (m_nWaited >= step.count) fail(step, "no visible label shows \"" + step.text + "\" after " + frames);
                return false;
            }
            if (step.kind == Kind::TouchText) {
                const float x = box.getMidX();
                const float y = box.origin.y + box.size.height / 2;
                engine::log("tovra_host: touching \"%s\" at (%.0f, %.0f)", step.text.c_str(), x, y);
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
            engine::Surface::getInstance()->handleKeyBack();
            return true;
        case Kind::Png: {
            const std::string path = m_strShots + "/" + step.text + ".png";
            if (!m_fnSavePicture(path)) {
                fail(step, "cannot write " + path);
                return false;
            }
            ++m_nPictures;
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
