// The two-button question dialog: a message in colour-tag rich text over a
// fixed background, two captioned buttons (tags 1 and 2) and a close button.
// A captioned button calls back with its tag and closes the dialog; the close
// button closes it without a call. The dialog answers at most once: the first
// press of any of its buttons disables both captioned buttons.
#pragma once

#include <string>

#include "qor/base/CQNotifyMsg.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Action;
class MenuItemSprite;
class Node;
class Object;
}  // namespace engine

class xpNotifyDlgBox : public qorUiTouchLayer {
  public:
    static xpNotifyDlgBox* create(const std::string& text, const std::string& leftCaption,
                                  const std::string& rightCaption, engine::Object* target,
                                  SEL_NotifyMsg selector);
    xpNotifyDlgBox();
    ~xpNotifyDlgBox() override;

    // Removes the dialog once the closing scale is done (or missing).
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;

    // Builds the dialog and centres it on the window. The target is not retained.
    virtual void initCommon(const std::string& text, const std::string& leftCaption,
                            const std::string& rightCaption, engine::Object* target, SEL_NotifyMsg selector);
    virtual void onClose(engine::Object* sender);
    // The first call starts the closing; later calls do nothing.
    virtual void exitAction();
    virtual engine::Node* getBoxNode() const { return m_pBoxNode; }
    virtual void setBoxNode(engine::Node* node) { m_pBoxNode = node; }

    void onClickButton(engine::Object* sender);

    engine::Node* getMessageHolder() const { return m_pMessageHolder; }
    engine::MenuItemSprite* getLeftButton() const { return m_pLeft; }
    engine::MenuItemSprite* getRightButton() const { return m_pRight; }
    engine::MenuItemSprite* getCloseButton() const { return m_pClose; }
    bool isClosing() const { return m_bClosing; }

    static constexpr const char* kBackground = "ui/login/n_denglu06.png";
    static constexpr const char* kButtonPicture = "ui/kuaisurukou/n_kuaisurukou05.png";

  private:
    // Both captioned buttons off, so nothing answers after the first press.
    void disableAnswers();

    bool m_bClosing = false;
    engine::Action* m_pExitAction = nullptr;  // retained
    engine::Node* m_pBoxNode = nullptr;       // child
    engine::Object* m_pTarget = nullptr;      // not retained
    SEL_NotifyMsg m_pSelector = nullptr;
    engine::Node* m_pMessageHolder = nullptr;  // child of the box node
    engine::MenuItemSprite* m_pLeft = nullptr;
    engine::MenuItemSprite* m_pRight = nullptr;
    engine::MenuItemSprite* m_pClose = nullptr;
};
