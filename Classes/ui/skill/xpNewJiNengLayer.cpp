/*
 * Shows the skills of one owner, the role or a mercenary, in an active and a passive list above a
 * bar of four battle slots, and lets the player rearrange the bar by long press and drag. Picking
 * an owner sends two requests; the reply with the skills rebuilds the record array and the cells,
 * and the reply with the bar looks its ids up in that array, so the skills have to arrive first.
 * Touches go to two virtual menus, the frame update turns a press held long enough into a drag,
 * and the drop changes the slots and sends the whole bar back. One finger owns the page from touch
 * to release, and replies are heard only while the page is on the stage.
 */
#include "ui/skill/xpNewJiNengLayer.h"

#include <cmath>
#include <string>
#include <vector>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "ProtocolCreator.h"
#include "SKILL.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/TintNode.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpOperLog.h"
#include "ui/guide/xpGuideLayer.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KTOVRA.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/skill/xpJiNengBeiZhanDes.h"
#include "ui/skill/xpJiNengItemDes.h"
#include "ui/skill/xpNewJiNengDescLayer.h"
#include "ui/skill/xpNewJiNengLayerLeftList.h"
#include "ui/skill/xpNewSkillGeZiDesc.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

constexpr int kFloatingText = 1;
const engine::Point kBackgroundPlace(352, 0);
// Lower values are drawn first: the plate with the lists at -5, the background at -2, the bar at
// -1, then children added without a value.
constexpr int kBackgroundZ = -2;
constexpr float kPlateBelowTop = 8;
constexpr int kPlateZ = -5;
const engine::Size kListFrameSize(242, 406);
constexpr float kActiveListX = 10;
constexpr float kPassiveListX = 265;
constexpr float kHeaderBelowTop = 20;
const engine::Color3 kCaptionColour(255, 217, 64);
constexpr float kCaptionFontSize = 24;
const engine::Point kListPlace(0, 5);
const engine::Point kBarPlace(403, 26);
constexpr int kBarZ = -1;
constexpr float kSlotGap = 40;
constexpr float kCellGap = 5;

// The request marked to wait for its reply and handed to the connection.
void sendWaiting(AbstractData* request) {
    if (request == nullptr) return;
    // The mark is set before the request is handed over, so the connection finds it when it takes
    // the request.
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void operLog(unsigned char d) {
    // The last number tells the bar operations apart: 4 is a drop from a list into a slot, 5 a
    // skill taken off the bar, 6 a drop from one slot on another.
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 2, 1, d);
}

}  // namespace

// The record array and the drag node exist from construction on, so the lookups and the clean-up
// of a drag use them without a null check. The other arrays and the menus come with initComponent.
xpNewJiNengLayer::xpNewJiNengLayer() {
    TOVRA::assignRetained(m_pSkillArr, engine::Array::create());
    TOVRA::assignRetained(m_pDragNode, engine::TintNode::create());
    // The fade-in of a drag runs on this node; without the cascade the picture, its child, would
    // not fade with it.
    m_pDragNode->setCascadeOpacityEnabled(true);
    // Anchored at its centre, the node sits under the finger and grows evenly around it.
    m_pDragNode->setAnchorPoint(engine::Point(0.5f, 0.5f));
}

xpNewJiNengLayer::~xpNewJiNengLayer() {
    TOVRA::assignRetained(m_pDragNode, static_cast<engine::TintNode*>(nullptr));
    for (engine::Array** list : {&m_pSkillArr, &m_pSkillItemArr, &m_pBarSlots}) {
        TOVRA::assignRetained(*list, static_cast<engine::Array*>(nullptr));
    }
    for (qorUiVirtualMenu** menu : {&m_pSkillMenu, &m_pBarMenu}) {
        TOVRA::assignRetained(*menu, static_cast<qorUiVirtualMenu*>(nullptr));
    }
    // Pending resource callbacks are withdrawn so that none is delivered to a deleted page.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
}

// Returns null when init fails. The page is autoreleased, so the caller has to add or retain it to
// keep it.
xpNewJiNengLayer* xpNewJiNengLayer::create() {
    xpNewJiNengLayer* page = new xpNewJiNengLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setTouchEnabled(true, false);
    page->initComponent();
    page->autorelease();
    return page;
}

// ---- building ------------------------------------------------------------------------

