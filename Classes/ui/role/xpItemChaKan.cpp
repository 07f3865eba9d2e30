/*
 * Builds an item popup out of a description that is split at "#" into numbered sections.
 * setItemInfo clears the old contents, keeps the new item and then lays out the blocks from the
 * top down, with a running y that each block lowers: title, icon beside the header lines,
 * attributes, price and power, closing text. The icon comes later through a callback, so its
 * request is cancelled when the contents are cleared, on cleanup and in the destructor. The
 * comparison arrow depends on a node that setItemInfo makes, so it can be refreshed only after
 * that.
 */
#include "ui/role/xpItemChaKan.h"

#include <algorithm>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "platform/WUtil.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpBattlePowerFontNode.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KUi.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

constexpr int kLeft = 20;
// Gold marks the first line of each attribute block and the price, blue the further lines of the
// equipment blocks, orange the closing text.
const engine::Color3 kGold(255, 217, 64);
const engine::Color3 kPlain(232, 230, 211);
const engine::Color3 kBlue(139, 140, 245);
const engine::Color3 kOrange(255, 153, 0);

// Equipment slots 0 to 8.
const char* const kSlotNames[] = {"武器", "头盔", "衣服", "鞋子", "手部", "戒指", "徽章", "时装A", "时装B"};
// The four jobs by their mask bit, in the order they are looked for.
const struct {
    int bit;
    const char* name;
} kJobs[] = {{0x1, "战士"}, {0x10, "牧师"}, {0x100, "法师"}, {0x1000, "游侠"}};
// A mask with all four bits restricts nobody, so headerText names no job for it.
constexpr int kAllJobs = 0x1111;

// The colour goes into the text itself because addLine sets a single colour for a whole line, and
// here only the job name or the level number turns red.
std::string red(const std::string& text) {
    return "<cff0000>" + text + "</c>";
}

// Section i of the description, or "" when it has fewer.
const std::string& section(const std::vector<std::string>& sections, size_t i) {
    // Static because a reference is returned: a local string would be gone by the time the caller
    // reads it. The other result points into the vector, which must therefore outlive its use.
    static const std::string none;
    return i < sections.size() ? sections[i] : none;
}

// The viewer's job can wear what the mask allows; a job without a bit (outside 0 to 31) cannot.
bool maskHasJob(int mask, int job) {
    // The job is a bit number, not a mask: job 4 tests 0x10, so it fits a mask of 0x10 while job 0
    // does not. The range is checked first because shifting by a negative count or by 32 and more
    // is undefined.
    return job >= 0 && job <= 31 && (static_cast<unsigned int>(mask) & (1u << job)) != 0;
}

}  // namespace

xpItemChaKan* xpItemChaKan::create() {
    xpItemChaKan* popup = new xpItemChaKan();
    if (!popup->init()) {
        // Deleted directly, since the popup has not been handed to the autorelease pool yet.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

xpItemChaKan* xpItemChaKan::create(TOVRA::GameItem* item, int job, int level, int mercenaryId, bool compare) {
    xpItemChaKan* popup = create();
    if (popup != nullptr) popup->setItemInfo(item, job, level, mercenaryId, compare);
    return popup;
}

xpItemChaKan::~xpItemChaKan() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    // Null when init gave up before making the holder, in which case create() deletes the
    // half-built popup.
    if (m_pIconHolder != nullptr) m_pIconHolder->release();
    TOVRA::assignRetained(m_pItem, static_cast<TOVRA::GameItem*>(nullptr));
}

bool xpItemChaKan::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    // The popup takes every touch (one outside closes it): what it opens over is dimmed.
    qorUtil::addBgMask(this);
    m_pFrame = qorUtil::create9Sprite(kFrameImage);
    if (m_pFrame == nullptr) return false;
    m_pFrame->setContentSize(engine::Size(kWidth, kHeight));
    m_pFrame->setPosition(qorUtil::wholePointCentre(m_pFrame->getContentSize()));
    addChild(m_pFrame);
    setContentSize(m_pFrame->getContentSize());
    m_pIconSprite = engine::Sprite::create();
    m_pIconHolder = engine::Node::create();
    m_pIconHolder->addChild(m_pIconSprite);
    // The holder moves from one scroll layer to the next as items change. Without this extra
    // reference it would be freed when clearContents takes it off its parent.
    m_pIconHolder->retain();
    return true;
}

void xpItemChaKan::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

bool xpItemChaKan::touchBegan(engine::Touch* touch) {
    m_bTouchBeganInside = m_pFrame->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
    return true;
}

