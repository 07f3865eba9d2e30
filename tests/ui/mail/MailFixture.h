// Fixture for the mail tabs: the shell fixture's root layer (with the message
// processor, as in the running game) holding a test frame of the mail box's
// size, the loopback game server connected and answering by script, and on
// request the download manager settled against the loopback resource server,
// which serves the item icon 5. Frames are stepped one at a time while the
// real sockets catch up; pictures are saved when WIDGET_PICTURE_DIR is set.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "MAIL.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/TempFolder.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/Role.h"
#include "net/socket/HandlersOf.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetHandleNode.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "peer/http/ResourceTestServer.h"
#include "platform/IFileManager.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/FloatingTexts.h"
#include "qor/base/NotifyManager.h"
#include "ui/base/uiCircleLoading.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSetting.h"
#include "qor/base/qorSharedData.h"
#include "qor/speAction/qorSpeNotify.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/mail/xpMailContentNode.h"
#include "ui/mail/xpMailListNode.h"
#include "ui/mail/xpMailSystem.h"
#include "ui/mail/xpMailTitleItem.h"
#include "ui/mail/xpMailTitleLayer.h"
#include "ui/system/SystemFixture.h"

namespace mailtest {

// One title as the server lists it.
struct Title {
    int id;
    const char* text;
    bool read;
};

inline void fillList(MAIL_SendMailList& list, int pageNo, int pageCount, const std::vector<Title>& titles) {
    const int n = static_cast<int>(titles.size());
    DynArray<int> ids(n);
    DynArray<std::string> texts(n);
    DynArray<unsigned char> read(n);
    DynArray<std::string> senders(n);
    DynArray<unsigned char> flags(n);
    for (int i = 0; i < n; ++i) {
        ids[i] = titles[i].id;
        texts[i] = titles[i].text;
        read[i] = titles[i].read ? 1 : 0;
        senders[i] = u8"系统";
        flags[i] = 0;
    }
    list.setPageNo(pageNo);
    list.setPageCount(pageCount);
    list.setMailId(ids);
    list.setMailTitle(texts);
    list.setRead(read);
    list.setSender(senders);
    list.setHasAttachment(flags);
    list.setIsFee(flags);
}

// A mail; attachmentType -1 for none.
inline void fillDetail(MAIL_SendMailDetail& detail, int id, const std::string& content,
                       int attachmentType = -1, int iconId = 5, int count = 1) {
    detail.setId(id);
    detail.setSourceId(1);
    detail.setSourceName(u8"系统管理员");
    detail.setTitle(u8"奖励");
    detail.setContent(content);
    detail.setAttachmentType(attachmentType);
    detail.setAttachIconId(iconId);
    detail.setAttachCount(count);
    detail.setAttachmentName(u8"金币袋");
    detail.setPostTime("2024-05-01 12:00");
}

// Observes every message of main type 38 that reaches it (after the tab) and passes it on.
class Witness : public engine::Object {
  public:
    bool onMessage(AbstractData* message) {
        seen.emplace_back(message->getMainType(), message->getSubType());
        return false;
    }
    bool saw(int mainType, int subType) const {
        for (const auto& s : seen) {
            if (s.first == mainType && s.second == subType) return true;
        }
        return false;
    }
    std::vector<std::pair<int, int>> seen;
};

class MailFixture : public systemtest::SystemFixture {
  protected:
    void SetUp() override {
        // Frames draw nothing but the pictures (a drawn frame costs enough to run socket waits out).
        SystemFixture::SetUp();
        TOVRA::Role::shareRole()->m_nNewMailCount = 0;
        clearSpecialNotices();
        engine::Files::getInstance().addSearchPath(TEST_FIXTURES_DIR);
        ASSERT_TRUE(m_tServer.start());
        net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
        ASSERT_TRUE(m_tServer.waitForClients(1, 20000));
        m_pFrame = engine::Sprite::create("ui/renwushuxing/n_renwushuxing13.png");
        ASSERT_NE(m_pFrame, nullptr);
        m_pFrame->setAnchorPoint(engine::Point(0, 0));
        m_pFrame->setPosition(engine::Point(22, 30));
        root()->addChild(m_pFrame);
    }
    void TearDown() override {
        takeFloating();
        if (m_pFrame != nullptr) m_pFrame->removeFromParentAndCleanup(true);
        net()->unRegisterHandleSegment(&m_tWitness);
        net()->closeConnection();
        m_tServer.stop();
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        engine::PoolManager::drainMainPool();
        if (m_bResources) {
            engine::HttpClient::destroyInstance();
            qorNetResMgr::sharedResMgr()->setIsEffectDnsByNetwork(true);
            m_tResources.stop();
            IFileManager::m_strWriteablePath = m_strOldWritable;
        }
        engine::Files::getInstance().removeAllSearchPaths();
        clearSpecialNotices();
        TOVRA::Role::shareRole()->m_nNewMailCount = 0;
        SystemFixture::TearDown();
    }

