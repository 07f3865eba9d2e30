// The mercenary gallery over the recruit screen and its cards: the request
// and its answer, the arrows by page, the info panel's numbered conditions,
// the pictures and icons that arrive later, what it lets through, and its
// way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MERCENARY.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/shader/Shaders.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/speAction/qorSpeShader.h"
#include "support/records/RecruitRecords.h"
#include "support/scene/NodeBoxes.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/guide/GuideTables.h"
#include "ui/yongbing/YongBingFixture.h"
#include "ui/yongbing/xpGetYongBingShow.h"
#include "ui/yongbing/xpYongBingKaPai.h"
#include "ui/yongbing/xpYongBingTuJian.h"
#include "ui/yongbing/xpYongBingZhaoMu.h"

namespace {

using records::GalleryCard;

// Sets the id and name and leaves the other fields at their defaults. A test that needs conditions
// fills in meet and recruit afterwards.
GalleryCard card(int id, const char* name) {
    GalleryCard c;
    c.cardId = id;
    c.name = name;
    return c;
}

// Drives the gallery from the recruit screen, whose child it is. SetUp opens the HUD layer and
// then the recruit screen, with the answer to its 60/60 request scripted beforehand; gallery()
// scripts the 60/7 answer, clicks the gallery open and returns it once the answer has been
// handled. The tests then turn pages, deliver files, push messages or close it. The byte readers
// and the recruit form of a card are fed directly with records.
class xpYongBingTuJianTest : public yongbingtest::YongBingFixture {
  protected:
    void SetUp() override {
        YongBingFixture::SetUp();
        guidetest::idle();
        // Comes before the opening below, which expects an object of the real class under this
        // name.
        useRealScreen("xpYongBingZhaoMu");
        // Kept for the whole test, because hiding and showing this layer is part of what opening
        // and closing the screens must do.
        m_pHud = openScreen<engine::Layer>("CQMainSceneLayer");
        ASSERT_NE(m_pHud, nullptr);
        // Must run before the recruit screen opens, since the screen asks for its list while
        // opening and the reply has to be ready by then.
        settle();
        m_pScreen = openScreen<xpYongBingZhaoMu>("xpYongBingZhaoMu");
        ASSERT_NE(m_pScreen, nullptr);
        ASSERT_TRUE(sent(60, 60).has_value());
        // Waits for the list's reply, so each test starts with no exchange under way that could
        // mix with its own.
        ASSERT_TRUE(repliesIn());
    }
    void TearDown() override {
        // These popups hang on the shared layer, so popping the recruit screen would leave them
        // behind for the next test. childrenOf returns a vector, so removing them does not disturb
        // the loop.
        for (xpGetYongBingShow* popup : childrenOf<xpGetYongBingShow>(qorGameMgr::sharedGameMgr()->getSharedLayer())) {
            popup->removeFromParentAndCleanup(true);
        }
        // A test may have closed the screen already, as the one that closes the gallery does.
        if (isOpen("xpYongBingZhaoMu")) manager()->popLayerAtOnce("xpYongBingZhaoMu", false);
        guidetest::idle();
        YongBingFixture::TearDown();
    }
    // The list request is answered with an empty list, so no reply is outstanding.
    void settle() {
        MERCENARY_SendAllRecruitDetail empty;
        empty.setKnownBytes(records::write(records::recruitList({})));
        empty.setUnKnownBytes(records::write(records::recruitList({})));
        empty.setLastSelMerId(-1);
        m_tServer.script(60, 60, peer::GameTestReply::of(empty));
    }
    // Opens the gallery from the screen and answers its request with the cards.
    xpYongBingTuJian* gallery(const std::vector<GalleryCard>& cards) {
        MERCENARY_SendMercenaryIlluHandBook reply;
        reply.setBytes(records::write(records::galleryCards(cards)));
        // Drops the earlier script, so that a second call in the same test is answered with its
        // own cards.
        m_tServer.clearScript();
        m_tServer.script(60, 7, peer::GameTestReply::of(reply));
        m_pScreen->onClickTuJian(nullptr);
        std::vector<xpYongBingTuJian*> open = childrenOf<xpYongBingTuJian>(m_pScreen);
        EXPECT_EQ(open.size(), 1u);
        // An ASSERT cannot be used in a function that returns a value, so a missing gallery is
        // reported by the EXPECT above and passed on as null. Callers assert on the result.
        if (open.empty()) return nullptr;
        EXPECT_TRUE(sent(60, 7).has_value());
        // The request being sent is not enough: the cards and arrows are ready to be checked once
        // the gallery has stopped waiting.
        EXPECT_TRUE(framesUntil([&] { return !open[0]->isWaiting(); }));
        EXPECT_TRUE(repliesIn());
        return open[0];
    }
    // A missing arrow fails whichever way the flags are set, so arrows(g, false, false) asks for
    // two arrows that exist and are hidden.
    static bool arrows(xpYongBingTuJian* g, bool left, bool right) {
        return g->getLeftArrow() != nullptr && g->getRightArrow() != nullptr &&
               g->getLeftArrow()->isVisible() == left && g->getRightArrow()->isVisible() == right;
    }
    // A page carries its number as tag, and so does the card inside it. Both must match, which
    // passes over other children of the pager. Null means no such page or a child of another
    // class.
    static xpYongBingKaPai* cardOnPage(xpYongBingTuJian* g, int page) {
        for (engine::Node* child : g->getPager()->getChildren()) {
            if (child->getTag() == page && child->getChildByTag(page) != nullptr) {
                return dynamic_cast<xpYongBingKaPai*>(child->getChildByTag(page));
            }
        }
        return nullptr;
    }
    xpYongBingZhaoMu* m_pScreen = nullptr;
    engine::Layer* m_pHud = nullptr;
};

TEST_F(xpYongBingTuJianTest, ArrowsFollowThePageAndTheInfoPanelNumbersEachConditionLine) {
    GalleryCard first = card(401, u8"铁壁");
    // The line break splits this text into two conditions, numbered 1 and 2; the single recruit
    // line below starts a count of its own.
    first.meet = u8"等级10\n击败狼王";
    first.recruit = u8"招募令5个";
    serveIcon(9201, "ui/role/icon_blue_60x60.png");
    serveIcon(9202, "ui/role/icon_green_60x60.png");
    xpYongBingTuJian* g = gallery({first, card(402, u8"疾风"), card(403, u8"灵狐")});
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getCardCount(), 3);
    EXPECT_TRUE(arrows(g, false, true)) << "page 0";
    engine::Node* info = g->getInfoPanel();
    EXPECT_TRUE(showsText(info, u8"1.等级10"));
    EXPECT_TRUE(showsText(info, u8"2.击败狼王"));
    EXPECT_TRUE(showsText(info, u8"1.招募令5个")) << "the recruit conditions count from 1 again";
    EXPECT_TRUE(showsText(info, u8"佣兵简介"));
    EXPECT_TRUE(showsText(info, u8"结识条件"));
    EXPECT_TRUE(showsText(info, u8"招募条件"));
    deliverDownloads();
    shoot("yongbing-gallery-page");
    // Pages count from 0, so three cards end at page 2: page 1 has a neighbour on both sides, page
    // 2 none to the right.
    g->onTagChangeTuJian(1);
    EXPECT_TRUE(arrows(g, true, true));
    g->onTagChangeTuJian(2);
    EXPECT_TRUE(arrows(g, true, false)) << "the last page";
    g->onTagChangeTuJian(-1);
    EXPECT_TRUE(arrows(g, true, false)) << "no page changes nothing";
    g->onReturn(nullptr);
    EXPECT_TRUE(childrenOf<xpYongBingTuJian>(m_pScreen).empty()) << "return shows the recruit screen again";

