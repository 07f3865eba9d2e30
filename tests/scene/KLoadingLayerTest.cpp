// The loading layer: its creeping bar on the engine clock, the run to the end
// and the callback, swallowed touches, a missing tip file, and its picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/draw/ProgressNode.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "scene/KLoadingLayer.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/chat/ChatManager.h"

namespace widgettest {
namespace {

// What the map scene does when the map is ready: finish the layer and drop its reference.
class SceneSide : public engine::Object {
  public:
    void onReady() {
        ++calls;
        layer->finish();
        layer->release();
        layer = nullptr;
    }
    KLoadingLayer* layer = nullptr;
    int calls = 0;
};

// A touch layer under the loading layer.
class Beneath : public engine::Layer {
  public:
    static Beneath* create() {
        Beneath* layer = new Beneath();
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool touchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    void registerWithTouchDispatcher() override {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, 0, false);
    }
    int touches = 0;
};

class KLoadingLayerTest : public WidgetPictureFixture {
  protected:
    void SetUp() override {
        WidgetPictureFixture::SetUp();
        // Only the picture test draws: the others step thousands of frames.
        director()->setRenderingEnabled(false);
        engine::random::srand48(11);
    }
    KLoadingLayer* show() {
        KLoadingLayer* layer = KLoadingLayer::create();
        if (layer != nullptr) scene()->addChild(layer, 128000);
        return layer;
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(KLoadingLayerTest, TheBarCreepsTowards80AndNeverGetsThere) {
    KLoadingLayer* layer = show();
    ASSERT_NE(nullptr, layer);
    EXPECT_TRUE(ChatManager::shareChatManager()->getDisablePopMessage());
    const struct {
        float at;
        float percent;
    } marks[] = {{4, 40}, {8, 60}, {12, 70}, {16, 75}};
    float elapsed = 0;
    for (const auto& mark : marks) {
        seconds(mark.at - elapsed);
        elapsed = mark.at;
        // Each step starts on the frame after the last one ended.
        EXPECT_NEAR(mark.percent, layer->getPercentage(), 0.6f) << mark.at;
    }
    seconds(120 - elapsed);
    EXPECT_LT(layer->getPercentage(), 80);
    EXPECT_GT(layer->getPercentage(), 79.9f);
    // The slider follows the bar.
    const engine::Rect& box = layer->getBarBox();
    const engine::Node* slider = layer->getChildren()[0]->getChildByTag(KLoadingLayer::kTagSlider);
    EXPECT_NEAR(box.getMinX() + box.size.width * layer->getPercentage() / 100, slider->getPositionX(), 0.5f);
    layer->removeFromParent();
    EXPECT_FALSE(ChatManager::shareChatManager()->getDisablePopMessage());
}

TEST_F(KLoadingLayerTest, RunningToTheEndCallsBackOnceAFrameAfterTheBarIsFull) {
    KLoadingLayer* layer = show();
    ASSERT_NE(nullptr, layer);
    SceneSide* side = new SceneSide();
    side->layer = layer;
    layer->retain();
    seconds(16.1f);
    ASSERT_NEAR(75, layer->getPercentage(), 0.6f);
    layer->setAutoRunto100(side, &SceneSide::onReady);
    // The bar runs to 99 in 1 s; the frame that finds it there sets it full.
    int toFull = 0;
    float before = 0;
    while (layer->getPercentage() < 100 && toFull < 200) {
        before = layer->getPercentage();
        frames(1);
        ++toFull;
    }
    EXPECT_NEAR(61, toFull, 1);
    EXPECT_GT(before, 98);
    EXPECT_LE(before, 99);
    EXPECT_EQ(0, side->calls);
    frames(1);
    // The bar was set to 100 on one frame; the callback came on the next,
    // removing and releasing the layer inside its own update.
    EXPECT_EQ(1, side->calls);
    EXPECT_EQ(nullptr, side->layer);
    frames(5);
    EXPECT_EQ(1, side->calls);
    side->release();
}

TEST_F(KLoadingLayerTest, TouchesAreSwallowedAndTheLoadingTextCycles) {
    Beneath* beneath = Beneath::create();
    scene()->addChild(beneath);
    beneath->setTouchEnabled(true);
    KLoadingLayer* layer = show();
    ASSERT_NE(nullptr, layer);
    tap(480, 320);
    tap(10, 630);
    EXPECT_EQ(0, beneath->touches);
    // The stops after "loading" change every quarter of a second.
    const std::string stop = u8"．";
    std::vector<std::string> shown;
    frames(7);
    for (int i = 0; i < 6; ++i) {
        frames(15);
        shown.push_back(layer->getLoadingText()->getString());
    }
    EXPECT_EQ((std::vector<std::string>{"loading" + stop, "loading" + stop + stop, "loading" + stop + stop + stop,
                                        "loading", "loading" + stop, "loading" + stop + stop}),
              shown);
    layer->removeFromParent();
    tap(480, 320);
    EXPECT_EQ(1, beneath->touches);
}

TEST_F(KLoadingLayerTest, CreateGivesNullWithoutATipFile) {
    // A resource folder with everything but the first tip file.
    enginetest::TempFolder folder;
    const std::string project = PROJECT_RESOURCES_DIR;
    auto copy = [&](const std::string& name) {
        std::ifstream in(project + "/" + name, std::ios::binary);
        folder.write(name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    };
    for (const char* name :
         {"ui/loading/n_laoding1.png", "ui/loading/n_laoding2.png", "ui/loading/n_laoding3.png",
          "ui/loading/n_laoding4.png", "ui/loading/n_laoding6.png", "ui/n_fnt_font/loading.fnt",
          "ui/n_fnt_font/loading.png", "animate/dutiao/dutiao.ani",
          "animate/dutiao/dutiao/effect.png", "animate/dutiao/dutiao/effect.anid", "loadmaptip.plist", "loadmaptip2.plist"}) {
        copy(name);
    }
    engine::Files& files = engine::Files::getInstance();
    files.setResourceRoot(folder.path());
    EXPECT_NE(nullptr, KLoadingLayer::create());
    std::remove((folder.path() + "/loadmaptip2.plist").c_str());
    EXPECT_EQ(nullptr, KLoadingLayer::create());
}

TEST_F(KLoadingLayerTest, PictureShowsTheBackgroundTheBarTheSliderAndTheMessage) {
    KLoadingLayer* layer = show();
    ASSERT_NE(nullptr, layer);
    const engine::Rect& box = layer->getBarBox();
    EXPECT_FLOAT_EQ(480, box.getMidX());
    EXPECT_FLOAT_EQ(80, box.getMidY());
    engine::Node* container = layer->getChildren()[0];
    engine::Node* slider = container->getChildByTag(KLoadingLayer::kTagSlider);
    ASSERT_NE(nullptr, slider);
    ASSERT_NE(nullptr, container->getChildByTag(KLoadingLayer::kTagMessage));
    director()->setRenderingEnabled(true);
    snapshot("loading_start");
    // The background fills the screen; the bar is still empty.
    EXPECT_GT(pixel(480, 320).r, 60);
    EXPECT_LT(pixel(300, 80).r, 100);
    EXPECT_NEAR(box.getMinX(), slider->getPositionX(), 2);
    // Held just short of full, where a full bar would remove the layer.
    layer->unscheduleUpdate();
    layer->getProgressBar()->stopAllActions();
    layer->getProgressBar()->setPercentage(99.999f);
    layer->update(0);
    layer->getProgressBar()->stopAllActions();
    layer->getProgressBar()->setPercentage(100);
    snapshot("loading_full");
    EXPECT_GT(pixel(300, 80).r, 180);
    EXPECT_GT(pixel(790, 80).r, 180);
    EXPECT_NEAR(box.getMaxX(), slider->getPositionX(), 0.5f);
}

}  // namespace
}  // namespace widgettest
