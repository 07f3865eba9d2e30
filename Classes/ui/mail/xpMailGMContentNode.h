// The GM tab's panel. Reading: like a system mail (the sender, the text with
// its post time and attachment, "提取" and "删除"). Writing, a problem report:
// the receiver box preset to "GM", the problem-type button that opens the
// picker, the text box and "发送", which sends the report (38/17) titled with
// the chosen type.
#pragma once

#include "ui/mail/xpMailContentNode.h"

class xpMailGMContentNode : public xpMailContentNode {
  public:
    // The problem types; the button's tag is the type chosen.
    static constexpr int kNoType = 0;
    static constexpr int kTypeCount = 4;
    // The name of a type (GBK; "问题类型" for none or an unknown one).
    static const char* bugTypeText(int type);

    static xpMailGMContentNode* create();
    xpMailGMContentNode() = default;

    void updateMailDetail(const _xpMailDetailDesc& desc) override;
    void initContentTop(const _xpMailDetailDesc& desc) override;
    void initContentButton(const _xpMailDetailDesc& desc) override;
    // Refused with a notice unless the receiver reads exactly "GM".
    void onClickDown_Send(engine::Object* sender) override;

    // The picker of the problem types, hanging below the button.
    void onClickDown_BugType(engine::Object* sender);
    // The picker's choice: the button shows the type and keeps it as its tag.
    void updateBugItemType(int type);

    // The problem-type button while a report form shows, else null.
    engine::MenuItemSprite* getBugTypeItem() const { return m_pBugTypeItem; }

  private:
    engine::MenuItemSprite* m_pBugTypeItem = nullptr;  // in the header, while a form shows
};
