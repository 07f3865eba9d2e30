// The tip-prompt manager: the one object behind the tip-prompt layer.
#pragma once

class xpTipToTargetManagement {
  public:
    static xpTipToTargetManagement* sharexpTipToTargetManagement();

    xpTipToTargetManagement(const xpTipToTargetManagement&) = delete;
    xpTipToTargetManagement& operator=(const xpTipToTargetManagement&) = delete;

  private:
    xpTipToTargetManagement() = default;
};
