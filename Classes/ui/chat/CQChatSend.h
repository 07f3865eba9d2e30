// The input bar of a chat page: an edit box of at most 80 characters, an
// expression button that pops up a picker of the chat expressions, and a send
// button that sends the text as a chat message to the page's channel (to the
// selected friend on the friend page). The edit box is made when the bar
// comes on the stage and goes with it, so unsent text goes when the window
// closes.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class EditBox;
class Menu;
class MenuItemSprite;
class NineSliceSprite;
}  // namespace engine

class CQChatSend : public qorUiTouchLayer {
  public:
    static constexpr int kSendButtonTag = 1;
    static constexpr int kPickerTag = 0x1000000;
    static constexpr int kMaxLength = 80;

    // Null when the bar cannot be made.
    static CQChatSend* create();

    bool init() override;
    // Nothing per frame.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    virtual int getChannel() const { return m_nChannel; }
    virtual void setChannel(int channel) { m_nChannel = channel; }
    // The page's channel: -1 world, -2 area, -3 guild, -8 the selected friend.
    virtual int getChannelFlag() const { return m_nChannelFlag; }
    virtual void setChannelFlag(int flag) { m_nChannelFlag = flag; }

    // Sends the typed text (22/1, no reply wait) and clears the box; an empty
    // text shows a notice instead, no selected friend keeps the text unsent.
    void SendMessage();
    static void _SendMessageCB(void* bar);
    // The send button (tag 1) sends.
    void onHandleMenuEvent(engine::Object* sender);
    void onClickAddExpressionButton(engine::Object* sender);
    // The expression picker on the node: one cell per expression, five to a
    // row; nothing shows when a cell cannot be made.
    void popupExpressionInputMenu(engine::Node* node);
    // Appends "#" and the cell's code to the typed text.
    void onClickExpressionButton(engine::Object* sender);
    void createInput();
    void removeInput();
    void attachWithIME() {}
    void detachWithIME() {}

    engine::EditBox* getEditBox() const { return m_pEditBox; }
    engine::MenuItemSprite* getExpressionButton() const { return m_pExpressionButton; }
    engine::MenuItemSprite* getSendButton() const { return m_pSendButton; }

  private:
    int m_nChannel = 0;
    int m_nChannelFlag = -1;
    engine::EditBox* m_pEditBox = nullptr;                // a child while on the stage
    engine::NineSliceSprite* m_pInputBg = nullptr;        // a child while on the stage
    engine::MenuItemSprite* m_pExpressionButton = nullptr;  // in the bar's menu
    engine::MenuItemSprite* m_pSendButton = nullptr;      // in the bar's menu
};
