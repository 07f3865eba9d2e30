// The skill learning screen against the loopback game server: the list
// request, the grid of four columns with its highlight, grey icons, level
// numbers and arrows, the details with the learn button, the learn flow
// through the spend dialog and the replace box, later list replies, the
// successful learn that leads back to the skill window, and the exit button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/platform/Files.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/base/CQNotifyMsg.h"
#include "support/scene/HostileTexts.h"
#include "ui/activity/JUpnDownArrow.h"
#include "ui/klib/DownloadImage.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/skill/KSkillLearnLayer.h"
#include "ui/skill/SkillFixture.h"
#include "ui/yongbing/KMercenarySkillSpendDialog.h"

using namespace skilltest;

namespace {

// Opens the learning screen on a scripted server reply and judges it by its nodes, the requests it
// sends and the boxes it raises. A list of short skill descriptions becomes the bytes of the 42/8
// reply, the fixture opens the screen with it, and the tests then tap cells, press learn and
// answer the dialogs, watching for the learn request 42/3. The owner and the slot to fill are
// static members of the screen, so they are set before it opens and the replies are built with the
// same owner. Tests that open the screen repeatedly pop it before the next opening.
constexpr int kCostItemId = 5001;

// The values the tests vary. A level above 0 is shown as a number on a coloured icon, while 0 and
// -1 give a grey icon without one. A slot equal to the screen's mPos, 1 in these tests, makes
// learning a replacement.
struct Learnable {
    int id;
    int level;
    int slot;
};

// Derives the remaining fields from the id so that a shown text can be traced to its record: 4001
// gives icon 61, the name "L4001" and effect texts that end in 4001. The cost item is the same for
// all records.
records::SkillRecord learnRecord(const Learnable& skill) {
    records::SkillRecord record;
    record.id = skill.id;
    record.iconId = 60 + skill.id % 10;
    record.name = "L" + std::to_string(skill.id);
    record.kind = 1;
    record.curLevel = skill.level;
    record.curEffect = u8"效果<cff0000>" + std::to_string(skill.id) + "</c>";
    record.nextEffect = u8"下级" + std::to_string(skill.id);
    record.learnItemId = kCostItemId;
    record.learnItemIconId = 16;
    record.learnItemName = u8"技能书";
    record.slot = skill.slot;
    return record;
}

// The list reply: the count (the number of skills unless given), the records, the last cutBytes bytes left out.
void fillList(SKILL_SendReplaceSkill& list, const std::vector<Learnable>& skills, int count = -1000,
              int cutBytes = 0, const std::function<void(records::SkillRecord&)>& edit = {}) {
    // -1000 stands for "not given", which leaves 0 and negative counts free to be sent as they
    // are. A given count is written even if it disagrees with the number of records that follow.
    records::Rows rows = {records::i8(count != -1000 ? count : static_cast<int>(skills.size()))};
    for (const Learnable& skill : skills) {
        records::SkillRecord record = learnRecord(skill);
        // Runs after the defaults are filled in and before the record is written, so it can
        // override any field.
        if (edit) edit(record);
        rows = rows + record.rows();
    }
    DynArray<signed char> bytes = records::write(rows);
    // Drops bytes from the end while the count stays as it was, so the reply promises more than it
    // carries. cutBytes must not exceed the length of the written bytes.
    if (cutBytes > 0) {
        DynArray<signed char> cut(bytes.length() - cutBytes);
        for (int i = 0; i < cut.length(); ++i) cut[i] = bytes[i];
        bytes = cut;
    }
    // The owner is read from the screen's static member at this moment, so mManId has to be set
    // before a list is built.
    list.setMerId(KSkillLearnLayer::mManId);
    list.setPassiveSkillBytes(bytes);
}

// Ids run from 4000 upwards, all at level 0. Slot 5 differs from the slot being filled, so these
// lists do not raise the replace flag.
std::vector<Learnable> many(int n) {
    std::vector<Learnable> skills;
    for (int i = 0; i < n; ++i) skills.push_back({4000 + i, 0, 5});
    return skills;
}

class KSkillLearnLayerTest : public SkillFixture {
  protected:
    void SetUp() override {
        SkillFixture::SetUp();
        // Screens are opened by name, so the manager needs the function that builds this one
        // before the first open.
        manager()->getLayerInfo(KSkillLearnLayer::kName)->setCreateLayerFunc(&qorCreateLayer<KSkillLearnLayer>);
        // Static members outlive a test, so both are set anew each time. The requests are later
        // expected to carry this 77 and 1.
        KSkillLearnLayer::mManId = 77;
        KSkillLearnLayer::mPos = 1;
    }
    void TearDown() override {
        // The notify manager is shared by all tests: a box left waiting here would be picked up by
        // the next one.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        SkillFixture::TearDown();
    }
    // Opens the screen with the server answering 42/8 with the list; the request checked.
    KSkillLearnLayer* openWith(const std::vector<Learnable>& skills,
                               const std::function<void(records::SkillRecord&)>& edit = {}) {
        SKILL_SendReplaceSkill list;
        fillList(list, skills, -1000, 0, edit);
        // Removes the reply of an earlier opening, so that a test which opens the screen several
        // times gets the list of the current case.
        m_tServer.clearScript();
        m_tServer.script(42, 8, peer::GameTestReply::of(list));
        auto* screen = dynamic_cast<KSkillLearnLayer*>(open(KSkillLearnLayer::kName));
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        // Takes the list request off the record as well as checking it, so a later look for 42/8
        // finds only a new one.
        std::optional<peer::GameTestMessage> asked = request(42, 8);
        EXPECT_TRUE(asked.has_value());
        if (asked.has_value()) {
            EXPECT_EQ(asked->as<SKILL_GetReplaceSkill>()->getMerId(), 77);
        }
        // The reply has to be handled and a frame run before the screen is returned, as callers
        // read the cells straight away.
        settle();
        frames(1);
        return screen;
    }
    static KUiScrollLayer* grid(KSkillLearnLayer* screen) {
        return dynamic_cast<KUiScrollLayer*>(screen->findNode("leftList"));
    }
    static std::vector<engine::Node*> cells(KSkillLearnLayer* screen) {
        // The list of pointers is copied and not the nodes, so fetch it again after a new list
        // reply instead of keeping it.
        const std::vector<engine::Node*>* nodes = grid(screen)->getNodes();
        return nodes != nullptr ? *nodes : std::vector<engine::Node*>();
    }
    // Walks the cell level by level, with the vector serving as the queue. It is read by index
    // because push_back may move the storage, which would break an iterator. Null means that no
    // node below the cell has the highlight tag.
    static engine::Node* frameOf(engine::Node* cell) {
        std::vector<engine::Node*> queue = {cell};
        for (size_t i = 0; i < queue.size(); ++i) {
            if (queue[i]->getTag() == KSkillLearnLayer::kHighlightTag) return queue[i];
            for (engine::Node* child : queue[i]->getChildren()) queue.push_back(child);
        }
        return nullptr;
    }
    // Collects every cell whose frame is visible instead of stopping at the first, so comparing
    // with a single index also fails when an old highlight was left on.
    static std::vector<int> highlighted(KSkillLearnLayer* screen) {
        std::vector<int> shown;
        std::vector<engine::Node*> all = cells(screen);
        for (size_t i = 0; i < all.size(); ++i) {
            engine::Node* frame = frameOf(all[i]);
            if (frame != nullptr && frame->isVisible()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    // The same walk as for the highlight frame, but by type: the download image nearest to the
    // cell is returned.
    static KTOVRA::DownloadImage* iconOf(engine::Node* cell) {
        std::vector<engine::Node*> queue = {cell};
        for (size_t i = 0; i < queue.size(); ++i) {
            if (auto* icon = dynamic_cast<KTOVRA::DownloadImage*>(queue[i])) return icon;
            for (engine::Node* child : queue[i]->getChildren()) queue.push_back(child);
        }
        return nullptr;
    }
    // Takes the first child of the right menu. Null is a normal result: after an empty list the
    // menu holds no button, and a test relies on that.
    static engine::MenuItemSprite* learnButton(KSkillLearnLayer* screen) {
        engine::Node* menu = screen->findNode("rightMenu");
        if (menu == nullptr || menu->getChildren().empty()) return nullptr;
        return dynamic_cast<engine::MenuItemSprite*>(menu->getChildren().front());
    }
    // Looks at the screen's direct children only; null tells the tests that no spend dialog is
    // open.
    static KMercenarySkillSpendDialog* spendDialog(KSkillLearnLayer* screen) {
        for (engine::Node* child : screen->getChildren()) {
            if (auto* dialog = dynamic_cast<KMercenarySkillSpendDialog*>(child)) return dialog;
        }
        return nullptr;
    }
    // The spend dialog opened from the learn button (with its content built).
    KMercenarySkillSpendDialog* pressLearn(KSkillLearnLayer* screen) {
        // Calls the handler directly, so it runs even when the button is disabled or gone. The
        // frame lets the dialog build its content before a test reads it.
        screen->onClickLearnButton(nullptr);
        frames(1);
        return spendDialog(screen);
    }
};

TEST_F(KSkillLearnLayerTest, WithoutItsLayoutTheScreenDoesNotOpen) {
    engine::Files& files = engine::Files::getInstance();
    const std::string root = files.getResourceRoot();
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "skill-learn-no-layout";
    std::filesystem::create_directories(empty);
    // Pointing the resource root at an empty directory is what hides the layout. The old root must
    // be put back, since later screens load from it.
    files.setResourceRoot(empty.string());
    // EXPECT and not ASSERT: a failure here must not skip the lines that restore the root.
    EXPECT_EQ(KSkillLearnLayer::create(), nullptr);
    files.setResourceRoot(root);
    std::filesystem::remove_all(empty);
    // The same call succeeds with the root restored, which ties the null above to the missing
    // layout.
    ASSERT_NE(KSkillLearnLayer::create(), nullptr);
}

TEST_F(KSkillLearnLayerTest, TheGridFillsRowsOfFourAndTheArrowsShowWhereItCanScroll) {
    // Twelve records fill the visible area exactly, four columns by three rows. The thirteenth
    // starts a fourth row, the first that needs scrolling.
    const struct {
        int records;
        bool arrowsShown;
    } cases[] = {{9, false}, {12, false}, {13, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        KSkillLearnLayer* screen = openWith(many(c.records));
        ASSERT_NE(screen, nullptr);
        std::vector<engine::Node*> all = cells(screen);
        ASSERT_EQ(all.size(), static_cast<size_t>(c.records));
        const engine::Size area = grid(screen)->getContentSize();
        const engine::Size cell(area.width / 4, area.height / 3);
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i]->getTag(), static_cast<int>(i));
            // Measured from the first cell, so a margin around the grid does not matter. Cell 6,
            // for example, is in column 2 of row 1: two widths to the right and one height down,
            // which is negative because y grows upwards.
            const engine::Point offset = all[i]->getPosition() - all[0]->getPosition();
            EXPECT_FLOAT_EQ(offset.x, static_cast<float>(i % 4) * cell.width) << i;
            EXPECT_FLOAT_EQ(offset.y, -static_cast<float>(i / 4) * cell.height) << i;
        }
        EXPECT_EQ(screen->getSelectedIndex(), 0);
        EXPECT_EQ(highlighted(screen), std::vector<int>{0});
        auto* arrow = dynamic_cast<JUpnDownArrow*>(screen->findNode("leftListArrow"));
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->isVisible(), c.arrowsShown);
        if (c.arrowsShown) {
            // At the head: only the down arrow.
            EXPECT_FALSE(arrow->getUpArrow()->isVisible());
            EXPECT_TRUE(arrow->getDownArrow()->isVisible());
        }
        // The screen is closed and its requests are thrown away, so the next case starts without
        // leftovers.
        manager()->popLayerAtOnce(KSkillLearnLayer::kName, false);
        frames(2);
        drainRequests();
    }
}

TEST_F(KSkillLearnLayerTest, EachCellShowsItsLevelAndATapShowsItsDetailsAndWhetherItCanBeLearned) {
    // The bag is filled before the screen opens; the cost line below is then expected to read 1/1.
    fillBag({item(stack(1, 1, 16))});
    KSkillLearnLayer* screen = openWith({{4001, 0, 5}, {4002, 2, 5}, {4003, -1, 5}});
    ASSERT_NE(screen, nullptr);
    engine::Node* details = screen->findNode("rightList");
    EXPECT_TRUE(showsText(details, "L4001"));
    EXPECT_TRUE(showsText(details, std::string("【当前效果】")));
    EXPECT_TRUE(showsText(details, std::string("【升级效果】")));
    EXPECT_TRUE(showsText(details, std::string("【学习消耗】")));
    EXPECT_TRUE(showsText(details, u8"技能书("));
    EXPECT_TRUE(showsText(details, "1/1"));
    snapshot("skill-learn-screen");
    // Level 2 is already learned, so its button is off. Level -1 looks as grey as level 0 but
    // cannot be learned either; only the level 0 skill can. The order 1, 2, 0 makes each tap move
    // the selection, since the screen opens with index 0 selected.
    const struct {
        int index;
        bool grey;
        const char* level;  // null: none shown
        bool learnable;
    } cases[] = {{1, false, "2", false}, {2, true, nullptr, false}, {0, true, nullptr, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        engine::Node* cell = cells(screen)[static_cast<size_t>(c.index)];
        const engine::Point at = middleOf(cell);
        // A real press and release at the cell's middle, a frame apart, so the touch handling is
        // tested along with the selection. Other tests call the handler directly.
        press(at.x, at.y);
        frames(1);
        release(at.x, at.y);
        frames(1);
        EXPECT_EQ(screen->getSelectedIndex(), c.index);
        EXPECT_EQ(highlighted(screen), std::vector<int>{c.index});
        EXPECT_EQ(KSkillLearnLayer::getLastHighlighted(), c.index);
        ASSERT_NE(iconOf(cell), nullptr);
        EXPECT_EQ(iconOf(cell)->getIsGray(), c.grey);
        bool levelShown = false;
        // The level label is searched among the children of the cell's first child. When no level
        // is expected, c.level is null, and a label that is found anyway fails the comparison as
        // well as the check after the loop.
        for (engine::Node* child : cell->getChildren().front()->getChildren()) {
            if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(child)) {
                levelShown = true;
                EXPECT_STREQ(label->getString(), c.level);
            }
        }
        EXPECT_EQ(levelShown, c.level != nullptr);
        EXPECT_TRUE(showsText(screen->findNode("rightList"), "L" + std::to_string(4001 + c.index)));
        ASSERT_NE(learnButton(screen), nullptr);
        EXPECT_EQ(learnButton(screen)->isEnabled(), c.learnable);
        EXPECT_TRUE(showsText(learnButton(screen), std::string("学习")));
    }
}

// A skill's name, effects and cost item are the server's: each is cut before
// the details lay it out, so a hostile one builds about what an ordinary one does.
TEST_F(KSkillLearnLayerTest, HostileSkillTextsAreCutBeforeTheDetailsLayThemOut) {
    KSkillLearnLayer* usual = openWith({{4001, 0, 5}});
    ASSERT_NE(usual, nullptr);
    // The node count and label area of an ordinary skill are the baseline. The limits below apply
    // to the growth over it, so they do not depend on how large the normal details are.
    const int usualNodes = scenesupport::countNodes(usual->findNode("rightList"));
    const double usualArea = scenesupport::labelArea(usual->findNode("rightList"));
    manager()->popLayerAtOnce(KSkillLearnLayer::kName, false);
    frames(2);
    using Field = std::string records::SkillRecord::*;
    // Pointers to members let one loop put every hostile text into each field in turn. The other
    // fields stay ordinary, so a failure names the field that was not cut.
    const std::pair<const char*, Field> fields[] = {{"name", &records::SkillRecord::name},
                                                    {"current effect", &records::SkillRecord::curEffect},
                                                    {"next effect", &records::SkillRecord::nextEffect},
                                                    {"cost item", &records::SkillRecord::learnItemName}};
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        for (const auto& field : fields) {
            SCOPED_TRACE(std::string(hostile.name) + " in the " + field.first);
            KSkillLearnLayer* screen =
                openWith({{4001, 0, 5}}, [&](records::SkillRecord& r) { r.*field.second = hostile.text; });
            ASSERT_NE(screen, nullptr);
            // A text may add fewer than 120 nodes and less than 300000 of label area. Both are
            // needed: a single huge label adds few nodes, and many tiny ones add little area.
            EXPECT_LT(scenesupport::countNodes(screen->findNode("rightList")) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(screen->findNode("rightList")) - usualArea, 300000);
            manager()->popLayerAtOnce(KSkillLearnLayer::kName, false);
            frames(2);
        }
    }
}

