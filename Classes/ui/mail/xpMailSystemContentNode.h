// The system tab's panel, always in the reading form: the sender, the text
// with its post time and attachment, "提取" (only for a mail with an
// attachment) and "删除".
#pragma once

#include "ui/mail/xpMailContentNode.h"

class xpMailSystemContentNode : public xpMailContentNode {
  public:
    static xpMailSystemContentNode* create();
    xpMailSystemContentNode() = default;

    void updateMailDetail(const _xpMailDetailDesc& desc) override;
    void initContentTop(const _xpMailDetailDesc& desc) override;
    void initContentButton(const _xpMailDetailDesc& desc) override;
};
