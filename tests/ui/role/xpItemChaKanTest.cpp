// The item details popup: the header's job and level lines for every viewer,
// the power arrow against the role's or a mercenary's worn piece,
// descriptions of any number of sections and slot bytes out of range,
// closing on a touch outside, and a picture of a test screen with the bag
// grid and an equipment popup.
#include <cmath>

#include <gtest/gtest.h>

#include "BagFixture.h"
#include "engine/base/Dictionary.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/texture/Textures.h"
#include "support/scene/HostileTexts.h"
#include "qor/base/qorBgMask.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/role/xpBeiBao.h"
#include "ui/role/xpBeiBaoGe.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpItemChaKan.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace bagtest {
namespace {

const char* const kSixSections =
    "<cffa040>玄铁重剑</c>#绑定&可交易#物理攻击 +120;力量 +15&敏捷 +8#镶嵌孔&空"
    "#套装&无#千锤百炼的重剑，挥舞时寒光四射。";

// One rich-text line as shown: its whole text and the part drawn in red.
struct Line {
    std::string text;
    std::string red;
    float x;
};

class xpItemChaKanTest : public BagFixture {
  protected:
    records::EquipmentRecord sword(int power) {
        records::EquipmentRecord record;
        record.makeId = 601;
        record.slot = 0;
        record.jobMask = 0x1111;
        record.battlePower = power;
        record.strengthenWord = 3;
        record.desc = kSixSections;
        return record;
    }
    xpItemChaKan* popupOnRoot(TOVRA::GameItem* shown, int job, int level, int mercenaryId, bool compare) {
        xpItemChaKan* popup = xpItemChaKan::create(shown, job, level, mercenaryId, compare);
        popup->setPosition(480, 320);
        root()->addChild(popup);
        return popup;
    }
    // The rich-text lines of the popup at that x, in order.
    static std::vector<Line> linesAt(xpItemChaKan* popup, float x) {
        std::vector<Line> lines;
        if (popup->getScrollLayer() == nullptr) return lines;
        for (engine::Node* child : popup->getScrollLayer()->getChildren()) {
            auto* text = dynamic_cast<qorHyperTextLayer*>(child);
            if (text == nullptr || child->getPosition().x != x) continue;
            Line line{"", "", x};
            for (engine::Object* object : *text->getLabels()) {
                auto* label = static_cast<engine::TtfLabel*>(object);
                line.text += label->getString();
                if (label->getColor() == engine::Color3(255, 0, 0)) line.red += label->getString();
            }
            lines.push_back(line);
        }
        return lines;
    }
    static std::vector<Line> header(xpItemChaKan* popup) { return linesAt(popup, 110); }
    static engine::Texture* arrowOf(xpItemChaKan* popup) {
        engine::Node* node = popup->getComparisonNode();
        if (node == nullptr || node->getChildrenCount() != 1) return nullptr;
        return static_cast<engine::Sprite*>(node->getChildren().front())->getTexture();
    }
    static engine::Texture* picture(const char* path) {
        return engine::Textures::getInstance().addImage(path);
    }
};

// The job after the slot: the first the mask names, red when the viewer's
// job is missing from it; the required level of other kinds red to a
// viewer below it.
TEST_F(xpItemChaKanTest, TheHeaderNamesTheJobAndLevelForTheViewer) {
    const struct {
        int kind;
        int mask;
        int job;
        int level;
        const char* line;
        const char* red;
    } cases[] = {
        {0, 0x1111, 4, -1, "类别: 武器", ""},
        {0, 0x1, 4, -1, "类别: 武器 - 战士", "战士"},
        {0, 0x1, -1, -1, "类别: 武器 - 战士", ""},
        {0, 0x1, 0, -1, "类别: 武器 - 战士", ""},
        {0, 0x11, 0, -1, "类别: 武器 - 战士", ""},
        {0, 0x11, 8, -1, "类别: 武器 - 战士", "战士"},
        {0, 0x1000, 12, -1, "类别: 武器 - 游侠", ""},
        {0, 0x1, 40, -1, "类别: 武器 - 战士", "战士"},
        {0, 0, 4, -1, "类别: 武器", ""},
        {1, 0x1111, 0, 29, "等级:30", "30"},
        {1, 0x1111, 0, 30, "等级:30", ""},
        {1, 0x1111, 0, -1, "等级:30", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.kind << " mask " << c.mask << " job " << c.job << " level " << c.level);
        records::ItemRecord record = stack(40, 1);
        record.kind = c.kind;
        record.jobMask = c.mask;
        record.slot = 0;
        record.requiredLevel = 30;
        record.strengthenLevel = 4;
        record.desc = "<cffffff>Blade</c>#first&second#attack";
        xpItemChaKan* popup = popupOnRoot(item(record), c.job, c.level, -1, false);
        const std::vector<Line> lines = header(popup);
        if (c.kind == 0) {
            ASSERT_EQ(lines.size(), 4u);
            EXPECT_EQ(lines[0].text, c.line);
            EXPECT_EQ(lines[0].red, c.red);
            EXPECT_EQ(lines[1].text, "强化等级: 4");
            EXPECT_EQ(lines[2].text, "first");
        } else {
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_EQ(lines[0].text, "first");
            EXPECT_EQ(lines[2].text, c.line);
            EXPECT_EQ(lines[2].red, c.red);
        }
        popup->removeFromParent();
    }
}

// Up when nothing is worn in the slot or the worn piece is not stronger;
// a mercenary's own worn pieces, the role's for an unknown id; no arrow for
// other kinds.
TEST_F(xpItemChaKanTest, ThePowerArrowComparesWithTheWornPiece) {
    records::EquipmentRecord worn = sword(1500);
    worn.makeId = 602;
    xpYongBingDes* mercenary = keep(xpYongBingDes::create());
    mercenary->id = 56;
    records::EquipmentRecord weak = sword(900);
    weak.makeId = 603;
    mercenary->getEquipments()->setObject(equipment(weak), 0);
    role()->getMercenaryList()->addObject(mercenary);
    const struct {
        const char* name;
        int roleWorn;  // power of the role's piece in slot 0, 0: none
        int mercenaryId;
        const char* arrow;
    } cases[] = {
        {"nothing worn", 0, -1, xpItemChaKan::kArrowUp},
        {"equal", 1200, -1, xpItemChaKan::kArrowUp},
        {"stronger worn", 1500, -1, xpItemChaKan::kArrowDown},
        {"unknown mercenary: the role's", 1500, 55, xpItemChaKan::kArrowDown},
        {"the mercenary's weaker piece", 1500, 56, xpItemChaKan::kArrowUp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        role()->m_pEquipments->removeAllObjects();
        if (c.roleWorn != 0) {
            worn.battlePower = c.roleWorn;
            role()->m_pEquipments->setObject(equipment(worn), 0);
        }
        xpItemChaKan* popup = popupOnRoot(equipment(sword(1200)), -1, -1, c.mercenaryId, true);
        ASSERT_NE(popup->getPowerNode(), nullptr);
        EXPECT_EQ(arrowOf(popup), picture(c.arrow));
        popup->removeFromParent();
    }
    xpItemChaKan* unasked = popupOnRoot(equipment(sword(1200)), -1, -1, -1, false);
    EXPECT_NE(unasked->getPowerNode(), nullptr);
    EXPECT_EQ(unasked->getComparisonNode(), nullptr);
    records::ItemRecord potion = stack(41, 1);
    potion.desc = kSixSections;
    xpItemChaKan* plain = popupOnRoot(item(potion), -1, -1, -1, true);
    EXPECT_EQ(plain->getPowerNode(), nullptr);
    EXPECT_EQ(plain->getComparisonNode(), nullptr);
}

// Any number of sections and any slot byte: one section or none leaves the
// frame empty; missing sections show nothing; a slot out of range no name.
TEST_F(xpItemChaKanTest, DescriptionsOfAnyShapeAndSlotsOutOfRangeAreShownSafely) {
    const struct {
        const char* desc;
        int slot;
        bool filled;
    } cases[] = {
        {"", 0, false},
        {"title only", 0, false},
        {"#lead#", 0, false},
        {"t#h", 1, true},
        {"t#h#a;b", 8, true},
        {kSixSections, 9, true},
        {kSixSections, 255, true},
        {"t#h#a#b#c#d#e#f", -128, true},
    };
    for (int kind : {0, 1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " desc " << c.desc << " slot " << c.slot);
            records::ItemRecord record = stack(42, 1);
            record.kind = kind;
            record.slot = c.slot;
            record.desc = c.desc;
            xpItemChaKan* popup = popupOnRoot(item(record), 4, 10, -1, true);
            EXPECT_EQ(popup->getContentSize(), engine::Size(xpItemChaKan::kWidth, xpItemChaKan::kHeight));
            EXPECT_EQ(popup->getScrollLayer() != nullptr, c.filled);
            EXPECT_EQ(showsText(popup, "卖价: 35金币"), c.filled);
            if (c.filled && kind == 0) {
                const std::vector<Line> lines = header(popup);
                ASSERT_FALSE(lines.empty());
                const bool named = c.slot >= 0 && c.slot <= 8;
                EXPECT_EQ(lines[0].text == "类别: ", !named);
            }
            frames(1);
            popup->removeFromParent();
        }
    }
}

// An item's description is the server's: its title, header lines and later
// sections are cut before layout, and a hostile one builds about what an
// ordinary one does.
TEST_F(xpItemChaKanTest, AHostileDescriptionIsCutBeforeLayout) {
    auto build = [&](const std::string& desc, int& nodes, double& area) {
        records::ItemRecord record = stack(42, 1);
        record.desc = desc;
        xpItemChaKan* popup = popupOnRoot(item(record), 4, 10, -1, false);
        nodes = scenesupport::countNodes(popup);
        area = scenesupport::labelArea(popup);
        popup->removeFromParent();
    };
    int usual = 0;
    double usualArea = 0;
    build(kSixSections, usual, usualArea);
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        const std::string& h = hostile.text;
        for (const std::string& desc : {h + u8"#绑定&可交易#物理攻击", u8"玄铁重剑#" + h + u8"#物理攻击",
                                        u8"玄铁重剑#绑定&可交易#" + h}) {
            SCOPED_TRACE(desc.substr(0, 16));
            int nodes = 0;
            double area = 0;
            build(desc, nodes, area);
            EXPECT_LT(nodes - usual, 120);
            EXPECT_LT(area - usualArea, 300000);
        }
    }
}

