// The recruit screen and its detail panel: the list reply's order and
// selection, taps and drags on the list, the detail reply's panel, the
// material count and the recruit button, the list icons, and what the screen
// consumes of main types 60 and 20 and what it passes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "MERCENARY.h"
#include "OPERATION.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/shader/Shaders.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/speAction/qorSpeShader.h"
#include "support/records/RecruitRecords.h"
#include "support/scene/HostileTexts.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/guide/GuideTables.h"
#include "ui/yongbing/YongBingFixture.h"
#include "ui/yongbing/xpGetYongBingShow.h"
#include "ui/yongbing/xpYongBingZhaoMu.h"
#include "ui/yongbing/xpYongBingZhaoMuListItem.h"
#include "ui/yongbing/xpYongBingZhaoMuObjDesc.h"

namespace {

using records::i32;
using records::i8;
using records::RecruitDetail;
using records::RecruitEntry;
using records::Rows;

// Item id shared by the bag stacks that bagOf makes and by the details' materialItemId; the button
// test works because both sides name the same item.
const int kMaterial = 5001;

// Sets the id and the name and leaves the other fields at RecruitEntry's defaults. A test that
// needs an icon or a mark sets it on the returned entry.
RecruitEntry entry(int merId, const char* name) {
    RecruitEntry e;
    e.merId = merId;
    e.name = name;
    return e;
}

// Counts the messages that arrive, ahead of every other handler; consumes none.
class Arrivals : public engine::Object {
  public:
    // Notes the type pair and returns false so that the handlers behind it, the screen's among
    // them, still get the message. Returning true here would starve the screen under test.
    bool onMessage(AbstractData* message) {
        seen.emplace_back(message->getMainType(), message->getSubType());
        return false;
    }
    // The tally covers the whole test, since seen is not cleared between cases. Callers that loop
    // must therefore compare with a count taken beforehand.
    int count(int mainType, int subType) const {
        return static_cast<int>(std::count(seen.begin(), seen.end(), std::make_pair(mainType, subType)));
    }
    std::vector<std::pair<int, int>> seen;
};

// Runs the real screen against the scripted server. A 60/60 request is answered by the list as
// 60/61, and a 60/16 request by the details as 60/8. Tests script the replies first, then open the
// screen, take the requests with asked() and wait on m_tArrivals for the replies.
class xpYongBingZhaoMuTest : public yongbingtest::YongBingFixture {
  protected:
    void SetUp() override {
        YongBingFixture::SetUp();
        guidetest::idle();
        useRealScreen("xpYongBingZhaoMu");
        // The recorder listens to both main types the screen handles, so 20/x item messages and
        // 60/x mercenary messages are counted alike.
        for (int mainType : {20, 60}) {
            net()->registerHandleSegment(handlesegment_selector(&Arrivals::onMessage), &m_tArrivals, mainType, 5);
        }
    }
    // Undoes the set-up in reverse: popups and screen go first, then the recorder is unregistered
    // while it still exists, and the base fixture goes last. The network manager would otherwise
    // keep a pointer to a member that dies with the fixture.
    void TearDown() override {
        for (xpGetYongBingShow* popup : childrenOf<xpGetYongBingShow>(qorGameMgr::sharedGameMgr()->getSharedLayer())) {
            popup->removeFromParentAndCleanup(true);
        }
        // Tests that loop over cases pop the screen themselves, so it may already be closed here.
        if (isOpen("xpYongBingZhaoMu")) manager()->popLayerAtOnce("xpYongBingZhaoMu", false);
        net()->unRegisterHandleSegment(&m_tArrivals);
        guidetest::idle();
        YongBingFixture::TearDown();
    }
    // Frames until n messages of that type have arrived in all.
    bool arrived(int mainType, int subType, int n) {
        // Requests still queued on the client have to go out first, or the frames below would wait
        // for a reply to something not yet sent. n is a total since the test began: 2 means the
        // second message of that type, not two more.
        net()->sendNetData();
        return framesUntil([&] { return m_tArrivals.count(mainType, subType) >= n; });
    }
    // The server pushes the message; frames until the client has dispatched it.
    void arrive(AbstractData& message) {
        // Read before the push, so a message of the same type that came earlier cannot satisfy the
        // wait. With two already seen, the wait is for a third.
        const int before = m_tArrivals.count(message.getMainType(), message.getSubType());
        ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(message)));
        ASSERT_TRUE(arrived(message.getMainType(), message.getSubType(), before + 1));
        // The recorder sees the message ahead of the screen, so one more frame is run before the
        // caller looks at the result.
        frames(1);
    }
    // Known and unknown entries travel as two separately written lists. A lastSel of -1 stands for
    // no last selection; the money and fee are fixed because no test here checks them.
    static void fillList(MERCENARY_SendAllRecruitDetail& reply, const std::vector<RecruitEntry>& known,
                         const std::vector<RecruitEntry>& unknown, int lastSel) {
        reply.setNeedMoney(500);
        reply.setNeedFee(10);
        reply.setKnownBytes(records::write(records::recruitList(known)));
        reply.setUnKnownBytes(records::write(records::recruitList(unknown)));
        reply.setLastSelMerId(lastSel);
    }
    // The server's answers to the next list and detail requests.
    void scriptList(const std::vector<RecruitEntry>& known, const std::vector<RecruitEntry>& unknown,
                    int lastSel = -1) {
        // The script answers the client's 60/60, so it must be in place before open() makes the
        // screen ask.
        MERCENARY_SendAllRecruitDetail reply;
        fillList(reply, known, unknown, lastSel);
        m_tServer.script(60, 60, peer::GameTestReply::of(reply));
    }
    static void fillDetails(MERCENARY_SendMercenaryIlluHandBook& reply, const Rows& rows) {
        reply.setBytes(records::write(rows));
    }
    // The default detail serves tests that need a panel but not its contents. merId should be an
    // entry of the scripted list, since details of an unlisted mercenary are dropped.
    void scriptDetails(int merId, const RecruitDetail& detail = RecruitDetail()) {
        MERCENARY_SendMercenaryIlluHandBook reply;
        fillDetails(reply, records::recruitDetailReply(merId, detail));
        m_tServer.script(60, 16, peer::GameTestReply::of(reply));
    }
    // Opens the screen; frames until its list has arrived.
    xpYongBingZhaoMu* open() {
        // Taken before the screen opens, so that a test opening it several times waits for the new
        // list and not for one from an earlier case.
        const int lists = m_tArrivals.count(60, 61);
        xpYongBingZhaoMu* screen = openScreen<xpYongBingZhaoMu>("xpYongBingZhaoMu");
        // EXPECT is used because gtest's ASSERT macros cannot leave a function that returns a
        // value. Callers must check the returned pointer themselves.
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(sent(60, 60).has_value()) << "the list is asked for on entering";
        EXPECT_TRUE(arrived(60, 61, lists + 1));
        return screen;
    }
    // The merId the next 60/16 asks for; -1 when none is sent.
    int asked() {
        // Each request is taken from what the server received, so after an 11 has been read, a
        // following -1 proves that no further request was made.
        auto request = sent(60, 16, 400);
        if (!request.has_value()) return -1;
        return request->as<MERCENARY_GetMercenaryIlluHandBookOne>()->getMerId();
    }
    // The list's items from the top.
    static std::vector<xpYongBingZhaoMuListItem*> fromTheTop(xpYongBingZhaoMu* screen) {
        // The order of the scroll layer's children is not relied on. Sorting by falling y gives
        // the order on screen, as y grows upwards.
        std::vector<xpYongBingZhaoMuListItem*> items = childrenOf<xpYongBingZhaoMuListItem>(screen->getListScroll());
        std::sort(items.begin(), items.end(), [](engine::Node* a, engine::Node* b) {
            return a->getPositionY() > b->getPositionY();
        });
        return items;
    }
    // Finds an item by its tag, which holds the entry's merId, and gives nullptr when the list has
    // no such entry.
    static xpYongBingZhaoMuListItem* itemOf(xpYongBingZhaoMu* screen, int merId) {
        for (xpYongBingZhaoMuListItem* item : childrenOf<xpYongBingZhaoMuListItem>(screen->getListScroll())) {
            if (item->getTag() == merId) return item;
        }
        return nullptr;
    }
    // Converts the middle of the node's own box to world coordinates, the form in which the touch
    // helpers take their points. The result goes stale once the list scrolls or is rebuilt.
    static engine::Point centreOf(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    static int bagCount(int itemId) { return role()->getItemCount(itemId); }
    // Makes one stack of kMaterial per count, with make ids from 101 up so that the stacks stay
    // distinct. Counts {3, 4} give stack 101 with 3 and stack 102 with 4, 7 in all; an empty
    // vector gives an empty bag.
    void bagOf(const std::vector<int>& counts) {
        std::vector<TOVRA::GameItem*> items;
        int makeId = 101;
        for (int count : counts) {
            records::ItemRecord record;
            record.makeId = makeId++;
            record.itemId = kMaterial;
            record.count = count;
            items.push_back(item(record));
        }
        fillBag(items);
    }
    // Looks the program up by its key, so that a sprite's shader can be compared by pointer.
    static engine::ShaderProgram* program(const char* name) { return engine::Shaders::getInstance().programForKey(name); }
    Arrivals m_tArrivals;
};

