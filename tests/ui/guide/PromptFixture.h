// Fixture for the two prompts of the map screen: the tutorial fixture (screen
// manager, root layer, manual clock, guide tables, 960x640 window) with the
// loopback game server connected, the download manager settled against the
// loopback resource server with a temporary cache, the feature prompt on the
// root layer (tag 564) behind its menu marker, and a better-equipment
// prompt on the map screen. Pictures are saved to WIDGET_PICTURE_DIR.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "OPERATION.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/GameItem.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/game/GameTestServer.h"
#include "support/state/SharedState.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResMgr.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/uiMessageBox.h"
#include "ui/guide/GuideFixture.h"
#include "ui/guide/xpEquipmentTipsNode.h"
#include "ui/guide/xpTipTo.h"
#include "ui/guide/xpTipToTargetManagement.h"
#include "ui/klib/KResDownloads.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"

namespace prompttest {

// A screen below the prompts that takes every touch without swallowing it.
class TouchWitness : public engine::Layer {
  public:
    static TouchWitness* create() {
        TouchWitness* layer = new TouchWitness();
        layer->init();
        layer->autorelease();
        layer->setTouchMode(TouchMode::OneByOne);
        layer->setTouchEnabled(true);
        return layer;
    }
    void registerWithTouchDispatcher() override {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, 0, false);
    }
    bool touchBegan(engine::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class PromptFixture : public guidetest::GuideFixture {
  protected:
    void SetUp() override {
        GuideFixture::SetUp();
        closeShownBox();
        m_tDownloads.start();
        ASSERT_TRUE(m_tGame.start());
        net()->startConnection(peer::GameTestServer::host(), m_tGame.port(), 3, 4);
        ASSERT_TRUE(m_tGame.waitForClients(1, 2000));

        resetFlags();
        // The marker first, so that its handler comes before the queue prompt's.
        xpTipToTargetManagement* markers = xpTipToTargetManagement::sharexpTipToTargetManagement();
        markers->setShow(1);
        marker()->removeChildByTag(xpTipTo::kPanelTag);
        // A launch in an earlier test left its queue prompt on the root: it would take this test's
        // prompts before the test's own.
        while (engine::Node* launched = root()->getChildByTag(xpEquipmentTipsNode::kTipToTag)) {
            manager()->getSharedLayer()->popProtectChild(launched);
            launched->removeFromParent();
        }
        m_pTip = xpTipTo::create();
        root()->addChild(m_pTip, 127997, xpEquipmentTipsNode::kTipToTag);
        m_pEquip = xpEquipmentTipsNode::create();
        scene()->addChild(m_pEquip);
        m_pBag = engine::Array::create();
        m_pBag->retain();
        role()->setBagItemList(m_pBag);
        engine::PoolManager::drainMainPool();
    }
    void TearDown() override {
        if (m_pTip != nullptr) m_pTip->removeFromParent();
        if (m_pEquip != nullptr) m_pEquip->removeFromParent();
        marker()->removeFromParentAndCleanup(false);
        marker()->removeChildByTag(xpTipTo::kPanelTag);
        xpTipToTargetManagement::sharexpTipToTargetManagement()->setShow(1);
        net()->closeConnection();
        m_tGame.stop();
        m_tDownloads.stop();
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        resetFlags();
        role()->setBagItemList(nullptr);
        if (m_pBag != nullptr) {
            for (engine::Object* item : *m_pBag) qorNetResMgr::sharedResMgr()->cancleCallBack(item);
            m_pBag->release();
        }
        GuideFixture::TearDown();
    }
    // A message box an earlier test left on screen would swallow the taps of this one.
    static void closeShownBox() { testsupport::closeShownMessageBox(); }
    static void resetFlags() {
        xpTipTo::m_bShowing = false;
        xpEquipmentTipsNode::setIsShowing(false);
        xpShareData* share = xpShareData::shareXpShareData();
        share->setLevelShow(false);
        share->setGetNewMerShow(false);
        share->setRoleEquipGuide(false);
        xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement()->clearSortedChanges();
        // The review entries the cases added go with it.
        CQDataGlobal::sharedData()->setCurrentServerList(nullptr);
        CQDataGlobal::sharedData()->getArrServerList()->removeAllObjects();
    }

    static qorNetConnect* net() { return qorNetConnect::sharedNetConnect(); }
    static xpTipTo* marker() { return xpTipToTargetManagement::sharexpTipToTargetManagement()->getTargetTipTo(); }

    // Review mode: the current server entry's open-UDID field is "0".
    static void setReview(bool on) {
        if (!on) {
            CQDataGlobal::sharedData()->setCurrentServerList(nullptr);
            return;
        }
        CQDataServerList* server = CQDataServerList::create();
        server->setOpenUdid("0");
        CQDataGlobal::sharedData()->getArrServerList()->addObject(server);
        CQDataGlobal::sharedData()->setCurrentServerList(server);
    }

    // ---- the game server ----
    static peer::Bytes tipTo(signed char target, const std::string& text, int iconId, signed char canClick) {
        OPERATION_TipTo message;
        message.setResult(target);
        message.setMsg(text);
        message.setIconId(iconId);
        message.setCanClick(canClick);
        return peer::GamePacketWriter::messageBytes(message);
    }
    // The messages in one packet from the server; frames until the condition holds.
    void push(std::vector<peer::Bytes> messages, const std::function<bool()>& arrived) {
        ASSERT_TRUE(m_tGame.push(0, peer::GameTestReply::withMessages(std::move(messages))));
        ASSERT_TRUE(framesUntil(arrived));
    }
    // Frames one at a time until the condition holds (a real-time bound for the socket).
    bool framesUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // A message as the connection dispatches a received one.
    static void deliver(signed char target, const std::string& text, int iconId, signed char canClick) {
        OPERATION_TipTo message;
        message.setResult(target);
        message.setMsg(text);
        message.setIconId(iconId);
        message.setCanClick(canClick);
        net()->processProtocol(&message);
    }

    // ---- the resource server ----
    // Frames and waits until the download manager has delivered what was asked.
    void deliverDownloads() { m_tDownloads.deliver(); }
    // The item icon of that id on the resource server, with a fixture picture's bytes.
    void serveIcon(int id, const std::string& fixturePicture) { m_tDownloads.serveIcon(id, fixturePicture); }

    // ---- the bag ----
    // An item of equipment for the slot, in the bag unless told otherwise.
    TOVRA::GameItem* equipment(int itemId, int slot, const std::string& name, int quality, bool inBag = true) {
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        item->m_nKind = 0;
        item->m_nItemId = itemId;
        item->m_nMakeId = itemId;
        item->m_cSlot = static_cast<signed char>(slot);
        item->m_cQuality = static_cast<signed char>(quality);
        item->m_strName = name.c_str();
        item->m_nIconId = -1;
        if (inBag) m_pBag->addObject(item);
        return item;
    }

    // ---- looking ----
    // The text of the first TTF label among the node's descendants, or "".
    static std::string labelText(engine::Node* node) {
        if (node == nullptr) return "";
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) return label->getString();
            const std::string inner = labelText(child);
            if (!inner.empty()) return inner;
        }
        return "";
    }
    // Every TTF and bitmap-font label text below the node, depth first.
    static void labelTexts(engine::Node* node, std::vector<std::string>& out) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) out.push_back(label->getString());
            if (auto* caption = dynamic_cast<engine::BitmapFontLabel*>(child)) out.push_back(caption->getString());
            labelTexts(child, out);
        }
    }
    // Frames for that long; what each new panel showed, in order (one
    // that was already up when the watch began does not count).
    std::vector<std::string> watchPanels(float seconds, const std::function<engine::Node*()>& panel,
                                         const std::function<std::string()>& text) {
        std::vector<std::string> shown;
        // Held, so that a later panel cannot take the address of a closed one.
        engine::Node* last = panel();
        if (last != nullptr) last->retain();
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            frames(1);
            engine::Node* now = panel();
            if (now != nullptr && now != last) shown.push_back(text());
            if (now != nullptr) now->retain();
            if (last != nullptr) last->release();
            last = now;
        }
        if (last != nullptr) last->release();
        return shown;
    }
    std::string tipText() const { return labelText(m_pTip->getChildByTag(xpTipTo::kPanelTag)); }
    void snapshot(const std::string& name) {
        director()->setRenderingEnabled(true);
        engine::Renderer::instance().installIntoDirector();
        frames(1);
        if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
            director()->frame().savePng(std::string(dir) + "/" + name + ".png");
        }
        director()->setRenderingEnabled(false);
    }

    xpTipTo* m_pTip = nullptr;
    xpEquipmentTipsNode* m_pEquip = nullptr;
    engine::Array* m_pBag = nullptr;  // retained
    peer::GameTestServer m_tGame;
    klibtest::KResDownloads m_tDownloads{[this] { frames(1); }};
};

}  // namespace prompttest
