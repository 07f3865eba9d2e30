// Turns a content node into a popup: centred on the window, a close button 5
// pixels inside the content's top-right corner, every touch swallowed, and a
// scale-and-fade pop-in and pop-out. What the content's own buttons do is the
// caller's business.
#pragma once

#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDelegate.h"

namespace engine {
class Action;
class Node;
class Object;
}  // namespace engine

class qorUiMessageBox : public engine::Sprite, public engine::TouchDelegate {
  public:
    // content must not be null; the caller adds the box to a layer.
    static qorUiMessageBox* createMessageBox(engine::Node* content);
    qorUiMessageBox() = default;
    ~qorUiMessageBox() override;

    // The close button on the content; nothing for a null content.
    void setButton(engine::Node* content);

    virtual void fadeOutClose();
    virtual void directClose();
    virtual void fadeInAction();
    // Claims every touch.
    bool touchBegan(engine::Touch* touch) override;

    // Registers (priority -128, swallowing), then pops in.
    void onEnter() override;
    void onExit() override;
    // Removes the box once the closing scale is done (or missing).
    void update(float dt) override;

    void onClose(engine::Object* sender);

    static constexpr const char* kClosePicture = "ui/gongyong/ui_g03.png";
    static constexpr int kTouchPriority = -128;

  private:
    engine::Action* m_pCloseAction = nullptr;  // retained
};