// Opens the screen once per case and compares the mercenary it asks details for with the order and
// the last selection in the reply. Details are not scripted, so the 60/16 requests stay unanswered
// here.
TEST_F(xpYongBingZhaoMuTest, AListReplyShowsTheKnownFirstAndSelectsAsTheLastSelectionSays) {
    const std::vector<RecruitEntry> known = {entry(11, u8"甲"), entry(12, u8"乙")};
    const std::vector<RecruitEntry> unknown = {entry(21, u8"丙"), entry(22, u8"丁"), entry(23, u8"戊")};
    struct Case {
        const char* name;
        bool withKnown;
        int lastSel;
        int asked;
    } const cases[] = {
        {"the first known", true, -1, 11},
        {"the first unknown without known ones", false, -1, 21},
        {"the one last selected", true, 22, 22},
        {"an id of no entry selects nothing", true, 99, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the former case's list, which would otherwise still be there to answer this case's
        // 60/60.
        m_tServer.clearScript();
        scriptList(c.withKnown ? known : std::vector<RecruitEntry>(), unknown, c.lastSel);
        xpYongBingZhaoMu* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(asked(), c.asked);
        // When nothing is selected there is no current mercenary to compare, so the last case
        // rests on the missing request alone.
        if (c.asked != -1) {
            EXPECT_EQ(screen->getCurMercenaryId(), c.asked);
        }
        std::vector<int> tags;
        for (xpYongBingZhaoMuListItem* item : fromTheTop(screen)) tags.push_back(item->getTag());
        // Both groups keep the order of the reply, with the known ones on top: 11, 12, then 21,
        // 22, 23.
        const std::vector<int> expected =
            c.withKnown ? std::vector<int>{11, 12, 21, 22, 23} : std::vector<int>{21, 22, 23};
        EXPECT_EQ(tags, expected);
        std::vector<xpYongBingZhaoMuListItem*> items = fromTheTop(screen);
        ASSERT_FALSE(items.empty());
        // The resting position is checked just for cases without a last selection. An item's y is
        // its lower edge, so y plus height must meet the upper edge of the clip.
        if (c.lastSel == -1) {
            EXPECT_EQ(items[0]->getPositionY() + items[0]->getContentSize().height,
                      screen->getListScroll()->getClipSize().height)
                << "the first entry sits at the top of the list";
        }
        // Without known entries the top row is 21, which has to carry the unknown flag although it
        // stands first.
        EXPECT_EQ(items[0]->getKnown(), c.withKnown ? 1 : 0);
        EXPECT_TRUE(showsText(items[0], c.withKnown ? u8"名字:甲" : u8"名字:丙"));
        EXPECT_TRUE(showsText(items[0], u8"职业:骑士"));
        EXPECT_TRUE(showsText(items[0], u8"招募:")) << "the recruit line shows its caption alone";
        // The screen is closed before the next case, because open() must build a new one that asks
        // for its list again.
        manager()->popLayerAtOnce("xpYongBingZhaoMu", false);
        frames(1);
        // Clears the busy indicator left by the unanswered detail request so that it does not
        // reach into the next case.
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    }
}

// Follows one open screen through a tap on the shown entry, a drag, a tap below the list, a real
// selection and a second list. asked() after each step tells whether it led to a request.
TEST_F(xpYongBingZhaoMuTest, TapsSelectOtherEntriesOnlyAndASecondListLeavesNoStaleItem) {
    scriptList({entry(11, u8"甲"), entry(12, u8"乙")}, {entry(21, u8"丙")});
    scriptDetails(11);
    xpYongBingZhaoMu* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(asked(), 11);
    ASSERT_TRUE(arrived(60, 8, 1));
    // The tap that follows must meet a screen with no reply outstanding, or a missing request
    // could be due to a blocked touch and not to the entry being shown already.
    ASSERT_TRUE(repliesIn());
    ASSERT_NE(screen->getShownPanel(), nullptr);
    EXPECT_EQ(screen->getShownPanel()->merId, 11);

    // Entry 11 was selected by the list reply itself, so its details are already on the panel.
    const engine::Point shown = centreOf(itemOf(screen, 11));
    tap(shown.x, shown.y);
    EXPECT_EQ(asked(), -1) << "the shown entry is not asked for again";

    // A drag of 10 points, or a release outside the list's clip, selects nothing.
    const engine::Point other = centreOf(itemOf(screen, 12));
    press(other.x, other.y);
    move(other.x, other.y + 10);
    move(other.x, other.y + 10);
    release(other.x, other.y + 10);
    EXPECT_EQ(asked(), -1);
    // Local y -20 lies 20 points under the list's origin, past the lower edge of the clip.
    const engine::Point below = screen->getListScroll()->convertToWorldSpace(engine::Point(100, -20));
    tap(below.x, below.y);
    EXPECT_EQ(asked(), -1);

    // Gives the list time to come to rest after the drag. The item's centre is then measured
    // afresh below, as the earlier point may no longer lie on it.
    frames(60);
    // The script in place answers 60/16 with the details of 11. It has to be replaced before 12 is
    // tapped, or the panel would get the wrong mercenary.
    m_tServer.clearScript();
    scriptDetails(12);
    const engine::Point again = centreOf(itemOf(screen, 12));
    tap(again.x, again.y);
    EXPECT_EQ(asked(), 12);
    ASSERT_TRUE(arrived(60, 8, 2));
    EXPECT_EQ(screen->getShownPanel()->merId, 12);

    // Pushed without a request. It drops entry 11, keeps 12 and 21 and names 12, the mercenary
    // already shown, as the last selection.
    MERCENARY_SendAllRecruitDetail second;
    fillList(second, {entry(12, u8"乙")}, {entry(21, u8"丙")}, 12);
    arrive(second);
    EXPECT_EQ(asked(), -1) << "the shown mercenary is selected again without a request";
    // The items are held by both the menu and the scroll layer. The first list had three and the
    // second has two, so a 2 in both places shows that the old ones left both.
    EXPECT_EQ(screen->getListMenu()->getItemArray()->count(), 2u);
    EXPECT_EQ(childrenOf<xpYongBingZhaoMuListItem>(screen->getListScroll()).size(), 2u);
    EXPECT_EQ(screen->getShownPanel()->merId, 12) << "the panel shown before stays";
}

// Sends the same details twice and then two replies that must change nothing, so it covers both
// the building of the panel and the replacement of its parts.
TEST_F(xpYongBingZhaoMuTest, TheDetailReplyBuildsOnePanelWithItsFigureAttributesConditionsAndSkillIcon) {
    // Registered before the screen opens, because the panel asks for icon 77 as soon as the
    // details arrive.
    serveIcon(77, "ui/role/icon_green_60x60.png");
    RecruitDetail detail;
    detail.skillIconId = 77;
    // Empty texts on purpose: the numbers "1." and "2." looked for further down must then come
    // from the panel itself.
    detail.condition1 = "";
    detail.condition2 = "";
    detail.attr1 = "A1";
    detail.attr2 = "A2";
    detail.attr3 = "A3";
    detail.attr4 = "A4";
    scriptList({entry(11, u8"甲")}, {});
    scriptDetails(11, detail);
    xpYongBingZhaoMu* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(asked(), 11);
    ASSERT_TRUE(arrived(60, 8, 1));
    // A pushed repeat of the same record. Whatever the panel adds without removing the old part
    // first would now be there twice.
    MERCENARY_SendMercenaryIlluHandBook twice;
    fillDetails(twice, records::recruitDetailReply(11, detail));
    arrive(twice);
    xpYongBingZhaoMuObjDesc* panel = screen->getShownPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), screen->getFrame());
    // Counts by tag, since the figure frame may hold other children that are not the figure.
    int figures = 0;
    for (engine::Node* child : panel->getFigureFrame()->getChildren()) {
        figures += child->getTag() == xpYongBingZhaoMuObjDesc::kFigureTag ? 1 : 0;
    }
    EXPECT_EQ(figures, 1) << "the second reply replaces the figure";

    // Top left 1, bottom left 4, top right 3, bottom right 2.
    const char* const order[] = {"A1", "A4", "A3", "A2"};
    // The label index runs down the left column and then down the right one, while the texts are
    // not in that order: index 1 shows attribute 4 and index 3 shows attribute 2.
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(panel->getAttributeLabel(i), nullptr);
        EXPECT_EQ(std::string(panel->getAttributeLabel(i)->getString()), order[i]);
    }
    // The places are checked relative to each other: label 1 is below label 0, label 2 is to its
    // right, and label 3 takes its x from label 2 and its y from label 1.
    engine::Point topLeft = panel->getAttributeLabel(0)->getPosition();
    EXPECT_LT(panel->getAttributeLabel(1)->getPositionY(), topLeft.y);
    EXPECT_GT(panel->getAttributeLabel(2)->getPositionX(), topLeft.x);
    EXPECT_EQ(panel->getAttributeLabel(3)->getPosition(),
              engine::Point(panel->getAttributeLabel(2)->getPositionX(), panel->getAttributeLabel(1)->getPositionY()));
    EXPECT_TRUE(showsText(panel, "1.")) << "conditions keep their numbers even when empty";
    EXPECT_TRUE(showsText(panel, "2."));
    EXPECT_TRUE(showsText(panel, u8"属性"));
    EXPECT_TRUE(showsText(panel, u8"技能"));
    EXPECT_TRUE(showsText(panel, u8"结识招募"));

    // Two detail replies were handled before the download is delivered, yet the frame must end up
    // with one icon, not one per reply.
    deliverDownloads();
    ASSERT_EQ(panel->getSkillFrame()->getChildren().size(), 1u) << "the skill icon arrived";
    // A file for neither skill icon is dropped.
    panel->downloadRes_itemIcon_CB(cachePath("itemimage/itemImage_77.png").c_str(), "x", 999);
    // The callback was called directly with id 999, which neither skill uses, so both frames must
    // stay as they were.
    EXPECT_EQ(panel->getSkillFrame()->getChildren().size(), 1u);
    EXPECT_TRUE(panel->getOtherSkillFrame()->getChildren().empty());

    // A record cut short rebuilds nothing, and details of no entry are dropped.
    Rows cut = records::recruitDetailReply(11, RecruitDetail());
    // Drops the last value, so reading runs out before the record is complete. The record holds
    // default details, so an "A1" still on the label shows that none of it was applied.
    cut.pop_back();
    MERCENARY_SendMercenaryIlluHandBook cutReply;
    fillDetails(cutReply, cut);
    arrive(cutReply);
    EXPECT_EQ(std::string(panel->getAttributeLabel(0)->getString()), "A1");
    MERCENARY_SendMercenaryIlluHandBook stranger;
    // 99 is not in the list. The panel pointer must stay the same, which rules out a new panel as
    // well as a changed selection.
    fillDetails(stranger, records::recruitDetailReply(99, RecruitDetail()));
    arrive(stranger);
    EXPECT_EQ(screen->getShownPanel(), panel);
}

