// The first-recharge screen against the loopback game server and the
// resource server: the close button before anything arrives, the picture
// with its reward cells and button, the switch to the claim button, the
// claim with the heads-up icon, the results it leaves to others, leaving
// before the picture, and a reward's tip.
#include <gtest/gtest.h>

#include "PLAYER.h"
#include "REWARD.h"
#include "ShopFixture.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorErrProtocol.h"
#include "scene/CQFuncMenuLayer.h"
#include "scene/CQMainMenuLayer.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/role/xpBeiBaoGeDes.h"

namespace shoptest {
namespace {

constexpr int kPictureId = 9001;
constexpr const char* kPicture = "ui/shop/first_charge_900x460.png";

template <typename T>
DynArray<T> arrayOf(const std::vector<T>& values) {
    DynArray<T> out(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = values[i];
    return out;
}

void fillList(REWARD_GetRewardListOk& list, const std::vector<int>& ids, const std::vector<int>& icons,
              const std::vector<int>& counts, bool canPrize) {
    list.setRechargeRewardId(arrayOf(ids));
    list.setRechargeRewardIcon(arrayOf(icons));
    list.setRechargeRewardNum(arrayOf(counts));
    list.setCanPrize(canPrize);
    list.setIconId(kPictureId);
}

void fillResult(REWARD_RewardResult& result, bool success, const std::string& text) {
    result.setCode(0);
    result.setMsg(text);
    result.setSuccess(success);
    result.setRewardSubType(1);
}

class xpFirstChargeLayerTest : public ShopFixture {
  protected:
    void SetUp() override {
        ShopFixture::SetUp();
        serveIcon(kPictureId, kPicture);
        serveIcon(1010, "ui/role/icon_red_60x60.png");
        serveIcon(1011, "ui/role/icon_blue_60x60.png");
        serveIcon(1012, "ui/role/icon_green_60x60.png");
    }
    // The open screen once the list and the picture are there.
    xpFirstChargeLayer* openWithList(bool canPrize, const std::vector<int>& ids = {7001, 7002, 7003},
                                     const std::vector<int>& icons = {1010, 1011, 1012},
                                     const std::vector<int>& counts = {1, 20, 300}) {
        REWARD_GetRewardListOk list;
        fillList(list, ids, icons, counts, canPrize);
        answer(12, 1, list);
        xpFirstChargeLayer* screen = openScreen<xpFirstChargeLayer>("xpFirstChargeLayer");
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        EXPECT_TRUE(framesUntil(
            [&] {
                deliverDownloads();
                return screen->getPicture() != nullptr;
            },
            20000));
        deliverDownloads();
        return screen;
    }
    static std::vector<xpBeiBaoGeDes*> cellsOf(xpFirstChargeLayer* screen) {
        std::vector<xpBeiBaoGeDes*> cells;
        for (engine::Node* child : screen->getPicture()->getChildren()) {
            if (auto* cell = dynamic_cast<xpBeiBaoGeDes*>(child)) cells.push_back(cell);
        }
        return cells;
    }
    static engine::MenuItem* closeButton(xpFirstChargeLayer* screen) {
        return dynamic_cast<engine::MenuItem*>(screen->getCloseMenu()->getChildren().front());
    }
};

}  // namespace

TEST_F(xpFirstChargeLayerTest, TheCloseButtonWorksWhenTheListOrThePictureNeverComes) {
    // No list: once the request has timed out and the busy spinner is gone, the window's corner closes it.
    xpFirstChargeLayer* screen = openScreen<xpFirstChargeLayer>("xpFirstChargeLayer");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(sent(12, 1).has_value());
    frames(16 * 60);
    EXPECT_EQ(screen->getPicture(), nullptr);
    const engine::Point at = centreOf(closeButton(screen));
    EXPECT_GT(at.x, 860);
    EXPECT_GT(at.y, 560);
    tapNode(closeButton(screen));
    frames(30);
    EXPECT_EQ(manager()->getLayer("xpFirstChargeLayer"), nullptr);

    // A list whose picture the resource server does not have.
    REWARD_GetRewardListOk list;
    fillList(list, {7001}, {1010}, {1}, false);
    list.setIconId(9999);
    answer(12, 1, list);
    screen = openScreen<xpFirstChargeLayer>("xpFirstChargeLayer");
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 4; ++i) deliverDownloads();
    ASSERT_TRUE(framesUntil([&] { return !qorNetResMgr::sharedResMgr()->hasCallBack(screen); }, 20000));
    EXPECT_EQ(screen->getPicture(), nullptr);
    EXPECT_EQ(screen->getCloseMenu()->getParent(), screen);
    tapNode(closeButton(screen));
    frames(30);
    EXPECT_EQ(manager()->getLayer("xpFirstChargeLayer"), nullptr);
}

TEST_F(xpFirstChargeLayerTest, ThePictureCarriesTheRewardsAndTheButtonTheListAsksFor) {
    xpFirstChargeLayer* screen = openWithList(false);
    ASSERT_NE(screen, nullptr);
    engine::Sprite* picture = screen->getPicture();
    const engine::Size b = picture->getContentSize();
    EXPECT_EQ(picture->getPosition(), engine::Point(0, 0));
    // The close button moved onto the picture.
    EXPECT_EQ(screen->getCloseMenu()->getParent(), picture);
    EXPECT_EQ(screen->getCloseMenu()->getPosition(), engine::Point(b.width - 125, b.height - 155));
    // Three cells from x 295, 11 points apart.
    const std::vector<xpBeiBaoGeDes*> cells = cellsOf(screen);
    ASSERT_EQ(cells.size(), 3u);
    float x = 295;
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->getPosition(), engine::Point(x, 22));
        EXPECT_NE(cells[i]->getItemSprite(), nullptr);
        x = static_cast<float>(static_cast<int>(x + cells[i]->getContentSize().width + 11));
    }
    EXPECT_EQ(cells[2]->getGameItem()->getCount(), 300);
    // Each reward shows its count where it is a stack: the items the list makes are no equipment.
    const char* const shown[] = {"", "20", "300"};
    for (size_t i = 0; i < cells.size(); ++i) {
        std::string count;
        for (engine::Node* child : cells[i]->getItemSprite()->getChildren()) {
            if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(child)) count = label->getString();
        }
        EXPECT_EQ(count, shown[i]) << "reward " << i;
    }
    // Not claimable: the recharge button.
    EXPECT_TRUE(screen->getChargeButton()->isVisible());
    EXPECT_TRUE(screen->getChargeButton()->isEnabled());
    EXPECT_FALSE(screen->getRewardButton()->isVisible());
    EXPECT_FALSE(screen->getRewardButton()->isEnabled());
    EXPECT_EQ(screen->getChargeButton()->getParent()->getPosition(),
              engine::Point(b.width - 25 - screen->getChargeButton()->getContentSize().width, 32));
    snapshot("shop_first_charge");

    // Any change of the diamonds switches to the claim button within a frame, for good.
    role()->m_nDiamond += 60;
    frames(1);
    EXPECT_FALSE(screen->getChargeButton()->isVisible());
    EXPECT_TRUE(screen->getRewardButton()->isVisible());
    role()->m_nDiamond -= 60;
    frames(1);
    EXPECT_TRUE(screen->getRewardButton()->isVisible());

    // The recharge button leads to the recharge screen, which closes this one.
    screen->onCharge(nullptr);
    frames(2);
    EXPECT_NE(manager()->getLayer("xpVipChongZhi"), nullptr);
    EXPECT_EQ(manager()->getLayer("xpFirstChargeLayer"), nullptr);
}

