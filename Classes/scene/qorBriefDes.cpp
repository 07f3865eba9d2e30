#include "scene/qorBriefDes.h"

#include "engine/label/TtfLabel.h"
#include "qor/base/qorUtil.h"

namespace {
const float kBubbleFontSize = 18;
}

qorBriefDes* qorBriefDes::create(const char* pText) {
    if (pText == nullptr || *pText == '\0') return nullptr;
    auto* pBubble = new qorBriefDes();
    engine::TtfLabel* pLabel =
        engine::TtfLabel::create(pText, qorUtil::getFontNameChinese(), kBubbleFontSize);
    if (!pBubble->init() || pLabel == nullptr) {
        pBubble->release();
        return nullptr;
    }
    pLabel->setAnchorPoint(engine::Point(0.5f, 0));
    pBubble->addChild(pLabel);
    pBubble->m_pLabel = pLabel;
    pBubble->autorelease();
    return pBubble;
}

const char* qorBriefDes::getText() const {
    return static_cast<engine::TtfLabel*>(m_pLabel)->getString();
}