// The recruit's details are the server's texts: each is cut before layout, so
// a hostile one builds about what an ordinary one does.
TEST_F(xpYongBingZhaoMuTest, HostileDetailTextsAreCutBeforeLayout) {
    RecruitDetail ordinary;
    scriptList({entry(11, u8"甲")}, {});
    scriptDetails(11, ordinary);
    xpYongBingZhaoMu* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(asked(), 11);
    ASSERT_TRUE(arrived(60, 8, 1));
    ASSERT_NE(screen->getShownPanel(), nullptr);
    // The baseline comes from a panel with ordinary details, so the limits below bound the extra
    // cost of a hostile text and not the size of the panel.
    const int usual = scenesupport::countNodes(screen->getShownPanel());
    const double usualArea = scenesupport::labelArea(screen->getShownPanel());
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        // Puts the hostile text into one field at a time through a pointer to member and leaves
        // the rest ordinary, so a failure is down to that field.
        for (std::string RecruitDetail::*field : {&RecruitDetail::skillName, &RecruitDetail::skillDesc,
                                                  &RecruitDetail::intro, &RecruitDetail::condition1,
                                                  &RecruitDetail::attr1}) {
            RecruitDetail detail;
            detail.*field = hostile.text;
            MERCENARY_SendMercenaryIlluHandBook reply;
            fillDetails(reply, records::recruitDetailReply(11, detail));
            arrive(reply);
            // Fetched again after each reply, in case the reply led to a new panel.
            xpYongBingZhaoMuObjDesc* panel = screen->getShownPanel();
            ASSERT_NE(panel, nullptr);
            // Fewer than 120 extra nodes are allowed. With a usual count of 80, for example, 199
            // would pass and 200 would fail. The area limit catches texts that make few but huge
            // labels.
            EXPECT_LT(scenesupport::countNodes(panel) - usual, 120);
            EXPECT_LT(scenesupport::labelArea(panel) - usualArea, 300000);
        }
    }
}

