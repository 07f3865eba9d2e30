// The result layers that end a copy or a world-boss fight: the rating stars
// and the reward cells on the engine clock, icons from the resource server,
// the texts of each kind and their buttons against the game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BOSS.h"
#include "BattleScreenFixture.h"
#include "engine/label/BitmapFontLabel.h"
#include "gameunit/GameItem.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/copy/huanxiangLayer.h"
#include "ui/copy/qorSendCommonCopyReward.h"
#include "ui/copy/qorSendCopyRewardDetail.h"
#include "ui/copy/qorSendGoInCopyDetail.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KUiSmallWidgets.h"
#include "ui/role/xpBeiBaoGeDes.h"

using battletest::BattleScreenFixture;

namespace {

// Holds a layer across the frames it spends out of the scene.
class Held {
  public:
    // Takes its own reference as soon as the layer is created, before any frame can empty the
    // autorelease pool. Null is accepted, so that a failed create reaches the test's own
    // assertion.
    explicit Held(qorBattleSucLayer* layer) : m_pLayer(layer) {
        if (m_pLayer != nullptr) m_pLayer->retain();
    }
    ~Held() {
        if (m_pLayer != nullptr) m_pLayer->release();
    }
    // A copy would release the layer a second time without having retained it.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    qorBattleSucLayer* get() const { return m_pLayer; }
    qorBattleSucLayer* operator->() const { return m_pLayer; }

