// Fixture for the adventure hall and its two pages: the guild screens'
// fixture with the hall opened by its own creator for a role in guild 12, the
// operation log on and the audio log empty; replies of the task info, the task
// list and the offer-reward list built from rows; the message boxes queued.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "COMMUNITY.h"
#include "GuildScreenFixture.h"
#include "OPERATION.h"
#include "engine/audio/AudioEngine.h"
#include "engine/label/LabelProtocol.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/qorLayerInfoNode.h"
#include "ui/base/xpOperLog.h"
#include "ui/guild/KGuildOfferRewardNode.h"
#include "ui/guild/xpGuildMaoXian.h"
#include "ui/guild/xpGuildMaoXianTask.h"
#include "ui/guild/xpGuildMaoXianTaskDesc.h"

namespace guildtest {

// One task of a task list reply.
struct TaskRow {
    int id;
    int type = 1;
    signed char quality = 1;
    int multiple = 1;
    signed char state = 0;
    int finishTime = 60;
    int contribute = 10;
    signed char rewardType = 1;
    int rewardValue = 100;
    int finishToken = 10;
};

// One offer reward of an offer list reply.
struct OfferRow {
    int id;
    std::string kind;  // UTF-8
    signed char action = 2;
    int vitality = 50;
    int reward = 20;
    std::string items = "[]";
    int activateToken = 30;
    int propToken = 8;
};

class MaoXianFixture : public GuildScreenFixture {
  protected:
    void SetUp() override {
        GuildScreenFixture::SetUp();
        // The hall's own creator; its relations and group stay the registry's.
        manager()->getLayerInfo(xpGuildMaoXian::kName)->setCreateLayerFunc(&qorCreateLayer<xpGuildMaoXian>);
        xpOperLog::sharedXpOperLog()->setClose(0);
        engine::AudioEngine::getInstance()->clearCallLog();
        TOVRA::Role::shareRole()->m_nGuildId = 12;
    }
    void TearDown() override {
        manager()->reset();
        frames(1);
        GuildScreenFixture::TearDown();
    }

    // The hall as the guild main screen opens it. The requests of its opening
    // are taken and, unless told not to, answered: an empty task list and the
    // task info of level 1 (which end the busy spinner that takes the taps).
    xpGuildMaoXian* openHall(bool answered = true) {
        auto* hall = dynamic_cast<xpGuildMaoXian*>(open(xpGuildMaoXian::kName));
        EXPECT_NE(hall, nullptr);
        EXPECT_TRUE(sent(32, 51).has_value());
        EXPECT_TRUE(sent(32, 49).has_value());
        if (answered) {
            auto list = taskList({});
            auto info = taskInfo(1, 1000, 5, 6, 20);
            EXPECT_TRUE(arrives(*list, 32, 51));
            EXPECT_TRUE(arrives(*info, 32, 49));
        }
        return hall;
    }
    // The offer tab chosen and its list answered.
    KGuildOfferRewardNode* showOffers(xpGuildMaoXian* hall, const std::vector<OfferRow>& rows) {
        hall->onClickDownXuanShang(nullptr);
        EXPECT_TRUE(sent(32, 61).has_value());
        auto list = offerList(rows);
        EXPECT_TRUE(arrives(*list, 32, 61));
        return hall->getOfferRewardPage();
    }

