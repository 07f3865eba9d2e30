#include "ui/divine/KPrayKnightRankLayer.h"

#include <algorithm>

#include "AbstractData.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiListBox.h"
#include "ui/divine/KPrayData.h"
#include "ui/divine/KPrayNavigation.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"

namespace {

constexpr float kListHeight = 300;

}  // namespace

KPrayKnightRankLayer* KPrayKnightRankLayer::create() {
    return qorNewInitedLayer<KPrayKnightRankLayer>();
}

KPrayKnightRankLayer::KPrayKnightRankLayer() {
    m_tFontSetting.setFontType(qorUtil::getFontNameChinese());
    m_tFontSetting.setFontSize(18);
    m_tFontSetting.setFontColor(engine::Color3(51, 12, 6));
}

KPrayKnightRankLayer::~KPrayKnightRankLayer() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    if (m_pData != nullptr) m_pData->release();
}

bool KPrayKnightRankLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    m_pData = KPrayData::retainData(false);
    if (m_pData == nullptr) return false;
    setTouchEnabled(true, true);
    const engine::Size screen = KTOVRA::getScreenSize();
    setPosition(engine::Point(screen.width / 2, screen.height / 2));

    engine::NineSliceSprite* frame =
        KCocoUi::create9Sprite("ui/kuang/ui_kuang02.png", static_cast<int>(kWidth), static_cast<int>(kHeight), 0, 0);
    if (frame == nullptr) return false;
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(frame);
    engine::MenuItemSprite* exit = nullptr;
    if (!praynav::addExitAndBack(frame, engine::ObjectCallback(this, &KPrayKnightRankLayer::onClickExitButton),
                                 engine::ObjectCallback(this, &KPrayKnightRankLayer::onClickBackButton), &exit)) {
        return false;
    }
    const float listTop = exit->getPosition().y - exit->getContentSize().height / 2;
    m_pList = qorUiListBox::create();
    if (m_pList == nullptr) return false;
    m_pList->setContentSize(engine::Size(kWidth, kListHeight));
    m_pList->setPosition(engine::Point(0, listTop - kListHeight));
    m_pList->setClipPosition(engine::Point(0, 0));
    m_pList->setClipContentSize(engine::Size(kWidth, kListHeight));
    m_pList->setTag(kTagList);
    frame->addChild(m_pList);

    // The back button's picture with the caption beside it, in the default
    // font: the caption is far wider than the picture.
    const char* image = KTOVRA::getBackButtonBg();
    engine::MenuItemSprite* titles = CQCommonClass::createMenuItemForButton(
        image, image, nullptr, std::string(),
        engine::ObjectCallback(this, &KPrayKnightRankLayer::onClickKnightDescriptionButton));
    engine::TtfLabel* caption =
        engine::TtfLabel::create(qorUtil::atu_rtBuf("神殿骑士称号一览"), KTOVRA::defaultFont(), 30);
    if (titles == nullptr || caption == nullptr) return false;
    const engine::Size picture = titles->getContentSize();
    caption->setAnchorPoint(engine::Point(0, 0.5f));
    caption->setPosition(engine::Point(picture.width + 6, picture.height / 2));
    titles->addChild(caption);
    titles->setContentSize(engine::Size(picture.width + 6 + caption->getContentSize().width,
                                        std::max(picture.height, caption->getContentSize().height)));
    titles->setAnchorPoint(engine::Point(0, 0.5f));
    titles->setPosition(engine::Point(0, m_pList->getPosition().y / 2));
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    menu->addChild(titles);
    frame->addChild(menu);
    return true;
}

void KPrayKnightRankLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&KPrayKnightRankLayer::onReceiveData), this, KPrayData::kMainType, 0);
    m_pData->sTEMPLEPRAY_RequestPlayerPray();
    m_pData->sTEMPLEPRAY_RequestPrayCD();
}

void KPrayKnightRankLayer::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiScreenLayer::onExit();
}

void KPrayKnightRankLayer::update(float /*dt*/) {}

bool KPrayKnightRankLayer::onReceiveData(AbstractData* message) {
    if (message == nullptr) return false;
    m_pData->onReceiveData(message);
    return message->getMainType() == KPrayData::kMainType && message->getSubType() == 2;
}

void KPrayKnightRankLayer::onClickExitButton(engine::Object* /*sender*/) {
    praynav::exitTo(kName);
}

void KPrayKnightRankLayer::onClickBackButton(engine::Object* /*sender*/) {
    praynav::backToEntry(kName);
}

void KPrayKnightRankLayer::onClickRankItem(engine::Object* /*sender*/) {}

void KPrayKnightRankLayer::onClickKnightDescriptionButton(engine::Object* /*sender*/) {}
