// The common base of the three mail tabs (system, personal, GM): while shown
// a tab is registered for the MAIL messages (main type 38), asks for page 0
// of its list and hands each reply to its handler by sub type. It holds the
// tab's list node and detail panel, made anew each time it is shown.
#pragma once

#include "engine/scene/Node.h"

class AbstractData;
class MAIL_DeleteMailResult;
class MAIL_GetMailAttachmentResult;
class MAIL_NewMailNotify;
class MAIL_SendMailDetail;
class MAIL_SendMailList;
class MAIL_SendMailResult;
class xpMailContentNode;
class xpMailListNode;

class xpMailProtocolManagement : public engine::Node {
  public:
    static constexpr int kMainType = 38;
    // The mail types of the tabs.
    static constexpr int kSystemMail = -1;
    static constexpr int kPersonalMail = 0;
    static constexpr int kGMMail = -2;

    ~xpMailProtocolManagement() override;

    // Requests with no field set, not waiting (the widgets send their own, filled).
    virtual int rMAIL_SendMail();
    virtual int rMAIL_GetMailDetail();
    virtual int rMAIL_GetMailAttachment();
    virtual int rMAIL_DeleteMail();
    // The list page of that mail type, waiting for the reply.
    virtual int rMAIL_GetMailList(int page, int type);
    virtual int rMAIL_SendGMMail();
    virtual int rMAIL_DeletePageMail();

    // The result texts as floating notices; nothing else.
    virtual void gMAIL_SendMailResult(MAIL_SendMailResult* result);
    // The unread count to the role.
    virtual void gMAIL_NewMailNotify(MAIL_NewMailNotify* notify);
    virtual void gMAIL_SendMailDetail(MAIL_SendMailDetail* detail) { (void)detail; }
    virtual void gMAIL_GetMailAttachmentResult(MAIL_GetMailAttachmentResult* result);
    virtual void gMAIL_DeleteMailResult(MAIL_DeleteMailResult* result);
    virtual void gMAIL_SendMailList(MAIL_SendMailList* list) { (void)list; }

    // The registered handler of main type 38: consumes the MAIL messages the
    // tab acts on (1, 6, 8, 10, 12, 16, and 19 without effect) and passes
    // every other message on.
    bool handleSegmentFunc(AbstractData* message);

    // Makes the list node and the panel, registers, builds the buttons and asks for page 0.
    void onEnter() override;
    // Unregisters and lets the list node and the panel go.
    void onExit() override;

    // The tab's mail type.
    virtual int getMailType() const = 0;
    xpMailListNode* getListNode() const { return m_pListNode; }
    xpMailContentNode* getContentNode() const { return m_pContentNode; }

  protected:
    xpMailProtocolManagement() = default;

    // Makes the tab's list node and panel (setListAndContent holds and adds them).
    virtual void initCommon() = 0;
    virtual void initTitleList();
    virtual void initContentUI();
    void setListAndContent(xpMailListNode* list, xpMailContentNode* content);

    // What the tabs share of their handlers: a list reply shown in the list;
    // a detail shown in the panel; the shown mail drawn again without its
    // attachment; and a deletion's answer (the notice, then on code 0 the
    // title taken off or the page asked for again, and an empty panel).
    void showMailList(MAIL_SendMailList* list);
    void showMailDetail(MAIL_SendMailDetail* detail);
    // What the tabs that write share: a page without titles opens the
    // writing form before the list shows it; a detail always ends writing;
    // a mail sent (code 0) leaves a fresh, empty form after the notice.
    void showMailListOrForm(MAIL_SendMailList* list);
    void showMailDetailToRead(MAIL_SendMailDetail* detail);
    void freshFormAfterSend(MAIL_SendMailResult* result);
    void dropAttachment();
    // An attachment's answer: the notice, then on code 0 the mail without it.
    void applyAttachmentResult(MAIL_GetMailAttachmentResult* result);
    void applyDeleteResult(MAIL_DeleteMailResult* result);
    // The pages dropped and the page that should now show asked for: the same
    // page while later ones follow, else the one before, else none.
    void refetch();

    xpMailListNode* m_pListNode = nullptr;        // retained, a child while shown
    xpMailContentNode* m_pContentNode = nullptr;  // retained, a child while shown

  private:
    void releaseWidgets();
    // The message as the handler's class to the handler (a virtual call); false when it is not one.
    template <typename T>
    bool handleAs(AbstractData* message, void (xpMailProtocolManagement::*handler)(T*));
};

