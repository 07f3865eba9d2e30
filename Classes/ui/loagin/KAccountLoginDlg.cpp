#include "ui/loagin/KAccountLoginDlg.h"

#include <cstdio>

#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQLoginListener.h"
#include "ui/loagin/KAccountCentreDlg.h"

namespace {
const char* const kWindow = "ui/login/n_denglu01.png";
const char* const kCloseButton = "ui/n_gongyong/n_jiemian07.png";
const char* const kOkButton = "ui/n_gongyong/n_jiemian23.png";
const char* const kFrame = "ui/login/n_denglu08.png";
const char* const kFrameMark = "ui/login/n_denglu07.png";
const char* const kRowImage = "ui/login/n_denglu03.png";
const char* const kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
const char* const kCaptionFont = "ui/n_fnt_font/xinxi2.fnt";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const int kFontSize = 24;
const engine::Color3 kFontColour(232, 230, 211);
const float kFrameWidth = 390;
const float kFrameHeight = 464;
const float kRowWidth = 374;
const float kRowHeight = 88;

template <typename T>
void hold(T*& field, T* value) {
    if (value != nullptr) value->retain();
    if (field != nullptr) field->release();
    field = value;
}
}  // namespace

KAccountLoginDlg* KAccountLoginDlg::create(CLoginListener* listener) {
    KAccountLoginDlg* dialog = new KAccountLoginDlg(listener);
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

KAccountLoginDlg::~KAccountLoginDlg() {
    setUserNameBox(nullptr);
    setPasswordBox(nullptr);
}

void KAccountLoginDlg::setUserNameBox(engine::EditBox* box) {
    hold(m_pUserNameBox, box);
}

void KAccountLoginDlg::setPasswordBox(engine::EditBox* box) {
    hold(m_pPasswordBox, box);
}

void KAccountLoginDlg::setUserName(const std::string& name) {
    if (m_pUserNameBox != nullptr) m_pUserNameBox->setText(name.c_str());
}

std::string KAccountLoginDlg::getUserName() const {
    return m_pUserNameBox != nullptr ? m_pUserNameBox->getText() : "";
}

void KAccountLoginDlg::setPassword(const std::string& password) {
    if (m_pPasswordBox != nullptr) m_pPasswordBox->setText(password.c_str());
}

bool KAccountLoginDlg::hasPassword() const {
    return m_pPasswordBox != nullptr && *m_pPasswordBox->getText() != '\0';
}

bool KAccountLoginDlg::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    setAnchorPoint(engine::Point(0, 0));
    const engine::Size screen = KTOVRA::getScreenSize();
    setPosition(engine::Point(screen.width / 2, screen.height / 2));

    engine::Sprite* window = engine::Sprite::create(kWindow);
    if (window == nullptr) return false;
    addChild(window);
    const engine::Size size = window->getContentSize();
    const float w = size.width;
    const float h = size.height;
    m_pMenu = engine::Menu::create();
    if (m_pMenu == nullptr) return false;
    m_pMenu->setPosition(engine::Point(0, 0));
    window->addChild(m_pMenu);

    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseButton, kCloseButton, nullptr, nullptr, nullptr,
        engine::ObjectCallback(this, &KAccountLoginDlg::onClickExitButton), false, 0, 2);
    if (close == nullptr) return false;
    close->setPosition(engine::Point(w - 56, h - 50));
    KTOVRA::setMenuItemSpriteSizeScale(close, 2);
    m_pMenu->addChild(close);

    engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("登陆"), kTitleFont);
    if (title == nullptr) return false;
    title->setPosition(engine::Point(w / 2, h - 70));
    window->addChild(title);

    engine::NineSliceSprite* frame = KCocoUi::create9Sprite(kFrame, static_cast<int>(kFrameWidth),
                                                            static_cast<int>(kFrameHeight), 0, 0);
    if (frame == nullptr) return false;
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(engine::Point(18, h - 84 - kFrameHeight));
    window->addChild(frame);
    engine::Sprite* mark = engine::Sprite::create(kFrameMark);
    if (mark == nullptr) return false;
    mark->setAnchorPoint(engine::Point(0.5f, 0));
    mark->setPosition(engine::Point(195, 3));
    frame->addChild(mark);

    KUiScrollLayer* layer = KUiScrollLayer::create();
    if (layer == nullptr) return false;
    layer->setContentSize(engine::Size(kFrameWidth - 16, kFrameHeight - 16));
    layer->setPosition(engine::Point(8, 8));
    layer->setLockScroll(5);
    frame->addChild(layer);

    struct RowSpec {
        const char* caption;
        bool password;
    };
    const RowSpec rows[] = {{"用户名", false}, {"密码", true}};
    for (int i = 0; i < 2; ++i) {
        engine::Node* row = engine::Node::create();
        row->setContentSize(engine::Size(kRowWidth, kRowHeight));
        row->setPosition(engine::Point(0, -kRowHeight * i));
        layer->addNode(row);
        engine::EditBox* box = createRow(row, rows[i].caption, rows[i].password);
        if (box == nullptr) return false;
        if (rows[i].password) {
            setPasswordBox(box);
        } else {
            setUserNameBox(box);
        }
    }
    layer->fixNodes();

    engine::MenuItemSprite* ok = CQCommonClass::createMenuItemForButton(
        kOkButton, kOkButton, nullptr, qorUtil::atu_rtBuf("确定"), kButtonFont,
        engine::ObjectCallback(this, &KAccountLoginDlg::onClickOkButton), false, 0, 2);
    if (ok == nullptr) return false;
    ok->setPosition(engine::Point(w / 2, 42));
    m_pMenu->addChild(ok);
    return true;
}

