// The settings dialog's flags and their effect on the audio and the prompt
// boxes, the rows' radio buttons, and the about dialog's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SystemFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "platform/WUtil.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorSharedData.h"
#include "ui/base/qorUiRadioButton.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/uiMessageBox.h"
#include "ui/system/qorAboutDlg.h"
#include "ui/system/qorSettingDlg.h"
#include "ui/system/qorSettingInfo.h"

namespace {

// Drives the settings dialog by real taps and direct calls, and checks its three stored flags
// against the audio engine, the message box factory and the radio buttons on its rows. The tests
// open the dialog on the root layer, pick its rows by position and run a frame wherever drawing or
// removal has to catch up. The shared audio engine and the replay flag outlive a single test, so
// both are put back before and after each one. The last two tests cover the about dialog, once
// opened from the settings dialog and once alone without its file.
class SettingDlgTest : public systemtest::SystemFixture {
  protected:
    void SetUp() override {
        SystemFixture::SetUp();
        // The effects test expects exactly one live effect, so sound left by an earlier test has
        // to be ended first.
        qorAudio::sharedEngine()->end();
        qorSharedData::sharedData()->setIsReplayBackgroundMusic(false);
    }
    void TearDown() override {
        engine::Files::getInstance().removeAllSearchPaths();
        qorSharedData::sharedData()->setIsReplayBackgroundMusic(false);
        SystemFixture::TearDown();
        qorAudio::sharedEngine()->end();
    }
    static engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
    qorSettingDlg* openDialog() {
        qorSettingDlg* dialog = qorSettingDlg::create();
        root()->addChild(dialog);
        frames(1);
        return dialog;
    }
    // The rows in building order: music, effects, prompt boxes.
    static std::vector<qorSettingInfo*> rows(qorSettingDlg* dialog) {
        // The order of the result is what gives it meaning: callers compare by index and take
        // found[2] as the prompt row.
        std::vector<qorSettingInfo*> found;
        collect(dialog, found);
        return found;
    }
    // Walks the tree depth first and records a row before looking below it, so the result follows
    // the order of the child lists, however deeply the rows are nested.
    static void collect(engine::Node* node, std::vector<qorSettingInfo*>& found) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* row = dynamic_cast<qorSettingInfo*>(child)) found.push_back(row);
            collect(child, found);
        }
    }
    // The tap goes through the surface like a finger's, so it only reaches the button if nothing
    // above it takes the touch first.
    static void tapRadio(qorUiRadioButton* radio) {
        const engine::Size size = radio->getItem()->getContentSize();
        tapAt(radio->getItem(), engine::Point(size.width / 2, size.height / 2));
    }
    // Looks at direct children only; a label nested deeper is not returned.
    static std::vector<std::string> labels(engine::Node* node) {
        std::vector<std::string> texts;
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) texts.push_back(label->getString());
        }
        return texts;
    }
};

}  // namespace

// Nothing is written first, so the getters have to fall back to true for a key that is absent.
TEST_F(SettingDlgTest, AFreshStoreReadsEverythingOn) {
    EXPECT_TRUE(qorSettingDlg::getIsMusicOpen());
    EXPECT_TRUE(qorSettingDlg::getIsEffectOpen());
    EXPECT_TRUE(qorSettingDlg::getIsTsOpen());
}

TEST_F(SettingDlgTest, MusicOffStopsItAtOnceAndOnReplaysTheLastMusic) {
    qorAudio::sharedEngine()->playBackgroundMusic("sound/map1.mp3", true);
    ASSERT_TRUE(audio()->isBackgroundMusicPlaying());
    qorSettingDlg::setIsMusicOpen(false);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // The default passed here is true, so a false result can only come from a stored value; a
    // missing key would fail the check.
    EXPECT_FALSE(engine::KeyValueStore::getInstance().getBoolForKey(qorSettingDlg::kMusicKey, true));
    EXPECT_FALSE(qorSharedData::sharedData()->getIsReplayBackgroundMusic());

    qorSettingDlg::setIsMusicOpen(true);
    // No play call was made since the music was stopped, so the setter itself has to bring back
    // the track, and the next line checks that it is the same one.
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->currentMusic(), "sound/map1.mp3");
    EXPECT_TRUE(qorSharedData::sharedData()->getIsReplayBackgroundMusic());
    EXPECT_TRUE(qorSettingDlg::getIsMusicOpen());
}

TEST_F(SettingDlgTest, EffectsOffStopsThePlayingOnes) {
    // The effect loops so that it cannot run out by itself before the flag is switched.
    qorAudio::sharedEngine()->playEffect("sound/loop.mp3", true);
    ASSERT_EQ(audio()->liveEffects().size(), 1u);
    qorSettingDlg::setIsEffectOpen(false);
    EXPECT_TRUE(audio()->liveEffects().empty());
    EXPECT_FALSE(qorSettingDlg::getIsEffectOpen());
    // While effects are off, a request to play yields id 0 and starts nothing.
    EXPECT_EQ(qorAudio::sharedEngine()->playEffect("sound/loop.mp3", true), 0u);
}

