// What the account form dialogs share: a modal layer at the screen centre
// that swallows every touch, an input lock that keeps OK from sending again
// for 5 s, the account handler that takes the dialog's one answer and lets
// every other message pass (a request that could not be sent releases the
// lock), and the exit and back buttons.
#pragma once

#include <string>

#include "AbstractData.h"
#include "net/protocol/ProtocolCreator.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KTOVRATouch.h"

class KUiScrollLayer;
namespace engine {
class EditBox;
class Menu;
class Object;
class Sprite;
}  // namespace engine

class KAccountFormDlg : public qorUiTouchLayer {
  public:
    static constexpr int kMainType = 10;
    static constexpr float kLockSeconds = 5;
    static constexpr int kMailLength = 64;
    // Longest wait of an exit for the answer.
    static constexpr float kAnswerWaitSeconds = 20;

    // Base behaviour, the per-frame update, then the account handler.
    void onEnter() override;
    void onExit() override;
    // Counts the input lock down.
    void update(float dt) override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;

    // True registers netProtocolCallback for the account messages at
    // priority 0; false drops every handler of the dialog.
    void setNetProtocolCallback(bool on);
    // The dialog's answer is handled and consumed; a request of the account
    // type that could not be sent releases the lock; the rest passes.
    bool netProtocolCallback(AbstractData* message);

    // Fades out and goes; the heads-up screen shows again. While the form's
    // request is out, the exit waits behind a busy circle for its answer (or
    // its failure), so new credentials the server took are never lost.
    void onClickExitButton(engine::Object* sender);
    // The account centre comes back in the dialog's place; it waits the same way.
    void onClickBackButton(engine::Object* sender);
    bool isAnswerPending() const { return m_bAnswerPending; }
    virtual void onClickOkButton(engine::Object* sender) = 0;

    KTOVRA::DisableTouch& getDisableTouch() { return m_disableTouch; }
    engine::Menu* getMenu() const { return m_pMenu; }

  protected:
    KAccountFormDlg() = default;
    // The base layer, touches claimed, the layer at the screen centre.
    bool initLayer();
    // The large form: the window, the exit button `exitInset` below its top
    // edge, the back button, the title and the framed field list; null when
    // something cannot be made.
    KUiScrollLayer* initFieldForm(const char* gbkTitle, float exitInset);
    // Field row `index` of the list with its caption and box (masked for a password).
    static engine::EditBox* addField(KUiScrollLayer* list, int index, const char* gbkCaption, int maxLength,
                                     bool masked);
    // OK at the bottom of the window.
    bool addOkButton();
    // The answer's sub type and what the dialog does with it.
    virtual int getAnswerSubType() const = 0;
    virtual void onAnswer(AbstractData* answer) = 0;
    // A new account request of the type, or null.
    template <typename T>
    static T* newRequest(int subType) {
        AbstractData* message = ProtocolCreator::New(kMainType, subType);
        T* request = dynamic_cast<T*>(message);
        if (request == nullptr) delete message;
        return request;
    }
    // Marks the request to wait for its reply, locks the input for 5 s and
    // sends it (the connection owns it from then on).
    void sendRequest(AbstractData* request);
    // A floating notice of the GBK text.
    static void notify(const char* gbkText);
    // The box's text in lower case ("" without a box).
    static std::string lowerText(const engine::EditBox* box);
    static std::string textOf(const engine::EditBox* box);

    // The exit or back the player asked for while the answer was out.
    void leaveWhenAnswered();

    KTOVRA::DisableTouch m_disableTouch;
    bool m_bAnswerPending = false;
    float m_fPendingSeconds = 0;
    void (KAccountFormDlg::*m_pPendingLeave)(engine::Object*) = nullptr;
    engine::Sprite* m_pWindow = nullptr;  // a child of the dialog
    engine::Menu* m_pMenu = nullptr;      // a child of the window
};

// The small forms with one mail box: OK wants a valid address, which the
// form remembers in the login data and sends; the server's answer text is
// shown and the form closes.
class KAccountMailFormDlg : public KAccountFormDlg {
  public:
    ~KAccountMailFormDlg() override;

    virtual engine::EditBox* getMailBox() const { return m_pMailBox; }
    virtual void setMailBox(engine::EditBox* box);

    void onClickOkButton(engine::Object* sender) override;

    // Printable ASCII without blanks, at most 64 bytes, one at sign after the
    // first character, a full stop at least two characters after it and two
    // to four characters after the last full stop.
    static bool isValidMail(const char* text);

  protected:
    KAccountMailFormDlg() = default;
    // The window, the exit button (its touch area scaled, then the button
    // at 0.6), the title, the mail box with its caption and OK.
    bool initMailForm(const char* gbkTitle, float exitSizeScale, bool whiteCaption);
    // The GBK notice for an address that is not valid.
    virtual const char* getInvalidMailText() const = 0;
    virtual void sendMail(const std::string& mail) = 0;
    // Remembers the address, then sends the request.
    void sendMailRequest(AbstractData* request, const std::string& mail);
    // The server's text (UTF-8 from the wire) as a floating notice; the form closes.
    void showAnswer(const std::string& text);

  private:
    engine::EditBox* m_pMailBox = nullptr;  // retained
};
