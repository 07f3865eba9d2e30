/*
 * Shows in a panel what two mercenaries would look like after an inheritance, built from layout
 * files once the server has answered. Entering the scene registers the message handlers and sends
 * the detail and preview requests, so both ids and the pill choice must be set before the panel is
 * added to a parent. The preview's answer triggers initUi, which creates the two mercenary blocks
 * and fills each through initMercenaryInfoUi and its star and skill helpers. If that answer times
 * out or the layout is unusable, the panel removes itself. Leaving the scene unregisters the
 * handlers again.
 */
#include "ui/yongbing/KMercenarySkillInheritPreviewPanel.h"

#include <cstring>

#include "MERCENARY.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Skill.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpOperLog.h"
#include "ui/divine/KRequest.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

constexpr int kMercenaryMainType = 60;
// Named because it is used twice: to send the preview request and to recognise its failure among
// the error messages.
constexpr int kPreviewRequestSub = 47;
constexpr int kButtonType = 2;
constexpr float kSkillRowY = 48;
constexpr float kSkillLabelX = -186;
constexpr float kSkillGap = 16;
const char* const kFontGroup = "佣兵传承";
const char* const kFontKey = "名称";

// A label in the font pool's setting of the inheritance names.
engine::TtfLabel* poolLabel(const std::string& text) {
    // The setting is fetched for each label by group and key, so every name and the rate line
    // share one font, size and colour.
    const qorFontSetting font = KTOVRA::getFontSetting(kFontGroup, kFontKey);
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), font.getFontType(), font.getFontSize());
    if (label != nullptr) label->setColor(font.getFontColor());
    return label;
}

}  // namespace

