// Touch scripts through the virtual menus: hit order, what is never hit, the
// highlight following the finger, radio choices, tab and button modes and the
// tutorial freeze.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/menu/MenuItem.h"
#include "engine/touch/Touch.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/IQorMenuItemDelegate.h"
#include "ui/base/IQorUiVirtualMenuDelegate.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/guide/GuideTables.h"
#include "ui/guide/xpGuideManagement.h"

namespace {

// Logs highlight changes ("+A", "-A" only for a highlighted item), activations
// ("!A") and radio reports ("chg A", "same A").
class Recorder : public engine::Object, public IQorMenuItemDelegate, public IQorUiVirtualMenuDelegate {
  public:
    // Gives the items a valid target and callback; the log learns of activations through
    // activate() instead.
    void onClick(engine::Object*) {}
    void activate(engine::MenuItem* item) override { add("!" + name(item)); }
    void selected(engine::MenuItem* item) override {
        // The set remembers what is lit now, while the log line below is written on each call. A
        // second highlight of a lit item would therefore show as a repeated "+A".
        m_sLit.insert(name(item));
        add("+" + name(item));
    }
    void unselected(engine::MenuItem* item) override {
        // The menu may also unhighlight items that were not lit. erase() returns 0 for those, so
        // such calls stay out of the log and the expected strings hold real changes only.
        if (m_sLit.erase(name(item)) > 0) add("-" + name(item));
    }
    void selectChange(engine::MenuItem* item) override { add("chg " + name(item)); }
    void selectSame(engine::MenuItem* item) override { add("same " + name(item)); }

    void add(const std::string& entry) { m_strLog += (m_strLog.empty() ? "" : " ") + entry; }
    // Turns a tag into a letter counting from 1: tag 1 gives A, tag 3 gives C.
    static std::string name(engine::MenuItem* item) { return std::string(1, char('A' + item->getTag() - 1)); }
    // The set is sorted, so the letters come out in alphabetical order whatever the order of
    // highlighting: C lit before B still reads "BC".
    std::string lit() const {
        std::string out;
        for (const std::string& n : m_sLit) out += n;
        return out;
    }

    std::string m_strLog;
    std::set<std::string> m_sLit;
};

}  // namespace

