// The GM tab of the mail box (mail type -2): the mail exchanged with the game
// masters, read like system mail (an attachment can be taken), and problem
// reports written with "留言" and sent to them (38/17). An empty list page
// opens the report form.
#pragma once

#include "ui/mail/xpMailProtocolManagement.h"

class xpMailGM : public xpMailProtocolManagement {
  public:
    static xpMailGM* create();

    int getMailType() const override { return kGMMail; }

    // The notice; a report sent (code 0) leaves a fresh, empty form.
    void gMAIL_SendMailResult(MAIL_SendMailResult* result) override;
    // Reading mode, then the mail.
    void gMAIL_SendMailDetail(MAIL_SendMailDetail* detail) override;
    // The notice; on code 0 the mail drawn again without its attachment.
    void gMAIL_GetMailAttachmentResult(MAIL_GetMailAttachmentResult* result) override;
    void gMAIL_DeleteMailResult(MAIL_DeleteMailResult* result) override;
    void gMAIL_SendMailList(MAIL_SendMailList* list) override;

  protected:
    void initCommon() override;

  private:
    template <typename T>
    friend T* qorNewInitedLayer();
    xpMailGM() = default;
};
