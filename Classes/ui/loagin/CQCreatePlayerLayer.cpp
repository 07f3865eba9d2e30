/*
 * Runs the page where a player picks a job, names a role and enters the game. init lays out the
 * name box, role pictures and buttons around the page's centre; onEnter adds the role wheel a
 * second later and asks for a random name. The menu buttons arrive at onClickDown_SysMenuItem,
 * which checks the current server before it calls a handler. m_nSelectRole links the parts: the
 * wheel changes it, and the name and creation requests take their job from it. Entering either
 * creates the role directly or logs in first, keeping the wanted role in m_pCreatePlayerInfo.
 */
#include "ui/loagin/CQCreatePlayerLayer.h"

#include <cstdio>
#include <string>

#include "ACCOUNT.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "platform/qorAnalytics.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQClipLayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAUtf8.h"
#include "ui/loagin/CQActorJob.h"
#include "ui/loagin/CQCreatePlayerInfo.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQLoginLayer.h"
#include "ui/loagin/xpCreatePlayerItemLayer.h"
#include "ui/loagin/xpRoleInputNameEditBox.h"

namespace {

const engine::Color3 kWhite(255, 255, 255);
constexpr float kInfoWidth = 378;
constexpr float kInfoHeight = 104;
constexpr int kNameWeight = 12;  // six Chinese characters or twelve letters

// The format must hold exactly one int conversion. The result is cut at 127 characters, which the
// picture paths built here stay well below.
std::string withNumber(const char* format, int value) {
    char text[128];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

// A picture, or an empty sprite when the file is missing, so the page keeps its shape.
engine::Sprite* picture(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

}  // namespace

// The page is placed at the middle of the window, and init counts its coordinates from there: (0,
// 0) is the centre and -page.height / 2 the bottom edge.
CQCreatePlayerLayer* CQCreatePlayerLayer::create(CQLoginLayer* owner) {
    CQCreatePlayerLayer* page = new CQCreatePlayerLayer(owner);
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    const engine::Size window = qorUtil::getWinSize();
    page->setPosition(engine::Point(window.width / 2, window.height / 2));
    page->setTouchEnabled(true, false);
    page->autorelease();
    return page;
}

// Also runs when init fails at the button check, by which time the virtual menu is already
// retained; releasing it here covers both cases.
CQCreatePlayerLayer::~CQCreatePlayerLayer() {
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->release();
    setCreatePlayerInfo(nullptr);
}

bool CQCreatePlayerLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    const char* font = qorUtil::getFontNameChinese();

    engine::Sprite* background = picture("ui/createplayer/n_jsxzbg.png");
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    background->setPosition(engine::Point(0, 0));
    addChild(background);
    engine::Sprite* logo = picture("ui/createplayer/n_logo.png");
    logo->setAnchorPoint(engine::Point(0.5f, 1));
    logo->setPosition(
        engine::Point(background->getContentSize().width / 2, background->getContentSize().height));
    background->addChild(logo);

    engine::Node* infoLayer = engine::Node::create();
    infoLayer->setPosition(engine::Point(-450, -292));
    addChild(infoLayer);
    engine::Node* infoBox = engine::Node::create();
    infoBox->setContentSize(engine::Size(kInfoWidth, kInfoHeight));
    infoBox->setAnchorPoint(engine::Point(0, 0));
    infoBox->setPosition(engine::Point(0, 0));
    infoLayer->addChild(infoBox);

    // Has to exist before updateSelectRole(0) below, which writes the first job's description into
    // it. It is filled on each change of role although it starts hidden.
    m_pDescText = qorHyperTextLayer::create("", 358, font, 18, false);
    m_pDescText->setColor(kWhite);
    m_pDescText->setPosition(engine::Point(20, 85));
    m_pDescText->setVisible(false);
    infoBox->addChild(m_pDescText);

    engine::Sprite* nameFrame = picture("ui/createplayer/n_jsxzxmk.png");
    nameFrame->setAnchorPoint(engine::Point(0.5f, 0));
    nameFrame->setPosition(engine::Point(kInfoWidth / 2 + 5, kInfoHeight + 5));
    infoBox->addChild(nameFrame);
    // A copy of the size before the random button widens the frame. The caption, the edit box and
    // the role pictures are placed by this copy, so they do not depend on whether the button could
    // be made.
    const engine::Size frameSize = nameFrame->getContentSize();

    engine::MenuItemSprite* randomButton = CQCommonClass::createMenuItemForButton(
        "ui/createplayer/createplayer_sa.png", "ui/createplayer/createplayer_sa.png", nullptr, nullptr, nullptr,
        engine::ObjectCallback(this, &CQCreatePlayerLayer::onClickDown_SysMenuItem), false, 0, 1);
    if (randomButton != nullptr) {
        randomButton->setAnchorPoint(engine::Point(0, 0.5f));
        randomButton->setTag(kTagRandomName);
        engine::Menu* randomMenu = engine::Menu::create(randomButton);
        randomMenu->setPosition(engine::Point(frameSize.width - 5, frameSize.height / 2));
        nameFrame->addChild(randomMenu);
        // Widens the frame by the button's width so that its bounds take in the button added at
        // its right end: a frame 300 wide with a button 40 wide becomes 340.
        nameFrame->setContentSize(
            engine::Size(frameSize.width + randomButton->getContentSize().width, frameSize.height));
    }

    m_pNameCaption = engine::TtfLabel::create(qorUtil::atu_rtBuf("角色姓名:"), font, 22);
    m_pNameCaption->setColor(kWhite);
    m_pNameCaption->setAnchorPoint(engine::Point(0, 0.5f));
    m_pNameCaption->setPosition(engine::Point(15, frameSize.height / 2));
    nameFrame->addChild(m_pNameCaption);

    m_pNameEditBox = xpRoleInputNameEditBox::create(
        engine::Size(150, 60), engine::NineSliceSprite::create("ui/common/Transparent.png"), nullptr, nullptr);
    if (m_pNameEditBox != nullptr) {
        const float captionWidth = m_pNameCaption->getContentSize().width;
        m_pNameEditBox->setAnchorPoint(engine::Point(0, 0.5f));
        m_pNameEditBox->setPosition(engine::Point(15 + captionWidth, frameSize.height / 2));
        m_pNameEditBox->setFont(font, 22);
        m_pNameEditBox->setFontColor(kWhite);
        m_pNameEditBox->setPlaceHolder(qorUtil::atu_rtBuf("创建角色名称"));
        m_pNameEditBox->setPlaceholderFontColor(qorUtil::getTextInputColor());
        // Looser than the limit on names, which editingDidEnd applies through kNameWeight once
        // typing is over.
        m_pNameEditBox->setMaxLength(64);
        m_pNameEditBox->setReturnType(engine::EditBox::kReturnTypeDone);
        m_pNameEditBox->setDelegate(this);
        m_pNameEditBox->setTouchPriority(-128);
        nameFrame->addChild(m_pNameEditBox);
        // Stretches the touch area left over the caption, so a tap on the caption also reaches the
        // box. With a caption 100 wide the box spans x 115 to 265, and the touch area 15 to 265.
        engine::Rect touchBox = m_pNameEditBox->boundingBox();
        touchBox.origin.x -= captionWidth;
        touchBox.size.width += captionWidth;
        m_pNameEditBox->setTouchBox(touchBox);
    }

    // The pictures share one place and start hidden, so selecting a role is a matter of fading
    // between them. The file number is the job id, not the position: position 1 loads actor8.png.
    for (int position = 0; position < kActorCount; ++position) {
        m_arrActorSprite[position] =
            picture(withNumber("ui/createplayer/actor%d.png", _ACTOR_JOB[position].job).c_str());
        m_arrActorSprite[position]->setAnchorPoint(engine::Point(0.5f, 0));
        m_arrActorSprite[position]->setPosition(
            engine::Point(kInfoWidth / 2, nameFrame->getPositionY() + frameSize.height - 13));
        m_arrActorSprite[position]->setVisible(false);
        infoBox->addChild(m_arrActorSprite[position]);
    }
    // Must follow the loop, since it uses the pictures without a null check.
    updateSelectRole(0);

    m_pVirtualMenu = qorUiVirtualMenu::create();
    // Keeps the menu alive for the touch handlers, as it is not added as a child here; the
    // destructor gives the reference back.
    m_pVirtualMenu->retain();

    const engine::ObjectCallback onButton(this, &CQCreatePlayerLayer::onClickDown_SysMenuItem);
    const engine::Size page = getContentSize();
    engine::MenuItemSprite* enter = CQCommonClass::createMenuItemForButton(
        "ui/createplayer/n_jsxzksk.png", "ui/createplayer/n_jsxzksk.png", nullptr, nullptr, nullptr, onButton,
        false, 0, 1);
    engine::MenuItemSprite* servers = CQCommonClass::createMenuItemForButton(
        "ui/createplayer/n_jsxzfwqxz.png", "ui/createplayer/n_jsxzfwqxz.png", nullptr, nullptr, nullptr, onButton,
        false, 0, 1);
    engine::MenuItemSprite* account = CQCommonClass::createMenuItemForButton(
        "ui/createplayer/n_jsxzfwqxz.png", "ui/createplayer/n_jsxzfwqxz.png", nullptr,
        qorUtil::atu_rtBuf("已有账号"), "ui/fnt_font/zan.fnt", onButton, false, 0, 1);
    // One test for all three, made before the first of them is used. Unlike the random button,
    // which the page can do without, a missing one here fails the page.
    if (enter == nullptr || servers == nullptr || account == nullptr) return false;
    enter->setTag(kTagEnterGame);
    enter->setPosition(engine::Point(0, enter->getContentSize().height / 2 + 10 - page.height / 2));
    const engine::Size serverSize = servers->getContentSize();
    // For an item anchored at its centre this puts the lower edge 13 above the page's bottom. With
    // a button 60 high on a page 640 high: 30 + 48 - 320 - 35 = -277, so the edge is at -307 and
    // the bottom at -320.
    const float buttonY = serverSize.height / 2 + 48 - page.height / 2 - 35;
    servers->setTag(kTagServerList);
    servers->setPosition(engine::Point(serverSize.width / 2 + 48 - page.width / 2, buttonY));
    servers->setVisible(false);
    account->setTag(kTagAccount);
    account->setPosition(engine::Point(page.width / 2 - 48 - account->getContentSize().width / 2, buttonY));
    account->setVisible(false);
    m_pButtonMenu = engine::Menu::create(enter, servers, account);
    m_pButtonMenu->setPosition(engine::Point(0, 0));
    addChild(m_pButtonMenu, 10);

    // The server name takes the place of the hidden server button, whose position and height it
    // borrows. The clip leaves a margin of 10 at each side and 2 above and below, and the label
    // sits at the middle of the 300 width.
    m_pServerClip = CQClipLayer::create();
    m_pServerClip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pServerClip->setPosition(servers->getPosition());
    m_pServerClip->setContentSize(engine::Size(300, serverSize.height));
    m_pServerClip->setClipPosition(engine::Point(10, 2));
    m_pServerClip->setClipContentSize(engine::Size(300 - 20, serverSize.height - 4));
    m_pServerNameLabel = engine::TtfLabel::create("", font, 18);
    m_pServerNameLabel->setColor(kWhite);
    m_pServerNameLabel->setPosition(engine::Point(150, serverSize.height / 2));
    m_pServerClip->addChild(m_pServerNameLabel);
    addChild(m_pServerClip, 10);
    CQDataServerList* server = CQDataGlobal::sharedData()->getCurrentServerList();
    // Without a current server the label stays blank; an empty group name instead shows the prompt
    // to choose a server.
    if (server != nullptr) setServerIdName(server->getGroupName());
    return true;
}

// Takes a reference of its own, so the autoreleased object from CQCreatePlayerInfo::create
// outlives the current frame. The new object is retained before the old one is released, and null
// just clears the field.
void CQCreatePlayerLayer::setCreatePlayerInfo(CQCreatePlayerInfo* info) {
    if (info == m_pCreatePlayerInfo) return;
    if (info != nullptr) info->retain();
    if (m_pCreatePlayerInfo != nullptr) m_pCreatePlayerInfo->release();
    m_pCreatePlayerInfo = info;
}

void CQCreatePlayerLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    qorAudio::sharedEngine()->stopBackgroundMusic();
    qorAudio::sharedEngine()->playBackgroundMusic("sound/music1.mp3", false);
    // The wheel is missing for the first second, so m_pRoleWheel may not be used before
    // addRoleSelectPanel has run; it also stays null when the wheel cannot be made.
    scheduleOnce(&CQCreatePlayerLayer::addRoleSelectPanel, 1.0f);
    handleRandomPlayerName();
}

