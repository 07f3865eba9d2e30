/*
 * Builds a panel with a code box, a button and three rules, and carries one exchange with the
 * server. A tap sends the box's text; the answer comes back later through SegmentHandler, which
 * shows the server's text and empties the box. The handler is registered in onEnter and dropped in
 * onExit, so an answer that comes while the panel is off stage is not handled here. The edit box
 * pointer joins the two halves and may be null, so both sides test it before use.
 */
#include "ui/activity/JExchangePanel.h"

#include <cmath>
#include <string>

#include "EXCHANGECODE.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/EditBox.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/JAwardCommon.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"

using JAwardCommon::place;

namespace {

constexpr int kCodeOkSubType = 2;
constexpr int kInputModeUrl = 4;
const engine::Color3 kBeige(232, 230, 211);

}  // namespace

JExchangePanel* JExchangePanel::create() {
    auto* layer = new JExchangePanel();
    // At this point the layer is not in the autorelease pool yet, so a failed init has to delete
    // it by hand.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool JExchangePanel::init() {
    if (!qorUiTouchLayer::init()) return false;
    initPanel();
    return true;
}

void JExchangePanel::initPanel() {
    setContentSize(engine::Size(kWidth, kHeight));
    engine::NineSliceSprite* back = engine::NineSliceSprite::create(kBackImage);
    back->setPreferredSize(engine::Size(kWidth, kHeight));
    place(this, back, engine::Point(0, 0), 0, 0);
    place(back, engine::Sprite::create(kLeftImage), engine::Point(1, 0.5f), kWidth / 2 - 40, kHeight / 2);
    engine::Sprite* right = engine::Sprite::create(kRightImage);
    place(back, right, engine::Point(0, 0.5f), kWidth / 2, kHeight / 2);
    // Without the right-hand picture the controls move onto the background and are laid out as for
    // a 400 by 400 picture: cx is then 200 and y starts at 320.
    const engine::Size size = right != nullptr ? right->getContentSize() : engine::Size(400, 400);
    engine::Node* host = right != nullptr ? static_cast<engine::Node*>(right) : back;
    const float cx = std::trunc(size.width / 2);
    float y = std::trunc(size.height - 80);
    const char* font = qorUtil::getFontNameChinese();

    if (engine::TtfLabel* caption =
            engine::TtfLabel::create(qorUtil::atu_rtStr("请输入激活码").c_str(), font, 24)) {
        caption->setFontFillColor(kBeige);
        caption->enableStroke(kBeige, 1.2f);
        place(host, caption, engine::Point(0.5f, 0), cx, y);
    }
    // y walks down the column. From 320 it drops to 310, which puts the box at 310 - 26 = 284 and
    // the button's top edge at 310 - 64 = 246.
    y -= 10;
    m_pCodeEditBox =
        engine::EditBox::create(engine::Size(301, 46), engine::NineSliceSprite::create(kBoxImage));
    if (m_pCodeEditBox != nullptr) {
        m_pCodeEditBox->setPosition(cx, y - 26);
        m_pCodeEditBox->setFont(font, 20);
        m_pCodeEditBox->setPlaceholderFont(font, 20);
        m_pCodeEditBox->setPlaceHolder(qorUtil::atu_rtStr("请输入激活码...").c_str());
        m_pCodeEditBox->setMaxLength(kMaxCodeLength);
        m_pCodeEditBox->setReturnType(engine::EditBox::kReturnTypeDone);
        m_pCodeEditBox->setTouchPriority(kTouchPriority);
        m_pCodeEditBox->setInputMode(kInputModeUrl);
        host->addChild(m_pCodeEditBox);
    }
    y -= 64;
    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("领取奖励"), kButtonFont,
        engine::ObjectCallback(this, &JExchangePanel::onExchangeBtnClicked), false, 0, 1);
    if (button != nullptr) {
        button->setAnchorPoint(engine::Point(0.5f, 1));
        button->setPosition(cx, y);
        engine::Menu* menu = engine::Menu::create();
        menu->addChild(button);
        // The menu sits at the host's origin, so the button's cx and y stay in the host's
        // coordinates.
        place(host, menu, engine::Point(0, 0), 0, 0);
    }
    const char* const rules[] = {
        "1.激活码既可以领取礼包，也可以领取邀请奖励（属于被邀请者的奖励）",
        "2.成功使用邀请码获得固定奖励，并与邀请者绑定（每个角色限定使用1次）",
        "3.礼包激活码则不限使用次数",
    };
    // The rules start at a fixed height and do not follow y: the three lines land at 197, 157 and
    // 117.
    float ruleY = 197;
    for (const char* rule : rules) {
        qorHyperTextLayer* line = qorHyperTextLayer::create("", 325, font, 16, false);
        line->setTextColor(kBeige);
        line->setText(qorUtil::atu_rtStr(rule).c_str());
        place(host, line, engine::Point(0, 0), 20, ruleY);
        ruleY -= 40;
    }
}

void JExchangePanel::onEnter() {
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&JExchangePanel::SegmentHandler), this, kMainType, 0);
    qorUiTouchLayer::onEnter();
}

void JExchangePanel::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiTouchLayer::onExit();
}

void JExchangePanel::RequestEXCHANGECODE_SendExchangeCode(const std::string& code) {
    auto* request = new EXCHANGECODE_SendExchangeCode();
    request->setMessage(code);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void JExchangePanel::onExchangeBtnClicked(engine::Object* /*sender*/) {
    if (m_pCodeEditBox == nullptr) return;
    const std::string code = m_pCodeEditBox->getText();
    if (!code.empty()) RequestEXCHANGECODE_SendExchangeCode(code);
}

bool JExchangePanel::SegmentHandler(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainType || message->getSubType() != kCodeOkSubType)
        return false;
    // A message with the right numbers but another class is left to other handlers.
    if (dynamic_cast<EXCHANGECODE_SendExchangeCodeOk*>(message) == nullptr) return false;
    ReceiveEXCHANGECODE_SendExchangeCodeOk(message);
    return true;
}

void JExchangePanel::ReceiveEXCHANGECODE_SendExchangeCodeOk(AbstractData* message) {
    auto* answer = dynamic_cast<EXCHANGECODE_SendExchangeCodeOk*>(message);
    // The cast is tested again because this method is public and can be reached without
    // SegmentHandler.
    if (answer == nullptr) return;
    NotifyManager::shareNotifyManager()->SendNotifyMsg(answer->getCode(), 1);
    // The box is emptied on each 14/2 without looking at what the text says, so the typed code
    // does not outlive the answer.
    if (m_pCodeEditBox != nullptr) m_pCodeEditBox->setText("");
}
