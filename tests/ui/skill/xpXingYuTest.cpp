// The star-domain page on a host layer of the test, attached and detached as
// a tab is, against the loopback game server: the detail asked for on
// attaching and laid out (left texts, star title, the dial's state, the role's
// counts; huge field and row counts cut to what the panel shows), the bar and
// its percentage frame by frame, the two buttons with their logs, requests
// and sounds, the messages it takes and those it leaves to the handlers after
// it, its picture, and the bag's way in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "OPERATION.h"
#include "ProtocolCreator.h"
#include "STAR.h"
#include "SkillFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItemSprite.h"
#include "peer/game/GamePacketWriter.h"
#include "qor/base/qorGameMgr.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/xpOperLog.h"
#include "ui/role/xpBeiBao.h"
#include "ui/skill/xpXingYu.h"
#include "ui/skill/xpXingYuLevelUpdateManagement.h"

namespace skilltest {
namespace {

using klibtest::PassedOn;
using records::i32;
using records::i8;
using records::Rows;

struct Detail {
    int level = 0;
    int lit = 0;
    int cur = 0;
    int need = 100;
    std::string addDesc = u8"a#b#c&d#e";
    std::string rate = "85";
};

void fillDetail(STAR_SendMainStarDetail& detail, const Detail& d) {
    detail.setName(u8"天枢星");
    detail.setDesc(u8"不显示的描述");
    detail.setAddDesc(d.addDesc);
    detail.setCurAddDesc(u8"生命+50");
    detail.setCurStarTitle(u8"一阶星域");
    detail.setLevel(static_cast<signed char>(d.level));
    detail.setLightStarCount(static_cast<signed char>(d.lit));
    detail.setCurExp(d.cur);
    detail.setNeedExp(d.need);
    detail.setCurRateDesc(d.rate);
}

void fillResult(STAR_MainStarResult& result, const std::string& text) {
    result.setResult(1);
    result.setMsg(text);
}

class xpXingYuTest : public SkillFixture {
  protected:
    static constexpr const char* kBearSound = "sound/xingyu_xiong.mp3";

    void SetUp() override {
        SkillFixture::SetUp();
        xpOperLog::sharedXpOperLog()->setClose(0);
        m_pHost = engine::Layer::create();
        m_pHost->retain();
        m_pHost->setPosition(engine::Point(40, 50));
        root()->addChild(m_pHost, 5);
        engine::AudioEngine::getInstance()->clearCallLog();
    }
    void TearDown() override {
        if (m_pPage != nullptr) {
            m_pPage->removeFromParentAndCleanup(true);
            m_pPage->release();
            m_pPage = nullptr;
        }
        m_pHost->removeFromParentAndCleanup(true);
        m_pHost->release();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        SkillFixture::TearDown();
    }

    // The 75/1 requests from now on are answered with this detail.
    void answerDetail(const Detail& d) {
        m_tServer.clearScript();
        STAR_SendMainStarDetail detail;
        fillDetail(detail, d);
        m_tServer.script(75, 1, peer::GameTestReply::of(detail));
    }
    // The requests of that sub type (main 75) from now on are answered with the detail and the
    // result text, as the server does (the server's other scripted replies are dropped).
    void answerWith(signed char subType, const Detail& d, const std::string& text) {
        m_tServer.clearScript();
        STAR_SendMainStarDetail detail;
        fillDetail(detail, d);
        STAR_MainStarResult result;
        fillResult(result, text);
        m_tServer.script(75, subType,
                         peer::GameTestReply::withMessages({peer::GamePacketWriter::messageBytes(detail),
                                                            peer::GamePacketWriter::messageBytes(result)}));
    }
    // The page (made on first use) attached to the host with its detail delivered.
    xpXingYu* attach() {
        if (m_pPage == nullptr) {
            m_pPage = xpXingYu::create();
            EXPECT_NE(m_pPage, nullptr);
            if (m_pPage == nullptr) return nullptr;
            m_pPage->retain();
        }
        m_pHost->addChild(m_pPage);
        EXPECT_TRUE(request(75, 1).has_value()) << "attaching asked for no detail";
        settle();
        frames(1);
        return m_pPage;
    }
    void detach() { m_pPage->removeFromParentAndCleanup(false); }
    void show(const Detail& d) {
        STAR_SendMainStarDetail detail;
        fillDetail(detail, d);
        deliver(detail);
    }
    void tapButton(engine::Node* button) {
        const engine::Point at = middleOf(button);
        tap(at.x, at.y);
    }