  private:
    qorBattleSucLayer* m_pLayer;
};

// Turns a literal list into the array type that the reward records take; an empty list gives an
// array of length 0.
DynArray<int> ints(const std::vector<int>& values) {
    DynArray<int> out(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = values[i];
    return out;
}

// One real picture serves for every icon id in these tests, since they look at whether an icon
// arrives and not at what it shows. If the file can't be read, the result is an empty string.
std::string iconBytes() {
    std::ifstream in(std::string(PROJECT_RESOURCES_DIR) + "/cache/itemimage/itemImage_1000.png", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string iconName(int id) {
    return "itemimage/itemImage_" + std::to_string(id) + ".png";
}

// Every TTF text under the node, depth first.
void collectTexts(engine::Node* node, std::vector<std::string>& out) {
    if (auto* label = dynamic_cast<engine::TtfLabel*>(node)) out.push_back(label->getString());
    for (engine::Node* child : node->getChildren()) collectTexts(child, out);
}

// Compares whole label texts, so "+8" is not satisfied by a label reading "+80".
bool hasText(engine::Node* node, const std::string& text) {
    std::vector<std::string> texts;
    collectTexts(node, texts);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Counts the animation players directly under the star node; the rating text lives in the same
// node and is passed over. The layer must be of a kind that has a star node.
int starsShown(qorBattleSucLayer* layer) {
    int count = 0;
    for (engine::Node* child : layer->getStarNode()->getChildren())
        if (dynamic_cast<TOVRA::AnimatePlayer*>(child) != nullptr) ++count;
    return count;
}

template <typename T>
void collect(engine::Node* node, std::vector<T*>& out) {
    // The cast also accepts subclasses of T, and the root itself is tested. Results are appended,
    // so the caller starts with an empty vector.
    if (auto* found = dynamic_cast<T*>(node)) out.push_back(found);
    for (engine::Node* child : node->getChildren()) collect(child, out);
}

}  // namespace

// Adds to the battle screen the helpers that build reward records, supply icons and find the cells
// of a result layer. A layer made by one of the create calls is wrapped in Held, optionally run
// while still pending, then shown, timed and removed again.
class qorBattleSucLayerCopyTest : public BattleScreenFixture {
  protected:
    void TearDown() override {
        // The copy detail sits in shared data and would otherwise decide whether the next test's
        // illusion layer shows its star index.
        qorSharedData::sharedData()->setCopyDetail(nullptr);
        BattleScreenFixture::TearDown();
    }

    // Fills the common record with fixed amounts that the text tests look for, such as 300 money
    // shown as "+300". The icon and count lists may differ in length, which some tests use on
    // purpose. The cast keeps negative star values intact.
    static qorSendCommonCopyReward* reward(int star, const std::vector<int>& icons, const std::vector<int>& counts) {
        qorSendCommonCopyReward* record = qorSendCommonCopyReward::create();
        record->setStar(static_cast<signed char>(star));
        record->setRewardMoney(300);
        record->setRewardExp(45);
        record->setRewardExperience(12);
        record->setEndDesc("end");
        record->setRewardItemIds(ints(icons));
        record->setRewardItemIconIds(ints(icons));
        record->setRewardItemCounts(ints(counts));
        return record;
    }
    // The icons already in the cache before the layer asks.
    void cacheIcons(const std::vector<int>& ids) {
        // Writes under the same name that the server tests use, so that a cached icon needs no
        // download.
        for (int id : ids) writeCache(iconName(id), iconBytes());
    }
    engine::Layer* open(const std::string& name) {
        // The layer is fetched again by name; the result is null if it did not open, so callers
        // check it.
        manager()->pushLayerAtOnce(name, 0, false);
        return manager()->getLayer(name);
    }
    void show(qorBattleSucLayer* layer) { manager()->getSharedLayer()->addChild(layer, 1000); }
    // Returns the cells in child order, which is the order of the reward's icon list. The pointers
    // are borrowed and stay valid as long as the row holds its cells.
    std::vector<engine::Sprite*> cells(qorBattleSucLayer* layer) {
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : layer->getCellRow()->getChildren())
            if (auto* cell = dynamic_cast<engine::Sprite*>(child)) out.push_back(cell);
        return out;
    }
    // A cell waits at the height of the window, so anything lower means its fall has begun. This
    // stays true after it has landed at 0.
    static bool dropping(engine::Sprite* cell) { return cell->getPosition().y < qorUtil::getWinSize().height; }
};

// Stars land 0.5 s after the sequence starts and 0.4 s apart; ready cells
// wait star count x 0.4 + 0.6 s and drop 0.4 s apart, counted from the moment
// the layer is shown though their icons arrived while it was pending.
TEST_F(qorBattleSucLayerCopyTest, StarsAndCellDropsFollowTheEngineClock) {
    // For 3 stars the first cell falls at 3 x 0.4 + 0.6 = 1.8 s, for 1 star at 1.0 s and for none
    // at 0.6 s. A rating of 7 has to behave like 3, and -2 like 0, in stars, timing and text
    // alike.
    const struct {
        int star;
        std::vector<float> starTimes;
        float firstDrop;
        const char* rating;
    } cases[] = {
        {3, {0.5f, 0.9f, 1.3f}, 1.8f, "山崩地裂的气势，犹如神魔附体！"},
        {1, {0.5f}, 1.0f, "你赢了，惹谁都不该惹你！"},
        {0, {}, 0.6f, nullptr},
        {7, {0.5f, 0.9f, 1.3f}, 1.8f, "山崩地裂的气势，犹如神魔附体！"},
        {-2, {}, 0.6f, nullptr},
    };
    // With the icons cached, the cells' timing depends on the engine clock and not on a download.
    cacheIcons({1000, 1001});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        Held layer(qorBattleSucLayer::createNewXpCopy(reward(c.star, {1000, 1001}, {2, 5})));
        ASSERT_NE(layer.get(), nullptr);
        EXPECT_EQ(layer->getCopyType(), 0);
        std::vector<std::string> texts;
        collectTexts(layer->getStarNode(), texts);
        if (c.rating != nullptr) {
            EXPECT_EQ(texts, std::vector<std::string>{c.rating});
        } else {
            EXPECT_TRUE(texts.empty());
        }
        // Icons delivered while pending: nothing moves yet.
        seconds(1.0f);
        // One second is longer than the 0.6 s wait of a layer without stars, so a wait that
        // counted pending time would already show a falling cell here.
        std::vector<engine::Sprite*> row = cells(layer.get());
        ASSERT_EQ(row.size(), 2u);
        EXPECT_FALSE(dropping(row[0]) || dropping(row[1]));

        show(layer.get());
        // Starts the star sequence in the same moment the layer is shown, so both the star times
        // and the drop times can be measured from now = 0.
        layer->createPingFenXing();
        float now = 0;
        // Turns the absolute times of the table into steps. The calls have to come in rising
        // order, because a smaller time would give a negative step.
        auto until = [&](float t) {
            seconds(t - now);
            now = t;
        };
        for (size_t i = 0; i < c.starTimes.size(); ++i) {
            // Each event is checked 0.05 s before and after its time, which leaves room for the
            // length of a frame. For the second star that means 0.85 s and 0.95 s.
            until(c.starTimes[i] - 0.05f);
            EXPECT_EQ(starsShown(layer.get()), static_cast<int>(i)) << "before star " << i + 1;
            until(c.starTimes[i] + 0.05f);
            EXPECT_EQ(starsShown(layer.get()), static_cast<int>(i) + 1) << "after star " << i + 1;
        }
        until(c.firstDrop - 0.05f);
        EXPECT_FALSE(dropping(row[0]));
        until(c.firstDrop + 0.05f);
        EXPECT_TRUE(dropping(row[0]));
        // The second cell starts 0.4 s after the first, so it must still be up at +0.05 s and be
        // falling at +0.45 s.
        EXPECT_FALSE(dropping(row[1]));
        until(c.firstDrop + 0.45f);
        EXPECT_TRUE(dropping(row[1]));
        // The second cell has had 1.1 s of falling by now, and both must rest at exactly 0.
        until(c.firstDrop + 1.5f);
        EXPECT_EQ(row[0]->getPosition().y, 0);
        EXPECT_EQ(row[1]->getPosition().y, 0);
        // Checked again at the end, so that a rating of 7 can't go on adding stars after the
        // third.
        EXPECT_EQ(starsShown(layer.get()), static_cast<int>(c.starTimes.size()));
        // Taken out of the shared layer so the next case starts on an empty one; Held still keeps
        // it alive until the end of the round.
        layer->removeFromParent();
    }
}

// The common copy and the illusion copy have no stars: their cells wait 0.6 s.
TEST_F(qorBattleSucLayerCopyTest, CopiesWithoutStarsDropAfterSixTenths) {
    cacheIcons({1000});
    qorSendCopyRewardDetail* detail = qorSendCopyRewardDetail::create();
    detail->setRewardItemIconIds(ints({1000}));
    detail->setRewardItemCounts(ints({1}));
    // The record says 3 stars on purpose: if a common copy counted them, its cell would wait 1.8 s
    // instead of 0.6 s.
    Held common(qorBattleSucLayer::createCommonCopy(reward(3, {1000}, {1})));
    Held illusion(qorBattleSucLayer::createHuanxiangCopy(detail));
    // Loops over pointers because a braced list of Held objects would have to copy them.
    for (const Held* held : {&common, &illusion}) {
        qorBattleSucLayer* layer = held->get();
        ASSERT_NE(layer, nullptr);
        SCOPED_TRACE(layer->getCopyType());
        EXPECT_EQ(layer->getStarNode(), nullptr);
        show(layer);
        layer->createPingFenXing();
        // Starting the star sequence on a layer without a star node must be harmless and leave the
        // counter at 0.
        EXPECT_EQ(layer->getStarCounter(), 0);
        seconds(0.55f);
        EXPECT_FALSE(dropping(cells(layer)[0]));
        seconds(0.1f);
        EXPECT_TRUE(dropping(cells(layer)[0]));
        layer->removeFromParent();
    }
}

// Counts where the count list has one above zero; a negative icon and an icon
// the server does not have leave their cells above the clipped area.
TEST_F(qorBattleSucLayerCopyTest, CountsAndCellsThatNeverDrop) {
    cacheIcons({1000});
    // The count list is one shorter than the icon list, so the last cell has an icon but no count.
    // The third has the count 9 but an icon that can't be had.
    Held layer(
        qorBattleSucLayer::createCommonCopy(reward(0, {1000, -1, 4242, 1000}, {3, 0, 9})));
    ASSERT_NE(layer.get(), nullptr);
    show(layer.get());
    // Well past the 0.6 s wait, so a cell that is still up will stay there. The drop does not need
    // createPingFenXing, which is not called here.
    seconds(3.0f);
    std::vector<engine::Sprite*> row = cells(layer.get());
    ASSERT_EQ(row.size(), 4u);
    const std::vector<bool> dropped = {true, false, false, true};
    // The "9" shows that a cell's count label does not depend on its icon arriving.
    const std::vector<std::string> counts = {"3", "", "9", ""};
    for (size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row[i]->getPosition().y == 0, dropped[i]);
        // A cell without a count has no label at all, which the comparison below treats as an
        // empty text.
        auto* label = dynamic_cast<engine::BitmapFontLabel*>(row[i]->getChildByTag(qorBattleSucLayer::kCellCountTag));
        EXPECT_EQ(label != nullptr ? label->getString() : std::string(), counts[i]);
        EXPECT_EQ(row[i]->retainCount(), 1u) << "a cell is held by its row only once its icon is settled";
    }
    // The row is as wide as its cells and their gaps, and clipped to that.
    const float width = row[0]->getContentSize().width;
    // Each of the four cells brings its own width and a gap of 4; a cell 40 wide would give 4 x 44
    // = 176.
    EXPECT_EQ(layer->getCellRow()->getClipSize().width, 4 * (width + 4));
    layer->removeFromParent();
}

// A layer that leaves before its icons arrive lets go of its waiting cells.
TEST_F(qorBattleSucLayerCopyTest, LeavingBeforeTheIconsArriveReleasesTheCells) {
    // The icon is put on the server and not in the cache, so that it is still on its way when the
    // layer leaves.
    serve(iconName(1300), iconBytes());
    Held layer(qorBattleSucLayer::createNewXpCopy(reward(2, {1300, 1300}, {1, 2})));
    ASSERT_NE(layer.get(), nullptr);
    show(layer.get());
    std::vector<engine::Sprite*> row = cells(layer.get());
    ASSERT_EQ(row.size(), 2u);
    // Taken while the icon is outstanding, so it includes the extra reference that the waiting
    // cell is held by. The test compares against it rather than assuming a fixed number.
    const unsigned waiting = row[0]->retainCount();
    EXPECT_EQ(row[1]->retainCount(), waiting);
    layer->removeFromParent();
    // Exactly one reference goes with the layer. The row itself is kept by Held, so the cells can
    // still be read.
    EXPECT_EQ(row[0]->retainCount(), waiting - 1);
    EXPECT_EQ(row[1]->retainCount(), waiting - 1);
    // Longer than the 2 x 0.4 + 0.6 = 1.4 s wait of two stars, so neither a late icon nor a late
    // drop is missed.
    seconds(2.0f);
    EXPECT_EQ(row[0]->getChildren().size(), 1u) << "only its count, never the icon";
    EXPECT_EQ(row[0]->getPosition().y, qorUtil::getWinSize().height);
}

// The same value, 1234, reads "12.34%" at the end of the boss fight but "12%" on the pass reward:
// the first keeps the hundredths, the second shows whole percent.
TEST_F(qorBattleSucLayerCopyTest, DamageShareTexts) {
    qorSendCommonCopyReward* end = reward(0, {}, {});
    end->setInjure(1234);
    end->setRewardFaithPoint(8);
    Held boss(qorBattleSucLayer::createBossCopy(end));
    ASSERT_NE(boss.get(), nullptr);
    EXPECT_EQ(boss->getCopyType(), 3);
    EXPECT_TRUE(hasText(boss.get(), "12.34%"));
    EXPECT_TRUE(hasText(boss.get(), "+300"));
    EXPECT_TRUE(hasText(boss.get(), "+8"));

    BOSS_NotifyPassReward pass;
    pass.setAttack(1234);
    pass.setRanking(4);
    pass.setMoney(900);
    pass.setFaithPoint(30);
    pass.setItemIconIds(ints({1000, 1001}));
    // One count for two icons, so the second item has to come out with 0 instead of reading past
    // the end of the list.
    pass.setItemCounts(ints({6}));
    Held claim(qorBattleSucLayer::createBossPassReward(&pass));
    ASSERT_NE(claim.get(), nullptr);
    EXPECT_TRUE(hasText(claim.get(), std::string("伤害百分比: ") + "12%"));
    EXPECT_TRUE(hasText(claim.get(), std::string("伤害排名: ") + "4"));
    EXPECT_TRUE(hasText(claim.get(), std::string("获得金币: ") + "900"));
    std::vector<xpBeiBaoGeDes*> bag;
    collect(claim.get(), bag);
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[0]->getItem()->getCount(), 6);
    EXPECT_EQ(bag[1]->getItem()->getCount(), 0) << "a missing count is none";
}