void xpItemChaKan::touchEnded(engine::Touch* touch) {
    // A drag that starts on the frame, such as a scroll of the text, and is let go outside leaves
    // the popup open.
    if (m_bTouchBeganInside) return;
    if (m_pFrame->boundingBox().containsPoint(convertTouchToNodeSpace(touch))) return;
    // Keep this last: the removal may drop the final reference to the popup, so no member may be
    // used after it.
    onReturn(this);
}

void xpItemChaKan::cleanup() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    qorUiTouchLayer::cleanup();
}

void xpItemChaKan::onReturn(engine::Object* sender) {
    (void)sender;
    removeFromParentAndCleanup(true);
}

std::string xpItemChaKan::slotName(int slot) {
    if (slot < 0 || slot >= static_cast<int>(sizeof kSlotNames / sizeof kSlotNames[0])) return std::string();
    return qorUtil::atu_rtStr(kSlotNames[slot]);
}

// Joins the lines with "&", at which setItemInfo splits them again. Equipment in slot 1 with mask
// 0x10, strengthen level 3 and a viewer of job 0 gives the category, the slot name and the second
// job in red, then a line with the level 3, then section 1.
std::string xpItemChaKan::headerText(TOVRA::GameItem* item, const std::string& section1, int job, int level) {
    if (item == nullptr) return std::string();
    std::string text;
    if (item->getItemType() == 0) {
        text = qorUtil::atu_rtStr("类别: ") + slotName(item->m_cSlot);
        const int mask = item->m_nJobMask;
        if (mask != kAllJobs && (mask & kAllJobs) != 0) {
            // Only the first matching job is named, but the red check looks at the whole mask:
            // with 0x110 a viewer of job 8 sees the 0x10 name in the plain colour, because bit 8
            // is set too.
            for (const auto& entry : kJobs) {
                if ((mask & entry.bit) == 0) continue;
                const std::string name = qorUtil::atu_rtStr(entry.name);
                text += " - " + (job != -1 && !maskHasJob(mask, job) ? red(name) : name);
                break;
            }
        }
        text += "&" + qorUtil::atu_rtStr("强化等级: ") + std::to_string(item->m_nStrengthenLevel) + "&";
        text += section1;
    } else {
        // With a required level of 30, a viewer of level 25 gets a red 30; level 30 or the
        // unchecked -1 gets a plain one.
        const std::string required = std::to_string(item->m_nRequiredLevel);
        text = section1 + qorUtil::atu_rtStr("&等级:") +
               (level != -1 && level < item->m_nRequiredLevel ? red(required) : required);
    }
    return text;
}

void xpItemChaKan::clearContents() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    // Taken out first and without clean-up, so that removing the scroll layer below does not take
    // the holder along.
    m_pIconHolder->removeFromParentAndCleanup(false);
    m_pIconSprite->removeFromParent();
    // A fresh sprite, so an item without an icon, or one whose icon is still loading, does not
    // show the previous picture.
    m_pIconSprite = engine::Sprite::create();
    m_pIconHolder->addChild(m_pIconSprite);
    if (m_pTitle != nullptr) m_pTitle->removeFromParentAndCleanup(true);
    m_pTitle = nullptr;
    if (m_pScroll != nullptr) m_pScroll->removeFromParentAndCleanup(true);
    m_pScroll = nullptr;
    // Both nodes are children of the scroll layer and went with it; only the pointers are left to
    // reset.
    m_pCompareNode = nullptr;
    m_pPowerNode = nullptr;
}

// Leaves y alone and returns the line's height; the caller lowers its own position by that. The
// scroll layer must exist already.
float xpItemChaKan::addLine(const std::string& text, float x, float y, int width, float fontSize,
                            const engine::Color3& colour, bool hang) {
    qorHyperTextLayer* line = qorHyperTextLayer::create(qorServerText::cut(text).c_str(), width,
                                                        qorUtil::getFontNameChinese(), fontSize, hang);
    line->setTextColor(colour);
    if (hang) line->setAnchorPoint(engine::Point(0, 1));
    line->setPosition(x, y);
    m_pScroll->addChild(line);
    return line->getContentSize().height;
}

// Moves y past the line and a gap of 10: with a picture 4 high, 400 becomes 386. When the picture
// is missing only the gap is taken.
void xpItemChaKan::addSeparator(float& y) {
    engine::Sprite* separator = engine::Sprite::create(kSeparatorImage);
    float height = 0;
    if (separator != nullptr) {
        separator->setAnchorPoint(engine::Point(0.5f, 1));
        separator->setPosition(kWidth / 2.0f, y);
        m_pScroll->addChild(separator);
        height = separator->getContentSize().height;
    }
    y -= height + 10;
}