KMercenarySkillInheritPreviewPanel* KMercenarySkillInheritPreviewPanel::create() {
    KMercenarySkillInheritPreviewPanel* panel = new KMercenarySkillInheritPreviewPanel();
    if (!panel->init()) {
        // The panel is not in the autorelease pool yet, so a failed init has to delete it
        // directly.
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

KMercenarySkillInheritPreviewPanel::~KMercenarySkillInheritPreviewPanel() {
    // Repeats what onExit does, for a panel destroyed without ever having left a scene; a handler
    // left registered would point at freed memory.
    uninitDate();
}

void KMercenarySkillInheritPreviewPanel::onEnter() {
    setTouchEnabled(true, false);
    qorUiMenuScreenLayer::onEnter();
    initData();
}

void KMercenarySkillInheritPreviewPanel::onExit() {
    uninitUi();
    uninitDate();
    qorUiMenuScreenLayer::onExit();
}

void KMercenarySkillInheritPreviewPanel::touchEnded(engine::Touch* touch) {
    // The OK button can take the panel off its parent in the middle of this call. The extra
    // reference, given to the pool, keeps the object alive until the touch has been fully handled.
    retain();
    autorelease();
    qorUiMenuScreenLayer::touchEnded(touch);
}

void KMercenarySkillInheritPreviewPanel::initData() {
    // Dropping earlier registrations first means that entering the scene again does not leave the
    // panel registered twice.
    uninitDate();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (!net->registerHandleSegment(handlesegment_selector(&KMercenarySkillInheritPreviewPanel::onReceiveRemoteData),
                                    this, kMercenaryMainType, 0)) {
        return;
    }
    // The preview's time-out comes to the failure handlers.
    net->registerHandleSegment(handlesegment_selector(&KMercenarySkillInheritPreviewPanel::onReceiveRemoteData), this,
                               qorErrProtocol::kMainType, 0);
    // The detail is asked for first because the rate line reads m_pillInfo at the moment the
    // preview's answer draws the panel; a detail answer by itself draws nothing.
    requestInheritInfo();
    requestPreviewInherit();
}

void KMercenarySkillInheritPreviewPanel::uninitDate() {
    // One call covers both registrations, as it names only the panel and no message type.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

int KMercenarySkillInheritPreviewPanel::requestInheritInfo() {
    auto* request = KRequest::make<MERCENARY_GetMercenaryInheritDetail>(kMercenaryMainType, 45);
    if (request == nullptr) return 0;
    request->setMerId(m_srcMercenaryId);
    return KRequest::sendWaiting(request);
}

int KMercenarySkillInheritPreviewPanel::requestPreviewInherit() {
    auto* request = KRequest::make<MERCENARY_GetMercenaryInheritPreview>(kMercenaryMainType, kPreviewRequestSub);
    // Zero stands for a request that could not be made.
    if (request == nullptr) return 0;
    request->setMerId(m_srcMercenaryId);
    request->setTargetMerId(m_dstMercenaryId);
    request->setUseItem(m_isUsePill ? 1 : 0);
    return KRequest::sendWaiting(request);
}

void KMercenarySkillInheritPreviewPanel::removeSelf() {
    // The reference passed to the pool lets callers go on using members after the removal, which
    // would otherwise be able to drop the last hold.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

// Answers false in every branch, even for messages it has used.
bool KMercenarySkillInheritPreviewPanel::onReceiveRemoteData(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == qorErrProtocol::kMainType) {
        // Error messages name the failed request by its own type and sub type, so 60 and 47 are
        // compared here, not the 48 of the answer. Once the panel is built, a later failure leaves
        // it open.
        auto* error = dynamic_cast<qorErrProtocol*>(message);
        // Nothing would ever be shown, and the empty panel holds every touch.
        if (!m_bBuilt && error != nullptr && error->getErrMainType() == kMercenaryMainType &&
            error->getErrSubType() == kPreviewRequestSub) {
            engine::log("KMercenarySkillInheritPreviewPanel: the preview was not answered; the panel closes");
            removeSelf();
        }
        return false;
    }
    if (message->getMainType() != kMercenaryMainType) return false;
    if (auto* detail = dynamic_cast<MERCENARY_SendMercenaryInheritDetail*>(message)) {
        // Other mercenaries' answers can reach this handler as well, so the id decides whether the
        // pill data belongs here.
        if (detail->getMerId() != m_srcMercenaryId) return false;
        m_pillInfo.defaultRate = detail->getDefaultRate();
        m_pillInfo.desc = detail->getDesc();
        m_pillInfo.itemId = detail->getItemId();
        m_pillInfo.needCount = detail->getNeedCount();
        return false;
    }
    if (auto* preview = dynamic_cast<MERCENARY_SendMercenaryInheritPreview*>(message)) {
        // Both ids must match: an answer for the same giver with another receiver would show wrong
        // levels.
        if (preview->getMerId() != m_srcMercenaryId || preview->getTargetMerId() != m_dstMercenaryId) return false;
        // Star levels are kept as signed bytes; initBloodStarUi treats a negative one like zero.
        m_preview.veinsLevel = static_cast<signed char>(preview->getVeinsLevel());
        m_preview.targetVeinsLevel = static_cast<signed char>(preview->getTargetVeinsLevel());
        m_preview.skillLevels = preview->getSkillLevels();
        m_preview.targetSkillLevels = preview->getTargetSkillLevels();
        // initUi may remove the panel when the layout fails, so a reference is held across the
        // call.
        retain();
        initUi();
        release();
        return false;
    }
    return false;
}

// Rebuilds the whole panel from the layout file, so it can run again for a newer preview. Each
// failing step sets result and leaves the loop, which sends all failures through the same disposal
// and closing at the end.
int KMercenarySkillInheritPreviewPanel::initUi() {
    removeAllChildrenWithCleanup(true);
    getVirtualMenu()->removeAllItem(false);
    // Both pointers referred to children that were just removed, so they are reset before anything
    // can read them.
    m_srcNode = nullptr;
    m_dstNode = nullptr;
    KSpineJson layout = KCocoUi::createJsonWithFile(kLayoutFile);
    KSpineJson children = layout.empty() ? KSpineJson() : layout.getItem("children");
    int result = children.empty() ? -1 : 0;
    if (result == 0) KCocoUi::initNodeByJson(this, layout);
    // With a failed result the loop starts on an empty element and its body never runs.
    for (KSpineJson element = result == 0 ? children.getItemAt(0) : KSpineJson(); !element.empty();
         element = element.getNext()) {
        // Elements with a type are fixed decoration built by the shared helper. Those without one
        // are matched by name below: a missing name fails the layout, while an unknown name is
        // passed over.
        if (const char* type = element.getItemString("type", nullptr)) {
            engine::Node* node = KCocoUi::createStaticTypeNodeByJson(type, element);
            if (node == nullptr) {
                result = -1;
                break;
            }
            addChild(node);
            continue;
        }
        const char* name = element.getItemString("name", nullptr);
        if (name == nullptr) {
            result = -1;
            break;
        }
        if (std::strcmp(name, "okButton") == 0) {
            auto* item = dynamic_cast<engine::MenuItem*>(KCocoUi::createCQCButtonByJson(
                element, engine::ObjectCallback(this, &KMercenarySkillInheritPreviewPanel::onClickOkButton)));
            if (item == nullptr) {
                result = -1;
                break;
            }
            addChild(item);
            // The button is added in two places: as a child it belongs to the panel's node tree,
            // and in the virtual menu it can be clicked.
            getVirtualMenu()->addItem(item);
        } else if (std::strcmp(name, "inheritRate") == 0) {
            // The pill always gives the full rate. Without it the server's value is used, so a
            // defaultRate of 70 makes the line end in \": 70%\".
            const int rate = m_isUsePill ? 100 : m_pillInfo.defaultRate;
            engine::TtfLabel* label =
                poolLabel(qorUtil::atu_rtStr("传承效果") + ": " + std::to_string(rate) + "%");
            if (label == nullptr) {
                result = -1;
                break;
            }
            KCocoUi::initNodeByJson(label, element);
            addChild(label);
        } else if (std::strcmp(name, "mercenary") == 0) {
            // One layout entry serves both blocks, so each gets the same size and position at
            // first.
            m_srcNode = KCocoUi::createNodeByJson(element);
            m_dstNode = KCocoUi::createNodeByJson(element);
            if (m_srcNode == nullptr || m_dstNode == nullptr) {
                m_srcNode = m_dstNode = nullptr;
                result = -1;
                break;
            }
            addChild(m_srcNode);
            initMercenaryInfoUi(false);
            addChild(m_dstNode);
            initMercenaryInfoUi(true);
            // The receiver's block is mirrored across the panel's x = 0: a giver at (-200, 30)
            // puts the receiver at (200, 30).
            m_dstNode->setPosition(engine::Point(-m_srcNode->getPositionX(), m_srcNode->getPositionY()));
        }
    }
    // The elements are parts of this document, so it may be disposed of only after the loop; every
    // break above still passes through here.
    layout.dispose();
    if (result != 0) {
        engine::log("KMercenarySkillInheritPreviewPanel: the layout %s cannot be used; the panel closes", kLayoutFile);
        removeSelf();
        return result;
    }
    // Set only after complete success, because the time-out branch uses it to decide whether there
    // is anything on show.
    m_bBuilt = true;
    return 0;
}

void KMercenarySkillInheritPreviewPanel::initMercenaryInfoUi(bool destination) {
    engine::Node* block = destination ? m_dstNode : m_srcNode;
    if (block == nullptr) return;
    // Buttons leave the virtual menu before their nodes are destroyed, so the menu is not left
    // with entries for a block that is being emptied.
    KCocoUi::removeItemsByTypeFromQorVirtualMenu(block, kButtonType, getVirtualMenu());
    block->removeAllChildrenWithCleanup(true);
    KSpineJson layout = KCocoUi::createJsonWithFile(kBlockFile);
    // The block keeps the geometry the panel's entry gave it: only the children are read.
    KSpineJson children = layout.empty() ? KSpineJson() : layout.getItem("children");
    xpYongBingDes* mercenary = nullptr;
    const int id = destination ? m_dstMercenaryId : m_srcMercenaryId;
    if (id >= 0) mercenary = KTOVRA::getMercenaryById(id);
    // An unknown mercenary or an unreadable block file leaves the block empty, and the panel stays
    // open.
    if (mercenary == nullptr || children.empty()) {
        layout.dispose();
        return;
    }
    for (KSpineJson element = children.getItemAt(0); !element.empty(); element = element.getNext()) {
        if (const char* type = element.getItemString("type", nullptr)) {
            // Here a static node that cannot be made is skipped, whereas in initUi it fails the
            // whole layout.
            if (engine::Node* node = KCocoUi::createStaticTypeNodeByJson(type, element)) block->addChild(node);
            continue;
        }
        const char* name = element.getItemString("name", nullptr);
        if (name == nullptr) break;
        engine::Node* node = nullptr;
        if (std::strcmp(name, "name") == 0) {
            node = poolLabel(destination ? mercenary->name
                                         : qorUtil::atu_rtStr("【传承者】") + " " + mercenary->name);
        } else if (std::strcmp(name, "head") == 0) {
            node = KTOVRA::CIcon::create(mercenary->iconId);
            // The giver's and the receiver's head get different tags, since onIconDownloaded finds
            // its target by tag alone.
            if (node != nullptr) node->setTag(destination ? kDstHeadTag : kSrcHeadTag);
        } else if (std::strcmp(name, "bloodStar") == 0) {
            node = engine::Node::create();
            initBloodStarUi(node, destination ? m_preview.targetVeinsLevel : m_preview.veinsLevel);
        } else if (std::strcmp(name, "skillIcons") == 0) {
            node = engine::Node::create();
            // The array starts out all null, so a mercenary with fewer slots than kSkillSlots
            // still fills the grid, with empty icons for the rest.
            TOVRA::Skill* skills[kSkillSlots] = {};
            for (int i = 0; i < kSkillSlots && i < mercenary->skills.length(); ++i) skills[i] = mercenary->skills[i].Ptr();
            initSkillIconsUi(node, destination, skills, destination ? m_preview.targetSkillLevels : m_preview.skillLevels,
                             kSkillSlots);
        }
        if (node == nullptr) continue;
        // The entry places the node; the tags are the block's own.
        const int tag = node->getTag();
        KCocoUi::initNodeByJson(node, element);
        node->setTag(tag);
        block->addChild(node);
    }
    layout.dispose();
}

void KMercenarySkillInheritPreviewPanel::initBloodStarUi(engine::Node* node, int level) {
    if (node == nullptr) return;
    node->removeAllChildrenWithCleanup(true);
    // A level of zero or below gives no stars, only the caption. Below kStripFrames the tier is 0
    // and exactly as many stars as the level are drawn, all from the first frame.
    const int tier = level > 0 ? level / kStripFrames : 0;
    const int rest = level > 0 ? level % kStripFrames : 0;
    const int stars = tier > 0 ? 5 : rest;
    float labelWidth = 0;
    if (engine::BitmapFontLabel* caption =
            engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("潜能星级： "), kCaptionFont)) {
        caption->setAnchorPoint(engine::Point(0, 0.5f));
        caption->setPosition(engine::Point(0, 0));
        node->addChild(caption);
        // Stays 0 when the caption cannot be made, and the stars then start at the node's origin.
        labelWidth = caption->getContentSize().width;
    }
    // The strip holds its frames side by side at equal width, so one frame's width also serves as
    // the distance between stars.
    const engine::Size strip = KTOVRA::getImageSize(kStarStrip);
    const float fw = strip.width / kStripFrames;
    // A tier past the strip shows its last frame.
    const int frame = tier < kStripFrames ? tier : kStripFrames - 1;
    for (int i = 0; i < stars; ++i) {
        const int shown = i < rest ? frame : 0;
        engine::Sprite* star =
            engine::Sprite::create(kStarStrip, engine::Rect(shown * fw, 0, fw, strip.height));
        if (star == nullptr) continue;
        star->setAnchorPoint(engine::Point(0, 0.5f));
        star->setPosition(engine::Point(i * fw + labelWidth, 0));
        node->addChild(star);
    }
}

void KMercenarySkillInheritPreviewPanel::initSkillIconsUi(engine::Node* node, bool destination,
                                                          TOVRA::Skill* const* skills, const DynArray<int>& levels,
                                                          int count) {
    if (node == nullptr) return;
    node->removeAllChildrenWithCleanup(true);
    float captionWidth = 0;
    const char* captions[] = {"主动技", "被动技"};
    for (int row = 0; row < 2; ++row) {
        engine::BitmapFontLabel* caption = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(captions[row]), kCaptionFont);
        if (caption == nullptr) continue;
        caption->setAnchorPoint(engine::Point(0, 0.5f));
        caption->setPosition(engine::Point(kSkillLabelX, row == 0 ? kSkillRowY : -kSkillRowY));
        node->addChild(caption);
        captionWidth = caption->getContentSize().width;
    }
    // Icons start 60 to the right of the caption: with a caption 60 wide, x0 is -186 + 60 + 60 =
    // -66.
    const float x0 = kSkillLabelX + captionWidth + 60;
    const int kind = destination ? kDstSkillKind : kSrcSkillKind;
    for (int slot = 0; slot < count && slot < kSkillSlots; ++slot) {
        TOVRA::Skill* skill = skills != nullptr ? skills[slot] : nullptr;
        // An empty slot still gets an icon, made with the id -1, so the grid keeps its shape.
        KTOVRA::CIcon* icon = KTOVRA::CIcon::create(skill != nullptr ? skill->m_nIconId : -1);
        if (icon == nullptr) continue;
        const float width = icon->getContentSize().width;
        const int column = slot % 3;
        // The kind fills the top byte and the slot the bits below, so the same slot in the two
        // blocks has different tags. Kind 1 with slot 4 would give 0x1000004; shifting as unsigned
        // avoids signed overflow.
        icon->setTag(static_cast<int>((static_cast<unsigned int>(kind) << 24) | static_cast<unsigned int>(slot)));
        // Slots 0 to 2 form the upper row and the later ones the lower. Slot 4 is column 1 at y =
        // -48; with x0 = -66 and icons 80 wide its x is -66 + 96 = 30.
        icon->setPosition(engine::Point(x0 + column * (width + kSkillGap), slot < 3 ? kSkillRowY : -kSkillRowY));
        node->addChild(icon);
        // A level the list does not hold shows no number.
        if (skill == nullptr || slot >= levels.length()) continue;
        engine::BitmapFontLabel* number =
            engine::BitmapFontLabel::create(std::to_string(levels[slot]).c_str(), KTOVRA::getResIconLevel());
        if (number == nullptr) continue;
        // Anchored at its lower right corner, the number grows to the left, so two digits stay
        // inside the icon as one does.
        number->setAnchorPoint(engine::Point(1, 0));
        number->setPosition(engine::Point(width - 12, 12));
        icon->addChild(number, 1);
    }
}

void KMercenarySkillInheritPreviewPanel::onClickOkButton(engine::Object* /*sender*/) {
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 5, 2, 8);
    // Copied before the panel is removed, so the call no longer depends on the member. The
    // callback runs last and finds the panel already off its parent.
    const engine::ObjectCallback callback = m_callback;
    removeSelf();
    if (callback.target() != nullptr) callback(nullptr);
}

void KMercenarySkillInheritPreviewPanel::onIconDownloaded(const char* fullPath, const char* path, int tag) {
    (void)path;
    if (fullPath == nullptr) return;
    // The search goes down through the blocks, as the icons are not direct children of the panel.
    // If a rebuild or the closing has removed the icon meanwhile, nothing is found and the picture
    // is ignored.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(KCocoUi::findNodeByTag(this, tag, true))) {
        sprite->initWithFile(fullPath);
    }
}
