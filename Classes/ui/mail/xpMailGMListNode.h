// The GM tab's mail list: "留言", which opens an empty report form in the
// tab's panel, and "全部删除" for the page shown.
#pragma once

#include "ui/mail/xpMailListNode.h"

class xpMailGMListNode : public xpMailListNode {
  public:
    static xpMailGMListNode* create();
    xpMailGMListNode() = default;

    void initListButton() override;
    // The owner's panel shows an empty report form.
    void onClickDown_Write(engine::Object* sender) override;
};
