/*
 * Creates two yellow labels for received and sent network totals under a parent node and rewrites
 * their text on demand. initWithParentNode has to run before upDate has an effect; in a release
 * build, or after a failed label creation, upDate returns without touching anything. The object
 * keeps its own reference on both labels, so its pointers stay valid after the parent has dropped
 * its children.
 */
#include "qor/base/debugNetMsg.h"

#include <cstdio>

#include "engine/label/TtfLabel.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorSetting.h"
#include "qor/base/qorUtil.h"
#include "ui/loagin/CQAppInfo.h"
#include "ui/loagin/CQDataGlobal.h"

namespace {
const float kFontSize = 24.0f;

engine::TtfLabel* makeLabel(engine::Node* parent, float y, bool visible) {
    engine::TtfLabel* label = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), kFontSize);
    if (label == nullptr) {
        return nullptr;
    }
    label->setAnchorPoint(engine::Point(0.0f, 0.5f));
    label->setColor(engine::Color3(255, 255, 0));
    label->setPosition(0.0f, y);
    label->setVisible(visible);
    parent->addChild(label, debugNetMsg::kZOrder);
    // This reference is separate from the parent's; the destructor or a repeated
    // initWithParentNode gives it back.
    label->retain();
    return label;
}

void setLabel(engine::TtfLabel* label, const char* format, float kilobytes) {
    // snprintf cuts longer text to fit the buffer. A total of 1.5 becomes "sendData:(1.500K)".
    char text[64];
    std::snprintf(text, sizeof(text), format, kilobytes);
    label->setString(text);
}
}  // namespace

debugNetMsg::debugNetMsg() : m_pReceiveLabel(nullptr), m_pSendLabel(nullptr) {}

debugNetMsg::~debugNetMsg() {
    if (m_pReceiveLabel != nullptr) {
        m_pReceiveLabel->release();
    }
    if (m_pSendLabel != nullptr) {
        m_pSendLabel->release();
    }
}

void debugNetMsg::initWithParentNode(engine::Node* parent) {
    if (parent == nullptr) {
        return;
    }
    CQAppInfo* info = CQDataGlobal::sharedData()->getAppInfo();
    // Missing app info counts as a debug build, so the labels are still made.
    if (info != nullptr && info->isReleaseVersion()) {
        return;
    }
    const char* setting = qorSetting::sharedQorSetting()->getValue("showDebugInfo");
    // The setting is read once here; a later change does not show or hide labels that already
    // exist.
    bool visible = setting != nullptr && setting[0] == '1';
    // The labels of an earlier parent (removed with its children) are replaced.
    if (m_pReceiveLabel != nullptr) {
        m_pReceiveLabel->release();
    }
    if (m_pSendLabel != nullptr) {
        m_pSendLabel->release();
    }
    m_pReceiveLabel = makeLabel(parent, 256.0f, visible);
    m_pSendLabel = makeLabel(parent, 200.0f, visible);
}

void debugNetMsg::upDate() {
    if (m_pReceiveLabel == nullptr || m_pSendLabel == nullptr) {
        return;
    }
    setLabel(m_pReceiveLabel, "receiveData:(%.3fK)", qorNetConnect::getReceiveTotal());
    setLabel(m_pSendLabel, "sendData:(%.3fK)", qorNetConnect::getSendTotal());
}
