// The panel on the right of a mail tab: a header row, a text area that
// scrolls up and down, and a row of buttons. In reading mode (0) it shows one
// mail, in writing mode (1) a form for a new one. It asks to take the shown
// mail's attachment (38/9) and to delete it (38/11), and shows the
// attachment's icon once its file is there. The tabs derive their own panel
// and draw it from the forms below in updateMailDetail.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/ui/EditBoxDelegate.h"
#include "ui/base/IQorUiScrollLayerDelegate.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/mail/xpMailRecords.h"

namespace engine {
class EditBox;
class Menu;
class MenuItemSprite;
class NineSliceSprite;
class Sprite;
}  // namespace engine
class Input;
class qorUiScrollLayer;

template <typename T>
T* xpMailNewContentNode();

class xpMailContentNode : public qorUiTouchLayer,
                          public engine::EditBoxDelegate,
                          public IQorUiScrollLayerDelegate {
  public:
    static constexpr int kReading = 0;
    static constexpr int kWriting = 1;

    // The panel with its frame and text area, drawing no form.
    static xpMailContentNode* create();
    // Cancels the icon downloads it asked for.
    ~xpMailContentNode() override;

    // Keeps the record; derived panels draw it.
    virtual void updateMailDetail(const _xpMailDetailDesc& desc);
    virtual void initContentTop(const _xpMailDetailDesc& desc) { (void)desc; }
    virtual void initContentButton(const _xpMailDetailDesc& desc) { (void)desc; }
    // The edit box's events, logged (never the text typed).
    virtual void editBoxEditingDidBegin(engine::EditBox* box);
    virtual void editBoxEditingDidEnd(engine::EditBox* box);
    virtual void editBoxTextChanged(engine::EditBox* box, const std::string& text);
    virtual void editBoxReturn(engine::EditBox* box);
    // The mode, then the empty record drawn: an empty reading panel or an empty form.
    virtual void setContentToNull(int mode);
    // "提取": asks for the shown mail's attachment (no wait); nothing for no mail.
    virtual void onClickDown_PickUp(engine::Object* sender);
    // "删除": asks to delete the shown mail and remembers its id; nothing for no mail.
    virtual void onClickDown_Delete(engine::Object* sender);
    virtual void onClickDown_Send(engine::Object* sender) { (void)sender; }
    // The attachment's icon file is there (null when it could not be had).
    virtual void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int userData);

    void editingDidBegin(engine::EditBox* box) override { editBoxEditingDidBegin(box); }
    void editingDidEnd(engine::EditBox* box) override { editBoxEditingDidEnd(box); }
    void textChanged(engine::EditBox* box, const std::string& text) override {
        editBoxTextChanged(box, text);
    }
    void returned(engine::EditBox* box) override { editBoxReturn(box); }

    // Touch on, not swallowing.
    void onEnter() override;
    // The icon downloads it waits for are cancelled.
    void onExit() override;
    // Claims every touch; ends do nothing.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override { (void)touch; }

    // The panel, the background, the text area, the header row and the button row.
    void createContentUI();
    void setContentUIPostion(const engine::Point& position) { (void)position; }
    // The text area measures a rich text by the lines it hangs below its origin.
    engine::Rect getNodeBoundBox(engine::Node* child) override;

    int getMode() const { return m_nMode; }
    void setMode(int mode) { m_nMode = mode; }
    // True once setContentToNull emptied the panel and no mail was shown since.
    bool isEmpty() const { return m_bEmpty; }
    const _xpMailDetailDesc& getDetail() const { return m_detail; }
    // The id the last "删除" sent, taken (then -1 until the next one); -1 when none.
    int takeDeletingMailId();

    engine::Sprite* getContentBg() const { return m_pContentBg; }
    engine::NineSliceSprite* getContentArea() const { return m_pContentArea; }
    engine::Node* getHeader() const { return m_pHeader; }
    engine::Node* getButtonNode() const { return m_pButtonNode; }
    qorUiScrollLayer* getContentScroll() const { return m_pContentScroll; }
    engine::Sprite* getIconFrame() const { return m_pIconFrame; }
    engine::EditBox* getReceiverBox() const { return m_pReceiverBox; }
    Input* getInput() const { return m_pInput; }

    static constexpr const char* kButtonImage = "ui/n_gongyong/n_jiemian23.png";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu1.fnt";
    static constexpr const char* kCountFont = "ui/fnt_font/shuzi01.fnt";

  protected:
    template <typename T>
    friend T* xpMailNewContentNode();
    xpMailContentNode();

    // Takes the form down: the writing box, the text area's, the buttons' and
    // the icon frame's children, with the header's too when asked; the icon
    // downloads of the last mail are cancelled.
    void clearForm(bool header);
    void clearHeader();
    // "【发件人】" and the record's sender.
    void initSenderHeader(const _xpMailDetailDesc& desc);
    // "【收件人】" and the receiver box (empty, at most 12 characters).
    void initReceiverHeader();
    // The text with backslash-n line breaks, the post time and, when the mail
    // has one, the attachment block with its icon asked for.
    void initFullReadingText(const _xpMailDetailDesc& desc);
    // The text alone, unchanged.
    void initShortReadingText(const _xpMailDetailDesc& desc);
    // The multi-line text box over the whole text area.
    void initWritingBox();
    // The form's two buttons in one menu (a null caption leaves that side
    // empty); the left one is returned through left, the right one through right.
    void initButtons(const char* leftCaption, const engine::ObjectCallback& leftCallback,
                     const char* rightCaption, const engine::ObjectCallback& rightCallback,
                     engine::MenuItemSprite** left = nullptr, engine::MenuItemSprite** right = nullptr);
    // "提取" (hidden and disabled for a mail without attachment) and "删除".
    void initPickUpAndDeleteButtons(const _xpMailDetailDesc& desc);
    // "发送" alone, on the right.
    void initSendButton();
    // The whole panel of a tab that writes, drawn again for the record: the
    // form taken down with its header, the record kept, the header and the
    // buttons of the mode, then the reading text (full or short) or the
    // writing box.
    void drawForm(const _xpMailDetailDesc& desc, bool fullReadingText);

    engine::Sprite* m_pContentBg = nullptr;             // a child
    engine::NineSliceSprite* m_pContentArea = nullptr;  // a child of the panel
    engine::Node* m_pHeader = nullptr;                  // a child of the background
    engine::Node* m_pButtonNode = nullptr;              // a child of the background
    qorUiScrollLayer* m_pContentScroll = nullptr;       // a child of the text area
    engine::Sprite* m_pIconFrame = nullptr;             // retained
    engine::EditBox* m_pReceiverBox = nullptr;          // in the header, while a form shows
    Input* m_pInput = nullptr;                          // in the text area, while a form shows
    int m_nMode = kReading;
    _xpMailDetailDesc m_detail;

  private:
    bool m_bEmpty = false;
    int m_nDeletingMailId = -1;
};

// The create() of a derived panel: constructed, initialised, its UI built, autoreleased.
template <typename T>
T* xpMailNewContentNode() {
    T* node = new T();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->createContentUI();
    node->autorelease();
    return node;
}