class qorUiVirtualMenuTest : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        guidetest::loadFixtureTables();
        // The recorder starts with the reference that TearDown gives back at its end.
        m_pRecorder = new Recorder();
        m_pHidden = engine::Node::create();
        m_pHidden->setVisible(false);
        scene()->addChild(m_pHidden);
        m_pOffScene = engine::Node::create();
        // This node has no parent to keep it alive, so the test holds it until the matching
        // release in TearDown.
        m_pOffScene->retain();
        // A and B overlap at x 150..200; D lies in a hidden panel, E is
        // disabled, F hangs in a tree outside the scene.
        const float xs[] = {100, 150, 400, 600, 700, 800};
        for (int i = 0; i < 6; ++i) {
            engine::MenuItem* item =
                engine::MenuItem::create(engine::ObjectCallback(m_pRecorder, &Recorder::onClick));
            // With the anchor in the lower left corner an item covers x to x + 100 and y 100 to
            // 150. A covers 100..200 and B 150..250, and the scripts touch at y 125, the middle of
            // the row.
            item->setAnchorPoint(engine::Point(0, 0));
            item->setContentSize(engine::Size(100, 50));
            item->setPosition(xs[i], 100);
            // Tags count from 1 and menu indexes from 0, so "s1" and "i0" in a script both mean A.
            item->setTag(i + 1);
            setQorMenuItemDelegate(item, m_pRecorder);
            engine::Node* parent = i == 3 ? m_pHidden : i == 5 ? m_pOffScene : scene();
            parent->addChild(item);
            // The vector holds plain pointers and the parents own the items. A test that detaches
            // an item and still wants to read it must retain it first.
            m_vItems.push_back(item);
        }
        m_vItems[4]->setEnabled(false);
    }
    void TearDown() override {
        // A case may have begun a tutorial, which must not run on into the next test.
        guidetest::idle();
        m_pOffScene->release();
        NoticeFixture::TearDown();
        // The items hold the recorder as callback target and delegate, so it is released only
        // after the base tear-down.
        m_pRecorder->release();
    }

    // Adds all six items, the hidden, disabled and off-scene ones too, in vector order. Menu index
    // N is therefore m_vItems[N], and A comes before B where they overlap.
    void fill(qorUiVirtualMenu* menu) {
        for (engine::MenuItem* item : m_vItems) menu->addItem(item);
    }

    // Steps: "bX,Y" began (logs y or n), "mX,Y" moved, "e" ended,
    // "c" cancelled, "sT" select the item of tag T from code (tab menus),
    // "iN" select index N from code, "off" switch the menu off.
    void run(qorUiVirtualMenu* menu, const std::string& script) {
        std::istringstream steps(script);
        std::string step;
        while (steps >> step) {
            char kind = step[0];
            float x = 0, y = 0;
            // Only "b" and "m" carry a point. For an end or a cancel it stays 0,0, where no item
            // lies, so "b175,125 e" can log "!A" only if the menu remembers the item from the
            // earlier steps.
            if (kind == 'b' || kind == 'm') std::sscanf(step.c_str() + 1, "%f,%f", &x, &y);
            // Scripts count y from the bottom of the 640 high screen, while the touch takes it
            // from the top: 125 is passed as 515.
            m_tTouch.setTouchInfo(1, x, 640 - y);
            if (kind == 'b') {
                // The answer is added after touchBegan returns, so whatever the press itself
                // causes stands before it: "+A y", not "y +A".
                m_pRecorder->add(menu->touchBegan(&m_tTouch) ? "y" : "n");
            } else if (kind == 'm') {
                menu->touchMoved(&m_tTouch);
            } else if (kind == 'e') {
                menu->touchEnded(&m_tTouch);
            } else if (kind == 'c') {
                menu->touchCancelled(&m_tTouch);
            } else if (kind == 's') {
                // The cast is unchecked. "sT" and "off" may appear only in scripts for the tab,
                // button and guide-drag kinds, which create an xpUiVirtualMenu.
                static_cast<xpUiVirtualMenu*>(menu)->setSelectedItem(std::atoi(step.c_str() + 1));
            } else if (kind == 'i') {
                menu->setCurSelectItemByIndex(std::atoi(step.c_str() + 1));
            } else if (step == "off") {
                static_cast<xpUiVirtualMenu*>(menu)->setEnable(false);
            }
        }
    }

    Recorder* m_pRecorder = nullptr;
    engine::Node* m_pHidden = nullptr;
    engine::Node* m_pOffScene = nullptr;
    std::vector<engine::MenuItem*> m_vItems;
    engine::Touch m_tTouch;
};

