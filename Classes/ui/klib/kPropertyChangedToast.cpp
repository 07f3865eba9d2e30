/*
 * Shows one line of text in a stretched frame that rises, fades and removes itself. initWithText
 * splits an optional colour prefix off the text, sizes the frame from a measuring label and leaves
 * the toast hidden. onEnter then runs the whole show as one action sequence, which ends in
 * removeSelf.
 */
#include "ui/klib/kPropertyChangedToast.h"

#include <cstdlib>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/label/TtfLabel.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/klib/KSpineJson.h"

namespace {
const size_t kColourDigits = 6;
const float kFramePadding = 120;
const float kFrameHeight = 55;
}  // namespace

const char* const kPropertyChangedToast::kFrameImage = "ui/common/ui_kuang25.png";

kPropertyChangedToast* kPropertyChangedToast::create(const char* text) {
    kPropertyChangedToast* toast = new kPropertyChangedToast();
    if (!toast->init() || !toast->initWithText(text, kDefaultFontSize, engine::Color3(255, 255, 0))) {
        delete toast;
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    toast->autorelease();
    return toast;
}

void kPropertyChangedToast::splitColour(const std::string& text, const engine::Color3& fallback, std::string& shown,
                                        engine::Color3& colour) {
    // A prefix needs its six digits; a shorter "~" text is shown whole.
    if (text.size() > kColourDigits && text[0] == '~') {
        // "~FF8000+5" gives the colour (255, 128, 0) and shows "+5"; "~FF800" has only six
        // characters, fails the test and is shown whole in the fallback colour.
        const std::string digits = text.substr(1, kColourDigits);
        // Parsing stops at the first character that is no hex digit, yet all six are cut from the
        // text: "~12zz00" gives 0x12, the colour (0, 0, 18).
        const unsigned long value = std::strtoul(digits.c_str(), nullptr, 16);
        colour = engine::Color3(static_cast<unsigned char>((value >> 16) & 0xFF),
                                static_cast<unsigned char>((value >> 8) & 0xFF),
                                static_cast<unsigned char>(value & 0xFF));
        shown = text.substr(1 + kColourDigits);
        return;
    }
    colour = fallback;
    shown = text;
}

bool kPropertyChangedToast::initWithText(const char* text, int fontSize, const engine::Color3& colour) {
    if (text == nullptr) return false;
    m_strText = text;
    m_nFontSize = fontSize;
    m_tColour = colour;
    m_strFontName = qorUtil::getFontNameChinese();
    // Hidden until the sequence reaches Show, so that nothing appears during the delay.
    setVisible(false);
    // Lets the fades that run on the toast reach its frame and label.
    setCascadeOpacityEnabled(true);
    removeAllChildrenWithCleanup(true);
    splitColour(m_strText, m_tColour, m_strDisplay, m_tTextColour);

    // Used only for its width and not added as a child; a text 100 wide makes a frame of 220 by
    // 55.
    engine::TtfLabel* measure = engine::TtfLabel::create(m_strDisplay.c_str(), m_strFontName.c_str(), m_nFontSize);
    qorScale2Sprite* frame = qorScale2Sprite::create(kFrameImage, qorScale2Sprite::kHorizontal);
    if (measure == nullptr || frame == nullptr) return false;
    frame->setContentSize(engine::Size(measure->getContentSize().width + kFramePadding, kFrameHeight));
    frame->adjust();
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(0, 0);
    addChild(frame);
    setContentSize(frame->getContentSize());
    setAnchorPoint(engine::Point(0.5f, 0.5f));

    engine::TtfLabel* label = engine::TtfLabel::create(m_strDisplay.c_str(), m_strFontName.c_str(), m_nFontSize);
    if (label == nullptr) return false;
    label->setColor(m_tTextColour);
    label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(label);
    return true;
}

void kPropertyChangedToast::onEnter() {
    engine::TintNode::onEnter();
    // In a window 640 high each of the two moves is 160, so the toast climbs 320 in all. It is
    // fully opaque after an eighth of the first move and fades out over the whole second one.
    const float rise = static_cast<float>(static_cast<int>(qorUtil::getWinSize().height / 4));
    setOpacity(0);
    runAction(engine::Sequence::create(
        engine::Delay::create(m_fDelay), engine::Show::create(),
        engine::Spawn::create(engine::MoveBy::create(kRiseSeconds, engine::Point(0, rise)),
                              engine::FadeIn::create(kRiseSeconds / 8)),
        engine::Spawn::create(engine::MoveBy::create(kRiseSeconds, engine::Point(0, rise)),
                              engine::FadeOut::create(kRiseSeconds)),
        engine::Call::create(this, &kPropertyChangedToast::removeSelf)));
}

void kPropertyChangedToast::onExit() {
    engine::TintNode::onExit();
}

void kPropertyChangedToast::removeSelf() {
    stopAllActions();
    // This runs inside the toast's own action, so the object is kept until the autorelease pool is
    // drained instead of dying in the removal.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}