// The line reads held/needed, and the button is enabled when held is at least needed: 3 + 4 = 7
// meets 7 but not 8, and an empty bag meets 0.
TEST_F(xpYongBingZhaoMuTest, TheRecruitButtonIsEnabledExactlyWhileTheBagHoldsTheMaterial) {
    struct Case {
        const char* name;
        std::vector<int> stacks;
        int need;
        bool enabled;
        const char* line;
    } const cases[] = {
        {"no material needed", {}, 0, true, u8"招募令（0/0）"},
        {"stacks are summed", {3, 4}, 7, true, u8"招募令（7/7）"},
        {"one short", {3, 4}, 8, false, u8"招募令（7/8）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_tServer.clearScript();
        // The bag is filled before the screen opens, because the first details reply already
        // compares it with the need.
        bagOf(c.stacks);
        RecruitDetail detail;
        detail.materialItemId = kMaterial;
        detail.materialCount = static_cast<short>(c.need);
        scriptList({entry(11, u8"甲")}, {});
        scriptDetails(11, detail);
        // Arrivals add up over the cases, so the wait is for one more 60/8 than there were before
        // this one.
        const int before = m_tArrivals.count(60, 8);
        xpYongBingZhaoMu* screen = open();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(asked(), 11);
        ASSERT_TRUE(arrived(60, 8, before + 1));
        ASSERT_TRUE(repliesIn());
        xpYongBingZhaoMuObjDesc* panel = screen->getShownPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->getRecruitButton(), nullptr);
        EXPECT_EQ(panel->getRecruitButton()->isEnabled(), c.enabled);
        EXPECT_EQ(std::string(panel->getMaterialLine()->getString()), c.line);
        if (!c.enabled) {
            shoot("yongbing-recruit-short");
            // Material gained while the screen is open enables the button and shows the count.
            records::ItemRecord gained;
            gained.makeId = 120;
            gained.itemId = kMaterial;
            gained.count = 2;
            OPERATION_GetItem items;
            // One item element that brings a third stack of 2, under a make id that bagOf has not
            // used. The total goes from 7 to 9, which covers the need of 8.
            DynArray<DynArray<signed char>> elements(1);
            elements[0] = records::itemElement(2, Rows{i8(1)} + gained.rows() + Rows{i32(9)});
            items.setItems(elements);
            ASSERT_TRUE(pushAndWait(items, [] { return bagCount(kMaterial) == 9; }));
            // The same panel is looked at and no new details were sent, so the change must come
            // from the item message alone.
            EXPECT_TRUE(panel->getRecruitButton()->isEnabled());
            EXPECT_EQ(std::string(panel->getMaterialLine()->getString()), u8"招募令（9/8）");
        } else {
            // An enabled button must also work: the tap sends 60/14 with the shown mercenary's id.
            tapCentre(panel->getRecruitButton());
            auto request = sent(60, 14);
            ASSERT_TRUE(request.has_value());
            EXPECT_EQ(request->as<MERCENARY_RecruitMercenary>()->getMerId(), 11);
        }
        manager()->popLayerAtOnce("xpYongBingZhaoMu", false);
        frames(1);
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        // Empties the role's data so that this case's stacks are not summed into the next one's.
        records::clearRoleModel();
    }
}