void CQCreatePlayerLayer::onExit() {
    qorUiTouchLayer::onExit();
    qorAudio::sharedEngine()->stopBackgroundMusic();
}

// The virtual menu decides whether the touch is taken; without one the touch is declined.
bool CQCreatePlayerLayer::touchBegan(engine::Touch* touch) {
    return m_pVirtualMenu != nullptr && m_pVirtualMenu->touchBegan(touch);
}

void CQCreatePlayerLayer::touchMoved(engine::Touch* touch) {
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->touchMoved(touch);
}

void CQCreatePlayerLayer::touchEnded(engine::Touch* touch) {
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->touchEnded(touch);
}

void CQCreatePlayerLayer::setServerIdName(const std::string& name) {
    if (m_pServerNameLabel == nullptr) return;
    if (name.empty()) {
        m_pServerNameLabel->setString(qorUtil::atu_rtBuf("选择服务器"));
    } else {
        const std::string text = std::string(qorUtil::atu_rtBuf("当前分区: ")) + qorServerText::cutName(name);
        m_pServerNameLabel->setString(text.c_str());
    }
}

void CQCreatePlayerLayer::setPlayerName(const std::string& name) {
    if (m_pNameEditBox != nullptr) m_pNameEditBox->setText(name.c_str());
}

std::string CQCreatePlayerLayer::getPlayerName() const {
    return m_pNameEditBox != nullptr ? m_pNameEditBox->getText() : "";
}