void xpNewJiNengLayer::initComponent() {
    // The skill menu doubles as the mark that the page is built: a second call does nothing.
    if (m_pSkillMenu != nullptr) return;
    // The menus and arrays come before the rest because buildBar hands the bar menu to its slots
    // and collects them in the slot array.
    TOVRA::assignRetained(m_pSkillMenu, qorUiVirtualMenu::create());
    TOVRA::assignRetained(m_pBarMenu, qorUiVirtualMenu::create());
    TOVRA::assignRetained(m_pSkillItemArr, engine::Array::create());
    TOVRA::assignRetained(m_pBarSlots, engine::Array::create());

    // Building the role's entry selects it: the role's skills and bar are asked for now.
    m_pLeftList = xpNewJiNengLayerLeftList::create(this, &xpNewJiNengLayer::onClickDownListItem);
    if (m_pLeftList != nullptr) {
        addChild(m_pLeftList);
        m_pLeftList->initComponent(1);
    }

    engine::Sprite* background = KTOVRA::placeSprite(this, kBackgroundImage, engine::Point(0, 0), kBackgroundPlace,
                                                     kBackgroundZ);
    // Without the background picture a fixed size stands in, so the plate still finds its place: x
    // = 352 + 540 / 2 = 622 and its top edge at y = 490 - 8 = 482.
    const engine::Size area = background != nullptr ? background->getContentSize() : engine::Size(540, 490);
    engine::Sprite* plate =
        KTOVRA::placeSprite(this, kPlateImage, engine::Point(0.5f, 1),
                            engine::Point(kBackgroundPlace.x + area.width / 2, area.height - kPlateBelowTop), kPlateZ);
    if (plate != nullptr) {
        m_pActiveList = buildList(plate, kActiveListX, "主动技能");
        m_pPassiveList = buildList(plate, kPassiveListX, "被动技能");
    }
    buildBar();
}

// Hangs a frame from the plate's top edge, puts the captioned header and a scroll list into it and
// returns the list. Without the frame picture there is no list and the result is null, which the
// users of the two lists check for; a missing header or label only leaves out the caption.
qorUiScrollLayer* xpNewJiNengLayer::buildList(engine::Node* plate, float x, const char* caption) {
    engine::NineSliceSprite* frame = qorUtil::create9Sprite(kListFrameImage);
    if (frame == nullptr) return nullptr;
    frame->setContentSize(kListFrameSize);
    frame->setAnchorPoint(engine::Point(0, 1));
    frame->setPosition(engine::Point(x, plate->getContentSize().height));
    plate->addChild(frame);
    const engine::Size size = frame->getContentSize();
    // Measured from the frame's top: with a height of 406 the header's upper edge lies at 406 - 20
    // = 386.
    if (engine::Sprite* header = KTOVRA::placeSprite(frame, kListHeaderImage, engine::Point(0.5f, 1),
                                                     engine::Point(size.width / 2, size.height - kHeaderBelowTop))) {
        engine::TtfLabel* label =
            engine::TtfLabel::create(qorUtil::atu_rtBuf(caption), qorUtil::getFontNameChinese(), kCaptionFontSize);
        if (label != nullptr) {
            label->setColor(kCaptionColour);
            const engine::Size plateSize = header->getContentSize();
            label->setPosition(engine::Point(plateSize.width / 2, plateSize.height / 2));
            header->addChild(label);
        }
    }
    qorUiScrollLayer* list = qorUiScrollLayer::create();
    list->setTouchEnabled(true, false);
    list->setAnchorPoint(engine::Point(0, 0));
    list->setPosition(kListPlace);
    list->setClipPosition(engine::Point(0, 0));
    list->setClipContentSize(engine::Size(size.width, kListClipHeight));
    // The cells' buttons take the touches inside the list's own rectangle: the clip.
    list->setContentSize(engine::Size(size.width, kListClipHeight));
    list->setScrollType(0);
    frame->addChild(list);
    return list;
}

// Lays the slots out from left to right, each starting where the one before ends plus the gap:
// with slots 80 wide they would begin at 0, 120, 240 and 360.
void xpNewJiNengLayer::buildBar() {
    m_pBarNode = engine::Node::create();
    m_pBarNode->setAnchorPoint(engine::Point(0, 0));
    m_pBarNode->setPosition(kBarPlace);
    addChild(m_pBarNode, kBarZ);
    float x = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        xpJiNengBeiZhanDes* slot = xpJiNengBeiZhanDes::create(xpJiNengBeiZhanDes::kSlotImage);
        // The first slot that cannot be made ends the bar. The slots before it stay usable, since
        // getSlot answers null for an index past the last one.
        if (slot == nullptr) return;
        slot->setTag(i);
        slot->setqorUiVirtualMenu(m_pBarMenu);
        slot->setAnchorPoint(engine::Point(0, 0));
        slot->setPosition(engine::Point(x, 0));
        // The type is set before the slot is emptied, so the badge goes on once.
        slot->setType(i == 0 ? 0 : 1);
        slot->setSkillToNone();
        x += slot->getContentSize().width + kSlotGap;
        m_pBarNode->addChild(slot);
        m_pBarSlots->addObject(slot);
    }
}