// Checks who handles a message by its effect. A doubled effect would mean that both the screen and
// the processor acted, and the PassedOn probes show what came through behind the screen.
TEST_F(xpYongBingZhaoMuTest, ItConsumesWhatItHandlesAndPassesTheRestOnToTheProcessor) {
    scriptList({entry(11, u8"甲")}, {});
    scriptDetails(11);
    xpYongBingZhaoMu* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(asked(), 11);
    ASSERT_TRUE(arrived(60, 8, 1));
    ASSERT_TRUE(repliesIn());
    role()->m_nGold = 1000;

    // Gold from a battle is the processor's to apply; other item changes the screen's: once each.
    const struct {
        int fromBattle;
        int gold;
    } golds[] = {{1, 1050}, {0, 1080}};
    // The two rounds add different amounts: 1000 + 50 = 1050 for the battle, then 1050 + 30 = 1080
    // for the other change.
    int added = 50;
    for (const auto& g : golds) {
        OPERATION_GetItem items;
        items.setFromBattle(static_cast<signed char>(g.fromBattle));
        DynArray<DynArray<signed char>> elements(1);
        elements[0] = records::itemElement(1, {i8(1), i8(65), i32(added)});
        items.setItems(elements);
        const int expected = g.gold;
        ASSERT_TRUE(pushAndWait(items, [expected] { return role()->m_nGold == expected; }));
        // Leaves room for a second handler to act as well. If both applied the first message, the
        // gold would be 1100 instead of 1050.
        frames(2);
        EXPECT_EQ(role()->m_nGold, g.gold);
        added = 30;
    }

    // What it handles goes no further.
    klibtest::PassedOn* behind20 = klibtest::PassedOn::attach(20);
    // The probes are attached after the gold rounds, since battle gold is meant to be passed on.
    klibtest::PassedOn* behind60 = klibtest::PassedOn::attach(60);
    OPERATION_Message notice;
    notice.setMessage(u8"活动开始");
    ASSERT_TRUE(pushAndWait(notice, [] { return floatingNotice() == u8"活动开始"; }));
    EXPECT_EQ(NotifyManager::shareNotifyManager()->getNotifyMsgCount(), 1u);
    // Emptied so that the next wait cannot be met by a notice left over from this one.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();

    MERCENARY_RecruitMercenaryResult result;
    result.setResult(false);
    result.setMsg(u8"材料不足");
    ASSERT_TRUE(pushAndWait(result, [] { return floatingNotice() == u8"材料不足"; }));

    records::MercenaryRecord record;
    record.id = 88;
    MERCENARY_NewMercenary fresh;
    fresh.setData(records::write(record.rows()));
    // The popup sits on the shared layer and not in the screen, which is why TearDown removes it
    // separately.
    ASSERT_TRUE(pushAndWait(fresh, [] { return xpGetYongBingShow::getShownCount() == 1; }));
    EXPECT_EQ(behind20->count(20, 51), 0);
    EXPECT_EQ(behind60->count(60, 15) + behind60->count(60, 1), 0);
    behind20->detach();
    behind60->detach();

    // Opening it again leaves the open screen as it was.
    OPERATION_OpenUI again;
    again.setUiID("mercenary");
    again.setData(DynArray<signed char>(0));
    deliver(again);
    frames(3);
    // The same pointer shows that the screen was not rebuilt, and the missing 60/60 that it did
    // not reload its list either.
    EXPECT_EQ(manager()->getLayer("xpYongBingZhaoMu"), screen);
    EXPECT_TRUE(nothingSent(60, 60));

    // A refreshed skill for another mercenary leaves the panel as it was.
    MERCENARY_UpdateSelectRecruitSkill skill;
    // The panel shows 11, so a skill for 12 has to be ignored. The same message sent again with 11
    // then proves that the id alone made the difference.
    skill.setMerId(12);
    skill.setOtherSkillName(u8"狐火");
    skill.setOtherSkillIconId(5);
    skill.setOtherSkillDesc("x");
    deliver(skill);
    EXPECT_TRUE(screen->getShownPanel()->getOtherSkillName().empty());
    skill.setMerId(11);
    deliver(skill);
    EXPECT_EQ(screen->getShownPanel()->getOtherSkillName(), u8"狐火");
}