TEST_F(xpFirstChargeLayerTest, AClaimableListShowsTheClaimButtonAndShortListsGiveFewerCells) {
    xpFirstChargeLayer* screen = openWithList(true, {7001, 7002, 7003, 7004}, {1010, 1011}, {1, 2, 3});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getRewardButton()->isVisible());
    EXPECT_FALSE(screen->getChargeButton()->isVisible());
    EXPECT_EQ(cellsOf(screen).size(), 2u);
    // A second list is left alone.
    REWARD_GetRewardListOk again;
    fillList(again, {1}, {1010}, {1}, false);
    deliver(again);
    EXPECT_TRUE(screen->getRewardButton()->isVisible());
    EXPECT_EQ(cellsOf(screen).size(), 2u);
}

TEST_F(xpFirstChargeLayerTest, ASuccessfulClaimTakesTheIconOffTheHeadsUpLayerAndCloses) {
    role()->m_arrRewardIconShow[0] = 0;
    CQMainSceneLayer* hud = openHud();
    ASSERT_NE(hud, nullptr);
    CQFuncMenuLayer* icons = hud->getMainMenuLayer()->getFuncMenu();
    ASSERT_NE(icons, nullptr);
    ASSERT_NE(icons->getFuncItemByTag(309), nullptr);
    xpFirstChargeLayer* screen = openWithList(true);
    ASSERT_NE(screen, nullptr);
    Witness* beneath = witness(12);

    // A result that is not this screen's claim goes on.
    REWARD_RewardResult stray;
    fillResult(stray, true, u8"在线奖励已领取");
    ASSERT_TRUE(push(stray, [&] { return beneath->saw(12, 4); }));
    EXPECT_EQ(manager()->getLayer("xpFirstChargeLayer"), screen);

    // A refused claim leaves the screen open with the server's text.
    REWARD_RewardResult refused;
    fillResult(refused, false, u8"尚未充值");
    answer(12, 3, refused);
    tapNode(screen->getRewardButton());
    ASSERT_TRUE(sent(12, 3).has_value());
    EXPECT_TRUE(screen->isClaimPending());
    ASSERT_TRUE(framesUntil([&] { return !screen->isClaimPending(); }, 10000));
    EXPECT_EQ(notice(), u8"尚未充值");
    EXPECT_EQ(role()->m_arrRewardIconShow[0], 0);
    frames(2);
    EXPECT_EQ(manager()->getLayer("xpFirstChargeLayer"), screen);

    m_tServer.clearScript();
    REWARD_RewardResult granted;
    fillResult(granted, true, u8"领取成功");
    answer(12, 3, granted);
    screen->onReward(nullptr);
    ASSERT_TRUE(framesUntil([&] { return !screen->isClaimPending(); }, 10000));
    EXPECT_EQ(role()->m_arrRewardIconShow[0], 1);
    engine::MenuItem* icon = icons->getFuncItemByTag(309);
    EXPECT_TRUE(icon == nullptr || !icon->isVisible());
    frames(30);
    EXPECT_EQ(manager()->getLayer("xpFirstChargeLayer"), nullptr);
    icon = icons->getFuncItemByTag(309);
    EXPECT_TRUE(icon == nullptr || !icon->isVisible());
    EXPECT_EQ(beneath->seen.size(), 1u);
}

