// The tab control: touch scripts over three tabs, selection in code, the row
// layout and the click of the first selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "MenuScriptFixture.h"
#include "engine/audio/AudioEngine.h"
#include "qor/base/qorAudio.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/qorComMenuItemDelegate.h"

// The base fixture runs the touch scripts and this class adds the step that selects in code, so
// one script can mix both. Expected values are the click log, the current tab and the tabs drawn
// selected, which can differ from each other during a touch.
class CQTabControlTest : public widgettest::MenuScriptFixture {
  protected:
    // Three tabs 100 wide, 9 apart, the row at (100, 100): A at x 100..200, B 209..309, C 318..418.
    CQTabControl* makeTabs() {
        // The null ends the list of items. The row is laid out after the tabs are in, and the
        // position then moves it as a whole.
        m_pTabs = CQTabControl::create(makeItem(1), makeItem(2), makeItem(3), nullptr);
        m_pTabs->autoAlignItemsHorizontallyWithPadding(9);
        m_pTabs->setPosition(100, 100);
        scene()->addChild(m_pTabs);
        return m_pTabs;
    }
    // "sN": setSelected(N) in code.
    void step(const std::string& step) override {
        // The number is read after the first character, so "s3" and "s-1" can pass indexes outside
        // the row on purpose.
        if (step[0] == 's') m_pTabs->setSelected(std::atoi(step.c_str() + 1));
    }
    std::string current() const {
        engine::MenuItem* tab = m_pTabs->getSelectedItem();
        return tab != nullptr ? widgettest::ClickLog::name(tab) : "-";
    }

    // The scene keeps the control alive. After removeFromParent() the pointer must not be used
    // until makeTabs() sets it again.
    CQTabControl* m_pTabs = nullptr;
};

