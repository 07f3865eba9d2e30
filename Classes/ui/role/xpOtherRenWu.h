// The screen of another player's details, made from a filled KNetPlayerInfo,
// which it retains. So far only a frame with the name, level and battle power.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class KNetPlayerInfo;

class xpOtherRenWu : public qorUiTouchLayer {
  public:
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 320;

    // Null for a null record or when the layer cannot be made.
    static xpOtherRenWu* create(KNetPlayerInfo* info);
    ~xpOtherRenWu() override;

    KNetPlayerInfo* getInfo() const { return m_pInfo; }

  private:
    bool initWithInfo(KNetPlayerInfo* info);

    KNetPlayerInfo* m_pInfo = nullptr;  // retained
};