    // The operation log ids the server got so far, taken.
    std::vector<int> logs() {
        std::vector<int> ids;
        while (std::optional<peer::GameTestMessage> log = sent(20, 120, 300)) {
            ids.push_back(log->as<OPERATION_ClientOperLog>()->getOperId());
        }
        return ids;
    }
    // Effects of that sound played once so far.
    static int effects(const std::string& sound) {
        int n = 0;
        for (const std::string& call : engine::AudioEngine::getInstance()->callLog()) {
            if (call.rfind("playEffect(", 0) == 0 && call.find(sound + ", false)") != std::string::npos) ++n;
        }
        return n;
    }
    static std::string percent(xpXingYu* page) { return page->getPercentLabel()->getString(); }
    static float fillWidth(xpXingYu* page) { return page->getProgressFill()->boundingBox().size.width; }
    // The rich-text fields of the left panel as (x, y, text).
    struct Field {
        float x;
        float y;
        std::string text;
    };
    static std::vector<Field> fields(xpXingYu* page) {
        std::vector<Field> found;
        for (engine::Node* child : page->getLeftTextNode()->getChildren()) {
            if (auto* field = dynamic_cast<qorHyperTextLayer*>(child))
                found.push_back({field->getPositionX(), field->getPositionY(), field->getText()});
        }
        return found;
    }
    static std::string textOf(engine::Node* node) {
        auto* label = dynamic_cast<engine::TtfLabel*>(node);
        return label != nullptr ? label->getString() : "";
    }
    // The left panel's label that starts with the caption.
    static engine::TtfLabel* rowOf(xpXingYu* page, const std::string& caption) {
        for (engine::Node* child : page->getLeftTextNode()->getChildren()) {
            auto* label = dynamic_cast<engine::TtfLabel*>(child);
            if (label != nullptr && std::string(label->getString()).rfind(caption, 0) == 0) return label;
        }
        return nullptr;
    }
    static DynArray<signed char> element(int kind, const Rows& body) {
        return records::write(Rows{i8(kind)} + body);
    }

    engine::Layer* m_pHost = nullptr;  // retained
    xpXingYu* m_pPage = nullptr;       // retained
};

TEST_F(xpXingYuTest, AttachingAsksForTheDetailWhichFillsTheTextsTheDialAndTheRole) {
    role()->m_nFaith = 640;
    answerDetail({2, 8, 30, 100});
    xpXingYu* page = attach();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(std::string(page->getNameLabel()->getString()), u8"天枢星");
    // "a#b#c&d#e": b at 27 and c at 192 on the first row, e at 27 on the second; a and d not drawn.
    const std::vector<Field> shown = fields(page);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "b");
    EXPECT_EQ(shown[0].x, 27);
    EXPECT_EQ(shown[1].text, "c");
    EXPECT_EQ(shown[1].x, 192);
    EXPECT_EQ(shown[1].y, shown[0].y);
    EXPECT_EQ(shown[2].text, "e");
    EXPECT_EQ(shown[2].x, 27);
    EXPECT_EQ(shown[2].y, shown[0].y - 34);
    const float top = page->getLeftTextNode()->getContentSize().height;
    EXPECT_EQ(shown[0].y, top - 50 - 67 - 14);
    // Below the rows: what the next level adds (the server's text right of its caption), the cost
    // of the next star and the faith the role has.
    engine::TtfLabel* next = rowOf(page, u8"【下级增加】");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getPositionY(), shown[0].y + 14 - 2 * 34 - 12);
    auto* added =
        dynamic_cast<engine::TtfLabel*>(page->getLeftTextNode()->getChildByTag(xpXingYu::kCurAddTag));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(std::string(added->getString()), u8"生命+50");
    EXPECT_EQ(added->getPositionX(), 10 + next->getContentSize().width);
    EXPECT_EQ(added->getColor(), engine::Color3(150, 0, 0));
    EXPECT_EQ(textOf(rowOf(page, u8"【点星消耗】")), u8"【点星消耗】70信仰点");
    EXPECT_EQ(textOf(rowOf(page, u8"【当前拥有】")), u8"【当前拥有】640信仰点");
    EXPECT_EQ(textOf(page->getStarTitleBox()->getChildByTag(xpXingYu::kStarTitleTag)), u8"一阶星域");
    EXPECT_FALSE(showsText(page->getLeftTextNode(), u8"不显示的描述"));
    // The counts go to the role as sent and drive the dial: plate 1 filling, two pips lit.
    EXPECT_EQ(role()->m_nMainStarLevel, 2);
    EXPECT_EQ(role()->m_nMainStarLightCount, 8);
    xpXingYuLevelUpdateManagement* dial = page->getLevelManagement();
    EXPECT_EQ(dial->getCurPlateIndex(), 1);
    EXPECT_EQ(dial->getOuterBlock(0)->getLevelColor(), 3);
    EXPECT_EQ(dial->getOuterBlock(1)->getLevelColor(), 2);
    for (int i = 0; i < xpXingYuLnnerBlock::kPips; ++i)
        EXPECT_EQ(dial->getInnerBlock()->litLabel(i)->isVisible(), i < 2) << i;
    EXPECT_EQ(dial->getMainBlock()->getAnimalMode(), 0);