// ---- requests -------------------------------------------------------------------------

void xpNewJiNengLayer::rSKILL_GetAllSkill(int ownerId) {
    auto* request = dynamic_cast<SKILL_GetAllSkill*>(ProtocolCreator::New(kMainType, 1));
    // A null or an object of another class ends the request quietly; the other requests below
    // follow the same pattern.
    if (request == nullptr) return;
    request->setMerId(ownerId);
    sendWaiting(request);
}

void xpNewJiNengLayer::rSKILL_GetBattleSkillBar(int ownerId) {
    auto* request = dynamic_cast<SKILL_GetBattleSkillBar*>(ProtocolCreator::New(kMainType, 20));
    if (request == nullptr) return;
    request->setMerId(ownerId);
    sendWaiting(request);
}

void xpNewJiNengLayer::rSKILL_LearnSkill(int skillId, int ownerId, int pos) {
    auto* request = dynamic_cast<SKILL_LearnSkill*>(ProtocolCreator::New(kMainType, 3));
    if (request == nullptr) return;
    request->setSkillId(skillId);
    request->setMerId(ownerId);
    // The slot travels as one signed byte, so it has to lie between -128 and 127.
    request->setPos(static_cast<signed char>(pos));
    sendWaiting(request);
}

// Sends the bar as the slots now show it, not just the slot that changed, so the slots must be up
// to date before the call.
void xpNewJiNengLayer::rSKILL_ChangeBattleSkillBar(int ownerId) {
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    // A waiting drag step of the tutorial moves on here, before the request is built, and so also
    // after a drop that a slot refused.
    if (guide->getDragFlag() == 1) guide->guideStepNext();
    auto* request = dynamic_cast<SKILL_ChangeBattleSkillBar*>(ProtocolCreator::New(kMainType, 22));
    if (request == nullptr) return;
    // -1 stands for an empty slot and also for one that was not built: a bar with skill 12 in slot
    // 0 alone goes out as 12, -1, -1, -1.
    int ids[kSlotCount] = {-1, -1, -1, -1};
    for (int i = 0; i < kSlotCount; ++i) {
        if (xpJiNengBeiZhanDes* slot = getSlot(i)) ids[i] = slot->getSkillId();
    }
    request->setMerId(ownerId);
    request->setFirstId(ids[0]);
    request->setSecondId(ids[1]);
    request->setThirdId(ids[2]);
    request->setFourId(ids[3]);
    sendWaiting(request);
}

void xpNewJiNengLayer::onClickDownListItem(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    // The entry's tag is the owner's id. The skills are asked for before the bar because
    // initSkillBar can show only ids whose records are already in the array.
    rSKILL_GetAllSkill(item->getTag());
    rSKILL_GetBattleSkillBar(item->getTag());
}

void xpNewJiNengLayer::selectNewJiNengLayerItem(int ownerId) {
    if (m_pLeftList != nullptr) m_pLeftList->selectItem(ownerId);
}

// ---- replies --------------------------------------------------------------------------

bool xpNewJiNengLayer::handleSegmentFunc(AbstractData* message) {
    // The result tells the connection whether the message is used up: true ends its way, false
    // passes it on to other listeners. A message with a known sub type but an unexpected class is
    // consumed without effect.
    if (message == nullptr || message->getMainType() != kMainType) return false;
    switch (message->getSubType()) {
        case 2:
            if (auto* lists = dynamic_cast<SKILL_SendAllSkill*>(message)) gSKILL_SendAllSkill(lists);
            return true;
        case 4:
            if (auto* result = dynamic_cast<SKILL_LearnSkillResult*>(message)) {
                // Only the server's text is shown here. The changed skill itself comes as an
                // update of sub type 5.
                NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), kFloatingText);
            }
            return true;
        case 5:
            // An open skill detail popup rebuilds itself from the same record.
            if (auto* update = dynamic_cast<SKILL_SkillUpdate*>(message)) updateSkill(update);
            return false;
        case 21:
            if (auto* bar = dynamic_cast<SKILL_SendBattleSkillBar*>(message)) initSkillBar(bar);
            return true;
        default:
            return false;
    }
}

