// The training panel against the loopback game server: the details request,
// the rows, captions and train button of 60/21, the chosen training kind,
// the one save answer to each 60/25, the rows of 60/27, the save button of
// 60/28, replies for another fighter and short details ignored, the change
// column's signs and colours, and the currency strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MERCENARY.h"
#include "RoleCardFixture.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "support/scene/HostileTexts.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/role/xpRolePeiYang.h"
#include "ui/role/xpRolePeiYangShuXingDesc.h"

namespace rolecardtest {
namespace {

using records::i32;
using records::Rows;
using records::text;

// One attribute row of the details. `four` fills it by position, so the members have to stay in
// the order name, current, change, maximum.
struct Entry {
    std::string name;
    int current, change, maximum;
};

// Each test gets one panel on the root and a witness for the messages of group 60. The witness
// counts a message only after the panel has passed it on, so a rise in its count also tells that
// the panel has had its turn with that message.
class xpRolePeiYangTest : public RoleCardFixture {
  protected:
    // The base set-up runs first because the panel hangs on its root. The witness is attached
    // last: ahead of the panel it would consume the replies, and the panel would get none of them.
    void SetUp() override {
        RoleCardFixture::SetUp();
        m_pPanel = xpRolePeiYang::create();
        ASSERT_NE(m_pPanel, nullptr);
        m_pPanel->setPosition(382, 88);
        root()->addChild(m_pPanel);
        m_pWitness = klibtest::PassedOn::attach(60);
    }
    // Goes back in the reverse order of the set-up. The busy spinners are closed through the
    // shared NotifyManager, which outlives the test, so one left by an unanswered request does not
    // reach into the next.
    void TearDown() override {
        m_pWitness->detach();
        m_pPanel->removeFromParentAndCleanup(true);
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        RoleCardFixture::TearDown();
    }
    // Appends four fields for each entry, the name and then three 32-bit numbers, in the order of
    // a row on the panel. It adds no count of entries, so leaving one out just makes the list
    // shorter.
    static Rows infos(const std::vector<Entry>& entries) {
        Rows rows;
        for (const Entry& e : entries)
            rows = rows + Rows{text(e.name), i32(e.current), i32(e.change), i32(e.maximum)};
        return rows;
    }
    // The four rows share their current value and maximum, but the changes run from 1 to 4, so a
    // swapped row shows up in the change column as well as in the titles.
    static std::vector<Entry> four(int current = 100, int maximum = 300) {
        return {{u8"力量", current, 1, maximum},
                {u8"体质", current, 2, maximum},
                {u8"敏捷", current, 3, maximum},
                {u8"智力", current, 4, maximum}};
    }
    // A 60/21 from the loopback server, waited for.
    void details(int merId, const Rows& rows, const char* con = u8"5000金币", const char* str = u8"20钻石") {
        MERCENARY_SendVeinsDetail detail;
        detail.setMerId(merId);
        detail.setInfos(records::write(rows));
        detail.setConPrice(con);
        detail.setStrPrice(str);
        // Taken before the push, because replies of earlier calls are already counted. With one
        // 60/21 seen so far, `before` is 1 and the wait ends when the count reaches 2.
        const int before = m_pWitness->count(60, 21);
        // A failed ASSERT leaves this helper only; the calling test goes on with the old rows.
        ASSERT_TRUE(pushAndWait(detail, [this, before] { return m_pWitness->count(60, 21) > before; }));
    }
    // Serves both 60/25 and 60/27, which carry the same five fields. The parameters go strength,
    // dexterity, intelligence, constitution, while the rows go strength, constitution, dexterity,
    // intelligence: constitution is the last argument but the second row.
    template <typename T>
    void values(int merId, int strength, int dexterity, int intelligence, int constitution) {
        T message;
        message.setMerId(merId);
        message.setStrength(strength);
        message.setDexterity(dexterity);
        message.setIntelligence(intelligence);
        message.setConstitution(constitution);
        deliver(message);
    }
    std::vector<std::string> column(engine::TtfLabel* (xpRolePeiYangShuXingDesc::*label)() const) const {
        std::vector<std::string> texts;
        for (int i = 0; i < xpRolePeiYang::kRows; ++i) {
            engine::TtfLabel* shown = (m_pPanel->getRow(i)->*label)();
            texts.push_back(shown != nullptr ? shown->getString() : "<none>");
        }
        return texts;
    }
    // The texts come in the order of the options, two for each: indices 0 and 1 belong to the
    // first training, 2 and 3 to the second.
    std::vector<std::string> captions() const {
        std::vector<std::string> texts;
        labelTexts(m_pPanel->getOptionNode(), texts);
        return texts;
    }

