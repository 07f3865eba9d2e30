// The bag's role strip and the more-attributes popup: the cards and their
// page tags, the first mercenary's tag kept for guide 201, rebuilds that
// leave no old entry in the menus, the ten values of the role and of a
// mercenary, the popup's touches and its state carried from one strip to
// the next, and a picture of a test screen with the strip and the training
// panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "MERCENARY.h"
#include "RoleCardFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/NineSliceSprite.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpBattlePowerFontNode.h"
#include "ui/role/xpBeiBao.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpBeiBaoLeftRolePanel.h"
#include "ui/role/xpRolePanel.h"
#include "ui/role/xpRolePeiYang.h"

namespace rolecardtest {
namespace {

// Builds strips over the bag and menu from SetUp, drives them by direct calls and taps, and reads
// cards and popup text back from the node tree. The popup is one shared node that moves to the
// strip built last, so its shown state, place and opacity outlast a strip. Tests that build
// several strips remove each one before making the next. Slides only advance through frames(), so
// place and opacity are read after enough of them have run.
class xpBeiBaoLeftRolePanelTest : public RoleCardFixture {
  protected:
    void SetUp() override {
        RoleCardFixture::SetUp();
        m_pBag = keep(xpBeiBao::create());
        m_pMenu = keep(qorUiVirtualMenu::create());
    }
    // Pass false for a strip of mercenary cards only. The strip hangs under root(); a caller that
    // wants another one removes this one first.
    xpBeiBaoLeftRolePanel* strip(bool withRole = true) {
        xpBeiBaoLeftRolePanel* made = xpBeiBaoLeftRolePanel::create(withRole, m_pBag, m_pMenu);
        EXPECT_NE(made, nullptr);
        made->setPosition(15, 16);
        root()->addChild(made);
        return made;
    }
    // The cards of the strip, in order, with their tags.
    static std::vector<std::pair<int, xpRolePanel*>> cards(xpBeiBaoLeftRolePanel* made) {
        std::vector<std::pair<int, xpRolePanel*>> found;
        for (engine::Node* child : made->getScrollLayer()->getChildren()) {
            if (auto* card = dynamic_cast<xpRolePanel*>(child)) found.emplace_back(card->getTag(), card);
        }
        return found;
    }
    // The slot stands in the record and again as the index in m_pEquipments; keep the two equal.
    void wornHelm(int makeId) {
        records::EquipmentRecord helm;
        helm.makeId = makeId;
        helm.slot = 1;
        role()->m_pEquipments->setObject(equipment(helm), 1);
    }
    // The lines of the popup's frame.
    static std::vector<std::string> popupLines() {
        // Empty while the popup has no frame, so fill it before indexing the lines. Afterwards
        // entry 0 is the title and entries 1 to 10 are the values.
        std::vector<std::string> texts;
        if (popupNode()->getFrame() != nullptr) labelTexts(popupNode()->getFrame(), texts);
        return texts;
    }