// Grade 0 and 5 on shown entry data; hidden or missing entry data: no index.
TEST_F(qorBattleSucLayerCopyTest, IllusionStarIndex) {
    // Where the index is shown, full and empty stars add up to five: grade 2 gives 2 and 3. Where
    // it is not shown, both are 0 and the heading has to be missing too.
    const struct {
        bool entry;
        bool hidden;
        int grade;
        int full;
        int empty;
    } cases[] = {{true, false, 0, 0, 5}, {true, false, 5, 5, 0}, {true, false, 2, 2, 3},
                 {true, true, 5, 0, 0},  {false, false, 5, 0, 0}};
    const engine::Size fullSize = KTOVRA::getImageSize("ui/gongyong/ui_g15.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << c.hidden << c.grade);
        qorSendGoInCopyDetail* entry = c.entry ? qorSendGoInCopyDetail::create() : nullptr;
        if (entry != nullptr) entry->setHidden(c.hidden ? 1 : 0);
        // Set before the layer is created, because that is when the entry data decides about the
        // index. The last case sets null, which also clears the previous case's record.
        qorSharedData::sharedData()->setCopyDetail(entry);
        qorSendCopyRewardDetail* detail = qorSendCopyRewardDetail::create();
        detail->setGrade(static_cast<signed char>(c.grade));
        Held layer(qorBattleSucLayer::createHuanxiangCopy(detail));
        ASSERT_NE(layer.get(), nullptr);
        EXPECT_EQ(hasText(layer.get(), std::string("【幻星指数】")), c.full + c.empty > 0);
        int full = 0, empty = 0;
        for (engine::Node* child : layer->getChildren()) {
            // The index stars have no tags, so they are picked out as sprites at height -109; text
            // labels at that height are left out.
            if (child->getPosition().y != -109 || dynamic_cast<engine::Sprite*>(child) == nullptr ||
                dynamic_cast<engine::TtfLabel*>(child) != nullptr)
                continue;
            // A full star is recognised by size and by texture, which relies on sprites of one
            // file sharing a texture. Any other sprite at this height counts as empty.
            if (child->getContentSize().width == fullSize.width && child->getContentSize().height == fullSize.height &&
                static_cast<engine::Sprite*>(child)->getTexture() ==
                    engine::Sprite::create("ui/gongyong/ui_g15.png")->getTexture()) {
                ++full;
            } else {
                ++empty;
            }
        }
        EXPECT_EQ(full, c.full);
        EXPECT_EQ(empty, c.empty);
    }
}

