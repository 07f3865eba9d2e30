/*
 * Ties a ranking screen to the shared prayer data and to the network. init takes the hold of the
 * data that the destructor gives back, while onEnter and onExit bracket the time in which messages
 * arrive. Each message passes through the data before onRankMessage, so a ranking reacts to what
 * the data has already read.
 */
#include "ui/divine/KPrayRankScreen.h"

#include "AbstractData.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorUtil.h"
#include "ui/divine/KPrayData.h"
#include "ui/divine/KPrayNavigation.h"
#include "ui/klib/KTOVRA.h"

KPrayRankScreen::KPrayRankScreen(const char* name, const engine::Color3& fontColour) : m_pName(name) {
    m_tFontSetting.setFontType(qorUtil::getFontNameChinese());
    m_tFontSetting.setFontSize(18);
    m_tFontSetting.setFontColor(fontColour);
}

KPrayRankScreen::~KPrayRankScreen() {
    // Repeated from onExit, so that the connection keeps no handler of a destroyed screen. The
    // data is still null when init failed before or while taking it.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    if (m_pData != nullptr) m_pData->release();
}

bool KPrayRankScreen::init() {
    if (!qorUiScreenLayer::init()) return false;
    m_pData = KPrayData::retainData(false);
    if (m_pData == nullptr) return false;
    setTouchEnabled(true, true);
    const engine::Size screen = KTOVRA::getScreenSize();
    setPosition(engine::Point(screen.width / 2, screen.height / 2));
    return true;
}

void KPrayRankScreen::onEnter() {
    qorUiScreenLayer::onEnter();
    qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&KPrayRankScreen::onReceiveData),
                                                             this, KPrayData::kMainType, 0);
    praynav::keepHud(m_bHoldsHud);
}

void KPrayRankScreen::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    praynav::releaseHud(m_bHoldsHud);
    qorUiScreenLayer::onExit();
}

void KPrayRankScreen::update(float /*dt*/) {}

bool KPrayRankScreen::onReceiveData(AbstractData* message) {
    if (message == nullptr) return false;
    // Handed over before the type is checked: a message of another main type reaches the data too,
    // but is answered as not taken.
    m_pData->onReceiveData(message);
    if (message->getMainType() != KPrayData::kMainType) return false;
    return onRankMessage(message);
}

void KPrayRankScreen::onClickExitButton(engine::Object* /*sender*/) {
    praynav::exitTo(m_pName);
}

void KPrayRankScreen::onClickBackButton(engine::Object* /*sender*/) {
    praynav::backToEntry(m_pName);
}

void KPrayRankScreen::onClickRankItem(engine::Object* /*sender*/) {}
