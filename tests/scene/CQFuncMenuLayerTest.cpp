// The function icon menu: which icons the role's icon states and the
// tutorial's unlocks make and where they stand, badges, notice marks, the
// rebuild on request, and the path-finding button fed from the loopback
// resource server (including a layer that closes before its picture comes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/guide/GuideTables.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "qor/base/qorSharedData.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "scene/CQFuncMenuLayer.h"
#include "support/records/RoleModel.h"
#include "ui/activity/xpShareData.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/guide/xpTipTo.h"
#include "ui/guide/xpTipToTargetManagement.h"
#include "ui/klib/KlibResFixture.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"

namespace {

class CQFuncMenuLayerTest : public klibtest::KlibResFixture {
  protected:
    void SetUp() override {
        KlibResFixture::SetUp();
        records::clearRoleModel();
        for (int tag = 300; tag <= 320; ++tag) guidetest::setMenuItemState(tag, true);
        xpTipToTargetManagement::sharexpTipToTargetManagement()->setShow(0);
    }
    void TearDown() override {
        for (int tag = 300; tag <= 320; ++tag) guidetest::setMenuItemState(tag, false);
        for (int tag : {302, 306, 310}) xpShareData::shareXpShareData()->setTargetTimes(tag, 0);
        // The review entries the cases added go with it.
        CQDataGlobal::sharedData()->setCurrentServerList(nullptr);
        CQDataGlobal::sharedData()->getArrServerList()->removeAllObjects();
        xpTipToTargetManagement* marker = xpTipToTargetManagement::sharexpTipToTargetManagement();
        marker->setShow(0);
        marker->getTargetTipTo()->removeFromParentAndCleanup(false);
        records::clearRoleModel();
        scene()->removeAllChildren();
        KlibResFixture::TearDown();
    }
    CQFuncMenuLayer* open() {
        CQFuncMenuLayer* layer = CQFuncMenuLayer::create();
        scene()->addChild(layer);
        return layer;
    }
    static std::vector<int> tags(CQFuncMenuLayer* layer) {
        std::vector<int> out;
        for (engine::Node* item : layer->getMenu()->getChildren()) out.push_back(item->getTag());
        return out;
    }
    static bool has(CQFuncMenuLayer* layer, int tag) { return layer->getFuncItemByTag(tag) != nullptr; }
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
    // The text of the first TTF label among the node's descendants, or "".
    static std::string labelText(engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) return label->getString();
            const std::string inner = labelText(child);
            if (!inner.empty()) return inner;
        }
        return "";
    }
    size_t postsNaming(const std::string& name) const {
        size_t n = 0;
        for (const auto& post : server().posts()) {
            for (const std::string& file : post) n += file.find(name) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(CQFuncMenuLayerTest, IconLayout) {
    CQFuncMenuLayer* layer = open();
    const float pathWidth = layer->getPathfindingItem()->getContentSize().width;
    const float rowStart = 960 - pathWidth + 20;

    // The first icon state (all 1): no first charge, seven days or world boss.
    for (int tag : {309, 310, 319}) EXPECT_FALSE(has(layer, tag)) << tag;
    // Rows run leftwards 8 apart, from the cursor at the right.
    struct Row {
        std::vector<int> tags;
        float bottom;
    };
    const Row rows[] = {{{306, 301, 302, 304, 318}, 640 - 90}, {{307, 320}, 640 - 168}};
    for (const Row& row : rows) {
        float right = rowStart - 8;
        for (int tag : row.tags) {
            engine::MenuItem* item = layer->getFuncItemByTag(tag);
            ASSERT_NE(item, nullptr) << tag;
            const engine::Rect box = item->boundingBox();
            EXPECT_FLOAT_EQ(box.getMaxX(), right) << tag;
            EXPECT_FLOAT_EQ(box.getMinY(), row.bottom) << tag;
            EXPECT_FLOAT_EQ(box.size.width, 72) << tag;
            right = box.getMinX() - 8;
        }
    }
    // The column goes down from (8, 510) in steps of 8.
    EXPECT_EQ(layer->getFuncItemByTag(316)->boundingBox().origin, engine::Point(8, 510 - 8 - 72));
    EXPECT_EQ(layer->getFuncItemByTag(317)->boundingBox().origin, engine::Point(8, 510 - 8 - 72 - 8 - 72));
    // Fixed buttons at start: path-finding hidden, mail shown, attention hidden.
    EXPECT_FALSE(layer->getFuncItemByTag(311)->isVisible());
    EXPECT_TRUE(layer->getFuncItemByTag(312)->isVisible());
    EXPECT_FALSE(layer->getFuncItemByTag(314)->isVisible());

    // A locked routine icon keeps its slot; addFuncMenuItem shows it in place.
    guidetest::setMenuItemState(302, false);
    layer->initMenuItem(3);
    engine::MenuItem* daily = layer->getFuncItemByTag(302);
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(daily->isVisible());
    EXPECT_FLOAT_EQ(layer->getFuncItemByTag(304)->boundingBox().getMaxX(),
                    daily->boundingBox().getMinX() - 8);
    layer->addFuncMenuItem(302);
    EXPECT_TRUE(daily->isVisible());

    // Badges: none for 0, "n" for 10, the digit below.
    TOVRA::Role::shareRole()->m_nDailyTaskCount = 0;
    xpShareData::shareXpShareData()->setTargetTimes(306, 10);
    xpShareData::shareXpShareData()->setTargetTimes(302, 3);
    layer->initMenuItem(3);
    EXPECT_EQ(labelText(layer->getFuncItemByTag(301)), "");
    EXPECT_EQ(labelText(layer->getFuncItemByTag(306)), "n");
    EXPECT_EQ(labelText(layer->getFuncItemByTag(302)), "3");

    // The world boss icon with its state 0, and a copy's kind without icons.
    TOVRA::Role::shareRole()->m_arrRewardIconShow[2] = 0;
    layer->initMenuItem(3);
    EXPECT_TRUE(has(layer, 319));
    EXPECT_FLOAT_EQ(layer->getFuncItemByTag(319)->boundingBox().getMaxX(),
                    layer->getFuncItemByTag(307)->boundingBox().getMinX() - 8);
    EXPECT_FLOAT_EQ(layer->getFuncItemByTag(320)->boundingBox().getMaxX(),
                    layer->getFuncItemByTag(319)->boundingBox().getMinX() - 8);
    layer->initMenuItem(1);
    EXPECT_EQ(tags(layer), (std::vector<int>{311, 312, 314}));

    // Review mode leaves the fixed buttons alone.
    setReview(true);
    layer->initMenuItem(3);
    EXPECT_EQ(tags(layer), (std::vector<int>{311, 312, 314}));
    setReview(false);

    // A short icon-state array: element 2 is missing, so no world boss icon.
    DynArray<signed char> two(2);
    two[0] = 0;
    two[1] = 0;
    TOVRA::Role::shareRole()->m_arrRewardIconShow = two;
    layer->initMenuItem(3);
    EXPECT_TRUE(has(layer, 309));
    EXPECT_TRUE(has(layer, 310));
    EXPECT_FALSE(has(layer, 319));
    // The second row: shop, seven days, first charge, money tree.
    EXPECT_LT(layer->getFuncItemByTag(309)->getPositionX(), layer->getFuncItemByTag(310)->getPositionX());
    EXPECT_LT(layer->getFuncItemByTag(320)->getPositionX(), layer->getFuncItemByTag(309)->getPositionX());

    // The feature prompt's marker, while shown, is moved into a disabled item at (40, 120).
    EXPECT_FALSE(has(layer, 315));
    engine::Node* prompt = xpTipToTargetManagement::sharexpTipToTargetManagement()->getTargetTipTo();
    prompt->setContentSize(engine::Size(50, 30));
    scene()->addChild(prompt);
    xpTipToTargetManagement::sharexpTipToTargetManagement()->setShow(1);
    layer->initMenuItem(3);
    engine::MenuItem* tip = layer->getFuncItemByTag(315);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(prompt->getParent(), tip);
    EXPECT_FALSE(tip->isEnabled());
    EXPECT_EQ(tip->getPosition(), engine::Point(40, 120));
    EXPECT_EQ(tip->getContentSize(), engine::Size(50, 30));
}

TEST_F(CQFuncMenuLayerTest, NoticeMarksAndTheRebuildOnRequest) {
    TOVRA::Role::shareRole()->m_arrRewardIconShow[0] = 0;
    CQFuncMenuLayer* layer = open();
    // The first-charge icon comes with its mark.
    ASSERT_NE(CQFuncMenuLayer::findNotifyMark(layer->getFuncItemByTag(309)), nullptr);

    engine::MenuItem* goal = layer->getFuncItemByTag(306);
    EXPECT_EQ(CQFuncMenuLayer::findNotifyMark(goal), nullptr);
    layer->setFuncNotifyFlag(306, false);  // clearing without a mark does nothing
    layer->setFuncNotifyFlag(306, true);
    layer->setFuncNotifyFlag(306, true);
    int marks = 0;
    for (engine::Node* child : goal->getChildren()) marks += child->getZOrder() == -100 ? 1 : 0;
    EXPECT_EQ(marks, 1);
    engine::Node* mark = CQFuncMenuLayer::findNotifyMark(goal);
    const float before = mark->getRotation();
    frames(30);
    EXPECT_NE(mark->getRotation(), before);
    EXPECT_EQ(mark->getPosition(), engine::Point(36, 36));
    layer->setFuncNotifyFlag(306, false);
    EXPECT_EQ(CQFuncMenuLayer::findNotifyMark(goal), nullptr);
    layer->setFuncNotifyFlag(313, true);  // no such icon: nothing

    // Touched once, the first-charge icon is rebuilt without its mark.
    layer->setFuncNotifyFlag(309, false);
    layer->initMenuItem(3);
    ASSERT_NE(layer->getFuncItemByTag(309), nullptr);
    EXPECT_EQ(CQFuncMenuLayer::findNotifyMark(layer->getFuncItemByTag(309)), nullptr);

    // A rebuild asked for in a copy waits for the ordinary map. The old item is held, so that the
    // rebuilt one cannot be given its freed address.
    engine::MenuItem* old = layer->getFuncItemByTag(306);
    ASSERT_NE(old, nullptr);
    old->retain();
    qorSharedData::sharedData()->m_nCopyType = 1;
    CQFuncMenuLayer::resetMenuItem();
    frames(3);
    EXPECT_EQ(layer->getFuncItemByTag(306), old);
    EXPECT_TRUE(CQFuncMenuLayer::getResetMenuItem());
    qorSharedData::sharedData()->m_nCopyType = 0;
    frames(1);
    EXPECT_NE(layer->getFuncItemByTag(306), old);
    EXPECT_FALSE(CQFuncMenuLayer::getResetMenuItem());
    old->release();
}

TEST_F(CQFuncMenuLayerTest, MailAttentionAndCopyVisibility) {
    CQFuncMenuLayer* layer = open();
    engine::MenuItem* mail = layer->getFuncItemByTag(312);
    engine::MenuItem* attention = layer->getFuncItemByTag(314);
    layer->showExclamationItem();
    const float half = mail->getContentSize().width / 2;
    EXPECT_FLOAT_EQ(mail->getPositionX(), 480 - half - 5);
    EXPECT_FLOAT_EQ(attention->getPositionX(), 480 + half + 5);
    layer->hideMailMenuItem();
    EXPECT_FALSE(mail->isVisible());
    EXPECT_FLOAT_EQ(attention->getPositionX(), 480 + half + 5);  // left where it stands
    layer->showMailMenuItem();
    EXPECT_FLOAT_EQ(mail->getPositionX(), 480 - half - 5);

    // Hidden for a copy and back: every item as it was.
    guidetest::setMenuItemState(304, false);
    layer->initMenuItem(3);
    layer->setAllMenuItemVisible(false);
    for (engine::Node* item : layer->getMenu()->getChildren())
        EXPECT_FALSE(item->isVisible()) << item->getTag();
    layer->setAllMenuItemVisible(true);
    EXPECT_FALSE(layer->getFuncItemByTag(304)->isVisible());
    EXPECT_FALSE(layer->getFuncItemByTag(311)->isVisible());
    EXPECT_TRUE(layer->getFuncItemByTag(306)->isVisible());
    EXPECT_TRUE(mail->isVisible());
}

TEST_F(CQFuncMenuLayerTest, PathfindingButtonFromTheServer) {
    startReady();
    serveIcon(21, "ui/klib/quadrants_100x100.png");
    serveIcon(22, "ui/klib/quadrants_100x100.png");
    CQFuncMenuLayer* layer = open();
    engine::MenuItemSprite* button = layer->getPathfindingItem();
    layer->addFuncMenuItem(311);
    layer->setPathfindingName(u8"寻路");
    engine::Node* builtIn = button->getNormalImage();

    layer->setPathfindingImageID(21, 2);
    layer->setPathfindingImageID(21, 2);
    deliver();
    EXPECT_EQ(postsNaming("itemImage_21.png"), 1u);
    EXPECT_NE(button->getNormalImage(), builtIn);
    auto* picture = dynamic_cast<engine::Sprite*>(button->getNormalImage());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isFlipX());
    TOVRA::AnimatePlayer* mark = layer->getTaskStateMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->getAnimateIndex(), 2);
    // The name under the button.
    const engine::Rect box = button->boundingBox();
    EXPECT_EQ(layer->getPathfindingNameLabel()->getPosition(),
              engine::Point(box.getMidX(), box.getMinY() + 15));

    // A new state with the same picture still moves the mark.
    layer->setPathfindingImageID(21, 3);
    EXPECT_EQ(mark->getAnimateIndex(), 0);
    EXPECT_EQ(postsNaming("itemImage_21.png"), 1u);

    // -2: the built-in picture, no mark.
    layer->setPathfindingImageID(-2, 1);
    EXPECT_FALSE(mark->isVisible());
    auto* own = dynamic_cast<engine::Sprite*>(button->getNormalImage());
    ASSERT_NE(own, nullptr);
    EXPECT_FLOAT_EQ(own->getContentSize().width, 100);
    snapshot("func_menu_pathfinding");

    // A layer that closes before its picture arrives is not called back.
    layer->setPathfindingImageID(22, 2);
    layer->retain();  // to look at it afterwards
    layer->removeFromParent();
    engine::PoolManager::drainMainPool();
    deliver();
    EXPECT_EQ(postsNaming("itemImage_22.png"), 1u);
    EXPECT_EQ(button->getNormalImage(), own);  // the closed layer kept its picture
    layer->release();
}

}  // namespace
