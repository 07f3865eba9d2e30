// The daily routine screen: pages and arrows, the gate, choosing and the
// double tap, entering through the entry file with its lock, the badge on
// entering, and a picture with a grey card.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Surface.h"
#include "gameunit/Role.h"
#include "qor/base/qorLayerOperatorRecord.h"
#include "qor/shell/ShellFixture.h"
#include "support/records/RecordWriter.h"
#include "support/scene/NodeBoxes.h"
#include "support/scene/HostileTexts.h"
#include "ui/guide/GuideTables.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KUiPageScrollLayer.h"
#include "ui/task/DailyScreenFixture.h"
#include "ui/task/KRoutineData.h"
#include "ui/task/KRoutineLayer.h"

namespace {

using records::i16;
using records::i32;
using records::i8;
using records::RecordStream;
using records::Rows;
using records::text;

// The index is the routine's id, so the order matters: entry() looks a default name up here for
// the ids 0 to 6.
const char* const kNames[] = {u8"竞技场", u8"公会冒险", u8"每日随机", u8"世界首领", u8"占卜", u8"祈祷", u8"精英副本"};

// An entry's texts: its name, time, description and rewards.
struct EntryTexts {
    std::string name;
    std::string time = u8"每天 12:00-14:00";
    std::string description = u8"与其他玩家一较高下，赢取荣誉。";
    std::string rewards = u8"金币、荣誉";
};

Rows entry(int id, int level, EntryTexts texts = {}) {
    // An empty name asks for the default: id 3 gets kNames[3], while 9 or -1, outside the table,
    // gets "x". The range check keeps a negative id from indexing the array.
    if (texts.name.empty()) texts.name = id >= 0 && id < 7 ? kNames[id] : "x";
    return Rows{i32(99), text(texts.name), i32(500 + id), i32(level), text(texts.time),
                text(texts.description), text(texts.rewards), i8(id)};
}

// Entries with the ids 0 to n - 1; entry i opens at level 10 x i.
void loadEntries(int n) {
    // The count must match the entries appended below. With the fixture's role level 30, entries 0
    // to 3 are within reach by level and entry 4, at 40, is not.
    Rows rows{i16(n)};
    for (int i = 0; i < n; ++i) rows = rows + entry(i, 10 * i);
    RecordStream in(rows);
    KRoutineData::shareData()->loadItemWithData(in.get());
}

// Opens the routine screen on a scene where the gates of the first four routines are open: level
// 30, zeroed icon flags and three unlocked menus. A test then closes just the gate it is about.
// The list, the role and the menu states are shared with other tests, so teardown puts them back,
// after taking down the screen that shows them.
class KRoutineLayerTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        guidetest::loadFixtureTables();
        guidetest::idle();
        role()->m_nLevel = 30;
        // A 1 at index 2 closes the boss routine, as the gate table below shows, so a value left
        // over from elsewhere would change the results.
        for (int i = 0; i < role()->m_arrRewardIconShow.length(); ++i) role()->m_arrRewardIconShow[i] = 0;
        // Menu 304 gates routine 0, 4601 gates routine 1 and 302 gates routine 2.
        for (int tag : {304, 4601, 302}) guidetest::setMenuItemState(tag, true);
    }
    void TearDown() override {
        if (m_pScreen != nullptr) {
            // Removal gives up the scene's reference; the release then gives up the one taken in
            // open(). In this order the pointer stays valid through both calls.
            m_pScreen->removeFromParentAndCleanup(true);
            m_pScreen->release();
        }
        for (int tag : {304, 4601, 302}) guidetest::setMenuItemState(tag, false);
        KRoutineData::shareData()->getItemDatas().clear();
        KRoutineData::shareData()->setNotifyFlag(false);
        role()->m_nLevel = 0;
        guidetest::idle();
        ShellFixture::TearDown();
    }
    static TOVRA::Role* role() { return TOVRA::Role::shareRole(); }
    // Takes a reference of its own, so m_pScreen may still be used after the screen has left the
    // scene. A test that opens a second screen must first remove, release and null the old one,
    // because the pointer is simply overwritten here.
    KRoutineLayer* open() {
        m_pScreen = KRoutineLayer::create();
        EXPECT_NE(m_pScreen, nullptr);
        m_pScreen->retain();
        root()->addChild(m_pScreen);
        return m_pScreen;
    }
    bool arrow(int tag) const { return m_pScreen->getContent()->getChildByTag(tag)->isVisible(); }
    // Returns null when no card with this id is built at the moment. The page test uses this to
    // tell filled pages from emptied ones.
    engine::Node* card(int id) const {
        return KCocoUi::findNodeByTag(m_pScreen->getPageLayer(), KRoutineLayer::kTagCard + id, false);
    }
    // The queued openings and closings as "push name z fade" / "pop name".
    std::vector<std::string> queued() const {
        std::vector<std::string> out;
        // Reads the waiting operations without running them, so a test sees what a click asked for
        // and in which order. The cast relies on the array holding nothing but operator records.
        for (engine::Object* object : *manager()->getOperatorArr()) {
            auto* record = static_cast<qorLayerOperatorRecord*>(object);
            std::string line = record->getOperatorType() == qorLayerOperatorRecord::kPush ? "push " : "pop ";
            line += record->getLayerName();
            // Order and fade are written for a push alone, giving for example "push KRandomTask 0
            // fade" next to a bare "pop KRoutineLayer".
            if (record->getOperatorType() == qorLayerOperatorRecord::kPush) {
                line += " " + std::to_string(record->getZorder()) + (record->getFade() ? " fade" : "");
            }
            out.push_back(line);
        }
        return out;
    }
    // The clock counts microseconds: later(200) advances it by 200000. The value is widened before
    // the multiplication, so a long wait cannot overflow an int.
    static void later(int ms) { engine::Clock::getInstance().advance(static_cast<int64_t>(ms) * 1000); }

    KRoutineLayer* m_pScreen = nullptr;
};