    // Opens a second gallery on the same recruit screen. Its one card is the first and the last
    // page at once, so both arrows stay hidden.
    xpYongBingTuJian* single = gallery({card(401, u8"铁壁")});
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(arrows(single, false, false));
}

TEST_F(xpYongBingTuJianTest, TheCloseButtonsOfTheRecruitScreenAndTheGalleryStandInsideTheirFrames) {
    const char* const close = "ui/n_gongyong/n_jiemian07.png";
    xpYongBingTuJian* g = gallery({card(401, u8"铁壁")});
    ASSERT_NE(g, nullptr);
    // Inside this test the array's name hides the fixture's frames(n) helper, so frames cannot be
    // run here by that name.
    engine::Node* frames[] = {m_pScreen->getFrame(), g->getFrame()};
    for (engine::Node* frame : frames) {
        // Finds the button by the picture it shows, as both screens use the same one; the result
        // is null if no button in the frame shows it.
        engine::MenuItemSprite* button = scenesupport::buttonShowing(frame, close);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(scenesupport::boxInside(scenesupport::worldBox(button->getNormalImage()),
                                            scenesupport::worldBox(frame)))
            << "the close button's picture stands inside its frame";
    }
}

TEST_F(xpYongBingTuJianTest, PicturesAndIconsShowOnlyWhenTheirFilesArrive) {
    serveIcon(9201, "ui/role/icon_blue_60x60.png");
    serveIcon(9202, "ui/role/icon_green_60x60.png");
    xpYongBingTuJian* g = gallery({card(401, u8"铁壁")});
    ASSERT_NE(g, nullptr);
    xpYongBingKaPai* shown = cardOnPage(g, 0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cardName, u8"铁壁");
    EXPECT_EQ(shown->getContentSize(), engine::Size(xpYongBingKaPai::kWidth, xpYongBingKaPai::kHeight));
    EXPECT_EQ(shown->getIconFrame()->getParent() != nullptr, true) << "the icon frame sits in the skill box";
    // Until the downloads are delivered the holder and the icon frame wait for their files; the
    // counts below are taken after that.
    deliverDownloads();
    ASSERT_EQ(shown->getPortraitHolder()->getChildren().size(), 1u);
    EXPECT_TRUE(showsText(shown->getPortraitHolder(), u8"铁壁")) << "the stream's name on the plate";
    EXPECT_EQ(shown->getIconFrame()->getChildren().size(), 1u);
    // Any other user data shows nothing.
    shown->downloadRes_itemIcon_CB(cachePath("itemimage/itemImage_9201.png").c_str(), "x", 5);
    // Still one child each: the callback with foreign user data adds neither a second portrait nor
    // a second icon.
    EXPECT_EQ(shown->getPortraitHolder()->getChildren().size(), 1u);
    EXPECT_EQ(shown->getIconFrame()->getChildren().size(), 1u);
}

