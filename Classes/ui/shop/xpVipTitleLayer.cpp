/*
 * Draws the strip with the VIP level, the experience bar and the button that swaps the VIP and
 * recharge screens. Each initUiData clears all children and hangs new ones below the background:
 * the badge with its digits, the bar with fill and texts, and the switch button. The mode passed
 * there picks the button's caption and is kept for onClickDownItem, which chooses by it the screen
 * to close and the one to open.
 */
#include "ui/shop/xpVipTitleLayer.h"

#include <algorithm>

#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/klib/KTOVRA.h"
#include "ui/shop/xpShopUi.h"

namespace {

constexpr const char* kBackground = "ui/vip/nui_vip1.jpg";
constexpr const char* kUnderline = "ui/vip/nui_vip2.png";
constexpr const char* kBadge = "ui/vip/nui_vip17.png";
constexpr const char* kBar = "ui/renwushuxing/n_renwushuxing10.png";
constexpr const char* kFillImage = "ui/renwushuxing/n_renwushuxing11.png";
constexpr const char* kButtonImage = "ui/n_gongyong/n_jiemian27.png";
const engine::Color3 kNextLevelColour(2, 242, 2);

}  // namespace

xpVipTitleLayer* xpVipTitleLayer::create() {
    return qorNewInitedLayer<xpVipTitleLayer>();
}

float xpVipTitleLayer::fillLength(int current, int target) {
    // Ruling out a target of 0 or less first also keeps the division below valid. The product is
    // formed in double, so large experience values neither overflow an int nor lose digits early:
    // 250 of 1000 gives 250 * 532 / 1000 = 133.
    if (target <= 0 || current <= 0) return 0;
    if (current >= target) return kFullFill;
    return static_cast<float>(static_cast<double>(current) * kFullFill / static_cast<double>(target));
}

void xpVipTitleLayer::initUiData(int vipLevel, const std::string& nextLevelText, int current, int target,
                                 signed char mode) {
    removeAllChildrenWithCleanup(true);
    // The members only point at children just removed, so they are cleared before anything can
    // return early. A getter then gives null for a part that was not built.
    m_pBackground = nullptr;
    m_pFill = nullptr;
    m_pProgressLabel = nullptr;
    m_vDigits.clear();
    m_pSwitch = nullptr;
    m_cMode = mode;

    m_pBackground = xpShopUi::placed(this, kBackground, engine::Point(0, 0), engine::Point(0, 0));
    // Everything else hangs below the background, so without it the strip stays empty; only the
    // mode is already set.
    if (m_pBackground == nullptr) return;
    const engine::Size bg = m_pBackground->getContentSize();
    xpShopUi::placed(m_pBackground, kUnderline, engine::Point(0.5f, 1), engine::Point(bg.width / 2, 0));
    if (engine::Sprite* badge =
            xpShopUi::placed(m_pBackground, kBadge, engine::Point(0.5f, 0.5f), engine::Point(85, 23))) {
        addLevelDigits(badge, vipLevel);
    }

    if (qorScale2Sprite* bar = qorScale2Sprite::create(kBar, qorScale2Sprite::kHorizontal)) {
        bar->setLength(kBarLength);
        bar->setAnchorPoint(engine::Point(0, 0));
        bar->setPosition(engine::Point(150, 20));
        m_pBackground->addChild(bar);
        const engine::Size b = bar->getContentSize();
        if ((m_pFill = qorScale2Sprite::create(kFillImage, qorScale2Sprite::kHorizontal)) != nullptr) {
            // The fill starts 27 points inside the bar, so a full 532 ends at 559 of the bar's 587
            // and leaves about the same margin on the right.
            m_pFill->setLength(fillLength(current, target));
            m_pFill->setAnchorPoint(engine::Point(0, 0));
            m_pFill->setPosition(engine::Point(27, 12));
            bar->addChild(m_pFill);
        }
        // The figures are shown as they came, without the limits of the fill: at 1200 of 1000 the
        // bar is just full while the text still reads 1200.
        const std::string figures =
            std::to_string(current) + qorUtil::atu_rtStr("／") + std::to_string(target);
        m_pProgressLabel = engine::BitmapFontLabel::create(figures.c_str(), kProgressFont,
                                                           qorUtil::getFntOffsetX(kProgressFont));
        if (m_pProgressLabel != nullptr) {
            m_pProgressLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
            m_pProgressLabel->setPosition(engine::Point(b.width / 2, b.height / 2));
            bar->addChild(m_pProgressLabel);
        }
        if (engine::TtfLabel* next =
                engine::TtfLabel::create(nextLevelText.c_str(), qorUtil::getFontNameChinese(), 20)) {
            next->setColor(kNextLevelColour);
            next->setAnchorPoint(engine::Point(0.5f, 0));
            next->setPosition(engine::Point(b.width / 2, b.height + 8));
            bar->addChild(next);
        }
    }

    // The caption names the screen the button leads to, not the one it stands in, so it has to
    // agree with the choice in onClickDownItem.
    m_pSwitch = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf(mode == 0 ? "vip" : "充值"), kButtonFont,
        engine::ObjectCallback(this, &xpVipTitleLayer::onClickDownItem), false, 0, 2);
    if (m_pSwitch != nullptr) {
        // Anchored at the middle of its right edge, so a wider button grows to the left and its
        // right edge stays 30 points inside the background.
        m_pSwitch->setAnchorPoint(engine::Point(1, 0.5f));
        m_pSwitch->setPosition(engine::Point(0, 0));
        engine::Menu* menu = engine::Menu::createWithItem(m_pSwitch);
        menu->setPosition(engine::Point(bg.width - 30, bg.height / 2));
        m_pBackground->addChild(menu);
    }
}

