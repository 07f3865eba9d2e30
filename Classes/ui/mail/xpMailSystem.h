// The system tab of the mail box (mail type -1): the mail the game sends,
// read, its attachment taken, deleted one by one or a page at a time.
#pragma once

#include "ui/mail/xpMailProtocolManagement.h"

class xpMailSystem : public xpMailProtocolManagement {
  public:
    static xpMailSystem* create();

    int getMailType() const override { return kSystemMail; }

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
    xpMailSystem() = default;
};
