#include "ui/loagin/CQAccountPanelParts.h"

#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/EditBox.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiTouchLayer.h"

namespace CQAccountPanelParts {

namespace {
const char* const kCaptionFont = "ui/fnt_font/dlwz.fnt";
const char* const kTitleFont = "ui/fnt_font/dbt.fnt";
const char* const kButtonFont = "ui/fnt_font/dan.fnt";
const char* const kFieldImage = "ui/common/ui_input_background.png";
const char* const kCloseImage = "ui/common/ui_g03.png";
const char* const kBackImage = "ui/common/ui_g05.png";
const char* const kButtonImage = "ui/common/ui_g01.png";
const char* const kTipImage = "ui/login/ui_zhzx09.png";
const float kFieldWidth = 343;
const float kFieldHeight = 55;
const int kFieldFontSize = 24;
const int kFieldMaxLength = 16;
const int kTipFontSize = 14;
const int kLight = 2;
const float kSlideSeconds = 0.2f;
}  // namespace

engine::Node* createBackground(engine::Node* panel) {
    engine::Node* background = qorUtil::createMessageBoxBg(kWidth, kHeight);
    if (background == nullptr) return nullptr;
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(engine::Point(0, 0));
    panel->setContentSize(background->getContentSize());
    return background;
}

engine::EditBox* addFieldRow(engine::Node* background, const char* caption, float y, bool masked,
                             engine::EditBoxDelegate* delegate) {
    engine::BitmapFontLabel* label =
        engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(caption), kCaptionFont);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Point(1, 0.5f));
    label->setPosition(engine::Point(200, y + kFieldHeight / 2));
    background->addChild(label);

    engine::NineSliceSprite* field = engine::NineSliceSprite::create(kFieldImage);
    if (field == nullptr) return nullptr;
    engine::EditBox* box = engine::EditBox::create(engine::Size(kFieldWidth, kFieldHeight), field);
    if (box == nullptr) return nullptr;
    box->setAnchorPoint(engine::Point(0, 0));
    box->setPosition(engine::Point(212, y));
    box->setFont(qorUtil::getFontNameChinese(), kFieldFontSize);
    box->setFontColor(engine::Color3(0, 0, 0));
    box->setPlaceHolder("");
    box->setPlaceholderFontColor(engine::Color3(255, 255, 255));
    box->setMaxLength(kFieldMaxLength);
    box->setReturnType(engine::EditBox::kReturnTypeDone);
    box->setTouchPriority(qorUiTouchLayer::kTouchPriority);
    if (masked) box->setInputFlag(engine::EditBox::kInputFlagPassword);
    if (delegate != nullptr) box->setDelegate(delegate);
    background->addChild(box);
    return box;
}

bool addTitle(engine::Node* background, const char* title) {
    engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(title), kTitleFont);
    if (label == nullptr) return false;
    label->setPosition(engine::Point(kWidth / 2.0f, kHeight - label->getContentSize().height / 2 - 16));
    background->addChild(label);
    return true;
}

engine::Menu* addMenu(engine::Node* background) {
    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) return nullptr;
    menu->setPosition(engine::Point(0, 0));
    background->addChild(menu);
    return menu;
}

namespace {
engine::MenuItemSprite* addImageButton(engine::Menu* menu, const char* image, const engine::Point& anchor,
                                       const engine::Point& position, int tag,
                                       const engine::ObjectCallback& callback) {
    engine::MenuItemSprite* item = CQCommonClass::createMenuItemForButton(
        image, image, nullptr, nullptr, nullptr, callback, false, 0, kLight);
    if (item == nullptr) return nullptr;
    item->setAnchorPoint(anchor);
    item->setPosition(position);
    item->setTag(tag);
    menu->addChild(item);
    return item;
}
}  // namespace

engine::MenuItemSprite* addCloseButton(engine::Menu* menu, const engine::ObjectCallback& callback) {
    return addImageButton(menu, kCloseImage, engine::Point(1, 1), engine::Point(kWidth - 8, kHeight - 8),
                          kTagClose, callback);
}

engine::MenuItemSprite* addBackButton(engine::Menu* menu, const engine::ObjectCallback& callback) {
    return addImageButton(menu, kBackImage, engine::Point(0, 1), engine::Point(8, kHeight - 8), kTagBack,
                          callback);
}

engine::MenuItemSprite* addTextButton(engine::Menu* menu, const char* caption, const engine::Point& position,
                                      int tag, const engine::ObjectCallback& callback) {
    engine::MenuItemSprite* item = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf(caption), kButtonFont, callback, false, 0,
        kLight);
    if (item == nullptr) return nullptr;
    item->setPosition(position);
    item->setTag(tag);
    menu->addChild(item);
    return item;
}

bool addTip(engine::Node* background) {
    engine::Sprite* mark = engine::Sprite::create(kTipImage);
    if (mark == nullptr) return false;
    mark->setAnchorPoint(engine::Point(0, 0));
    mark->setPosition(engine::Point(35, 7));
    background->addChild(mark);
    const engine::Size markSize = mark->getContentSize();
    const engine::Size box(kWidth - 2 * markSize.width - 24, markSize.height / 2);
    engine::TtfLabel* tip = engine::TtfLabel::create(
        qorUtil::atu_rtBuf("温馨提示：请不要轻易将账号信息透露给陌生人，你很可能将永远的失去她。"),
        qorUtil::getFontNameChinese(), kTipFontSize, box, engine::TextAlignment::Left);
    if (tip == nullptr) return false;
    tip->setAnchorPoint(engine::Point(0, 0));
    tip->setPosition(engine::Point(35 + markSize.width + 16, 16));
    tip->setColor(engine::Color3(90, 85, 82));
    background->addChild(tip);
    return true;
}

void slideIn(engine::Node* panel) {
    const engine::Point home = panel->getPosition();
    panel->setPosition(engine::Point(qorUtil::getWinSize().width, home.y));
    panel->runAction(engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideSeconds, home)));
}

void slideOut(engine::Node* panel, engine::Action*& running) {
    if (running != nullptr) {
        panel->stopAction(running);
        running->release();
    }
    running = engine::EaseExponentialIn::create(engine::MoveTo::create(
        kSlideSeconds, engine::Point(-panel->getContentSize().width, panel->getPositionY())));
    running->retain();
    panel->runAction(running);
}

bool slideEnded(engine::Action*& running) {
    if (running == nullptr || !running->isDone()) return false;
    running->release();
    running = nullptr;
    return true;
}

std::string readLower(const engine::EditBox* box) {
    return box != nullptr ? qorUtil::toLowerCase(box->getText()) : std::string();
}

void refuse(const char* gbk) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtBuf(gbk), 1);
}

void logBegan(const engine::EditBox* box) {
    engine::log("editBox %p DidBegin !", static_cast<const void*>(box));
}

void logEnded(const engine::EditBox* box) {
    engine::log("editBox %p DidEnd !", static_cast<const void*>(box));
}

void logChanged(const engine::EditBox* box) {
    engine::log("editBox %p TextChanged !", static_cast<const void*>(box));
}

void logReturned(const engine::EditBox* box) {
    engine::log("editBox %p was returned !", static_cast<const void*>(box));
}

}  // namespace CQAccountPanelParts