// The copy back buttons by copy type, the boss confirm, and the pass reward's
// claim that asks again on every press and stays.
TEST_F(qorBattleSucLayerCopyTest, BackConfirmAndClaimButtons) {
    // Activates the first button with the tag directly, without a touch. The return value lets the
    // caller tell a missing button from one that did nothing.
    auto press = [](engine::Node* root, int tag) {
        std::vector<engine::MenuItemSprite*> buttons;
        collect(root, buttons);
        for (engine::MenuItemSprite* button : buttons)
            if (button->getTag() == tag) {
                button->activate();
                return true;
            }
        return false;
    };
    {
        Held layer(qorBattleSucLayer::createNewXpCopy(reward(1, {}, {})));
        show(layer.get());
        ASSERT_TRUE(press(layer.get(), qorBattleSucLayer::kBackTag));
        // The instance copy asks to leave with 108/7, while the common copy below sends 107/10.
        EXPECT_TRUE(sent(108, 7).has_value());
        layer->removeFromParent();
        // Leaving the instance builds the map scene again.
        frames(1);
        EXPECT_NE(manager()->getLayer("SceneLoader"), nullptr);
        // Popped by hand so that the map scene does not stay on top of the blocks that follow.
        manager()->popLayerAtOnce("SceneLoader", false);
    }
    {
        Held layer(qorBattleSucLayer::createCommonCopy(reward(0, {}, {})));
        show(layer.get());
        ASSERT_TRUE(press(layer.get(), qorBattleSucLayer::kBackTag));
        EXPECT_TRUE(sent(107, 10).has_value());
        layer->removeFromParent();
    }
    {
        // The counter is static and may have been raised before, so the test compares the
        // difference and not the value.
        const int backs = huanxiangLayer::getBackToChoseCopyCount();
        Held layer(qorBattleSucLayer::createHuanxiangCopy(qorSendCopyRewardDetail::create()));
        show(layer.get());
        ASSERT_TRUE(press(layer.get(), qorBattleSucLayer::kBackTag));
        EXPECT_EQ(huanxiangLayer::getBackToChoseCopyCount(), backs + 1);
        // The illusion copy must go back through its own layer and not also send the common copy's
        // request.
        EXPECT_TRUE(nothingSent(107, 10));
        layer->removeFromParent();
    }
    {
        engine::Layer* ui = open("qorBattleUI");
        ASSERT_NE(ui, nullptr);
        // Not wrapped in Held: the battle screen owns this layer as a child and takes it along
        // when it closes, so the pointer isn't used after the press.
        qorBattleSucLayer* layer = qorBattleSucLayer::createBossCopy(reward(0, {}, {}));
        ui->addChild(layer);
        ASSERT_TRUE(press(layer, qorBattleSucLayer::kConfirmTag));
        // The screen is closed within the next frames and not inside the button's callback, so it
        // is looked up after two of them.
        frames(2);
        EXPECT_EQ(manager()->getLayer("qorBattleUI"), nullptr);
    }
    {
        BOSS_NotifyPassReward pass;
        Held layer(qorBattleSucLayer::createBossPassReward(&pass));
        show(layer.get());
        std::vector<engine::MenuItemSprite*> buttons;
        collect(layer.get(), buttons);
        // The pass reward has a single button, which is why it can be pressed by index instead of
        // by tag.
        ASSERT_EQ(buttons.size(), 1u);
        for (int pressNo = 0; pressNo < 2; ++pressNo) {
            SCOPED_TRACE(pressNo);
            buttons[0]->activate();
            // Pushes out the queued messages now, since no frame runs between the press and the
            // reading of the server's side.
            net()->sendNetData();
            std::vector<int> boss;
            // Collects two messages of type 109 and skips other traffic. When nothing more comes
            // the loop ends, and the comparison then fails with what was received instead of
            // hanging.
            while (boss.size() < 2) {
                std::optional<peer::GameTestMessage> message = m_tServer.nextMessage(2000);
                if (!message.has_value()) break;
                if (message->mainType == 109) boss.push_back(message->subType);
            }
            // Both requests are expected on each press and in this order, 9 before 5.
            EXPECT_EQ(boss, (std::vector<int>{9, 5}));
        }
        EXPECT_NE(layer->getParent(), nullptr);
        layer->removeFromParent();
    }
}