    static qorNetConnect* net() { return qorNetConnect::sharedNetConnect(); }
    static void clearSpecialNotices() {
        engine::PoolScope pool;
        while (qorSharedData::sharedData()->popNotifyMsg() != nullptr) {
        }
    }

    // The download manager settled against the resource server, which serves icon 5.
    void startResources() {
        m_bResources = true;
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        engine::HttpClient::getInstance()->setTransport(nullptr);
        qorSetting::sharedQorSetting();
        CQDataGlobal::sharedData()->setGameAreaServer("");
        m_strOldWritable = IFileManager::m_strWriteablePath;
        IFileManager::m_strWriteablePath = m_tCache.path();
        std::ifstream icon(std::string(TEST_FIXTURES_DIR) + "/ui/klib/list_item_60x60.png", std::ios::binary);
        std::ostringstream bytes;
        bytes << icon.rdbuf();
        m_tServed.write("itemimage/itemImage_5.png", bytes.str());
        m_tServed.write("resconfig/resconfig_iphone", "");
        ASSERT_TRUE(m_tResources.start());
        m_tCache.write("cache/dnsjson/default.json", m_tResources.dnsDocument("http://game.test/"));
        m_tCache.write("cache/resconfig/resconfig_iphone", "");
        qorNetResMgr* manager = qorNetResMgr::sharedResMgr();
        manager->setIsEffectDnsByNetwork(false);
        manager->startConnectDns(m_tResources.dnsUrl().c_str());
        for (int i = 0; i < 20 && !manager->getIsReady(); ++i) {
            ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
            frames(1);
        }
        ASSERT_TRUE(manager->getIsReady());
    }

    // Frames one at a time, the waiting request written each time, until the
    // condition holds (a generous real-time bound for a loaded machine).
    bool framesUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            net()->sendNetData();
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The first request of that type the server got since the last look (taken from its queue).
    std::optional<peer::GameTestMessage> received(signed char mainType, signed char subType) {
        std::optional<peer::GameTestMessage> got;
        framesUntil([&] {
            got = m_tServer.waitForMessage(mainType, subType, 0);
            return got.has_value();
        });
        return got;
    }
    // No request of that type comes within a short bound.
    bool nothingSent(signed char mainType, signed char subType) {
        for (int i = 0; i < 5; ++i) {
            net()->sendNetData();
            frames(1);
        }
        return !m_tServer.waitForMessage(mainType, subType, 150).has_value();
    }
    // The busy spinner of a request that waits for its reply is up (it takes every touch).
    static bool spinnerShown() {
        ErrShowLayer* layer = NotifyManager::shareNotifyManager()->getErrShowLayer();
        return layer != nullptr && layer->getCircleLoading() != nullptr &&
               layer->getCircleLoading()->getParent() != nullptr;
    }
    // A tap in the middle of the node; true when the busy spinner was up as the touch
    // ended (what the tap sent waits for its reply; the spinner may go in the next frame).
    bool tapSendsWaiting(engine::Node* node) {
        const engine::Point at = middleOf(node);
        touchBegin(at);
        frames(1);
        touchEnd(at);
        const bool shown = spinnerShown();
        frames(1);
        return shown;
    }
    // Frames until every request was written, none waits for its reply and the spinner is gone.
    void settle() {
        EXPECT_TRUE(framesUntil([] { return waiting() == 0 && !spinnerShown(); }));
    }
    // Every request the server got so far taken from its queue.
    void drainRequests() {
        while (m_tServer.nextMessage(0).has_value()) {
        }
    }
    // Reply watches the connection keeps (requests waiting for their reply).
    static unsigned int waiting() {
        NetSocketConnection* connection = net()->getNetSocketConnection();
        return connection != nullptr ? connection->getConnection()->getWatchCount() : 0;
    }