    xpBeiBao* m_pBag = nullptr;
    // The outer menu given to each strip. Worn equipment puts its entries here, while the card
    // buttons go to the strip's own menu.
    qorUiVirtualMenu* m_pMenu = nullptr;
};

// With the role shown its card has tag 1 and the mercenaries go on at 2; without it they start at
// 0. A scroll tag is stored only when guide 201 runs, the role is shown and there is a mercenary:
// it is then 2, the first mercenary's tag. Otherwise the -1 set beforehand must survive.
TEST_F(xpBeiBaoLeftRolePanelTest, CardsAndTheirPageTags) {
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    xpShareData* share = xpShareData::shareXpShareData();
    struct Case {
        const char* name;
        int mercenaries;
        bool withRole, guide201;
        std::vector<int> tags;
        int scrollTag;
    };
    const Case cases[] = {
        {"the role alone", 0, true, false, {1}, -1},
        {"role and two mercenaries", 2, true, false, {1, 2, 3}, -1},
        {"with guide 201 running", 2, true, true, {1, 2, 3}, 2},
        {"guide 201 without mercenaries", 0, true, true, {1}, -1},
        {"mercenaries alone", 2, false, true, {0, 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Role model, stored scroll tag and guide all live outside the strip, so a value left by
        // the case before could make this one pass.
        records::clearRoleModel();
        share->setMerScrollTag(-1);
        guidetest::idle();
        if (c.guide201) {
            // The guide has to run before strip(), because the tag is stored while the cards are
            // built.
            guide->guideBegin(201);
            ASSERT_TRUE(guide->isGuideing());
            ASSERT_EQ(guide->getCurGuideId(), 201);
        }
        std::vector<xpYongBingDes*> hired;
        for (int i = 0; i < c.mercenaries; ++i) hired.push_back(mercenary(70 + i, "M" + std::to_string(i)));
        xpBeiBaoLeftRolePanel* made = strip(c.withRole);
        EXPECT_EQ(popupNode()->getParent(), made);
        const auto found = cards(made);
        ASSERT_EQ(found.size(), c.tags.size());
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].first, c.tags[i]);
            EXPECT_EQ(found[i].second->getIndex(), static_cast<int>(i));
            // Every page tag leads back to its card.
            EXPECT_EQ(made->getRolePanelByTag(c.tags[i]), found[i].second);
            // With the role shown, card 0 gives -1, the id a role card reports, and card 1 gives
            // hired[0] with id 70. Without the role, card 0 is already hired[0].
            const int mercenary = c.withRole ? static_cast<int>(i) - 1 : static_cast<int>(i);
            EXPECT_EQ(found[i].second->getMerId(), mercenary < 0 ? -1 : hired[mercenary]->id);
        }
        EXPECT_EQ(share->getMerScrollTag(), c.scrollTag);
        // Once per build: a rebuild stores it again.
        share->setMerScrollTag(-1);
        made->createRoleScrollLayer();
        EXPECT_EQ(share->getMerScrollTag(), c.scrollTag);
        made->removeFromParentAndCleanup(true);
    }
}

// The helm's entry sits in the outer menu, the buttons in the strip's own, and a rebuild must
// replace both. Counts alone would miss an old entry standing in for a new one, so addresses are
// compared too.
TEST_F(xpBeiBaoLeftRolePanelTest, ARebuildLeavesNoOldEntryInTheMenus) {
    wornHelm(301);
    mercenary(77, "Ranger");
    xpBeiBaoLeftRolePanel* made = strip();
    frames(1);
    ASSERT_EQ(m_pMenu->getItemArray()->count(), 1u) << "the helm's entry";
    engine::Object* oldEntry = m_pMenu->getItemArray()->objectAtIndex(0);
    const unsigned int buttons = made->getOwnMenu()->getItemArray()->count();
    EXPECT_EQ(buttons, 3u + 4u) << "training, bag and more on the role; dismiss too on the mercenary";
    // A copy of the pointers, since the rebuild changes the array itself.
    std::vector<engine::Object*> oldButtons(made->getOwnMenu()->getItemArray()->begin(),
                                            made->getOwnMenu()->getItemArray()->end());
    // Held, so that no new entry can take an old one's address.
    oldEntry->retain();
    for (engine::Object* item : oldButtons) item->retain();
    mercenary(78, "Knight");
    made->createRoleScrollLayer();
    EXPECT_EQ(cards(made).size(), 3u);
    EXPECT_EQ(m_pMenu->getItemArray()->count(), 1u);
    EXPECT_NE(m_pMenu->getItemArray()->objectAtIndex(0), oldEntry);
    EXPECT_EQ(made->getOwnMenu()->getItemArray()->count(), 3u + 4u + 4u);
    for (engine::Object* item : *made->getOwnMenu()->getItemArray()) {
        EXPECT_EQ(std::find(oldButtons.begin(), oldButtons.end(), item), oldButtons.end());
    }
    oldEntry->release();
    for (engine::Object* item : oldButtons) item->release();
    // A mercenary's card rebuilt away while its dismiss question waits: OK reaches no one.
    made->getRolePanelByTag(2)->onClickDownFangQi(nullptr);
    CQNotifyMsg* question = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    ASSERT_NE(question, nullptr);
    // Keeps the message alive through the rebuild and the answer, whatever happens to the
    // manager's own reference.
    question->retain();
    made->createRoleScrollLayer();
    frames(1);
    question->answer(2);
    question->release();
    EXPECT_TRUE(nothingSent(60, 4));

    // The touches go to the own menu inside the clip and are claimed there only.
    xpRolePanel* first = made->getRolePanelByTag(1);
    frames(1);
    // The card was looked up anew, as the rebuild replaced the earlier ones. The point lies inside
    // the button and is turned into world coordinates for tap().
    const engine::Point more = first->getMoreButton()->convertToWorldSpace(engine::Point(17, 17));
    tap(more.x, more.y);
    EXPECT_TRUE(popupNode()->isShown());
}

// The values differ from line to line, so a line that reads the wrong field shows up. The 999 in
// m_nResistance and in the mercenary's attribute 10 belongs to no line; the last line comes from
// m_nResist.
TEST_F(xpBeiBaoLeftRolePanelTest, TheTenValuesOfTheRoleAndOfAMercenary) {
    role()->m_nStrength = 11;
    role()->m_nConstitution = 12;
    role()->m_nWisdom = 13;
    role()->m_nAgility = 14;
    role()->m_nHit = 15;
    role()->m_nDodge = 16;
    role()->m_nCrit = 17;
    role()->m_nToughness = 18;
    role()->m_nCritDamage = 19;
    role()->m_nResist = 20;
    role()->m_nResistance = 999;
    // Pairs of attribute number and value. The numbers do not follow the order of the lines: 25
    // holds the third value, 33, and 24 the fourth, 34; at the end 18 likewise comes before 17.
    xpYongBingDes* ranger = mercenary(77, "Ranger",
                                      {{22, 31},
                                       {23, 32},
                                       {25, 33},
                                       {24, 34},
                                       {13, 35},
                                       {14, 36},
                                       {15, 37},
                                       {16, 38},
                                       {18, 39},
                                       {17, 40},
                                       {10, 999}});
    struct Case {
        const char* line;
        int role, mercenary;
    };
    const Case cases[] = {
        {u8"力量 ", 11, 31}, {u8"体质 ", 12, 32}, {u8"智慧 ", 13, 33}, {u8"敏捷 ", 14, 34},
        {u8"命中 ", 15, 35}, {u8"躲闪 ", 16, 36}, {u8"暴击 ", 17, 37}, {u8"韧性 ", 18, 38},
        {u8"暴伤 ", 19, 39}, {u8"抵抗 ", 20, 40},
    };
    // Null stands for the role, cast so that both list elements have one type. The second round
    // refills the same popup, so lines left over from the role would push the count above 11.
    for (xpYongBingDes* shown : {static_cast<xpYongBingDes*>(nullptr), ranger}) {
        SCOPED_TRACE(shown != nullptr ? "mercenary" : "role");
        popupNode()->initCommon(shown);
        const std::vector<std::string> lines = popupLines();
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[0], u8"更多属性");
        for (size_t i = 0; i < 10; ++i) {
            const Case& c = cases[i];
            EXPECT_EQ(lines[i + 1],
                      std::string(c.line) + std::to_string(shown != nullptr ? c.mercenary : c.role));
        }
        EXPECT_EQ(popupNode()->getFrame()->getContentSize(), engine::Size(271, 228));
    }
}

