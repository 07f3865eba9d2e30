// The server grid of the earlier login over a server array the test fills:
// four to a row with the role mark on the server holding roles, taps through
// the touch dispatcher that only select a server with roles and report one
// without, the role row, the load colours and the close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginRoadFixture.h"
#include "engine/base/Array.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Surface.h"
#include "engine/scene/TintLayer.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/loagin/CQActor.h"
#include "ui/loagin/CQCreatePlayerLayer.h"
#include "ui/loagin/CQServerListLayer.h"

namespace logintest {
namespace {

// Records the servers the list reports.
class ServerOwner : public engine::Object {
  public:
    void onServer(engine::Object* server) { reported.push_back(dynamic_cast<CQDataServerList*>(server)); }
    std::vector<CQDataServerList*> reported;
};

class ServerListLayerTest : public LoginRoadFixture {
  protected:
    // Six servers; the second holds two roles of this account.
    void fillServers() {
        for (int i = 0; i < 6; ++i) {
            CQDataServerList* server = CQDataServerList::create();
            server->setGroupName(std::string(u8"龙城") + std::to_string(i + 1));
            data()->getArrServerList()->addObject(server);
        }
        CQDataServerList* withRoles = data()->getServerListByIndex(1);
        withRoles->getActorList()->addObject(CQActor::create("Mira", 8, 30));
        withRoles->getActorList()->addObject(CQActor::create("Oren", 12, 12));
        withRoles->setCurrentActor(withRoles->getActorByIndex(1));
    }
    CQServerListLayer* listIn(engine::Node* box) {
        for (engine::Node* child : box->getChildren()) {
            if (CQServerListLayer* list = dynamic_cast<CQServerListLayer*>(child)) return list;
            if (CQServerListLayer* list = listIn(child)) return list;
        }
        return nullptr;
    }
    static engine::MenuItemSprite* serverItem(CQServerListLayer* list, int index) {
        return dynamic_cast<engine::MenuItemSprite*>(list->getListLayer()->getChildByTag(index));
    }
    // A tap at the centre of the node, through the touch dispatcher.
    void tapOn(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Point centre =
            node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        engine::Surface* surface = engine::Surface::getInstance();
        surface->handleTouchesBegin(1, centre.x, 640 - centre.y);
        surface->handleTouchesEnd(1, centre.x, 640 - centre.y);
        frames(1);
    }
};

TEST_F(ServerListLayerTest, TheGridShowsFourARowAndTapsOnlySelectAServerWithRoles) {
    fillServers();
    ServerOwner owner;
    engine::TintLayer* box = CQServerListLayer::createServerListOnLogin(
        &owner, static_cast<SEL_LoginObjectFunc>(&ServerOwner::onServer), nullptr);
    ASSERT_NE(box, nullptr);
    root()->addChild(box);
    CQServerListLayer* list = listIn(box);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getSelectedServerList(), data()->getServerListByIndex(0));  // the default server
    EXPECT_EQ(list->getListLayer()->getChildrenCount() - 1, 6u);                // and the mover

    // Four to a row, each row one cell and 10 points lower.
    const float cellHeight = 56;
    for (int i = 1; i < 6; ++i) {
        SCOPED_TRACE(i);
        engine::MenuItemSprite* item = serverItem(list, i);
        ASSERT_NE(item, nullptr);
        const float rowDrop = serverItem(list, 0)->getPositionY() - item->getPositionY();
        EXPECT_FLOAT_EQ(rowDrop, i < CQServerListLayer::kPerRow ? 0 : cellHeight + 10);
    }
    EXPECT_FLOAT_EQ(serverItem(list, 2)->getPositionX() - serverItem(list, 1)->getPositionX(), 160 + 10);
    // Every cell lies inside the grid's clip, every row starting at the same edge.
    const engine::Rect clip = list->getListLayer()->getClipRect();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const engine::Rect cell = serverItem(list, i)->boundingBox();
        EXPECT_GE(cell.getMinX(), clip.getMinX());
        EXPECT_LE(cell.getMaxX(), clip.getMaxX());
        EXPECT_GE(cell.getMinY(), clip.getMinY());
        EXPECT_LE(cell.getMaxY(), clip.getMaxY());
    }
    EXPECT_FLOAT_EQ(serverItem(list, 4)->getPositionX(), serverItem(list, 0)->getPositionX());
    // The role mark on the server with roles only (besides the caption and the status dot).
    EXPECT_EQ(serverItem(list, 1)->getChildrenCount(), serverItem(list, 0)->getChildrenCount() + 1);