TEST_F(KSkillLearnLayerTest, TheSpendDialogAndTheReplaceBoxDecideWhetherTheLearnRequestGoesOut) {
    fillBag({item(stack(1, 1, 16))});
    // One path through the two questions. The learned skill is always the first record, in slot 5,
    // and otherSlot decides whether the replace box has to appear after a yes.
    struct Case {
        const char* name;
        int otherSlot;  // the slot of the second record: 1 is the slot being filled
        int answer;     // 2 yes, 3 no, 0 the close button
        int boxAnswer;  // the replace box's answer, 0: no box expected
        bool sends;
    };
    const Case cases[] = {
        {"yes, nothing to replace", 4, 2, 0, true},
        {"yes, then the replace box confirmed", 1, 2, 2, true},
        {"yes, then the replace box cancelled", 1, 2, 3, false},
        {"yes, then the replace box closed", 1, 2, 4, false},
        {"no", 1, 3, 0, false},
        {"the close button", 4, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KSkillLearnLayer* screen = openWith({{4001, 0, 5}, {4002, 0, c.otherSlot}});
        ASSERT_NE(screen, nullptr);
        // The flag concerns the list as a whole: the skill to be learned is in slot 5, and it is
        // the other record in slot 1 that raises it.
        EXPECT_EQ(screen->getReplaceFlag(), c.otherSlot == 1);
        KMercenarySkillSpendDialog* dialog = pressLearn(screen);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getText(), std::string("要学习新技能吗?"));
        EXPECT_EQ(dialog->getSkill()->getId(), 4001);
        EXPECT_EQ(dialog->getSkill()->m_nLearnItemId, kCostItemId);
        // Held, so that a rebuilt button cannot take the old one's address.
        engine::Node* before = learnButton(screen);
        if (before != nullptr) before->retain();
        if (c.answer == 2) dialog->onClickYesButton(nullptr);
        if (c.answer == 3) dialog->onClickNoButton(nullptr);
        if (c.answer == 0) dialog->onClickExitButton(nullptr);
        // No rebuilds the details (a new button); yes and close leave them.
        EXPECT_EQ(learnButton(screen) != before, c.answer == 3);
        if (before != nullptr) before->release();
        EXPECT_EQ(cells(screen).size(), 2u);
        // Taking the box also removes it from the queue, so it cannot turn up in the next case.
        // Null means that none was raised.
        CQNotifyMsg* box = NotifyManager::shareNotifyManager()->popNotifyMsgBox();
        EXPECT_EQ(box != nullptr, c.boxAnswer != 0);
        if (box != nullptr) {
            EXPECT_EQ(box->getMsg(), std::string("更改技能将代替掉旧的技能，\n确定更换技能吗？"));
            // With a skill to replace, the yes in the spend dialog is not enough: the request must
            // wait for the box.
            EXPECT_TRUE(nothingSent(42, 3));
            // Answer 2 confirms. Both 3 and 4 end the flow without a request.
            box->answer(c.boxAnswer);
        }
        if (c.sends) {
            std::optional<peer::GameTestMessage> learn = request(42, 3);
            ASSERT_TRUE(learn.has_value());
            auto* sent = learn->as<SKILL_LearnSkill>();
            // The request names the selected skill, the owner and the position to fill. The
            // position is the screen's mPos of 1, not the slot 5 in the skill's own record.
            EXPECT_EQ(sent->getSkillId(), 4001);
            EXPECT_EQ(sent->getMerId(), 77);
            EXPECT_EQ(sent->getPos(), 1);
        } else {
            EXPECT_TRUE(nothingSent(42, 3));
        }
        manager()->popLayerAtOnce(KSkillLearnLayer::kName, false);
        frames(2);
        drainRequests();
    }
}

