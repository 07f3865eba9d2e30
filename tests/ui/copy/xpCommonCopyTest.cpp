// The common copy screen against the loopback game server: chapters stepped
// with the arrows, a copy's drops and the day's count, a closed copy's
// conditions, the buttons following the selection, the hand-over of 107/8,
// the server's chapter updates while nodes show them, the grey or plain look
// of the copies and the map panel's move, and the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "gameunit/GameItem.h"
#include "qor/base/NotifyManager.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/copy/CommonCopyFixture.h"
#include "ui/copy/qorSendGoInCommonCopy.h"
#include "ui/copy/qorSendGoInCopyDetail.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/shop/xpMall.h"

namespace copytest {
namespace {

// Adds readers for what the screen shows: rich text, shader programs and drop cells. They walk the
// live node tree, so their result holds for the moment of the call, and the pointers they return
// are borrowed from the tree.
class xpCommonCopyTest : public CommonCopyFixture {
  protected:
    // The texts of the rich-text lines under a node, in order.
    static void collectLines(engine::Node* node, std::vector<std::string>& out) {
        // Depth first: a line is added before the nodes below it are visited, so the order is that
        // of the child lists. The vector is appended to and not cleared, so callers pass an empty
        // one.
        for (engine::Node* child : node->getChildren()) {
            if (auto* line = dynamic_cast<qorHyperTextLayer*>(child)) {
                std::string text;
                for (engine::Object* label : *line->getLabels()) {
                    // One line may be split into several label runs; they are joined, and labels
                    // of other kinds add nothing.
                    if (auto* run = dynamic_cast<engine::TtfLabel*>(label)) text += run->getString();
                }
                out.push_back(text);
            }
            collectLines(child, out);
        }
    }
    // A node without a program gives an empty string, so a comparison fails in the test instead of
    // reading through null.
    static std::string programOf(engine::Node* node) {
        return node->getShaderProgram() != nullptr ? node->getShaderProgram()->getKey() : std::string();
    }
    // Looks at the direct children of the drop row and keeps their order, so index 1 is the second
    // cell added. Other nodes in the row are skipped.
    static std::vector<xpBeiBaoGeDes*> dropCells(xpCommonCopy* screen) {
        std::vector<xpBeiBaoGeDes*> cells;
        for (engine::Node* child : screen->getDropRow()->getChildren()) {
            if (auto* cell = dynamic_cast<xpBeiBaoGeDes*>(child)) cells.push_back(cell);
        }
        return cells;
    }
};

TEST_F(xpCommonCopyTest, TheChaptersStepWithTheArrowsAndACopyShowsItsDropsAndTheDayCount) {
    xpCommonCopy* copies = openWithChapters();
    ASSERT_NE(copies, nullptr);
    frames(1);
    EXPECT_FALSE(manager()->getLayer("CQMainSceneLayer")->isVisible());
    EXPECT_EQ(copies->getCurPos(), 0);
    EXPECT_STREQ(copies->getChapterNameLabel()->getString(), u8"第一章迷雾森林");
    EXPECT_FALSE(copies->getLeftArrow()->isEnabled());
    EXPECT_TRUE(copies->getRightArrow()->isEnabled());
    ASSERT_EQ(copyNodes(copies).size(), 3u);

    // The server's default chapter, then back and forth with the arrows.
    COMMONCOPY_SendDefaultSelChapter chosen;
    // Ids and positions differ by one in this list: chapter id 2 sits at position 1.
    chosen.setChapterId(2);
    deliver(chosen);
    EXPECT_EQ(copies->getCurPos(), 1);
    EXPECT_STREQ(copies->getChapterNameLabel()->getString(), u8"第二章熔火山谷");
    EXPECT_TRUE(copies->getLeftArrow()->isEnabled());
    EXPECT_FALSE(copies->getRightArrow()->isEnabled());
    // At the last chapter a press on the right arrow must leave the position alone; the left arrow
    // gets the same check at position 0 further down.
    copies->getRightArrow()->activate();
    EXPECT_EQ(copies->getCurPos(), 1);
    copies->getLeftArrow()->activate();
    EXPECT_EQ(copies->getCurPos(), 0);
    EXPECT_EQ(copies->getCurChapter()->getChapterId(), 1);
    copies->getLeftArrow()->activate();
    EXPECT_EQ(copies->getCurPos(), 0);

    // A copy: its drops are asked for with the packed id, and come as cells.
    pick(copies, 1);
    const auto asked = sent(107, 4);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<COMMONCOPY_GetCommonCopyDropDetail>()->getCopyId(), packed(1, 1));
    EXPECT_TRUE(copyNode(copies, 1)->isSelected());
    EXPECT_TRUE(copies->getEnterButton()->isEnabled());
    EXPECT_TRUE(copies->getHangButton()->isEnabled());
    COMMONCOPY_SendCommonCopyDropDetail drops;
    drops.setCopyId(packed(1, 1));
    drops.setItemIds(records::arrayOf<int>({8101, 8102}));
    drops.setItemIconIds(records::arrayOf<int>({kDropIcon, kDropIcon}));
    deliver(drops);
    const std::vector<xpBeiBaoGeDes*> cells = dropCells(copies);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1]->getGameItem()->getItemId(), 8102);
    // Neighbouring cells overlap by 9 points: with cells 80 wide the second would start at 71.
    EXPECT_FLOAT_EQ(cells[1]->getPositionX(), cells[0]->getContentSize().width - 9);
    EXPECT_STREQ(copies->getFirstKillLabel()->getString(), u8"首杀:流云");
    // The answer is also written into the copy's record, not just drawn as cells.
    EXPECT_EQ(copies->findCopyDesc(packed(1, 1))->getItemIds().length(), 2);
    // Pressing the selected copy again asks nothing.
    pick(copies, 1);
    EXPECT_TRUE(nothingSent(107, 4));

    COMMONCOPY_SendCommonCopyDayCount day;
    day.setFreeCount(0);
    day.setCurCount(3);
    day.setNeedFatigue(6);
    deliver(day);
    // The 3 and the 6 come from the message; the 15 is in no field set here.
    EXPECT_STREQ(copies->getDayLabel()->getString(), u8"今日已进行副本3/15次,本次副本消耗体力:6");
    EXPECT_EQ(xpCommonCopyShareData::sharedXpCommonCopyShareData()->m_sCurCount, 3);

    // A drop cell tapped asks for its tip.
    frames(2);
    // Called with the item id directly instead of through a simulated touch. The screen remembers
    // the id it asked about, which is checked below along with the request.
    copies->touchRewardItem(8102);
    const auto tip = sent(21, 53);
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(copies->getItemShow().getItemId(), 8102);
}