// A missing edit box counts as an empty name, in line with getPlayerName, which returns "" for it.
bool CQCreatePlayerLayer::isPlayerNameEmpty() const {
    return m_pNameEditBox == nullptr || *m_pNameEditBox->getText() == '\0';
}

engine::Sprite* CQCreatePlayerLayer::getActorSprite(int position) const {
    return position >= 0 && position < kActorCount ? m_arrActorSprite[position] : nullptr;
}

void CQCreatePlayerLayer::addRoleSelectPanel(float /*dt*/) {
    m_pRoleWheel = xpCreatePlayerItemLayer::create(
        engine::ObjectCallback(this, &CQCreatePlayerLayer::onClickDownRole));
    if (m_pRoleWheel == nullptr) return;
    m_pRoleWheel->setPosition(engine::Point(557, 0));
    addChild(m_pRoleWheel);
}

// The wheel's items carry their position as the tag. A tap on the role already shown is dropped,
// because updateSelectRole would otherwise treat one picture as both the old and the new one and
// fade it out and in together.
void CQCreatePlayerLayer::onClickDownRole(engine::Object* sender) {
    engine::Node* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    const int position = item->getTag();
    if (position == m_nSelectRole) return;
    updateSelectRole(position);
}

// Fades from the current role to the given one; a position out of range changes nothing. The old
// picture is gone after 0.7 s, and the new one waits 0.3 s and is full at 1.0 s, so the two
// overlap for 0.4 s. The old picture keeps its visible flag and is hidden by opacity alone.
void CQCreatePlayerLayer::updateSelectRole(int position) {
    if (position < 0 || position >= kActorCount) return;
    engine::Sprite* next = m_arrActorSprite[position];
    engine::Sprite* previous = m_arrActorSprite[m_nSelectRole];
    next->setVisible(true);
    next->setOpacity(0);
    // Quick taps can arrive in mid-fade. Both pictures drop their running actions first, or an
    // earlier fade would go on changing the opacity against the new one.
    previous->stopAllActions();
    next->stopAllActions();
    previous->runAction(engine::EaseExponentialOut::create(engine::FadeOut::create(0.7f)));
    // The engine eases interval actions only, so the delay goes first and the fade-in is eased.
    next->runAction(engine::Sequence::create(engine::Delay::create(0.3f),
                                             engine::EaseExponentialOut::create(engine::FadeIn::create(0.7f))));
    // Set only after the previous picture was looked up through the old value.
    m_nSelectRole = position;
    if (m_pDescText != nullptr) m_pDescText->setText(qorUtil::atu_rtBuf(getActorJobDescription(position)));
}