// The witness counts the touches that get past the popup: 1 after the tap while hidden, still 1
// through both taps while shown, and 2 once it is hidden again.
TEST_F(xpBeiBaoLeftRolePanelTest, ThePopupTakesTouchesOnlyWhileShown) {
    TouchWitness* below = TouchWitness::create();
    root()->addChild(below);
    xpBeiBaoLeftRolePanel* made = strip();
    xpRoleGengDuoShuXing* popup = popupNode();
    popup->initCommon(nullptr);
    frames(1);
    tap(700, 600);
    EXPECT_EQ(below->m_nBegan, 1) << "hidden: the touch passes";

    // setAction() flips the shown state; the 90 frames let slide and fade finish before place and
    // opacity are read.
    popup->setAction();
    frames(90);
    ASSERT_TRUE(popup->isShown());
    EXPECT_EQ(popup->getPosition(), engine::Point(350, 0));
    EXPECT_EQ(popup->getOpacity(), 255);
    // (100, 100) lies within the 271 by 228 frame. It is converted after the slide, because the
    // frame's place on the stage moves with the popup.
    const engine::Point inside = popup->getFrame()->convertToWorldSpace(engine::Point(100, 100));
    tap(inside.x, inside.y);
    EXPECT_TRUE(popup->isShown()) << "a touch on the frame keeps it";
    EXPECT_EQ(below->m_nBegan, 1) << "and is swallowed";
    tap(900, 600);
    // The state changes with the touch itself, while the node still has to slide back; place and
    // opacity are therefore checked 90 frames later.
    EXPECT_FALSE(popup->isShown()) << "a touch outside hides it";
    EXPECT_EQ(below->m_nBegan, 1) << "and is swallowed too";
    frames(90);
    EXPECT_EQ(popup->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(popup->getOpacity(), 0);
    tap(900, 600);
    EXPECT_EQ(below->m_nBegan, 2);
    made->removeFromParentAndCleanup(true);
    below->removeFromParentAndCleanup(true);
}

// A strip that leaves brings a running slide to its end, so the next strip finds the popup at
// (350, 0) with opacity 255 or at (0, 0) with opacity 0, not half way.
TEST_F(xpBeiBaoLeftRolePanelTest, ThePopupCarriesItsStateToTheNextStrip) {
    xpYongBingDes* ranger = mercenary(77, "Ranger", {{22, 31}});
    role()->m_nStrength = 11;
    xpBeiBaoLeftRolePanel* first = strip();
    frames(1);
    // The role card's button fills the role's values and slides the popup out.
    first->getRolePanelByTag(1)->onClickDownGengDuoShuXing(nullptr);
    frames(90);
    ASSERT_TRUE(popupNode()->isShown());
    EXPECT_EQ(popupLines()[1], std::string(u8"力量 11"));
    first->removeFromParentAndCleanup(true);

    xpBeiBaoLeftRolePanel* second = strip();
    EXPECT_EQ(popupNode()->getParent(), second);
    EXPECT_TRUE(popupNode()->isShown());
    EXPECT_EQ(popupNode()->getPosition(), engine::Point(350, 0));
    EXPECT_EQ(popupNode()->getOpacity(), 255);
    // Pressed on the mercenary's card while the role's values show: hidden, with his values in.
    xpRolePanel* card = second->getRolePanelByTag(2);
    ASSERT_EQ(card->getYongBing(), ranger);
    card->onClickDownGengDuoShuXing(nullptr);
    EXPECT_FALSE(popupNode()->isShown());
    EXPECT_EQ(popupLines()[1], std::string(u8"力量 31"));
    frames(30);  // half way back
    // Proves that the slide is still running when the strip is removed; otherwise the checks on
    // the third strip would show nothing.
    EXPECT_GT(popupNode()->getPosition().x, 0);
    second->removeFromParentAndCleanup(true);
    // The strip that left the stage finished the slide: the next one takes the popup over at rest.
    xpBeiBaoLeftRolePanel* third = strip();
    EXPECT_EQ(popupNode()->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(popupNode()->getOpacity(), 0);
    EXPECT_FALSE(popupNode()->isShown());
    // A slide left over from the old strip would move the popup during these frames.
    frames(90);
    EXPECT_EQ(popupNode()->getPosition(), engine::Point(0, 0));
    // Half way out when the strip leaves: the next strip shows it out.
    third->getRolePanelByTag(1)->onClickDownGengDuoShuXing(nullptr);
    frames(10);
    EXPECT_LT(popupNode()->getPosition().x, 350);
    third->removeFromParentAndCleanup(true);
    xpBeiBaoLeftRolePanel* fourth = strip();
    EXPECT_TRUE(popupNode()->isShown());
    EXPECT_EQ(popupNode()->getPosition(), engine::Point(350, 0));
    EXPECT_EQ(popupNode()->getOpacity(), 255);
    fourth->removeFromParentAndCleanup(true);
}

// A test screen: the strip with the role and two mercenaries, the
// more-attributes popup out, and the training panel after its details came.
TEST_F(xpBeiBaoLeftRolePanelTest, PictureOfTheStripAndTheTrainingPanel) {
    role()->m_strName = "Hero";
    role()->setLevel(32);
    role()->setJob(0);
    role()->m_nPower = 6200;
    role()->m_nMaxHp = 1880;
    role()->m_nMinPhyAttack = 171;
    role()->m_nMinMagAttack = 52;
    role()->m_nArmor = 93;
    role()->m_nResistance = 64;
    role()->m_nExp = 340;
    role()->m_nMaxExp = 1000;
    role()->m_nStrength = 61;
    role()->m_nConstitution = 72;
    role()->m_nWisdom = 43;
    role()->m_nAgility = 54;
    role()->m_nHit = 95;
    role()->m_nDodge = 36;
    role()->m_nCrit = 27;
    role()->m_nToughness = 18;
    role()->m_nCritDamage = 150;
    role()->m_nResist = 20;
    role()->m_nGold = 125800;
    role()->m_nDiamond = 320;
    role()->m_nFaith = 1500;
    role()->m_nPractice = 46;
    serveIcon(910, "ui/role/icon_red_60x60.png");
    records::EquipmentRecord helm;
    helm.makeId = 301;
    helm.slot = 1;
    helm.iconId = 910;
    role()->m_pEquipments->setObject(equipment(helm), 1);
    serveFigure(6);
    xpYongBingDes* ranger = mercenary(77, "Ranger", {{0, 2100}});
    ranger->setBattle(1);
    mercenary(78, "Knight", {{0, 1900}});

    // As in the bag: the training panel under the strip, whose popup slides out over it.
    xpRolePeiYang* panel = xpRolePeiYang::create();
    panel->setPosition(382, 148);
    root()->addChild(panel);
    xpBeiBaoLeftRolePanel* made = strip();
    // -1 means the role, as on the role's card, and the detail message below carries the same id.
    panel->initMerPeiYangData(-1);
    MERCENARY_SendVeinsDetail detail;
    detail.setMerId(-1);
    // Four rows of a name and three numbers: original value, change and limit, so 120, 12 and 300
    // for the first. The rows take in a gain, a loss of 3 and a value standing at its limit of 300
    // with no change.
    detail.setInfos(records::write(
        records::Rows{records::text(u8"力量"), records::i32(120), records::i32(12), records::i32(300),
                      records::text(u8"体质"), records::i32(300), records::i32(0), records::i32(300),
                      records::text(u8"敏捷"), records::i32(95), records::i32(-3), records::i32(300),
                      records::text(u8"智力"), records::i32(80), records::i32(5), records::i32(300)}));
    detail.setConPrice(u8"5000金币");
    detail.setStrPrice(u8"20钻石");
    deliver(detail);
    made->getRolePanelByTag(1)->onClickDownGengDuoShuXing(nullptr);
    deliverDownloads();
    // Long enough for the popup's slide and for the power number to finish running, which
    // getMoveDone() checks below.
    frames(120);
    xpRolePanel* card = made->getRolePanelByTag(1);
    EXPECT_EQ(card->getNameLabel()->getString(), std::string("Hero"));
    EXPECT_TRUE(showsText(card, u8"32级"));
    EXPECT_TRUE(showsText(card, u8"职业"));
    EXPECT_TRUE(showsText(card, u8"生命"));
    EXPECT_TRUE(showsText(card, "1880"));
    // The Ranger was set to battle, so his 2100 come off the role's 6200 and the card shows 4100.
    // The Knight's 1900 stay in, as he was not.
    EXPECT_EQ(card->getPowerNumber()->getNum(), 6200 - 2100);
    EXPECT_TRUE(card->getPowerNumber()->getMoveDone());
    EXPECT_EQ(popupLines().size(), 11u);
    for (const char* caption : {u8"属性", u8"原属性", u8"属性变化", u8"属性上限", u8"5000金币", u8"20钻石"}) {
        EXPECT_TRUE(showsText(panel, caption)) << caption;
    }
    EXPECT_TRUE(showsText(panel, "125800"));
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    snapshot("role_strip_and_training");
    panel->removeFromParentAndCleanup(true);
    made->removeFromParentAndCleanup(true);
}

}  // namespace
}  // namespace rolecardtest