    // The server pushes the message; frames until the client has dispatched it.
    void arrive(AbstractData& message) {
        bool dispatched = false;
        Probe probe(&dispatched, message.getMainType(), message.getSubType());
        net()->registerHandleSegment(handlesegment_selector(&Probe::onMessage), &probe, message.getMainType(),
                                     1);
        nettest::HandlersOf registered(&probe);
        ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(message)));
        EXPECT_TRUE(framesUntil([&] { return dispatched; })) << "the message never arrived";
    }
    // The next request of that type is answered with the message.
    void answer(signed char subType, AbstractData& reply) {
        m_tServer.script(38, subType, peer::GameTestReply::of(reply));
    }
    // A witness behind the tab (registered after it at the same priority).
    Witness& watchPassedOn() {
        net()->registerHandleSegment(handlesegment_selector(&Witness::onMessage), &m_tWitness, 38, 0);
        net()->registerHandleSegment(handlesegment_selector(&Witness::onMessage), &m_tWitness, -127, 0);
        return m_tWitness;
    }

    // A tab (the system tab unless named) shown in the frame (it enters at once).
    template <typename T = xpMailSystem>
    T* showTab() {
        T* tab = T::create();
        m_pFrame->addChild(tab);
        return tab;
    }
    // The tab shown with a first list reply (for that page) and the detail of
    // its first title (or of the mail given) laid out.
    template <typename T = xpMailSystem>
    T* showTabWith(int pageCount, const std::vector<Title>& titles, int detailId = -1, int pageNo = 0,
                   int attachmentType = -1) {
        MAIL_SendMailList list;
        fillList(list, pageNo, pageCount, titles);
        answer(15, list);
        MAIL_SendMailDetail detail;
        if (!titles.empty()) {
            fillDetail(detail, detailId >= 0 ? detailId : titles[0].id, u8"第一封信", attachmentType);
            answer(7, detail);
        }
        T* tab = showTab<T>();
        const int expected = titles.empty() ? -1 : detail.getId();
        EXPECT_TRUE(received(38, 15).has_value());
        EXPECT_TRUE(framesUntil([&] {
            return waiting() == 0 && (titles.empty() || tab->getContentNode()->getDetail().id == expected);
        }));
        m_tServer.clearScript();
        // The requests of the opening are taken from the server's queue.
        drainRequests();
        return tab;
    }

    static xpMailTitleLayer* page(xpMailProtocolManagement* tab, int n) { return tab->getListNode()->getPage(n); }
    // The page's titles in order.
    static std::vector<xpMailTitleItem*> titlesOf(xpMailTitleLayer* layer) {
        std::vector<xpMailTitleItem*> items;
        if (layer == nullptr) return items;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* item = dynamic_cast<xpMailTitleItem*>(child)) items.push_back(item);
        }
        return items;
    }
    static std::vector<int> idsOf(xpMailTitleLayer* layer) {
        std::vector<int> ids;
        for (xpMailTitleItem* item : titlesOf(layer)) ids.push_back(item->getTag());
        return ids;
    }
    static int pageCount(xpMailProtocolManagement* tab) {
        int n = 0;
        for (int i = 0; i <= xpMailListNode::kMaxPages; ++i) n += page(tab, i) != nullptr ? 1 : 0;
        return n;
    }
    // The floating texts of the notice manager, shown or queued (both emptied, the one shown taken off).
    std::vector<std::string> takeFloating() { return noticetest::takeFloatingTexts(root()); }
    static std::string pageLabel(xpMailProtocolManagement* tab) {
        return tab->getListNode()->getPageLabel()->getString();
    }
    static int selectedId(xpMailProtocolManagement* tab) {
        engine::MenuItem* item = tab->getListNode()->getMenu()->getSelectedItem();
        return item != nullptr ? item->getTag() : -1;
    }

    // Whether the tab's handler is registered for main type 38.
    static bool registered(xpMailProtocolManagement* tab) {
        qorNetHandleNode* node = net()->getHandleNodeFromMainType(38);
        return node != nullptr &&
               node->getTargetHandle(tab, handlesegment_selector(&xpMailProtocolManagement::handleSegmentFunc)) !=
                   nullptr;
    }
    // The panel's buttons, left to right.
    static std::vector<engine::MenuItemSprite*> buttonsOf(xpMailContentNode* panel) {
        std::vector<engine::MenuItemSprite*> items;
        for (engine::Node* menu : panel->getButtonNode()->getChildren()) {
            for (engine::Node* child : menu->getChildren()) {
                if (auto* item = dynamic_cast<engine::MenuItemSprite*>(child)) items.push_back(item);
            }
        }
        return items;
    }
    // The list's buttons (one menu each), left to right.
    static std::vector<engine::MenuItemSprite*> listButtonsOf(xpMailListNode* list) {
        std::vector<engine::MenuItemSprite*> items;
        for (engine::Node* child : list->getListBg()->getChildren()) {
            if (auto* menu = dynamic_cast<engine::Menu*>(child)) {
                items.push_back(dynamic_cast<engine::MenuItemSprite*>(menu->getChildren().front()));
            }
        }
        return items;
    }
    // The caption on a button's normal picture (its first bitmap-font label).
    static std::string captionOf(engine::MenuItemSprite* item) {
        if (item == nullptr || item->getNormalImage() == nullptr) return "<none>";
        return firstCaption(item->getNormalImage());
    }
    // The floating texts that come within the bound (at least one).
    std::vector<std::string> nextFloating() {
        std::vector<std::string> notices;
        framesUntil([&] {
            notices = takeFloating();
            return !notices.empty();
        });
        return notices;
    }

    // Touches in scene points (y up).
    static void touchBegin(const engine::Point& at) {
        engine::Surface::getInstance()->handleTouchesBegin(1, at.x, 640 - at.y);
    }
    static void touchMove(const engine::Point& at) {
        engine::Surface::getInstance()->handleTouchesMove(1, at.x, 640 - at.y);
    }
    static void touchEnd(const engine::Point& at) {
        engine::Surface::getInstance()->handleTouchesEnd(1, at.x, 640 - at.y);
    }
    using SystemFixture::tap;
    // The middle of a node in scene points.
    static engine::Point middleOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    // A tap in the middle of a node.
    void tap(engine::Node* node) {
        const engine::Point at = middleOf(node);
        touchBegin(at);
        frames(1);
        touchEnd(at);
        frames(1);
    }
    // A drag from the node's middle by dx, 10 points a frame, held still, lifted, and the snap run out.
    void drag(engine::Node* node, float dx) {
        const engine::Point from = middleOf(node);
        touchBegin(from);
        frames(1);
        const int steps = static_cast<int>(std::abs(dx) / 10);
        for (int i = 1; i <= steps; ++i) {
            touchMove(engine::Point(from.x + dx * i / steps, from.y));
            frames(1);
        }
        frames(10);
        touchEnd(engine::Point(from.x + dx, from.y));
        frames(90);
    }

    // The texts of every TTF label below the node.
    static std::vector<std::string> texts(engine::Node* node) {
        std::vector<std::string> all;
        collect(node, all);
        return all;
    }
    static bool shows(engine::Node* node, const std::string& text) {
        for (const std::string& t : texts(node)) {
            if (t == text) return true;
        }
        return false;
    }

    peer::GameTestServer m_tServer;
    engine::Sprite* m_pFrame = nullptr;  // a child of the root layer

  private:
    // Notes the arrival of one message type and passes it on.
    class Probe : public engine::Object {
      public:
        Probe(bool* flag, int mainType, int subType) : m_pFlag(flag), m_nMain(mainType), m_nSub(subType) {}
        bool onMessage(AbstractData* message) {
            if (message->getMainType() == m_nMain && message->getSubType() == m_nSub) *m_pFlag = true;
            return false;
        }

      private:
        bool* m_pFlag;
        int m_nMain;
        int m_nSub;
    };
    static std::string firstCaption(engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(child)) return label->getString();
            const std::string below = firstCaption(child);
            if (!below.empty()) return below;
        }
        return "";
    }
    static void collect(engine::Node* node, std::vector<std::string>& all) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) all.push_back(label->getString());
            collect(child, all);
        }
    }

    Witness m_tWitness;
    bool m_bResources = false;
    enginetest::TempFolder m_tCache;
    enginetest::TempFolder m_tServed;
    peer::ResourceTestServer m_tResources{m_tServed.path()};
    std::string m_strOldWritable;
};

}  // namespace mailtest
