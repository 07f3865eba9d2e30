// The item cell: its entry and count with the icon ready or arriving from the
// resource server, the level mark, emptying, icons that arrive too late for
// the cell (emptied, refilled, destroyed) or for a closed popup, the entry's
// own tag and cell in a shared virtual menu, and the page builder's layouts.
#include <gtest/gtest.h>

#include "BagFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Layer.h"
#include "engine/texture/Textures.h"
#include "engine/touch/Touch.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpGeZiLayerFactor.h"
#include "ui/role/xpItemChaKan.h"
#include "ui/skill/xpJiNengItemDes.h"
#include "ui/yongbing/xpYongBingKaPai.h"

namespace bagtest {
namespace {

class xpBeiBaoGeDesTest : public BagFixture {
  protected:
    // A bag cell on the root layer.
    xpBeiBaoGeDes* cellOnRoot(qorUiVirtualMenu* menu = nullptr, float x = 100) {
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::create(xpBeiBaoGeDes::kEmptyImage);
        cell->setqorUiVirtualMenu(menu);
        cell->setAnchorPoint(engine::Point(0, 0));
        cell->setPosition(x, 100);
        root()->addChild(cell);
        return cell;
    }
    // The count label on the entry's picture, or "".
    static std::string countOf(xpBeiBaoGeDes* cell) {
        engine::Sprite* picture = cell->getItemSprite();
        if (picture == nullptr) return "";
        for (engine::Node* child : picture->getChildren()) {
            if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(child)) return label->getString();
        }
        return "";
    }
    std::string cachedIcon(int id) const {
        return cachePath("itemimage/itemImage_" + std::to_string(id) + ".png");
    }
    static engine::Touch* touchAt(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Point world = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        auto* touch = new engine::Touch();
        touch->autorelease();
        touch->setTouchInfo(7, world.x, 640 - world.y);
        return touch;
    }
};

// A count on stacks of 2 or more that are not equipment, whether the icon was
// there when the cell was filled or came later through the cell's callback.
TEST_F(xpBeiBaoGeDesTest, TheCountShowsOnStacksOfPlainItemsOnly) {
    serveIcon(901, "ui/role/icon_red_60x60.png");
    const struct {
        int count;
        int kind;
        const char* shown;
    } cases[] = {{1, 1, ""}, {2, 1, "2"}, {37, 3, "37"}, {5, 0, ""}};
    for (bool ready : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "ready " << ready << " count " << c.count << " kind " << c.kind);
            TOVRA::GameItem* held = nullptr;
            if (ready) {
                // A record read with its own icon request, answered first.
                records::ItemRecord record = stack(c.count + 100, c.count);
                record.kind = c.kind;
                held = item(record);
                deliverDownloads();
            } else {
                // An item made by a reward list: only the cell asks for its icon.
                held = keep(TOVRA::GameItem::create());
                held->m_nMakeId = c.count + 200;
                held->m_nIconId = 901;
                held->m_nKind = c.kind;
                held->setCount(static_cast<short>(c.count));
            }
            ASSERT_EQ(held->getResReady(), ready);
            xpBeiBaoGeDes* cell = cellOnRoot();
            cell->setGeZiToOwn(held, false);
            EXPECT_EQ(cell->getState(), 1);
            EXPECT_EQ(cell->getChildByTag(xpBeiBaoGeDes::kEmptyTag), nullptr);
            if (!ready) {
                EXPECT_EQ(cell->getItemSprite(), nullptr) << "no picture before the icon";
                deliverDownloads();
            }
            ASSERT_NE(cell->getItemSprite(), nullptr);
            // The package's default icon, or the one served.
            EXPECT_EQ(cell->getItemSprite()->getContentSize(),
                      ready ? engine::Size(32, 32) : engine::Size(60, 60));
            EXPECT_EQ(countOf(cell), c.shown);
            // The entry is centred on the cell.
            EXPECT_EQ(cell->getItemEntry()->getPosition(), engine::Point(77 / 2.0f, 75 / 2.0f));
            cell->removeFromParent();
        }
    }
}