TEST_F(qorUiVirtualMenuTest, TouchScripts) {
    // Plain and Radio run on qorUiVirtualMenu with its radio switch off or on. The other three run
    // on xpUiVirtualMenu and differ by the virtual menu tag set in the loop below.
    enum Kind { Plain, Radio, Tab, Button, GuideDrag };
    struct Case {
        const char* what;
        Kind kind;
        int dragFlag;  // with a tutorial running; 99 = none runs
        const char* script;
        // The whole log in order. For "b120,125 m230,125 e" on a plain menu the press gives "+A
        // y", the slide "-A +B" and the release "-B !B"; the highlight goes before the activation.
        const char* log;
        // Letters still lit at the end. Radio and tab menus keep their choice lit, while plain and
        // button menus end with nothing lit.
        const char* litAfter;
    };
    // A at 120, overlap at 175, B at 230, C at 450, D 650, E 750, F 850; 50,300 hits nothing.
    const Case cases[] = {
        {"overlap: the first added wins", Plain, 99, "b175,125 e", "+A y -A !A", ""},
        {"hidden, disabled, off-scene", Plain, 99, "b650,125 e b750,125 e b850,125 e b50,300 e", "n n n n", ""},
        {"press A, slide to B, release", Plain, 99, "b120,125 m230,125 e", "+A y -A +B -B !B", ""},
        {"slide off every item", Plain, 99, "b120,125 m50,300 e", "+A y -A", ""},
        {"cancel unhighlights", Plain, 99, "b120,125 c", "+A y -A", ""},
        {"tutorial step without drag", Plain, -1, "b120,125 m450,125 e", "+A y -A !A", ""},
        {"tutorial step with drag", Plain, 0, "b120,125 m450,125 e", "+A y -A +C -C !C", ""},
        {"radio taps A, A, B", Radio, 99, "b120,125 b120,125 b230,125", "+A chg A y same A y -A +B chg B y",
         "B"},
        {"radio: a forwarded end makes the next tap a change", Radio, 99, "b120,125 e b120,125",
         "+A chg A y -A !A +A chg A y", "A"},
        {"radio miss keeps the choice", Radio, 99, "b120,125 b50,300", "+A chg A y n", "A"},
        {"radio from code: the same index is silent", Radio, 99, "i0 i0 i2", "+A chg A -A +C chg C", "C"},
        {"tab: press another tab", Tab, 99, "s1 b450,125 e", "+A !A -A +C y !C", "C"},
        {"tab: slide off every item", Tab, 99, "s1 b450,125 m50,300 e", "+A !A -A +C y -C", ""},
        {"tab: cancel keeps the highlight", Tab, 99, "s1 b450,125 c e", "+A !A -A +C y", "C"},
        {"tab: tutorial freeze", Tab, -1, "b120,125 m450,125 e", "+A y !A", "A"},
        {"button: press, slide, release", Button, 99, "b120,125 m450,125 e", "+A y -A +C -C !C", ""},
        {"button: cancel unhighlights", Button, 99, "b120,125 c e", "+A y -A", ""},
        {"guide-drag: others stay lit, the slide moves", GuideDrag, -1, "s3 b120,125 m230,125 e",
         "+C !C +A y -A +B !B", "BC"},
        {"switched off: touches refused, highlight kept", Tab, 99, "s1 off b450,125", "+A !A n", "A"},
    };
    // Each case makes a new menu over the same six items, so state left on the items by the case
    // before has to be cleared by hand.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Guide 1 starts with a tap step, guide 12 with a drag step (flag 0).
        guidetest::idle();
        if (c.dragFlag != 99) xpGuideManagement::sharedXpGuideManagement()->guideBegin(c.dragFlag == -1 ? 1 : 12);
        // Checks that the tutorial really is in the step the case needs. No tutorial and a step
        // without drag both read -1, so 99 and -1 expect the same value here and differ only in
        // whether guideBegin ran.
        ASSERT_EQ(xpGuideManagement::sharedXpGuideManagement()->getDragFlag(), c.dragFlag == 99 ? -1 : c.dragFlag);
        qorUiVirtualMenu* menu = nullptr;
        if (c.kind == Plain || c.kind == Radio) {
            menu = qorUiVirtualMenu::create();
            menu->setIsRadioBT(c.kind == Radio);
            // Only this branch sets a menu delegate, which is where "chg" and "same" come from.
            // The item delegates supply the other entries for all kinds.
            menu->setMenuDelegate(m_pRecorder);
        } else {
            xpUiVirtualMenu* xp = xpUiVirtualMenu::create();
            xp->setVirtualMenuTag(c.kind == Tab ? 1 : c.kind == Button ? 2 : 3);
            menu = xp;
        }
        fill(menu);
        // The case before may have left an item lit, as the radio taps leave B. Unhighlighting
        // comes first and clearing the log and the set second, so that a "-B" from here cannot end
        // up in the new log.
        for (engine::MenuItem* item : m_vItems) item->unselected();
        m_pRecorder->m_strLog.clear();
        m_pRecorder->m_sLit.clear();
        run(menu, c.script);
        EXPECT_EQ(m_pRecorder->m_strLog, c.log);
        EXPECT_EQ(m_pRecorder->lit(), c.litAfter);
    }
}