    snapshot("ServerListLayer");

    CQDataServerList* withRoles = data()->getServerListByIndex(1);
    CQActor* current = withRoles->getCurrentActor();
    tapOn(serverItem(list, 1));
    EXPECT_EQ(list->getSelectedServerList(), withRoles);
    EXPECT_TRUE(owner.reported.empty());
    EXPECT_EQ(withRoles->getCurrentActor(), current);
    EXPECT_EQ(data()->getCurrentServerList(), nullptr);

    tapOn(serverItem(list, 4));
    EXPECT_EQ(list->getSelectedServerList(), data()->getServerListByIndex(4));
    EXPECT_EQ(owner.reported, (std::vector<CQDataServerList*>{data()->getServerListByIndex(4)}));

    // A tag beyond the array changes nothing.
    engine::Node* stray = engine::Node::create();
    stray->setTag(6);
    list->onClick_ServerList(stray);
    EXPECT_EQ(list->getSelectedServerList(), data()->getServerListByIndex(4));
    EXPECT_EQ(owner.reported.size(), 1u);
}

TEST_F(ServerListLayerTest, TheRoleRowTheLoadColoursAndTheCloseButton) {
    fillServers();
    ServerOwner owner;
    manager()->pushLayerAtOnce("CQLoginLayer", 0, false);
    ASSERT_NE(loginLayer(), nullptr);
    CQServerListLayer* list = CQServerListLayer::create(
        &owner, static_cast<SEL_LoginObjectFunc>(&ServerOwner::onServer), loginLayer());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->initServerList(engine::Size(900, 550)));
    root()->addChild(list);

    CQDataServerList* withRoles = data()->getServerListByIndex(1);
    list->setSelectedServerList(withRoles);
    list->initServerListActors();
    ASSERT_EQ(list->getActorMenu()->getChildrenCount(), 2u);
    EXPECT_NE(list->getActorMenu()->getChildByTag(257), nullptr);
    list->onClick_SelectPlayer(list->getActorMenu()->getChildByTag(257));
    EXPECT_EQ(withRoles->getCurrentActor(), withRoles->getActorByIndex(0));
    list->setSelectedServerList(data()->getServerListByIndex(3));
    list->initServerListActors();
    ASSERT_EQ(list->getActorMenu()->getChildrenCount(), 1u);
    list->onClick_SelectPlayer(list->getActorMenu()->getChildByTag(CQServerListLayer::kAddRoleTag));
    EXPECT_EQ(owner.reported, (std::vector<CQDataServerList*>{withRoles, data()->getServerListByIndex(3)}));

    struct Load {
        int load;
        const char* text;
        engine::Color3 colour;
    };
    const Load loads[] = {{0, u8"空闲", {0, 160, 10}},
                          {60, u8"空闲", {0, 160, 10}},
                          {61, u8"繁忙", {255, 100, 0}},
                          {80, u8"繁忙", {255, 100, 0}},
                          {81, u8"爆满", {255, 0, 0}}};
    for (const Load& l : loads) {
        SCOPED_TRACE(l.load);
        std::string text;
        const engine::Color3 colour = CQServerListLayer::getServerStateColor(l.load, text);
        EXPECT_EQ(text, l.text);
        EXPECT_EQ(colour, l.colour);
    }

    // Close leads to the role creation page.
    engine::Node* close = engine::Node::create();
    close->setTag(CQServerListLayer::kCloseTag);
    list->onClick_MenuItem(close);
    ASSERT_NE(loginLayer()->getCreatePlayerLayer(), nullptr);
    EXPECT_EQ(loginLayer()->getCreatePlayerLayer()->getParent(), loginLayer());
}

}  // namespace
}  // namespace logintest