// Reads the records of one type from the bytes, adds them to the shared array and builds a cell
// for each, top to bottom. Returns the number of records read, including those that got no cell.
int xpNewJiNengLayer::fillList(qorUiScrollLayer* list, const DynArray<signed char>& bytes, int type) {
    engine::Array* entries = engine::Array::create();
    xpNewSkillGeZiDesc::readList(bytes, type, entries);
    float y = 0;
    int index = 0;
    for (engine::Object* object : *entries) {
        auto* entry = static_cast<xpNewSkillGeZiDesc*>(object);
        // The record is kept even when its cell cannot be built, so that the bar can still find it
        // by id.
        m_pSkillArr->addObject(entry);
        xpJiNengItemDes* cell = xpJiNengItemDes::create();
        if (cell == nullptr || list == nullptr) {
            ++index;
            continue;
        }
        list->addChild(cell);
        m_pSkillItemArr->addObject(cell);
        // Even positions get true and odd ones false. The index counts records, not cells, so a
        // cell that could not be made does not shift the positions after it.
        cell->setSkill(entry, m_pSkillMenu, entry->getSkillState(), index, m_nOwnerId, index % 2 == 0);
        cell->setAnchorPoint(engine::Point(0, 1));
        cell->setPosition(engine::Point(0, y));
        // Cells hang by their top left corner, so y runs downwards from 0, cut to whole units
        // towards zero. With cells 82.5 high the second starts at -87 (from -87.5) and the third
        // at -174 (from -174.5).
        y = std::trunc(y - (cell->getContentSize().height + kCellGap));
        ++index;
    }
    // The content size is worked out once all cells are in place, since the list scrolls by it.
    if (list != nullptr) list->autoCalContentSize();
    return static_cast<int>(entries->count());
}

// Replaces everything shown for the previous owner: cells, records and their touch entries go
// first, then both lists are filled again. The bar is not touched here; its own reply brings it up
// to date.
void xpNewJiNengLayer::gSKILL_SendAllSkill(SKILL_SendAllSkill* message) {
    if (m_pActiveList != nullptr) m_pActiveList->removeAllChildrenWithCleanup(true);
    if (m_pPassiveList != nullptr) m_pPassiveList->removeAllChildrenWithCleanup(true);
    // Set before the lists are filled, because fillList hands this id to the new cells; later bar
    // changes are sent for it too.
    m_nOwnerId = message->getMerId();
    m_pSkillArr->removeAllObjects();
    m_pSkillItemArr->removeAllObjects();
    // The icons of the cells just removed can never be hit again.
    m_pSkillMenu->removeAllItem(false);
    // Active skills go first, so the array holds them in front of the passive ones. The tutorial
    // in initSkillBar relies on positions in this array.
    m_nActiveCount = fillList(m_pActiveList, message->getActiveSkillBytes(), xpNewSkillGeZiDesc::kActive);
    m_nPassiveCount = fillList(m_pPassiveList, message->getPassiveSkillBytes(), xpNewSkillGeZiDesc::kPassive);
}

// Reads the id from the front of the update. With fewer than four bytes it returns false and
// leaves the output as it was. Every call opens its own streams, so applyUpdate can start again
// from the first byte.
bool xpNewJiNengLayer::skillIdOf(SKILL_SkillUpdate* message, int* skillId) {
    DynArray<signed char> bytes = message->getSkillBytes();
    if (bytes.length() < 4) return false;
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    *skillId = in.readInt();
    return true;
}

// Loads an update into a record, all or nothing. Returns false, with the record unchanged, when
// the record is null, when the update belongs to another skill or when its bytes end early.
bool xpNewJiNengLayer::applyUpdate(SKILL_SkillUpdate* message, TOVRA::Skill* record) {
    int skillId = 0;
    if (record == nullptr || !skillIdOf(message, &skillId) || skillId != record->getId()) return false;
    DynArray<signed char> bytes = message->getSkillBytes();
    {
        ByteArrayInputStream source(bytes);
        DataInputStream in(&source, false);
        // The id is skipped because loadByUpdate expects to start right behind it.
        in.readInt();
        // Read once aside: only a record that is there whole is applied.
        TOVRA::Skill* scratch = TOVRA::Skill::create();
        const bool whole = scratch->loadByUpdate(&in);
        // Loading can leave the scratch record waiting for a resource; it is dropped after this
        // check, so its callbacks are withdrawn.
        qorNetResMgr::sharedResMgr()->cancleCallBack(scratch);
        if (!whole) {
            engine::log("xpNewJiNengLayer: the update of skill %d ends early; it is not applied", skillId);
            return false;
        }
    }
    // The trial load has used up the first pair of streams, so the real one starts again on fresh
    // streams and skips the id once more.
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    in.readInt();
    record->loadByUpdate(&in);
    return true;
}