TEST_F(CQTabControlTest, TouchScripts) {
    struct Case {
        const char* what;
        const char* script;
        const char* log;
        const char* current;
        const char* lit;
    };
    // In the scripts b presses at an x, m moves there and e releases. 150 lies on A, 250 on B, 350
    // on C, 205 in the gap between A and B, and 50 left of the row. Pressing does not change the
    // current tab; the release does. Sliding off the current tab takes away its lit look, yet it
    // stays current.
    const Case cases[] = {
        {"releasing twice on the current tab", "s0 b150 e b150 e", "!A", "A", "A"},
        {"another tab", "s0 b250 e", "!A !B", "B", "B"},
        {"pressed, both drawn selected", "s0 b250", "!A", "A", "AB"},
        {"pressed on another, slid off all tabs", "s0 b250 m205 e", "!A", "A", "A"},
        {"pressed on another, slid onto a third", "s0 b250 m350 e", "!A !C", "C", "C"},
        {"the current one left before the release", "s0 b150 m205", "!A", "A", ""},
        {"the current one left, then another chosen", "s0 b150 m205 e b250 e", "!A !B", "B", "B"},
        {"released on nothing", "s1 b50 e", "!B", "B", "B"},
        {"with the guide flag the press stays on its tab", "s0 g b250 m350 e", "!A !B", "B", "B"},
        {"no tab yet, released on one", "b350 e", "!C", "C", "C"},
        {"index equal to the count", "s3", "", "-", ""},
        {"index -1", "s0 s-1", "!A", "A", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The guide flag is static, so the row that sets it would otherwise change the rows after
        // it.
        engine::Menu::setGuideState(false);
        m_pClicks->m_strLog.clear();
        makeTabs();
        run(c.script);
        EXPECT_EQ(m_pClicks->m_strLog, c.log);
        EXPECT_EQ(current(), c.current);
        EXPECT_EQ(lit(m_pTabs), c.lit);
        // Some scripts stop with the finger still down to look at the pressed state. The touch is
        // ended here, after the checks and before the control goes away.
        run("e");
        m_pTabs->removeFromParent();
    }
}

TEST_F(CQTabControlTest, SelectionInCode) {
    CQTabControl* empty = CQTabControl::create();
    ASSERT_NE(empty, nullptr);
    // In an empty control index 0 already equals the count and selects nothing.
    empty->setSelected(0);
    EXPECT_EQ(empty->getSelectedItem(), nullptr);

    makeTabs();
    m_pTabs->setSelected(2);  // the third added
    EXPECT_EQ(current(), "C");
    // A null item clears the selection and the lit look without a click, which is why the log
    // still holds the C alone.
    m_pTabs->setSelected(static_cast<engine::MenuItem*>(nullptr));
    EXPECT_EQ(current(), "-");
    EXPECT_EQ(lit(m_pTabs), "");
    EXPECT_EQ(m_pClicks->m_strLog, "!C");
}

TEST_F(CQTabControlTest, TheRowGrowsRightInWholePixels) {
    struct Case {
        const char* what;
        float widths[3];
        float scaleOfSecond;
        float gap;
        float xs[3];
    };
    // Each tab starts where the one before ends, plus the gap. At half scale the second is 50
    // wide, so the third stands at 109 + 50 + 9 = 168. With 33.5 wide tabs, 42.5 is cut to 42 and
    // the next to 84, not 85, so the cut is made at each step and carried on.
    const Case cases[] = {
        {"three of 100, gap 9", {100, 100, 100}, 1, 9, {0, 109, 218}},
        {"the second at half scale", {100, 100, 100}, 0.5f, 9, {0, 109, 168}},
        {"fractions cut off", {33.5f, 33.5f, 33.5f}, 1, 9, {0, 42, 84}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQTabControl* tabs =
            CQTabControl::create(makeItem(1, c.widths[0]), makeItem(2, c.widths[1]), makeItem(3, c.widths[2]), nullptr);
        // The scale has to be set before the layout, which reads the widths as they are at that
        // moment.
        tabs->getChildren()[1]->setScale(c.scaleOfSecond);
        tabs->autoAlignItemsHorizontallyWithPadding(c.gap);
        for (int i = 0; i < 3; ++i) {
            engine::Node* tab = tabs->getChildren()[static_cast<size_t>(i)];
            EXPECT_EQ(tab->getPosition(), engine::Point(c.xs[i], 0)) << i;
            EXPECT_EQ(tab->getAnchorPoint(), engine::Point(0, 0)) << i;
        }
    }
}

// The first selection in code runs the tab's hook, whose shared default
// clicks, unless the screen takes the hook away around the call.
TEST_F(CQTabControlTest, TheFirstSelectionClicksUnlessTheHookIsCleared) {
    auto clicks = [] {
        const auto& log = engine::AudioEngine::getInstance()->callLog();
        return std::count(log.begin(), log.end(), "playEffect(sound/yinxiao1.mp3, false)");
    };
    qorComMenuItemDelegate* shared = qorComMenuItemDelegate::sharedComMenuItemDelegate();
    struct Case {
        const char* what;
        bool cleared;
        long clicks;
    };
    const Case cases[] = {{"as built", false, 1}, {"hook cleared around the call", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the sound engine and resets the call log, so the counts of one row do not run into
        // the next.
        qorAudio::sharedEngine()->end();
        engine::AudioEngine::getInstance()->reset();
        makeTabs();
        engine::MenuItem* first = static_cast<engine::MenuItem*>(m_pTabs->getChildren()[0]);
        ASSERT_EQ(getQorMenuItemDelegate(first), shared);
        // The hook is missing just for this one call and is put back before the touch, so only the
        // selection in code stays silent.
        if (c.cleared) setQorMenuItemDelegate(first, nullptr);
        m_pTabs->setSelected(0);
        if (c.cleared) setQorMenuItemDelegate(first, shared);
        EXPECT_EQ(clicks(), c.clicks);
        run("b250 e");  // a touch selection clicks
        // The touch adds one click in both rows: 1 becomes 2, and 0 becomes 1.
        EXPECT_EQ(clicks(), c.clicks + 1);
        m_pTabs->removeFromParent();
        qorAudio::sharedEngine()->end();
    }
}
