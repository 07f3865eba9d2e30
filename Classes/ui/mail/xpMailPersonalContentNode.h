// The personal tab's panel. Reading: the sender, the text as it came, "回复"
// and "删除". Writing: the receiver box, the text box and "发送", which sends
// the mail (38/5) titled with the first five characters of its text.
#pragma once

#include <string>

#include "ui/mail/xpMailContentNode.h"

class xpMailPersonalContentNode : public xpMailContentNode {
  public:
    static xpMailPersonalContentNode* create();
    xpMailPersonalContentNode() = default;

    void updateMailDetail(const _xpMailDetailDesc& desc) override;
    void initContentTop(const _xpMailDetailDesc& desc) override;
    void initContentButton(const _xpMailDetailDesc& desc) override;
    // Sends what the form holds; nothing is checked here (the server decides).
    void onClickDown_Send(engine::Object* sender) override;
    // The receiver box's text and placeholder both become the name.
    virtual void setReplyReceiveName(const std::string& name);

    // "回复": an empty writing form addressed to the shown mail's sender.
    void onClickDown_Reply(engine::Object* sender);

    // The title of a mail: the first five characters of its text (all of a shorter one).
    static std::string titleOf(const std::string& content);
};