void xpNewJiNengLayer::updateSkill(SKILL_SkillUpdate* message) {
    // The sound belongs to the arrival of the message and plays before it is known whether the
    // update can be applied.
    qorAudio::sharedEngine()->playEffect(kUpdateSound);
    int skillId = 0;
    if (!skillIdOf(message, &skillId)) {
        engine::log("xpNewJiNengLayer: a skill update without its skill id is not applied");
        return;
    }
    xpNewSkillGeZiDesc* record = findSkillInArrById(skillId);
    // A skill that is not in the lists gives a null record, which applyUpdate turns down; beyond
    // this line the record is there and loaded.
    if (!applyUpdate(message, record)) return;
    // When the update is for one of the role's mercenaries, that mercenary is given the new values
    // as well, so it does not fall behind the page.
    if (xpYongBingDes* mercenary = TOVRA::Role::shareRole()->getMercenary(message->getMerId())) {
        mercenary->updateSkill(record);
    }
    if (xpJiNengItemDes* cell = findSkillItemDesInArrById(skillId)) cell->updateSkillLevel();
}

// Brings the slots in line with the server's four ids, touching only those that differ, and then,
// during the skill bar tutorial, decides whether it can go on.
void xpNewJiNengLayer::initSkillBar(SKILL_SendBattleSkillBar* message) {
    const int ids[kSlotCount] = {message->getFirstId(), message->getSecondId(), message->getThirdId(),
                                 message->getFourId()};
    for (int i = 0; i < kSlotCount; ++i) {
        xpJiNengBeiZhanDes* slot = getSlot(i);
        if (slot == nullptr) continue;
        // An id without a record in the lists is treated like -1: the slot is shown empty.
        xpNewSkillGeZiDesc* record = ids[i] != -1 ? findSkillInArrById(ids[i]) : nullptr;
        // A slot that already shows that record keeps it, and a finger on it keeps its press.
        if (record == (slot->getSkillId() != -1 ? slot->getSkill() : nullptr)) continue;
        // A drag that started on a slot the server changes is over: it would
        // carry a skill the slot no longer holds. (A press there loses its icon
        // from the bar menu with the slot's skill, so it drags nothing.)
        if (m_bDragging && m_bDragFromBar && i == m_nDragSlot) {
            // Only the drag ends. The finger still holds the page until it is lifted, and
            // touchEnded then finds no drag and drops nothing.
            m_bDragging = false;
            dropDragImage();
        }
        // The slot is emptied first, so the old skill disappears also when nothing takes its
        // place.
        slot->setSkillToNone();
        if (record != nullptr) slot->setSkillToOwn(record);
    }
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    if (!guide->isGuideing() || guide->getCurGuideId() != kGuideSkillBar) return;
    CQDataGlobal* login = CQDataGlobal::sharedData();
    // The progress is saved before the checks below, so it stands even when one of them ends the
    // tutorial.
    login->setGuideProcess(1);
    login->save();
    // The tutorial drags the second record onto slot 1; without it there is nothing to show.
    if (m_pSkillArr->count() < 2) {
        guide->guideEnd();
        return;
    }
    auto* second = static_cast<xpNewSkillGeZiDesc*>(m_pSkillArr->objectAtIndex(1));
    // The tutorial goes on only if slot 1 holds the second record. With records 7 and 9 at the
    // front of the array, a bar of -1, 9, -1, -1 continues and one with 7 in slot 1 ends it.
    if (ids[1] != second->getId()) {
        guide->guideEnd();
        return;
    }
    xpGuideLayer* layer = guide->getGuideLayer();
    engine::Sprite* icon =
        second->getLocalIconPath().empty() ? nullptr : engine::Sprite::create(second->getLocalIconPath());
    // Without a guide layer, a local icon path or a loadable picture, the tutorial's drag picture
    // is left as it is.
    if (layer != nullptr && icon != nullptr) layer->setCurDragSprite(icon);
}

// ---- lookups --------------------------------------------------------------------------

xpNewSkillGeZiDesc* xpNewJiNengLayer::findSkillInArrById(int id) const {
    for (engine::Object* object : *m_pSkillArr) {
        auto* record = static_cast<xpNewSkillGeZiDesc*>(object);
        if (record->getId() == id) return record;
    }
    return nullptr;
}

xpJiNengItemDes* xpNewJiNengLayer::findSkillItemDesInArrById(int id) const {
    if (m_pSkillItemArr == nullptr) return nullptr;
    for (engine::Object* object : *m_pSkillItemArr) {
        auto* cell = static_cast<xpJiNengItemDes*>(object);
        // A cell may be without a skill, so that is checked before its id is read.
        if (cell->getSkill() != nullptr && cell->getSkill()->getId() == id) return cell;
    }
    return nullptr;
}

// The loops over the bar get their slots here. The range check lets them count to four even when
// fewer slots were built or the bar does not exist yet.
xpJiNengBeiZhanDes* xpNewJiNengLayer::getSlot(int index) const {
    if (m_pBarSlots == nullptr || index < 0 || index >= static_cast<int>(m_pBarSlots->count())) return nullptr;
    return static_cast<xpJiNengBeiZhanDes*>(m_pBarSlots->objectAtIndex(static_cast<unsigned int>(index)));
}

