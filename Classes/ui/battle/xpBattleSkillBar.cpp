/*
 * Builds the row of portrait cells shown in battle and keeps their HP and MP bars current.
 * xpBattleSkillBar creates the cells, initMerIds gives them their unit ids, and later updates find
 * a cell by that id and are passed on to it. A cell's bars are made together with its portrait in
 * initIcon, which for a mercenary waits for the icon callback. Updates arriving before then are
 * dropped without being remembered. The MP update also switches the glow.
 */
#include "ui/battle/xpBattleSkillBar.h"

#include <algorithm>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "platform/WUtil.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorNetResRegister.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/battle/qorBattleGuaiLayer.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

engine::Sprite* sprite(const char* picture) {
    // A picture whose path cannot be resolved gives null, which callers have to check.
    const char* full = WUtil::GetAllFilePath(picture);
    return full != nullptr ? engine::Sprite::create(full) : nullptr;
}

}  // namespace

// ---- one cell ----

xpBattleDesc* xpBattleDesc::create(int tag) {
    xpBattleDesc* cell = new xpBattleDesc();
    // A cell that fails to initialise is deleted directly, as it has not yet been handed to the
    // autorelease pool.
    if (!cell->initCell(tag)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

xpBattleDesc::~xpBattleDesc() {
    // The icon request holds a plain pointer to this cell, so it must be cancelled or a late
    // download would call into a deleted object.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    if (m_pGlow != nullptr) m_pGlow->release();
}

bool xpBattleDesc::initCell(int tag) {
    if (!init()) return false;
    setTag(tag);
    m_pBackground = sprite("ui/beibao/n_beibao02_03.png");
    // The background is required, because portrait, bars and glow are placed on it and its size
    // becomes the cell's size. The glow may be missing.
    if (m_pBackground == nullptr) return false;
    m_pBackground->setAnchorPoint(engine::Point(0, 0));
    m_pBackground->setPosition(0, 0);
    addChild(m_pBackground);
    setContentSize(m_pBackground->getContentSize());
    m_pGlow = sprite("ui/beibao/n_beibao10.png");
    // The glow starts without a parent, so this reference alone keeps it alive until glowOn, and
    // again after each glowOff.
    if (m_pGlow != nullptr) m_pGlow->retain();
    return true;
}

void xpBattleDesc::initMerData(int id) {
    // Stored before the lookup, so findBattleDesc finds the cell even while its icon is still on
    // the way.
    setMerId(id);
    TOVRA::Role* role = TOVRA::Role::shareRole();
    if (id == role->getRoleId()) {
        const std::string path = role->getIconPath();
        if (const char* full = WUtil::GetAllFilePath(path.c_str())) initIcon(full);
        return;
    }
    xpYongBingDes* mercenary = role->getMercenary(id);
    if (mercenary == nullptr) return;
    qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(mercenary->iconId), this,
                                                     rescallfunc_selector(&xpBattleDesc::iconDownloaded), 0, 0);
}

void xpBattleDesc::iconDownloaded(const char* fullPath, const char* path, int userData) {
    (void)path;
    (void)userData;
    // A null path leaves the cell without portrait and bars.
    if (fullPath != nullptr) initIcon(fullPath);
}

void xpBattleDesc::initIcon(const char* path) {
    // The portrait is set once; further calls return here, so portrait and bars are not added
    // twice.
    if (path == nullptr || m_pPortrait != nullptr) return;
    m_pPortrait = engine::Sprite::create(path);
    if (m_pPortrait == nullptr) return;
    const engine::Size cell = m_pBackground->getContentSize();
    m_pPortrait->setPosition(cell.width / 2, cell.height / 2);
    m_pBackground->addChild(m_pPortrait);
    m_pBarsBack = sprite("ui/battle/nui_zhandou06.png");
    if (m_pBarsBack == nullptr) return;
    // Anchored at the middle of its top edge, 3 below the cell's bottom edge, so the bars hang
    // under the portrait.
    m_pBarsBack->setAnchorPoint(engine::Point(0.5f, 1));
    m_pBarsBack->setPosition(cell.width / 2, -3);
    m_pBackground->addChild(m_pBarsBack);
    const float backHeight = m_pBarsBack->getContentSize().height;
    m_pHpBar = qorScale2Sprite::create("ui/battle/nui_zhandou05.png", 0);
    if (m_pHpBar != nullptr) {
        // The anchor on the left edge holds the bar's start in place while setLength changes its
        // right end. The MP bar does the same 15 lower.
        m_pHpBar->setAnchorPoint(engine::Point(0, 0.5f));
        m_pHpBar->setPosition(3, backHeight - 6);
        m_pBarsBack->addChild(m_pHpBar);
    }
    m_pMpBar = qorScale2Sprite::create("ui/battle/nui_zhandou04.png", 0);
    if (m_pMpBar != nullptr) {
        m_pMpBar->setAnchorPoint(engine::Point(0, 0.5f));
        m_pMpBar->setPosition(3, backHeight - 21);
        m_pBarsBack->addChild(m_pMpBar);
    }
}

// Needs m_pBarsBack; both callers check their bar first, and a bar exists only once that
// background does. With a background 112 wide the full length is 100, so a share of 40 percent
// gives 40.
float xpBattleDesc::barLength(int value, int maximum) const {
    const float full = m_pBarsBack->getContentSize().width - 12;
    return full * qorBattleGuaiLayer::barPercent(value, maximum) / 100.0f;
}

void xpBattleDesc::updateHp(int hp, int maximum) {
    // An unchanged value is not drawn again. The shown flag lets the first one through even if it
    // is 0, which equals the initial m_nHp.
    if (m_pHpBar == nullptr || (m_bHpShown && hp == m_nHp)) return;
    m_pHpBar->setLength(barLength(hp, maximum));
    m_bHpShown = true;
    setHp(hp);
}

void xpBattleDesc::updateMp(int mp, int maximum) {
    if (m_pMpBar == nullptr || (m_bMpShown && mp == m_nMp)) return;
    m_pMpBar->setLength(barLength(mp, maximum));
    // A maximum of 0 counts as 1, so a unit with 0 of 0 MP does not glow, while 50 of 50 does.
    if (mp == (maximum == 0 ? 1 : maximum)) {
        glowOn();
    } else {
        glowOff();
    }
    m_bMpShown = true;
    setMp(mp);
}

bool xpBattleDesc::isGlowing() const {
    // glowOff detaches the sprite, so having a parent is the whole state and needs no flag of its
    // own.
    return m_pGlow != nullptr && m_pGlow->getParent() != nullptr;
}

void xpBattleDesc::glowOn() {
    if (m_pGlow == nullptr) return;
    // Detaches first: the sprite may still be on the background from an earlier call, and a second
    // action must not run beside the old one.
    glowOff();
    const engine::Size cell = m_pBackground->getContentSize();
    m_pGlow->setPosition(cell.width / 2, cell.height / 2);
    m_pBackground->addChild(m_pGlow, 2);
    // One round takes a second: half a second of growing to 1.2 while fading out, then glowRestart
    // makes it opaque at 0.9 and it rests for the other half.
    m_pGlow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.5f, 1.2f), engine::FadeOut::create(0.5f)),
        engine::Call::create(this, &xpBattleDesc::glowRestart), engine::Delay::create(0.5f))));
}