TEST_F(xpCommonCopyTest, TheCloseButtonIsTwiceAsWideToTouchAndItsPictureStaysInsideTheFrame) {
    xpCommonCopy* copies = openWithChapters();
    ASSERT_NE(copies, nullptr);
    frames(60);  // grown in
    engine::MenuItemSprite* close = copies->getCloseButton();
    ASSERT_NE(close, nullptr);
    engine::Node* picture = close->getNormalImage();
    const engine::Size image = picture->getContentSize();
    ASSERT_GT(image.width, 0);
    // The item is twice as wide as its picture, so its own box says nothing about where the
    // picture ends. The corner is therefore measured on the picture itself.
    EXPECT_FLOAT_EQ(close->getContentSize().width, image.width * 2);
    EXPECT_FLOAT_EQ(close->getContentSize().height, image.height);
    // Two steps up: the item's parent is the menu, and the menu's parent is the frame.
    engine::Node* frame = close->getParent()->getParent();
    const engine::Size size = frame->getContentSize();
    // The picture's top right corner, in the frame's points.
    const engine::Point corner =
        frame->convertToNodeSpace(picture->convertToWorldSpace(engine::Point(image.width, image.height)));
    // The corner lies 13 points in from the right edge and 7 below the top: in a frame 800 wide it
    // would be at x 787. Half a point is allowed for rounding in the two conversions.
    EXPECT_NEAR(corner.x, size.width - 13, 0.5);
    EXPECT_NEAR(corner.y, size.height - 7, 0.5);
}

