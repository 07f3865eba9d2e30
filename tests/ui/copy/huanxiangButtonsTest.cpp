// The illusion copy windows' buttons: each one's tag, caption and callback,
// the chest disabled without a reward, the arrows' endless hint on the engine
// clock, and a picture of every button (WIDGET_PICTURE_DIR=dir saves it as
// huanxiang_buttons.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/copy/huanxiangButtons.h"

namespace {

class Presses : public engine::Object {
  public:
    void pressed(engine::Object* sender) { tags.push_back(static_cast<engine::Node*>(sender)->getTag()); }
    std::vector<int> tags;
};

// The text of the first bitmap-font label under the node, or "" without one.
std::string captionOf(engine::Node* node) {
    if (node == nullptr) return "";
    if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(node)) return label->getString();
    for (engine::Node* child : node->getChildren()) {
        const std::string found = captionOf(child);
        if (!found.empty()) return found;
    }
    return "";
}

using huanxiangButtonsTest = widgettest::WidgetPictureFixture;

TEST_F(huanxiangButtonsTest, EachButtonCarriesItsTagItsCaptionAndItsCallback) {
    Presses presses;
    const engine::ObjectCallback callback(&presses, &Presses::pressed);
    struct Case {
        engine::MenuItemSprite* item;
        int tag;
        std::string caption;
    };
    const std::vector<Case> cases = {
        {createBT_XUKONGBAOWU(callback), 0, u8"虚空宝库"},
        {createBT_ENTER(callback), 1, u8"进入"},
        {createBT_HELP(callback), 2, ""},
        {createBT_BAOXIAN(7, callback), 3, ""},
        {createBT_YINCANFUBENG(callback), 4, ""},
        {createBT_SHIGUANGFENGXI(callback), 5, u8"时空裂隙"},
        {createBT_SHIKONGSAIZI(callback), 6, u8"随机幻象"},
        {createBT_FUHUO(callback), 7, u8"复活"},
        {createBT_JIESHUTIAOZHAN(callback), 8, u8"结束挑战"},
    };
    engine::Menu* menu = engine::Menu::create();
    float x = 90;
    for (const Case& c : cases) {
        ASSERT_NE(c.item, nullptr) << c.tag;
        EXPECT_EQ(c.item->getTag(), c.tag);
        EXPECT_EQ(captionOf(c.item->getNormalImage()), c.caption) << c.tag;
        EXPECT_TRUE(c.item->isEnabled()) << c.tag;
        EXPECT_GT(c.item->getContentSize().width, 0) << c.tag;
        c.item->activate();
        c.item->setPosition(x, c.tag % 2 == 0 ? 420 : 220);
        x += 95;
        menu->addChild(c.item);
    }
    std::vector<int> all;
    for (const Case& c : cases) all.push_back(c.tag);
    EXPECT_EQ(presses.tags, all);
    menu->setPosition(0, 0);
    scene()->addChild(menu);
    snapshot("huanxiang_buttons");
}

TEST_F(huanxiangButtonsTest, TheChestIsDisabledWithoutAReward) {
    EXPECT_FALSE(createBT_BAOXIAN(-1, engine::ObjectCallback())->isEnabled());
    EXPECT_TRUE(createBT_BAOXIAN(0, engine::ObjectCallback())->isEnabled());
}

TEST_F(huanxiangButtonsTest, TheArrowsSwingOutAndBackForever) {
    for (bool right : {true, false}) {
        engine::Sprite* arrow = engine::Sprite::create("ui/commoncopy/n_fuben01.png");
        ASSERT_NE(arrow, nullptr);
        arrow->setPosition(100, 100);
        scene()->addChild(arrow);
        arrow->runAction(createArrowAction(right));
        const float out = right ? 110.0f : 90.0f;
        frames(19);  // 0.3 s, the first frame starting the action
        EXPECT_NEAR(arrow->getPosition().x, out, 0.6f) << right;
        frames(18);  // 0.6 s: back, half faded and fading on
        EXPECT_NEAR(arrow->getPosition().x, 100, 0.6f) << right;
        EXPECT_LT(arrow->getOpacity(), 255) << right;
        frames(30);  // 1.1 s: out again in the second round
        EXPECT_NEAR(arrow->getPosition().x, out, 0.6f) << right;
        EXPECT_EQ(arrow->numberOfRunningActions(), 1u);
        arrow->removeFromParent();
    }
}

}  // namespace