    // Counts the dial has no stars for: the role keeps them, the dial shows them clamped.
    show({-1, -6, 0, 100});
    EXPECT_EQ(role()->m_nMainStarLevel, -1);
    EXPECT_EQ(role()->m_nMainStarLightCount, -6);
    EXPECT_EQ(dial->getCurPlateIndex(), 0);
    show({3, 30, 100, 100});
    EXPECT_EQ(role()->m_nMainStarLightCount, 30);
    EXPECT_EQ(dial->getCurPlateIndex(), 3);
    EXPECT_TRUE(page->getIsActiveButton());
    // A detail with a row of one field draws nothing for it; an empty one draws no rows.
    show({0, 1, 0, 100, u8"only"});
    EXPECT_TRUE(fields(page).empty());
    EXPECT_EQ(textOf(rowOf(page, u8"【点星消耗】")), u8"【点星消耗】100信仰点");

    // Detached and attached again: the detail is asked for again.
    detach();
    answerDetail({4, 2, 10, 50});
    attach();
    EXPECT_EQ(role()->m_nMainStarLevel, 4);
    EXPECT_EQ(textOf(rowOf(page, u8"【点星消耗】")), u8"【点星消耗】40信仰点");
}

TEST_F(xpXingYuTest, HugeFieldAndRowCountsBuildOnlyWhatThePanelShows) {
    answerDetail({2, 8, 30, 100});
    xpXingYu* page = attach();
    ASSERT_NE(page, nullptr);
    std::string oneRow = "a";
    for (int i = 0; i < 3000; ++i) oneRow += "#f" + std::to_string(i);
    std::string manyRows;
    for (int i = 0; i < 3000; ++i) manyRows += (i == 0 ? "a#r" : "&a#r") + std::to_string(i);
    const struct {
        const char* name;
        std::string addDesc;
        std::vector<std::string> texts;  // empty: as many rows as fit, one field each
    } cases[] = {
        {"one row of 3000 fields", oneRow, {"f0", "f1"}},
        {"3000 rows", manyRows, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        Detail d;
        d.addDesc = c.addDesc;
        show(d);
        const std::vector<Field> shown = fields(page);
        if (!c.texts.empty()) {
            ASSERT_EQ(shown.size(), c.texts.size());
            EXPECT_EQ(shown[0].text, c.texts[0]);
            EXPECT_EQ(shown[0].x, 27);
            EXPECT_EQ(shown[1].text, c.texts[1]);
            EXPECT_EQ(shown[1].x, 192);
        } else {
            ASSERT_FALSE(shown.empty());
            EXPECT_LT(shown.size(), 100u);
            for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].text, "r" + std::to_string(i));
        }
        // The lines under the rows stay on the panel.
        engine::TtfLabel* faith = rowOf(page, u8"【当前拥有】");
        ASSERT_NE(faith, nullptr);
        EXPECT_GE(faith->getPositionY(), 0);
        int lines = 0;
        for (const engine::LogLine& line : log.lines()) lines += line.text.find("xpXingYu") != std::string::npos ? 1 : 0;
        EXPECT_EQ(lines, 1);
    }
}