    static std::unique_ptr<COMMUNITY_SendCommunityTaskList> taskList(const std::vector<TaskRow>& rows,
                                                                     int remain = 4, int total = 5,
                                                                     int refreshTime = 3600) {
        auto made = std::make_unique<COMMUNITY_SendCommunityTaskList>();
        const int n = static_cast<int>(rows.size());
        DynArray<int> ids(n), types(n), multiples(n), finishTimes(n), contributes(n), values(n), tokens(n);
        DynArray<std::string> names(n);
        DynArray<signed char> qualities(n), states(n), rewardTypes(n);
        for (int i = 0; i < n; ++i) {
            const TaskRow& row = rows[static_cast<size_t>(i)];
            ids[i] = row.id;
            types[i] = row.type;
            names[i] = "t" + std::to_string(row.id);
            qualities[i] = row.quality;
            multiples[i] = row.multiple;
            states[i] = row.state;
            finishTimes[i] = row.finishTime;
            contributes[i] = row.contribute;
            rewardTypes[i] = row.rewardType;
            values[i] = row.rewardValue;
            tokens[i] = row.finishToken;
        }
        made->setTaskId(ids);
        made->setTypeId(types);
        made->setTaskName(names);
        made->setQualityType(qualities);
        made->setMultiple(multiples);
        made->setState(states);
        made->setFinishTime(finishTimes);
        made->setContribute(contributes);
        made->setRewardType(rewardTypes);
        made->setRewardValue(values);
        made->setFinishToken(tokens);
        made->setRemainTask(remain);
        made->setTotalTask(total);
        made->setRefreshTime(refreshTime);
        return made;
    }
    static std::unique_ptr<COMMUNITY_GetTaskInfoOk> taskInfo(int level, int upgradeMoney, int current,
                                                             int next, int refreshToken = 20) {
        auto made = std::make_unique<COMMUNITY_GetTaskInfoOk>();
        made->setLevel(level);
        made->setUpgradeMoney(upgradeMoney);
        made->setMoney(900);
        made->setCurrentTaskNum(current);
        made->setNextTaskNum(next);
        made->setRefreshToken(refreshToken);
        return made;
    }
    static std::unique_ptr<COMMUNITY_SendCommunityRewardList> offerList(const std::vector<OfferRow>& rows) {
        auto made = std::make_unique<COMMUNITY_SendCommunityRewardList>();
        const int n = static_cast<int>(rows.size());
        DynArray<int> ids(n), vitality(n), rewards(n), activate(n), prop(n);
        DynArray<std::string> kinds(n), items(n);
        DynArray<signed char> states(n), actions(n);
        for (int i = 0; i < n; ++i) {
            const OfferRow& row = rows[static_cast<size_t>(i)];
            ids[i] = row.id;
            kinds[i] = row.kind;
            vitality[i] = row.vitality;
            states[i] = 1;
            actions[i] = row.action;
            rewards[i] = row.reward;
            activate[i] = row.activateToken;
            prop[i] = row.propToken;
            items[i] = row.items;
        }
        made->setTaskId(ids);
        made->setTaskName(kinds);
        made->setVitality(vitality);
        made->setState(states);
        made->setAction(actions);
        made->setReward(rewards);
        made->setActivateToken(activate);
        made->setPropToken(prop);
        made->setRewardItems(items);
        return made;
    }

    // The message box queued last, taken with the others; null when none.
    static CQNotifyMsg* takeBox() {
        CQNotifyMsg* last = nullptr;
        NotifyManager* notices = NotifyManager::shareNotifyManager();
        for (unsigned int i = 0; i < notices->getNotifyMsgCount(); ++i) {
            CQNotifyMsg* box = notices->popNotifyMsgBox();
            if (box == nullptr) break;
            last = box;
        }
        return last;
    }
    // The operation logs sent so far, taken.
    int operLogs(int32_t id) {
        int n = 0;
        while (auto log = sent(20, 120, 300)) {
            EXPECT_EQ(log->as<OPERATION_ClientOperLog>()->getOperId(), id);
            ++n;
        }
        return n;
    }
    static bool showsPicture(engine::Sprite* sprite, const char* path) {
        return sprite != nullptr && sprite->getTexture() == engine::Textures::getInstance().addImage(path);
    }
    static std::string stringOf(engine::Node* label) {
        auto* text = dynamic_cast<engine::LabelProtocol*>(label);
        return text != nullptr && text->getString() != nullptr ? text->getString() : "";
    }
};

}  // namespace guildtest
