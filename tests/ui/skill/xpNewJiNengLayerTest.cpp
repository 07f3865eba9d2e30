// The skill page against the loopback game server: the skill lists and their
// cells from 42/2 (states, stripes, captions, icons and levels), lists cut at
// every byte, the skill update 42/5 (its record, cell, the mercenary's skill,
// the sound, passed on; an unknown or cut record changing nothing; an icon
// that comes after it), and the learn result 42/4.
#include <gtest/gtest.h>

#include "SkillFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/label/BitmapFontLabel.h"
#include "qor/base/qorAudio.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"

namespace skilltest {
namespace {

// Each test scripts the server's answer, opens the skill window, and reads the outcome from the
// page's records and from the child nodes of its cells. Later messages are pushed in one at a
// time, and a watcher on main type 42 counts those the page lets through. Update messages are
// built as raw bytes by fillUpdate, whole or cut, so a test controls exactly where a record breaks
// off. Sounds are counted in the audio engine's call log, so effects have to be on and the log
// empty before a test starts.
class xpNewJiNengLayerTest : public SkillFixture {
  protected:
    void SetUp() override {
        SkillFixture::SetUp();
        // The switch is static and outlives the test, so its value is kept here for TearDown to
        // put back.
        m_bEffects = qorAudio::getEffectOpen();
        qorAudio::setEffectOpen(true);
        engine::AudioEngine::getInstance()->clearCallLog();
    }
    void TearDown() override {
        qorAudio::setEffectOpen(m_bEffects);
        SkillFixture::TearDown();
    }
    // Whether the cell lies on its stripe (a picture of the cell's own size under it).
    static bool hasStripe(xpJiNengItemDes* cell) {
        // The stripe is told apart by its size alone, so another sprite child of exactly that size
        // would count as the stripe too.
        const engine::Size stripe = KTOVRA::getImageSize(xpJiNengItemDes::kStripeImage);
        for (engine::Node* child : cell->getChildren()) {
            if (dynamic_cast<engine::Sprite*>(child) != nullptr && child->getContentSize().equals(stripe)) return true;
        }
        return false;
    }
    static bool locked(xpJiNengItemDes* cell) {
        // A lock is read from the structure: the icon frame has at least one child while there is
        // no icon button. A free position has no icon button either, so its frame must stay empty
        // to be told from a locked one.
        return cell->getIconFrame() != nullptr && cell->getIconFrame()->getChildrenCount() > 0 &&
               cell->getIconButton() == nullptr;
    }
    static int soundsPlayed(const char* sound) {
        int n = 0;
        for (const std::string& call : engine::AudioEngine::getInstance()->callLog()) {
            // A call counts once if its text contains the name anywhere, so the argument may be
            // only part of a path.
            n += call.find(sound) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // 42/5 for the skill: its id, then its record without the id (cut to length when not -1).
    static void fillUpdate(SKILL_SkillUpdate& update, const Entry& entry, int ownerId, int length = -1) {
        records::Rows rows = records::Rows{records::i32(entry.id)} + skillRecord(entry).rows(false);
        DynArray<signed char> bytes = records::write(rows);
        if (length >= 0) {
            // The length must not exceed the bytes written, since the copy below does not check
            // it. A length of 0 gives an empty array, and the default of -1 leaves the record
            // whole.
            DynArray<signed char> cut(length);
            for (int i = 0; i < length; ++i) cut[i] = bytes[i];
            bytes = cut;
        }
        update.setSkillBytes(bytes);
        update.setMerId(ownerId);
    }

    bool m_bEffects = true;
};

TEST_F(xpNewJiNengLayerTest, EachEntryShowsAsItsCellInItsOwnList) {
    // The fields iconEnabled and level are compared only where icon is true; for the other cells
    // they are placeholders.
    struct Expect {
        int index;
        bool stripe;
        const char* caption;
        bool buttonEnabled;
        bool lockShown;
        bool icon;          // an icon button after the downloads
        bool iconEnabled;
        const char* level;  // the level label when shown, else ""
    };
    // Stripes fall on the even indices, and each list counts from 0. A skill at level 0 shows its
    // icon disabled, no level, and the caption for learning; at level 3 the icon is enabled, the
    // label reads 3 and the caption becomes the one for upgrading. Only the locked position has
    // its button disabled.
    const struct Case {
        const char* name;
        std::vector<Entry> active;
        std::vector<Entry> passive;
        std::vector<Expect> activeCells;
        std::vector<Expect> passiveCells;
    } cases[] = {
        {"no active entries, a skill, a free and a locked position",
         {},
         {passive(501, 2), freePosition(), lockedPosition()},
         {},
         {{0, true, u8"升级", true, false, true, true, "2"},
          {1, false, u8"学习", true, false, false, false, ""},
          {2, true, u8"学习", false, true, false, false, ""}}},
        {"an active skill not learned yet and one at level 3",
         {active(101, 0), active(102, 3)},
         {},
         {{0, true, u8"学习", true, false, true, false, ""}, {1, false, u8"升级", true, false, true, true, "3"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Entry> all = c.active;
        all.insert(all.end(), c.passive.begin(), c.passive.end());
        // The icons must be on the server before the window opens, because the checks below expect
        // the icon buttons to be there already.
        serveIcons(all);
        answerWith(-1, c.active, c.passive);
        xpSkillLayer* window = openWindow();
        ASSERT_NE(window, nullptr);
        xpNewJiNengLayer* page = window->getSkillPage();
        EXPECT_EQ(page->getActiveCount(), static_cast<int>(c.active.size()));
        EXPECT_EQ(page->getPassiveCount(), static_cast<int>(c.passive.size()));
        EXPECT_EQ(page->getSkillRecords()->count(), all.size());
        for (int list = 0; list < 2; ++list) {
            const std::vector<Expect>& expected = list == 0 ? c.activeCells : c.passiveCells;
            std::vector<xpJiNengItemDes*> cells = cellsOf(list == 0 ? page->getActiveList() : page->getPassiveList());
            ASSERT_EQ(cells.size(), expected.size());
            for (size_t i = 0; i < cells.size(); ++i) {
                const Expect& e = expected[i];
                SCOPED_TRACE(i);
                xpJiNengItemDes* cell = cells[i];
                EXPECT_EQ(cell->getIndex(), e.index);
                EXPECT_EQ(cell->getOwnerId(), -1);
                EXPECT_EQ(hasStripe(cell), e.stripe);
                EXPECT_EQ(captionOf(cell), e.caption);
                EXPECT_EQ(cell->getButton()->isEnabled(), e.buttonEnabled);
                EXPECT_EQ(locked(cell), e.lockShown);
                // This has to be an ASSERT: a missing button where one is expected would be
                // dereferenced right below.
                ASSERT_EQ(cell->getIconButton() != nullptr, e.icon);
                if (!e.icon) continue;
                EXPECT_EQ(cell->getIconButton()->isEnabled(), e.iconEnabled);
                const bool levelShown = cell->getLevelLabel()->isVisible();
                // A hidden label counts as an empty string, whatever text it still holds.
                EXPECT_EQ(levelShown ? std::string(cell->getLevelLabel()->getString()) : std::string(), e.level);
                // The icon is the skill's button in the page's skill menu, tagged with its id.
                EXPECT_TRUE(page->getSkillMenu()->getItemArray()->containsObject(cell->getIconButton()));
                EXPECT_EQ(cell->getIconButton()->getTag(), cell->getSkill()->getId());
            }
        }
        // The window is taken down, and its script and unread requests are dropped, so that the
        // next case opens a new window and meets only its own answer.
        manager()->popLayerAtOnce(xpSkillLayer::kName, false);
        m_tServer.clearScript();
        drainRequests();
    }
}

TEST_F(xpNewJiNengLayerTest, ThreeRowsOfAListEndAboveTheBattleSkillBar) {
    const std::vector<Entry> passives{passive(501, 2), freePosition(), lockedPosition()};
    serveIcons(passives);
    answerWith(-1, {}, passives);
    xpSkillLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    xpNewJiNengLayer* page = window->getSkillPage();
    std::vector<xpJiNengItemDes*> cells = cellsOf(page->getPassiveList());
    ASSERT_EQ(cells.size(), 3u);
    xpJiNengBeiZhanDes* slot = page->getSlot(0);
    ASSERT_NE(slot, nullptr);
    // World y grows upwards, so the point at the slot's full height is its top edge, while a
    // cell's local origin is its bottom edge. The comparison lets a cell touch the bar but not
    // overlap it.
    const float barTop = slot->convertToWorldSpace(engine::Point(0, slot->getContentSize().height)).y;
    for (xpJiNengItemDes* cell : cells) {
        SCOPED_TRACE(cell->getIndex());
        EXPECT_GE(cell->convertToWorldSpace(engine::Point(0, 0)).y, barTop);
    }
}

TEST_F(xpNewJiNengLayerTest, ListsCutAtEveryByteHoldOnlyTheirWholeEntries) {
    const std::vector<Entry> entries = {passive(201, 1), freePosition(), passive(202, 2), lockedPosition()};
    const records::Rows rows = listRows(entries, true);
    const DynArray<signed char> whole = records::write(rows);
    // Where each entry ends.
    std::vector<int> ends;
    // One byte comes before the first entry. Each entry then takes a state byte, and a record only
    // when its state is 0. With a first record of n bytes, the skill ends at 2 + n and the free
    // position after it at 3 + n.
    int at = 1;
    for (const Entry& entry : entries) {
        at += 1 + (entry.state == 0 ? static_cast<int>(records::write(skillRecord(entry).rows()).length()) : 0);
        ends.push_back(at);
    }
    // The ends worked out here must add up to the real length, or the expected counts for the cuts
    // would be wrong.
    ASSERT_EQ(ends.back(), whole.length());
    // Both limits are included: length 0 reads an empty array and expects no entry, and the full
    // length expects all four.
    for (int length = 0; length <= whole.length(); ++length) {
        SCOPED_TRACE(length);
        DynArray<signed char> cut(length);
        for (int i = 0; i < length; ++i) cut[i] = whole[i];
        engine::Array* read = engine::Array::create();
        const int made = xpNewSkillGeZiDesc::readList(cut, xpNewSkillGeZiDesc::kPassive, read);
        int expected = 0;
        // An entry whose last byte is just inside the cut counts as whole. With a first record of
        // n bytes, a cut at 1 + n expects 0 entries and one at 2 + n expects 1.
        for (int end : ends) expected += end <= length ? 1 : 0;
        EXPECT_EQ(made, expected);
        ASSERT_EQ(read->count(), static_cast<unsigned int>(expected));
        for (int i = 0; i < expected; ++i) {
            auto* entry = static_cast<xpNewSkillGeZiDesc*>(read->objectAtIndex(i));
            EXPECT_EQ(entry->getSkillState(), entries[static_cast<size_t>(i)].state);
            EXPECT_EQ(entry->getSkillType(), xpNewSkillGeZiDesc::kPassive);
            if (entry->getSkillState() == 0) {
                EXPECT_EQ(entry->getId(), entries[static_cast<size_t>(i)].id);
            }
        }
        // The download manager is shared by all rounds, so callbacks for these entries are
        // cancelled before the next length is read.
        for (engine::Object* entry : *read) qorNetResMgr::sharedResMgr()->cancleCallBack(entry);
    }

    // Through the page: an active list cut inside its second entry builds the first cell only.
    answerWith(-1, {}, {});
    xpSkillLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    const DynArray<signed char> activeBytes = records::write(listRows({active(101), active(102)}, false));
    DynArray<signed char> cut(activeBytes.length() - 3);
    for (int i = 0; i < cut.length(); ++i) cut[i] = activeBytes[i];
    // The page was opened with empty lists, so the single cell and the count of 1 can only come
    // from this pushed message. Its passive list is empty but whole.
    SKILL_SendAllSkill lists;
    lists.setMerId(-1);
    lists.setActiveSkillBytes(cut);
    lists.setPassiveSkillBytes(records::write(listRows({}, true)));
    push(lists);
    EXPECT_EQ(cellsOf(window->getSkillPage()->getActiveList()).size(), 1u);
    EXPECT_EQ(window->getSkillPage()->getActiveCount(), 1);
}

TEST_F(xpNewJiNengLayerTest, AnUpdateChangesItsRecordCellAndMercenaryAndIsPassedOn) {
    xpYongBingDes* mercenary = xpYongBingDes::create();
    mercenary->id = 77;
    mercenary->name = "Ranger";
    engine::Array* mercenaries = engine::Array::create();
    mercenaries->addObject(mercenary);
    // The mercenary starts with no skills of its own, so whatever findSkillById returns later was
    // handed over while the page was open.
    role()->setMercenaryList(mercenaries);
    const std::vector<Entry> activeEntries = {active(101, 1), active(102, 1)};
    serveIcons(activeEntries);
    answerWith(77, activeEntries, {});
    xpSkillLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    xpNewJiNengLayer* page = window->getSkillPage();
    // The watcher is attached after the page has opened, so it counts only the messages pushed
    // from here on.
    klibtest::PassedOn* after = klibtest::PassedOn::attach(42);

    Entry raised = active(102, 4);
    SKILL_SkillUpdate update;
    fillUpdate(update, raised, 77);
    push(update);
    EXPECT_EQ(soundsPlayed(xpNewJiNengLayer::kUpdateSound), 1);
    EXPECT_EQ(after->count(42, 5), 1);
    EXPECT_EQ(page->findSkillInArrById(102)->getCurLevel(), 4);
    EXPECT_EQ(page->findSkillInArrById(101)->getCurLevel(), 1);
    EXPECT_STREQ(page->findSkillItemDesInArrById(102)->getLevelLabel()->getString(), "4");
    EXPECT_STREQ(page->findSkillItemDesInArrById(101)->getLevelLabel()->getString(), "1");
    // The pointers are compared: the mercenary holds the page's own record, not a copy that could
    // fall behind.
    EXPECT_EQ(mercenary->findSkillById(102), page->findSkillInArrById(102));

    // A skill the page does not hold, and a record cut short: nothing changes, both pass on.
    SKILL_SkillUpdate unknown;
    fillUpdate(unknown, active(999, 9), 77);
    push(unknown);
    SKILL_SkillUpdate cut;
    Entry again = active(101, 8);
    // Twenty bytes still carry the id 101, which the page does hold, so it is the broken record
    // and not an unknown id that must stop this update. Level 8 would show if any of it were
    // applied.
    fillUpdate(cut, again, 77, 20);
    push(cut);
    // The count runs on from the first update: 1 + 2 = 3.
    EXPECT_EQ(after->count(42, 5), 3);
    EXPECT_EQ(page->getSkillRecords()->count(), 2u);
    EXPECT_EQ(page->findSkillInArrById(101)->getCurLevel(), 1);
    EXPECT_STREQ(page->findSkillItemDesInArrById(101)->getLevelLabel()->getString(), "1");
    EXPECT_EQ(mercenary->findSkillById(999), nullptr);
    // Skill 101 was in the page's list from the start, yet the mercenary does not have it: neither
    // loading the list nor the cut update hands a record over.
    EXPECT_EQ(mercenary->findSkillById(101), nullptr);
    after->detach();
}

TEST_F(xpNewJiNengLayerTest, ACellWhoseIconComesAfterAnUpdateShowsTheNewLevel) {
    answerWith(-1, {active(101, 0)}, {});
    xpSkillLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    xpJiNengItemDes* cell = cellsOf(window->getSkillPage()->getActiveList()).front();
    // The icon is not there yet (the server has none): no icon, no level to update.
    ASSERT_EQ(cell->getIconButton(), nullptr);
    SKILL_SkillUpdate update;
    // The cell was built at level 0, where the icon would come up disabled and without a level.
    // Raising the skill to 2 first shows that the late icon is set up from the current record.
    fillUpdate(update, active(101, 2), -1);
    push(update);
    EXPECT_EQ(cell->getIconButton(), nullptr);
    // The file comes, as the download manager would hand it over.
    const std::string icon = std::string(TEST_FIXTURES_DIR) + "/ui/role/icon_red_60x60.png";
    cell->downloadRes_itemIcon_CB(icon.c_str(), "itemimage/itemImage_101.png", 101);
    ASSERT_NE(cell->getIconButton(), nullptr);
    EXPECT_TRUE(cell->getIconButton()->isEnabled());
    EXPECT_TRUE(cell->getLevelLabel()->isVisible());
    EXPECT_STREQ(cell->getLevelLabel()->getString(), "2");
    // A file for another skill, and a failed one, change nothing.
    engine::Node* shown = cell->getIconButton();
    cell->downloadRes_itemIcon_CB(icon.c_str(), "itemimage/itemImage_102.png", 102);
    // A null path stands for the failed download, although the id matches this cell's skill.
    cell->downloadRes_itemIcon_CB(nullptr, "itemimage/itemImage_101.png", 101);
    EXPECT_EQ(cell->getIconButton(), shown);
}

TEST_F(xpNewJiNengLayerTest, TheLearnResultShowsTheServersTextEitherWayAndIsTaken) {
    answerWith(-1, {active(101)}, {});
    xpSkillLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    klibtest::PassedOn* after = klibtest::PassedOn::attach(42);
    // Notices left over from opening are cleared, so each later call returns just the text of the
    // message pushed before it.
    takeNotices();
    for (const auto& [result, text] : {std::pair<bool, const char*>{true, u8"学习成功"}, {false, u8"历练不足"}}) {
        SKILL_LearnSkillResult learnt;
        learnt.setResult(result);
        learnt.setMsg(text);
        push(learnt);
        EXPECT_EQ(takeNotices(), std::vector<std::string>{text});
    }
    // Unlike the skill update 42/5, which is passed on, the learn result stops at the page.
    EXPECT_EQ(after->count(42, 4), 0);
    after->detach();
}

}  // namespace
}  // namespace skilltest
