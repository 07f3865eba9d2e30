// Fixture for the mercenary screens: the activity fixture's scene, loopback
// game server, settled downloads, fresh role, touches, label lookups, reply
// waits and pictures, with the
// role's mercenaries read from records, the audio log and the notices
// emptied, and the shared popup and guide flags put back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "support/sptAni/SptAniSetWriter.h"
#include "qor/base/NotifyManager.h"
#include "ui/activity/xpShareData.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace yongbingtest {

class YongBingFixture : public activitytest::ActivityFixture {
  protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        resetShared();
    }
    void TearDown() override {
        resetShared();
        ActivityFixture::TearDown();
    }
    static void resetShared() {
        engine::AudioEngine::getInstance()->clearCallLog();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        xpShareData* share = xpShareData::shareXpShareData();
        share->setGetNewMerShow(0);
        share->setNewMerGuide(0);
    }

    // A mercenary read from its record and appended to the role's list.
    xpYongBingDes* addMercenary(const records::MercenaryRecord& record) {
        records::RecordStream in(record.rows());
        xpYongBingDes* mercenary = xpYongBingDes::create();
        mercenary->load(in.get());
        EXPECT_FALSE(in.overRead());
        role()->m_pMercenaries->addObject(mercenary);
        return mercenary;
    }
    // A mercenary of that id with that many slots, all empty.
    xpYongBingDes* mercenaryWithSlots(int id, int slots) {
        records::MercenaryRecord record;
        record.id = id;
        record.skills = records::Rows{records::i8(slots)};
        for (int i = 0; i < slots; ++i) record.skills.push_back(records::i8(0));
        return addMercenary(record);
    }
    static records::Rows skill(int id, int slot, int category = 9) {
        records::SkillRecord record;
        record.id = id;
        record.slot = slot;
        record.byteE = category;
        return record.rows();
    }
    static bool played(const std::string& file) {
        const std::vector<std::string>& calls = engine::AudioEngine::getInstance()->callLog();
        return std::any_of(calls.begin(), calls.end(),
                           [&file](const std::string& call) { return call.find(file) != std::string::npos; });
    }
    // The animation set of that id on the resource server: a role figure.
    void serveFigure(int aniId) {
        const std::string id = std::to_string(aniId);
        ASSERT_FALSE(sptAni::writeSet(servedPath() + "imageresource/" + id, id, sptAni::roleFigure(30)).empty());
    }
    // A tap on the middle of the node, in design points.
    static void tapCentre(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        const engine::Point at = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        tap(at.x, at.y);
    }
    // The first queued floating notice's text, "" when none.
    static std::string floatingNotice() {
        CQNotifyMsg* notice = NotifyManager::shareNotifyManager()->frontNotifyMsgStringOnly();
        return notice != nullptr ? notice->getMsg() : std::string();
    }
};

}  // namespace yongbingtest
