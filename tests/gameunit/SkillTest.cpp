// Skill records in their three forms, the icon and guide icon, the
// description cache and the item pictures.
#include <string>
#include <vector>

#include "engine/menu/MenuItemImage.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/RecordFixture.h"
#include "gameunit/Skill.h"
#include "qor/base/qorUtil.h"
#include "support/records/GameRecords.h"
#include "ui/guide/xpGuideLayer.h"
#include "ui/guide/xpGuideManagement.h"

namespace recordtest {
namespace {

using records::i32;
using records::RecordStream;
using records::SkillRecord;
using records::text;
using TOVRA::Skill;

// Skill records are built in memory, read through a RecordStream and checked field by field, with
// in.left() showing how far the reader got. Later tests call the icon callback, the request id and
// the description cache directly, without a record. The guide layer and the description cache
// outlive a single Skill, so a test that changes them has to clear up or use ids of its own.
// Objects made with new belong to the test and are released by it.
class SkillTest : public RecordFixture {};

TEST_F(SkillTest, FullFormReadsEveryFieldWithItsDependencies) {
    SkillRecord record;
    record.kind = 0xF0;
    // Each dependency takes four values in a row: id, second value, level and name. They land in
    // four parallel arrays, so index 1 in each belongs to dependency 21, "Flame", level 5.
    record.withDepends(2, {i32(11), i32(12), i32(3), text("Spark"), i32(21), i32(22), i32(5), text("Flame")});
    RecordStream in(record.rows());
    Skill* skill = Skill::create();
    ASSERT_TRUE(skill->load(in.get(), false));
    EXPECT_EQ(in.left(), 0);
    EXPECT_EQ(skill->getId(), 301);
    EXPECT_EQ(skill->m_nIconId, 1000);
    EXPECT_EQ(skill->getName(), "Fire");
    EXPECT_EQ(skill->getType(), 0xF0);
    // The same bits are expected unsigned as the type and signed as the price: 0xF0 is 240 for
    // getType() and -16 for getPrice().
    EXPECT_EQ(skill->getPrice(), static_cast<signed char>(0xF0));
    EXPECT_EQ(skill->getCurLevel(), 3);
    EXPECT_EQ(skill->m_strCurEffect, "{\"e\":1}");
    EXPECT_EQ(skill->getNeedLevel(), 12);
    EXPECT_EQ(skill->m_nUpgradeCost, 500);
    EXPECT_EQ(skill->m_strNextEffect, "{\"e\":2}");
    EXPECT_EQ(skill->getDesc(), "burns");
    EXPECT_EQ(skill->m_strExtraText, "x");
    // An ASSERT, because the lines below index the arrays and must not run when they are shorter.
    ASSERT_EQ(skill->m_arrDependIds.length(), 2);
    EXPECT_EQ(skill->m_arrDependIds[1], 21);
    EXPECT_EQ(skill->m_arrDependValueB[0], 12);
    EXPECT_EQ(skill->m_arrDependLevels[1], 5);
    EXPECT_EQ(skill->m_arrDependNames[0], "Spark");
    EXPECT_EQ(skill->m_uByteE, 9);
    EXPECT_EQ(skill->m_nValueF, 10);
    EXPECT_EQ(skill->m_nLearnItemId, 7001);
    EXPECT_EQ(skill->m_nLearnItemIconId, 16);
    EXPECT_EQ(skill->m_strLearnItemName, "Book");
    EXPECT_EQ(skill->m_uSlot, 2);
    // The short-form fields stay as they are.
    EXPECT_EQ(skill->m_nShortSkillId, -1);
    EXPECT_EQ(skill->m_uShortByteA, 0);
}

TEST_F(SkillTest, DependencyCountZeroGivesFourEmptyArraysAndReadingGoesOn) {
    // A negative count has to act like zero. The fields checked after the arrays, 9 and 2, would
    // come out wrong if the reader took any bytes for dependencies here.
    for (int count : {0, -2}) {
        SkillRecord record;
        record.withDepends(count, {});
        RecordStream in(record.rows());
        Skill* skill = Skill::create();
        ASSERT_TRUE(skill->load(in.get(), false));
        EXPECT_EQ(skill->m_arrDependIds.length(), 0);
        EXPECT_EQ(skill->m_arrDependValueB.length(), 0);
        EXPECT_EQ(skill->m_arrDependLevels.length(), 0);
        EXPECT_EQ(skill->m_arrDependNames.length(), 0);
        EXPECT_EQ(skill->m_uByteE, 9);
        EXPECT_EQ(skill->m_uSlot, 2);
    }
}

// An update is read into a skill that already went through load(). The id must survive from that
// first load, while the name is overwritten.
TEST_F(SkillTest, UpdateFormKeepsTheId) {
    SkillRecord record;
    record.name = "Ice";
    RecordStream first(SkillRecord().rows());
    RecordStream update(record.rows(false));
    Skill* skill = Skill::create();
    ASSERT_TRUE(skill->load(first.get(), false));
    ASSERT_TRUE(skill->loadByUpdate(update.get()));
    EXPECT_EQ(update.left(), 0);
    EXPECT_EQ(skill->getId(), 301);
    EXPECT_EQ(skill->getName(), "Ice");
}

TEST_F(SkillTest, ShortFormReadsItsLastByteOnlyWhenByteAIsZero) {
    struct Case {
        int byteA;
        int lastByte;
    };
    // With byteA 1 the last byte stays 0; with byteA 0 it becomes 7. In both cases the trailing 99
    // must be what is left, so a reader that always took a last byte would swallow it and leave 0.
    for (const Case& c : std::vector<Case>{{1, 0}, {0, 7}}) {
        SCOPED_TRACE(c.byteA);
        // A byte after the record shows where reading stopped.
        RecordStream in(records::skillShort(55, c.byteA, -4, 2, 3, 66, "L", 7) +
                        records::Rows{records::i8(99)});
        // Made with new, so the one reference is the test's own and the count of 1 below can be
        // checked exactly.
        Skill* skill = new Skill();
        ASSERT_TRUE(skill->load(in.get(), true));
        EXPECT_EQ(in.left(), 1);
        EXPECT_EQ(skill->m_nShortSkillId, 55);
        EXPECT_EQ(skill->m_uShortByteA, c.byteA);
        EXPECT_EQ(skill->m_cShortLevel, -4);
        EXPECT_EQ(skill->m_nShortCount, 2);
        EXPECT_EQ(skill->m_uShortByteB, 3);
        EXPECT_EQ(skill->m_nShortIconId, 66);
        EXPECT_EQ(skill->m_strShortLabel, "L");
        EXPECT_EQ(skill->m_uShortLastByte, c.lastByte);
        // The short form has its own id field; the full form's id keeps its initial -1.
        EXPECT_EQ(skill->getId(), -1);
        EXPECT_EQ(skill->retainCount(), 1u);  // no icon registration holds it
        skill->release();
    }
}

TEST_F(SkillTest, IconMinusOneFetchesIconThousandWithTheSkillIdAsUserValue) {
    SkillRecord record;
    // An icon id of -1 is replaced by 1000 during load, and the cached file name below follows the
    // replaced number.
    record.iconId = -1;
    record.id = 404;
    RecordStream in(record.rows());
    Skill* skill = new Skill();
    ASSERT_TRUE(skill->load(in.get(), false));
    EXPECT_EQ(skill->m_nIconId, 1000);
    EXPECT_FALSE(skill->getResReady());   // never inside load
    EXPECT_EQ(skill->retainCount(), 2u);  // the registration holds it
    // The icon arrives while frames run, not inside load. Once it has been delivered the
    // registration gives up its reference, so the count falls from 2 to 1 and the skill can be
    // released.
    frames(3);
    EXPECT_TRUE(skill->getResReady());
    EXPECT_EQ(skill->getLocalIconPath(),
              std::string(PROJECT_RESOURCES_DIR) + "/cache/itemimage/itemImage_1000.png");
    EXPECT_EQ(skill->retainCount(), 1u);
    skill->release();
}

TEST_F(SkillTest, GuideIconBecomesTheTutorialsDragSprite) {
    xpGuideLayer* layer = xpGuideManagement::sharedXpGuideManagement()->getGuideLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(xpGuideManagement::sharedXpGuideManagement()->getGuideLayer(), layer);
    // The layer is shared, so a sprite left by earlier code would spoil the null checks below.
    layer->setCurDragSprite(nullptr);
    const std::string icon = std::string(PROJECT_RESOURCES_DIR) + "/cache/itemimage/itemImage_1000.png";
    Skill* plain = Skill::create();
    // Without the guide flag the icon only marks the skill as ready; the layer's drag sprite stays
    // null.
    plain->downloadRes_itemIcon_CB(icon.c_str(), "itemimage/itemImage_1000.png", 1);
    EXPECT_TRUE(plain->getResReady());
    EXPECT_EQ(layer->getCurDragSprite(), nullptr);
    Skill* guided = Skill::create();
    guided->setGuideIcon(true);
    // A null path stands for an icon that did not arrive: neither the ready flag nor the drag
    // sprite may change, even with the guide flag set.
    guided->downloadRes_itemIcon_CB(nullptr, "itemimage/itemImage_1000.png", 1);
    EXPECT_FALSE(guided->getResReady());
    EXPECT_EQ(layer->getCurDragSprite(), nullptr);
    guided->downloadRes_itemIcon_CB(icon.c_str(), "itemimage/itemImage_1000.png", 1);
    ASSERT_NE(layer->getCurDragSprite(), nullptr);
    EXPECT_NE(layer->getCurDragSprite()->getTexture(), nullptr);
    // Takes the sprite off the shared layer again so that it does not reach a later test.
    layer->setCurDragSprite(nullptr);
}

TEST_F(SkillTest, RequestIdIsUnsignedWithTheLevelsLowByte) {
    // The id moves up eight bits and the level fills the low byte: 5 * 256 + 3 = 1283.
    EXPECT_EQ(Skill::getRequestId(5, 3), 1283u);
    EXPECT_EQ(Skill::getRequestId(5, 127), (5u << 8) | 127u);
    // The level is cut to one byte before it is combined. Sign-extended, -1 would set all the bits
    // and wipe out the skill id.
    EXPECT_EQ(Skill::getRequestId(5, -1), (5u << 8) | 0xFFu);  // not -1 for every skill
    EXPECT_NE(Skill::getRequestId(5, -1), Skill::getRequestId(6, -1));
    // The shift drops the id's top bits: 0x7FFFFFFF becomes 0xFFFFFF00, and level 1 makes it
    // 0xFFFFFF01.
    EXPECT_EQ(Skill::getRequestId(0x7FFFFFFF, 1), 0xFFFFFF01u);
}

TEST_F(SkillTest, DescriptionIsAskedForThenTakenFromTheCache) {
    Skill* skill = Skill::create(9001, 2);
    EXPECT_EQ(qorUtil::atu_rtStr(skill->m_strShortLabel.c_str()), u8"技能");
    EXPECT_EQ(skill->m_nShortCount, 1);
    EXPECT_EQ(skill->m_uShortLastByte, 1);
    // Creating the skill asks for nothing; the first getInfo_stl() marks the request and returns
    // the waiting text.
    EXPECT_FALSE(Skill::isDescRequested(9001, 2));
    EXPECT_EQ(qorUtil::atu_rtStr(skill->getInfo_stl().c_str()), u8"获取信息中...");
    EXPECT_TRUE(skill->m_bDescRequested);
    EXPECT_TRUE(Skill::isDescRequested(9001, 2));
    // The answer is stored under id and level and ends the pending state, so the next
    // getInfo_stl() finds "heals".
    Skill::updateDesc(9001, 2, std::string("heals"));
    EXPECT_FALSE(Skill::isDescRequested(9001, 2));
    EXPECT_EQ(skill->getInfo_stl(), "heals");
    Skill::updateDesc(9001, 2, std::string("changed"));
    EXPECT_EQ(skill->getInfo_stl(), "heals");  // kept once taken
    // A new object has no text of its own yet and takes the newer one from the cache. Level 3
    // below has a separate entry, still empty, so it gets the waiting text.
    EXPECT_EQ(Skill::create(9001, 2)->getInfo_stl(), "changed");
    EXPECT_EQ(qorUtil::atu_rtStr(Skill::create(9001, 3)->getInfo_stl().c_str()), u8"获取信息中...");
}

TEST_F(SkillTest, ItemPicturesAreRetainedAndTheMenuItemShowsTheLastTwo) {
    engine::Sprite* pictures[4];
    for (engine::Sprite*& picture : pictures) {
        picture = engine::Sprite::create();
        // The extra reference keeps the pictures alive past the pool drain, so their counts can
        // still be read at the end.
        picture->retain();
    }
    Skill* skill = new Skill();
    skill->setSkillItemImage(pictures[0], nullptr, pictures[2], pictures[3]);
    EXPECT_EQ(pictures[0]->retainCount(), 3u);  // the test's, the pool's and the skill's
    EXPECT_EQ(skill->getSkillItemImage(1), nullptr);
    // Replacing gives back the old picture and retains the new one once per slot: pictures[1]
    // starts at 2 and, used in two slots, reaches 4.
    skill->setSkillItemImage(pictures[1], pictures[1], pictures[2], pictures[3]);
    EXPECT_EQ(pictures[0]->retainCount(), 2u);
    EXPECT_EQ(pictures[1]->retainCount(), 4u);
    int calls = 0;
    struct Target : engine::Object {
        // A local struct cannot use the function's local variables, so the counter is reached
        // through a pointer.
        int* count = nullptr;
        void onTap(engine::Object*) { ++*count; }
    };
    Target* target = new Target();
    target->count = &calls;
    engine::MenuItemImage* item = skill->getCurSkillItemImage(engine::ObjectCallback(target, &Target::onTap));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getNormalImage(), pictures[2]);
    EXPECT_EQ(item->getSelectedImage(), pictures[3]);
    item->activate();
    EXPECT_EQ(calls, 1);
    skill->setSkillItemPos(engine::Point(3, 4));
    EXPECT_EQ(skill->getDisplayPos(), engine::Point(3, 4));
    // The drain drops the pool's references and the release drops the skill's. A count of 1 for
    // each picture then shows that nobody but the test still holds it.
    engine::PoolManager::drainMainPool();
    skill->release();
    for (engine::Sprite* picture : pictures) {
        EXPECT_EQ(picture->retainCount(), 1u);
        picture->release();
    }
    target->release();
}

}  // namespace
}  // namespace recordtest
