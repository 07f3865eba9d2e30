/*
 * Lays out one attribute row as four centred labels in fixed columns and keeps the current value
 * and the maximum as numbers beside their texts. setData makes the labels, so it has to run before
 * a setter can show anything; the setters then rewrite text and colour in place. The current
 * value's colour is worked out from the two stored numbers.
 */
#include "ui/role/xpRolePeiYangShuXingDesc.h"

#include "engine/label/TtfLabel.h"
#include "qor/base/qorUtil.h"
#include "ui/klib/KTOVRA.h"

const engine::Color3 xpRolePeiYangShuXingDesc::kNeutral(232, 230, 211);
const engine::Color3 xpRolePeiYangShuXingDesc::kRise(2, 242, 2);
const engine::Color3 xpRolePeiYangShuXingDesc::kDrop(255, 0, 0);

namespace {
const float kTitleX = 60;
const float kCurrentX = 180;
const float kChangeX = 300;
const float kMaximumX = 436;
const int kFontSize = 20;

// Until setData has run the labels are null, and a setter's text is then dropped.
void show(engine::TtfLabel* label, const std::string& text) {
    if (label != nullptr) label->setString(text.c_str());
}
}  // namespace

xpRolePeiYangShuXingDesc* xpRolePeiYangShuXingDesc::create() {
    auto* row = new xpRolePeiYangShuXingDesc();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->setContentSize(engine::Size(kWidth, kHeight));
    row->autorelease();
    return row;
}

engine::TtfLabel* xpRolePeiYangShuXingDesc::column(const std::string& text, float x) {
    return KTOVRA::addLabel(this, text, qorUtil::getFontNameChinese(), kFontSize, kNeutral,
                            engine::Point(0.5f, 0.5f), engine::Point(x, kHeight / 2));
}

// With a stored maximum of 50, a current value of 49 stays neutral and 50 turns red.
void xpRolePeiYangShuXingDesc::colourCurrent() {
    if (m_pCurrent != nullptr) m_pCurrent->setColor(bMaxLimited() ? kDrop : kNeutral);
}

void xpRolePeiYangShuXingDesc::setData(const std::string& title, int current, int change, int maximum) {
    // Without this a second call would draw new labels over the old ones. The four label pointers
    // are stale from here until they are reassigned below.
    removeAllChildrenWithCleanup(true);
    m_nCur = current;
    m_nMax = maximum;
    m_pTitle = column(title, kTitleX);
    m_pCurrent = column(qorUtil::intTostring(current), kCurrentX);
    m_pChange = column(qorUtil::intTostring(change), kChangeX);
    m_pMaximum = column(qorUtil::intTostring(maximum), kMaximumX);
    colourCurrent();
}

void xpRolePeiYangShuXingDesc::setTitle(const std::string& title) {
    show(m_pTitle, title);
}

void xpRolePeiYangShuXingDesc::setSrcPro(int current) {
    m_nCur = current;
    show(m_pCurrent, qorUtil::intTostring(current));
    colourCurrent();
}

void xpRolePeiYangShuXingDesc::setMaxPro(int maximum) {
    show(m_pMaximum, qorUtil::intTostring(maximum));
}

void xpRolePeiYangShuXingDesc::setAddPro(int change) {
    if (m_pChange == nullptr) return;
    // A loss brings its own minus from the number; only a gain needs its sign added.
    if (change > 0) {
        show(m_pChange, "+" + qorUtil::intTostring(change));
        m_pChange->setColor(kRise);
    } else if (change == 0) {
        show(m_pChange, "0");
        m_pChange->setColor(kNeutral);
    } else {
        show(m_pChange, qorUtil::intTostring(change));
        m_pChange->setColor(kDrop);
    }
}
