// Arbitrary bytes as a layout file, as a damaged download could hold one: the
// first byte picks the kind, the rest is the file. An own layout (".ui.json")
// is built the way its screens walk it, a widget tree by the loader without a
// delegate. The nodes then go on the stage for one drawn frame. Checks that
// what is built is a tree of a size the file accounts for, that the searches
// finish, and that drawing leaves the clip stack empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"
#include "engine/texture/Textures.h"
#include "ui/base/qorUiCliper.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KUi.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

engine::Scene* stage() {
    static engine::Scene* scene = [] {
        engine::Clock::getInstance().useManualTime();
        engine::Files::getInstance().addSearchPath(PROJECT_RESOURCES_DIR);
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        // A small frame keeps the drawing cheap; the design size is the game's.
        engine::Surface::getInstance()->setFrameSize(240, 160);
        engine::Surface::getInstance()->setDesignResolutionSize(960, 640);
        engine::Renderer::instance().installIntoDirector();
        engine::Scene* made = engine::Scene::create();
        made->retain();
        director->runWithScene(made);
        return made;
    }();
    return scene;
}

// An own layout's elements as its screens build them: typed ones by type,
// the named buttons, and containers whose children are walked in turn.
void buildOwnChildren(engine::Node* parent, const KSpineJson& element, int depth) {
    const KSpineJson children = element.getItem("children");
    for (KSpineJson child = children.getItemAt(0); !child.empty(); child = child.getNext()) {
        engine::Node* node = nullptr;
        if (const char* type = child.getItemString("type", nullptr)) {
            node = KCocoUi::createStaticTypeNodeByJson(type, child);
        } else if (const char* name = child.getItemString("name", nullptr)) {
            if (std::strstr(name, "Button") != nullptr) {
                node = KCocoUi::createCQCButtonByJson(child, engine::ObjectCallback());
            } else {
                node = KCocoUi::createNodeByJson(child);
                if (node != nullptr && depth < 8) buildOwnChildren(node, child, depth + 1);
            }
        }
        if (node != nullptr) parent->addChild(node);
    }
}

engine::Node* buildOwnLayout(const KSpineJson& root) {
    engine::Node* node = engine::Node::create();
    KCocoUi::initNodeByJson(node, root);
    buildOwnChildren(node, root, 0);
    return node;
}

engine::Node* buildWidgetTree(const KSpineJson& root) {
    KSpineJson tree = root.getItem("widgetTree");
    if (tree.empty()) return nullptr;
    KCCLayout layout;
    return layout.createNode(tree);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 64 * 1024) return 0;
    engine::Scene* scene = stage();
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    KSpineJson root;
    if (!root.initWithString(text.c_str())) return 0;
    engine::Node* built = (data[0] & 1) != 0 ? buildWidgetTree(root) : buildOwnLayout(root);
    root.dispose();
    if (built != nullptr) {
        // Every node stands for some bytes of the file; a widget makes a few of its own.
        check(KUi::getNodeCountInTree(built) <= 8 * int(size) + 16);
        std::vector<engine::Node*> typed;
        KCocoUi::findNodesByType(built, 2, typed);
        KCocoUi::findNodeByTag(built, 0x2000000, true);
        KCCLayout::findNodeByName(built, "yesButton");
        scene->addChild(built);
        engine::Director::getInstance()->stepFrame(1.0f / 60);
        check(g_clipRectVector.empty());
        built->removeFromParent();
    }
    engine::PoolManager::drainMainPool();
    engine::Textures::getInstance().removeUnusedTextures();
    return 0;
}
