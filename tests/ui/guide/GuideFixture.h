// Fixture for the tutorial tests: the shell fixture (screen manager with its
// root layer on the running scene, manual clock, 960x640 window) with the
// real heads-up layer and map scene registered, the guide test tables
// loaded, the role at a known state, and touch helpers in scene points.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Scene.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Surface.h"
#include "gameunit/Role.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/shell/ShellFixture.h"
#include "scene/CQMainMenuLayer.h"
#include "scene/CQMainSceneLayer.h"
#include "scene/SceneLoader.h"
#include "ui/activity/xpShareData.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/guide/GuideTables.h"
#include "ui/guide/xpGuideLayer.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/task/qorNpcTaskDialog.h"
#include "ui/task/qorPlotManager.h"

namespace guidetest {

// The heads-up layer as the tutorial's tests need it: its per-frame step is
// off (the tests drive the tutorial themselves), and the menu items a test adds
// anywhere in its tree are found before the main menu's own; the entries the
// tutorial unlocks and the main menu's state are kept.
class GuideHud : public CQMainSceneLayer {
  public:
    static GuideHud* create() {
        GuideHud* layer = new GuideHud();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    void update(float) override {}
    engine::MenuItem* getMenuItemByTag(int tag) override {
        if (engine::MenuItem* item = findItem(this, tag)) return item;
        return CQMainSceneLayer::getMenuItemByTag(tag);
    }
    engine::Point getMenuItemPositionByTag(int tag) override {
        engine::MenuItem* item = findItem(this, tag);
        if (item == nullptr) return CQMainSceneLayer::getMenuItemPositionByTag(tag);
        const engine::Size size = item->getContentSize();
        return item->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    void openMainMenu() override { m_bMainMenuOpen = true; }
    void closeMeinMenu() override { m_bMainMenuOpen = false; }
    bool isMainMenuOpen() const { return m_bMainMenuOpen; }
    void addMainMenuItem(int tag) override { m_vAddedMenuItems.push_back(tag); }
    const std::vector<int>& getAddedMenuItems() const { return m_vAddedMenuItems; }

  private:
    // Items the test placed (the main menu's own items are left to it).
    static engine::MenuItem* findItem(engine::Node* node, int tag) {
        for (engine::Node* child : node->getChildren()) {
            if (dynamic_cast<CQMainMenuLayer*>(child) != nullptr) continue;
            engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(child);
            if (item != nullptr && item->getTag() == tag) return item;
            if (engine::MenuItem* found = findItem(child, tag)) return found;
        }
        return nullptr;
    }
    std::vector<int> m_vAddedMenuItems;
    bool m_bMainMenuOpen = false;
};

inline engine::Layer* createMainLayer() {
    return GuideHud::create();
}
inline engine::Layer* createSceneLoader() {
    return TOVRA::SceneLoader::create();
}

// Counts the taps of menu items.
class Taps : public engine::Object {
  public:
    void onTap(engine::Object* sender) { tapped.push_back(static_cast<engine::Node*>(sender)->getTag()); }
    std::vector<int> tapped;
};

class GuideFixture : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Frames run the actions only; the picture tests switch drawing back on.
        m_bOldRendering = director()->isRenderingEnabled();
        director()->setRenderingEnabled(false);
        manager()->unRegisterLayerCeateFunc("CQMainSceneLayer");
        manager()->registerLayerCreateFunc("CQMainSceneLayer", &createMainLayer);
        manager()->unRegisterLayerCeateFunc("SceneLoader");
        manager()->registerLayerCreateFunc("SceneLoader", &createSceneLoader);
        TOVRA::Role* r = role();
        m_nOldProgress = r->m_nMainTaskProgress;
        m_nOldLevel = r->getLevel();
        m_nOldVip = r->m_nVipLevel;
        m_nOldFirst = r->m_bFirstGuideDone;
        r->m_nMainTaskProgress = 0;
        r->setLevel(1);
        r->m_nVipLevel = 0;
        r->m_bFirstGuideDone = 0;
        loadFixtureTables();
        idle();
        m_pTaps = new Taps();
        m_pScreen = engine::Node::create();
        manager()->getSharedScene()->addChild(m_pScreen);
    }
    void TearDown() override {
        idle();
        guide()->setLevelUp(false);
        qorNpcTaskDialog::setIsShowing(false);
        qorPlotManager::setIsPlotShowing(false);
        TOVRA::qorBattleLoading::setIsShowing(false);
        xpShareData::shareXpShareData()->setLevelShow(false);
        qorSharedData::sharedData()->m_nCopyType = 0;
        qorSharedData::sharedData()->setBattleMaster(nullptr);
        engine::Menu::setGuideState(false);
        TOVRA::Role* r = role();
        r->m_nMainTaskProgress = m_nOldProgress;
        r->setLevel(m_nOldLevel);
        r->m_nVipLevel = m_nOldVip;
        r->m_bFirstGuideDone = m_nOldFirst;
        r->setBagItemList(nullptr);
        r->setMercenaryList(nullptr);
        r->setTaskArr(engine::Array::create());
        guide()->getPathGuideArrow()->removeFromParent();
        guide()->getPathGuideArrow()->setVisible(true);
        m_pScreen->removeFromParent();
        m_pTaps->release();
        director()->setRenderingEnabled(m_bOldRendering);
        ShellFixture::TearDown();
    }

    static xpGuideManagement* guide() { return xpGuideManagement::sharedXpGuideManagement(); }
    static TOVRA::Role* role() { return TOVRA::Role::shareRole(); }
    static xpGuideLayer* overlay() { return guide()->getGuideLayer(); }
    // The node beside the root layer on the scene where tests put their screens.
    engine::Node* scene() const { return m_pScreen; }
    engine::Node* root() const { return manager()->getSharedLayer(); }

    GuideHud* openMain() {
        manager()->pushLayerAtOnce("CQMainSceneLayer", 0, false);
        return dynamic_cast<GuideHud*>(manager()->getLayer("CQMainSceneLayer"));
    }
    // A 58 x 58 item with the tag, centred at the scene point, in a menu of the layer.
    engine::MenuItem* addItem(engine::Node* parent, int tag, float x, float y, float w = 58, float h = 58) {
        engine::MenuItem* item = engine::MenuItem::create(engine::ObjectCallback(m_pTaps, &Taps::onTap));
        item->setTag(tag);
        item->setContentSize(engine::Size(w, h));
        item->setPosition(engine::Point(x, y));
        engine::Menu* menu = engine::Menu::create(item, nullptr);
        menu->setPosition(engine::Point(0, 0));
        parent->addChild(menu);
        return item;
    }

    // Touches in scene points (y up) on a 640-high window.
    static void begin(float x, float y, int id = 1) { engine::Surface::getInstance()->handleTouchesBegin(id, x, 640 - y); }
    static void move(float x, float y, int id = 1) { engine::Surface::getInstance()->handleTouchesMove(id, x, 640 - y); }
    static void end(float x, float y, int id = 1) { engine::Surface::getInstance()->handleTouchesEnd(id, x, 640 - y); }
    static void tapAt(float x, float y) {
        begin(x, y);
        end(x, y);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    Taps* m_pTaps = nullptr;
    engine::Node* m_pScreen = nullptr;

  private:
    int m_nOldProgress = 0;
    int m_nOldLevel = 0;
    int m_nOldVip = 0;
    signed char m_nOldFirst = 0;
    bool m_bOldRendering = true;
};

}  // namespace guidetest
