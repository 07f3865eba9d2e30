// The radio line of the server list: pictures while pressed and released, its
// touch area, the caption and its look in a menu.
#include <gtest/gtest.h>

#include <string>

#include "MenuScriptFixture.h"
#include "WidgetPictureFixture.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/CQMenuItemRadio.h"

namespace {

const char* const kNormal = "ui/gongyong/ui_g28_01.png";
const char* const kSelected = "ui/gongyong/ui_g28_02.png";

}  // namespace

class CQMenuItemRadioTest : public widgettest::MenuScriptFixture {
  protected:
    CQMenuItemRadio* makeRadio(const char* text, int tag = 1) {
        CQMenuItemRadio* radio = CQMenuItemRadio::create(kNormal, kSelected, text, m_pClicks, &widgettest::ClickLog::onClick);
        if (radio != nullptr) radio->setTag(tag);
        return radio;
    }
    static bool showsSelected(CQMenuItemRadio* radio) {
        EXPECT_NE(radio->getNormalSprite()->isVisible(), radio->getSelectedSprite()->isVisible());
        return radio->getSelectedSprite()->isVisible();
    }
};

TEST_F(CQMenuItemRadioTest, SelectedWhilePressedNormalAfterTheRelease) {
    CQMenuItemRadio* radio = makeRadio(u8"一区 青龙");
    ASSERT_NE(radio, nullptr);
    EXPECT_FALSE(showsSelected(radio));
    radio->setAnchorPoint(engine::Point(0, 0));
    radio->setPosition(100, 100);
    engine::Menu* menu = engine::Menu::create(radio, nullptr);
    menu->setPosition(0, 0);
    scene()->addChild(menu);
    run("b120");
    EXPECT_TRUE(showsSelected(radio));
    EXPECT_EQ(m_pClicks->m_strLog, "");
    run("e");
    EXPECT_FALSE(showsSelected(radio));
    EXPECT_EQ(m_pClicks->m_strLog, "!A");
}

// Half the 960-point design window, as high as the picture (36), whatever the caption.
TEST_F(CQMenuItemRadioTest, TheTouchAreaIsHalfTheWindowUntilSetString) {
    for (const char* text : {u8"", u8"一", u8"一区 青龙 火爆 推荐 新服 一区 青龙 火爆 推荐 新服 一区 青龙 火爆"}) {
        SCOPED_TRACE(text);
        CQMenuItemRadio* radio = makeRadio(text);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->getContentSize(), engine::Size(480, 36));
        // The picture at the left middle, the caption black beside it.
        EXPECT_EQ(radio->getNormalSprite()->getPosition(), engine::Point(2, 18));
        EXPECT_EQ(radio->getLabel()->getPosition(), engine::Point(38, 18));
        EXPECT_EQ(radio->getLabel()->getColor(), engine::Color3(0, 0, 0));
    }
    CQMenuItemRadio* radio = makeRadio(u8"一");
    radio->setString(u8"二区 白虎");
    EXPECT_EQ(radio->getLabel()->getString(), std::string(u8"二区 白虎"));
    EXPECT_EQ(radio->getContentSize(),
              engine::Size(36 + radio->getLabel()->getContentSize().width, 36));
}

TEST_F(CQMenuItemRadioTest, AMissingPictureMakesNoItem) {
    EXPECT_EQ(CQMenuItemRadio::create("ui/gongyong/none.png", kSelected, "x", engine::ObjectCallback()), nullptr);
    EXPECT_EQ(CQMenuItemRadio::create(kNormal, nullptr, "x", engine::ObjectCallback()), nullptr);
}

class CQMenuItemRadioDrawTest : public widgettest::WidgetPictureFixture {};

// A server list of three lines on a light panel, the second one pressed.
TEST_F(CQMenuItemRadioDrawTest, ThreeLinesTheSecondPressed) {
    engine::ColorLayer* panel = engine::ColorLayer::create(engine::Color4(225, 215, 195, 255), 520, 170);
    panel->setPosition(220, 240);
    scene()->addChild(panel);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    const char* names[] = {u8"一区 青龙", u8"二区 白虎", u8"三区 朱雀"};
    for (int i = 0; i < 3; ++i) {
        CQMenuItemRadio* radio = CQMenuItemRadio::create(kNormal, kSelected, names[i], engine::ObjectCallback());
        ASSERT_NE(radio, nullptr);
        radio->setAnchorPoint(engine::Point(0, 0));
        radio->setPosition(240, 360 - 50 * i);
        menu->addChild(radio, 0, i);
    }
    scene()->addChild(menu);
    static_cast<engine::MenuItem*>(menu->getChildren()[1])->selected();
    snapshot("radio_lines");
    // The selected mark's dot in the middle of the second picture, none in the first.
    EXPECT_EQ(pixel(240 + 2 + 18, 310 + 18), engine::Color4(200, 80, 30, 255));
    EXPECT_EQ(pixel(240 + 2 + 18, 360 + 18), engine::Color4(235, 225, 205, 255));
    // Black caption pixels to the right of the pictures.
    int dark = 0;
    for (int x = 280; x < 400; ++x)
        for (int y = 360; y < 396; ++y) dark += pixel(x, y).r < 80 ? 1 : 0;
    EXPECT_GT(dark, 50);
}