TEST_F(KSkillLearnLayerTest, LaterListsKeepTheSelectionInsideTheRecordsAndAnEmptyOneEmptiesTheScreen) {
    fillBag({item(stack(1, 1, 16))});
    KSkillLearnLayer* screen = openWith(many(6));
    ASSERT_NE(screen, nullptr);
    // An index other than 0, so that a kept selection can be told apart from one that was reset.
    screen->onClickLeftListItem(cells(screen)[4]);
    EXPECT_EQ(screen->getSelectedIndex(), 4);

    SKILL_SendReplaceSkill same;
    fillList(same, many(6));
    push(same);
    // Index 4 still exists among six records, so the reply rebuilds the grid without moving the
    // selection.
    EXPECT_EQ(screen->getSelectedIndex(), 4);
    EXPECT_EQ(highlighted(screen), std::vector<int>{4});

    // Fewer records: the selection falls back to the first; one record cut short is dropped.
    SKILL_SendReplaceSkill fewer;
    // Three records are announced but the last byte is missing, so the third cannot be read to its
    // end. Two remain, and index 4 now lies outside them.
    fillList(fewer, many(3), 3, 1);
    push(fewer);
    EXPECT_EQ(screen->getRecords().size(), 2u);
    EXPECT_EQ(cells(screen).size(), 2u);
    EXPECT_EQ(screen->getSelectedIndex(), 0);
    EXPECT_EQ(highlighted(screen), std::vector<int>{0});
    // A replace flag from an earlier list does not stay.
    SKILL_SendReplaceSkill replacing;
    // Slot 1 equals mPos and raises the flag; the next list, with slot 2, has to lower it again.
    fillList(replacing, {{4001, 0, 1}});
    push(replacing);
    EXPECT_TRUE(screen->getReplaceFlag());
    SKILL_SendReplaceSkill notReplacing;
    fillList(notReplacing, {{4001, 0, 2}});
    push(notReplacing);
    EXPECT_FALSE(screen->getReplaceFlag());

    // The bytes of two records still follow the count, so a screen that went by the bytes instead
    // of the count would show them. With no records the selection is -1 and not 0, as index 0
    // would point at nothing.
    for (int count : {0, -2}) {
        SCOPED_TRACE(count);
        SKILL_SendReplaceSkill none;
        fillList(none, many(2), count);
        push(none);
        EXPECT_TRUE(screen->getRecords().empty());
        EXPECT_TRUE(cells(screen).empty());
        EXPECT_EQ(screen->getSelectedIndex(), -1);
        EXPECT_EQ(learnButton(screen), nullptr);
        EXPECT_TRUE(dynamic_cast<KUiScrollLayer*>(screen->findNode("rightList"))->getNodes()->empty());
        // Taps and answers for an index that is gone do nothing.
        engine::Node* stale = engine::Node::create();
        // Tag 1 is the index a cell of a two-record list would carry. The screen has to compare it
        // with the current records before using it.
        stale->setTag(1);
        screen->onClickLeftListItem(stale);
        screen->onClickLearnButton(nullptr);
        // 2 is the yes answer for both questions. Even a yes must not send anything when no skill
        // is selected.
        screen->onEndLearnSpendDialog(2);
        screen->onEndNoteReplaceDialog(2);
        EXPECT_EQ(spendDialog(screen), nullptr);
        EXPECT_TRUE(nothingSent(42, 3));
    }
    frames(2);
}

