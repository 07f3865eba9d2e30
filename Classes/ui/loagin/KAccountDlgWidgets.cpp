/*
 * Builds the window, buttons, titles and input rows that account dialogs are put together from. A
 * form with fields starts with addWindow, gets its list from addFieldPanel, and then calls addRow
 * and addFieldBox for each field. Finished pieces are attached to their parent straight away,
 * except those from createCaptionButton and createEditBox, which the caller must place. Where a
 * builder returns null for a failed piece, whatever it attached before that stays with its parent.
 */
#include "ui/loagin/KAccountDlgWidgets.h"

#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KUiScrollLayer.h"

namespace KAccountDlgWidgets {

namespace {
const char* const kCaptionButton = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kFrame = "ui/login/n_denglu08.png";
const char* const kFrameMark = "ui/login/n_denglu07.png";
const char* const kRowImage = "ui/login/n_denglu03.png";
const char* const kCaptionFont = "ui/n_fnt_font/xinxi2.fnt";
const int kFrameWidth = 390;
const int kFrameHeight = 464;
}  // namespace

qorFontSetting fieldFont() {
    qorFontSetting font;
    font.setFontType(qorUtil::getFontNameChinese());
    font.setFontSize(24);
    font.setFontColor(engine::Color3(232, 230, 211));
    return font;
}

engine::Sprite* addWindow(engine::Node* dialog, const char* file, engine::Menu** menu) {
    // The menu pointer is written only on full success, so after a null result the caller's
    // variable still has its old value. If just the menu fails, the window is already a child of
    // the dialog.
    engine::Sprite* window = engine::Sprite::create(file);
    if (window == nullptr) return nullptr;
    dialog->addChild(window);
    engine::Menu* buttons = engine::Menu::create();
    if (buttons == nullptr) return nullptr;
    // With the menu's origin on the window's origin, button positions can be given in window
    // coordinates, as the account centre does with (w - 56, h - 50) for its close button.
    buttons->setPosition(engine::Point(0, 0));
    window->addChild(buttons);
    *menu = buttons;
    return window;
}

engine::MenuItemSprite* addImageButton(engine::Menu* menu, const char* file,
                                       const engine::ObjectCallback& callback, const engine::Point& position,
                                       float sizeScale) {
    engine::MenuItemSprite* item =
        CQCommonClass::createMenuItemForButton(file, file, nullptr, nullptr, nullptr, callback, false, 0, 2);
    if (item == nullptr) return nullptr;
    item->setPosition(position);
    KTOVRA::setMenuItemSpriteSizeScale(item, sizeScale);
    menu->addChild(item);
    return item;
}

engine::MenuItemSprite* createCaptionButton(const char* gbkText, const engine::ObjectCallback& callback) {
    // The button is not added to a menu here, because the account centre places such buttons in a
    // scroll list and registers them in its item group.
    return CQCommonClass::createMenuItemForButton(kCaptionButton, kCaptionButton, nullptr,
                                                  qorUtil::atu_rtBuf(gbkText), kButtonFont, callback, false,
                                                  0, 2);
}

engine::BitmapFontLabel* addTitle(engine::Node* node, const char* gbkText, const char* fontFile,
                                  const engine::Point& position) {
    engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(gbkText), fontFile);
    if (title == nullptr) return nullptr;
    title->setPosition(position);
    node->addChild(title);
    return title;
}