TEST_F(xpCommonCopyTest, TheFirstKillPlateStaysOnTheFramesBandOverTheMap) {
    xpCommonCopy* copies = openWithChapters();
    ASSERT_NE(copies, nullptr);
    engine::Node* plate = copies->getFirstKillLabel()->getParent();
    engine::Node* frame = plate->getParent();
    // The map frame is recognised by its texture. If the picture was not in the cache the lookup
    // gives null, and the assertion after the loop fails.
    const engine::Texture* map = engine::Textures::getInstance().textureForKey("ui/commoncopy/n_fuben05.png");
    const engine::Sprite* mapFrame = nullptr;
    for (engine::Node* child : frame->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // Without the null check on the map, a sprite that has no texture would match a failed
        // lookup.
        if (sprite != nullptr && map != nullptr && sprite->getTexture() == map) mapFrame = sprite;
    }
    ASSERT_NE(mapFrame, nullptr);
    // The plate hangs from 15 under the frame's top; the map frame's top lies 40 lower.
    EXPECT_GE(plate->boundingBox().getMinY(), mapFrame->boundingBox().getMaxY());
}

TEST_F(xpCommonCopyTest, TheOrnamentsHangBehindTheMapFrameAndTheFirstKillPlate) {
    xpCommonCopy* copies = openWithChapters();
    ASSERT_NE(copies, nullptr);
    engine::Node* plate = copies->getFirstKillLabel()->getParent();
    engine::Node* frame = plate->getParent();
    auto& textures = engine::Textures::getInstance();
    const engine::Texture* map = textures.textureForKey("ui/commoncopy/n_fuben05.png");
    const engine::Texture* link = textures.textureForKey("ui/n_gongyong/n_jiemian04.png");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(link, nullptr);
    const engine::Node* mapFrame = nullptr;
    std::vector<const engine::Node*> ornaments;
    for (engine::Node* child : frame->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite == nullptr) continue;
        if (sprite->getTexture() == map) mapFrame = sprite;
        if (sprite->getTexture() == link) ornaments.push_back(sprite);
    }
    ASSERT_NE(mapFrame, nullptr);
    ASSERT_EQ(ornaments.size(), 2u);
    // Siblings are drawn by z order, and equal z orders by arrival. With z 0 and arrivals 5 and 6
    // the first is drawn earlier; a node with z 1 comes after both, whatever its arrival. The
    // comparison makes sense between children of one parent, which all nodes here are.
    const auto drawnBefore = [](const engine::Node* a, const engine::Node* b) {
        return a->getZOrder() < b->getZOrder() ||
               (a->getZOrder() == b->getZOrder() && a->getOrderOfArrival() < b->getOrderOfArrival());
    };
    for (const engine::Node* ornament : ornaments) {
        // Its foot reaches past the map frame's top, which covers it.
        EXPECT_LT(ornament->boundingBox().getMinY(), mapFrame->boundingBox().getMaxY());
        EXPECT_TRUE(drawnBefore(ornament, mapFrame));
        // The plate is checked apart from the map frame, because being behind one sibling does not
        // put an ornament behind the other.
        EXPECT_TRUE(drawnBefore(ornament, plate));
    }
}