TEST_F(xpFirstChargeLayerTest, ASuccessWithoutTheHeadsUpLayerStillCloses) {
    xpFirstChargeLayer* screen = openWithList(true);
    ASSERT_NE(screen, nullptr);
    REWARD_RewardResult granted;
    fillResult(granted, true, u8"领取成功");
    answer(12, 3, granted);
    screen->onReward(nullptr);
    ASSERT_TRUE(framesUntil([&] { return !screen->isClaimPending(); }, 10000));
    EXPECT_EQ(notice(), u8"领取成功");
    frames(30);
    EXPECT_EQ(manager()->getLayer("xpFirstChargeLayer"), nullptr);
    // Without a connection the claim never leaves: nothing is outstanding.
    auto* again = keep(xpFirstChargeLayer::create());
    root()->addChild(again);
    net()->closeConnection();
    again->rREWARD_GetReward();
    EXPECT_FALSE(again->isClaimPending());
}

// A claim ends on a failure naming it, a server error or the reply timer: a
// later result of another screen's claim then goes on and the screen stays.
TEST_F(xpFirstChargeLayerTest, AFailedClaimEndsAndLaterResultsGoOn) {
    xpFirstChargeLayer* screen = openWithList(true);
    ASSERT_NE(screen, nullptr);
    Witness* beneath = witness(12);
    auto failure = [](int subType, int kind) {
        qorErrProtocol error;
        error.setMainType(qorErrProtocol::kMainType);
        error.setSubType(static_cast<signed char>(kind));
        error.setErrMainType(12);
        error.setErrSubType(static_cast<signed char>(subType));
        deliver(error);
    };
    for (int kind : {qorErrProtocol::kSubError, qorErrProtocol::kSubOverTime}) {
        SCOPED_TRACE(kind);
        beneath->seen.clear();
        screen->onReward(nullptr);
        ASSERT_TRUE(sent(12, 3).has_value());
        EXPECT_TRUE(screen->isClaimPending());
        failure(1, kind);
        EXPECT_TRUE(screen->isClaimPending()) << "the list's failure is not the claim's";
        failure(3, kind);
        EXPECT_FALSE(screen->isClaimPending());
        REWARD_RewardResult stray;
        fillResult(stray, true, u8"在线奖励已领取");
        ASSERT_TRUE(push(stray, [&] { return beneath->saw(12, 4); }));
        frames(30);
        EXPECT_EQ(manager()->getLayer("xpFirstChargeLayer"), screen);
    }
    // A link that is up but not live drops the claim unsent: nothing is outstanding.
    NetSocketConnection* link = net()->getNetSocketConnection();
    ASSERT_NE(link, nullptr);
    link->setIsNetEffect(false);
    screen->onReward(nullptr);
    EXPECT_FALSE(screen->isClaimPending());
    link->setIsNetEffect(true);
}