void CQCreatePlayerLayer::onClickDown_SysMenuItem(engine::Object* sender) {
    engine::Node* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    const int tag = button->getTag();
    // Everything but the server list needs a current server that is not in maintenance and has a
    // state above 1. The list is exempt because it is the way to another server, and the notice
    // itself leads there through onResumeFromSelectServerNote.
    if (tag != kTagServerList) {
        CQDataServerList* server = CQDataGlobal::sharedData()->getCurrentServerList();
        if (server == nullptr || server->getMaintain() || server->getServerState() <= 1) {
            NotifyManager::shareNotifyManager()->SendNotifyMsg(
                qorUtil::atu_rtBuf("上次登录的服务器正在维护中, 按【确定】选择其它服务器"), 2, this,
                notifymsg_selector(&CQCreatePlayerLayer::onResumeFromSelectServerNote), 450, 300);
            return;
        }
    }
    switch (tag) {
        case kTagEnterGame:
            qorAnalytics::logEvent("entergame");
            handleEnterGame();
            break;
        case kTagRandomName:
            handleRandomPlayerName();
            break;
        case kTagServerList:
            handleServerList();
            break;
        case kTagAccount:
            handleAccount();
            break;
        default:
            break;
    }
}

// The server's state picks the route. After the button's check it is at least 2: states 2 and 3 go
// through a login or quick registration first, while 4 and above send the creation request at
// once.
void CQCreatePlayerLayer::handleEnterGame() {
    const std::string name = getPlayerName();
    if (name.empty()) {
        NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtBuf("请输入创建的角色名称"), 1);
        return;
    }
    const signed char job = _ACTOR_JOB[m_nSelectRole].job;
    CQDataGlobal* login = CQDataGlobal::sharedData();
    CQDataServerList* server = login->getCurrentServerList();
    if (server != nullptr && server->getServerState() <= 3) {
        // A name that differs from the last player's is taken as a new role and kept with its job
        // until the login is done. The same name means no new role is wanted, so an older wish is
        // cleared.
        if (name != login->getLastPlayerName()) {
            setCreatePlayerInfo(CQCreatePlayerInfo::create(name, job));
        } else {
            setCreatePlayerInfo(nullptr);
        }
        std::string account = login->getAccountName();
        std::string password = login->getPassword();
        // Both strings are local copies, so emptying them leaves the stored login data alone and
        // only steers the choice below to requestQuickRegister. compare copes with short names: ""
        // and "J" simply do not match.
        if (account.compare(0, 2, "JX") == 0) {  // a quick-registered account
            account.clear();
            password.clear();
        }
        if (m_pLoginLayer == nullptr) return;
        if (!account.empty() && !password.empty()) {
            m_pLoginLayer->requestLogin(account, password, login->getUDID());
        } else {
            m_pLoginLayer->requestQuickRegister();
        }
        return;
    }
    // The role is requested right here, so no wish may be left over for a later login. Sex and
    // alignment go out as 0; the job is the model's id, for example 12 for position 2.
    setCreatePlayerInfo(nullptr);
    requestCreateActor(name, 0, 0, job);
}