TEST_F(xpBeiBaoGeDesTest, TheLevelMarkShowsTheStrengthenLevelAndNoneBelowZero) {
    const struct {
        int level;
        const char* shown;
    } cases[] = {{7, "7"}, {0, "0"}, {-3, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        records::ItemRecord record = stack(10, 1);
        record.strengthenLevel = c.level;
        xpBeiBaoGeDes* cell = cellOnRoot();
        cell->setGeZiToOwn(item(record), true);
        ASSERT_NE(cell->getLevelNode(), nullptr);
        std::vector<std::string> texts;
        labelTexts(cell->getLevelNode(), texts);
        EXPECT_EQ(texts, std::vector<std::string>{c.shown});
        EXPECT_EQ(cell->getLevelNode()->getPosition(), engine::Point(64, 2));
        cell->setGeZiToOwn(item(record), false);
        EXPECT_EQ(cell->getLevelNode(), nullptr);
        cell->removeFromParent();
    }
}

// Bag and bank cells show the empty-cell picture again; a worn-equipment cell its background only.
TEST_F(xpBeiBaoGeDesTest, EmptyingLeavesTheMenuAndShowsThePictureOfItsType) {
    qorUiVirtualMenu* menu = keep(qorUiVirtualMenu::create());
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        xpBeiBaoGeDes* cell = cellOnRoot(menu);
        cell->setType(type);
        TOVRA::GameItem* held = item(stack(30 + type, 2));
        cell->setGeZiToOwn(held, false);
        cell->createAniplayer();
        ASSERT_NE(cell->getAniPlayer(), nullptr);
        EXPECT_EQ(cell->getAniPlayer()->getPosition(), engine::Point(0, 3));
        EXPECT_EQ(cell->getItemMakeId(), 30 + type);
        EXPECT_EQ(menu->getItemArray()->count(), 1u);
        const unsigned int heldRefs = held->retainCount();
        cell->setGeZiToNone(true);
        EXPECT_EQ(cell->getState(), 0);
        EXPECT_EQ(cell->getGameItem(), nullptr);
        EXPECT_EQ(held->retainCount(), heldRefs - 1);
        EXPECT_EQ(cell->getItemEntry(), nullptr);
        EXPECT_EQ(cell->getAniPlayer(), nullptr);
        EXPECT_EQ(cell->getItemMakeId(), -1);
        EXPECT_EQ(menu->getItemArray()->count(), 0u);
        EXPECT_EQ(cell->getChildByTag(xpBeiBaoGeDes::kEmptyTag) != nullptr, type != 2);
        cell->removeFromParent();
    }
}

// An icon asked for an item the cell no longer shows, or for a cell or popup
// that is gone, changes nothing (and reaches no freed object).
TEST_F(xpBeiBaoGeDesTest, AnIconForWhatTheCellNoLongerShowsChangesNothing) {
    serveIcon(901, "ui/role/icon_red_60x60.png");
    serveIcon(902, "ui/role/icon_blue_60x60.png");
    xpBeiBaoGeDes* emptied = cellOnRoot(nullptr, 100);
    emptied->setGeZiToOwn(item(stack(1, 2, 901)), false);
    emptied->setGeZiToNone(true);

    xpBeiBaoGeDes* refilled = cellOnRoot(nullptr, 200);
    TOVRA::GameItem* first = item(stack(2, 2, 901));
    refilled->setGeZiToOwn(first, false);
    TOVRA::GameItem* second = item(stack(3, 4, 902));
    refilled->setGeZiToOwn(second, false);

    xpBeiBaoGeDes* gone = cellOnRoot(nullptr, 300);
    gone->setGeZiToOwn(item(stack(4, 2, 901)), false);
    gone->removeFromParentAndCleanup(true);
    records::ItemRecord described = stack(5, 1, 902);
    described.desc = "<cffffff>Bow</c>#header#attack 10";
    xpItemChaKan* closed = xpItemChaKan::create(item(described), -1, -1, -1, false);
    root()->addChild(closed);
    closed->onReturn(nullptr);
    engine::PoolManager::drainMainPool();

    deliverDownloads();
    EXPECT_EQ(emptied->getItemEntry(), nullptr);
    EXPECT_EQ(emptied->getState(), 0);
    ASSERT_NE(refilled->getItemSprite(), nullptr);
    EXPECT_EQ(refilled->getItemSprite()->getTexture(),
              engine::Textures::getInstance().addImage(cachedIcon(902)));
    EXPECT_EQ(countOf(refilled), "4");
    // The first item's icon named by hand, as a late callback would: passed over.
    engine::Sprite* shown = refilled->getItemSprite();
    refilled->downloadRes_itemIcon_CB(cachedIcon(901).c_str(), "itemimage/itemImage_901.png", 2);
    EXPECT_EQ(refilled->getItemSprite(), shown);
    emptied->downloadRes_itemIcon_CB(cachedIcon(901).c_str(), "itemimage/itemImage_901.png", 1);
    EXPECT_EQ(emptied->getItemEntry(), nullptr);
}