// Compares the buttons themselves, not their tags, since a tag carries a skill id and not a slot
// number. A null icon gives -1.
int xpNewJiNengLayer::slotOfIcon(engine::Node* icon) const {
    for (int i = 0; i < kSlotCount && icon != nullptr; ++i) {
        xpJiNengBeiZhanDes* slot = getSlot(i);
        if (slot != nullptr && slot->getIconButton() == icon) return i;
    }
    return -1;
}

// The slot that holds the skill, or -1. Empty slots are skipped by their id, otherwise a search
// for -1 would find the first empty one.
int xpNewJiNengLayer::bThisItemFromChoseSKillArr(int skillId) const {
    for (int i = 0; i < kSlotCount; ++i) {
        xpJiNengBeiZhanDes* slot = getSlot(i);
        if (slot != nullptr && slot->getSkillId() != -1 && slot->getSkillId() == skillId) return i;
    }
    return -1;
}

// ---- stage ----------------------------------------------------------------------------

void xpNewJiNengLayer::onEnter() {
    // Registered on entering and removed in onExit with the same selector, target and type, so the
    // two have to stay in step.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpNewJiNengLayer::handleSegmentFunc), this, kMainType, 0);
    qorUiTouchLayer::onEnter();
    // The frame update measures how long a press lasts; without it no drag would ever start.
    scheduleUpdate();
}

void xpNewJiNengLayer::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(
        handlesegment_selector(&xpNewJiNengLayer::handleSegmentFunc), this, kMainType);
    // A drag that the page's leaving interrupts ends with it, and the finger's hold.
    m_bTouchHeld = false;
    m_bPressing = false;
    m_bDragging = false;
    dropDragImage();
    forgetPopupCallbacks();
    qorUiTouchLayer::onExit();
    unscheduleUpdate();
}

void xpNewJiNengLayer::forgetPopupCallbacks() {
    engine::Node* overlay = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (overlay == nullptr) return;
    // The popups a cell of this page opened would ask a page that has gone for
    // the owner's lists again when they close: their callbacks go with the page.
    const std::vector<engine::Node*> children = overlay->getChildren();
    for (engine::Node* child : children) {
        auto* popup = dynamic_cast<xpNewJiNengDescLayer*>(child);
        // The popup retains its exit target, so the cell can still be examined here even if a
        // rebuild has taken it out of the lists.
        auto* cell = popup != nullptr ? dynamic_cast<xpJiNengItemDes*>(popup->getExitTarget()) : nullptr;
        // The shared menu identifies the page: cells of another page have a different one, and
        // their popups keep their callbacks.
        if (cell != nullptr && cell->getMenu() == m_pSkillMenu) popup->setExitCallback(engine::VoidCallback());
    }
}

// ---- press, drag and drop ---------------------------------------------------------------

bool xpNewJiNengLayer::touchInList(qorUiScrollLayer* list, engine::Touch* touch) const {
    // The touch is tested in the list's own space against the clip, so cells scrolled out of view
    // cannot be hit.
    return list != nullptr && list->getClipRect().containsPoint(list->convertTouchToNodeSpace(touch));
}

bool xpNewJiNengLayer::touchBegan(engine::Touch* touch) {
    // From the first finger's touch until it ends the page is that finger's:
    // another one, during the press or the drag, is not the page's.
    if (m_bTouchHeld) return false;
    m_bTouchHeld = true;
    m_nTouchId = touch->getID();
    m_bPressing = true;
    m_bDragging = false;
    m_dPressTime = qorUtil::getCurrentTime();
    // A movement left over from the last press would otherwise cancel this one in the next update.
    m_tMove = engine::Point();
    m_tCurPoint = convertTouchToNodeSpace(touch);
    m_tStartPoint = m_tCurPoint;
    // The skill menu knows nothing of the clipping, so it gets the touch only inside a visible
    // list area. The bar is not clipped and gets every first touch.
    if (touchInList(m_pActiveList, touch) || touchInList(m_pPassiveList, touch)) m_pSkillMenu->touchBegan(touch);
    m_pBarMenu->touchBegan(touch);
    // The touch is claimed even when it hits nothing, so that its end or cancel comes back here
    // and frees the page for the next finger.
    return true;
}

void xpNewJiNengLayer::touchMoved(engine::Touch* touch) {
    if (!isHeldTouch(touch)) return;
    m_tCurPoint = convertTouchToNodeSpace(touch);
    m_tMove = m_tCurPoint - m_tStartPoint;
    // During a drag only the image follows the finger; the menus no longer hear of the movement.
    if (m_bDragging) {
        m_pDragNode->setPosition(m_tCurPoint);
        return;
    }
    m_pSkillMenu->touchMoved(touch);
    m_pBarMenu->touchMoved(touch);
}