// A touch that begins inside keeps the popup wherever it ends; one that
// begins and ends outside the frame closes it.
TEST_F(xpItemChaKanTest, OnlyATouchBegunAndEndedOutsideCloses) {
    xpItemChaKan* popup = popupOnRoot(equipment(sword(1200)), -1, -1, -1, false);
    const struct {
        engine::Point from;
        engine::Point to;
        bool open;
    } cases[] = {
        {{480, 320}, {100, 100}, true},
        {{100, 100}, {480, 320}, true},
        {{480, 320}, {480, 330}, true},
        {{100, 100}, {900, 600}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y);
        press(c.from.x, c.from.y);
        if (!(c.from == c.to)) move(c.to.x, c.to.y);
        release(c.to.x, c.to.y);
        EXPECT_EQ(popup->getParent() == root(), c.open);
    }
}

// The frame's sides are odd: standing on a whole point, the popup still keeps every edge of its
// frame on a whole point, so no blended ring of what lies under it comes through; what lies
// under it is dimmed.
TEST_F(xpItemChaKanTest, TheFrameEdgesStandOnWholePointsOverAMask) {
    for (const engine::Point at : {engine::Point(480, 320), engine::Point(0, 0), engine::Point(131, 77)}) {
        xpItemChaKan* popup = xpItemChaKan::create();
        ASSERT_NE(popup, nullptr);
        popup->setPosition(at);
        root()->addChild(popup);
        engine::Node* frame = popup->getFrame();
        const engine::Point low = frame->convertToWorldSpace(engine::Point(0, 0));
        const engine::Point high = frame->convertToWorldSpace(
            engine::Point(frame->getContentSize().width, frame->getContentSize().height));
        SCOPED_TRACE(testing::Message() << "at " << at.x << "," << at.y);
        for (float edge : {low.x, low.y, high.x, high.y}) EXPECT_EQ(edge, std::floor(edge));
        EXPECT_FLOAT_EQ(high.x - low.x, float(xpItemChaKan::kWidth));
        EXPECT_TRUE(popup->getFrame()->boundingBox().containsPoint(engine::Point(0, 0)));
        // It takes every touch: a mask under it dims the whole window.
        int masks = 0;
        for (engine::Node* child : popup->getChildren()) masks += dynamic_cast<qorUtil::qorBgMask*>(child) != nullptr ? 1 : 0;
        EXPECT_EQ(masks, 1);
        popup->removeFromParentAndCleanup(true);
    }
}

