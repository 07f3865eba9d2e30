// The main menu of the heads-up layer: the bottom row kept in table order,
// the right column by menu kind, the float column from the tutorial's
// unlocks, opening and closing on the engine clock, touches held back while
// sliding, and the points the tutorial aims at.
#include <gtest/gtest.h>

#include <vector>

#include "ui/guide/GuideTables.h"
#include "engine/base/Array.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "scene/CQFuncMenuLayer.h"
#include "scene/CQMainMenuLayer.h"
#include "scene/CQMainSceneLayer.h"
#include "support/records/RoleModel.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"

namespace {

// Builds a CQMainMenuLayer in the fixture's scene and checks tags, positions and state after calls
// to its public methods. The cases start from open(), and tagsOf and floatTags turn a column into
// a plain list of tags, so order and membership are compared in one step. The role records, chat
// state, tutorial manager and server list are shared by the process, which is why SetUp and
// TearDown put them back around a case. Slides are stepped with seconds(), and their end positions
// are compared once enough time has been stepped.
xpGuideManagement* guide() {
    return xpGuideManagement::sharedXpGuideManagement();
}

// Records the tags handed to the handler.
class Handler : public engine::Object {
  public:
    // The cast is unchecked, so the sender has to be a node. Tags are kept in call order, which
    // lets a case compare the whole history of touches that were passed on.
    void onMenu(engine::Object* item) { tags.push_back(static_cast<engine::Node*>(item)->getTag()); }
    std::vector<int> tags;
};

// Keeps the array's order, so one comparison covers order, membership and count. The array must
// exist and hold nodes.
std::vector<int> tagsOf(engine::Array* items) {
    std::vector<int> out;
    for (unsigned int i = 0; i < items->count(); ++i) {
        out.push_back(static_cast<engine::Node*>(items->objectAtIndex(i))->getTag());
    }
    return out;
}

class CQMainMenuLayerTest : public widgettest::WidgetPictureFixture {
  protected:
    void SetUp() override {
        WidgetPictureFixture::SetUp();
        records::clearRoleModel();
        CQMainSceneLayer::mChatShowState = 0;
    }
    void TearDown() override {
        // The menu leaves the scene before the unlocks and the server list behind its entries are
        // put back.
        scene()->removeAllChildren();
        // The two unlocks set by the float column case; left on, they would break its expectation
        // that the column starts empty.
        for (int tag : {109, 113}) guidetest::setMenuItemState(tag, false);
        guidetest::idle();
        // The review entries the cases added go with it.
        CQDataGlobal::sharedData()->setCurrentServerList(nullptr);
        // The current entry was cleared just above, before the list drops its entries, so the
        // current server does not name an entry that has left the list.
        CQDataGlobal::sharedData()->getArrServerList()->removeAllObjects();
        records::clearRoleModel();
        WidgetPictureFixture::TearDown();
    }
    // The scene takes the menu as a child, so the returned pointer is borrowed and is not to be
    // used after TearDown removes the children.
    CQMainMenuLayer* open() {
        CQMainMenuLayer* menu = CQMainMenuLayer::create();
        scene()->addChild(menu);
        return menu;
    }
    static std::vector<int> floatTags(CQMainMenuLayer* menu) {
        std::vector<int> out;
        for (engine::Node* item : menu->getRightFloatMenu()->getChildren()) out.push_back(item->getTag());
        return out;
    }
};

TEST_F(CQMainMenuLayerTest, BottomRowKeepsTableOrder) {
    CQMainMenuLayer* menu = open();
    EXPECT_EQ(tagsOf(menu->getBottomItems()), std::vector<int>{100});

    menu->addMainMenuItem(101);
    menu->addMainMenuItem(104);
    // 101 was added before 104 yet stands after it: an entry's place does not come from the order
    // of the calls.
    ASSERT_EQ(tagsOf(menu->getBottomItems()), (std::vector<int>{100, 104, 101}));
    for (unsigned int i = 0; i < 3; ++i) {
        auto* item = static_cast<engine::Node*>(menu->getBottomItems()->objectAtIndex(i));
        // Entries lie at 0, 90 and 180 and are 90 wide, so they follow one another without a gap.
        EXPECT_FLOAT_EQ(item->getPositionX(), 90.0f * i);
        EXPECT_FLOAT_EQ(item->getContentSize().width, 90);
    }
    const engine::Rect button = menu->getMainButton()->boundingBox();
    // The open x is the button's left edge less the row's length, here 3 entries of 90 = 270, so
    // it depends on how many entries the row holds.
    EXPECT_FLOAT_EQ(menu->getBottomOpenPosition().x, button.getMinX() - 270);
    EXPECT_FLOAT_EQ(menu->getBottomLayer()->getPositionX(), 960);  // closed: out of sight

    // A tag already in the row and a tag of no list change nothing.
    menu->addMainMenuItem(104);
    menu->addMainMenuItem(199);
    EXPECT_EQ(tagsOf(menu->getBottomItems()), (std::vector<int>{100, 104, 101}));
    EXPECT_FALSE(menu->canAddMainMenuItem(101));
    // The index is a place in the row's table and needs no menu object. 112 belongs to the right
    // column, hence -1.
    EXPECT_EQ(CQMainMenuLayer::getMainMenuBottomIndex(108), 6);
    EXPECT_EQ(CQMainMenuLayer::getMainMenuBottomIndex(112), -1);

    // Function icon tags go to the function menu.
    menu->getFuncMenu()->setMenuItemVisible(304, false);
    // 304 was hidden just before, so finding it visible afterwards shows that the call reached the
    // function menu.
    menu->addMainMenuItem(304);
    EXPECT_TRUE(menu->getFuncMenu()->getFuncItemByTag(304)->isVisible());
    EXPECT_EQ(menu->getMenuItemByTag(304), menu->getFuncMenu()->getFuncItemByTag(304));
    EXPECT_EQ(menu->getMenuItemByTag(107), nullptr);  // the right column is not searched
}

TEST_F(CQMainMenuLayerTest, RightAndFloatColumns) {
    CQMainMenuLayer* menu = open();
    CQDataServerList* review = CQDataServerList::create();
    review->setOpenUdid("0");
    CQDataGlobal::sharedData()->getArrServerList()->addObject(review);
    struct Case {
        int kind;
        bool examine;
        std::vector<int> tags;
    };
    // Kind 3 lists all three entries and kind 1 leaves out 112. Making the review entry the
    // current server also takes 112 away from kind 3, and kind 0 keeps 110 alone.
    const Case cases[] = {
        {3, false, {112, 107, 110}},
        {1, false, {107, 110}},
        {3, true, {107, 110}},
        {0, false, {110}},
    };
    for (const Case& c : cases) {
        CQDataGlobal::sharedData()->setCurrentServerList(c.examine ? review : nullptr);
        // The same menu is filled again for each case, so the call has to replace the column:
        // after three entries for kind 3, kind 1 must show two.
        menu->initMenuItem(c.kind);
        EXPECT_EQ(tagsOf(menu->getRightItems()), c.tags) << c.kind << c.examine;
        for (unsigned int i = 0; i < menu->getRightItems()->count(); ++i) {
            auto* item = static_cast<engine::Node*>(menu->getRightItems()->objectAtIndex(i));
            // Entries close up from the top at 0, -90 and -180; without 112, the entry 107 moves
            // from -90 to 0.
            EXPECT_EQ(item->getPosition(), engine::Point(41, -90.0f * i));
        }
        EXPECT_FLOAT_EQ(menu->getRightLayer()->getPositionY(), -200);
    }
    CQDataGlobal::sharedData()->setCurrentServerList(nullptr);

    // The float column: unlocked entries only, from y 472 down, 8 apart.
    EXPECT_TRUE(floatTags(menu).empty());
    // The unlock has to be set before the entry is added, because an entry still locked does not
    // join the column.
    guidetest::setMenuItemState(113, true);
    menu->addMainMenuItem(113);
    EXPECT_EQ(floatTags(menu), std::vector<int>{113});
    guidetest::setMenuItemState(109, true);
    menu->addMainMenuItem(109);
    // 113 was added first but 109 stands above it, so adding places an entry by its rank and moves
    // the others.
    ASSERT_EQ(floatTags(menu), (std::vector<int>{109, 113}));
    const std::vector<engine::Node*>& items = menu->getRightFloatMenu()->getChildren();
    EXPECT_EQ(items[0]->getPosition(), engine::Point(906, 472));
    // One entry height of 72 and the gap of 8 below the first gives y 392.
    EXPECT_EQ(items[1]->getPosition(), engine::Point(906, 472 - 72 - 8));
}

TEST_F(CQMainMenuLayerTest, OpeningClosingAndTouches) {
    CQMainMenuLayer* menu = open();
    // The test holds its own reference until the release at its end, because the tags are read
    // after the last touch.
    Handler* handler = new Handler();
    menu->setMenuHandler(engine::ObjectCallback(handler, &Handler::onMenu));
    menu->addMainMenuItem(101);
    engine::MenuItem* main = menu->getMainButton();

    // The main button toggles the state. The state, the chat state, the moving flag and the
    // tutorial's pause are all set within this call, before a frame runs.
    main->activate();
    EXPECT_EQ(menu->getMainMenuState(), 1);
    EXPECT_EQ(CQMainSceneLayer::mChatShowState, 3);
    EXPECT_TRUE(menu->getMenuMoving());
    EXPECT_FALSE(guide()->isGuideLayerEnable());
    // Kept to be compared by pointer after the second opening: the same action still in place
    // means that the slide was not restarted.
    engine::Action* sliding = menu->getBottomLayer()->getActionByTag(CQMainMenuLayer::kActionSlide);
    ASSERT_NE(sliding, nullptr);
    seconds(0.25f);
    menu->setMainMenuState(1);  // opening again runs nothing new
    EXPECT_EQ(menu->getBottomLayer()->getActionByTag(CQMainMenuLayer::kActionSlide), sliding);

    // While sliding a bottom entry is held back, a function icon is passed on.
    menu->getMenuItemByTag(101)->activate();
    menu->getMenuItemByTag(306)->activate();
    EXPECT_EQ(handler->tags, std::vector<int>{306});

    // With the 0.25 s above this makes 0.85 s, by which time the slide is over, the moving flag is
    // cleared and the tutorial's layer is enabled again.
    seconds(0.6f);
    EXPECT_EQ(menu->getBottomLayer()->getPosition(), menu->getBottomOpenPosition());
    EXPECT_EQ(menu->getRightLayer()->getPosition(), menu->getRightOpenPosition());
    EXPECT_FLOAT_EQ(main->getRotation(), 90);
    EXPECT_FLOAT_EQ(menu->getMenuBackground()->getPositionY(),
                    menu->getMenuBackground()->getContentSize().height);
    EXPECT_FALSE(menu->getMenuMoving());
    EXPECT_TRUE(guide()->isGuideLayerEnable());
    // The float column moves aside by 120 while the menu is open and returns to 0 on closing.
    EXPECT_FLOAT_EQ(menu->getRightFloatMenu()->getPositionX(), 120);
    menu->getMenuItemByTag(101)->activate();
    EXPECT_EQ(handler->tags, (std::vector<int>{306, 101}));

    // Where the tutorial points: the entry's centre on the open row.
    engine::Node* skill = menu->getMenuItemByTag(101);
    const engine::Point at = menu->getMenuItemWorldPoint(101);
    // With 100 and 101 in the row the entry stands at 90, and half of 90 less 8 is 41, so the
    // point lies 131 right of the row's open x.
    EXPECT_FLOAT_EQ(at.x, skill->getPositionX() + menu->getBottomOpenPosition().x + (90 - 8) / 2.0f);
    EXPECT_FLOAT_EQ(at.y, menu->getBottomOpenPosition().y + skill->getContentSize().height / 2 + 16);
    guidetest::loadFixtureTables();
    guide()->guideBegin(2);  // one step on no menu item
    ASSERT_TRUE(guide()->isGuideing());
    // 111 has no entry in this menu. The answer is then the zero point, and the running tutorial
    // is ended, since it was confirmed as running just above.
    EXPECT_EQ(menu->getMenuItemWorldPoint(111), engine::Point(0, 0));
    EXPECT_FALSE(guide()->isGuideing());

    snapshot("main_menu_open");

    main->activate();
    EXPECT_EQ(menu->getMainMenuState(), 0);
    EXPECT_EQ(CQMainSceneLayer::mChatShowState, 1);
    seconds(1);
    EXPECT_FLOAT_EQ(menu->getBottomLayer()->getPositionX(), 960);
    EXPECT_FLOAT_EQ(menu->getRightLayer()->getPositionY(), -200);
    EXPECT_FLOAT_EQ(main->getRotation(), 0);
    EXPECT_FLOAT_EQ(menu->getRightFloatMenu()->getPositionX(), 0);
    EXPECT_EQ(handler->tags, (std::vector<int>{306, 101}));  // the main button is never passed on
    handler->release();
}

TEST_F(CQMainMenuLayerTest, CopyHidesTheMenu) {
    CQMainMenuLayer* menu = open();
    menu->setMenuItemVisibleForCopy(true);
    EXPECT_FALSE(menu->getMainButton()->isVisible());
    EXPECT_FALSE(menu->getChildByTag(CQMainMenuLayer::kTagBottomClip)->isVisible());
    EXPECT_FALSE(menu->getChildByTag(CQMainMenuLayer::kTagRightClip)->isVisible());
    EXPECT_FALSE(menu->getFuncMenu()->getFuncItemByTag(306)->isVisible());
    menu->setMenuItemVisibleForCopy(false);
    EXPECT_TRUE(menu->getMainButton()->isVisible());
    EXPECT_TRUE(menu->getFuncMenu()->getFuncItemByTag(306)->isVisible());
    // 314 was not showing before the copy, and leaving the copy must not show it: its visibility
    // follows its own state, which is set below.
    EXPECT_FALSE(menu->getFuncMenu()->getFuncItemByTag(314)->isVisible());

    menu->setCurrExclamationState(true);
    EXPECT_TRUE(menu->getFuncMenu()->getFuncItemByTag(314)->isVisible());
    menu->setCurrMailState(false);
    EXPECT_FALSE(menu->getFuncMenu()->getFuncItemByTag(312)->isVisible());
}

}  // namespace
