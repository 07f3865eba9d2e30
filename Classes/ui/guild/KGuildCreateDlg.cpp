/*
 * Builds the dialog in init, then runs one request and its reply through the shared guild data.
 * The OK button checks both texts, sends them through the data and locks itself. Replies arrive at
 * netProtocolCallback, registered from onEnter to onExit: the data stores the new guild first,
 * then the opener is called back, and the closing action comes last. An error answer lifts the
 * lock, so the player can try again. The input widgets are plain pointers, kept alive by their
 * parents.
 */
#include "ui/guild/KGuildCreateDlg.h"

#include "COMMUNITY.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TextLayout.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/EditBox.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/Input.h"
#include "ui/guild/GuildRequest.h"
#include "ui/guild/GuildScreenFrame.h"
#include "ui/guild/KGuildData.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/klib/KTOVRABg.h"

namespace {

const char* const kBody = "ui/tishixinxi/n_tishixinxi6.png";
const char* const kExitButton = "ui/n_gongyong/n_jiemian07.png";
const char* const kInputFrame = "ui/n_gongyong/n_jiemian34.png";
const char* const kDecoration = "ui/login/n_denglu07.png";
const char* const kCaptionFont = "ui/n_fnt_font/fubiaoti12.fnt";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const engine::Size kNameFrameSize(297, 57);
const engine::Size kDeclarationFrameSize(450, 137);
const engine::Color3 kNameColour(255, 153, 0);
const engine::Color3 kDeclarationColour(145, 192, 240);
const int kNameFontSize = 20;
const int kNameReturnType = 1;         // the keyboard's "done"
const int kDeclarationReturnType = 9;  // the keyboard's "done" of the text field

// The comparison is exact: a factor of 1 or 3 counts as not sharp and takes the larger numbers in
// init.
bool sharpScreen() {
    return engine::Director::getInstance()->getContentScaleFactor() == 2.0f;
}

// A caption centred under the given top edge; the y of its bottom edge, or
// the top again when it cannot be made.
float addCaption(engine::Node* parent, const char* gbk, float centreX, float top) {
    engine::BitmapFontLabel* caption = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(gbk), kCaptionFont);
    if (caption == nullptr) return top;
    caption->setAnchorPoint(engine::Point(0.5f, 1));
    caption->setPosition(centreX, top);
    parent->addChild(caption);
    // The anchor is on the top edge, so a caption 24 high placed at 540 gives 516, from which the
    // next part is measured.
    return top - caption->getContentSize().height;
}

}  // namespace

// retainData hands over a reference already counted for this dialog, so no retain follows here;
// the destructor's release gives it back.
KGuildCreateDlg::KGuildCreateDlg() : m_pGuildData(KGuildData::retainData()) {}

KGuildCreateDlg::~KGuildCreateDlg() {
    m_pGuildData->release();
}

KGuildCreateDlg* KGuildCreateDlg::create() {
    return qorNewInitedLayer<KGuildCreateDlg>();
}

