// The game targets: the status handler of the goal data and its hand-over to
// the open screen, the sort for ready awards, the screen's tabs, rows and
// detail, taking an award, closing with the badge, and a picture.
#include <functional>
#include <string>
#include <vector>

#include "PLAYER.h"
#include "engine/audio/AudioEngine.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "net/socket/qorNetConnect.h"
#include "support/records/RecordWriter.h"
#include "support/scene/HostileTexts.h"
#include "support/scene/NodeBoxes.h"
#include "ui/base/CQTabControl.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KNetPopupFixture.h"
#include "ui/task/DailyScreenFixture.h"
#include "ui/task/KTaskGoalLayer.h"

namespace {

using records::i16;
using records::i32;
using records::i8;
using records::RecordStream;
using records::Rows;
using records::text;

// The texts are built from the goal's id, so an assertion on "Goal 11" also tells which goal the
// screen shows. Main type 5 gets one tab name and any other value the second.
Rows goal(int mainType, int subType, int id, int status, const Rows& awards = {i16(0)}) {
    return Rows{i32(mainType), text(mainType == 5 ? u8"成长" : u8"战斗"), i8(status), i32(id),
                text(u8"等级达到" + std::to_string(id)), i32(77), i32(subType),
                text("Goal " + std::to_string(id)), text("Reach the goal " + std::to_string(id))} +
           awards;
}

// An award list starts with its count. The first number of an award, here 9003, is also the tag by
// which a test finds its icon on the screen.
const Rows kOneAward = Rows{i16(1), i32(9003), i32(33), text("Potion"), i32(1)};
const Rows kTwoAwards = Rows{i16(2), i32(9001), i32(31), text("Gold"), i32(5), i32(9002), i32(32), text("Gem"), i32(1)};

void load(const Rows& rows) {
    RecordStream in(rows);
    KTaskGoalData::shareData()->loadGoalWithData(in.get());
}

// Rows A to D of main type 5 (sub types 1 to 4); B and D ready, C with two
// goals; main type 3 with one row done.
void loadFour() {
    // Sub type 3 moves on from the finished goal 31 to 32. Main type 3 has a finished row 9 ahead
    // of the open row 8, which separates "first row" from "first row with a goal". The leading 7
    // has to match the number of goals.
    load(Rows{i16(7)} + goal(5, 1, 11, 0, kOneAward) + goal(5, 2, 21, 1, kTwoAwards) + goal(5, 3, 31, 2) + goal(5, 3, 32, 0) +
         goal(5, 4, 41, 1) + goal(3, 9, 91, 2) + goal(3, 8, 81, 0));
}

// Delivers a status change as the connection does.
void change(int mainType, int subType, int id, int status, const std::string& desc) {
    // Goes through the connection and not straight to the data, so whichever receiver is
    // registered at the time gets it: the goal data, or the screen while it is open.
    PLAYER_ChangeGameTargetStatus message;
    message.setGameTargetType(mainType);
    message.setGameSubType(subType);
    message.setGameTargetId(id);
    message.setStatus(static_cast<signed char>(status));
    message.setDesc(desc);
    qorNetConnect::sharedNetConnect()->processProtocol(&message);
}

// Runs the target screen against the shared goal data and the connection's receivers. Data and
// screen take turns in receiving status changes, so the data is registered before a test and again
// after it, whatever the test did with a screen.
class KTaskGoalLayerTest : public klibtest::KNetPopupFixture {
  protected:
    void SetUp() override {
        KNetPopupFixture::SetUp();
        KTaskGoalData::shareData()->registerReceiveCallback(true);
        // Clears the log, so a sound found in it later was played during this test.
        engine::AudioEngine::getInstance()->clearCallLog();
    }
    void TearDown() override {
        if (m_pScreen != nullptr) {
            // Leaves the scene first, then gives up the reference from open(), and does both
            // before the goals shown by the screen are emptied.
            m_pScreen->removeFromParentAndCleanup(true);
            m_pScreen->release();
        }
        load(Rows{i16(0)});
        KTaskGoalData::shareData()->registerReceiveCallback(true);
        KNetPopupFixture::TearDown();
    }
    // The extra reference keeps m_pScreen usable after it has been removed from the scene. It must
    // be released and set to null before another screen is opened into the same pointer.
    KTaskGoalLayer* open() {
        m_pScreen = KTaskGoalLayer::create();
        EXPECT_NE(m_pScreen, nullptr);
        m_pScreen->retain();
        root()->addChild(m_pScreen);
        return m_pScreen;
    }
    std::vector<int> rowSubTypes() const {
        std::vector<int> out;
        // A row's tag carries its sub type in the lower 24 bits; the mask removes what is above
        // them, so 0x01000002 would yield 2.
        for (engine::Node* row : m_pScreen->getGoalRows()) out.push_back(row->getTag() & 0xFFFFFF);
        return out;
    }
    // Looks at direct children alone and keeps their order, so in a row the title comes first and
    // the condition second.
    static std::vector<std::string> texts(engine::Node* node) {
        std::vector<std::string> out;
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) out.push_back(label->getString());
        }
        return out;
    }
    engine::MenuItem* takeButton() const {
        // Yields null both when nothing has the tag and when the node found is not a menu item, so
        // callers check for null before using it.
        return dynamic_cast<engine::MenuItem*>(
            KCocoUi::findNodeByTag(m_pScreen->getBackground(), KTaskGoalLayer::kTagTakeAward, true));
    }
    // Requires a selected main type that is listed; with no goals loaded there may be no data
    // behind the pointer.
    static int selectedSubType() { return KTaskGoalData::shareData()->getSelectedMainTypeData()->selectedSubType; }

    KTaskGoalLayer* m_pScreen = nullptr;
};