// The role cards share one cell menu and number their cells alike: each entry
// keeps a tag of its own, so emptying one cell leaves the other tappable.
TEST_F(xpBeiBaoGeDesTest, TwoCellsOfOneTagInOneMenuKeepTheirOwnEntries) {
    qorUiVirtualMenu* menu = keep(qorUiVirtualMenu::create());
    xpBeiBaoGeDes* left = cellOnRoot(menu, 100);
    xpBeiBaoGeDes* right = cellOnRoot(menu, 300);
    left->setTag(0);
    right->setTag(0);
    deliverDownloads();
    left->setGeZiToOwn(item(stack(1, 1)), false);
    right->setGeZiToOwn(item(stack(2, 1)), false);
    deliverDownloads();
    ASSERT_NE(left->getItemEntry(), nullptr);
    const int leftTag = left->getItemEntry()->getTag();
    const int rightTag = right->getItemEntry()->getTag();
    EXPECT_GE(leftTag, 2);
    EXPECT_GE(rightTag, 2);
    EXPECT_NE(leftTag, rightTag);
    EXPECT_EQ(xpBeiBaoGeDes::getGeZiOf(left->getItemEntry()), left);

    engine::Touch* onRight = touchAt(right->getItemEntry());
    left->setGeZiToNone(true);
    EXPECT_EQ(menu->getItemArray()->count(), 1u);
    ASSERT_TRUE(menu->touchBegan(onRight));
    EXPECT_EQ(menu->getSelectedItem(), right->getItemEntry());
    EXPECT_EQ(xpBeiBaoGeDes::getGeZiOf(menu->getSelectedItem()), right);
    menu->touchEnded(onRight);
    // A refill takes a new entry under the same tag, and the old one names no cell.
    xpCCMenuItemSprite* old = right->getItemEntry();
    old->retain();
    right->setGeZiToOwn(item(stack(3, 1)), false);
    EXPECT_EQ(right->getItemEntry()->getTag(), rightTag);
    EXPECT_EQ(xpBeiBaoGeDes::getGeZiOf(old), nullptr);
    EXPECT_EQ(menu->getItemArray()->count(), 1u);
    old->release();
}

// Bag cells (77 x 75) tagged row x columns + column from the top left, at their
// upper-left corners on the pitch of cell and gap.
TEST_F(xpBeiBaoGeDesTest, ThePageBuilderLaysOutRowsFromTheTop) {
    engine::Layer* page = xpGeZiLayerFactor::createGameItemPackages(6, 4, 0, 505, 7, 7);
    ASSERT_EQ(page->getChildrenCount(), 24u);
    EXPECT_EQ(page->getContentSize(), engine::Size(505, 82 * 4 + 5));
    const struct {
        int tag;
        float x;
        float y;
    } cells[] = {{0, 0, 328}, {5, 420, 328}, {6, 0, 246}, {23, 420, 82}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.tag);
        auto* cell = dynamic_cast<xpBeiBaoGeDes*>(page->getChildByTag(c.tag));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getPosition(), engine::Point(c.x, c.y));
        EXPECT_EQ(cell->getAnchorPoint(), engine::Point(0, 1));
        EXPECT_EQ(cell->getState(), 0);
        EXPECT_NE(cell->getChildByTag(xpBeiBaoGeDes::kEmptyTag), nullptr);
    }
    engine::Layer* warehouse = xpGeZiLayerFactor::createGameItemPackages(4, 4, 0, 318, 3, 5);
    EXPECT_EQ(warehouse->getChildByTag(5)->getPosition(), engine::Point(80, 80 * 3));

    // The skill cells stop at the limit; the mercenary cards sit a row lower.
    const engine::Size skill = xpJiNengItemDes::create()->getContentSize();
    engine::Layer* skills = xpGeZiLayerFactor::createSkillItemPackages(2, 3, 5);
    EXPECT_EQ(skills->getChildrenCount(), 5u);
    EXPECT_EQ(skills->getChildByTag(3)->getPosition(),
              engine::Point(skill.width + 15, (skill.height + 10) * 2));
    EXPECT_EQ(skills->getContentSize(),
              engine::Size((skill.width + 10) * 2 - 10, (skill.height + 8) * 3 + 5));
    engine::Layer* cards = xpGeZiLayerFactor::createYongBingItemPackages(3, 1);
    EXPECT_EQ(cards->getChildByTag(2)->getPosition(),
              engine::Point((xpYongBingKaPai::kWidth + 35) * 2 + 5, 0));
    EXPECT_EQ(xpGeZiLayerFactor::createGameItemPackages(0, 4, 0, 100, 7, 7)->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace bagtest