bool KGuildCreateDlg::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    setAnchorPoint(engine::Point(0, 0));
    setPosition(0, 0);
    // The dialog takes every touch: the guild list under it is dimmed, as under every modal dialog.
    qorUtil::addBgMask(this);

    engine::Node* background = KTOVRA::createCommonBgForNote(qorUtil::atu_rtBuf("公会创建"));
    if (background == nullptr) return false;
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The background's middle lies on the layer's origin, so half of it has negative coordinates.
    // Whoever moves the dialog moves its centre.
    background->setPosition(0, 0);
    addChild(background);
    const float w = background->getContentSize().width;
    const float h = background->getContentSize().height;
    // The note frame is clear inside: the dialog's body goes under it, as wide as the frame, so
    // that the note's bottom ornament, which spans the frame, lies on it from rim to rim.
    engine::NineSliceSprite* body = KCocoUi::create9Sprite(kBody, static_cast<int>(w), static_cast<int>(h - 8), 0, 0);
    if (body == nullptr) return false;
    body->setPosition(w / 2, h / 2);
    background->addChild(body, -10);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    background->addChild(menu);
    engine::MenuItemSprite* exit =
        GuildScreenFrame::imageButton(kExitButton, engine::ObjectCallback(this, &KGuildCreateDlg::onClickExitButton));
    if (exit == nullptr) return false;
    exit->setPosition(w - 45, h - 28);
    exit->setScale(0.6f);
    menu->addChild(exit);

    // The name: caption, frame and box.
    float top = addCaption(background, "请输入公会名称：", w / 2, h - 60);
    engine::NineSliceSprite* nameFrame = KCocoUi::create9Sprite(
        kInputFrame, static_cast<int>(kNameFrameSize.width), static_cast<int>(kNameFrameSize.height), 0, 0);
    if (nameFrame == nullptr) return false;
    nameFrame->setAnchorPoint(engine::Point(0.5f, 1));
    // On a background 600 high with a caption 24 high, the caption spans 540 to 516 and this frame
    // 512 to 455; the second caption then starts 8 lower, at 447.
    nameFrame->setPosition(w / 2, top - 4);
    background->addChild(nameFrame);
    // The box is 16 narrower than the frame and centred in it, which leaves 8 free on the left and
    // on the right.
    m_pNameBox = engine::EditBox::create(engine::Size(kNameFrameSize.width - 16, kNameFrameSize.height),
                                         engine::NineSliceSprite::create());
    if (m_pNameBox == nullptr) return false;
    m_pNameBox->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pNameBox->setPosition(kNameFrameSize.width / 2, kNameFrameSize.height / 2);
    m_pNameBox->setFont(qorUtil::getFontNameChinese(), kNameFontSize);
    m_pNameBox->setFontColor(kNameColour);
    m_pNameBox->setPlaceHolder(qorUtil::atu_rtBuf("点击输入"));
    m_pNameBox->setPlaceholderFont(qorUtil::getFontNameChinese(), kNameFontSize);
    m_pNameBox->setReturnType(kNameReturnType);
    m_pNameBox->setTouchPriority(kTouchPriority);
    nameFrame->addChild(m_pNameBox);

    // The declaration: caption, frame and the multi-line input.
    top = addCaption(background, "请输入公会宣言：", w / 2, top - 4 - kNameFrameSize.height - 8);
    engine::NineSliceSprite* declarationFrame =
        KCocoUi::create9Sprite(kInputFrame, static_cast<int>(kDeclarationFrameSize.width),
                               static_cast<int>(kDeclarationFrameSize.height), 0, 0);
    if (declarationFrame == nullptr) return false;
    declarationFrame->setAnchorPoint(engine::Point(0.5f, 1));
    declarationFrame->setPosition(w / 2, top - 4);
    background->addChild(declarationFrame);
    // Both numbers given to the input are halved on a sharp screen: 18 instead of 36 here, 9
    // instead of 18 with the background below.
    m_pDeclarationInput = new Input(sharpScreen() ? 18 : 36);
    // Handed to the pool before the next check, so the early return for a missing field does not
    // leak the input.
    m_pDeclarationInput->autorelease();
    engine::NineSliceSprite* field =
        KCocoUi::create9Sprite(KTOVRA::getResNullPng(), static_cast<int>(kDeclarationFrameSize.width - 20),
                               static_cast<int>(kDeclarationFrameSize.height - 20), 0, 0);
    if (field == nullptr) return false;
    m_pDeclarationInput->setBackGround(field, engine::TextAlignment::Left, sharpScreen() ? 9 : 18, true);
    m_pDeclarationInput->setReturnType(kDeclarationReturnType);
    m_pDeclarationInput->setTextColor(kDeclarationColour);
    m_pDeclarationInput->setPlaceholder(qorUtil::atu_rtBuf("点击输入"));
    m_pDeclarationInput->setMultLine(true);
    m_pDeclarationInput->setPosition(engine::Point(10, 10));
    declarationFrame->addChild(m_pDeclarationInput);

    engine::Sprite* decoration = engine::Sprite::create(kDecoration);
    if (decoration == nullptr) return false;
    decoration->setAnchorPoint(engine::Point(0.5f, 0));
    decoration->setPosition(w / 2, 76);
    background->addChild(decoration);

    m_pOkButton = CQCommonClass::createMenuItemForButton(
        KTOVRA::getResSmallButton(), KTOVRA::getResSmallButton(), KTOVRA::getResSmallButton(),
        qorUtil::atu_rtBuf("创建"), kButtonFont, engine::ObjectCallback(this, &KGuildCreateDlg::onClickOkButton),
        false, 0, 1);
    if (m_pOkButton == nullptr) return false;
    m_pOkButton->setPosition(w / 2, 42);
    menu->addChild(m_pOkButton);
    return true;
}