void xpItemChaKan::setItemInfo(TOVRA::GameItem* item, int job, int level, int mercenaryId, bool compare) {
    clearContents();
    TOVRA::assignRetained(m_pItem, item);
    m_nJob = job;
    m_nLevel = level;
    m_nMercenaryId = mercenaryId;
    // A null item still clears the popup and records the viewer's values; the frame stays empty.
    if (item == nullptr) return;

    std::vector<std::string> sections;
    // The sections and lines the description makes are as many as it holds: the whole is
    // bounded as a scrolling text, then each line by the one bound.
    WUtil::stringSplit(qorServerText::cutLong(item->m_strDesc.getStlString()), '#', sections);
    // Section 0 is the title, 1 belongs to the header and 2 holds the attributes. Equipment has
    // two more blocks in 3 and 4 and its closing text in 5; other kinds have the closing text in
    // 3.
    if (sections.size() <= 1) return;
    const bool equipment = item->getItemType() == 0;
    const float frameWidth = kWidth;
    const float frameHeight = kHeight;

    KChatJsonNode* title = KChatJsonNode::create(kWidth, 0, 18, engine::Color3(255, 255, 255));
    title->initWithString(qorServerText::cut(sections[0]));
    title->fitContentSize();
    title->setAnchorPoint(engine::Point(0.5f, 0.5f));
    title->setPosition(frameWidth / 2, frameHeight - 22);
    m_pFrame->addChild(title);
    m_pTitle = title;

    float y = frameHeight - 35;
    m_pScroll = qorUiScrollLayer::create();
    m_pScroll->setTouchEnabled(true, false);
    m_pScroll->setClipPosition(engine::Point(0, 8));
    // The window runs from 8 to 472 of the frame's 509, which keeps scrolled text below the title,
    // centred at 487.
    m_pScroll->setClipContentSize(engine::Size(frameWidth, frameHeight - 45));
    m_pScroll->setScrollType(0);
    m_pScroll->setPosition(0, 0);
    m_pFrame->addChild(m_pScroll);

    // The icon, and the header lines to its right.
    m_pIconHolder->setAnchorPoint(engine::Point(0, 1));
    m_pIconHolder->setPosition(kLeft, y + 5);
    m_pScroll->addChild(m_pIconHolder);
    if (item->m_nIconId != -1) {
        // The make id travels with the request so that the callback can tell whether the picture
        // still belongs to the item shown.
        qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(item->m_nIconId), this,
                                                         rescallfunc_selector(&xpItemChaKan::downloadRes_itemIcon_CB),
                                                         item->m_nMakeId, 0);
    }
    std::vector<std::string> header;
    WUtil::stringSplit(headerText(item, section(sections, 1), job, level), '&', header);
    const float headerSize =
        qorFontPool::sharedFontPool()->getFontSetting(qorUtil::atu_rtBuf("物品信息"), qorUtil::atu_rtBuf("类别"))
            .getFontSize();
    // Runs downwards from zero by each line's height plus 5. Two lines of 20 end at -50, and 5 +
    // 50 is less than the 80 kept for the icon; four lines end at -100, so y drops by 105 instead.
    float offset = 0;
    for (const std::string& piece : header) {
        offset -= addLine(piece, 110, y - 5 + offset, 200, headerSize, kPlain, false) + 5;
    }
    // The icon block, or the header when it runs longer (no line under the separator).
    y -= std::max(80.0f, 5 - offset);
    addSeparator(y);

    // The attribute block: lines cut at "&" and ";".
    std::vector<std::string> attributes;
    KUi::splitString(section(sections, 2), "&;", attributes);
    for (size_t i = 0; i < attributes.size(); ++i) {
        // The first line of a block serves as its heading: larger, gold and 5 points further left.
        const bool first = i == 0;
        y -= addLine(attributes[i] + "  ", first ? 15 : 20, y, kWidth - 90, first ? 18 : 16, first ? kGold : kPlain,
                     false) +
             5;
    }
    if (equipment) {
        // The separator is drawn for both blocks even if the description is shorter, since
        // section() then supplies an empty text.
        for (size_t block = 3; block <= 4; ++block) {
            addSeparator(y);
            std::vector<std::string> lines;
            WUtil::stringSplit(section(sections, block), '&', lines);
            for (size_t i = 0; i < lines.size(); ++i) {
                const bool first = i == 0;
                y -= addLine(lines[i], first ? 15 : 20, y, kWidth - 90, first ? 18 : 16, first ? kGold : kBlue, false) + 5;
            }
        }
    }

    const std::string price =
        qorUtil::atu_rtStr("卖价: ") + std::to_string(item->m_nSellPrice) + qorUtil::atu_rtStr("金币");
    engine::TtfLabel* priceLabel = engine::TtfLabel::create(price.c_str(), qorUtil::getFontNameChinese(), 16);
    float priceHeight = 0;
    if (priceLabel != nullptr) {
        priceLabel->setColor(kGold);
        priceLabel->setAnchorPoint(engine::Point(0, 1));
        priceLabel->setPosition(kLeft, y);
        m_pScroll->addChild(priceLabel);
        priceHeight = priceLabel->getContentSize().height;
    }

    if (equipment) {
        // Power and price share a row, so y is not lowered for this node; the price height alone
        // moves it on.
        m_pPowerNode = engine::Node::create();
        float width = 0;
        if (engine::Sprite* picture = engine::Sprite::create(kPowerImage)) {
            picture->setAnchorPoint(engine::Point(0, 0));
            picture->setPosition(0, 0);
            m_pPowerNode->addChild(picture);
            width = picture->getContentSize().width;
        }
        if (xpBattlePowerFontNode* power = xpBattlePowerFontNode::create(item->m_nBattlePower, kPowerFont)) {
            power->setAnchorPoint(engine::Point(0, 0));
            power->setPosition(width + 2, 0);
            power->setNum(item->m_nBattlePower);
            power->setScale(0.8f);
            m_pPowerNode->addChild(power);
            width += power->getContentSize().width;
        }
        // The anchor at the right end is measured from this width, so it has to be set for the
        // picture and number to end at x 277. The arrow's node starts at that same x and so stands
        // just right of the number.
        m_pPowerNode->setContentSize(engine::Size(width, 0));
        m_pPowerNode->setAnchorPoint(engine::Point(1, 0));
        m_pPowerNode->setPosition(frameWidth - 30, y - 20);
        m_pScroll->addChild(m_pPowerNode);
        if (compare) {
            m_pCompareNode = engine::Node::create();
            m_pCompareNode->setAnchorPoint(engine::Point(0, 0));
            m_pCompareNode->setPosition(frameWidth - 30, y - 20);
            m_pScroll->addChild(m_pCompareNode);
            // Has to follow the creation of the comparison node, because compareWith returns at
            // once without it.
            compareWith(item, mercenaryId);
        }
    }
    y -= priceHeight + 10;

    addSeparator(y);
    std::vector<std::string> last;
    WUtil::stringSplit(section(sections, equipment ? 5 : 3), '&', last);
    for (const std::string& piece : last) y -= addLine(piece, kLeft, y, kWidth - 40, 16, kOrange, true);
    // Done last, once every line is in the layer, so that the size covers them all.
    m_pScroll->autoCalContentSize();
}

