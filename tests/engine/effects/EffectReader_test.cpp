#include "engine/effects/EffectReader.h"

#include <gtest/gtest.h>

#include <limits>

#include "../render/VisualTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/effects/AnimationManager.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"

using namespace engine;

namespace {

const char* kEffect = R"({
  "root": { "type": "node", "name": "root", "position": [100, 50],
    "children": [
      { "type": "sprite", "name": "spark", "file": "spark.png", "anchor": [0, 0], "scale": 2, "opacity": 128,
        "rotation": 30, "z": 2, "tag": 7 },
      { "type": "label", "name": "caption", "text": "hit", "fontSize": 16, "visible": false }
    ] },
  "timelines": [
    { "name": "burst", "id": 3, "duration": 1,
      "tracks": [ { "node": "spark", "property": "position", "keys": [ { "time": 0, "value": [0, 0] },
                                                                       { "time": 0.5, "value": [10, 20] } ] },
                  { "node": "caption", "property": "visible", "keys": [ { "time": 0.25, "value": true } ] } ] },
    { "name": "fade", "id": 4,
      "tracks": [ { "node": "spark", "property": "opacity", "keys": [ { "time": 0, "value": 255 },
                                                                      { "time": 1, "value": 0 } ] } ] }
  ] })";

class EffectReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Clock::getInstance().useManualTime();
        Director::getInstance()->reset();
        Director::getInstance()->setRenderingEnabled(false);
        m_pScene = Scene::create();
        Director::getInstance()->runWithScene(m_pScene);
        visualtest::writeSolidPng(m_dir.file("spark.png"), 4, 4, Color4(255, 255, 0, 255));
        visualtest::writeText(m_dir.file("burst.json"), kEffect);
        EffectReader::setRootPath(m_dir.path());
    }
    void TearDown() override {
        Director::getInstance()->reset();
        Director::getInstance()->setRenderingEnabled(true);
        PoolManager::drainMainPool();
        Textures::getInstance().removeAllTextures();
        EffectReader::setRootPath("");
    }
    visualtest::TempDir m_dir;
    Scene* m_pScene = nullptr;
};

}  // namespace

TEST_F(EffectReaderTest, ReadsTheTreeWithItsProperties) {
    Node* root = EffectReader::readNodeGraph("burst.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getPosition(), Point(100, 50));
    ASSERT_EQ(root->getChildrenCount(), 2u);
    Sprite* spark = dynamic_cast<Sprite*>(root->getChildByTag(7));
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->getZOrder(), 2);
    EXPECT_EQ(spark->getScaleY(), 2);
    EXPECT_EQ(spark->getRotation(), 30);
    EXPECT_EQ(spark->getOpacity(), 128);
    EXPECT_EQ(spark->getAnchorPoint(), Point(0, 0));
    AnimationManager* m = dynamic_cast<AnimationManager*>(root->getUserObject());
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->getTimelines().size(), 2u);
    EXPECT_EQ(m->getTimelines()[0].name, "burst");
    EXPECT_EQ(m->getTimelines()[1].id, 4);
    EXPECT_FLOAT_EQ(m->getTimelines()[1].duration, 1.0f) << "the last key when no duration is given";
    EXPECT_FALSE(m->getNodeByName("caption")->isVisible());
}

TEST_F(EffectReaderTest, RunningATimelineStartsAtOnceAndFollowsItsKeys) {
    Node* root = EffectReader::readNodeGraph("burst.json");
    m_pScene->addChild(root);
    AnimationManager* m = dynamic_cast<AnimationManager*>(root->getUserObject());
    Node* spark = m->getNodeByName("spark");
    Node* caption = m->getNodeByName("caption");
    spark->setPosition(99, 99);
    ASSERT_TRUE(m->runByName("burst"));
    EXPECT_EQ(spark->getPosition(), Point(0, 0)) << "the start values show at once";
    Director::getInstance()->stepFrame(0.25f);
    EXPECT_EQ(spark->getPosition(), Point(5, 10));
    EXPECT_TRUE(caption->isVisible());
    Director::getInstance()->stepFrame(0.5f);
    EXPECT_EQ(spark->getPosition(), Point(10, 20));

    ASSERT_TRUE(m->runById(4));
    EXPECT_EQ(m->getRunningTimelineName(), "fade");
    EXPECT_EQ(root->numberOfRunningActions(), 1u) << "the earlier timeline stopped";
    Director::getInstance()->stepFrame(0.5f);
    EXPECT_EQ(dynamic_cast<Sprite*>(spark)->getOpacity(), 127);
    EXPECT_FALSE(m->runByName("absent"));
    EXPECT_FALSE(m->runById(99));
}

TEST_F(EffectReaderTest, MissingOrMalformedFilesGiveNull) {
    EXPECT_EQ(EffectReader::readNodeGraph("absent.json"), nullptr);
    EXPECT_EQ(EffectReader::readNodeGraph("../burst.json"), nullptr);
    const char* bad[] = {
        "not json",
        "[1, 2]",
        R"({"root": {"type": "wheel"}})",
        R"({"root": {"type": "sprite", "file": "absent.png"}})",
        R"({"root": {"type": "sprite", "file": "../spark.png"}})",
        R"({"root": {"position": [1]}})",
        R"({"root": {"children": [ {"opacity": 300} ]}})",
        R"({"root": {}, "timelines": [ {"name": "t", "tracks": [ {"node": "x", "property": "colour", "keys": []} ]} ]})",
        R"({"root": {}, "timelines": [ {"name": "t", "tracks": [ {"node": "x", "property": "rotation",
             "keys": [ {"time": 1, "value": 0}, {"time": 0.5, "value": 1} ]} ]} ]})",
        R"({"root": {}, "timelines": [ {"name": "t", "duration": 0.1, "tracks": [ {"node": "x",
             "property": "rotation", "keys": [ {"time": 1, "value": 0} ]} ]} ]})",
    };
    for (const char* text : bad) EXPECT_EQ(EffectReader::readNodeGraphFromText(text), nullptr) << text;
}

TEST_F(EffectReaderTest, NumbersOutsideTheIntRangeAreHeldToIt) {
    // z orders beyond the int range take its ends; opacities between keys far
    // apart stay within a byte.
    Node* root = EffectReader::readNodeGraphFromText(R"({"root": {"children": [
        {"name": "far", "z": 1e30}, {"name": "near", "z": -1e30}, {"name": "mid", "z": 2.7}]}})");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 3u);
    EXPECT_EQ(root->getChildren()[0]->getZOrder(), std::numeric_limits<int>::min());
    EXPECT_EQ(root->getChildren()[1]->getZOrder(), 2);
    EXPECT_EQ(root->getChildren()[2]->getZOrder(), std::numeric_limits<int>::max());

    Node* faded = EffectReader::readNodeGraphFromText(R"({"root": {"children": [
        {"type": "sprite", "name": "spark", "file": "spark.png"}]},
      "timelines": [ {"name": "t", "id": 1, "tracks": [ {"node": "spark", "property": "opacity",
        "keys": [ {"time": 0, "value": -3e38}, {"time": 1, "value": 3e38} ]} ]} ]})");
    ASSERT_NE(faded, nullptr);
    m_pScene->addChild(faded);
    auto* m = dynamic_cast<AnimationManager*>(faded->getUserObject());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->runById(1));
    for (int i = 0; i < 4; ++i) Director::getInstance()->stepFrame(0.25f);
    EXPECT_EQ(dynamic_cast<Sprite*>(faded->getChildren()[0])->getOpacity(), 255);
}