TEST(KTaskGoalSort, ReadyRowsComeFirstAndTheFirstRowIsSelected) {
    loadFour();
    KTaskGoalData* data = KTaskGoalData::shareData();
    // Selects a row that is not ready, so the later value 2 must come from the sort.
    data->getMainTypeData(5)->setSelectedSubType(3);
    data->sortSubTypeForTakeAward();
    // The rows that are not ready do not keep their order. The result equals swapping each ready
    // row with the first one not ready: 1 2 3 4 becomes 2 1 3 4, then 2 4 3 1.
    EXPECT_EQ(data->getMainTypeData(5)->getSubTypes(), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(data->getMainTypeData(5)->selectedSubType, 2);
    EXPECT_EQ(data->getMainTypeData(5)->getSubTypeData(3)->getCurGoal()->id, 32);  // the chain moved along
    // No ready row: the order stays, the first row with a goal is selected.
    EXPECT_EQ(data->getMainTypeData(3)->getSubTypes(), (std::vector<int>{9, 8}));
    // Row 9 stays in front but its goal is done, so the selection passes over it to row 8.
    EXPECT_EQ(data->getMainTypeData(3)->selectedSubType, 8);
    // There is no fixture behind this test, so it empties the shared goals itself.
    load(Rows{i16(0)});
}

TEST_F(KTaskGoalLayerTest, StatusChangesReachTheDataAndLightTheBadge) {
    loadFour();
    dailytest::BadgeHud* hud = dailytest::openHud();
    ASSERT_NE(hud, nullptr);
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    // A badge of -1 means that none was set. The three ignored changes therefore have to run
    // before the accepted one, which lights the badge for good.
    struct Case {
        const char* name;
        std::function<void()> deliverIt;
        int badge;           // last badge 306 setting
        const char* notice;  // the floating notice
    } cases[] = {
        {"unknown main type", [] { change(4, 1, 11, 1, "x"); }, -1, ""},
        {"unknown sub type", [] { change(5, 7, 11, 1, "x"); }, -1, ""},
        {"unknown goal", [] { change(5, 1, 12, 1, "x"); }, -1, ""},
        {"met, not its row's current goal", [] { change(5, 3, 31, 1, "ready"); }, 1, "ready"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.deliverIt();
        EXPECT_EQ(hud->badge(KTaskGoalData::kGoalFuncId), c.badge);
        EXPECT_EQ(dailytest::notice(), c.notice);
    }
    // The status is stored in goal 31 itself, found by its id, although row 3 had already moved on
    // to goal 32.
    EXPECT_EQ(KTaskGoalData::shareData()->getMainTypeData(5)->getSubTypeData(3)->getGoal(31)->status, 1);
    // Another player message is not the data's.
    auto* witness = klibtest::PassedOn::attach(21);
    PLAYER_GetGameTargetPrize other;
    deliver(other);
    // The witness counts messages that the other receivers let through, so 1 means the data did
    // not consume this one.
    EXPECT_EQ(witness->count(21, 122), 1);
    witness->detach();
}

TEST_F(KTaskGoalLayerTest, TheOpenScreenTakesTheChangesSoundsSortsAndRebuilds) {
    loadFour();
    // Row 1 is chosen before opening, so finding row 2 selected afterwards shows that entering
    // sorts and selects anew.
    KTaskGoalData::shareData()->getMainTypeData(5)->setSelectedSubType(1);
    open();
    // Entering sorts and selects the tab of the selected main type.
    EXPECT_EQ(rowSubTypes(), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(selectedSubType(), 2);
    // Moves the selection away from the first row, so the rebuild after the status change can be
    // seen to bring it back.
    m_pScreen->setSelectedGoalItemBySubType(3);
    EXPECT_EQ(selectedSubType(), 3);

    auto* witness = klibtest::PassedOn::attach(21);
    // Makes row 1 ready. Rows 2 and 4 are already in front, so 1 changes places with 3 and the
    // order 2 4 3 1 becomes 2 4 1 3.
    change(5, 1, 11, 1, "ready");
    EXPECT_EQ(witness->count(21, 121), 0);  // consumed by the screen
    PLAYER_GetGameTargetPrize other;
    deliver(other);
    EXPECT_EQ(witness->count(21, 122), 1);  // passed on
    witness->detach();
    bool sounded = false;
    // The log holds calls as text, so the sound is searched for by its name within each line.
    for (const std::string& call : engine::AudioEngine::getInstance()->callLog()) {
        sounded = sounded || call.find(KTaskGoalLayer::kReadySound) != std::string::npos;
    }
    EXPECT_TRUE(sounded);
    EXPECT_EQ(rowSubTypes(), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(selectedSubType(), 2);  // the first row again

    // Closed, the data listens again.
    m_pScreen->removeFromParentAndCleanup(true);
    // The removed screen no longer receives, so the new status can only reach goal 11 through the
    // data's own registration.
    change(5, 1, 11, 2, "");
    EXPECT_EQ(KTaskGoalData::shareData()->getMainTypeData(5)->getSubTypeData(1)->getGoal(11)->status, 2);
}

TEST_F(KTaskGoalLayerTest, TabsRowsAndDetail) {
    loadFour();
    open();
    auto* bar = dynamic_cast<CQTabControl*>(KCocoUi::findNodeByTag(m_pScreen, KTaskGoalLayer::kTagTabBar, true));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->getChildren().size(), 2u);
    // Tabs follow the order of the loaded block, where main type 5 comes before 3, and each tag is
    // the base value plus the main type: kTagTab + 5 here.
    EXPECT_EQ(bar->getChildren()[0]->getTag(), KTaskGoalLayer::kTagTab + 5);
    EXPECT_EQ(bar->getSelectedItem(), bar->getChildren()[0]);

    engine::Node* row = m_pScreen->getGoalItemBySubType(1);
    ASSERT_NE(row, nullptr);
    const std::vector<std::string> lines = texts(row);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Goal 11");
    EXPECT_EQ(lines[1], std::string(u8"【开启条件】：") + u8"等级达到11");
    engine::TtfLabel* condition = nullptr;
    // texts() returns plain strings, so the label is looked up again by its text to get at its
    // colour.
    for (engine::Node* child : row->getChildren()) {
        auto* label = dynamic_cast<engine::TtfLabel*>(child);
        if (label != nullptr && label->getString() == lines[1]) condition = label;
    }
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->getColor(), engine::Color3(150, 0, 0));  // not met yet

    // The ready row B is selected: its awards and an enabled button.
    ASSERT_NE(takeButton(), nullptr);
    EXPECT_TRUE(takeButton()->isVisible());
    EXPECT_TRUE(takeButton()->isEnabled());
    m_pScreen->onClickTakeAwardButton(nullptr);
    // The request names the main type and the goal's id, 5 and 21, not the sub type 2 by which the
    // row was selected.
    auto prize = sent(21, 122);
    ASSERT_TRUE(prize.has_value());
    EXPECT_EQ(prize->as<PLAYER_GetGameTargetPrize>()->getTargetType(), 5);
    EXPECT_EQ(prize->as<PLAYER_GetGameTargetPrize>()->getTargetId(), 21);

    // A ready goal without awards: its text and no button.
    m_pScreen->setSelectedGoalItemBySubType(4);
    // Readiness alone does not show the button: goal 41 has status 1 but an empty award list.
    EXPECT_FALSE(takeButton()->isVisible());
    // A goal not met: the button shows, disabled; a single award has no number.
    m_pScreen->setSelectedGoalItemBySubType(1);
    EXPECT_TRUE(takeButton()->isVisible());
    EXPECT_FALSE(takeButton()->isEnabled());
    engine::Node* icon = KCocoUi::findNodeByTag(m_pScreen, 9003, true);
    ASSERT_NE(icon, nullptr);
    // A number on the icon would be a bitmap font label among its children, so none may be found
    // for an award with the count 1.
    for (engine::Node* child : icon->getChildren()) {
        EXPECT_EQ(dynamic_cast<engine::BitmapFontLabel*>(child), nullptr);
    }
    m_pScreen->onClickAwardIcon(icon);
    // Clicking an award icon sends a message of its own, apart from the request that takes the
    // award.
    EXPECT_TRUE(sent(21, 53).has_value());

    // The other tab: its done row has no row, the other one is shown.
    m_pScreen->onClickTabItem(bar->getChildren()[1]);
    // Row 9 is still listed in the data, but its single goal is done, so the screen builds no row
    // for it.
    EXPECT_EQ(rowSubTypes(), (std::vector<int>{8}));
    EXPECT_EQ(KTaskGoalData::shareData()->getSelectedMainType(), 3);
}

// A goal's title, condition, description and award text are cut before
// layout: a hostile one builds about what an ordinary one does.
TEST_F(KTaskGoalLayerTest, HostileGoalTextsAreCutBeforeLayout) {
    // Builds a block with one ready goal and one award, so the title, condition, description and
    // award text all belong to the goal that gets selected.
    auto goalWith = [](const std::string& title, const std::string& condition, const std::string& des,
                       const std::string& award) {
        return Rows{i16(1), i32(5), text(u8"成长"), i8(1), i32(11), text(condition), i32(77), i32(1), text(title),
                    text(des), i16(1), i32(9003), i32(33), text(award), i32(1)};
    };
    // Loads before opening, because the screen is built from the data, and measures while it is
    // still in place. It then removes, releases and nulls the screen, so neither the next call nor
    // TearDown meets an old pointer.
    auto build = [&](const Rows& rows, int& nodes, double& area) {
        load(rows);
        KTaskGoalLayer* screen = open();
        nodes = scenesupport::countNodes(screen);
        area = scenesupport::labelArea(screen);
        m_pScreen->removeFromParentAndCleanup(true);
        m_pScreen->release();
        m_pScreen = nullptr;
    };
    int usual = 0;
    double usualArea = 0;
    // The ordinary description includes a colour tag, so the baseline is measured with marked-up
    // text and not just plain words.
    build(goalWith("Goal 11", u8"等级达到11", u8"<cFF0000>达到</c>等级", "Potion"), usual, usualArea);
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        const std::string& h = hostile.text;
        // One field per entry is hostile and the other three are ordinary, so a failure points at
        // the text that was not cut.
        const struct {
            const char* field;
            Rows rows;
        } fields[] = {{"title", goalWith(h, u8"等级达到11", u8"达到等级", "Potion")},
                      {"condition", goalWith("Goal 11", h, u8"达到等级", "Potion")},
                      {"description", goalWith("Goal 11", u8"等级达到11", h, "Potion")},
                      {"award", goalWith("Goal 11", u8"等级达到11", u8"达到等级", h)}};
        for (const auto& f : fields) {
            SCOPED_TRACE(f.field);
            int nodes = 0;
            double area = 0;
            build(f.rows, nodes, area);
            // Both limits apply to the growth over the ordinary screen, one to the number of nodes
            // and one to the area of the labels.
            EXPECT_LT(nodes - usual, 120);
            EXPECT_LT(area - usualArea, 300000);
        }
    }
}

// A real tap on a row selects it through the list.
TEST_F(KTaskGoalLayerTest, TheExitButtonDoublesItsTouchAreaAndKeepsItsPictureInTheWindow) {
    loadFour();
    open();
    const char* const picture = "ui/n_gongyong/n_jiemian07.png";
    engine::MenuItemSprite* exit = scenesupport::buttonShowing(m_pScreen->getBackground(), picture);
    ASSERT_NE(exit, nullptr);
    const engine::Size image = exit->getNormalImage()->getContentSize();
    // Width and height are both doubled, while the scale checked next stays 1, so the picture does
    // not grow with the touch area.
    EXPECT_EQ(exit->getContentSize(), engine::Size(image.width * 2, image.height * 2));
    EXPECT_EQ(exit->getScale(), 1.0f) << "the picture is drawn at its own size";
    EXPECT_TRUE(scenesupport::boxInside(scenesupport::worldBox(exit->getNormalImage()),
                                        scenesupport::worldBox(m_pScreen->getBackground())));
}

TEST_F(KTaskGoalLayerTest, ATapOnARowSelectsIt) {
    loadFour();
    // The shared data keeps its tab across screens (and tests): start on the first one.
    KTaskGoalData::shareData()->setSelectedMainType(5);
    open();
    frames(1);
    engine::Node* row = m_pScreen->getGoalItemBySubType(4);
    ASSERT_NE(row, nullptr);
    // Half the row height puts the point in the vertical middle of the row. tap() is given the
    // world point as it is, with no turning over of y at this place.
    const engine::Point at = row->convertToWorldSpace(engine::Point(200, KTaskGoalLayer::kRowHeight / 2));
    tap(at.x, at.y);
    EXPECT_EQ(selectedSubType(), 4);
}

// Closing resets the badge only when no award is waiting. Status 1 counts as ready and 2 as done,
// so the two rows differ in nothing but the goal's status.
TEST_F(KTaskGoalLayerTest, ClosingKeepsTheBadgeWhileAnAwardIsReady) {
    dailytest::BadgeHud* hud = dailytest::openHud();
    ASSERT_NE(hud, nullptr);
    struct Case {
        const char* name;
        Rows goals;
        int badge;
    } cases[] = {
        {"award ready", Rows{i16(1)} + goal(5, 1, 11, 1), -1},
        {"nothing ready", Rows{i16(1)} + goal(5, 1, 11, 2), 0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the record emptied, -1 means closing left the badge alone and 0 means it was reset;
        // without this the first round could affect the second.
        hud->badges.clear();
        load(c.goals);
        // This screen is never added to the scene, so the exit handler runs without the sorting
        // and selecting that entering would do.
        KTaskGoalLayer* screen = KTaskGoalLayer::create();
        ASSERT_NE(screen, nullptr);
        screen->onClickExitButton(nullptr);
        EXPECT_EQ(hud->badge(KTaskGoalData::kGoalFuncId), c.badge);
    }
}

TEST_F(KTaskGoalLayerTest, PictureOfTabsRowsAndAwards) {
    loadFour();
    open();
    // The renderer is installed before the snapshot, since the pixel read below comes from the
    // drawn frame.
    engine::Renderer::instance().installIntoDirector();
    snapshot("ktaskgoallayer");
    // The selected row's frame is drawn over the list.
    EXPECT_NE(engine::Director::getInstance()->frame().readPixel(480, 320), engine::Color4(0, 0, 0, 255));
}

}  // namespace