    xpRolePeiYang* m_pPanel = nullptr;
    klibtest::PassedOn* m_pWitness = nullptr;
};

TEST_F(xpRolePeiYangTest, DetailsFillTheRowsAndTheOptions) {
    // Choosing the fighter sends the details request by itself; -1 stands for the role, other ids
    // for a mercenary.
    m_pPanel->initMerPeiYangData(-1);
    std::optional<peer::GameTestMessage> ask = sent(60, 20);
    ASSERT_TRUE(ask.has_value());
    EXPECT_EQ(ask->as<MERCENARY_GetVeinsDetail>()->getMerId(), -1);
    EXPECT_FALSE(m_pPanel->getSaveButton()->isEnabled());
    EXPECT_FALSE(m_pPanel->getSaveButton()->isVisible());

    details(-1, infos(four()));
    EXPECT_EQ(column(&xpRolePeiYangShuXingDesc::getTitleLabel),
              (std::vector<std::string>{u8"力量", u8"体质", u8"敏捷", u8"智力"}));
    EXPECT_EQ(column(&xpRolePeiYangShuXingDesc::getCurrentLabel), (std::vector<std::string>(4, "100")));
    // A change that comes with the details is shown without a plus sign, unlike one that comes
    // from a training.
    EXPECT_EQ(column(&xpRolePeiYangShuXingDesc::getChangeLabel),
              (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(column(&xpRolePeiYangShuXingDesc::getMaximumLabel), (std::vector<std::string>(4, "300")));
    // Each option shows its caption on both pictures.
    EXPECT_EQ(captions(), (std::vector<std::string>{u8"5000金币", u8"5000金币", u8"20钻石", u8"20钻石"}));
    // An ASSERT, since the next line and the tap further down index the second child.
    ASSERT_EQ(m_pPanel->getOptionNode()->getChildrenCount(), 2u);
    EXPECT_EQ(m_pPanel->getOptionNode()->getChildren()[1]->getPosition(), engine::Point(260, 0));
    EXPECT_EQ(m_pPanel->getTrainingKind(), 0);
    EXPECT_TRUE(m_pPanel->getTrainButton()->isEnabled());

    // The second option, then train: kind 1 (the busy spinner of the details request let go first).
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    frames(1);
    tapCentre(m_pPanel->getOptionNode()->getChildren()[1]);
    EXPECT_EQ(m_pPanel->getTrainingKind(), 1);
    // The button sends the kind chosen at that moment together with the shown fighter's id, so the
    // tap on the second option has to come first.
    tapCentre(m_pPanel->getTrainButton());
    std::optional<peer::GameTestMessage> train = sent(60, 24);
    ASSERT_TRUE(train.has_value());
    EXPECT_EQ(train->as<MERCENARY_GetDevelopVeinsValue>()->getMerId(), -1);
    EXPECT_EQ(train->as<MERCENARY_GetDevelopVeinsValue>()->getDevType(), 1);
    // New details choose the first option again.
    details(-1, infos(four()), u8"免费", u8"50钻石");
    EXPECT_EQ(m_pPanel->getTrainingKind(), 0);
    // Index 2 is the second option's first caption. It shows that the new price took the old one's
    // place.
    EXPECT_EQ(captions()[2], u8"50钻石");
    // Still two after a second reply: the options are replaced, not added to the earlier pair.
    EXPECT_EQ(m_pPanel->getOptionMenu()->getItemArray()->count(), 2u);
    EXPECT_GE(m_pWitness->count(60, 21), 2) << "passed on";
}

// An attribute's name and the two trainings' prices are the server's texts: each
// is cut before its row or option lays it out, so a hostile one builds about
// what an ordinary one does.
TEST_F(xpRolePeiYangTest, HostileNamesAndPricesAreCutBeforeLayout) {
    // An ordinary reply sets the measure. Every hostile one is compared with this same baseline,
    // so nodes left over from earlier rounds would count towards the limit too.
    details(-1, infos(four()));
    const int usualNodes = scenesupport::countNodes(m_pPanel);
    const double usualArea = scenesupport::labelArea(m_pPanel);
    const char* const fields[] = {"name", "first price", "second price"};
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        // The copy into std::string is needed: `field == "name"` then compares characters, where
        // two `const char*` would compare addresses.
        for (const std::string field : fields) {
            SCOPED_TRACE(std::string(hostile.name) + " in the " + field);
            std::vector<Entry> entries = four();
            // One field at a time is hostile and the others keep their ordinary text, so the trace
            // names the field that broke the limit.
            if (field == "name") entries[1].name = hostile.text;
            details(-1, infos(entries), field == "first price" ? hostile.text.c_str() : u8"5000金币",
                    field == "second price" ? hostile.text.c_str() : u8"20钻石");
            EXPECT_LT(scenesupport::countNodes(m_pPanel) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(m_pPanel) - usualArea, 300000);
        }
    }
}

TEST_F(xpRolePeiYangTest, TheTrainButtonAndTheRedMaxima) {
    // `red` holds the expected colour of each row's current value, true for kDrop. `enabled` is
    // the train button's state, which depends on the four rows together.
    struct Case {
        const char* name;
        std::vector<int> current;  // maximum 300 each
        bool enabled;
        std::vector<bool> red;
    };
    // The border lies at the maximum itself: 299 of 300 stays neutral, 300 and 301 are red. A
    // single row below its maximum keeps training possible, so {300, 300, 300, 299} leaves the
    // button enabled and {301, 300, 400, 300} does not.
    const Case cases[] = {
        {"all below", {100, 200, 299, 0}, true, {false, false, false, false}},
        {"one below", {300, 300, 300, 299}, true, {true, true, true, false}},
        {"all at the maximum", {300, 300, 300, 300}, false, {true, true, true, true}},
        {"above it", {301, 300, 400, 300}, false, {true, true, true, true}},
    };
    m_pPanel->initMerPeiYangData(77);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Once by the details, once by an update of the current values.
        std::vector<Entry> entries = four();
        for (int i = 0; i < 4; ++i) entries[i].current = c.current[i];
        details(77, infos(entries));
        // Pass 0 checks what the details produced, pass 1 what the update at the end of pass 0
        // produced.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(m_pPanel->getTrainButton()->isEnabled(), c.enabled) << pass;
            for (int i = 0; i < 4; ++i) {
                const engine::Color3 colour = m_pPanel->getRow(i)->getCurrentLabel()->getColor();
                EXPECT_EQ(colour,
                          c.red[i] ? xpRolePeiYangShuXingDesc::kDrop : xpRolePeiYangShuXingDesc::kNeutral)
                    << pass << " row " << i;
            }
            // Puts every row back to 0 of 300, neutral and trainable. Without it pass 1 would find
            // the colours of pass 0 still standing and would hold even if the update did nothing.
            details(77, infos(four(0)));
            // Rows of 60/27: strength, constitution, dexterity, intelligence.
            values<MERCENARY_UpdateVeinsDetail>(77, c.current[0], c.current[2], c.current[3], c.current[1]);
        }
        // Constitution is the value whose place differs most between message and row. In the first
        // case it must read 200, not the 0 of intelligence.
        EXPECT_EQ(column(&xpRolePeiYangShuXingDesc::getCurrentLabel)[1], std::to_string(c.current[1]));
    }
}

TEST_F(xpRolePeiYangTest, EachTrainingIsSavedOnce) {
    m_pPanel->initMerPeiYangData(77);
    details(77, infos(four()));
    // The second round shows that one save does not block the next: every training result is
    // answered anew.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        values<MERCENARY_SendDevelopVeinsValue>(77, 12, -3, 5, 0);
        std::optional<peer::GameTestMessage> save = sent(60, 26);
        ASSERT_TRUE(save.has_value());
        EXPECT_EQ(save->as<MERCENARY_SaveDevelopVeinsValue>()->getMerId(), 77);
        EXPECT_TRUE(nothingSent(60, 26)) << "exactly one";
    }
    // The arguments 12, -3, 5, 0 land in row order as 12, 0, -3, 5. A gain gets a plus sign, a
    // loss keeps its minus and zero has no sign.
    EXPECT_EQ(column(&xpRolePeiYangShuXingDesc::getChangeLabel),
              (std::vector<std::string>{"+12", "0", "-3", "+5"}));
    const engine::Color3 colours[] = {xpRolePeiYangShuXingDesc::kRise, xpRolePeiYangShuXingDesc::kNeutral,
                                      xpRolePeiYangShuXingDesc::kDrop, xpRolePeiYangShuXingDesc::kRise};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m_pPanel->getRow(i)->getChangeLabel()->getColor(), colours[i]) << i;
    EXPECT_TRUE(m_pPanel->getSaveButton()->isEnabled());
    EXPECT_FALSE(m_pPanel->getSaveButton()->isVisible());

    // 60/28 for the training request sets the (hidden) save button; other operations do nothing.
    struct Result {
        int operation;
        bool result, enabled;
    };
    // The order matters, as the button starts out enabled. The refusal for 24 disables it, the
    // success for 20 must then leave it disabled, and the success for 24 enables it again.
    for (const Result& r : {Result{24, false, false}, Result{20, true, false}, Result{24, true, true}}) {
        MERCENARY_DevelopVeinsResult result;
        result.setOperation(r.operation);
        result.setResult(r.result);
        deliver(result);
        EXPECT_EQ(m_pPanel->getSaveButton()->isEnabled(), r.enabled) << r.operation;
    }
}

