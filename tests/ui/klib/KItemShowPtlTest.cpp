// The item tip and the one-shot request against the loopback game server:
// the description request, answers matched by item or make id, answers
// nobody asked for, cut answers, the popup above what is open, and the
// one-shot request's single callback and its end after the frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "KNetPopupFixture.h"
#include "PLAYER.h"
#include "TRADE.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/label/TtfLabel.h"
#include "gameunit/Equipment.h"
#include "gameunit/Role.h"
#include "support/records/GameRecords.h"
#include "ui/klib/KItemShowPtl.h"
#include "ui/klib/KTryEnterPtl.h"
#include "ui/role/xpItemChaKan.h"

namespace klibtest {
namespace {

// The answer is made with new and belongs to the caller, and the tests below hold it in a
// unique_ptr. The item travels as one byte array, written from the record's rows.
PLAYER_SendDescItem* describe(const records::ItemRecord& item) {
    auto* answer = new PLAYER_SendDescItem();
    answer->setItem(records::write(item.rows()));
    return answer;
}

records::ItemRecord plainItem(int itemId, int makeId) {
    records::ItemRecord item;
    item.itemId = itemId;
    item.makeId = makeId;
    item.name = "Potion";
    return item;
}

class KItemShowPtlTest : public KNetPopupFixture {
  protected:
    void SetUp() override {
        KNetPopupFixture::SetUp();
        // The role is one shared object, so job and level are set before each test. The popup is
        // expected to show the item for this viewer.
        TOVRA::Role::shareRole()->setJob(4);
        TOVRA::Role::shareRole()->setLevel(33);
    }
    // The item tip popups on the root layer, in child order.
    std::vector<xpItemChaKan*> popups() const {
        std::vector<xpItemChaKan*> found;
        for (engine::Node* child : root()->getChildren()) {
            if (auto* popup = dynamic_cast<xpItemChaKan*>(child)) found.push_back(popup);
        }
        return found;
    }
};

TEST_F(KItemShowPtlTest, TheRequestCarriesTheIdTwiceAndTheScriptedAnswerOpensThePopup) {
    std::unique_ptr<PLAYER_SendDescItem> answer(describe(plainItem(5001, 101)));
    // The script is keyed by the request's numbers, 21 and 53, and must be in place before the
    // request goes out. The answer itself travels as 21 and 123.
    m_tServer.script(21, 53, peer::GameTestReply::of(*answer));
    KItemShowPtl tip;
    tip.setItemId(5001);
    // Item type 1 asks for an ordinary item and 0 for a piece of equipment, which the request
    // carries as its equipment flag.
    tip.setItemType(1);
    EXPECT_EQ(0, tip.request());
    auto request = sent(21, 53);
    ASSERT_TRUE(request.has_value());
    auto* desc = request->as<PLAYER_GetItemDesc>();
    ASSERT_NE(nullptr, desc);
    EXPECT_FALSE(desc->getEquipment());
    EXPECT_EQ(5001, desc->getItemId());
    EXPECT_EQ(5001, desc->getMakeId());
    EXPECT_TRUE(desc->getDetail());
    // The answer comes back over a real connection, so the number of frames until it arrives is
    // not fixed.
    ASSERT_TRUE(framesUntil([&] { return !popups().empty(); }));
    xpItemChaKan* popup = popups().front();
    EXPECT_EQ(5001, popup->getItem()->getItemId());
    EXPECT_EQ(4, popup->getViewerJob());
    EXPECT_EQ(33, popup->getViewerLevel());
    // The middle of the 960 by 640 screen.
    EXPECT_EQ(engine::Point(480, 320), popup->getPosition());

    KItemShowPtl equipment;
    equipment.setItemId(77);
    equipment.setItemType(0);
    equipment.request();
    auto second = sent(21, 53);
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(second->as<PLAYER_GetItemDesc>()->getEquipment());
}

TEST_F(KItemShowPtlTest, EachHolderOpensOnlyItsOwnItemAndAStrangersAnswerIsPassedOn) {
    KItemShowPtl first;
    first.setItemId(5001);
    first.setItemType(1);
    KItemShowPtl second;
    second.setItemId(5002);
    second.setItemType(1);
    // This handler counts what the holders let through: 0 means that one of them took the message,
    // 1 that all of them passed it on.
    PassedOn* below = PassedOn::attach(21);

    std::unique_ptr<PLAYER_SendDescItem> forSecond(describe(plainItem(5002, 102)));
    deliver(*forSecond);
    ASSERT_EQ(1u, popups().size());
    EXPECT_EQ(5002, popups()[0]->getItem()->getItemId());
    EXPECT_EQ(0, below->count(21, 123));

    // The make id 5001 equals the first holder's id, yet nothing opens, because an ordinary item
    // is compared by its item id, here 9999.
    std::unique_ptr<PLAYER_SendDescItem> forNobody(describe(plainItem(9999, 5001)));
    deliver(*forNobody);
    EXPECT_EQ(1u, popups().size());
    EXPECT_EQ(1, below->count(21, 123));
    below->detach();
}

TEST_F(KItemShowPtlTest, AnEquipmentAnswerIsMatchedOnItsMakeIdAndShownAsEquipment) {
    // Both holders have a number that occurs in this answer, 5001 as the item id and 101 as the
    // make id. Comparing equipment by either number would open two popups.
    KItemShowPtl byItemId;
    byItemId.setItemId(5001);
    KItemShowPtl byMakeId;
    byMakeId.setItemId(101);
    byMakeId.setItemType(0);
    records::ItemRecord helm = plainItem(5001, 101);
    // Kind 0 marks the record as equipment, so the popup's item must be of the equipment class.
    helm.kind = 0;
    helm.name = "Helm";
    std::unique_ptr<PLAYER_SendDescItem> answer(describe(helm));
    deliver(*answer);
    ASSERT_EQ(1u, popups().size());
    auto* shown = dynamic_cast<TOVRA::Equipment*>(popups()[0]->getItem());
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(101, shown->m_nMakeId);
    EXPECT_EQ("Helm", shown->m_strName.getStlString());
}

TEST_F(KItemShowPtlTest, ANegativeIdSendsNothing) {
    KItemShowPtl tip;
    tip.setItemId(-1);
    // The refusal comes back as -1 at once, and the server must not have seen a request.
    EXPECT_EQ(-1, tip.request());
    EXPECT_TRUE(nothingSent(21, 53));
}

TEST_F(KItemShowPtlTest, AnAnswerCutAnywhereOpensNothingAndIsPassedOn) {
    KItemShowPtl tip;
    tip.setItemId(5001);
    PassedOn* below = PassedOn::attach(21);
    const DynArray<signed char> whole = records::write(plainItem(5001, 101).rows());
    // The cuts run from no bytes at all to one byte short of the whole. The full answer is left
    // out, since the holder's id matches and it would open the popup.
    for (int cut = 0; cut < whole.length(); ++cut) {
        // Each round gets its own pool, so objects released automatically while reading one cut
        // are gone before the next.
        engine::PoolScope pool;
        DynArray<signed char> kept(cut);
        for (int i = 0; i < cut; ++i) kept[i] = whole[i];
        PLAYER_SendDescItem answer;
        answer.setItem(kept);
        deliver(answer);
    }
    EXPECT_TRUE(popups().empty());
    // One message was passed on for each cut, so the count equals the length of the full answer.
    EXPECT_EQ(whole.length(), below->count(21, 123));
    below->detach();
}

TEST_F(KItemShowPtlTest, ThePopupOpensAboveAPopupAlreadyOpen) {
    xpItemChaKan* open = xpItemChaKan::create();
    open->setPosition(300, 380);
    root()->addChild(open, 40);
    // The highest z order is read before the answer arrives. Children are kept in z order, so the
    // last one is on top, and the new popup must come exactly one above it.
    const int topZ = root()->getChildren().back()->getZOrder();
    KItemShowPtl tip;
    tip.setItemId(5001);
    std::unique_ptr<PLAYER_SendDescItem> answer(describe(plainItem(5001, 101)));
    deliver(*answer);
    ASSERT_EQ(2u, popups().size());
    xpItemChaKan* top = popups()[1];
    EXPECT_EQ(root()->getChildren().back(), top);
    EXPECT_EQ(topZ + 1, top->getZOrder());
    snapshot("item_tip_above_open_popup");
}

// A one-shot request that counts its own end.
class CountedTryEnter : public KTryEnterPtl {
  public:
    static CountedTryEnter* create(AbstractData* data, int answerSubType,
                                   const engine::ObjectCallback& callback, int* ended) {
        // The new object is handed to the pool, so a test that runs a frame must first retain it.
        auto* request = new CountedTryEnter(data, answerSubType, callback, ended);
        request->autorelease();
        return request;
    }
    // The counter belongs to the test and is reached by pointer, so it can still be read when the
    // request is gone. It has to be declared where it outlives the request.
    ~CountedTryEnter() override { ++*m_pEnded; }