// Decides once per press whether it becomes a drag. Too much movement before the delay ends the
// press; after the delay the selected icon is picked up, from the lists first and otherwise from
// the bar.
void xpNewJiNengLayer::update(float /*dt*/) {
    if (!m_bPressing) return;
    // Squared lengths are compared, which saves the root: a movement of (6, 8) counts as 100, not
    // 10.
    if (m_tMove.lengthSq() > kPressMoveSq) m_bPressing = false;
    // A press that moved too far still drags when its time is up in this frame.
    if (qorUtil::getCurrentTime() - m_dPressTime < kDragDelayMs) return;
    // Cleared before the icon is looked up, so the same press cannot start a second drag in the
    // next frame.
    m_bPressing = false;
    m_bDragFromBar = false;
    engine::MenuItem* item = m_pSkillMenu->getSelectedItem();
    if (item == nullptr) {
        item = m_pBarMenu->getSelectedItem();
        m_bDragFromBar = true;
    }
    // The slot is remembered for initSkillBar, which ends the drag when the server changes that
    // slot. A drag from the lists has -1.
    m_nDragSlot = m_bDragFromBar ? slotOfIcon(item) : -1;
    if (item != nullptr) startDrag(item);
}

// Lifts a copy of the icon off its place. An item that is no sprite button, or whose picture has
// no texture yet, starts nothing and leaves the dragging flag off.
void xpNewJiNengLayer::startDrag(engine::Node* item) {
    auto* button = dynamic_cast<engine::MenuItemSprite*>(item);
    auto* picture = button != nullptr ? dynamic_cast<engine::Sprite*>(button->getNormalImage()) : nullptr;
    if (picture == nullptr || picture->getTexture() == nullptr) return;
    // The lists have to let go of the finger, or they would scroll under the dragged icon.
    if (m_pActiveList != nullptr) m_pActiveList->cancleTouchOnce();
    if (m_pPassiveList != nullptr) m_pPassiveList->cancleTouchOnce();
    m_bDragging = true;
    // A drag image still on the page goes first: it is never shown twice.
    dropDragImage();
    m_pDragNode->removeAllChildrenWithCleanup(true);
    m_pDragNode->stopAllActions();
    // A new sprite on the same texture is dragged, so the icon in the cell or slot stays where it
    // is.
    engine::Sprite* image = engine::Sprite::createWithTexture(picture->getTexture());
    const engine::Size size = image->getContentSize();
    // The node takes the picture's size because sorbMoveItem uses the centre of its bounding box
    // as the drop point.
    m_pDragNode->setContentSize(size);
    image->setPosition(engine::Point(size.width / 2, size.height / 2));
    m_pDragNode->addChild(image);
    // The tag is the skill's id and the only link from the image to its record: sorbMoveItem looks
    // the record up again at the drop.
    m_pDragNode->setTag(item->getTag());
    // The node is reused, and an animation stopped halfway may have left it at another scale.
    m_pDragNode->setScale(1);
    m_pDragNode->setPosition(m_tCurPoint);
    addChild(m_pDragNode, kDragZ);
    m_tDragStart = m_tCurPoint;
    // The jump to three times the size and back takes 0.1 + 0.2 = 0.3 seconds, while the fade-in
    // beside it runs for 0.4.
    m_pDragNode->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 3.0f), engine::ScaleTo::create(0.2f, 1.0f)),
        engine::FadeIn::create(0.4f)));
}

// Takes the image off the page. The node survives because the page retains it, and a call without
// a drag does nothing, so it can be made at any time.
void xpNewJiNengLayer::dropDragImage() {
    if (m_pDragNode->getParent() != nullptr) m_pDragNode->removeFromParentAndCleanup(true);
}

// The id counts only while the hold is on, since the id of a finger already lifted stays stored.
bool xpNewJiNengLayer::isHeldTouch(engine::Touch* touch) const {
    return m_bTouchHeld && touch != nullptr && touch->getID() == m_nTouchId;
}

void xpNewJiNengLayer::touchEnded(engine::Touch* touch) {
    if (!isHeldTouch(touch)) return;
    m_bTouchHeld = false;
    m_bPressing = false;
    m_pSkillMenu->touchEnded(touch);
    m_pBarMenu->touchEnded(touch);
    if (!m_bDragging) return;
    m_bDragging = false;
    // The drop comes before the image is removed: its position is converted through its parent,
    // which is gone afterwards.
    sorbMoveItem(m_pDragNode);
    dropDragImage();
}

// Ends the press and the drag without a drop, so the bar stays as it was and nothing is sent.
void xpNewJiNengLayer::touchCancelled(engine::Touch* touch) {
    if (!isHeldTouch(touch)) return;
    m_bTouchHeld = false;
    m_bPressing = false;
    m_bDragging = false;
    dropDragImage();
    m_pSkillMenu->touchCancelled(touch);
    m_pBarMenu->touchCancelled(touch);
}

