// The result layer of a battle; so far it keeps what it was made with and
// counts how often each kind was made. The replay hands the screen back its
// callback.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Array;
}
class qorSendCommonCopyReward;

// The reward of one battle, handed to the result layer.
struct qorBattlePrise {
    int money = 0;
    int exp = 0;
    int experience = 0;
};

// A member function of the replay target.
typedef void (engine::Object::*SEL_BattleReplayFunc)();

class qorBattleSucLayer : public engine::Layer {
  public:
    // The result layer of an ordinary battle or copy; the drop items are retained.
    static qorBattleSucLayer* create(const qorBattlePrise& prise, engine::Object* target,
                                     SEL_BattleReplayFunc replay, bool win, engine::Array* drops);
    // The result layer of a world-boss battle.
    static qorBattleSucLayer* createBossCopy(qorSendCommonCopyReward* reward);
    ~qorBattleSucLayer() override;

    // The replay button: the owner's replay callback.
    void replay();

    const qorBattlePrise& getPrise() const { return m_prise; }
    bool getWin() const { return m_bWin; }
    bool isBossCopy() const { return m_bBossCopy; }
    engine::Array* getDrops() const { return m_pDrops; }
    qorSendCommonCopyReward* getReward() const { return m_pReward; }

    static int s_nCreated;
    static int s_nBossCopyCreated;

  private:
    qorBattleSucLayer() = default;

    qorBattlePrise m_prise;
    engine::Object* m_pTarget = nullptr;  // borrowed: the screen holds this layer
    SEL_BattleReplayFunc m_pReplay = nullptr;
    bool m_bWin = false;
    bool m_bBossCopy = false;
    engine::Array* m_pDrops = nullptr;             // retained
    qorSendCommonCopyReward* m_pReward = nullptr;  // borrowed from the shared data
};