engine::EditBox* KAccountLoginDlg::createRow(engine::Node* row, const char* caption, bool password) {
    engine::Sprite* image = engine::Sprite::create(kRowImage);
    if (image == nullptr) return nullptr;
    image->setAnchorPoint(engine::Point(0.5f, 1));
    image->setPosition(engine::Point(187, kRowHeight));
    row->addChild(image);
    engine::Sprite* background = engine::Sprite::create(KTOVRA::getResLoginEditBoxBg());
    if (background == nullptr) return nullptr;
    background->setAnchorPoint(engine::Point(0, 0.5f));
    background->setPosition(engine::Point(120, kRowHeight / 2));
    row->addChild(background);
    const engine::Size field = background->getContentSize();
    engine::NineSliceSprite* empty = engine::NineSliceSprite::create();
    engine::EditBox* box =
        engine::EditBox::create(engine::Size(field.width - 32, field.height), empty);
    if (box == nullptr) return nullptr;
    box->setAnchorPoint(engine::Point(0, 0.5f));
    box->setPosition(engine::Point(136, kRowHeight / 2));
    box->setFont(qorUtil::getFontNameChinese(), kFontSize);
    box->setFontColor(kFontColour);
    box->setMaxLength(kMaxLength);
    box->setReturnType(engine::EditBox::kReturnTypeDone);
    box->setTouchPriority(kTouchPriority);
    if (password) box->setInputFlag(engine::EditBox::kInputFlagPassword);
    row->addChild(box);
    engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(caption), kCaptionFont);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Point(1, 0.5f));
    label->setPosition(engine::Point(116, kRowHeight / 2));
    row->addChild(label);
    return box;
}

void KAccountLoginDlg::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

void KAccountLoginDlg::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void KAccountLoginDlg::update(float dt) {
    (void)dt;
}

void KAccountLoginDlg::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

void KAccountLoginDlg::onClickOkButton(engine::Object* sender) {
    (void)sender;
    const std::string password = qorUtil::toLowerCase(m_pPasswordBox != nullptr ? m_pPasswordBox->getText() : "");
    std::string account;
    KUi::stripBlankChar(qorUtil::toLowerCase(m_pUserNameBox != nullptr ? m_pUserNameBox->getText() : ""), account);
    char text[128];
    if (account.size() < static_cast<size_t>(kMinLength)) {
        std::snprintf(text, sizeof text, "用户名至少为%d个字母或数字", kMinLength);
        KTOVRA::popupNotify(qorUtil::atu_rtBuf(text));
        return;
    }
    if (password.size() < static_cast<size_t>(kMinLength)) {
        std::snprintf(text, sizeof text, "密码至少为%d个字母或数字", kMinLength);
        KTOVRA::popupNotify(qorUtil::atu_rtBuf(text));
        return;
    }
    CQDataServerList* server = CQDataGlobal::sharedData()->getCurrentServerList();
    if (server != nullptr && server->getServerState() > 3) KAccountCentreDlg::logout();
    if (m_pListener != nullptr) m_pListener->onLoginOk(account, password);
}

void KAccountLoginDlg::onClickExitButton(engine::Object* sender) {
    (void)sender;
    if (m_pListener != nullptr) m_pListener->onLoginClose();
}