// Looks at the stored selection instead of the log, first for the base menu and then for
// xpUiVirtualMenu, which treats a cancel differently.
TEST_F(qorUiVirtualMenuTest, SelectionStateAfterTouchesAndFromCode) {
    qorUiVirtualMenu* menu = qorUiVirtualMenu::create();
    fill(menu);
    run(menu, "b120,125 m50,300 e");
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_EQ(menu->getSelectIndex(), -1);
    run(menu, "b450,125 c");
    EXPECT_EQ(menu->getSelectedItem(), m_vItems[2]) << "a cancel keeps the pointer and index";
    EXPECT_EQ(menu->getSelectIndex(), 2);
    // The two values lie just outside the valid indexes 0 to 5. B is chosen first each time so
    // that there is a selection to clear, both in the menu and on the item.
    for (int index : {-1, 6}) {
        menu->setCurSelectItemByIndex(1);
        menu->setCurSelectItemByIndex(index);
        EXPECT_EQ(menu->getSelectedItem(), nullptr);
        EXPECT_EQ(menu->getSelectIndex(), -1);
        EXPECT_FALSE(m_vItems[1]->isSelected());
    }

    xpUiVirtualMenu* tabs = xpUiVirtualMenu::create();
    fill(tabs);
    tabs->setSelectedItem(9);
    EXPECT_EQ(tabs->getSelectedItem(), nullptr) << "no item has the tag";
    // C now shares tag 2 with B, which was added before it.
    m_vItems[2]->setTag(2);
    tabs->setSelectedItem(2);
    EXPECT_EQ(tabs->getSelectedItem(), m_vItems[1]) << "of two items with the tag the first is chosen";
    // An item that was never added to this menu leaves the choice as it was, on B.
    engine::MenuItem* stranger = engine::MenuItem::create();
    tabs->setSelectedItem(stranger);
    EXPECT_EQ(tabs->getSelectedItem(), m_vItems[1]);
    // The same script left C selected in the base menu above.
    run(tabs, "b450,125 c");
    EXPECT_EQ(tabs->getSelectedItem(), nullptr) << "a cancel forgets the item";
}

TEST_F(qorUiVirtualMenuTest, RemovingByTagAndAll) {
    qorUiVirtualMenu* menu = qorUiVirtualMenu::create();
    fill(menu);
    // B and C (adjacent) share a tag with D, now hidden itself.
    for (int i : {1, 2, 3}) m_vItems[i]->setTag(7);
    m_vItems[3]->setVisible(false);
    // Selects B, which is about to be removed, so the removal has to drop the menu's pointer to
    // it.
    menu->setCurSelectItemByIndex(1);
    // B and C are neighbours, so a loop that moved on after taking out B would miss C as it slides
    // into the free place. A B C D E F becomes A D E F, with D at index 1.
    menu->removeItemByTag(7);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_EQ(menu->getSelectIndex(), 1) << "the index is left as it was";
    engine::Array* items = menu->getItemArray();
    ASSERT_EQ(items->count(), 4u);
    EXPECT_EQ(items->objectAtIndex(1), m_vItems[3]) << "a hidden item with the tag stays";
    EXPECT_EQ(menu->getMenuItemByTag(7), m_vItems[3]);
    EXPECT_EQ(menu->getMenuItemByTag(42), nullptr);

    // The call below detaches A from the scene, and m_vItems holds no reference. This one keeps A
    // alive for the parent check until the release at the end.
    m_vItems[0]->retain();
    // With true the items also leave their parents. C is no longer in the array, so this call does
    // not reach it.
    menu->removeAllItem(true);
    EXPECT_EQ(items->count(), 0u);
    EXPECT_EQ(m_vItems[0]->getParent(), nullptr);
    EXPECT_EQ(m_vItems[2]->getParent(), scene()) << "removed from the array earlier, it keeps its parent";
    // Selecting B from code has already written to the log.
    m_pRecorder->m_strLog.clear();
    run(menu, "b120,125");
    EXPECT_EQ(m_pRecorder->m_strLog, "n") << "an empty menu misses every touch";
    m_vItems[0]->release();
}