KUiScrollLayer* addFieldPanel(engine::Sprite* window) {
    const float h = window->getContentSize().height;
    engine::NineSliceSprite* frame = KCocoUi::create9Sprite(kFrame, kFrameWidth, kFrameHeight, 0, 0);
    if (frame == nullptr) return nullptr;
    frame->setAnchorPoint(engine::Point(0, 0));
    // The frame is anchored at its lower left corner, so this puts its top edge 84 below the
    // window's top. In a window 600 high the bottom is at 600 - 84 - 464 = 52 and the top at 516.
    frame->setPosition(engine::Point(18, h - 84 - kFrameHeight));
    window->addChild(frame);
    engine::Sprite* mark = engine::Sprite::create(kFrameMark);
    if (mark == nullptr) return nullptr;
    mark->setAnchorPoint(engine::Point(0.5f, 0));
    // 195 is half of kFrameWidth, which centres the mark; it has to change along with that width.
    mark->setPosition(engine::Point(195, 3));
    frame->addChild(mark);

    KUiScrollLayer* list = KUiScrollLayer::create();
    if (list == nullptr) return nullptr;
    // Taking 16 off both sides and starting at (8, 8) leaves a border of 8 all round, giving a
    // list of 374 by 448.
    list->setContentSize(engine::Size(kFrameWidth - 16, kFrameHeight - 16));
    list->setPosition(engine::Point(8, 8));
    list->setLockScroll(5);
    frame->addChild(list);
    return list;
}

engine::Node* addRow(KUiScrollLayer* list, int index) {
    const float width = list->getContentSize().width;
    engine::Node* row = engine::Node::create();
    row->setContentSize(engine::Size(width, kRowHeight));
    // Row 0 sits at y 0 and each further row one kRowHeight lower, so indexes must be distinct or
    // rows cover each other.
    row->setPosition(engine::Point(0, -kRowHeight * index));
    list->addNode(row);
    engine::Sprite* image = engine::Sprite::create(kRowImage);
    if (image == nullptr) return nullptr;
    image->setAnchorPoint(engine::Point(0.5f, 1));
    // Anchored at its top centre, the picture hangs from the row's upper edge, whatever its own
    // height is.
    image->setPosition(engine::Point(width / 2, kRowHeight));
    row->addChild(image);
    return row;
}

engine::EditBox* addFieldBox(engine::Node* row, const char* gbkCaption, int maxLength) {
    engine::Sprite* background = engine::Sprite::create(KTOVRA::getResLoginEditBoxBg());
    if (background == nullptr) return nullptr;
    background->setAnchorPoint(engine::Point(0, 0.5f));
    background->setPosition(engine::Point(120, kRowHeight / 2));
    row->addChild(background);
    const engine::Size field = background->getContentSize();
    // The box is 32 narrower than its background and starts 16 further right, which leaves 16 free
    // at both ends. A background 240 wide covers 120 to 360, and its box is 208 wide and covers
    // 136 to 344.
    engine::EditBox* box = createEditBox(engine::Size(field.width - 32, field.height), maxLength);
    if (box == nullptr) return nullptr;
    box->setAnchorPoint(engine::Point(0, 0.5f));
    box->setPosition(engine::Point(136, kRowHeight / 2));
    row->addChild(box);
    engine::BitmapFontLabel* label =
        engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(gbkCaption), kCaptionFont);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Point(1, 0.5f));
    // The right-hand anchor makes captions of any length end at 116, 4 short of the background,
    // and grow to the left.
    label->setPosition(engine::Point(116, kRowHeight / 2));
    row->addChild(label);
    return box;
}

engine::EditBox* createEditBox(const engine::Size& size, int maxLength) {
    // The nine-slice is created without a picture; in addFieldBox the visible field is the
    // separate sprite added beneath the box.
    engine::EditBox* box = engine::EditBox::create(size, engine::NineSliceSprite::create());
    if (box == nullptr) return nullptr;
    const qorFontSetting font = fieldFont();
    box->setFont(font.getFontType(), static_cast<int>(font.getFontSize()));
    box->setFontColor(font.getFontColor());
    box->setMaxLength(maxLength);
    box->setReturnType(engine::EditBox::kReturnTypeDone);
    // The account centre takes touches at this same priority and swallows them. At a later
    // priority the box would be reached only after such a dialog and could not be tapped.
    box->setTouchPriority(qorUiTouchLayer::kTouchPriority);
    return box;
}

}  // namespace KAccountDlgWidgets
