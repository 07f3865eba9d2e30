/*
 * Takes a divination screen from construction to exit. init takes one hold on the divination data,
 * onEnter registers the message handler, onExit removes it and the destructor gives the hold back.
 * A message goes to the data first and to onDivineMessage second, so a subclass reacts to state
 * already brought up to date. m_bFirstShow marks a screen still waiting unseen; showOnFirstReply
 * clears it for good.
 */
#include "ui/divine/KDivineScreen.h"

#include "AbstractData.h"
#include "engine/label/TtfLabel.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/divine/KDivineData.h"
#include "ui/divine/KPrayNavigation.h"
#include "ui/divine/KRequest.h"
#include "ui/klib/KTOVRA.h"

KDivineScreen::KDivineScreen(const char* name, float fontSize, const engine::Color3& fontColour, bool waitsFirstReply)
    : m_pName(name), m_bFirstShow(waitsFirstReply) {
    m_tFontSetting.setFontType(qorUtil::getFontNameChinese());
    m_tFontSetting.setFontSize(fontSize);
    m_tFontSetting.setFontColor(fontColour);
}

KDivineScreen::~KDivineScreen() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    // Still null when init stopped before the data was obtained, so only a hold really taken is
    // given back.
    if (m_pData != nullptr) m_pData->release();
}

bool KDivineScreen::init() {
    if (!qorUiScreenLayer::init()) return false;
    m_pData = KDivineData::retainDivineData(false);
    if (m_pData == nullptr) return false;
    // While hidden, touches pass through.
    setTouchEnabled(true, !m_bFirstShow);
    setAnchorPoint(engine::Point(0, 0));
    const engine::Size screen = KTOVRA::getScreenSize();
    setPosition(engine::Point(screen.width / 2, screen.height / 2));
    return true;
}

void KDivineScreen::onEnter() {
    qorUiScreenLayer::onEnter();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    const SEL_HandleSegment handler = handlesegment_selector(&KDivineScreen::onReceiveData);
    net->registerHandleSegment(handler, this, KDivineData::kMainType, 0);
    // A screen switched to from one that hid the heads-up layer keeps it hidden, also
    // while it waits unseen for its first reply.
    praynav::keepHud(m_bHoldsHud);
    if (!m_bFirstShow) return;
    // Reached by a waiting screen alone: errors come under a main type of their own, and without
    // this second entry a failure before the first reply would never reach onReceiveData.
    net->registerHandleSegment(handler, this, qorErrProtocol::kMainType, 0);
    setVisible(false);
}

void KDivineScreen::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    praynav::releaseHud(m_bHoldsHud);
    qorUiScreenLayer::onExit();
}

bool KDivineScreen::onReceiveData(AbstractData* message) {
    if (message == nullptr) return false;
    // A failed request, or a divination request left unanswered, before the first reply.
    if (m_bFirstShow && KRequest::isFailed(message, KDivineData::kMainType)) close();
    m_pData->onReceiveData(message);
    return onDivineMessage(message);
}

void KDivineScreen::showOnFirstReply() {
    // Replies after the first stop here, so the fade-in and the hiding of the heads-up layer do
    // not run again.
    if (!m_bFirstShow) return;
    m_bFirstShow = false;
    setVisible(true);
    setTouchEnabled(true, true);
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->fadeIn(this);
    praynav::hideHud(m_bHoldsHud);
}

void KDivineScreen::close() {
    praynav::exitTo(m_pName);
}

void KDivineScreen::switchTo(const char* next) {
    praynav::switchHolding<KDivineData>(m_pName, next);
}

engine::TtfLabel* KDivineScreen::label(const std::string& text, float size) const {
    // A size of 0 or less falls back to the font setting: label(text) uses the constructor's
    // fontSize, label(text, 30) uses 30.
    engine::TtfLabel* line = engine::TtfLabel::create(text.c_str(), m_tFontSetting.getFontType(),
                                                      size > 0 ? size : m_tFontSetting.getFontSize());
    if (line != nullptr) line->setColor(m_tFontSetting.getFontColor());
    return line;
}