TEST_F(xpCommonCopyTest, AClosedCopyShowsItsNumberedConditionsAndOpensTheFrameAfter107_14) {
    xpCommonCopy* copies = openWithChapters();
    ASSERT_NE(copies, nullptr);
    engine::Node* root = manager()->getSharedLayer();
    pick(copies, 3);
    ASSERT_TRUE(sent(107, 4).has_value());
    EXPECT_FALSE(copies->getEnterButton()->isEnabled());
    EXPECT_FALSE(copies->getHangButton()->isEnabled());
    std::vector<std::string> lines;
    // The search starts at the shared root layer, and the whole list is compared, so a stray
    // rich-text line anywhere below the root would fail the test as well as a missing or
    // misnumbered condition.
    collectLines(root, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{u8"1.通关古树之心", u8"2.等级达到20"}));
    // Frames run with the closed copy selected must not switch the button back on.
    frames(2);
    EXPECT_FALSE(copies->getEnterButton()->isEnabled());

    COMMONCOPY_UpdateCommonCopyOpen open;
    open.setCopyId(packed(1, 3));
    deliver(open);
    EXPECT_EQ(copies->findCopyDesc(packed(1, 3))->getIsOpen(), 1);
    // The record changes as soon as the message is delivered, while the buttons are read after a
    // frame. Copy 3 stays selected throughout, so no second pick is needed.
    frames(1);
    EXPECT_TRUE(copies->getEnterButton()->isEnabled());
    EXPECT_TRUE(copies->getHangButton()->isEnabled());

    // Enter asks for the copy; its answer fills the common carrier and closes the screen.
    copies->getEnterButton()->activate();
    const auto enter = sent(107, 7);
    ASSERT_TRUE(enter.has_value());
    EXPECT_EQ(enter->as<COMMONCOPY_GoInSelectCommonCopy>()->getCopyId(), packed(1, 3));
    COMMONCOPY_SendGoInCommonCopy goIn;
    goIn.setMapId(6);
    goIn.setDefTilex(3);
    goIn.setDefTiley(4);
    // Built with a count because a plain "\0" literal would give a string of length 0. The single
    // byte lets the length check below prove that the bytes reached the carrier.
    goIn.setMonsterBytes(records::bytesOf(std::string(1, '\0')));
    deliver(goIn);
    qorSendGoInCommonCopy* carrier = qorSharedData::sharedData()->getCommonCopy();
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->getMapId(), 6);
    EXPECT_EQ(carrier->getDefTilex(), 3);
    EXPECT_EQ(carrier->getDefTiley(), 4);
    EXPECT_EQ(carrier->getMonsterBytes().length(), 1);
    EXPECT_EQ(carrier->getCopyName(), "");
    EXPECT_TRUE(qorSharedData::sharedData()->getIsNeedReflashNpc());
    // The carrier is filled during delivery, so it is checked before this frame; the screen is
    // looked for after it.
    frames(1);
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(xpCommonCopyTest, MessagesItDoesNotActOnArePassedOn) {
    xpCommonCopy* copies = openWithChapters();
    ASSERT_NE(copies, nullptr);
    // Counts the group 107 messages that the screen lets through.
    klibtest::PassedOn* after = klibtest::PassedOn::attach(107);
    COMMONCOPY_SendCommonCopyReward reward;
    deliver(reward);
    COMMONCOPY_HideCommonCopyNpc hide;
    deliver(hide);
    COMMONCOPY_SendCommonCopyStoreDetail store;
    deliver(store);
    COMMONCOPY_SendCommonCopyDayCount day;
    deliver(day);
    EXPECT_EQ(after->count(107, 12), 1);
    EXPECT_EQ(after->count(107, 20), 1);
    EXPECT_EQ(after->count(107, 51), 1);
    // The day count is the one message of the four that the screen uses itself, so it must not
    // show up here; the other three arrive once each.
    EXPECT_EQ(after->count(107, 6), 0);
    after->detach();
}