void KGuildCreateDlg::onEnter() {
    qorUiScreenLayer::onEnter();
    GuildRequest::listen(this, &KGuildCreateDlg::netProtocolCallback);
    // Set only while on the stage, so that the box and the dialog never hold each other for good.
    if (m_pDeclarationInput != nullptr) m_pDeclarationInput->setMoveNode(this);
}

void KGuildCreateDlg::onExit() {
    // Comes first, so that no reply reaches the dialog while it is being taken off the stage.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiScreenLayer::onExit();
    if (m_pDeclarationInput != nullptr) m_pDeclarationInput->setMoveNode(nullptr);
}

void KGuildCreateDlg::update(float dt) {
    // The 5 seconds set by the OK button run down here, so the button works again even when no
    // answer comes.
    m_touchLock.runtime(dt);
}

bool KGuildCreateDlg::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    // The answer is ignored on purpose of the return value below: a list reply (32/2) that the
    // data stores still counts as not taken here. Running first also means that the role's guild
    // is already set when the opener is called back.
    m_pGuildData->netProtocolCallback(message);
    bool taken = false;
    if (message->getMainType() == GuildRequest::kMainCommunity && message->getSubType() == 32) {
        // The cast gives null for an object of another class, but the handler does not read its
        // argument, so the dialog closes either way.
        gCOMMUNITY_CreateCommunityOk(dynamic_cast<COMMUNITY_CreateCommunityOk*>(message));
        taken = true;
    }
    // Leaves taken as it is, so the error answer still goes on to other handlers.
    if (KTOVRA::isProtocolError(message)) m_touchLock.setDisable(0);
    return taken;
}

void KGuildCreateDlg::gCOMMUNITY_CreateCommunityOk(COMMUNITY_CreateCommunityOk* message) {
    (void)message;
    // The opener may close this dialog's screen: the dialog lives to the end of the frame.
    retain();
    // The pair leaves the reference count balanced but puts the last release off until the pool is
    // emptied, which keeps this valid for the closing action after the callback.
    autorelease();
    m_returnCallback(nullptr);
    KTOVRA::RunActOfDlgOut(this, true);
}

void KGuildCreateDlg::onClickOkButton(engine::Object* sender) {
    (void)sender;
    // While the lock runs, further taps end here, so a double tap sends one request only.
    if (m_touchLock.isDisable()) return;
    const std::string name = m_pNameBox != nullptr ? m_pNameBox->getText() : "";
    // The name is checked before the declaration, so with both empty only the name's notice shows.
    // Nothing is trimmed: a single space passes as text.
    if (name.empty()) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("请输入公会名称!"));
        return;
    }
    const std::string declaration = m_pDeclarationInput != nullptr ? m_pDeclarationInput->getString() : "";
    if (declaration.empty()) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("请输入公会宣言!"));
        return;
    }
    m_pGuildData->sCOMMUNITY_CreateCommunity(name, declaration);
    // Set only after a request; the two refusals above return earlier and leave the button usable
    // for a corrected text.
    m_touchLock.setDisable(kLockSeconds);
}

// Does not ask the lock, so the dialog can be left while a request is waiting. That request is not
// called back; its reply just finds this handler gone after onExit.
void KGuildCreateDlg::onClickExitButton(engine::Object* sender) {
    (void)sender;
    KTOVRA::RunActOfDlgOut(this, true);
}