TEST_F(xpYongBingZhaoMuTest, TheListsCaptionStandsAboveItsFirstRow) {
    scriptList({entry(11, u8"甲")}, {});
    xpYongBingZhaoMu* screen = open();
    ASSERT_NE(screen, nullptr);
    qorUiScrollLayer* list = screen->getListScroll();
    const engine::BitmapFontLabel* caption = nullptr;
    // The caption is searched for two levels down from the list's parent, because the screen
    // offers no getter for it here. If several bitmap labels match, the last one found is used.
    for (engine::Node* piece : list->getParent()->getChildren())
        for (engine::Node* child : piece->getChildren())
            if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(child)) caption = label;
    ASSERT_NE(caption, nullptr);
    // The rows run down from the top of the list's clip, drawn over the header they stand under;
    // the caption's font line runs 5 points under its glyphs' feet.
    const float rowsTop = list->convertToWorldSpace(engine::Point(0, list->getClipRect().getMaxY())).y;
    // Local y 5 skips the empty part under the glyphs, so the comparison uses their visible lower
    // edge. Both heights are in world coordinates because the nodes have different parents.
    const float feet = caption->convertToWorldSpace(engine::Point(0, 5)).y;
    EXPECT_GE(feet, rowsTop);
}

// The known and the unknown entry share icon 61, so any difference between them comes from frame,
// shading and mark.
TEST_F(xpYongBingZhaoMuTest, ListIconsAreFramedByKindAndGreyWhenUnknown) {
    serveIcon(61, "ui/role/icon_red_60x60.png");
    RecruitEntry known = entry(11, u8"甲");
    known.iconId = 61;
    known.marked = 1;
    RecruitEntry unknown = entry(21, u8"丙");
    unknown.iconId = 61;
    scriptList({known}, {unknown});
    xpYongBingZhaoMu* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(asked(), 11);
    // An item taken off the list before its icon arrives is not called.
    xpYongBingZhaoMuObjDesc* orphanPanel = xpYongBingZhaoMuObjDesc::create(screen);
    orphanPanel->iconId = 61;
    xpYongBingZhaoMuListItem* orphan = xpYongBingZhaoMuListItem::create(
        orphanPanel, screen, &xpYongBingZhaoMu::onClick_downKnownMerName, nullptr, 1);
    ASSERT_NE(orphan, nullptr);
    // Removal from the list would otherwise drop the last reference, and the item is still
    // examined after that. The release further down balances this.
    orphan->retain();
    screen->getListScroll()->addChild(orphan);
    EXPECT_TRUE(qorNetResMgr::sharedResMgr()->hasCallBack(orphan));
    orphan->removeFromParentAndCleanup(true);
    // Removal must cancel the pending download callback, or the resource manager would later call
    // an item that may be gone.
    EXPECT_FALSE(qorNetResMgr::sharedResMgr()->hasCallBack(orphan));
    // Delivers the icons of the two real entries too, which the checks below need. It has to
    // follow the removal, or the orphan would get its icon as well.
    deliverDownloads();
    EXPECT_TRUE(orphan->getIconHolder()->getChildren().empty());
    orphan->release();

    struct Case {
        int merId;
        const char* frame;
        bool grey;
    } const cases[] = {{11, xpYongBingZhaoMuListItem::kKnownFrame, false},
                       {21, xpYongBingZhaoMuListItem::kUnknownFrame, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.merId);
        xpYongBingZhaoMuListItem* item = itemOf(screen, c.merId);
        ASSERT_NE(item, nullptr);
        const std::vector<engine::Node*> inHolder = item->getIconHolder()->getChildren();
        // The holder has the icon at index 0 and the frame drawn over it at index 1.
        ASSERT_EQ(inHolder.size(), 2u);
        EXPECT_TRUE(shows(inHolder[1], c.frame));
        EXPECT_EQ(inHolder[1]->getPosition(), engine::Point(-15, -15));
        // The first entry stands at the top of the list's clip: the frame stays inside its entry.
        const engine::Point holder = item->getIconHolder()->getPosition();
        // The frame starts 15 points below and left of the holder, so its upper edge is holder.y -
        // 15 plus its height. Up to 2 points over the entry's top are tolerated.
        EXPECT_LE(holder.y - 15 + inHolder[1]->getContentSize().height, item->getContentSize().height + 2);
        EXPECT_LE(holder.x - 15 + inHolder[1]->getContentSize().width, item->getContentSize().width);
        // Compares two truth values, so it also fails if the known entry's icon is grey.
        EXPECT_EQ(inHolder[0]->getShaderProgram() == program(qorSpeShader::kGrayShader), c.grey);
        ASSERT_NE(item->getBadge(), nullptr);
        EXPECT_EQ(item->getBadge()->isVisible(), c.merId == 11) << "only the marked entry shows its badge";
    }
}

}  // namespace

