/*
 * Builds a small panel for one battle unit and refreshes it while it is on stage.
 * initWithBattleUnit creates the background, the name and two rows, and gives the bars and numbers
 * their tags; each frame, update finds them again by tag and writes the current values. The frame
 * update runs only between onEnter and onExit. Placing the panel relies on the content size set by
 * initWithBattleUnit, so call that first and setPosition after the panel has a parent.
 */
#include "ui/battle/qorBattleGuaiLayer.h"

#include <algorithm>
#include <string>

#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/battle/qorBattleUnit.h"

using TOVRA::qorBattleUnit;

namespace {

const float kWidth = 220;
const float kScaleY = 1.6f;

}  // namespace

float qorBattleGuaiLayer::barPercent(int value, int maximum) {
    if (maximum <= 0) return 0;
    // 50 of 200 gives 25, and 300 of 200 gives 150, cut to 100. The product is formed in double
    // because value * 100 would overflow an int above 21474836.
    const double percent = static_cast<double>(value) * 100.0 / static_cast<double>(maximum);
    return static_cast<float>(std::clamp(percent, 0.0, 100.0));
}

qorBattleGuaiLayer* qorBattleGuaiLayer::create() {
    qorBattleGuaiLayer* panel = new qorBattleGuaiLayer();
    if (!panel->init()) {
        // The panel joins the autorelease pool only after init succeeds, so deleting it here can't
        // free it twice.
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

qorBattleGuaiLayer::~qorBattleGuaiLayer() {
    setBaseUnit(nullptr);
}

void qorBattleGuaiLayer::setBaseUnit(qorBattleUnit* unit) {
    TOVRA::assignRetained(m_pBaseUnit, unit);
}

// Call it once per panel: it adds children and removes none. A null unit drops the old one and
// builds nothing.
void qorBattleGuaiLayer::initWithBattleUnit(qorBattleUnit* unit) {
    setBaseUnit(unit);
    if (unit == nullptr) return;
    float height = 0;
    if (qorScale2Sprite* back = qorScale2Sprite::create("ui/common/ui_kuang25.png", 0)) {
        back->setLength(kWidth);
        back->setScaleY(kScaleY);
        addChild(back);
        // The height is multiplied by hand because the content size does not include the node's
        // scale.
        height = back->getContentSize().height * kScaleY;
    }
    setContentSize(engine::Size(kWidth, height));

    std::string group = qorUtil::atu_rtStr("怪物信息");
    const qorFontSetting setting = qorFontPool::sharedFontPool()->getFontSetting(group.c_str(), "def");
    const float size = setting.getFontSize() + 2;
    auto text = [&](const std::string& value, float y) {
        engine::TtfLabel* label = engine::TtfLabel::create(value.c_str(), setting.getFontType(), size);
        if (label == nullptr) return;
        label->setColor(setting.getFontColor());
        // Anchored at the left edge, so the captions line up at x = -90 whatever their length.
        label->setAnchorPoint(engine::Point(0, 0.5f));
        label->setPosition(-90, y);
        addChild(label);
    };
    auto row = [&](const char* caption, const char* barPicture, int value, int maximum, int barTag, int numTag,
                   float y) {
        text(qorUtil::atu_rtStr(caption), y);
        qorUiProgessBar* bar = qorUiProgessBar::create();
        if (bar != nullptr && bar->initWith("battle/ui/ui_zdsz09_03.png", 100, barPicture, 92, engine::Point(4, 2))) {
            bar->setPercent(barPercent(value, maximum));
            bar->setPosition(30, y);
            addChild(bar, 0, barTag);
        }
        engine::BitmapFontLabel* number =
            engine::BitmapFontLabel::create(std::to_string(value).c_str(), "ui/fnt_font/shuzi09.fnt");
        if (number != nullptr) {
            number->setPosition(30, y + 2);
            // Order 1 draws the number above its bar, which is added at order 0.
            addChild(number, 1, numTag);
        }
    };
    float y = 23.2f;
    text(qorUtil::atu_rtStr("名字：") + unit->m_strName.getStlString(), y);
    // Rows step down by size + 2. With a font size of 16, size is 18 and the rows lie at 23.2, 3.2
    // and -16.8.
    y -= size + 2;
    row("血量：", "battle/ui/ui_zdsz09_02.png", unit->getAttribute(qorBattleUnit::kAttrHp),
        unit->getAttribute(qorBattleUnit::kAttrMaxHp), kTagHpBar, kTagHpNum, y);
    y -= size + 2;
    row("怒气：", "battle/ui/ui_zdsz09_04.png", unit->getAttribute(qorBattleUnit::kAttrMp),
        unit->getAttribute(qorBattleUnit::kAttrMaxMp), kTagMpBar, kTagMpNum, y);
}

// Works on whatever node holds children with these tags. A child that is absent or of another type
// turns into null in the cast and is skipped. The number shows the raw value while the bar is
// limited: an HP of -5 reads "-5" beside an empty bar.
void qorBattleGuaiLayer::upDataBattleUnit(qorBattleUnit* unit, engine::Node* panel) {
    if (unit == nullptr || panel == nullptr) return;
    struct Row {
        int value, maximum, barTag, numTag;
    };
    const Row rows[2] = {{unit->getAttribute(qorBattleUnit::kAttrHp), unit->getAttribute(qorBattleUnit::kAttrMaxHp),
                          kTagHpBar, kTagHpNum},
                         {unit->getAttribute(qorBattleUnit::kAttrMp), unit->getAttribute(qorBattleUnit::kAttrMaxMp),
                          kTagMpBar, kTagMpNum}};
    for (const Row& r : rows) {
        auto* bar = dynamic_cast<qorUiProgessBar*>(panel->getChildByTag(r.barTag));
        if (bar != nullptr) bar->setPercent(barPercent(r.value, r.maximum));
        auto* number = dynamic_cast<engine::BitmapFontLabel*>(panel->getChildByTag(r.numTag));
        if (number != nullptr) number->setString(std::to_string(r.value).c_str());
    }
}

void qorBattleGuaiLayer::update(float dt) {
    (void)dt;
    upDataBattleUnit(m_pBaseUnit, this);
}

void qorBattleGuaiLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

void qorBattleGuaiLayer::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void qorBattleGuaiLayer::setPosition(const engine::Point& position) {
    // The requested position is applied first, because the conversion to world space below starts
    // from where the panel now stands.
    qorUiTouchLayer::setPosition(position);
    engine::Node* parent = getParent();
    // Without a parent there is no space to convert back to, so the position stays as given.
    if (parent == nullptr) return;
    const engine::Size size = getContentSize();
    const engine::Size window = qorUtil::getWinSize();
    engine::Point corner = convertToWorldSpace(engine::Point(-size.width / 2, -size.height / 2));
    const float maxX = window.width - size.width;
    const float maxY = window.height - size.height;
    // The panel's origin is its centre, so the limits are worked out on the corner. In a window
    // 960 wide with a panel 220 wide, maxX is 740: a centre at 900 has its corner at 790, which
    // becomes 740, and the centre moves to 850.
    corner.x = std::max(0.0f, corner.x);
    corner.y = std::max(0.0f, corner.y);
    if (corner.x >= maxX) corner.x = maxX;
    if (corner.y >= maxY) corner.y = maxY;
    const engine::Point centre(corner.x + size.width / 2, corner.y + size.height / 2);
    // Calls the base version, since this override would call itself again.
    qorUiTouchLayer::setPosition(parent->convertToNodeSpace(centre));
}