  private:
    CountedTryEnter(AbstractData* data, int answerSubType, const engine::ObjectCallback& callback, int* ended)
        : KTryEnterPtl(data, answerSubType, callback), m_pEnded(ended) {}
    int* m_pEnded;
};

class ResultWatcher : public engine::Object {
  public:
    // The result is copied during the callback, because the request may be destroyed at the end of
    // that frame.
    void onResult(engine::Object* sender) { m_vResults.push_back(static_cast<KTryEnterPtl*>(sender)->getResult()); }
    std::vector<int> m_vResults;
};

TEST_F(KItemShowPtlTest, AOneShotRequestCallsBackOnceAndIsGoneAfterTheFrame) {
    TRADE_PriceResult price;
    price.setSuccess(1);
    m_tServer.script(28, 105, peer::GameTestReply::of(price));
    ResultWatcher watcher;
    int ended = 0;
    auto* buy = new TRADE_BuyFatigue();
    buy->setType(0);
    CountedTryEnter* request =
        CountedTryEnter::create(buy, 103, engine::ObjectCallback(&watcher, &ResultWatcher::onResult), &ended);
    request->retain();  // handed over to the request's answer
    EXPECT_EQ(-1, request->getResult());
    // The frame empties the pool before anything is sent. The request survives it through the
    // reference taken above.
    frames(1);
    EXPECT_EQ(0, ended);
    EXPECT_EQ(0, request->tryEnter());
    // Sending gives the data away, so the request has nothing left to send and a second try
    // returns -1.
    EXPECT_EQ(nullptr, request->getData());
    EXPECT_EQ(-1, request->tryEnter());
    ASSERT_TRUE(sent(28, 105).has_value());
    ASSERT_TRUE(framesUntil([&] { return !watcher.m_vResults.empty(); }));
    // The request lets itself go after the frame in which it was answered. From here on its
    // pointer must not be used, and just the counter and the watcher are read.
    frames(1);
    EXPECT_EQ(std::vector<int>{0}, watcher.m_vResults);
    EXPECT_EQ(1, ended);
    PassedOn* below = PassedOn::attach(28);
    // The same answer once more finds no request listening, so it reaches the handler below and
    // the watcher's count stays at one.
    deliver(price);
    EXPECT_EQ(1, below->count(28, 103));
    EXPECT_EQ(1u, watcher.m_vResults.size());
    below->detach();
}

TEST_F(KItemShowPtlTest, AOneShotRequestThatCannotBeSentReportsFailure) {
    net()->closeConnection();
    ResultWatcher watcher;
    int ended = 0;
    CountedTryEnter* request = CountedTryEnter::create(
        new TRADE_BuyFatigue(), 103, engine::ObjectCallback(&watcher, &ResultWatcher::onResult), &ended);
    // The reference is handed over on this path too: the failed request ends after one frame, just
    // like an answered one.
    request->retain();
    request->tryEnter();
    frames(1);
    // Result 1 stands for a failure, against 0 for an answer that came and -1 while nothing is
    // known.
    EXPECT_EQ(std::vector<int>{1}, watcher.m_vResults);
    EXPECT_EQ(1, ended);
}

TEST_F(KItemShowPtlTest, AOneShotRequestPassesOnEveryMessageButItsAnswer) {
    ResultWatcher watcher;
    int ended = 0;
    CountedTryEnter* request = CountedTryEnter::create(
        new TRADE_BuyFatigue(), 103, engine::ObjectCallback(&watcher, &ResultWatcher::onResult), &ended);
    request->retain();
    PassedOn* below = PassedOn::attach(28);
    // A push of the same main type reaches the handlers below.
    TRADE_NpcShopBuyResult push;
    // The request was never sent and listens all the same from its creation. Subtype 5 is not the
    // 103 it waits for, so the message goes on and the result stays -1.
    deliver(push);
    EXPECT_EQ(1, below->count(28, 5));
    EXPECT_EQ(-1, request->getResult());
    EXPECT_TRUE(watcher.m_vResults.empty());
    // The answer is its own.
    TRADE_PriceResult answer;
    deliver(answer);
    EXPECT_EQ(0, below->count(28, 103));
    // The callback runs while the message is being delivered, and the request ends one frame
    // later.
    EXPECT_EQ(std::vector<int>{0}, watcher.m_vResults);
    frames(1);
    EXPECT_EQ(1, ended);
    below->detach();
}

}  // namespace
}  // namespace klibtest
