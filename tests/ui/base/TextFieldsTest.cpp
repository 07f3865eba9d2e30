// The game's text fields: the per-insertion limit, the keyboard layer's tap
// area and keyboard avoidance on the engine clock, the lighter keyboard
// layer, the plain touch layer's clean-up and the mirrored edit box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaShell.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImeDispatcher.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/KeyboardNotificationLayer.h"
#include "ui/base/WuiLayer.h"
#include "ui/base/WuiTextFieldTTF.h"
#include "ui/base/qorEditbox.h"
#include "ui/base/qorKeyboardNotificationLayer.h"

namespace {

// A keyboard layer with a field of its own size at the layer's origin.
class TrackLayer : public KeyboardNotificationLayer {
  public:
    // The field's anchor is set to (0, 0) and its size forced to the layer's, so the field and the
    // layer cover the same rectangle and the tests can work out lifts from the layer's position
    // alone. The layer is returned autoreleased; a test that removes it from the scene and still
    // reads it must retain it.
    static TrackLayer* create(const engine::Size& size) {
        TrackLayer* layer = new TrackLayer();
        layer->init();
        layer->setContentSize(size);
        layer->m_pTextField =
            WuiTextFieldTTF::textFieldWithPlaceHolder("", size, engine::TextAlignment::Left, "Helvetica", 20);
        layer->m_pTextField->setAnchorPoint(engine::Point(0, 0));
        layer->m_pTextField->setContentSize(size);
        layer->addChild(layer->m_pTextField);
        layer->autorelease();
        return layer;
    }
    std::string subtitle() override { return "track"; }
    // Only records the report and does not attach the field, so a test that needs the keyboard
    // attached must call attachWithIME itself.
    void onClickTrackNode(bool inside) override { m_vClicks.push_back(inside); }
    std::vector<bool> m_vClicks;
};

engine::ImeDispatcher* ime() {
    return engine::ImeDispatcher::getInstance();
}

void type(const char* text) {
    // The length passed is in bytes, not characters: five two-byte characters are sent as 10.
    ime()->insertText(text, static_cast<int>(std::string(text).size()));
}

// Entries marked lookupOnly are skipped, so only real calls count. SetUp clears the log, which
// makes the number that of the running test.
int keyboardOpens() {
    const auto calls = engine::JavaBridge::getInstance().callLog();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const engine::JavaBridge::Call& c) {
        return c.method == "openIMEKeyboard" && !c.lookupOnly;
    }));
}

}  // namespace

class TextFieldsTest : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        engine::JavaShell::getInstance().install();
        engine::JavaBridge::getInstance().clearCallLog();
        director()->setContentScaleFactor(1);
    }
    void TearDown() override {
        engine::JavaShell::getInstance().uninstall();
        director()->setContentScaleFactor(1);
        NoticeFixture::TearDown();
    }
    // A field at the scene's origin, attached to the keyboard.
    WuiTextFieldTTF* attachedField(int maxCount) {
        WuiTextFieldTTF* field = WuiTextFieldTTF::textFieldWithPlaceHolder("here", "Helvetica", 20);
        scene()->addChild(field);
        field->setMaxCount(maxCount);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(field->attachWithIME());
        return field;
    }
    // The member pointer picks which keyboard event is sent. Both rectangles start at the window's
    // bottom and span its 960 width, so a keyboard's top equals its height.
    static void keyboard(void (engine::ImeDispatcher::*event)(const engine::Rect&, const engine::Rect&, float),
                         float beginTop, float endTop, float duration = 0.5f) {
        (ime()->*event)(engine::Rect(0, 0, 960, beginTop), engine::Rect(0, 0, 960, endTop), duration);
    }
};

TEST_F(TextFieldsTest, InsertionLimitCountsEachInsertionInUtf8Characters) {
    WuiTextFieldTTF* field = attachedField(5);
    EXPECT_EQ(field->getReturnType(), 9);
    EXPECT_EQ(keyboardOpens(), 2);  // the engine's attach and the game's own request
    engine::LogCapture log;
    type("abcdef");
    // Six characters against a limit of five: the whole insertion is refused, not cut down to
    // five.
    EXPECT_STREQ(field->getString(), "");
    EXPECT_TRUE(log.contains("_calcCharCount(text):6 > m_nMaxCount:5"));
    type("abc");
    type("abc");
    // Two insertions of three pass although they total six, because the limit applies to each
    // insertion and not to the field's length.
    EXPECT_STREQ(field->getString(), "abcabc");
    // Five two-byte characters are five characters.
    type(u8"\u00e9\u00e9\u00e9\u00e9\u00e9");
    // 6 characters already there plus 5 accepted make 11; the next insertion of six is refused and
    // the count stays.
    EXPECT_EQ(field->getCharCount(), 11);
    type(u8"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9");
    EXPECT_EQ(field->getCharCount(), 11);
    // A leading newline passes and ends the input.
    type("\n");
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
}

