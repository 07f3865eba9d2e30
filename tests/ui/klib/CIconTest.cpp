// Icons, icon buttons, cool-downs and downloaded pictures: the placement and
// price tables, timers on the engine clock, and icons fetched from the
// loopback resource server (including ones that left the stage first).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Clock.h"
#include "engine/menu/Menu.h"
#include "engine/shader/Shaders.h"
#include "engine/sprite/Sprite.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/klib/CD.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/CIconButton.h"
#include "ui/klib/DownloadImage.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KlibResFixture.h"

namespace {

using KTOVRA::CIcon;

// Finds a shared shader by key, so that tests can compare it by pointer with the one a node draws
// with. The result of sharedSpeShader() is dropped: it is called for its effect, ahead of the
// lookup.
engine::ShaderProgram* program(const char* name) {
    qorSpeShader::sharedSpeShader();
    return engine::Shaders::getInstance().programForKey(name);
}

// A bare node with a size and no picture, enough for a placement that is worked out from sizes.
engine::Node* sized(float w, float h) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(w, h));
    return node;
}

void advanceMs(int64_t ms) {
    // The clock counts in microseconds: 1900 ms becomes 1,900,000.
    engine::Clock::getInstance().advance(ms * 1000);
}

// Adds nothing to the resource fixture but a name. The placement and cool-down tests need no
// server or scene and use plain TEST.
class CIconTest : public klibtest::KlibResFixture {};

}  // namespace

