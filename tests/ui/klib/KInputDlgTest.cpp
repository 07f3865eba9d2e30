// The input dialog on fixture layouts: the typed text on yes, the length
// limit, exit without a callback, touches kept from what lies beneath, and
// layouts that give no button to close it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KNetPopupFixture.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/EditBox.h"
#include "ui/klib/KInputDlg.h"

namespace klibtest {
namespace {

// It derives from engine::Object so that it can be the target of both the dialog's text callback
// and a menu item's tap callback. It lives in the fixture and so outlasts the dialogs that call
// it.
class Typed : public engine::Object {
  public:
    void onText(std::string text) { m_vTexts.push_back(text); }
    void onTap(engine::Object*) { ++m_nTaps; }
    std::vector<std::string> m_vTexts;
    int m_nTaps = 0;
};

std::string layout(const char* name) {
    // The full path is built here, so these tests need no search path.
    return std::string(TEST_FIXTURES_DIR) + "/ui/klib/" + name;
}

class KInputDlgTest : public KNetPopupFixture {
  protected:
    // A dialog on the file, centred on the root layer as its openers place it.
    KInputDlg* open(const std::string& file, int* setParamResult = nullptr) {
        KInputDlg* dialog = KInputDlg::create();
        // The layout is built before the dialog is added to the root: on entering, a dialog
        // without a button to close it removes itself, so the buttons must exist by then.
        const int result = dialog->setParam(file.c_str(), &m_tTyped, &Typed::onText);
        if (setParamResult != nullptr) *setParamResult = result;
        const engine::Size& size = root()->getContentSize();
        dialog->setPosition(size.width / 2, size.height / 2);
        // The z order of 5 puts the dialog above the menu that a later test adds at 1.
        root()->addChild(dialog, 5);
        return dialog;
    }
    bool onRoot(engine::Node* node) const { return node->getParent() == root(); }
    Typed m_tTyped;
};

TEST_F(KInputDlgTest, YesHandsTheTypedTextToTheCallbackAndTheDialogCloses) {
    KInputDlg* dialog = open(layout("input_dlg.ui.json"));
    // The extra reference keeps the dialog readable after it has left the root, when its parent is
    // still asked for. It is given back at the end.
    dialog->retain();
    ASSERT_NE(nullptr, dialog->getEditBox());
    EXPECT_EQ(KInputDlg::kMaxLength, dialog->getEditBox()->getMaxLength());
    EXPECT_EQ(-128, dialog->getEditBox()->getTouchPriority());
    dialog->getEditBox()->typeText("Rival");
    frames(30);
    snapshot("input_dialog");
    tap(480, 240);
    // The text arrives during the tap itself, before a further frame runs. The count is read again
    // after the closing to show that closing does not send it a second time.
    EXPECT_EQ(std::vector<std::string>{"Rival"}, m_tTyped.m_vTexts);
    EXPECT_TRUE(onRoot(dialog));  // the closing plays first
    frames(60);
    EXPECT_FALSE(onRoot(dialog));
    EXPECT_EQ(1u, m_tTyped.m_vTexts.size());
    dialog->release();
}

TEST_F(KInputDlgTest, TheBoxKeepsThirtyTwoOfThirtyThreeCharactersAndExitCallsNobody) {
    KInputDlg* dialog = open(layout("input_dlg.ui.json"));
    dialog->retain();
    // One character more than the limit: of 33 the box keeps the first 32.
    const std::string typed(33, 'a');
    dialog->getEditBox()->typeText(typed.c_str());
    EXPECT_EQ(std::string(32, 'a'), dialog->getEditBox()->getText());
    frames(30);
    tap(676, 426);
    frames(60);
    EXPECT_TRUE(m_tTyped.m_vTexts.empty());
    EXPECT_FALSE(onRoot(dialog));
    dialog->release();
}

TEST_F(KInputDlgTest, OnlyTheFirstAnswerCountsWhileTheDialogFadesOut) {
    const engine::Point yes(480, 240), exit(676, 426);
    struct Case {
        const char* name;
        engine::Point first, second;
        // The number of texts expected at the end. A yes counts once whatever follows, and a yes
        // after exit counts for nothing.
        size_t answers;
    } cases[] = {
        {"yes twice", yes, yes, 1}, {"exit then yes", exit, yes, 0}, {"yes then exit", yes, exit, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The receiver is shared by all cases, so texts from the case before have to go first.
        m_tTyped.m_vTexts.clear();
        KInputDlg* dialog = open(layout("input_dlg.ui.json"));
        dialog->retain();
        dialog->getEditBox()->typeText("Rival");
        frames(30);
        tap(c.first.x, c.first.y);
        // Two frames are few enough for the dialog to be still there. The ASSERT makes sure that
        // the second tap really meets a closing dialog and not an empty place.
        frames(2);
        ASSERT_TRUE(onRoot(dialog));  // still fading
        tap(c.second.x, c.second.y);
        frames(60);
        EXPECT_EQ(c.answers, m_tTyped.m_vTexts.size());
        EXPECT_FALSE(onRoot(dialog));
        dialog->release();
    }
}

TEST_F(KInputDlgTest, WhileOpenAMenuBeneathGetsNoTouch) {
    engine::MenuItem* item = engine::MenuItem::create(&m_tTyped, &Typed::onTap);
    // The item covers the whole 960 by 640 from the origin, so it would catch a tap anywhere that
    // the dialog lets through.
    item->setContentSize(engine::Size(960, 640));
    item->setAnchorPoint(engine::Point(0, 0));
    engine::Menu* below = engine::Menu::createWithItem(item);
    below->setPosition(0, 0);
    root()->addChild(below, 1);
    // A first tap without the dialog proves that the menu works. Otherwise an unchanged count
    // later would prove nothing.
    tap(100, 100);
    ASSERT_EQ(1, m_tTyped.m_nTaps);
    open(layout("input_dlg.ui.json"));
    frames(30);
    tap(100, 100);
    tap(480, 325);
    tap(900, 600);
    EXPECT_EQ(1, m_tTyped.m_nTaps);
}

TEST_F(KInputDlgTest, ALayoutGivingNoButtonToCloseItRemovesTheDialogOnEntering) {
    const struct {
        const char* file;
        // The two layouts return different results and still end the same way, so a 0 from
        // setParam does not promise that the dialog stays open.
        int setParam;
    } cases[] = {{"missing.ui.json", -1}, {"input_dlg_nameless.ui.json", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // 99 is neither expected result, so a value that was never written shows up as a failure.
        int result = 99;
        KInputDlg* dialog = open(layout(c.file), &result);
        EXPECT_EQ(c.setParam, result);
        // The dialog is not retained here, so its parent is read before the next frame runs.
        EXPECT_FALSE(onRoot(dialog));
        frames(1);
    }
    // A nameless element ends the building: nothing after it was made.
    KInputDlg* kept = KInputDlg::create();
    // This dialog removes itself on entering, so a reference is held to look at what was built.
    kept->retain();
    kept->setParam(layout("input_dlg_nameless.ui.json").c_str(), &m_tTyped, &Typed::onText);
    root()->addChild(kept);
    EXPECT_EQ(nullptr, kept->getEditBox());
    EXPECT_EQ(2u, kept->getChildrenCount());
    kept->release();
}

}  // namespace
}  // namespace klibtest
