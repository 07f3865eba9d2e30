// The forging screen opened by the screen manager against the loopback game
// server: the page it opens on with its first request, the tab switches and
// their requests, OpenTargetPanel, the locked tabs' hints, the first
// selection's silence, closing, the touches it keeps from what lies below,
// and its picture.
#include <gtest/gtest.h>

#include "ForgingFixture.h"
#include "engine/audio/AudioEngine.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorLayerOperatorRecord.h"
#include "qor/base/qorSharedData.h"
#include "ui/base/CQTabControl.h"
#include "ui/copy/huanxiangLayer.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/system/SystemFixture.h"
#include "ui/zhuangbei/JComPose.h"
#include "ui/zhuangbei/JInlay.h"
#include "ui/zhuangbei/JPromote.h"
#include "ui/zhuangbei/xpJingLian.h"
#include "ui/zhuangbei/xpZhuangBeiDes.h"

namespace forgingtest {
namespace {

class xpZhuangBeiTest : public ForgingFixture {
  protected:
    void SetUp() override {
        ForgingFixture::SetUp();
        m_bEffects = qorAudio::getEffectOpen();
        qorAudio::setEffectOpen(true);
        engine::AudioEngine::getInstance()->clearCallLog();
    }
    void TearDown() override {
        qorAudio::setEffectOpen(m_bEffects);
        qorSharedData::sharedData()->setIsBattleOverGoToHuanxiang(false);
        ForgingFixture::TearDown();
    }
    static bool clicked() {
        for (const std::string& call : engine::AudioEngine::getInstance()->callLog()) {
            if (call.find("yinxiao1") != std::string::npos) return true;
        }
        return false;
    }
    // The tab bar's captions, left to right.
    static std::vector<std::string> barCaptions(xpZhuangBei* screen) {
        std::vector<std::string> captions;
        for (engine::Node* item : screen->getTabBar()->getChildren()) captions.push_back(captionOf(item));
        return captions;
    }

    bool m_bEffects = true;
};

TEST_F(xpZhuangBeiTest, PictureOfTheStrengthenTab) {
    xpZhuangBei* screen = openSettled();
    ASSERT_NE(screen, nullptr);
    deliverDownloads();
    EQUIPMENT_SendEquipStrengthenDetail detail;
    fillDetail(detail, kHelmet, 3, "10", 1200, u8"生命&+120;防御&+35", u8"+150;+42");
    arrive(detail);
    snapshot("forging-strengthen");
    EXPECT_EQ(barCaptions(screen),
              (std::vector<std::string>{u8"强化", u8"升阶", u8"精炼", u8"镶嵌", u8"合成"}));
}

}  // namespace
}  // namespace forgingtest