// Also called from onEnter, past the button's server check, so it tests the state itself. An
// unusable server is passed over silently here, without the notice a tap would bring. The job
// falls back to 0 when the selection is out of range.
void CQCreatePlayerLayer::handleRandomPlayerName() {
    if (m_pLoginLayer == nullptr) return;
    const int job = m_nSelectRole >= 0 && m_nSelectRole < kActorCount ? _ACTOR_JOB[m_nSelectRole].job : 0;
    CQDataServerList* server = CQDataGlobal::sharedData()->getCurrentServerList();
    if (server != nullptr && server->getServerState() > 1) {
        m_pLoginLayer->requestRandomPlayerName(job);
    }
}

void CQCreatePlayerLayer::handleServerList() {
    if (m_pLoginLayer != nullptr) m_pLoginLayer->enterServerListLayer();
}

void CQCreatePlayerLayer::handleAccount() {
    if (m_pLoginLayer != nullptr) m_pLoginLayer->enterAccounLoginLayer();
}

// The button is ignored: whichever answer the notice reports, the server list opens.
void CQCreatePlayerLayer::onResumeFromSelectServerNote(int /*button*/) {
    handleServerList();
}

void CQCreatePlayerLayer::requestCreateActor(const std::string& name, signed char sex, signed char alignment,
                                             signed char job) {
    // The cast is unchecked, so the pair 10, 10 must stand for this very request type in
    // ProtocolCreator. A null result drops the creation without a notice.
    ACCOUNT_CreateRoleActor* request = static_cast<ACCOUNT_CreateRoleActor*>(ProtocolCreator::New(10, 10));
    if (request == nullptr) return;
    request->setName(name);
    request->setSex(sex);
    request->setAlignment(alignment);
    request->setJob(job);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// Shortens an over-long name once editing ends. A Chinese character weighs two and a letter one
// against the limit of 12, so seven Chinese characters, 21 bytes in UTF-8, are cut to six, 18
// bytes. The smaller byte count shows that something was cut; a name within the limit is neither
// rewritten nor commented on.
void CQCreatePlayerLayer::editingDidEnd(engine::EditBox* box) {
    if (box == nullptr) return;
    const std::string text = box->getText();
    const std::string cut = KTOVRA::getSubStrForUTF8_twoAscll_oneChinese(text.c_str(), 0, kNameWeight);
    if (cut.size() < text.size()) {
        box->setText(cut.c_str());
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("名称最长6个中文字或12个字母数字"));
    }
}