// Works out what a drop means from where the skill is now and which slot lies under the image's
// centre: place it, move it, take it off or do nothing.
void xpNewJiNengLayer::sorbMoveItem(engine::Node* node) {
    if (node == nullptr || m_pBarNode == nullptr) return;
    xpNewSkillGeZiDesc* skill = findSkillInArrById(node->getTag());
    // The lists were rebuilt during the drag without that skill: nothing to drop.
    if (skill == nullptr) return;
    // Held until the end, since emptying a slot or sending the bar could otherwise give up the
    // last hold on the record.
    skill->retain();
    const int from = bThisItemFromChoseSKillArr(skill->getId());
    const engine::Rect box = node->boundingBox();
    engine::Node* parent = node->getParent() != nullptr ? node->getParent() : this;
    // The bounding box is in the space of the node's parent, while the slots are placed in the
    // bar's; the point goes through world space to get from one to the other.
    const engine::Point drop =
        m_pBarNode->convertToNodeSpace(parent->convertToWorldSpace(engine::Point(box.getMidX(), box.getMidY())));
    int hit = -1;
    for (int i = 0; i < kSlotCount && hit == -1; ++i) {
        xpJiNengBeiZhanDes* slot = getSlot(i);
        if (slot != nullptr && slot->boundingBox().containsPoint(drop)) hit = i;
    }
    if (from == -1) {
        if (hit != -1) {
            operLog(4);
            getSlot(hit)->setSkillToOwn(skill);
            rSKILL_ChangeBattleSkillBar(m_nOwnerId);
        }
    } else if (hit != -1) {
        // This also covers a skill dragged from a list that already sits on the bar: it is moved,
        // not placed a second time.
        moveBetweenSlots(skill, from, hit);
    } else if (m_bDragFromBar && m_tCurPoint.y - m_tDragStart.y > kTakeOffHeight) {
        operLog(5);
        // Only a drag that began on the bar takes a skill off, and only if the finger ended far
        // enough above its start. Dropped beside the slots but lower, or dragged from a list, the
        // skill keeps its slot.
        getSlot(from)->setSkillToNone();
        rSKILL_ChangeBattleSkillBar(m_nOwnerId);
    }
    skill->release();
}

// Moves a skill into an empty slot or swaps it with the one there. Both slots are checked before
// either changes, so a swap cannot end halfway.
void xpNewJiNengLayer::moveBetweenSlots(xpNewSkillGeZiDesc* skill, int from, int to) {
    // Dropped back on its own slot, the skill stays and no request goes out.
    if (from == to) return;
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    // The tutorial fills slot 0 by a move; slots 1 to 3 wait for its own steps.
    if (guide->getCurGuideId() == kGuideSkillBar && to != 0) return;
    // Both numbers were found by sorbMoveItem among existing slots, so neither pointer is null.
    xpJiNengBeiZhanDes* source = getSlot(from);
    xpJiNengBeiZhanDes* target = getSlot(to);
    TOVRA::Skill* other = target->getSkillId() != -1 ? target->getSkill() : nullptr;
    auto takes = [](xpJiNengBeiZhanDes* slot, TOVRA::Skill* held) {
        // A slot in state -2 takes nothing, and the types have to agree: a skill of type 1 from
        // slot 2 is turned down by slot 0, which is of type 0.
        return slot->getState() != -2 && held->getType() == slot->getType();
    };
    const bool targetTakes = takes(target, skill);
    // With an empty target nothing comes back to the source, so there is nothing for it to refuse.
    const bool sourceTakes = other == nullptr || takes(source, other);
    if (!targetTakes || !sourceTakes) {
        // Neither slot changes: the refusing slot says what it takes, and the bar
        // goes out as it stands, as for a refused drop from the lists.
        if (!targetTakes) target->setSkillToOwn(skill);
        if (!sourceTakes) source->setSkillToOwn(other);
        operLog(6);
        rSKILL_ChangeBattleSkillBar(m_nOwnerId);
        return;
    }
    // The other skill is held while both slots change, as its own slot gives it up. The moved
    // skill is held by sorbMoveItem.
    if (other != nullptr) other->retain();
    // With A in slot 1 and B in slot 3, dropping A on slot 3 empties slot 1, puts B there and then
    // A into slot 3. With an empty target, slot 1 simply stays empty.
    source->setSkillToNone();
    if (other != nullptr) source->setSkillToOwn(other);
    target->setSkillToOwn(skill);
    if (other != nullptr) other->release();
    operLog(6);
    rSKILL_ChangeBattleSkillBar(m_nOwnerId);
}