TEST_F(TextFieldsTest, TapAreaGrowsSmallLayersLeftAndDown) {
    TrackLayer* layer = TrackLayer::create(engine::Size(40, 20));
    const engine::Rect rect = layer->getRect();
    // At scale 1 the least side is 88. Each short side grows by half of what it lacks, (88 - 40) /
    // 2 = 24 across and (88 - 20) / 2 = 34 down, and the origin moves by the same amount, so the
    // right and top edges stay where they were.
    EXPECT_EQ(rect.origin, engine::Point(-24, -34));
    EXPECT_EQ(rect.size, engine::Size(64, 54));
    // At scale 2 the least side is 44 points: 80 is enough across, 40 grows by (44 - 40) / 2 = 2.
    director()->setContentScaleFactor(2);
    // The growth is worked out in pixels and then divided by the scale: the 2 pixels become 1
    // point, giving a height of 21.
    EXPECT_EQ(layer->getRect().origin, engine::Point(0, -1));
    EXPECT_EQ(layer->getRect().size, engine::Size(40, 21));
    TrackLayer* small = TrackLayer::create(engine::Size(10, 10));
    // 10 points are 20 pixels, so each side grows by (44 - 20) / 2 = 12 pixels, or 6 points.
    EXPECT_EQ(small->getRect().origin, engine::Point(-6, -6));
    EXPECT_EQ(small->getRect().size, engine::Size(16, 16));
}

TEST_F(TextFieldsTest, TapsInsideClaimAndTapsOutsideReportFalse) {
    TrackLayer* layer = TrackLayer::create(engine::Size(200, 40));
    layer->setPosition(engine::Point(100, 100));
    scene()->addChild(layer);
    tap(150, 120);
    EXPECT_EQ(layer->getActive(), 1);
    EXPECT_EQ(layer->m_vClicks, std::vector<bool>{true});
    tap(700, 500);
    EXPECT_EQ(layer->getActive(), 0);
    // A tap outside clears the stored touch point to (-1, -1), and it is still reported, as false,
    // so the listener hears of both kinds.
    EXPECT_EQ(layer->getTouchPoint(), engine::Point(-1, -1));
    EXPECT_EQ(layer->m_vClicks, (std::vector<bool>{true, false}));
}