// The chapter on screen updated by the server: its nodes show the new records at once and the old
// records live on as long as a node holds them.
TEST_F(xpCommonCopyTest, AnUpdateOfTheChapterOnScreenShowsItAgainOnTheNewRecords) {
    xpCommonCopy* copies = openWithChapters();
    ASSERT_NE(copies, nullptr);
    pick(copies, 2);
    xpCopyDescNode* old = copyNode(copies, 2);
    ASSERT_NE(old, nullptr);
    // The update takes this node off the panel. The extra reference keeps it alive for the record
    // check further down and is paired with the release after it.
    old->retain();
    frames(3);

    records::CommonChapterRecord updated = firstChapter();
    updated.copies[1].name = u8"古树之心";
    // Level 30 against the 12 of the old record tells the two apart, and the added copy raises the
    // count from 3 to 4.
    updated.copies[1].level = 30;
    updated.copies.push_back(copyAt(6, u8"炎石矿道", 700, 300, true));
    COMMONCOPY_UpdateCommonChapterOpen update;
    update.setChapterBytes(records::write(updated.rows()));
    deliver(update);
    frames(5);
    // The selected node was one of those replaced, so the selection must be dropped rather than
    // point at a node no longer on the panel.
    EXPECT_EQ(copies->getSelectedNode(), nullptr);
    ASSERT_EQ(copyNodes(copies).size(), 4u);
    EXPECT_EQ(copyNode(copies, 2)->getCopyDesc()->getCopyLv(), 30);
    // Compares pointers: the node and the chapter list must share one record, or later changes to
    // the list would not show on the node.
    EXPECT_EQ(copyNode(copies, 2)->getCopyDesc(), copies->findCopyDesc(packed(1, 2)));
    // The node taken off the panel still reads its own record.
    EXPECT_EQ(old->getCopyDesc()->getCopyLv(), 12);
    old->release();

    // An update cut short leaves the chapter as it was; one of a chapter not listed changes nothing.
    DynArray<signed char> cut = records::write(updated.rows());
    // Three bytes short, the data ends inside the records. The chapter must keep its 4 copies, so
    // nothing half read may replace it.
    update.setChapterBytes(DynArray<signed char>(cut.getPtr(), cut.length() - 3));
    deliver(update);
    EXPECT_EQ(copies->getCurChapter()->getCopyDescArr()->count(), 4u);
    records::CommonChapterRecord other = secondChapter();
    other.chapterId = 9;
    update.setChapterBytes(records::write(other.rows()));
    deliver(update);
    EXPECT_EQ(copies->getCurChapter()->getChapterId(), 1);
    // Frames after the refused updates make the screen work on the records it kept.
    frames(2);
}

TEST_F(xpCommonCopyTest, TheArrowsStepFromTheChapterOnScreen) {
    xpCommonCopy* copies = openWithChapters();
    ASSERT_NE(copies, nullptr);
    // A first clear of a copy of chapter 2 changes its record, not the position.
    COMMONCOPY_UpdateCommonCopyFirstKill kill;
    // Chapter 2 is in the list but not on screen. The kill, the drops and the opening all concern
    // its copies, and none of them may move the position away from 0.
    kill.setCopyId(packed(2, 5));
    kill.setFirstKill(u8"晨风");
    deliver(kill);
    EXPECT_EQ(copies->findCopyDesc(packed(2, 5))->getFirstKill(), u8"晨风");
    EXPECT_EQ(copies->getCurPos(), 0);
    COMMONCOPY_SendCommonCopyDropDetail drops;
    drops.setCopyId(packed(2, 4));
    deliver(drops);
    COMMONCOPY_UpdateCommonCopyOpen open;
    open.setCopyId(packed(2, 5));
    deliver(open);
    EXPECT_EQ(copies->getCurPos(), 0);
    // The step is the real proof: it starts from position 0 and lands on 1, with chapter 2 shown.
    copies->getRightArrow()->activate();
    EXPECT_EQ(copies->getCurPos(), 1);
    EXPECT_EQ(copies->getCurChapter()->getChapterId(), 2);
    // Messages of copies the list does not hold are ignored.
    open.setCopyId(packed(7, 1));
    // Two ways to miss: here the chapter itself is unknown, below the chapter is known but has no
    // copy 9.
    deliver(open);
    kill.setCopyId(packed(1, 9));
    deliver(kill);
    // -1 picks the first chapter.
    COMMONCOPY_SendDefaultSelChapter chosen;
    chosen.setChapterId(-1);
    deliver(chosen);
    EXPECT_EQ(copies->getCurPos(), 0);
    EXPECT_EQ(copies->getCurChapter()->getChapterId(), 1);
}