TEST_F(xpRolePeiYangTest, RepliesForAnotherFighterAndShortDetailsChangeNothing) {
    m_pPanel->initMerPeiYangData(77);
    details(77, infos(four()));
    // Both columns are read before the fighter changes. That they still match later also shows
    // that the switch itself leaves the old rows standing until new details come.
    const std::vector<std::string> currents = column(&xpRolePeiYangShuXingDesc::getCurrentLabel);
    const std::vector<std::string> changes = column(&xpRolePeiYangShuXingDesc::getChangeLabel);
    // The shown fighter changes (say back to the role) before the mercenary's replies come.
    m_pPanel->initMerPeiYangData(-1);
    ASSERT_TRUE(sent(60, 20).has_value());
    // The late values, 250 and "late", differ from those on show, so a reply taken by mistake
    // would be seen. The helper's wait still ends, since an ignored 60/21 is passed on as well.
    details(77, infos(four(250)), u8"late", u8"late");
    values<MERCENARY_SendDevelopVeinsValue>(77, 9, 9, 9, 9);
    values<MERCENARY_UpdateVeinsDetail>(77, 299, 299, 299, 299);
    // An ignored training result must not be saved either, or the save would go out for a fighter
    // no longer shown.
    EXPECT_TRUE(nothingSent(60, 26));
    EXPECT_EQ(column(&xpRolePeiYangShuXingDesc::getCurrentLabel), currents);
    EXPECT_EQ(column(&xpRolePeiYangShuXingDesc::getChangeLabel), changes);
    EXPECT_EQ(captions()[0], u8"5000金币");
    EXPECT_FALSE(m_pPanel->getSaveButton()->isEnabled());

    // Details of the shown fighter with fewer than four whole entries.
    std::vector<Entry> three = four(250);
    three.pop_back();
    const std::string whole = records::writeString(infos(four(250)));
    // Three whole entries, four with the last byte of the last maximum cut off, and no bytes at
    // all. Each is dropped as a whole: neither its readable rows nor its prices "x" and "y" reach
    // the panel.
    for (const std::string& bytes :
         {records::writeString(infos(three)), whole.substr(0, whole.size() - 1), std::string()}) {
        MERCENARY_SendVeinsDetail cut;
        cut.setMerId(-1);
        cut.setInfos(records::bytesOf(bytes));
        cut.setConPrice("x");
        cut.setStrPrice("y");
        deliver(cut);
        EXPECT_EQ(column(&xpRolePeiYangShuXingDesc::getCurrentLabel), currents);
        EXPECT_EQ(captions()[0], u8"5000金币");
    }
    // A complete reply is still taken after the short ones, so dropping them leaves the panel
    // working.
    details(-1, infos(four(250)));
    EXPECT_EQ(column(&xpRolePeiYangShuXingDesc::getCurrentLabel), (std::vector<std::string>(4, "250")));
}