// The lift is the keyboard's top less the field's bottom: 300 - 100 = 200. It is capped where the
// field's top meets the window's: a field at 100 with height 40 can rise 640 - 140 = 500, though a
// top of 620 asks for 520. With a second keyboard the field already stands at 300, so a top of 400
// adds 100 and the shift totals 300.
TEST_F(TextFieldsTest, KeyboardLiftsTheMoveNodeAsFarAsTheWindowAllows) {
    struct Case {
        const char* name;
        float fieldY;
        std::vector<float> tops;  // keyboard tops shown one after the other (from 0)
        float lifted;             // where the move node stands afterwards
        float shift;
    };
    const Case cases[] = {
        {"keyboard below the field", 300, {200}, 0, 0},
        {"keyboard over the field", 100, {300}, 200, 200},
        {"tall keyboard stops at the window top", 100, {620}, 500, 500},
        {"a taller second keyboard adds the difference", 100, {300, 400}, 300, 300},
    };
    for (const Case& c : cases) {
        engine::Node* panel = engine::Node::create();
        scene()->addChild(panel);
        TrackLayer* layer = TrackLayer::create(engine::Size(200, 40));
        layer->setPosition(engine::Point(50, c.fieldY));
        panel->addChild(layer);
        layer->setMoveNode(panel);
        // The tap lands 10 points above the field's lower edge, so the layer has been touched
        // before the keyboard event arrives.
        tap(60, c.fieldY + 10);
        float before = 0;
        for (float top : c.tops) {
            keyboard(&engine::ImeDispatcher::dispatchKeyboardWillShow, before, top);
            before = top;
            // The move lasts half the keyboard's 0.5 s.
            frames(20);
        }
        EXPECT_FLOAT_EQ(panel->getPosition().y, c.lifted) << c.name;
        EXPECT_FLOAT_EQ(layer->getShift(), c.shift) << c.name;
        // Did-hide puts it back and keeps the shift; will-hide also clears it.
        keyboard(&engine::ImeDispatcher::dispatchKeyboardDidHide, before, 0);
        // No frames run after the event, so the panel is put back at once and not by a timed move.
        EXPECT_FLOAT_EQ(panel->getPosition().y, 0) << c.name;
        EXPECT_FLOAT_EQ(layer->getShift(), c.shift) << c.name;
        // The panel is back at 0, so the same scene point hits the field again.
        tap(60, c.fieldY + 10);
        keyboard(&engine::ImeDispatcher::dispatchKeyboardWillHide, before, 0);
        EXPECT_FLOAT_EQ(layer->getShift(), 0) << c.name;
        // Without this the layer would stay on the scene and take part in the next case's taps and
        // keyboard events.
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(TextFieldsTest, WithoutAMoveNodeTheFieldMovesAndLeavingTheSceneDetaches) {
    TrackLayer* layer = TrackLayer::create(engine::Size(200, 40));
    // The test reads the layer after removing it from the scene and running 60 more frames, so it
    // holds its own reference until the end.
    layer->retain();
    layer->setPosition(engine::Point(50, 100));
    scene()->addChild(layer);
    tap(60, 110);
    ASSERT_TRUE(layer->getTextField()->attachWithIME());
    // The longer duration of 1 second keeps the move unfinished after three frames. The full lift
    // would be 300 - 100 = 200, hence the bounds on midway.
    keyboard(&engine::ImeDispatcher::dispatchKeyboardWillShow, 0, 300, 1.0f);
    frames(3);
    // Still moving: leaving the scene stops the move where it is and detaches.
    const float midway = layer->getTextField()->getPosition().y;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 200);
    layer->removeFromParentAndCleanup(true);
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
    frames(60);
    // After 60 more frames the field has not moved, which shows that the move was ended and not
    // merely paused.
    EXPECT_FLOAT_EQ(layer->getTextField()->getPosition().y, midway);
    layer->release();
}

TEST_F(TextFieldsTest, LighterLayerTakesTenCharactersAndShiftsEveryChild) {
    qorKeyboardNotificationLayer* layer = qorKeyboardNotificationLayer::create();
    ASSERT_NE(layer, nullptr);
    scene()->addChild(layer);
    engine::TextField* field = layer->getTextField();
    field->setPosition(engine::Point(300, 100));
    engine::Node* other = engine::Node::create();
    other->setPosition(engine::Point(10, 10));
    layer->addChild(other);
    ASSERT_TRUE(field->attachWithIME());
    type("123456789");
    type("0");
    // Nine characters and then one reach exactly ten and are accepted; the next is refused. Here
    // the limit is on the field's total, unlike the per-insertion limit of the game's other field.
    EXPECT_STREQ(field->getString(), "1234567890");
    type("x");
    EXPECT_STREQ(field->getString(), "1234567890");

    // The field's position is its vertical centre, so its lower edge is half its height below 100.
    // The lift, 250 less that edge, is added to every child, including one that has nothing to do
    // with the text.
    const float bottom = 100 - field->getContentSize().height / 2;
    keyboard(&engine::ImeDispatcher::dispatchKeyboardWillShow, 0, 250);
    EXPECT_FLOAT_EQ(field->getPosition().y, 100 + (250 - bottom));
    EXPECT_FLOAT_EQ(other->getPosition().y, 10 + (250 - bottom));
    keyboard(&engine::ImeDispatcher::dispatchKeyboardWillHide, 250, 0);
    EXPECT_FLOAT_EQ(other->getPosition().y, 10 + (250 - bottom));
    // A keyboard that does not reach the field moves nothing.
    qorKeyboardNotificationLayer* high = qorKeyboardNotificationLayer::create();
    scene()->addChild(high);
    high->getTextField()->setPosition(engine::Point(300, 500));
    keyboard(&engine::ImeDispatcher::dispatchKeyboardWillShow, 0, 250);
    EXPECT_FLOAT_EQ(high->getTextField()->getPosition().y, 500);
}

TEST_F(TextFieldsTest, DestroyingAPlainLayerDropsWhatNothingUses) {
    engine::Textures& textures = engine::Textures::getInstance();
    engine::Sprite* shown = engine::Sprite::create("ui/common/loading.png");
    ASSERT_NE(shown, nullptr);
    scene()->addChild(shown);
    // Created without autorelease, so the test owns one reference and decides at which line the
    // layer is destroyed.
    WuiLayer* layer = new WuiLayer();
    layer->init();
    layer->addChild(engine::Sprite::create("ui/common/loading_bg.png"));
    scene()->addChild(layer);
    layer->removeFromParentAndCleanup(true);
    engine::PoolManager::drainMainPool();  // only the layer holds its sprite now
    // Leaving the scene is not enough to drop the texture: the layer is alive and still holds the
    // sprite that uses it.
    EXPECT_NE(textures.textureForKey("ui/common/loading_bg.png"), nullptr);
    // The last reference goes here. Destroying the layer frees its sprite and removes textures
    // that nothing uses, while loading.png stays because a sprite on the scene still shows it.
    layer->release();
    EXPECT_EQ(textures.textureForKey("ui/common/loading_bg.png"), nullptr);
    EXPECT_NE(textures.textureForKey("ui/common/loading.png"), nullptr);
}

TEST_F(TextFieldsTest, EditBoxMirrorsItsTextIntoTheLabel) {
    engine::NineSliceSprite* background = engine::NineSliceSprite::create("ui/common/qorblank.png");
    qorEditbox* box = qorEditbox::create(engine::Size(300, 50), background, nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    scene()->addChild(box);
    EXPECT_EQ(box->getInputString(), "");
    ASSERT_NE(box->getEditBox(), nullptr);
    // The edit box must be the last child, behind no sibling in the list.
    EXPECT_EQ(box->getChildren().back(), box->getEditBox());
    EXPECT_EQ(background->getContentSize(), engine::Size(300, 50));
    box->getEditBox()->typeText("abc");
    EXPECT_EQ(box->getInputString(), "abc");
    // The text is typed into the edit box only, so the label can show it only if the box copies it
    // across.
    EXPECT_STREQ(box->getLabel()->getString(), "abc");
}