TEST_F(xpCommonCopyTest, AShorterChapterListShowsItsFirstChapterAndAnEmptyOneTurnsTheArrowsOff) {
    xpCommonCopy* copies = openWithChapters();
    ASSERT_NE(copies, nullptr);
    copies->getRightArrow()->activate();
    ASSERT_EQ(copies->getCurPos(), 1);
    // Selects a copy of chapter 2, so that the shorter list has to discard a selection as well as
    // a position: 1 is out of range once a single chapter is left.
    pick(copies, 4);
    deliverList({firstChapter()});
    frames(3);
    EXPECT_EQ(copies->getCurPos(), 0);
    EXPECT_EQ(copies->getCurChapter()->getChapterId(), 1);
    EXPECT_EQ(copies->getSelectedNode(), nullptr);
    EXPECT_FALSE(copies->getLeftArrow()->isEnabled());
    EXPECT_FALSE(copies->getRightArrow()->isEnabled());
    ASSERT_EQ(copyNodes(copies).size(), 3u);

    // An empty list leaves the panel as it was, the arrows off and doing nothing.
    deliverList({});
    frames(3);
    EXPECT_EQ(copies->getChapterList()->count(), 0u);
    EXPECT_EQ(copyNodes(copies).size(), 3u);
    EXPECT_FALSE(copies->getLeftArrow()->isEnabled());
    // The handler is called directly, past the disabled menu item, so it must cope with an empty
    // list by itself.
    copies->onClickDownLeftRightItem(copies->getRightArrow());
    EXPECT_EQ(copies->getCurPos(), 0);
    // The nodes left on the panel still hold their records, so picking one works and sends its
    // request although the list is empty.
    pick(copies, 2);
    ASSERT_TRUE(sent(107, 4).has_value());
    frames(2);
}

TEST_F(xpCommonCopyTest, TheCopiesAreGreyWhileClosedAndTheirBannersPointAwayFromTheNearerEdge) {
    xpCommonCopy* copies = openWithChapters();
    ASSERT_NE(copies, nullptr);
    frames(1);
    xpCopyDescNode* closed = copyNode(copies, 3);
    xpCopyDescNode* open = copyNode(copies, 1);
    // The node and its button carry separate programs, so both are checked for either look.
    EXPECT_EQ(programOf(closed), qorSpeShader::kGrayShader);
    EXPECT_EQ(programOf(closed->getCopyButton()), qorSpeShader::kGrayShader);
    EXPECT_EQ(programOf(open), "ShaderPositionTextureColor");
    EXPECT_EQ(programOf(open->getCopyButton()), "ShaderPositionTextureColor");
    // Set again every frame: a record closed by hand turns grey on the next one.
    open->getCopyDesc()->setIsOpen(0);
    frames(1);
    EXPECT_EQ(programOf(open->getCopyButton()), qorSpeShader::kGrayShader);

    struct Case {
        int iconDx;
        int chapterX;
        bool left;
    };
    // The side depends on the icon's x plus the chapter point's x, and it changes between 426 and
    // 427. With the point at -48, 474 gives 426 and counts as left, while 475 gives 427 and does
    // not. The pairs would disagree if the chapter's offset were ignored.
    for (const Case& c :
         {Case{426, 0, true}, Case{427, 0, false}, Case{474, -48, true}, Case{475, -48, false}}) {
        xpCopyDesc* copy = xpCopyDesc::create();
        copy->setIconDx(static_cast<int16_t>(c.iconDx));
        copy->setChapterPoint(engine::Point(static_cast<float>(c.chapterX), 0));
        xpCopyDescNode* node = xpCopyDescNode::create(nullptr, copies, copy);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getSpriteDir(), c.left) << c.iconDx;
        // The button's anchor must follow the same choice: the lower right corner for the left
        // case, the lower left corner otherwise.
        EXPECT_EQ(node->getCopyButton()->getAnchorPoint(),
                  c.left ? engine::Point(1, 0) : engine::Point(0, 0));
    }
}