TEST_F(xpYongBingTuJianTest, ItTakesOnlyItsOwnAnswerSoTheNewMercenaryStillArrives) {
    xpYongBingTuJian* g = gallery({card(401, u8"铁壁")});
    ASSERT_NE(g, nullptr);
    records::MercenaryRecord record;
    record.id = 91;
    MERCENARY_NewMercenary fresh;
    fresh.setData(records::write(record.rows()));
    // The popup can come up only if the open gallery leaves this message to its proper receiver.
    ASSERT_TRUE(pushAndWait(fresh, [] { return xpGetYongBingShow::getShownCount() == 1; }));

    // A second gallery answer nobody asked for is not the gallery's.
    MERCENARY_SendMercenaryIlluHandBook late;
    late.setBytes(records::write(records::galleryCards({card(402, u8"疾风"), card(403, u8"灵狐")})));
    deliver(late);
    // The count stays at 1. It would be 2 had the late answer replaced the cards, and 3 had it
    // been added to them.
    EXPECT_EQ(g->getCardCount(), 1);

    EXPECT_FALSE(m_pHud->isVisible()) << "hidden while the recruit screen is open";
    g->onClose(nullptr);
    // The HUD is back and the gallery gone as soon as onClose returns, while the recruit screen is
    // given 30 frames to leave.
    EXPECT_TRUE(m_pHud->isVisible());
    EXPECT_TRUE(childrenOf<xpYongBingTuJian>(m_pScreen).empty());
    frames(30);
    EXPECT_FALSE(isOpen("xpYongBingZhaoMu")) << "closing the gallery closes the recruit screen";
}

