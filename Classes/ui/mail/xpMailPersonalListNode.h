// The personal tab's mail list: "写信", which opens an empty writing form in the
// tab's panel, and "全部删除" for the page shown.
#pragma once

#include "ui/mail/xpMailListNode.h"

class xpMailPersonalListNode : public xpMailListNode {
  public:
    static xpMailPersonalListNode* create();
    xpMailPersonalListNode() = default;

    void initListButton() override;
    // The owner's panel shows an empty writing form.
    void onClickDown_Write(engine::Object* sender) override;
};
