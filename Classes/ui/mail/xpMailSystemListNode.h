// The system tab's mail list: its one button, "全部删除" for the page shown.
#pragma once

#include "ui/mail/xpMailListNode.h"

class xpMailSystemListNode : public xpMailListNode {
  public:
    static xpMailSystemListNode* create();
    xpMailSystemListNode() = default;

    void initListButton() override;
};
