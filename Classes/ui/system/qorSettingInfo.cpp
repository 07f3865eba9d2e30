/*
 * Shows an on/off choice as two radio buttons and passes the choice to a delegate. The owner sets
 * picture, state and delegate first; entering the stage then builds the buttons and sends the
 * first state down the same path as a click. Both click handlers end in one method that sets the
 * buttons and calls the delegate.
 */
#include "ui/system/qorSettingInfo.h"

#include "engine/label/TtfLabel.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiRadioButton.h"
#include "ui/system/IQorSettingInfoDelegate.h"

namespace {

const char* const kRadioNormal = "ui/zhuangbei/n_zhuangbei1.png";
const char* const kRadioSelected = "ui/zhuangbei/n_zhuangbei2.png";
const engine::Color3 kCaptionColour(232, 230, 211);

engine::TtfLabel* caption(const char* gbk) {
    engine::TtfLabel* label = engine::TtfLabel::create(qorUtil::atu_rtBuf(gbk), qorUtil::getFontNameChinese(), 18);
    label->setColor(kCaptionColour);
    return label;
}

}  // namespace

qorSettingInfo* qorSettingInfo::create() {
    qorSettingInfo* row = new qorSettingInfo();
    row->autorelease();
    return row;
}

// Only remembered here and read by the build, so a call after the row is built changes nothing on
// screen. Later clicks do not update the state kept here.
void qorSettingInfo::setTileSprite(const std::string& path, bool state) {
    m_strTitleImage = path;
    m_bState = state;
}

void qorSettingInfo::onEnter() {
    qorUiTouchLayer::onEnter();
    if (m_pOpenButton == nullptr && m_pCloseButton == nullptr) build();
}

void qorSettingInfo::build() {
    engine::Point cursor(0, 0);
    engine::Sprite* title = engine::Sprite::create(m_strTitleImage);
    if (title == nullptr) title = engine::Sprite::create();
    title->setAnchorPoint(engine::Point(0, 1));
    title->setPosition(cursor);
    addChild(title);

    cursor.x += 48;
    cursor.y -= title->getContentSize().height + 16;
    m_pOpenButton = qorUiRadioButton::create(kRadioNormal, kRadioSelected, caption("开启"),
                                             engine::ObjectCallback(this, &qorSettingInfo::onClickDownOpen));
    if (m_pOpenButton != nullptr) {
        m_pOpenButton->setPosition(cursor);
        addChild(m_pOpenButton);
    }
    cursor.x += 200;
    m_pCloseButton = qorUiRadioButton::create(kRadioNormal, kRadioSelected, caption("关闭"),
                                              engine::ObjectCallback(this, &qorSettingInfo::onClickDownClose));
    if (m_pCloseButton != nullptr) {
        m_pCloseButton->setPosition(cursor);
        addChild(m_pCloseButton);
    }
    onClickOpenOrClose(m_bState);
}

// Each button is touched only if it is in the wrong state. For on = true, the open button is
// selected if it is not, and the close button is unselected if it is selected. The delegate is
// called even when nothing changed, so clicking the selected button reports again.
void qorSettingInfo::onClickOpenOrClose(bool on) {
    if (m_pOpenButton == nullptr || m_pCloseButton == nullptr) return;
    if (m_pOpenButton->isSelect() != on) m_pOpenButton->setSelect(on, false);
    if (m_pCloseButton->isSelect() == on) m_pCloseButton->setSelect(!on, false);
    if (m_pInfoDelegate != nullptr) m_pInfoDelegate->open(on);
}

void qorSettingInfo::onClickDownOpen(engine::Object* /*sender*/) {
    onClickOpenOrClose(true);
}

void qorSettingInfo::onClickDownClose(engine::Object* /*sender*/) {
    onClickOpenOrClose(false);
}