namespace {

TEST_F(xpYongBingZhaoMuTest, TheUncalledRequestsAndTheGoldApplierDoWhatTheySay) {
    // The preview requests name the recruiting NPC; the two data requests ask for the gallery.
    xpYongBingZhaoMu::rMERCENARY_GetRecruitMercenaryPreview();
    auto preview = sent(60, 9);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->as<MERCENARY_GetRecruitMercenaryPreview>()->getNpcId(), 3145729);
    EXPECT_EQ(preview->as<MERCENARY_GetRecruitMercenaryPreview>()->getNpcType(), 2);
    EXPECT_EQ(preview->as<MERCENARY_GetRecruitMercenaryPreview>()->getTypeParam(), 100000);
    xpYongBingZhaoMu::rMERCENARY_RefreshRecruitMercenaryPreview();
    auto refresh = sent(60, 13);
    ASSERT_TRUE(refresh.has_value());
    EXPECT_EQ(refresh->as<MERCENARY_RefreshRecruitMercenaryPreview>()->getNpcId(), 3145729);
    xpYongBingZhaoMu::rMERCENARY_GetMercenaryData();
    EXPECT_TRUE(sent(60, 7).has_value());
    // The fee type comes first and the mercenary id second. Two different numbers are used so that
    // swapped arguments would show.
    xpYongBingZhaoMu::rMERCENARY_RefreshSelectMercenarySkill(2, 11);
    auto skill = sent(60, 64);
    ASSERT_TRUE(skill.has_value());
    EXPECT_EQ(skill->as<MERCENARY_RefreshSelectMercenarySkill>()->getFeeType(), 2);
    EXPECT_EQ(skill->as<MERCENARY_RefreshSelectMercenarySkill>()->getMerId(), 11);
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();

    // Only the gold (attribute 65) is applied, and it never goes below 0; a tip text is skipped.
    xpYongBingZhaoMu* screen = xpYongBingZhaoMu::create();
    ASSERT_NE(screen, nullptr);
    struct Case {
        int gold;
        // After the leading 1 come the number of attributes and then pairs of id and value. 66 is
        // read over and 65 adds 25, giving 325; 69 carries a text that must be consumed to reach
        // the -500, giving 0 and not -200; the last row breaks off after its second 65, so just
        // the 7 counts, giving 307.
        Rows element;
        int after;
    } const cases[] = {
        {300, {i8(1), i8(2), i8(66), i32(40), i8(65), i32(25)}, 325},
        {300, {i8(1), i8(2), i8(69), records::text("tip"), i8(65), i32(-500)}, 0},
        {300, {i8(1), i8(2), i8(65), i32(7), i8(65)}, 307},
    };
    for (const Case& c : cases) {
        // Set anew for each case, because getProperty adds to the gold the role already has.
        role()->m_nGold = c.gold;
        DynArray<signed char> element = records::write(c.element);
        screen->getProperty(element);
        EXPECT_EQ(role()->m_nGold, c.after);
    }
}

}  // namespace