TEST_F(KSkillLearnLayerTest, ALearnedSkillLeadsBackToTheSkillWindowWithTheSameOwner) {
    xpYongBingDes* mercenary = xpYongBingDes::create();
    // The id matches the screen's mManId, so the update for owner 77 has a mercenary to land on.
    mercenary->id = 77;
    engine::Array* mercenaries = engine::Array::create();
    mercenaries->addObject(mercenary);
    role()->setMercenaryList(mercenaries);
    KSkillLearnLayer* screen = openWith({{4001, 0, 5}});
    ASSERT_NE(screen, nullptr);
    // Prepares the skill lists of owner 77, which the skill window asks for once it opens.
    answerWith(77, {active(101)}, {passive(4001)});
    // Requests and notices from the opening are cleared, so the checks below see only what the
    // update causes.
    drainRequests();
    takeNotices();

    SKILL_SkillUpdate update;
    update.setSkillBytes(records::write(records::Rows{records::i32(4001)} + skillRecord(passive(4001, 1)).rows(false)));
    update.setMerId(77);
    // This one message must close the learning screen, open the skill window and raise the success
    // notice.
    push(update);
    EXPECT_EQ(manager()->getLayer(KSkillLearnLayer::kName), nullptr);
    ASSERT_NE(manager()->getLayer(xpSkillLayer::kName), nullptr);
    EXPECT_EQ(takeNotices(), std::vector<std::string>{std::string("成功学习了新技能!")});
    // The list of learnable skills is asked for once more, for the same owner. The check for no
    // further 42/8 at the end makes sure it is just once.
    std::optional<peer::GameTestMessage> again = request(42, 8);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->as<SKILL_GetReplaceSkill>()->getMerId(), 77);
    // The window asks for the role's lists as it opens, then for the owner's.
    for (int owner : {-1, 77}) {
        // The order matters: the role's lists, under owner -1, come before those of owner 77. For
        // each owner the skill list and the battle bar are both requested.
        std::optional<peer::GameTestMessage> lists = request(42, 1);
        ASSERT_TRUE(lists.has_value());
        EXPECT_EQ(lists->as<SKILL_GetAllSkill>()->getMerId(), owner);
        std::optional<peer::GameTestMessage> bar = request(42, 20);
        ASSERT_TRUE(bar.has_value());
        EXPECT_EQ(bar->as<SKILL_GetBattleSkillBar>()->getMerId(), owner);
    }
    settle();
    EXPECT_TRUE(nothingSent(42, 8));
    // The very object put into the role's mercenary list has to know the new skill, not just the
    // window that shows it.
    EXPECT_NE(mercenary->findSkillById(4001), nullptr);
}

TEST_F(KSkillLearnLayerTest, TheExitButtonLeavesWithoutTheSkillWindow) {
    KSkillLearnLayer* screen = openWith({{4001, 0, 5}});
    ASSERT_NE(screen, nullptr);
    screen->onClickExitButton(nullptr);
    // The check waits 30 frames, so a window that opened late would be caught too.
    frames(30);
    EXPECT_EQ(manager()->getLayer(KSkillLearnLayer::kName), nullptr);
    EXPECT_EQ(manager()->getLayer(xpSkillLayer::kName), nullptr);
    // 42/1 is the list request the skill window sends as it opens, so its absence confirms that
    // the window was not opened even for a moment.
    EXPECT_TRUE(nothingSent(42, 1));
}

}  // namespace