namespace {

// The bounding box is in the parent's space, so two opposite corners are converted through the
// parent, which takes its scale into account. The node must have a parent, and the result holds
// for nodes that are not rotated.
engine::Rect worldBox(engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    engine::Node* parent = node->getParent();
    const engine::Point low = parent->convertToWorldSpace(box.origin);
    const engine::Point high =
        parent->convertToWorldSpace(engine::Point(box.origin.x + box.size.width, box.origin.y + box.size.height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

// Pictures of every kind (in WIDGET_PICTURE_DIR when set); the cell rows of
// the common and illusion copies cover neither the end text, the labels nor
// the claim button.
TEST_F(qorBattleSucLayerCopyTest, PicturesAndACellRowClearOfTheTexts) {
    cacheIcons({1000, 1001});
    qorSendGoInCopyDetail* entry = qorSendGoInCopyDetail::create();
    // Without entry data the illusion layer would leave out its star index, and the grade 3
    // picture would not show it.
    qorSharedData::sharedData()->setCopyDetail(entry);
    qorSendCopyRewardDetail* detail = qorSendCopyRewardDetail::create();
    detail->setGrade(3);
    detail->setEndDesc("end of the copy");
    detail->setRewardItemIconIds(ints({1000, 1001}));
    detail->setRewardItemCounts(ints({2, 4}));
    qorSendCommonCopyReward* bossEnd = reward(0, {}, {});
    bossEnd->setInjure(1234);
    BOSS_NotifyPassReward pass;
    pass.setAttack(1234);
    pass.setRanking(2);
    pass.setItemIconIds(ints({1000}));
    pass.setItemCounts(ints({3}));
    const struct {
        const char* name;
        qorBattleSucLayer* layer;
    } shots[] = {
        {"copy_instance_three_stars", qorBattleSucLayer::createNewXpCopy(reward(3, {1000, 1001}, {2, 4}))},
        {"copy_common", qorBattleSucLayer::createCommonCopy(reward(0, {1000, 1001}, {2, 4}))},
        {"copy_illusion_grade_3", qorBattleSucLayer::createHuanxiangCopy(detail)},
        {"copy_world_boss_end", qorBattleSucLayer::createBossCopy(bossEnd)},
        {"copy_world_boss_pass_reward", qorBattleSucLayer::createBossPassReward(&pass)},
    };
    // Held can't be copied or moved, so the vector stores pointers. All five layers are held
    // before the first frame runs; otherwise the later ones could be freed while the earlier ones
    // are on screen.
    std::vector<std::unique_ptr<Held>> held;
    for (const auto& shot : shots) held.push_back(std::make_unique<Held>(shot.layer));
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name);
        ASSERT_NE(shot.layer, nullptr);
        show(shot.layer);
        shot.layer->createPingFenXing();
        // Long enough for the slowest kind: with three stars the second cell starts to fall at 1.8
        // + 0.4 = 2.2 s.
        seconds(3.5f);
        if (KUiClipNode* row = shot.layer->getCellRow()) {
            const engine::Rect cells = worldBox(row);
            EXPECT_GT(cells.size.width, 0);
            // Type 0, the instance copy with stars, has its row checked for width but not for
            // overlap.
            if (shot.layer->getCopyType() != 0) {
                std::vector<engine::Node*> others;
                std::vector<engine::TtfLabel*> labels;
                collect(shot.layer, labels);
                for (engine::TtfLabel* label : labels) others.push_back(label);
                std::vector<engine::MenuItemSprite*> buttons;
                collect(shot.layer, buttons);
                for (engine::MenuItemSprite* button : buttons) others.push_back(button);
                std::vector<qorUiScrollLayer*> texts;
                collect(shot.layer, texts);
                // The end text is the one scroll layer expected here, and the position read from
                // it below depends on that.
                ASSERT_EQ(texts.size(), 1u);
                // This is the top left corner of the text area, which extends downwards: a top at
                // 200 gives a rectangle from 140 to 200.
                const engine::Point at = texts[0]->getParent()->convertToWorldSpace(texts[0]->getPosition());
                // The end text's clip area, 283 x 60 under its top.
                EXPECT_FALSE(cells.intersectsRect(engine::Rect(at.x, at.y - 60, 283, 60)));
                for (engine::Node* other : others) {
                    // Labels inside the scroll layer may be longer than what its clip area shows,
                    // so their full boxes are skipped; the visible part was checked above.
                    if (other->getParent() == texts[0]) continue;
                    EXPECT_FALSE(cells.intersectsRect(worldBox(other))) << "covers a label or the button";
                }
            }
        }
        snapshot(shot.name);
        // Removed after its picture, so that the next one shows a single layer.
        shot.layer->removeFromParent();
    }
}
