#include "ui/skill/xpUnopenedSkillPage.h"

#include "engine/label/TtfLabel.h"
#include "qor/base/qorUtil.h"

namespace {

constexpr float kFontSize = 20;
const engine::Color3 kColour(255, 0, 0);
// The page stands at the skill window's origin, the middle of the screen.
const engine::Point kNoticePlace(0, 0);

}  // namespace

void xpUnopenedSkillPage::initComponent() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    engine::TtfLabel* label =
        engine::TtfLabel::create(qorUtil::atu_rtBuf(kNotice), qorUtil::getFontNameChinese(), kFontSize);
    if (label == nullptr) return;
    label->setColor(kColour);
    label->setPosition(kNoticePlace);
    addChild(label);
}

bool xpUnopenedSkillPage::touchBegan(engine::Touch* touch) {
    (void)touch;
    return true;
}
