// The own-tracking menus: touch-begin activation, a disabled menu, and how
// each follows the finger while the tutorial's guide flag freezes menus.
#include <gtest/gtest.h>

#include <string>

#include "MenuScriptFixture.h"
#include "engine/base/Array.h"
#include "ui/base/xpCCMenu.h"
#include "ui/base/xpMenu.h"

// Two items sit side by side with a gap between them, and short touch scripts move a finger along
// x. The same layout serves both menu classes, so their results can be compared directly.
class xpMenuTest : public widgettest::MenuScriptFixture {
  protected:
    // A at x 100..200, B at 250..350, y 100..140; the menu's corner at the scene's origin.
    template <typename T>
    T* makeMenu() {
        engine::MenuItem* a = makeItem(1);
        engine::MenuItem* b = makeItem(2);
        // With the anchor at the corner, an item's position is its lower left, so the x values of
        // the scripts read directly: 150 is on A, 220 in the gap, 300 on B.
        a->setAnchorPoint(engine::Point(0, 0));
        b->setAnchorPoint(engine::Point(0, 0));
        a->setPosition(100, 100);
        b->setPosition(250, 100);
        T* menu = T::create(a, b, nullptr);
        menu->setPosition(0, 0);
        scene()->addChild(menu);
        return menu;
    }
};

TEST_F(xpMenuTest, TouchScripts) {
    enum Kind { Xp, XpBeginActive, XpDisabled, CC, CCDisabled };
    struct Case {
        const char* what;
        Kind kind;
        const char* script;
        const char* logBeforeRelease;  // before the script's last step
        const char* litBeforeRelease;
        const char* log;
        const char* lit;
    };
    // In a script b, m and e are touch begin, move and end, c is cancel and g raises the guide
    // flag. For "b150 m300 e" the plain xpMenu lights B and fires it; after g it stays with A
    // although the finger is on B, while xpCCMenu still moves to B. Disabling stops xpCCMenu but
    // not xpMenu.
    const Case cases[] = {
        {"begin-active: fires on touch-down", XpBeginActive, "b150 e", "!A", "A", "!A", ""},
        {"begin-active: slid off and released", XpBeginActive, "b150 m220 e", "!A", "", "!A", ""},
        {"begin-active: slid onto another", XpBeginActive, "b150 m300 e", "!A", "", "!A", ""},
        {"plain: the highlight follows", Xp, "b150 m300 e", "", "B", "!B", ""},
        {"plain: slid off", Xp, "b150 m220 e", "", "", "", ""},
        {"plain, guide flag: the first pressed", Xp, "g b150 m300 e", "", "A", "!A", ""},
        {"begin-active, guide flag: kept while sliding", XpBeginActive, "g b150 m300 e", "!A", "A", "!A", ""},
        {"disabled: still reacts", XpDisabled, "b150 e", "", "A", "!A", ""},
        {"cancelled", Xp, "b150 c", "", "A", "", ""},
        {"cc, guide flag: follows the finger", CC, "g b150 m300 e", "", "B", "!B", ""},
        {"cc, guide flag: left every item", CC, "g b150 m300 m220 e", "", "", "", ""},
        {"cc: cancelled", CC, "b150 c", "", "A", "", ""},
        {"cc disabled: refuses", CCDisabled, "b150 e", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is static, so a script with g would otherwise leave it raised for the cases
        // after it.
        engine::Menu::setGuideState(false);
        m_pClicks->m_strLog.clear();
        engine::Menu* menu = nullptr;
        if (c.kind == CC || c.kind == CCDisabled) {
            menu = makeMenu<xpCCMenu>();
        } else {
            xpMenu* xp = makeMenu<xpMenu>();
            xp->setTouchBeginActive(c.kind == XpBeginActive);
            menu = xp;
        }
        if (c.kind == XpDisabled || c.kind == CCDisabled) menu->setEnabled(false);
        std::string script = c.script;
        // Splits off the final step: "b150 m300 e" runs "b150 m300", is checked with the finger
        // still down, then runs "e". Every script therefore needs at least two steps.
        size_t last = script.rfind(' ');
        run(script.substr(0, last));
        EXPECT_EQ(m_pClicks->m_strLog, c.logBeforeRelease);
        EXPECT_EQ(lit(menu), c.litBeforeRelease);
        run(script.substr(last + 1));
        EXPECT_EQ(m_pClicks->m_strLog, c.log);
        EXPECT_EQ(lit(menu), c.lit);
        // Holds after a release, a cancel and a refused touch alike; a menu left tracking would
        // fail here.
        EXPECT_EQ(menu->getState(), engine::Menu::State::Waiting);
        // The next menu takes the same place, so this one must not stay in the scene to compete
        // for its touches.
        menu->removeFromParent();
    }
}

TEST_F(xpMenuTest, CreationKinds) {
    EXPECT_EQ(xpMenu::create()->getChildrenCount(), 0u);
    EXPECT_FALSE(xpMenu::create()->getTouchBeginActive());
    EXPECT_EQ(xpMenu::createWithItem(makeItem(1))->getChildrenCount(), 1u);
    // A null ends the list and is not skipped: items 1 and 2 are kept and item 3 is dropped. A
    // null first item, as in the next check, leaves the menu empty whatever follows.
    EXPECT_EQ(xpCCMenu::createWithItems(makeItem(1), {makeItem(2), nullptr, makeItem(3)})->getChildrenCount(), 2u);
    EXPECT_EQ(xpCCMenu::createWithItems(nullptr, {makeItem(2)})->getChildrenCount(), 0u);
    engine::Array* items = engine::Array::create();
    items->addObject(makeItem(1));
    items->addObject(makeItem(2));
    xpCCMenu* menu = xpCCMenu::createWithArray(items);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 2u);
    EXPECT_EQ(menu->getTouchPriority(), engine::Menu::kDefaultPriority);
}