// The role's fields are set directly and no message is sent: the strip reads them again as frames
// pass, so one frame is enough for a new figure.
TEST_F(xpRolePeiYangTest, TheCurrencyStripAndTheHandlerOffStage) {
    role()->m_nGold = 125800;
    role()->m_nDiamond = 320;
    role()->m_nFaith = 1500;
    role()->m_nPractice = 46;
    frames(1);
    EXPECT_EQ(std::string(m_pPanel->getGoldLabel()->getString()), "125800");
    EXPECT_EQ(std::string(m_pPanel->getDiamondLabel()->getString()), "320");
    EXPECT_EQ(std::string(m_pPanel->getFaithLabel()->getString()), "1500");
    EXPECT_EQ(std::string(m_pPanel->getPointsLabel()->getString()), "46");
    role()->m_nGold = 7;
    frames(1);
    EXPECT_EQ(std::string(m_pPanel->getGoldLabel()->getString()), "7");

    // Off the stage it hears nothing; back on, it listens again without being built twice.
    m_pPanel->initMerPeiYangData(-1);
    // The parent's reference goes with the removal, so the test holds its own until the panel is
    // on the root again.
    m_pPanel->retain();
    m_pPanel->removeFromParentAndCleanup(false);
    // The id matches the shown fighter, so the missing save can only come from the panel being off
    // the stage.
    values<MERCENARY_SendDevelopVeinsValue>(-1, 1, 1, 1, 1);
    EXPECT_TRUE(nothingSent(60, 26));
    // The witness consumes what it sees: it goes behind the panel again.
    m_pWitness->detach();
    root()->addChild(m_pPanel);
    m_pPanel->release();
    m_pWitness = klibtest::PassedOn::attach(60);
    // No details arrived in this test, so the menu has no options yet, and entering the stage
    // again must add none.
    EXPECT_EQ(m_pPanel->getOptionMenu()->getItemArray()->count(), 0u) << "not built twice";
    values<MERCENARY_SendDevelopVeinsValue>(-1, 1, 1, 1, 1);
    EXPECT_TRUE(sent(60, 26).has_value());
}

}  // namespace
}  // namespace rolecardtest
