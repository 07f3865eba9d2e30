/*
 * Shows one mark from its record and keeps its pulse going. load parses into a temporary record
 * and passes it to apply, which copies the fields and rebuilds ring, level column and lock; these
 * children are found by tag, so a refresh replaces them instead of piling up. The icon comes
 * separately: requestIcon registers for it, and the callback gives the button its pictures and
 * enables it. createMarkButton therefore has to run before an icon arrives. The pulse is a loop in
 * which qorSequenceEnd queues the next round until stopPulse ends it.
 */
#include "ui/skill/xpTianFuGe.h"

#include "DataInputStream.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "gameunit/assignRetained.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorActionList.h"
#include "qor/speAction/qorSpeSprite.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiVirtualMenu.h"

namespace {

constexpr int kFloatingText = 1;
constexpr float kPulseScale = 1.2f;
// One round is 0.5 s of growing and fading plus 0.7 s of waiting, which gives the 1.2 s period.
constexpr float kPulseGrow = 0.5f;
constexpr float kPulseWait = 0.7f;
constexpr float kPressedScale = 1.1f;

}  // namespace

bool xpTianFuGe::readRecord(DataInputStream* in, Record& out) {
    if (in == nullptr) return false;
    Record read;
    read.opened = in->readBoolean();
    read.level = in->readByte();
    read.markName = in->readString();
    read.markAddDesc = in->readString();
    read.talentId = in->readInt();
    read.talentIconId = in->readInt();
    read.talentName = in->readString();
    read.talentDesc = in->readString();
    if (in->isOverRead()) return false;
    out = read;
    return true;
}

int xpTianFuGe::columnOf(int level) {
    return level >= 1 && level <= kColumns ? level : kColumns;
}

xpTianFuGe::xpTianFuGe() {
    TOVRA::assignRetained(m_pPulseList, qorActionList::create());
}

xpTianFuGe* xpTianFuGe::create(const char* imageFile) {
    xpTianFuGe* mark = new xpTianFuGe();
    // The mark is not autoreleased yet at this point, so a failed one is deleted directly.
    if (imageFile == nullptr || !mark->initWithFile(imageFile)) {
        delete mark;
        return nullptr;
    }
    mark->autorelease();
    return mark;
}

xpTianFuGe::~xpTianFuGe() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    stopPulse();
    TOVRA::assignRetained(m_pPulseList, static_cast<qorActionList*>(nullptr));
}

// A running pulse keeps the mark retained through its list, so the destructor alone could not end
// it: it would not run while the pulse does. Stopping here breaks that hold when the mark leaves
// its parent.
void xpTianFuGe::cleanup() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    stopPulse();
    engine::Sprite::cleanup();
}

void xpTianFuGe::createMarkButton(qorUiVirtualMenu* menu, const engine::ObjectCallback& onTap) {
    // The pointer is not cleared once set, so a second call neither adds another button nor
    // changes the tap callback.
    if (m_pMarkButton != nullptr) return;
    m_pMarkButton = engine::MenuItemSprite::create(nullptr, nullptr, nullptr, onTap);
    m_pMarkButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size size = getContentSize();
    m_pMarkButton->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(m_pMarkButton);
    // Without pictures there is nothing to tap; setMarkButton enables the button once the icon is
    // there.
    m_pMarkButton->setEnabled(false);
    if (menu != nullptr) menu->addItem(m_pMarkButton);
}

bool xpTianFuGe::load(DataInputStream* in, bool animate) {
    Record record;
    if (!readRecord(in, record)) {
        engine::log("xpTianFuGe: mark %d: the record is cut short; the mark keeps what it showed", getTag());
        return false;
    }
    apply(record, animate);
    return true;
}

void xpTianFuGe::apply(const Record& record, bool animate) {
    m_bOpened = record.opened;
    m_nLevel = record.level;
    m_strMarkName = record.markName;
    m_strMarkAddDesc = record.markAddDesc;
    m_nTalentId = record.talentId;
    m_nTalentIconId = record.talentIconId;
    m_strTalentName = record.talentName;
    m_strTalentDesc = record.talentDesc;

    setMarkLevel(m_nLevel, animate);
    requestIcon();
    // Removed whether the mark is open or not: a newly opened mark loses its lock, and a closed
    // one gets one fresh lock instead of a second on top.
    removeChildByTag(kLockTag, true);
    if (!m_bOpened) {
        engine::Sprite* normal = engine::Sprite::create(kLockImage);
        engine::Sprite* selected = engine::Sprite::create(kLockImage);
        engine::MenuItemSprite* lock =
            engine::MenuItemSprite::create(normal, selected, nullptr, this, &xpTianFuGe::notOpened);
        const engine::Size size = getContentSize();
        lock->setAnchorPoint(engine::Point(0.5f, 0.5f));
        lock->setPosition(engine::Point(size.width / 2 + 2, size.height / 2 - 2));
        engine::Menu* menu = engine::Menu::createWithItem(lock);
        // With the menu at the origin, the lock's position counts in the mark's own coordinates.
        menu->setPosition(engine::Point(0, 0));
        menu->setTag(kLockTag);
        addChild(menu);
    }
}