TEST_F(xpCommonCopyTest, AChapterChangeDuringTheMoveStartsTheNewMoveWhereTheMapStands) {
    xpCommonCopy* copies = openWithChapters();
    ASSERT_NE(copies, nullptr);
    engine::Sprite* map = copies->getWorldMap()->getWorldBg();
    frames(40);
    const engine::Point between = map->getPosition();
    // Strict bounds on both sides show that the opening move is still under way after 40 frames;
    // at either end the rest of the test would prove nothing.
    EXPECT_GT(between.y, -179.0f);
    EXPECT_LT(between.y, 0.0f);
    copies->getRightArrow()->activate();
    // Changing the chapter must not make the map jump: it stands at the same point until the next
    // frame.
    EXPECT_EQ(map->getPosition(), between);
    // One action means that the old move was stopped. Two moves running together would pull the
    // map towards different targets.
    EXPECT_EQ(map->numberOfRunningActions(), 1u);
    frames(1);
    // The first chapter's move left x at 0, so a negative x after one frame shows that the new
    // move has begun towards -48.
    EXPECT_LT(map->getPosition().x, 0.0f);
    frames(80);
    EXPECT_NEAR(map->getPosition().x, -48, 0.01);
    EXPECT_NEAR(map->getPosition().y, 0, 0.01);
    EXPECT_EQ(map->getOpacity(), 255);
    // A chapter without copies: the bare map moved to its point.
    records::CommonChapterRecord bare = secondChapter();
    bare.copies.clear();
    // The map moves against the offset: 20 puts it at x -20.
    bare.offsetX = 20;
    // The new list also has two chapters, so position 1 stays valid and the second chapter remains
    // on screen, as the -20 below confirms.
    deliverList({firstChapter(), bare});
    frames(80);
    EXPECT_TRUE(copyNodes(copies).empty());
    EXPECT_NEAR(map->getPosition().x, -20, 0.01);
}

TEST_F(xpCommonCopyTest, TheStoreButtonOpensTheCommonCopyStoreOnTheRootLayer) {
    xpCommonCopy* copies = openWithChapters();
    ASSERT_NE(copies, nullptr);
    copies->getStoreButton()->activate();
    xpMall* store = nullptr;
    // The store is a child of the shared root layer and not of the copy screen, so it is searched
    // for there by type.
    for (engine::Node* child : manager()->getSharedLayer()->getChildren()) {
        if (auto* found = dynamic_cast<xpMall*>(child)) store = found;
    }
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getType(), xpMall::kCommonCopyStore);
    EXPECT_TRUE(sent(107, 50).has_value());
}

TEST_F(xpCommonCopyTest, PictureOfTheScreen) {
    // Comes before the screen is opened, so that the frames from then on are drawn for the
    // snapshots.
    renderFrames();
    xpCommonCopy* copies = openWithChapters();
    ASSERT_NE(copies, nullptr);
    pick(copies, 1);
    COMMONCOPY_SendCommonCopyDropDetail drops;
    drops.setCopyId(packed(1, 1));
    drops.setItemIds(records::arrayOf<int>({8101, 8102, 8103}));
    drops.setItemIconIds(records::arrayOf<int>({kDropIcon, kDropIcon, kDropIcon}));
    deliver(drops);
    COMMONCOPY_SendCommonCopyDayCount day;
    day.setCurCount(3);
    day.setNeedFatigue(6);
    deliver(day);
    // Item pictures may come later than their cells. Taking index 0 relies on the drops delivered
    // above, which have already created the cells.
    ASSERT_TRUE(framesUntil([&] { return dropCells(copies)[0]->getItemSprite() != nullptr; }, 20000));
    frames(90);
    // Requests sent without an answer here can leave a loading circle up, which would cover part
    // of the snapshot. The second one needs the same step after its own pick.
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    snapshot("common-copy");
    // A closed copy's conditions fly in over the screen.
    pick(copies, 3);
    // A short run, long enough for the conditions to be on the screen when the picture is taken.
    frames(20);
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    snapshot("common-copy-conditions");
}

}  // namespace
}  // namespace copytest