void xpVipTitleLayer::addLevelDigits(engine::Node* badge, int vipLevel) {
    const engine::Size picture = KTOVRA::getImageSize(kDigitsImage);
    // The picture holds the digits 0 to 9 in equal cells; with cells 20 wide a 7 is cut from x =
    // 140. A picture without a width leaves the badge without digits.
    const float cell = picture.width / 10;
    if (cell <= 0) return;
    // A negative level is raised to 0, as a minus sign would give the cutting below a place
    // outside the picture.
    const std::string digits = std::to_string(std::max(0, vipLevel));
    const engine::Size b = badge->getContentSize();
    auto glyph = [&](char digit) {
        return engine::Sprite::create(kDigitsImage,
                                      engine::Rect((digit - '0') * cell, 0, cell, picture.height));
    };
    // A single digit needs no container: it stands centred on the badge's upper edge.
    if (digits.size() == 1) {
        engine::Sprite* sprite = glyph(digits[0]);
        if (sprite == nullptr) return;
        sprite->setAnchorPoint(engine::Point(0.5f, 0));
        sprite->setPosition(engine::Point(b.width / 2, b.height));
        badge->addChild(sprite);
        m_vDigits.push_back(sprite);
        return;
    }
    // From 10 up each digit of its own, the second 7 points closer than a cell.
    engine::Node* node = engine::Node::create();
    for (size_t i = 0; i < digits.size(); ++i) {
        engine::Sprite* sprite = glyph(digits[i]);
        if (sprite == nullptr) continue;
        sprite->setAnchorPoint(engine::Point(0, 0));
        // With cells 20 wide, level 12 puts its digits at x = 5 and 18. A digit whose sprite fails
        // leaves its place empty, because the position follows the index.
        sprite->setPosition(engine::Point(5 + static_cast<float>(i) * (cell - 7), 0));
        node->addChild(sprite);
        m_vDigits.push_back(sprite);
    }
    // The width counts full cells although the digits overlap, 40 for level 12 with cells 20 wide.
    // The container is centred by that width and then moved 10 points to the left.
    node->setContentSize(engine::Size(cell * static_cast<float>(digits.size()), picture.height));
    node->setAnchorPoint(engine::Point(0.5f, 0));
    node->setPosition(engine::Point(b.width / 2 - 10, b.height));
    badge->addChild(node);
}

void xpVipTitleLayer::onClickDownItem(engine::Object* /*sender*/) {
    // Closing the screen at once ends this strip: nothing of it is read afterwards.
    const bool inVipScreen = m_cMode != 0;
    qorGameMgr* screens = qorGameMgr::sharedGameMgr();
    if (inVipScreen) {
        // The old screen is popped before the new one is pushed, so the two never stand on the
        // stack together through this button. Both are addressed by name, so a renamed screen has
        // to be changed here too.
        screens->popLayerAtOnce("xpVipLayer", false);
        screens->pushLayer("xpVipChongZhi", 0, false);
    } else {
        screens->popLayerAtOnce("xpVipChongZhi", false);
        screens->pushLayer("xpVipLayer", 0, false);
    }
}
