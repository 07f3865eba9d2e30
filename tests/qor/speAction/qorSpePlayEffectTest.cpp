// Delayed sound effects: played once after the delay when the file exists,
// the node gone after the stay.
#include <gtest/gtest.h>

#include <algorithm>

#include "SpeActionFixture.h"
#include "engine/audio/AudioEngine.h"
#include "qor/base/qorAudio.h"
#include "qor/speAction/qorSpePlayEffect.h"

namespace speactiontest {
namespace {

class SpePlayEffectTest : public SpeActionFixture {
  protected:
    void SetUp() override {
        SpeActionFixture::SetUp();
        // The audio engine is one shared instance, so calls logged by earlier tests would
        // otherwise be counted here.
        engine::AudioEngine::getInstance()->clearCallLog();
    }
    static int effectsPlayed() {
        const auto& log = engine::AudioEngine::getInstance()->callLog();
        // rfind with start 0 can match only at the beginning, which makes it a test for the
        // prefix.
        return int(std::count_if(log.begin(), log.end(),
                                 [](const std::string& call) { return call.rfind("playEffect(", 0) == 0; }));
    }
    // Finds the first sound node under the root, or null once it has gone, since the tests get no
    // pointer from playEffect.
    qorSpePlayEffect* soundNode() const {
        for (engine::Node* child : root()->getChildren()) {
            if (auto* node = dynamic_cast<qorSpePlayEffect*>(child)) return node;
        }
        return nullptr;
    }
};

TEST_F(SpePlayEffectTest, AnExistingSoundPlaysOnceAfterTheDelayAndTheNodeGoesAfterTheStay) {
    qorSpePlayEffect::playEffect("sound/yinxiao8.mp3", 0.5f, 1);
    qorSpePlayEffect* node = soundNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getFilePath(), std::string(PROJECT_RESOURCES_DIR) + "/sound/yinxiao8.mp3");
    // The delay of 0.5 s is ten steps of 0.05 s: silent after nine, played on the tenth.
    steps(9);
    EXPECT_EQ(effectsPlayed(), 0);
    steps(1);
    ASSERT_EQ(effectsPlayed(), 1);
    EXPECT_NE(engine::AudioEngine::getInstance()->callLog().back().find("sound/yinxiao8.mp3, false"),
              std::string::npos);
    // The stay of 1 s counts from the sound, so the node lasts 20 more steps and goes on the 30th.
    steps(19);
    EXPECT_NE(soundNode(), nullptr);
    steps(1);
    EXPECT_EQ(soundNode(), nullptr);
    EXPECT_EQ(effectsPlayed(), 1);
}

TEST_F(SpePlayEffectTest, AMissingSoundPlaysNothingAndTheNodeStillGoes) {
    const char* missing[] = {"sound/none.mp3", ""};
    for (const char* file : missing) {
        qorSpePlayEffect::playEffect(file, 0, 0.5f);
        ASSERT_NE(soundNode(), nullptr);
        // No delay and a stay of 0.5 s need ten steps; the eleventh leaves a margin.
        steps(11);
        EXPECT_EQ(soundNode(), nullptr) << file;
    }
    EXPECT_EQ(effectsPlayed(), 0);
}

}  // namespace
}  // namespace speactiontest
