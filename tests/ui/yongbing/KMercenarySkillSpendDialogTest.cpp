// The skill spend dialog on its own layout: its answers and their callback,
// the missing-item box, the hidden buy button and a layout it cannot use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/menu/MenuItem.h"
#include "gameunit/Skill.h"
#include "engine/platform/TempFolder.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/yongbing/KMercenarySkillSpendDialog.h"
#include "ui/yongbing/YongBingFixture.h"

namespace {

// Hears the dialog's answers.
class Answers : public engine::Object {
  public:
    // Answers are appended, not overwritten, so a second answer from a double tap would show up as
    // an extra entry.
    void onResult(int answer) { got.push_back(answer); }
    std::vector<int> got;
};

class KMercenarySkillSpendDialogTest : public yongbingtest::YongBingFixture {
  protected:
    // The answers object is held by keep once its own first reference is released, so it outlives
    // the dialogs that call it. Icon 16 is the one the learn item uses.
    void SetUp() override {
        YongBingFixture::SetUp();
        m_pAnswers = keep(new Answers());
        m_pAnswers->release();
        serveIcon(16, "ui/role/icon_blue_60x60.png");
    }
    // A skill whose learning needs the item 5001 ("技能书") unless told otherwise.
    TOVRA::Skill* skill(int learnItemId = 5001) {
        // Just the three learn-item fields are filled in. A learnItemId of -1 makes a skill that
        // needs no item.
        TOVRA::Skill* learnt = keep(TOVRA::Skill::create());
        learnt->m_nLearnItemId = learnItemId;
        learnt->m_nLearnItemIconId = 16;
        learnt->m_strLearnItemName = u8"技能书";
        return learnt;
    }
    // The dialog on the stage (its layout puts it at the middle of the window).
    KMercenarySkillSpendDialog* open(TOVRA::Skill* learnt) {
        // The parameters go in before the dialog joins the root, because it builds its layout and
        // shows the question on entering. The skill may be null, as one of the cases below has it.
        KMercenarySkillSpendDialog* dialog = KMercenarySkillSpendDialog::create();
        EXPECT_NE(dialog, nullptr);
        dialog->setParam(u8"是否学习该技能?", learnt, m_pAnswers, &Answers::onResult);
        root()->addChild(dialog, 100);
        frames(1);
        return dialog;
    }
    // Looks through the menu's item array for the caption and ignores visibility, so it also finds
    // the hidden buy button. Null means that no item shows the caption.
    engine::MenuItem* button(KMercenarySkillSpendDialog* dialog, const char* caption) {
        for (engine::Object* object : *dialog->getVirtualMenu()->getItemArray()) {
            auto* item = static_cast<engine::MenuItem*>(object);
            if (showsText(item, caption)) return item;
        }
        return nullptr;
    }
    // Compares pointers only and never reads through the dialog, so it also works after the dialog
    // has left the root and may be gone.
    bool onStage(KMercenarySkillSpendDialog* dialog) {
        for (engine::Node* child : root()->getChildren()) {
            if (child == dialog) return true;
        }
        return false;
    }
    Answers* m_pAnswers = nullptr;
};

TEST_F(KMercenarySkillSpendDialogTest, ShowsTheQuestionTheItemAndItsCountAndHidesTheBuyButton) {
    fillBag({item(stack(1, 1, 16))});
    KMercenarySkillSpendDialog* dialog = open(skill());
    deliverDownloads();
    frames(2);
    EXPECT_TRUE(showsText(dialog, u8"是否学习该技能?"));
    ASSERT_NE(dialog->getSpendNode(), nullptr);
    EXPECT_TRUE(showsText(dialog->getSpendNode(), u8"技能书"));
    EXPECT_TRUE(showsText(dialog->getSpendNode(), u8"现有: 1"));
    EXPECT_NE(dialog->getSpendNode()->getChildByTag(KMercenarySkillSpendDialog::kIconTag), nullptr);
    engine::MenuItem* buy = button(dialog, u8"购买");
    ASSERT_NE(buy, nullptr);
    // The button is still in the menu and merely invisible, which is why it can be found above and
    // must then be checked for visibility.
    EXPECT_FALSE(buy->isVisible());
    ASSERT_NE(button(dialog, u8"确定"), nullptr);
    EXPECT_EQ(button(dialog, u8"确定")->getTag(), KMercenarySkillSpendDialog::kYesButtonTag);
    ASSERT_NE(button(dialog, u8"取消"), nullptr);
    shoot("yongbing-skill-spend-dialog");
}

TEST_F(KMercenarySkillSpendDialogTest, AnswersAndWhetherTheyClose) {
    struct Case {
        const char* name;
        int bagCount;       // of item 5001; 0: an empty bag
        int learnItemId;
        bool withSkill;
        const char* caption;  // the button tapped; null: the close button
        std::vector<int> answers;
        bool closes;
    };
    // Yes answers 2 and no answers 3, while the close button closes without an answer. A yes
    // without the needed item, or without a skill, neither answers nor closes, so the player can
    // still choose.
    const Case cases[] = {
        {"yes with the item", 1, 5001, true, u8"确定", {2}, true},
        {"yes with no item needed", 0, -1, true, u8"确定", {2}, true},
        {"yes without the item", 0, 5001, true, u8"确定", {}, false},
        {"yes with no skill", 1, 5001, false, u8"确定", {}, false},
        {"no", 0, 5001, true, u8"取消", {3}, true},
        {"close", 1, 5001, true, nullptr, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers, the message box and queued notices of the case before are cleared, so each case
        // sees only its own.
        m_pAnswers->got.clear();
        closeShownBox();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        fillBag(c.bagCount > 0 ? std::vector<TOVRA::GameItem*>{item(stack(1, c.bagCount, 16))}
                               : std::vector<TOVRA::GameItem*>{});
        KMercenarySkillSpendDialog* dialog = open(c.withSkill ? skill(c.learnItemId) : nullptr);
        // A closing dialog leaves the root, which drops that reference. This one keeps it alive
        // for the second tap and the checks, until the release at the end of the case.
        dialog->retain();
        engine::MenuItem* tapped = nullptr;
        if (c.caption != nullptr) {
            tapped = button(dialog, c.caption);
        } else {
            // The close button has no caption to search for, so it is found by exclusion: not the
            // yes tag, not the cancel caption, and visible, which rules out the hidden buy button.
            for (engine::Object* object : *dialog->getVirtualMenu()->getItemArray()) {
                auto* item = static_cast<engine::MenuItem*>(object);
                if (item->getTag() != KMercenarySkillSpendDialog::kYesButtonTag && !showsText(item, u8"取消") &&
                    item->isVisible()) {
                    tapped = item;
                }
            }
        }
        ASSERT_NE(tapped, nullptr);
        tapCentre(tapped);
        tapCentre(tapped);  // a second answer counts for nothing
        // Enough frames for the closing to run its course, so that the check sees the final state
        // and not a dialog on its way out.
        frames(60);
        EXPECT_EQ(m_pAnswers->got, c.answers);
        EXPECT_EQ(onStage(dialog), !c.closes);
        // The condition picks out a single case, the yes without the item. Cancel also has an
        // empty bag but gives an answer, and the close case has no caption. The box names the
        // missing item from the skill's own item name.
        if (c.withSkill && c.bagCount == 0 && c.learnItemId >= 0 && c.caption != nullptr && c.answers.empty()) {
            ErrShowLayer* boxes = NotifyManager::shareNotifyManager()->getErrShowLayer();
            ASSERT_NE(boxes->getNotifyMsgBox(), nullptr);
            EXPECT_EQ(boxes->getNotifyMsgBox()->getMsg(), u8"缺少技能书, 无法进行学习!");
        }
        if (onStage(dialog)) dialog->removeFromParentAndCleanup(true);
        dialog->release();
    }
}

TEST_F(KMercenarySkillSpendDialogTest, ABuyAndTheYesButtonFollowTheBag) {
    fillBag({});
    KMercenarySkillSpendDialog* dialog = open(skill());
    EXPECT_TRUE(showsText(dialog->getSpendNode(), u8"现有: 0"));
    // With none of the item in the bag the yes button is disabled as soon as it is brought up to
    // date.
    dialog->updateYesButton();
    EXPECT_FALSE(button(dialog, u8"确定")->isEnabled());
    fillBag({item(stack(1, 3, 16))});
    // The count on show does not change when the bag does; coming back from the buy dialog is what
    // reads it again, from 0 to 3. The yes button has its own update, called next.
    dialog->onResumeFromBuyDialog(nullptr);
    dialog->updateYesButton();
    EXPECT_TRUE(showsText(dialog->getSpendNode(), u8"现有: 3"));
    EXPECT_TRUE(button(dialog, u8"确定")->isEnabled());
    EXPECT_FALSE(dialog->onReceiveRemoteData(nullptr));
    // Removes the dialog at once and reports nothing, so the list of answers stays empty.
    dialog->exitActionCallback();
    EXPECT_FALSE(onStage(dialog));
    EXPECT_TRUE(m_pAnswers->got.empty());
}

TEST_F(KMercenarySkillSpendDialogTest, ALayoutItCannotUseRemovesTheDialog) {
    engine::Files& files = engine::Files::getInstance();
    const std::string projectRoot = files.getResourceRoot();
    // Three ways for a layout to fail: no file, a root without children, and a root whose one
    // child holds only a position.
    const char* const layouts[] = {nullptr, "{\"x\": 0}", "{\"children\": [{\"x\": 1}]}"};
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout != nullptr ? layout : "no file");
        enginetest::TempFolder resources;
        // Written under the path the dialog itself loads, inside a folder made anew for each
        // round, so one layout cannot leak into the next.
        if (layout != nullptr) resources.write(KMercenarySkillSpendDialog::kLayoutFile, layout);
        files.setResourceRoot(resources.path());
        KMercenarySkillSpendDialog* dialog = KMercenarySkillSpendDialog::create();
        ASSERT_NE(dialog, nullptr);
        // The dialog takes itself off the root inside addChild, so this reference is needed to
        // look at it afterwards.
        dialog->retain();
        dialog->setParam("?", skill(), m_pAnswers, &Answers::onResult);
        root()->addChild(dialog);
        files.setResourceRoot(projectRoot);
        EXPECT_FALSE(onStage(dialog));
        // The skill must be dropped on this early way out too, just as after a normal close, or
        // the dialog would go on holding it.
        EXPECT_EQ(dialog->getSkill(), nullptr) << "let go on its way out";
        dialog->release();
    }
    // A dialog that fails to open must not call back: the caller would take an answer for a choice
    // the player made.
    EXPECT_TRUE(m_pAnswers->got.empty());
}

}  // namespace