// A test screen: the bag grid (capacity 48, 30 items, one shining piece of
// equipment) beside an equipment popup.
TEST_F(xpItemChaKanTest, PictureOfTheBagGridBesideAnEquipmentPopup) {
    const char* const icons[] = {"ui/role/icon_red_60x60.png", "ui/role/icon_blue_60x60.png",
                                 "ui/role/icon_green_60x60.png"};
    for (int i = 0; i < 3; ++i) serveIcon(910 + i, icons[i]);
    std::vector<TOVRA::GameItem*> items;
    for (int i = 0; i < 30; ++i) items.push_back(item(stack(500 + i, i % 4 == 0 ? 1 : 5 + i, 910 + i % 3)));
    records::EquipmentRecord shining = sword(1200);
    shining.iconId = 910;
    items[8] = equipment(shining);
    fillBag(items);
    role()->setShineMakeIdArr(0, 601);
    role()->m_nBagCapacity = 48;
    role()->m_nGold = 125800;
    role()->m_nDiamond = 320;
    role()->m_nPractice = 46;
    role()->m_nFaith = 1500;
    records::EquipmentRecord worn = sword(900);
    worn.makeId = 602;
    role()->m_pEquipments->setObject(equipment(worn), 0);

    xpBeiBao* bag = keep(xpBeiBao::create());
    qorUiVirtualMenu* menu = keep(qorUiVirtualMenu::create());
    xpBeiBaoGe* grid = xpBeiBaoGe::create(bag, menu);
    grid->setPosition(15, 110);
    root()->addChild(grid);
    xpItemChaKan* popup = xpItemChaKan::create(equipment(shining), 0, 30, -1, true);
    popup->setPosition(734, 320);
    root()->addChild(popup);
    deliverDownloads();
    frames(120);  // the power digits roll in

    auto* first = static_cast<xpBeiBaoGeDes*>(grid->getCells()->objectAtIndex(0));
    auto* second = static_cast<xpBeiBaoGeDes*>(grid->getCells()->objectAtIndex(1));
    auto* below = static_cast<xpBeiBaoGeDes*>(grid->getCells()->objectAtIndex(6));
    const engine::Point origin = first->convertToWorldSpace(engine::Point());
    EXPECT_EQ(second->convertToWorldSpace(engine::Point()) - origin, engine::Point(84, 0));
    EXPECT_EQ(below->convertToWorldSpace(engine::Point()) - origin, engine::Point(0, -82));
    EXPECT_TRUE(showsText(second, "6"));
    EXPECT_NE(static_cast<xpBeiBaoGeDes*>(grid->getCells()->objectAtIndex(8))->getAniPlayer(), nullptr);
    EXPECT_EQ(grid->getMarker()->getPosition().x, 7);
    EXPECT_TRUE(showsText(grid, "125800"));
    EXPECT_TRUE(showsText(grid, "1500"));
    EXPECT_TRUE(showsText(grid, "批量出售"));
    EXPECT_TRUE(showsText(grid, "整理背包"));
    ASSERT_NE(popup->getScrollLayer(), nullptr);
    std::vector<std::string> title;
    labelTexts(popup->getFrame(), title);
    EXPECT_EQ(title.front(), "玄铁重剑");
    const std::vector<Line> lines = header(popup);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "类别: 武器");
    EXPECT_EQ(lines[1].text, "强化等级: 3");
    EXPECT_TRUE(showsText(popup, "卖价: 50金币"));
    EXPECT_EQ(arrowOf(popup), picture(xpItemChaKan::kArrowUp));
    EXPECT_NE(popup->getIconSprite()->getTexture(), nullptr);
    snapshot("bag_grid_and_item_popup");
}

}  // namespace
}  // namespace bagtest