void xpBattleDesc::glowRestart() {
    if (m_pGlow == nullptr) return;
    m_pGlow->setScale(0.9f);
    m_pGlow->setOpacity(255);
}

void xpBattleDesc::glowOff() {
    if (m_pGlow == nullptr) return;
    // Removal without cleanup leaves actions in place, so the endless one is stopped explicitly.
    // The sprite itself survives through the reference from initCell.
    m_pGlow->stopAllActions();
    m_pGlow->removeFromParentAndCleanup(false);
}

// ---- the bar ----

xpBattleSkillBar* xpBattleSkillBar::create() {
    xpBattleSkillBar* bar = new xpBattleSkillBar();
    if (!bar->initBar()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

xpBattleSkillBar::~xpBattleSkillBar() {
    // Still null if initBar failed before creating the array.
    if (m_pCells != nullptr) m_pCells->release();
}

bool xpBattleSkillBar::initBar() {
    if (!init()) return false;
    m_pCells = engine::Array::createWithCapacity(kCellCount);
    // The array comes autoreleased, and the bar uses it for lookups throughout its life.
    m_pCells->retain();
    float x = 0;
    engine::Size cellSize;
    engine::Size separatorSize;
    for (int i = 0; i < kCellCount; ++i) {
        xpBattleDesc* cell = xpBattleDesc::create(i);
        // A single failed cell fails the whole bar, and create then deletes it.
        if (cell == nullptr) return false;
        cellSize = cell->getContentSize();
        cell->setAnchorPoint(engine::Point(0, 0));
        cell->setPosition(x, 0);
        // The high order draws the cells over the separators, which they overlap.
        addChild(cell, 10000);
        m_pCells->addObject(cell);
        if (i == kCellCount - 1) break;
        engine::Sprite* separator = sprite("ui/n_gongyong/n_jiemian04.png");
        if (separator == nullptr) continue;
        separatorSize = separator->getContentSize();
        separator->setRotation(90);
        separator->setAnchorPoint(engine::Point(0, 0));
        separator->setPosition(x + cellSize.width - 5, cellSize.height / 2 + 10);
        addChild(separator);
        // The separator is turned by 90 degrees, so its height is what it takes up across. The
        // result is cut to a whole number: cells 80 wide and a separator 30 high put the next cell
        // at 0 + 80 + 30 - 21 = 89.
        x = static_cast<float>(static_cast<int>(x + cellSize.width + separatorSize.height - 21));
    }
    setContentSize(engine::Size(kCellCount * cellSize.width + (kCellCount - 1) * separatorSize.width,
                                cellSize.height));
    return true;
}

void xpBattleSkillBar::initMerIds(std::vector<int> ids) {
    // ids is a copy, so the caller's order is untouched. The size check keeps begin() + 1 valid
    // for an empty list.
    if (ids.size() > 1) std::sort(ids.begin() + 1, ids.end());
    for (int i = 0; i < kCellCount; ++i) {
        xpBattleDesc* cell = getCell(i);
        if (cell == nullptr) continue;
        // ids[0] is not read, as the role's own id is used. {7, 30, 12} puts 12 in cell 1 and 30
        // in cell 2; cells 3 and 4 keep id -1, and entries past the fifth are left out.
        if (i == 0) {
            cell->initMerData(TOVRA::Role::shareRole()->getRoleId());
        } else if (static_cast<size_t>(i) < ids.size()) {
            cell->initMerData(ids[static_cast<size_t>(i)]);
        }
    }
}

xpBattleDesc* xpBattleSkillBar::getCell(int index) const {
    // Negative indexes are refused before the cast to unsigned would turn them into huge ones.
    if (index < 0 || index >= static_cast<int>(m_pCells->count())) return nullptr;
    return static_cast<xpBattleDesc*>(m_pCells->objectAtIndex(static_cast<unsigned int>(index)));
}

// Returns the first match in cell order. Cells not yet given a unit hold -1, so searching for -1
// finds such a cell, not null.
xpBattleDesc* xpBattleSkillBar::findBattleDesc(int id) const {
    for (engine::Object* object : *m_pCells) {
        auto* cell = static_cast<xpBattleDesc*>(object);
        if (cell->getMerId() == id) return cell;
    }
    return nullptr;
}

void xpBattleSkillBar::updateHp(int id, int hp, int maximum) {
    // An id with no cell in the bar is ignored, so callers may report units that are not shown
    // here.
    if (xpBattleDesc* cell = findBattleDesc(id)) cell->updateHp(hp, maximum);
}

void xpBattleSkillBar::updateMp(int id, int mp, int maximum) {
    if (xpBattleDesc* cell = findBattleDesc(id)) cell->updateMp(mp, maximum);
}