TEST(CIconPlacement, SquareOrEqualHeightCentresElseHangs) {
    struct Case {
        float slotW, slotH, iconW, iconH, anchorY, x, y;
    };
    // A square slot, or an icon as high as its slot, puts the icon's middle on the slot's middle.
    // Otherwise the icon hangs by its top edge, 4 below the slot's top: in the first row 120 - 4 =
    // 116.
    const Case cases[] = {
        {100, 120, 100, 100, 1.0f, 50, 116},
        {100, 100, 100, 100, 0.5f, 50, 50},
        {100, 100, 60, 80, 0.5f, 50, 50},
        {100, 120, 80, 120, 0.5f, 50, 60},
    };
    for (const Case& c : cases) {
        engine::Node* slot = sized(c.slotW, c.slotH);
        engine::Node* icon = sized(c.iconW, c.iconH);
        CIcon::fixIconPosition(slot, icon);
        EXPECT_FLOAT_EQ(icon->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(icon->getAnchorPoint().y, c.anchorY);
        EXPECT_FLOAT_EQ(icon->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(icon->getPositionY(), c.y);
    }
    CIcon::fixIconPosition(nullptr, sized(1, 1));  // nothing
}

TEST(CoolDown, PriceTableAndTimersOnTheEngineClock) {
    // With manual time the clock moves only by the advanceMs() steps below, so the expected
    // seconds are exact.
    engine::Clock::getInstance().useManualTime();
    struct Price {
        int time, unit, fee, token;
    };
    // The token price is the fee times the units begun: 121 / 60 counts as 3 units, so 3 x 5 = 15,
    // and 61 / 60 as 2, so 2 x 2 = 4. A unit of 0 gives 0 instead of a division by zero.
    const Price prices[] = {
        {120, 0, 5, 0}, {120, 60, 5, 10}, {121, 60, 5, 15}, {61, 60, 2, 4}, {0, 60, 5, 0}};
    for (const Price& p : prices) {
        KTOVRA::CD cd;
        cd.initWithVal(p.time, 1, 0, p.unit, p.fee);
        EXPECT_EQ(cd.computeToken(), p.token) << p.time << " / " << p.unit;
    }
    // What the screens offer: only a price above 0 that a diamond count holds.
    struct Offer {
        int time, unit, fee;
        // Empty means that no price is offered, which clearPrice() keeps apart from the plain 0 of
        // computeToken().
        std::optional<int32_t> price;
    };
    // The last two rows are the limit: INT32_MAX units at a fee of 1 still fit in 32 bits, at a
    // fee of 2 they no longer do. In the row of three negatives the signs of time and unit cancel,
    // but 2 x -5 is still below 0.
    const Offer offers[] = {{121, 60, 5, 15},
                            {120, 0, 5, std::nullopt},
                            {120, -60, 5, std::nullopt},
                            {120, 60, -15, std::nullopt},
                            {120, 60, 0, std::nullopt},
                            {0, 60, 5, std::nullopt},
                            {-120, -60, -5, std::nullopt},
                            {INT32_MAX, 1, 2, std::nullopt},
                            {INT32_MAX, 1, 1, INT32_MAX}};
    for (const Offer& o : offers) {
        KTOVRA::CD cd;
        cd.initWithVal(o.time, 1, 0, o.unit, o.fee);
        EXPECT_EQ(cd.clearPrice(), o.price) << o.time << " / " << o.unit << " x " << o.fee;
    }

    KTOVRA::CD cd;
    cd.initWithVal(10, 1, 33, 60, 2);
    advanceMs(1900);
    cd.runtime();
    EXPECT_EQ(cd.getCdTime(), 9);  // whole seconds only
    EXPECT_TRUE(cd.isCold());
    // Far more time than the 9 seconds left: the count stops at 0 and does not go negative.
    advanceMs(20000);
    cd.runtime();
    EXPECT_EQ(cd.getCdTime(), 0);
    EXPECT_FALSE(cd.isCold());

    // Unlike the timer above, which ran down to 0 and stopped being cold, one that starts at 0
    // stays cold. So isCold() can't be replaced by a test for time left.
    KTOVRA::CD free;
    free.initWithVal(0, 1, 0, 60, 2);
    advanceMs(5000);
    free.runtime();
    EXPECT_TRUE(free.isCold());  // a time of 0 is left alone

    // A start of 0 or below is never counted, so -3 stays -3 and is not raised to 0.
    for (int start : {0, -3}) {
        KTOVRA::CountDown idle;
        idle.initWithVal(start);
        advanceMs(5000);
        idle.runtime();
        EXPECT_EQ(idle.getCurCountDown(), start);
    }
    KTOVRA::CountDown count;
    count.initWithVal(5);
    // Two whole seconds of the 2.5 count, so 5 becomes 3. The next step overshoots and ends at 0.
    advanceMs(2500);
    count.runtime();
    EXPECT_EQ(count.getCurCountDown(), 3);
    advanceMs(9000);
    count.runtime();
    EXPECT_EQ(count.getCurCountDown(), 0);
}

// Icon 7 stays on the stage until its picture arrives, while icon 8 leaves first. The size comes
// from the background from the start, so a layout need not wait for the download.
TEST_F(CIconTest, IconShowsTheBackgroundThenTheDeliveredIcon) {
    startReady();
    serveIcon(7, "ui/klib/quadrants_100x100.png");
    serveIcon(8, "ui/klib/quadrants_100x100.png");
    CIcon* icon = CIcon::create(7, "ui/klib/slot_100x120.png");
    ASSERT_NE(icon, nullptr);
    icon->setPosition(200, 300);
    scene()->addChild(icon);
    CIcon* gone = CIcon::create(8, "ui/klib/slot_100x120.png");
    scene()->addChild(gone);
    EXPECT_EQ(icon->getSpt(), nullptr);
    EXPECT_EQ(icon->getContentSize().height, 120);

    gone->removeFromParent();  // leaves the stage (and is freed) before the delivery
    // The scene's removal may have freed the icon, so the pointer is cleared to keep later lines
    // from using it.
    gone = nullptr;
    deliver();
    ASSERT_NE(icon->getSpt(), nullptr);
    EXPECT_EQ(icon->getSpt()->getParent(), icon);
    EXPECT_FLOAT_EQ(icon->getSpt()->getPositionY(), 116);  // hanging from the top
    // One child only: the icon has taken the place of the background.
    EXPECT_EQ(icon->getChildrenCount(), 1u);

    // Already cached: shown right after create; no icon for a negative id.
    CIcon* cached = CIcon::create(7, "ui/klib/slot_100x100.png");
    // No deliver() comes between create() and this check, so the picture must come from what the
    // first icon fetched. This slot is square, hence the centre at 50 and not the hanging
    // position.
    ASSERT_NE(cached->getSpt(), nullptr);
    EXPECT_FLOAT_EQ(cached->getSpt()->getPositionY(), 50);
    cached->setPosition(400, 300);
    scene()->addChild(cached);
    // A negative id still gives a usable node, just without a picture. A background that does not
    // load, as below, gives no node at all.
    EXPECT_EQ(CIcon::create(-1)->getSpt(), nullptr);
    EXPECT_EQ(CIcon::create(3, "ui/klib/none.png"), nullptr);
    snapshot("kui_icons");
    scene()->removeAllChildren();
}

TEST_F(CIconTest, IconButtonLooksAndUpdate) {
    startReady();
    serveIcon(9, "ui/klib/quadrants_100x100.png");
    KTOVRA::CIconButton* button =
        KTOVRA::CIconButton::create(9, engine::ObjectCallback(), "ui/klib/slot_100x120.png");
    ASSERT_NE(button, nullptr);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    button->setPosition(300, 300);
    menu->addChild(button);
    scene()->addChild(menu);

    // The three images are slots that live as long as the button. A delivery swaps only the
    // picture inside them, so these pointers stay good after deliver().
    engine::Node* normal = button->getNormalImage();
    engine::Node* selected = button->getSelectedImage();
    engine::Node* disabled = button->getDisabledImage();
    ASSERT_EQ(normal->getChildrenCount(), 1u);  // not cached: the background twice
    EXPECT_EQ(normal->getChildren()[0]->getContentSize().height, 120);
    // The pressed look is 1.1 times as large and moved back by half of the growth, to stay centred
    // on the 100 x 120 slot: 100 x -0.1 / 2 = -5 and 120 x -0.1 / 2 = -6.
    EXPECT_FLOAT_EQ(selected->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(selected->getPositionX(), -5);
    EXPECT_FLOAT_EQ(selected->getPositionY(), -6);
    EXPECT_EQ(selected->getShaderProgram(), program(qorSpeShader::kLightShader));
    EXPECT_EQ(selected->getChildren()[0]->getShaderProgram(), program(qorSpeShader::kLightShader));
    EXPECT_EQ(disabled->getShaderProgram(), program(qorSpeShader::kGrayShader));

    deliver();
    for (engine::Node* image : {normal, selected, disabled}) {
        ASSERT_EQ(image->getChildrenCount(), 1u);
        EXPECT_EQ(image->getChildren()[0]->getContentSize().height, 100);
        EXPECT_FLOAT_EQ(image->getChildren()[0]->getPositionY(), 116);
    }
    // The delivered pictures are new nodes, so each needs the shader of its state set again.
    EXPECT_EQ(selected->getChildren()[0]->getShaderProgram(), program(qorSpeShader::kLightShader));
    EXPECT_EQ(disabled->getChildren()[0]->getShaderProgram(), program(qorSpeShader::kGrayShader));
    EXPECT_NE(normal->getChildren()[0]->getShaderProgram(), program(qorSpeShader::kGrayShader));

    // An update whose file does not load stops at the first picture.
    KTOVRA::updateIconButton(button, "ui/klib/none.png");
    EXPECT_EQ(normal->getChildrenCount(), 0u);
    EXPECT_EQ(selected->getChildrenCount(), 1u);

    engine::MenuItemSprite* plain =
        KTOVRA::createIconButton("ui/klib/quadrants_100x100.png", engine::ObjectCallback());
    ASSERT_NE(plain, nullptr);
    auto* lit = static_cast<engine::Sprite*>(plain->getSelectedImage());
    ASSERT_EQ(lit->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(lit->getChildren()[0]->getPositionX(), 42);  // the default slot is 84 x 84
    // The same centring as for the button above, here 42 x -0.1 = -4.2.
    EXPECT_FLOAT_EQ(lit->getPositionX(), 84 / 2 * (1 - 1.1f));
    EXPECT_EQ(plain->getDisabledImage()->getChildren()[0]->getShaderProgram(),
              program(qorSpeShader::kGrayShader));
    EXPECT_EQ(KTOVRA::createCQCommonClassButton(nullptr, engine::ObjectCallback()), nullptr);
    // Puts the first button in its pressed look and, below, the second in its disabled one, so
    // that the snapshot shows both.
    button->selected();
    plain->setPosition(500, 300);
    plain->setEnabled(false);
    menu->addChild(plain);
    snapshot("kui_icon_buttons");
    scene()->removeAllChildren();
}

TEST_F(CIconTest, DownloadImageScaleAndRectangle) {
    struct Case {
        float scale;
        // Without a rectangle, create() is given a null pointer and the whole picture is shown.
        bool hasRect;
        engine::Rect rect;
        engine::Rect shown;  // the sprite's texture rectangle
        float spriteScale, width, height;
    };
    // The picture is 100 x 100. A negative scale means that the rectangle is given in scaled
    // units: 10 / 0.5 = 20, and the size 50 / 0.5 = 100 is cut to the 80 left in the picture. With
    // a positive scale the rectangle is in picture pixels. Too large a size is cut at the edge, as
    // 80 to 40 and 30, while a negative origin moves to 0 and the size stays 30.
    const Case cases[] = {
        {-0.5f, true, {10, 10, 50, 50}, {20, 20, 80, 80}, 0.5f, 40, 40},
        {0.5f, true, {10, 10, 50, 50}, {10, 10, 50, 50}, 0.5f, 25, 25},
        {1, true, {60, 70, 80, 80}, {60, 70, 40, 30}, 1, 40, 30},
        {1, true, {-10, -5, 30, 30}, {0, 0, 30, 30}, 1, 30, 30},
        {2, false, {}, {0, 0, 100, 100}, 2, 200, 200},
    };
    const std::string picture = fixture("ui/klib/quadrants_100x100.png");
    for (const Case& c : cases) {
        KTOVRA::DownloadImage* image =
            KTOVRA::DownloadImage::create(-1, c.scale, c.hasRect ? &c.rect : nullptr, false);
        EXPECT_EQ(image->getSpt(), nullptr);  // id -1 stays empty
        EXPECT_EQ(image->getContentSize().width, 0);
        // The id of -1 starts no download, so the test hands over a local file as if it had
        // arrived.
        image->onDownloaded(picture.c_str(), "itemimage/itemImage_1.png", 0);
        SCOPED_TRACE(c.scale);
        ASSERT_NE(image->getSpt(), nullptr);
        const engine::Rect& r = image->getSpt()->getTextureRect();
        EXPECT_FLOAT_EQ(r.origin.x, c.shown.origin.x);
        EXPECT_FLOAT_EQ(r.origin.y, c.shown.origin.y);
        EXPECT_FLOAT_EQ(r.size.width, c.shown.size.width);
        EXPECT_FLOAT_EQ(r.size.height, c.shown.size.height);
        EXPECT_FLOAT_EQ(image->getSpt()->getScaleX(), c.spriteScale);
        EXPECT_FLOAT_EQ(image->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(image->getContentSize().height, c.height);
        EXPECT_FLOAT_EQ(image->getSpt()->getPositionX(), c.width / 2);
    }

    // setScale only stores the scale for the next picture; grey draws grey.
    KTOVRA::DownloadImage* grey = KTOVRA::DownloadImage::create(-1, 1, nullptr, true);
    grey->setScale(0.25f);
    // The qualified call reads the scale of the node itself, which stays 1. The stored 0.25 shows
    // only in the next picture: 100 x 0.25 = 25.
    EXPECT_FLOAT_EQ(grey->engine::Node::getScale(), 1);
    grey->onDownloaded(picture.c_str(), "", 0);
    EXPECT_FLOAT_EQ(grey->getContentSize().width, 25);
    EXPECT_EQ(grey->getSpt()->getShaderProgram(), program(qorSpeShader::kGrayShader));
    engine::Sprite* before = grey->getSpt();
    grey->onDownloaded(fixture("ui/klib/none.png").c_str(), "", 0);  // does not load: nothing changes
    EXPECT_EQ(grey->getSpt(), before);
}

TEST_F(CIconTest, DownloadImageFromTheServerAndOneThatLeftFirst) {
    startReady();
    serveIcon(12, "ui/klib/quadrants_100x100.png");
    serveIcon(13, "ui/klib/quadrants_100x100.png");
    // Half of the picture's height, so that the content height of 50 below proves the rectangle
    // was applied to a downloaded picture too.
    engine::Rect rect(0, 50, 100, 50);
    KTOVRA::DownloadImage* image = KTOVRA::DownloadImage::create(12, 1, &rect, false);
    image->setPosition(300, 300);
    scene()->addChild(image);
    KTOVRA::DownloadImage* gone = KTOVRA::DownloadImage::create(13, 1, nullptr, false);
    scene()->addChild(gone);
    // Leaves before the delivery of id 13, which must then finish without touching this node.
    gone->removeFromParent();
    deliver();
    ASSERT_NE(image->getSpt(), nullptr);
    EXPECT_FLOAT_EQ(image->getContentSize().height, 50);
    snapshot("kui_download_image");
    scene()->removeAllChildren();
}