// Has no effect unless setItemInfo was last called for equipment with compare set, as only then is
// there a node for the arrow.
void xpItemChaKan::compareBattlePower(TOVRA::Equipment* equipment, int mercenaryId) {
    compareWith(equipment, mercenaryId);
}

void xpItemChaKan::compareWith(TOVRA::GameItem* item, int mercenaryId) {
    if (item == nullptr || m_pCompareNode == nullptr) return;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    engine::Dictionary* worn = role->m_pEquipments;
    if (mercenaryId != -1) {
        // If no mercenary has that id, the role's own equipment remains the basis.
        if (xpYongBingDes* mercenary = role->getMercenary(mercenaryId)) worn = mercenary->getEquipments();
    }
    // An empty slot counts as power 0. Equal powers get the up arrow: 500 against 500 points up,
    // 499 against 500 down.
    int wornPower = 0;
    if (worn != nullptr) {
        if (auto* piece = dynamic_cast<TOVRA::GameItem*>(worn->objectForKey(static_cast<int>(item->m_cSlot)))) {
            wornPower = piece->m_nBattlePower;
        }
    }
    // Drops the arrow of an earlier call, so repeated comparisons never stack two.
    m_pCompareNode->removeAllChildrenWithCleanup(true);
    engine::Sprite* arrow = engine::Sprite::create(item->m_nBattlePower >= wornPower ? kArrowUp : kArrowDown);
    if (arrow == nullptr) return;
    arrow->setAnchorPoint(engine::Point(0, 0));
    arrow->setPosition(0, 0);
    m_pCompareNode->addChild(arrow);
}

void xpItemChaKan::downloadRes_itemIcon_CB(const char* fullPath, const char* path, int makeId) {
    (void)path;
    // An answer without a file, or for a make id other than that of the item now shown, is
    // ignored.
    if (fullPath == nullptr || m_pItem == nullptr || m_pItem->m_nMakeId != makeId) return;
    engine::Texture* texture = engine::Textures::getInstance().addImage(fullPath);
    if (texture == nullptr) return;
    m_pIconSprite->setTexture(texture);
    const engine::Size& size = texture->getContentSize();
    // The sprite was created without a picture, so its rectangle must be set to the full texture
    // as well.
    m_pIconSprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
    m_pIconSprite->setAnchorPoint(engine::Point(0, 1));
    m_pIconSprite->setPosition(4, -4);
}
