/*
 * Keeps one unit of the battlefield: its figure and health bar, its attributes, the animations of
 * its slot, and the icons and effects of its buffs. The figure comes from the cache, from a
 * player's job or through a download, and the health bar is added after it because it hangs below
 * the outline. Buff icons are placed through the shared sort manager, while effect nodes are
 * children of the unit and are found again by their tag, the buff id.
 */
#include "ui/battle/qorBattleUnit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/assignRetained.h"
#include "gameunit/xpCommon.h"
#include "platform/WUtil.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/speAction/qorSortNodeMgr.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorAppAni.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/battle/BattleBuffer.h"
#include "ui/klib/KCCB.h"

namespace TOVRA {

namespace {

// Where a buff's effect node sits: at the middle or the top of the unit's
// outline, raised by dy, at z.
enum Place { kMid, kTop, kFoot };
struct BuffEffect {
    int buffId;
    const char* file;
    Place place;
    float dy;
    int z;
};

// A buff may have several rows, and addBuffEffects adds a node for each match: 50017 gets one at
// the middle and one at the unit's origin with z -1.
const BuffEffect kBuffEffects[] = {
    {40010, "buff_gedang.ccbi", kMid, 0, 0},    {40027, "buff_fantan.ccbi", kMid, 0, 0},
    {40100, "buff_jiafan.ccbi", kMid, 0, 0},    {40101, "buff_baonu.ccbi", kMid, 0, 0},
    {40102, "buff_zliao.ccbi", kMid, 0, 0},     {40104, "buff_linghuo.ccbi", kMid, 10, -1},
    {40105, "buff_hudun.ccbi", kMid, 0, 0},     {50004, "dbuff_dxue.ccbi", kMid, 0, 0},
    {50009, "dbuff_pojia.ccbi", kMid, 0, 0},    {50015, "dbuff_xunyun.ccbi", kTop, 0, 0},
    {50016, "dbuff_hluan.ccbi", kTop, 0, 0},    {50017, "dbuff_jingu01.ccbi", kMid, 0, 0},
    {50017, "dbuff_jingu02.ccbi", kFoot, 0, -1}, {50018, "dbuff_chengmo.ccbi", kTop, 0, 0},
};

}  // namespace

qorBattleUnit::qorBattleUnit()
    : m_pBufferArr(engine::Array::createWithCapacity(8)),
      m_pBuffEffArr(engine::Array::createWithCapacity(8)),
      m_pAttrDict(engine::Dictionary::create()) {
    // The create functions return autoreleased objects, so the unit needs its own references to
    // keep them; the destructor gives these back.
    m_pBufferArr->retain();
    m_pBuffEffArr->retain();
    m_pAttrDict->retain();
    m_cClassType = kBattleUnit;
}

qorBattleUnit::~qorBattleUnit() {
    for (engine::Object* object : *m_pBufferArr) static_cast<BattleBuffer*>(object)->destroy();
    m_pBufferArr->release();
    m_pBuffEffArr->release();
    m_pAttrDict->release();
    if (m_pHpBar != nullptr) m_pHpBar->release();
    letGoOfPlayer(m_pCycleAni, nullptr);
    letGoOfPlayer(m_pCycleEffectAni, nullptr);
}

void qorBattleUnit::letGoOfPlayer(AnimatePlayer*& field, AnimatePlayer* next) {
    // Setting the same player again must change nothing; without this test its waiting play would
    // be stopped.
    if (field == next) return;
    // A slot animation that was never shown keeps its play waiting in the
    // engine's actions, which hold it: stopped, it goes with its last holder.
    if (field != nullptr && field->getParent() == nullptr) field->stopAllActions();
    assignRetained(field, next);
}

void qorBattleUnit::setCycleAniMatePlayer(AnimatePlayer* player) {
    letGoOfPlayer(m_pCycleAni, player);
}

void qorBattleUnit::setCycleEffectAniMatePlayer(AnimatePlayer* player) {
    letGoOfPlayer(m_pCycleEffectAni, player);
}

void qorBattleUnit::destroy() {
    for (engine::Object* object : *m_pBufferArr) static_cast<BattleBuffer*>(object)->destroy();
    // Downloads are cut off here so that downloadFinish is not called on a unit being taken apart.
    detachDownload();
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    for (engine::Object* object : *m_pBuffEffArr) removeChild(static_cast<engine::Node*>(object), true);
    m_pBuffEffArr->removeAllObjects();
}

// ---- figure ----

void qorBattleUnit::createAnimatePlayer() {
    const char* full = WUtil::GetAllFilePathInCache(qorNetResMgr::getIWcoPathById(getIconID()));
    setIwcoFullPath(full != nullptr ? full : "");
    BaseUnit::createAnimatePlayer();
    if (getIsInBattle()) addBar();
}

void qorBattleUnit::addShadow(const char* picture) {
    const char* full = WUtil::GetAllFilePath(picture);
    if (full == nullptr) return;
    engine::Sprite* shadow = engine::Sprite::create(full);
    if (shadow != nullptr) addChild(shadow, -1);
}

void qorBattleUnit::createAnimatePlayerByRole() {
    setIwcoFullPath(qorAppAni::getRoleAni(getNetPlayerJob()));
    BaseUnit::createAnimatePlayer();
    if (m_pCartoonPlayer != nullptr) qorAppAni::setRoleScale(m_pCartoonPlayer, getNetPlayerJob());
    addShadow("animate/heroShade.png");
    if (getIsInBattle()) addBar();
}

void qorBattleUnit::createAnimatePlayerByDownLoad() {
    const char* path = qorNetResMgr::getIWcoPathById(getIconID());
    setIwcoFullPath(path != nullptr ? path : "");
    // The figure arrives later, so the shadow, scale, bar and name wait for downloadFinish.
    createAnimatePlayer_byDonwloadRes(this, sptanicallfunc_selector(&qorBattleUnit::downloadFinish));
}

void qorBattleUnit::downloadFinish() {
    addShadow("animate/npcshadow.png");
    adjustAniScale();
    if (getIsInBattle()) addBar();
    showName();
}

void qorBattleUnit::addBar() {
    qorUiProgessBar* bar = qorUiProgessBar::create();
    // A bar that cannot be made returns before the old one is touched, so the unit keeps what it
    // had.
    if (bar == nullptr ||
        !bar->initWith("battle/ui/ui_zdsz10_02.png", 88, "battle/ui/ui_zdsz10_01.png", 86, engine::Point(1, 1))) {
        return;
    }
    if (m_pHpBar != nullptr) m_pHpBar->removeFromParent();
    assignRetained(m_pHpBar, bar);
    bar->setPercent(100);
    // The bar sits 16 below the outline: a lower edge at -10 gives -26. Without a figure it sits
    // at -16.
    const float y = m_pCartoonPlayer != nullptr ? getOutRect().origin.y - 16 : -16;
    bar->setPosition(0, y);
    addChild(bar, -1);
}

// ---- attributes ----

void qorBattleUnit::setAttribute(int key, int value) {
    // The key is narrowed to a signed char here and in getAttribute, so keys have to stay within
    // -128 to 127; two keys 256 apart would share one entry.
    m_pAttrDict->setObject(engine::Integer::create(value), static_cast<signed char>(key));
}

int qorBattleUnit::getAttribute(int key) const {
    auto* value = static_cast<engine::Integer*>(m_pAttrDict->objectForKey(static_cast<signed char>(key)));
    return value != nullptr ? value->getValue() : 0;
}

void qorBattleUnit::changeAttr(int key, int delta) {
    // The server's delta may be anything: the sum is taken in 64 bits and
    // kept within the attribute's range (int32, HP and MP 0 to their maximum).
    int64_t value = static_cast<int64_t>(getAttribute(key)) + delta;
    value =
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (key == kAttrHp || key == kAttrMp) {
        // With 80 HP and a maximum of 100, a delta of 50 gives 130 and is cut to 100, while -200
        // gives -120 and is raised to 0. An attribute that was not set reads as 0, so the maximum
        // has to be set before HP or MP changes, or the result is 0.
        const int maximum = getAttribute(key == kAttrHp ? kAttrMaxHp : kAttrMaxMp);
        if (value > maximum) value = maximum;
        if (value < 0) value = 0;
    }
    setAttribute(key, static_cast<int>(value));
}

// ---- slot ----

void qorBattleUnit::setBattlePos(signed char slot) {
    m_cBattlePos = slot;
    setCycleAniMatePlayer(xpCommon::createBattleCyleAni(slot, true));
    setCycleEffectAniMatePlayer(xpCommon::createBattleCyleAni(slot, false));
}

// ---- buffs ----

void qorBattleUnit::addBuffer(bool addFlag, bool secondFlag, int buffId, const std::string& buffText, int iconId) {
    BattleBuffer* icon = BattleBuffer::create();
    if (icon == nullptr) return;
    icon->initData(addFlag, secondFlag, buffId, buffText, iconId, this,
                   sptanicallfunc_selector(&qorBattleUnit::reorderBuffer));
    m_pBufferArr->addObject(icon);
    qorSortNodeMgr::sharedSortNodeMgr()->addNode(this, icon, 0);
}

BattleBuffer* qorBattleUnit::findBuffer(int buffId) const {
    for (engine::Object* object : *m_pBufferArr) {
        auto* icon = static_cast<BattleBuffer*>(object);
        if (icon->getBuffId() == buffId) return icon;
    }
    return nullptr;
}

void qorBattleUnit::removeBuffer(int buffId) {
    if (BattleBuffer* icon = findBuffer(buffId)) {
        // The array may hold the last reference to the icon, so removing it from the array comes
        // after the calls that still use it.
        qorSortNodeMgr::sharedSortNodeMgr()->removeByMyselfNode(icon);
        icon->destroy();
        m_pBufferArr->removeObject(icon);
        removeBuffEff(buffId);
    }
    reorderBuffer();
}

void qorBattleUnit::reorderBuffer() {
    float x = 0;
    if (m_pCartoonPlayer != nullptr) {
        const engine::Rect outline = getOutRect();
        x = getDir() == 0 ? outline.getMinX() : outline.getMaxX();
        // Icons stand at the left edge of the outline for direction 0 and at the right edge
        // otherwise, at most 64 from the centre: an edge at -90 becomes -64.
        x = std::max(-64.0f, std::min(64.0f, x));
    }
    float y = 0;
    for (engine::Object* object : *m_pBufferArr) {
        auto* icon = static_cast<BattleBuffer*>(object);
        if (!icon->isVisible()) continue;
        icon->setAnchorPoint(getDir() == 0 ? engine::Point(1, 0) : engine::Point(0, 0));
        qorSortNodeMgr::sharedSortNodeMgr()->moveTo(icon, engine::Point(x, y));
        // Visible icons stack upwards, so heights of 20 and 24 put the third at y 44. Hidden ones
        // take no room.
        y += icon->getContentSize().height;
    }
}

void qorBattleUnit::addBuffEffects(int buffId) {
    const engine::Rect outline = getOutRect();
    for (const BuffEffect& effect : kBuffEffects) {
        if (effect.buffId != buffId) continue;
        engine::Node* node = KCCB::createNodeWithCCBIFile("ccb/", effect.file);
        if (node == nullptr) continue;
        float y = 0;
        if (effect.place == kMid) y = outline.getMidY();
        if (effect.place == kTop) y = outline.getMaxY();
        node->setTag(buffId);
        // For an outline from -10 to 110 the middle is 50 and the top 110, so buff 40104 with its
        // dy of 10 sits at 60. kFoot leaves y at 0.
        node->setPosition(0, y + effect.dy);
        addChild(node, effect.z);
        m_pBuffEffArr->addObject(node);
    }
}

void qorBattleUnit::removeBuffEff(int buffId) {
    // Runs backwards because removing an entry shifts the later ones down, and a forward loop
    // would skip the next node.
    for (int i = static_cast<int>(m_pBuffEffArr->count()) - 1; i >= 0; --i) {
        auto* node = static_cast<engine::Node*>(m_pBuffEffArr->objectAtIndex(i));
        if (node->getTag() != buffId) continue;
        removeChild(node, true);
        m_pBuffEffArr->removeObjectAtIndex(i);
    }
}

void qorBattleUnit::removeAllBufferAndEffect() {
    qorSortNodeMgr* sorter = qorSortNodeMgr::sharedSortNodeMgr();
    for (engine::Object* object : *m_pBufferArr) sorter->removeByMyselfNode(static_cast<engine::Node*>(object));
    m_pBufferArr->removeAllObjects();
    sorter->removeByAttackNode(this);
    for (engine::Object* object : *m_pBuffEffArr) removeChild(static_cast<engine::Node*>(object), true);
    m_pBuffEffArr->removeAllObjects();
    for (engine::Object*& held : m_pHeld) {
        if (held == nullptr) continue;
        // The unit still owns a reference here, so the node outlives its removal from the parent
        // until the release. Clearing the entry keeps a later call from releasing it twice.
        if (auto* node = dynamic_cast<engine::Node*>(held)) node->removeFromParent();
        held->release();
        held = nullptr;
    }
}

// ---- monster ----

qorMonster* qorMonster::create() {
    qorMonster* unit = new qorMonster();
    unit->autorelease();
    return unit;
}

qorMonster::qorMonster() {
    // The base constructor has already set kBattleUnit, and this replaces it.
    m_cClassType = kBattleMonster;
    m_bActive = true;
}

}  // namespace TOVRA