// What one field holds is cut before layout: thousands of colour runs or
// tens of thousands of bytes build about what an ordinary field does.
TEST_F(xpXingYuTest, OneFieldsColourRunsAndBytesAreCutBeforeLayout) {
    answerDetail({2, 8, 30, 100});
    xpXingYu* page = attach();
    ASSERT_NE(page, nullptr);
    std::function<int(engine::Node*)> nodes = [&](engine::Node* node) {
        int count = 1;
        for (engine::Node* child : node->getChildren()) count += nodes(child);
        return count;
    };
    Detail ordinary;
    ordinary.addDesc = u8"a#<cFF0000>生命</c>+50#<c00FF00>攻击</c>+20";
    show(ordinary);
    const int usual = nodes(page);
    std::string runs = "a#";
    for (int i = 0; i < 3000; ++i) runs += "<cFF0000>" + std::to_string(i) + "</c>";
    const struct {
        const char* name;
        std::string addDesc;
    } cases[] = {{"3000 colour runs", runs},
                 {"40000 bytes", "a#" + std::string(40000, 'x')},
                 {"4000 line breaks", "a#" + std::string(4000, '\n')}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Detail d;
        d.addDesc = c.addDesc;
        show(d);
        EXPECT_LT(nodes(page) - usual, 120);
        const std::vector<Field> shown = fields(page);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].text.find(u8"…"), std::string::npos) << "the cut is marked";
    }
}

TEST_F(xpXingYuTest, TheFirstEmptyDetailShowsAnEmptyBarALaterOneFillsItFrameByFrameThenEmptiesIt) {
    answerDetail({0, 0, 0, 100});
    xpXingYu* page = attach();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getDetailPending());
    EXPECT_FALSE(page->getFillFullFlag());
    frames(30);
    EXPECT_EQ(fillWidth(page), 0);
    EXPECT_EQ(percent(page), u8"0％");

    // A later detail with nothing put into the next star: the bar fills to 296 over 0.5 s.
    show({0, 1, 0, 100});
    EXPECT_TRUE(page->getFillFullFlag());
    EXPECT_EQ(page->getProgressFill()->getContentSize().width, 296);
    std::vector<float> widths;
    for (int i = 0; i < 32; ++i) {
        frames(1);
        const float width = fillWidth(page);
        widths.push_back(width);
        const int expected = std::min(100, static_cast<int>(width * 100 / 296));
        EXPECT_EQ(percent(page), std::to_string(expected) + u8"％") << "frame " << i + 1;
    }
    EXPECT_NEAR(widths[14], 148, 1) << "half of the bar after 0.25 s";
    EXPECT_NEAR(*std::max_element(widths.begin(), widths.end()), 296, 10);
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.begin() + 28));
    // Then it empties.
    EXPECT_EQ(page->getProgressFill()->getContentSize().width, 0);
    EXPECT_EQ(percent(page), u8"0％");

    // Part of a star: 0.3 s to its length.
    show({0, 1, 25, 100});
    EXPECT_FALSE(page->getFillFullFlag());
    frames(18);
    EXPECT_EQ(fillWidth(page), 74);
    EXPECT_EQ(percent(page), u8"25％");
    // Two thousand million of 2.1 thousand million stays inside the bar; a need of 0 leaves the bar.
    show({0, 1, 2000000000, 2100000000});
    frames(18);
    EXPECT_EQ(fillWidth(page), 281);
    show({0, 1, 5, 0});
    frames(18);
    EXPECT_EQ(fillWidth(page), 281);
    EXPECT_EQ(percent(page), u8"94％");
}

TEST_F(xpXingYuTest, TheFillLengthStaysInsideTheBar) {
    const struct {
        int cur;
        int need;
        int length;
    } cases[] = {{30, 100, 88},
                 {100, 100, 296},
                 {900, 100, 296},
                 {-5, 100, 0},
                 {5, -10, 0},
                 {7, 0, 0},
                 {2000000000, 2100000000, 281},
                 {2147483647, 1, 296}};
    for (const auto& c : cases)
        EXPECT_EQ(xpXingYu::fillLengthOf(c.cur, c.need), c.length) << c.cur << "/" << c.need;
}

