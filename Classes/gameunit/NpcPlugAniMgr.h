// The two adornment queues of one NPC: one drawn in front of its figure,
// one behind it.
#pragma once

#include "engine/base/Object.h"

class NpcPlugAniQueue;

class NpcPlugAniMgr : public engine::Object {
  public:
    static NpcPlugAniMgr* create();
    NpcPlugAniMgr();
    ~NpcPlugAniMgr() override;

    NpcPlugAniQueue* getFrontAniQueue() const { return m_pFront; }
    NpcPlugAniQueue* getBackAniQueue() const { return m_pBack; }

  private:
    NpcPlugAniQueue* m_pFront;  // retained
    NpcPlugAniQueue* m_pBack;   // retained
};