TEST_F(SettingDlgTest, OpeningAndClosingTheDialogLeavesTheStoreAsItWas) {
    // One flag differs from the other two, so a dialog that wrote defaults back, or mixed up its
    // rows, would be noticed.
    qorSettingDlg::setIsEffectOpen(false);
    qorSettingDlg* dialog = openDialog();
    const std::vector<qorSettingInfo*> found = rows(dialog);
    ASSERT_EQ(found.size(), 3u);
    // Each row shows its flag: one of its two buttons selected.
    const bool expected[] = {true, false, true};
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i]->getOpenButton()->isSelect(), expected[i]) << i;
        // Checking the second button against the negated flag makes sure that exactly one of the
        // pair is selected, not both or neither.
        EXPECT_EQ(found[i]->getCloseButton()->isSelect(), !expected[i]) << i;
    }
    snapshot("settings_dialog");
    // The close button (tag 0) takes the dialog away.
    engine::Node stray;
    stray.setTag(qorSettingDlg::kCloseTag);
    // The extra reference keeps the dialog alive after it leaves its parent, so that getParent can
    // still be asked; the release below balances it.
    dialog->retain();
    dialog->onClickDown(&stray);
    frames(1);
    EXPECT_EQ(dialog->getParent(), nullptr);
    dialog->release();
    EXPECT_TRUE(qorSettingDlg::getIsMusicOpen());
    EXPECT_FALSE(qorSettingDlg::getIsEffectOpen());
    EXPECT_TRUE(qorSettingDlg::getIsTsOpen());
}

TEST_F(SettingDlgTest, TappingOffOnThePromptRowHidesCheckBoxMessageBoxes) {
    qorSettingDlg* dialog = openDialog();
    std::vector<qorSettingInfo*> found = rows(dialog);
    ASSERT_EQ(found.size(), 3u);
    tapRadio(found[2]->getCloseButton());
    EXPECT_FALSE(qorSettingDlg::getIsTsOpen());
    EXPECT_TRUE(found[2]->getCloseButton()->isSelect());
    EXPECT_FALSE(found[2]->getOpenButton()->isSelect());
    // The check box flag is what makes the box subject to the prompt setting; a null result means
    // the box was suppressed.
    EXPECT_EQ(uiMessageBox::createMessageBox("t", 6 | uiMessageBox::kFlagCheckBox, nullptr, nullptr, 0, 0), nullptr);
    // Tapping the selected choice again keeps it.
    tapRadio(found[2]->getCloseButton());
    EXPECT_TRUE(found[2]->getCloseButton()->isSelect());
    EXPECT_FALSE(qorSettingDlg::getIsTsOpen());
    tapRadio(found[2]->getOpenButton());
    EXPECT_TRUE(qorSettingDlg::getIsTsOpen());

    // A row without a delegate shows its state and reports nothing.
    qorSettingInfo* bare = qorSettingInfo::create();
    // The false given here is the state the row starts in, so its close button is the selected
    // one.
    bare->setTileSprite("ui/setting/n_shezhi1.png", false);
    root()->addChild(bare);
    EXPECT_TRUE(bare->getCloseButton()->isSelect());
    // Called directly with no delegate set: the buttons must still change over, without anything
    // to report to.
    bare->onClickOpenOrClose(true);
    EXPECT_TRUE(bare->getOpenButton()->isSelect());
}

TEST_F(SettingDlgTest, TheAboutDialogShowsTheRunningVersionWhateverTheFileSays) {
    const std::vector<std::string> lines =
        qorAboutDlg::readLines(fixture("ui/setting/about/ui/setting/about.json").c_str(), "2.5.1");
    // Only the version line takes the value passed in, 2.5.1; the lines before and after it come
    // out as the file has them.
    EXPECT_EQ(lines, (std::vector<std::string>{u8"开发：工作室", u8"版本号：2.5.1", u8"联系：a@b.c"}));
    EXPECT_TRUE(qorAboutDlg::readLines("ui/setting/missing.json", "1").empty());
    EXPECT_TRUE(qorAboutDlg::readLines("ui/system/bugsubmit.json", "1").empty());  // no "info"

    // Opened from the settings dialog, over it, with the shipped file.
    qorSettingDlg* dialog = openDialog();
    engine::Node about;
    about.setTag(qorSettingDlg::kAboutTag);
    dialog->onClickDown(&about);
    frames(1);
    qorAboutDlg* shown = nullptr;
    // The about dialog is looked for among the settings dialog's own children, so it would go away
    // together with it.
    for (engine::Node* child : dialog->getChildren()) {
        if (auto* a = dynamic_cast<qorAboutDlg*>(child)) shown = a;
    }
    ASSERT_NE(shown, nullptr);
    const std::vector<std::string> texts = labels(shown->getScrollLayer());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], std::string(u8"版本号：") + WUtil::getAppVersion());
    snapshot("about_dialog");
    shown->retain();
    // The handler has to accept a null sender, and it removes the dialog at once: no frame runs
    // before the parent is checked.
    shown->onClickDownOK(nullptr);
    EXPECT_EQ(shown->getParent(), nullptr);
    shown->release();
    EXPECT_EQ(dialog->getParent(), root());
}

TEST_F(SettingDlgTest, WithoutTheAboutFileOnlyTheBackgroundAndOk) {
    enginetest::TempFolder empty;
    // An empty folder as the resource root makes the about file impossible to find, while the
    // dialog must still build its scroll layer.
    engine::Files::getInstance().setResourceRoot(empty.path());
    qorAboutDlg* about = qorAboutDlg::create();
    root()->addChild(about);
    frames(1);
    ASSERT_NE(about->getScrollLayer(), nullptr);
    EXPECT_TRUE(labels(about->getScrollLayer()).empty());
    // Background, OK menu, scroll layer and the mask.
    EXPECT_EQ(about->getChildrenCount(), 4u);
}