TEST_F(xpXingYuTest, TheInfusionAndTheActivationLogAskAndPlayTheirSounds) {
    answerDetail({1, 5, 60, 100});
    xpXingYu* page = attach();
    ASSERT_NE(page, nullptr);
    drainRequests();
    takeNotices();
    engine::AudioEngine::getInstance()->clearCallLog();
    // The infusion lights star 6: the detail answers the click, the result is a notice.
    answerWith(3, {1, 6, 0, 100}, u8"点星成功");
    EXPECT_TRUE(page->getInfuseButton()->isVisible());
    EXPECT_FALSE(page->getActiveButton()->isVisible());
    tapButton(page->getInfuseButton());
    EXPECT_TRUE(page->getClicked());
    EXPECT_TRUE(request(75, 3).has_value());
    EXPECT_EQ(logs(), std::vector<int>{xpOperLog::toOperId(2, 1, 2, 0)});
    settle();
    frames(1);
    EXPECT_FALSE(page->getClicked());
    EXPECT_EQ(takeNotices(), std::vector<std::string>{u8"点星成功"});
    // A star lit with the click: the lighting sound, and the job's for a completed main star.
    EXPECT_EQ(effects(xpXingYu::kLitSound), 1);
    EXPECT_EQ(effects(kBearSound), 1);
    EXPECT_EQ(page->getLevelManagement()->getMainBlock()->getAnimalMode(), 1);

    // All 24 lit and paid: the activation button with the rate in place of the percentage.
    show({1, 24, 100, 100, u8"a#b", "73"});
    EXPECT_TRUE(page->getIsActiveButton());
    EXPECT_TRUE(page->getActiveButton()->isVisible());
    EXPECT_FALSE(page->getInfuseButton()->isVisible());
    std::vector<std::string> captions;
    labelTexts(page->getActiveButton()->getNormalImage(), captions);
    EXPECT_EQ(captions, std::vector<std::string>{u8"激活"});
    frames(2);
    EXPECT_EQ(percent(page), u8"73％");
    // A detail answering no click plays nothing.
    EXPECT_EQ(effects(xpXingYu::kLitSound), 1);
    EXPECT_EQ(effects(kBearSound), 1);

    // The activation plays the job's sound at once, and again with the new level's 0 / 0 detail.
    answerWith(5, {2, 0, 0, 100}, u8"激活成功");
    tapButton(page->getActiveButton());
    EXPECT_EQ(effects(kBearSound), 2);
    EXPECT_TRUE(request(75, 5).has_value());
    EXPECT_EQ(logs(), std::vector<int>{xpOperLog::toOperId(2, 1, 2, 2)});
    settle();
    frames(1);
    EXPECT_EQ(effects(kBearSound), 3);
    EXPECT_EQ(effects(xpXingYu::kLitSound), 2);
    EXPECT_FALSE(page->getIsActiveButton());
    EXPECT_TRUE(page->getInfuseButton()->isVisible());
    EXPECT_EQ(page->getLevelManagement()->getMainBlock()->getAnimalMode(), 3);
    EXPECT_EQ(takeNotices(), std::vector<std::string>{u8"激活成功"});

    // Infusing part of a star answers the click with the lighting sound only.
    answerWith(3, {2, 0, 40, 100}, "");
    tapButton(page->getInfuseButton());
    EXPECT_TRUE(request(75, 3).has_value());
    settle();
    frames(1);
    EXPECT_EQ(effects(xpXingYu::kLitSound), 3);
    EXPECT_EQ(effects(kBearSound), 3);
    EXPECT_TRUE(takeNotices().empty()) << "an empty result shows nothing";
}

TEST_F(xpXingYuTest, EachJobGroupHasItsSoundAndOtherJobsUseTheFirst) {
    const struct {
        int job;
        const char* sound;
    } cases[] = {{0, "sound/xingyu_xiong.mp3"},     {3, "sound/xingyu_xiong.mp3"},
                 {4, "sound/xingyu_fenghuang.mp3"}, {11, "sound/xingyu_she.mp3"},
                 {12, "sound/xingyu_lang.mp3"},     {15, "sound/xingyu_lang.mp3"},
                 {16, "sound/xingyu_xiong.mp3"},    {-1, "sound/xingyu_xiong.mp3"}};
    for (const auto& c : cases) EXPECT_STREQ(xpXingYu::getSoundByRoleJob(c.job), c.sound) << c.job;
}