void xpTianFuGe::requestIcon() {
    // An icon id of -1, also the default of a record, stands for no icon, and nothing is asked
    // for. Otherwise the talent id travels along as user data, for the callback to compare.
    if (m_nTalentIconId == -1) return;
    qorNetResMgr::sharedResMgr()->upDateRes_register(
        qorNetResMgr::getIconPathById(m_nTalentIconId), this,
        rescallfunc_selector(&xpTianFuGe::downloadRes_itemIcon_CB), m_nTalentId, 0);
}

void xpTianFuGe::setMarkLevel(int level, bool animate) {
    // The one-argument overload sets just this number; this one also rebuilds the pictures.
    m_nMarkLevel = level;
    removeChildByTag(kLevelTag, true);
    removeChildByTag(kPulseTag, true);
    removeChildByTag(kRingTag, true);
    const engine::Size size = getContentSize();
    const engine::Point middle(size.width / 2, size.height / 2);
    if (engine::Sprite* ring = engine::Sprite::create(kRingImage)) {
        ring->setPosition(middle);
        ring->setTag(kRingTag);
        addChild(ring);
    }
    if (engine::Sprite* column = qorUtil::createSpriteByRect(kLevelStrip, kColumns, columnOf(level))) {
        column->setPosition(middle);
        column->setTag(kLevelTag);
        addChild(column);
    }
    if (!animate) {
        stopPulse();
        return;
    }
    engine::Sprite* copy = qorUtil::createSpriteByRect(kLevelStrip, kColumns, columnOf(level));
    if (copy == nullptr) {
        stopPulse();
        return;
    }
    copy->setPosition(middle);
    copy->setTag(kPulseTag);
    addChild(copy);
    // The round in progress still works on the copy removed above, so it is stopped before steps
    // for the new copy are queued.
    stopPulse();
    startPulse();
}

void xpTianFuGe::startPulse() {
    engine::Node* copy = getChildByTag(kPulseTag);
    if (copy == nullptr) return;
    // The list holds the mark while the pulse runs only: stopping it lets go.
    m_pPulseList->setEndCBack(this, actionlist_selector(&xpTianFuGe::qorSequenceEnd));
    m_pPulseList->addSequenceNode(copy,
                                  engine::Spawn::create(engine::ScaleTo::create(kPulseGrow, kPulseScale),
                                                        engine::FadeOut::create(kPulseGrow)));
    m_pPulseList->addSequenceNode(copy, engine::Delay::create(kPulseWait));
    m_pPulseList->startRun();
}

void xpTianFuGe::stopPulse() {
    if (m_pPulseList == nullptr) return;
    m_pPulseList->stopRun();
    m_pPulseList->setEndCBack(nullptr, nullptr);
}

bool xpTianFuGe::isPulsing() const {
    return m_pPulseList != nullptr && m_pPulseList->isStartRun();
}

// The end callback set by startPulse stays in place, so each round queued here leads back to this
// method. When the copy is gone, no further round is queued.
void xpTianFuGe::qorSequenceEnd(engine::Object* /*sender*/) {
    engine::Node* copy = getChildByTag(kPulseTag);
    m_pPulseList->stopRun();
    if (copy == nullptr) return;
    // The scale action runs to a fixed 1.2, so without this reset the next round would start at
    // 1.2 and show no growth.
    copy->setScale(1.0f);
    m_pPulseList->addSequenceNode(copy,
                                  engine::Spawn::create(engine::ScaleTo::create(kPulseGrow, kPulseScale),
                                                        engine::FadeOut::create(kPulseGrow)));
    m_pPulseList->addSequenceNode(copy, engine::Delay::create(kPulseWait));
    m_pPulseList->startRun();
}

void xpTianFuGe::replaceTalent(int talentId, int talentIconId, const std::string& talentName,
                               const std::string& talentDesc) {
    m_nTalentId = talentId;
    m_nTalentIconId = talentIconId;
    m_strTalentName = talentName;
    m_strTalentDesc = talentDesc;
    // Comes after the fields are set, because the request reads the new icon id and talent id.
    requestIcon();
}

void xpTianFuGe::downloadRes_itemIcon_CB(const char* fullPath, const char* /*name*/, int userData) {
    // If talent 12 is replaced by 15 while the icon of 12 is still loading, that icon arrives with
    // 12, differs from 15 and is ignored.
    if (userData != m_nTalentId) return;
    setMarkButton(fullPath);
}

void xpTianFuGe::setMarkButton(const char* path) {
    if (m_pMarkButton == nullptr || path == nullptr) return;
    engine::Sprite* normal = engine::Sprite::create(path);
    qorSpeSprite* selected = qorSpeSprite::create(std::string(path));
    // Both pictures are made before the button is touched, so when one fails to load the button
    // keeps what it had.
    if (normal == nullptr || selected == nullptr) return;
    selected->setShaderType(CQCommonClass::kLightShader);
    selected->setScale(kPressedScale);
    m_pMarkButton->setNormalImage(normal);
    m_pMarkButton->setSelectedImage(selected);
    // The button takes the mark's tag as it is now, so the mark needs its tag before the icon
    // arrives; a later change reaches the button with the next icon.
    m_pMarkButton->setTag(getTag());
    m_pMarkButton->setEnabled(true);
    CQCommonClass::addjustMenuItem(m_pMarkButton);
}

void xpTianFuGe::notOpened(engine::Object* /*sender*/) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        qorUtil::atu_rtStr("该【魔痕】尚未解锁，请提升你的【星域阶位】"), kFloatingText);
}