TEST_F(xpFirstChargeLayerTest, ClosedBeforeThePictureItLeavesNoResourceCallback) {
    REWARD_GetRewardListOk list;
    fillList(list, {7001}, {1010}, {1}, false);
    answer(12, 1, list);
    manager()->pushLayerAtOnce("xpFirstChargeLayer", 0, false);
    auto* screen = dynamic_cast<xpFirstChargeLayer*>(manager()->getLayer("xpFirstChargeLayer"));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(framesUntil([&] { return qorNetResMgr::sharedResMgr()->hasCallBack(screen); }, 10000));
    EXPECT_EQ(screen->getPicture(), nullptr);
    screen->onClose(nullptr);
    frames(30);
    EXPECT_EQ(manager()->getLayer("xpFirstChargeLayer"), nullptr);
    EXPECT_FALSE(
        qorNetResMgr::sharedResMgr()->hasCallBack(nullptr, qorNetResMgr::getIconPathById(kPictureId)));
    deliverDownloads();
}

TEST_F(xpFirstChargeLayerTest, TouchingARewardAsksForItsTip) {
    xpFirstChargeLayer* screen = openWithList(false);
    ASSERT_NE(screen, nullptr);
    const std::vector<xpBeiBaoGeDes*> cells = cellsOf(screen);
    ASSERT_EQ(cells.size(), 3u);
    tapNode(cells[2]->getItemEntry());
    const auto tip = sent(21, 53);
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->as<PLAYER_GetItemDesc>()->getItemId(), 7003);
    EXPECT_EQ(screen->getItemTip().getItemType(), 1);
    // Elsewhere on the picture a touch asks nothing, and the screen takes it.
    tap(200, 300);
    EXPECT_TRUE(nothingSent(21, 53));
}

}  // namespace shoptest