TEST_F(xpXingYuTest, ItTakesTheMessagesItActsOnAndLeavesTheOthersToTheHandlersAfterIt) {
    answerDetail({});
    xpXingYu* page = attach();
    ASSERT_NE(page, nullptr);
    takeNotices();
    PassedOn* after20 = PassedOn::attach(20);
    PassedOn* after75 = PassedOn::attach(75);

    // The result text as a notice; an empty one shows nothing.
    STAR_MainStarResult result;
    fillResult(result, u8"信仰点不足");
    deliver(result);
    EXPECT_EQ(takeNotices(), std::vector<std::string>{u8"信仰点不足"});
    STAR_MainStarResult empty;
    fillResult(empty, "");
    deliver(empty);
    EXPECT_TRUE(takeNotices().empty());

    // Item changes: attributes, a new item and a mercenary's attributes, each applied once.
    records::MercenaryRecord hired;
    hired.id = 7;
    hired.name = "Archer";
    records::RecordStream stream(hired.rows());
    xpYongBingDes* archer = keep(xpYongBingDes::create());
    archer->load(stream.get());
    engine::Array* list = engine::Array::create();
    list->addObject(archer);
    role()->setMercenaryList(list);
    role()->m_nGold = 10;
    role()->m_nFaith = 100;
    records::ItemRecord bought;
    bought.itemId = 5001;
    bought.makeId = 71;
    OPERATION_GetItem items;
    DynArray<DynArray<signed char> > changes(3);
    changes[0] = element(1, {i8(2), i8(65), i32(300), i8(55), i32(-40)});
    changes[1] = element(2, Rows{i8(1)} + bought.rows() + Rows{i32(0)});
    changes[2] = element(30, {i32(7), i8(1), i8(48), i32(33)});
    items.setItems(changes);
    deliver(items);
    EXPECT_EQ(role()->m_nGold, 310);
    EXPECT_EQ(role()->m_nFaith, 60);
    ASSERT_EQ(role()->m_pBagItems->count(), 1u);
    EXPECT_EQ(role()->findItemByIndex(0)->getItemId(), 5001);
    EXPECT_EQ(archer->level, 33);

    // From a battle, another sub type, a STAR message the page does not read: all passed on.
    OPERATION_GetItem fromBattle;
    fromBattle.setFromBattle(1);
    fromBattle.setItems(changes);
    deliver(fromBattle);
    AbstractData* other = ProtocolCreator::New(20, 51);
    ASSERT_NE(other, nullptr);
    deliver(*other);
    delete other;
    STAR_TalentResult talent;
    talent.setMsg(u8"天赋");
    deliver(talent);
    EXPECT_EQ(after20->count(20, 52), 1);
    EXPECT_EQ(after20->count(20, 51), 1);
    EXPECT_EQ(after75->count(75, 16), 1);
    EXPECT_EQ(after75->count(75, 4), 0);
    EXPECT_EQ(role()->m_nGold, 310);
    EXPECT_EQ(role()->m_pBagItems->count(), 1u);

    // Detached, the page takes nothing.
    detach();
    deliver(items);
    show({5, 5, 5, 100});
    EXPECT_EQ(after20->count(20, 52), 2);
    EXPECT_EQ(after75->count(75, 2), 1);
    EXPECT_EQ(page->getLevel(), 0);
    after20->detach();
    after75->detach();
}

TEST_F(xpXingYuTest, TheAttachedPageDrawsItsDialTextsButtonAndPercentage) {
    role()->m_nFaith = 2013;
    answerDetail({1, 9, 45, 100, u8"a#攻击+20#防御+15&b#生命+300#暴击+2"});
    xpXingYu* page = attach();
    ASSERT_NE(page, nullptr);
    frames(14, 0.5f);
    // 45 of 100 is a fill of 133 points: 44 per cent of the bar.
    EXPECT_EQ(percent(page), u8"44％");
    snapshot("star-domain-page");
    // The frame shows the dial's sky and the button's caption where they stand.
    const engine::Point sky = page->getLevelManagement()->convertToWorldSpace(engine::Point(60, 300));
    const engine::Color4 pixel =
        director()->frame().readPixel(static_cast<int>(sky.x), static_cast<int>(sky.y));
    EXPECT_GT(pixel.b, pixel.r) << "the dark blue sky";
}

TEST_F(xpXingYuTest, TheBagsStarDomainEntryAttachesThePageWhichAsksForItsDetail) {
    manager()->getLayerInfo(xpBeiBao::kName)->setCreateLayerFunc(&qorCreateLayer<xpBeiBao>);
    answerDetail({3, 12, 0, 100});
    xpBeiBao::openXingYu();
    auto* bag = dynamic_cast<xpBeiBao*>(manager()->getLayer(xpBeiBao::kName));
    ASSERT_NE(bag, nullptr);
    xpXingYu* page = bag->getXingYu();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->getParent(), nullptr);
    EXPECT_TRUE(request(75, 1).has_value());
    settle();
    frames(1);
    EXPECT_EQ(page->getLevel(), 3);
    EXPECT_EQ(page->getLevelManagement()->getCurPlateIndex(), 2);
    EXPECT_EQ(std::string(page->getNameLabel()->getString()), u8"天枢星");
    manager()->popLayerAtOnce(xpBeiBao::kName, false);
}

}  // namespace
}  // namespace skilltest