TEST_F(KRoutineLayerTest, PagesAndArrows) {
    // A page holds four cards, so 9 items need 3 pages (4 + 4 + 1) and 0 items need none. With a
    // single page the right arrow is visible right after opening and goes away with the first
    // frame, which is why it is checked on both sides of frames(1).
    struct Case {
        int items;
        int pages;
        bool rightWhileBuilding, rightAfterAFrame;
    } cases[] = {{0, 0, false, false}, {4, 1, true, false}, {9, 3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        loadEntries(c.items);
        open();
        EXPECT_EQ(m_pScreen->getPageCount(), c.pages);
        EXPECT_EQ(arrow(KRoutineLayer::kTagRightArrow), c.rightWhileBuilding);
        frames(1);
        EXPECT_EQ(arrow(KRoutineLayer::kTagRightArrow), c.rightAfterAFrame);
        EXPECT_FALSE(arrow(KRoutineLayer::kTagLeftArrow));
        EXPECT_EQ(card(0) != nullptr, c.items > 0);
        engine::Node* des = m_pScreen->getContent()->getChildByTag(KRoutineLayer::kTagDes);
        EXPECT_EQ(des->getChildren().empty(), c.items == 0);
        if (c.items == 9) {
            // Jumps to the last page, index 2, holding just card 8. Page 1 with the cards 4 to 7
            // is its neighbour and stays filled; page 0 is two steps away, so card 0 is gone.
            m_pScreen->getPageLayer()->setCurPageIndex(2);
            frames(1);
            EXPECT_TRUE(arrow(KRoutineLayer::kTagLeftArrow));
            EXPECT_FALSE(arrow(KRoutineLayer::kTagRightArrow));
            EXPECT_NE(card(8), nullptr);  // the last page holds one card
            EXPECT_NE(card(4), nullptr);  // its neighbour is filled too
            EXPECT_EQ(card(0), nullptr);
        }
        // The next round opens a new screen into the same pointer. Setting it to null after the
        // release also keeps TearDown from releasing the last screen twice.
        m_pScreen->removeFromParentAndCleanup(true);
        m_pScreen->release();
        m_pScreen = nullptr;
    }
}

TEST_F(KRoutineLayerTest, TheExitButtonDoublesItsTouchAreaAndKeepsItsPictureInTheWindow) {
    open();
    engine::Node* window = m_pScreen->getMenu()->getParent();
    engine::MenuItemSprite* exit = scenesupport::buttonShowing(window, "ui/n_gongyong/n_jiemian07.png");
    ASSERT_NE(exit, nullptr);
    const engine::Size image = exit->getNormalImage()->getContentSize();
    // The touch area is doubled through the content size while the scale stays 1. Scaling the
    // button instead would enlarge the picture with it.
    EXPECT_EQ(exit->getContentSize(), engine::Size(image.width * 2, image.height * 2));
    EXPECT_EQ(exit->getScale(), 1.0f) << "the picture is drawn at its own size";
    // Compares the box of the picture, not the doubled touch area, with the window.
    EXPECT_TRUE(scenesupport::boxInside(scenesupport::worldBox(exit->getNormalImage()), scenesupport::worldBox(window)));
}

TEST_F(KRoutineLayerTest, TheGateByIdAndLevel) {
    loadEntries(7);
    KRoutineLayer* screen = open();
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    const std::string notMet = u8"未达到开启条件!";
    // The rows build on each other, because set() changes shared state that is not undone between
    // them. The arena locked in the second row is still locked when "tutorials off, locked arena"
    // runs, and level 59 still applies when routine 6 is found open. Reordering the rows changes
    // what they prove.
    struct Case {
        const char* name;
        std::function<void()> set;
        int id;
        std::string text;
    } cases[] = {
        {"arena unlocked", [] {}, 0, ""},
        {"arena locked", [] { guidetest::setMenuItemState(304, false); }, 0, notMet},
        {"guild locked", [] { guidetest::setMenuItemState(4601, false); }, 1, notMet},
        {"daily locked", [] { guidetest::setMenuItemState(302, false); }, 2, notMet},
        {"boss on", [] {}, 3, ""},
        {"boss off", [] { role()->m_arrRewardIconShow[2] = 1; }, 3, u8"世界BOSS未开启!"},
        {"level reached", [] { role()->m_nLevel = 60; }, 6, ""},
        {"level below", [] { role()->m_nLevel = 59; }, 6, u8"此功能60级开放!"},
        {"no such entry", [] {}, 42, u8"请先点选要进入的选项!"},
        {"tutorials off: everything open", [guide] { guide->closeGuide(true); }, 6, ""},
        {"tutorials off, locked arena", [] {}, 0, ""},
        {"tutorials off, no such entry", [] {}, 42, ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs before the check, so the gate is seen to follow the current state and not a state
        // remembered when the screen was opened.
        c.set();
        EXPECT_EQ(screen->checkItemIsOpen(c.id), c.text);
    }
}

TEST_F(KRoutineLayerTest, ASecondTapOnTheChosenCardEnters) {
    loadEntries(5);
    open();
    KRoutineData* data = KRoutineData::shareData();
    // Starts from a different card than the first one tapped, so that tap counts as a change of
    // choice.
    data->setSelectedItemId(0);
    later(1000);
    m_pScreen->onClickListItem(card(1));  // another card: only chosen
    EXPECT_EQ(data->getSelectedItemId(), 1);
    EXPECT_TRUE(KCocoUi::findNodeByTag(card(1), KRoutineLayer::kTagFrame, false)->isVisible());
    later(200);
    m_pScreen->onClickListItem(card(2));  // within 500 ms, but another card
    EXPECT_EQ(data->getSelectedItemId(), 2);
    EXPECT_FALSE(KCocoUi::findNodeByTag(card(1), KRoutineLayer::kTagFrame, false)->isVisible());
    EXPECT_TRUE(queued().empty());
    // The late tap starts a new waiting time. Here 600 ms have passed since card 2 was chosen, so
    // nothing happens, yet the tap 300 ms after this one enters. Measured from the first choice,
    // that last tap would come after 900 ms and be too late.
    later(600);
    m_pScreen->onClickListItem(card(2));  // the same card, too late
    EXPECT_TRUE(queued().empty());
    later(300);
    m_pScreen->onClickListItem(card(2));  // the same card within 500 ms
    // Closing is queued ahead of opening, so the order of the two strings is part of the check.
    EXPECT_EQ(queued(), (std::vector<std::string>{"pop KRoutineLayer", "push KRandomTask 0 fade"}));
}

// Real taps: a card is chosen through the page layer's touch list, and the
// enter button takes it.
TEST_F(KRoutineLayerTest, ATapOnACardChoosesIt) {
    loadEntries(4);
    KRoutineData::shareData()->setSelectedItemId(0);
    open();
    frames(1);
    engine::Node* target = card(2);
    ASSERT_NE(target, nullptr);
    const engine::Size size = target->getContentSize();
    const engine::Point at = target->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    engine::Surface* surface = engine::Surface::getInstance();
    // Touches count y from the top and world points from the bottom, so y is turned over within
    // the height of 640: a world y of 100 is touched at 540.
    surface->handleTouchesBegin(1, at.x, 640 - at.y);
    surface->handleTouchesEnd(1, at.x, 640 - at.y);
    EXPECT_EQ(KRoutineData::shareData()->getSelectedItemId(), 2);
    engine::Node* enter = KCocoUi::findNodeByTag(m_pScreen->getMenu(), KRoutineLayer::kTagEnter, false);
    // A point 20 units in from the button's own corner, converted to world coordinates and turned
    // over in y like the card's.
    const engine::Point e = enter->convertToWorldSpace(engine::Point(20, 20));
    surface->handleTouchesBegin(1, e.x, 640 - e.y);
    surface->handleTouchesEnd(1, e.x, 640 - e.y);
    EXPECT_EQ(queued().size(), 2u);  // the enter button, a menu of the screen, entered
}

TEST_F(KRoutineLayerTest, EnteringThroughTheEntryFileLocksForFiveSeconds) {
    loadEntries(5);
    open();
    KRoutineData* data = KRoutineData::shareData();
    data->setSelectedItemId(3);  // "fade": 0
    m_pScreen->onClickEnterButton(nullptr);
    EXPECT_EQ(queued(), (std::vector<std::string>{"pop KRoutineLayer", "push KWorldBossCheckLayer 0"}));
    EXPECT_TRUE(m_pScreen->isTouchLocked());
    // The second click arrives while the screen is locked, so the queue must stay at the two
    // records of the first click.
    m_pScreen->onClickEnterButton(nullptr);
    EXPECT_EQ(queued().size(), 2u);

    // Unusual starting values reveal any write: a failed lookup has to leave "kept", 7 and false
    // as they are. The successful one replaces all three, with 7 becoming 0 and false becoming
    // true.
    std::string name = "kept";
    int zOrder = 7;
    bool fade = false;
    EXPECT_FALSE(KRoutineLayer::getEntryByItemId(42, name, zOrder, fade));
    EXPECT_EQ(name + std::to_string(zOrder) + (fade ? "y" : "n"), "kept7n");
    EXPECT_TRUE(KRoutineLayer::getEntryByItemId(4, name, zOrder, fade));
    EXPECT_EQ(name + std::to_string(zOrder) + (fade ? "y" : "n"), "KDivineEntryLayer0y");
}

TEST_F(KRoutineLayerTest, AMissingIdOrAnUnreadableFileIsNotOpenYet) {
    // Hides the fixture's later(ms) inside this test, so the clock helper cannot be called here by
    // its short name.
    const std::string later = u8"此功能暂未开放, 敬请期待!";
    struct Case {
        const char* name;
        const char* file;  // null: the shipped entry file
        int id;
    } cases[] = {
        {"id not in the file", nullptr, 9},
        {"file does not parse", "[{\"id\": 1,", 1},
        {"not an array", "{\"id\": 1, \"name\": \"xpMail\"}", 1},
    };
    engine::Files& files = engine::Files::getInstance();
    const std::vector<std::string> old = files.getSearchPaths();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level 1 is below the role's 30, and menu 4601, which gates routine 1, is unlocked by
        // SetUp. The gate lets both ids through, so the notice must come from the entry lookup.
        Rows rows = Rows{i16(1)} + entry(c.id, 1);
        RecordStream in(rows);
        KRoutineData::shareData()->loadItemWithData(in.get());
        KRoutineData::shareData()->setSelectedItemId(c.id);
        // Lives for one round of the loop, so the folder exists while the screen is created and
        // clicked, and goes away after the search paths have been put back.
        enginetest::TempFolder folder;
        if (c.file != nullptr) {
            folder.write(KRoutineLayer::kEntryFile, c.file);
            // The temporary folder is added ahead of the old paths, so its entry file is found
            // first while the pictures are still found through the old ones.
            files.removeAllSearchPaths();
            files.addSearchPath(folder.path() + "/");
            for (const std::string& path : old) files.addSearchPath(path);
        }
        // Held in a local variable and not opened through open(), so m_pScreen stays null and
        // TearDown has nothing to release.
        KRoutineLayer* screen = KRoutineLayer::create();
        ASSERT_NE(screen, nullptr);
        root()->addChild(screen);
        // Drops the notice of the previous round. All three rounds expect the same text, so a
        // leftover would hide a click that reports nothing.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        screen->onClickEnterButton(nullptr);
        EXPECT_EQ(dailytest::notice(), later);
        EXPECT_TRUE(queued().empty());
        EXPECT_FALSE(screen->isTouchLocked());
        screen->removeFromParentAndCleanup(true);
        files.removeAllSearchPaths();
        for (const std::string& path : old) files.addSearchPath(path);
    }
}

TEST_F(KRoutineLayerTest, EnteringTheSceneClearsTheNotifyFlagAndBadge) {
    loadEntries(4);
    // The heads-up layer has to be open before the level change is announced, since the badge is
    // set on it at that moment.
    dailytest::BadgeHud* hud = dailytest::openHud();
    ASSERT_NE(hud, nullptr);
    // Entry 2 opens at 10 x 2 = 20, and the announcement raises the flag just for an exact match.
    role()->m_nLevel = 20;
    KRoutineData::shareData()->NotifyRoleLevelChanged();
    EXPECT_EQ(hud->badge(KRoutineData::kRoutineFuncId), 1);
    EXPECT_TRUE(KRoutineData::shareData()->getNotifyFlag());
    open();
    EXPECT_FALSE(KRoutineData::shareData()->getNotifyFlag());
    EXPECT_EQ(hud->badge(KRoutineData::kRoutineFuncId), 0);

    // Closing shows the heads-up layer again.
    m_pScreen->onClickExitButton(nullptr);
    EXPECT_EQ(queued(), (std::vector<std::string>{"pop KRoutineLayer"}));
}

// A routine's name, time, description and rewards are the server's: each is cut
// before the card or the chosen routine's text lays it out, so a hostile one
// builds about what an ordinary one does.
TEST_F(KRoutineLayerTest, HostileRoutineTextsAreCutBeforeLayout) {
    // Replaces any screen already open, then shows one routine with the given texts beside an
    // ordinary one. Routine 0 is selected before opening, so its description and rewards are laid
    // out as well as its card.
    const auto openWith = [&](const EntryTexts& texts) {
        if (m_pScreen != nullptr) {
            m_pScreen->removeFromParentAndCleanup(true);
            m_pScreen->release();
            m_pScreen = nullptr;
        }
        RecordStream in(Rows{i16(2)} + entry(0, 0, texts) + entry(1, 10));
        KRoutineData::shareData()->loadItemWithData(in.get());
        KRoutineData::shareData()->setSelectedItemId(0);
        open();
        frames(1);
    };
    openWith({});
    // Taken from the default texts as a baseline. The limits below apply to the growth over it, so
    // they need no change when the screen itself gains a few nodes.
    const int usualNodes = scenesupport::countNodes(m_pScreen);
    const double usualArea = scenesupport::labelArea(m_pScreen);
    const char* const fields[] = {"name", "time", "description", "rewards"};
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        // Copies each field name into a std::string, so the comparisons below look at the
        // characters and not at pointers.
        for (const std::string field : fields) {
            SCOPED_TRACE(std::string(hostile.name) + " in the " + field);
            // A fresh set of defaults for each round, so one field alone is hostile and a failure
            // names the text that caused it.
            EntryTexts texts;
            if (field == "name") texts.name = hostile.text;
            if (field == "time") texts.time = hostile.text;
            if (field == "description") texts.description = hostile.text;
            if (field == "rewards") texts.rewards = hostile.text;
            openWith(texts);
            ASSERT_NE(card(0), nullptr);
            EXPECT_LT(scenesupport::countNodes(m_pScreen) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(m_pScreen) - usualArea, 300000);
        }
    }
}

TEST_F(KRoutineLayerTest, PictureOfTheCardsWithAGreyOne) {
    loadEntries(4);
    role()->m_nLevel = 20;  // entry 3 opens at 30 only by the boss flag; 2 needs its menu
    guidetest::setMenuItemState(302, false);
    open();
    frames(1);
    m_pScreen->onClickListItem(card(1));
    // Drawing is switched on after the screen is set up, and the frame that follows is the one the
    // picture is taken from.
    engine::Renderer::instance().installIntoDirector();
    frames(1);
    // The file is written only when the variable names a folder; without it the test still builds
    // and draws the screen and checks the gates.
    if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
        director()->frame().savePng(std::string(dir) + "/kroutinelayer.png");
    }
    // Routine 2 is within reach at level 20 but its menu is locked, so its card is the grey one.
    // Routine 1 opens at 10 and its menu is unlocked.
    EXPECT_FALSE(m_pScreen->checkItemIsOpen(2).empty());
    EXPECT_TRUE(m_pScreen->checkItemIsOpen(1).empty());
}

}  // namespace