TEST_F(xpYongBingTuJianTest, ReadersDropACutCardWithTheRestAndReadNothingForANegativeCount) {
    const records::Rows whole = records::galleryCards({card(401, u8"铁壁"), card(402, u8"疾风")});
    records::Rows cut = whole;
    // Takes the last field off the second card while the leading count still says 2, so the reader
    // has to notice the end of the data itself.
    cut.pop_back();
    struct Case {
        const char* name;
        records::Rows rows;
        // Both the return value of readCards and the size of the array. For the negative count it
        // is 0 although a complete card follows, so the count decides and not the bytes left over.
        int cards;
    } const cases[] = {
        {"whole", whole, 2},
        {"the second cut", cut, 1},
        {"a negative count", records::Rows{records::i16(-1)} + card(401, u8"铁壁").rows(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Array* cards = engine::Array::create();
        EXPECT_EQ(xpYongBingTuJian::readCards(records::write(c.rows), cards), c.cards);
        EXPECT_EQ(cards->count(), static_cast<unsigned int>(c.cards));
        // Cancelled before the cards are let go: a download that finished later would otherwise
        // call back into an object destroyed by the next two lines.
        for (engine::Object* read : *cards) qorNetResMgr::sharedResMgr()->cancleCallBack(read);
        cards->removeAllObjects();
        engine::PoolManager::drainMainPool();
    }
    std::vector<std::string> lines = xpYongBingTuJian::numberedLines(u8"甲\n乙\n丙");
    EXPECT_EQ(lines, (std::vector<std::string>{u8"1.甲", u8"2.乙", u8"3.丙"}));
}

}  // namespace

namespace {

// Feeds one card record straight into the recruit form, once not recruited and once recruited. The
// form is given the recruit screen, through which its button sends the request.
TEST_F(xpYongBingTuJianTest, TheRecruitFormRecruitsThroughTheScreenAndGreysOnlyWhatIsNotRecruited) {
    struct Case {
        bool recruited;
        bool grey;
    } const cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recruited);
        // The order of the fields is the order in which they are read: 405 comes back as the tag
        // of both form and button, the first two texts as name and profession, and the last byte
        // as the recruited flag.
        records::Rows rows = {records::i32(405), records::i32(9201), records::text(u8"铁壁"), records::text(u8"骑士"),
                              records::text(u8"盾墙"), records::i8(c.recruited ? 1 : 0)};
        records::RecordStream in(rows);
        xpYongBingKaPai* form = xpYongBingKaPai::create();
        ASSERT_TRUE(form->createYongBingKaInZhaoMu(in.get(), m_pScreen));
        EXPECT_TRUE(form->isInRecruit());
        EXPECT_EQ(form->isRecruited(), c.recruited);
        EXPECT_EQ(form->getTag(), 405);
        EXPECT_TRUE(showsText(form, u8"名字 铁壁"));
        EXPECT_TRUE(showsText(form, u8"职业 骑士"));
        ASSERT_NE(form->getRecruitButton(), nullptr);
        EXPECT_EQ(form->getRecruitButton()->getTag(), 405);
        // Activates the button itself instead of calling the screen, so the link from button to
        // request is tested too; the button's tag 405 must arrive as the mercenary id.
        form->getRecruitButton()->activate();
        auto request = sent(60, 14);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->as<MERCENARY_RecruitMercenary>()->getMerId(), 405);
        // The test scripts no answer to 60/14, so the loading circle is closed by hand before the
        // round goes on.
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();

        form->setZhaoMuAnNiuDisenabled();
        EXPECT_FALSE(form->getRecruitButton()->isEnabled());
        EXPECT_TRUE(form->isRecruitDisabled());
        engine::Node* background = form->getChildByTag(1);
        ASSERT_NE(background, nullptr);
        // Disabling switches the button off in both cases, but the grey shader goes on the
        // background only while the mercenary is not recruited.
        EXPECT_EQ(background->getShaderProgram() == engine::Shaders::getInstance().programForKey(qorSpeShader::kGrayShader),
                  c.grey);
        // Counted just before the mark is added, so the check depends on one child more and not on
        // how many a form starts with.
        const size_t marks = background->getChildren().size();
        form->setAlreadyZhaoMu();
        EXPECT_TRUE(form->isRecruited());
        EXPECT_EQ(background->getChildren().size(), marks + 1) << "the recruited mark";
        EXPECT_TRUE(form->setMyYongBing(true));
        // The form was not added to a parent, so it goes when the pool is drained; the callback is
        // withdrawn first, so that no download reaches it afterwards.
        qorNetResMgr::sharedResMgr()->cancleCallBack(form);
    }
}

}  // namespace
