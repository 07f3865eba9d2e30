// The personal tab of the mail box (mail type 0): the mail players send each
// other, read, answered with "回复", deleted one by one or a page at a time,
// and written with "写信". An empty list page opens the writing form.
#pragma once

#include "ui/mail/xpMailProtocolManagement.h"

class xpMailPersonal : public xpMailProtocolManagement {
  public:
    static xpMailPersonal* create();

    int getMailType() const override { return kPersonalMail; }

    // The notice; a mail sent (code 0) leaves a fresh, empty form.
    void gMAIL_SendMailResult(MAIL_SendMailResult* result) override;
    // Reading mode, then the mail.
    void gMAIL_SendMailDetail(MAIL_SendMailDetail* detail) override;
    void gMAIL_DeleteMailResult(MAIL_DeleteMailResult* result) override;
    void gMAIL_SendMailList(MAIL_SendMailList* list) override;

  protected:
    void initCommon() override;

  private:
    template <typename T>
    friend T* qorNewInitedLayer();
    xpMailPersonal() = default;
};
