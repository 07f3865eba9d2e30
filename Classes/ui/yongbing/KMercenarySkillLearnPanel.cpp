/*
 * Runs the panel where one skill slot of a mercenary is learned, upgraded or given another skill.
 * Entering the scene loads the layout, registers the reply handler and asks for the cool-down and
 * the slot's skill list; the list reply builds the nodes, the list and the details column. The
 * flag m_isLearned splits the work: an empty slot offers its candidates for learning, while a
 * filled slot puts its own skill at index 0 and replacements after it. A tap ends in a request,
 * some after a dialog or message box, and the skill update that comes back changes the slot and
 * asks for the list again.
 */
#include "ui/yongbing/KMercenarySkillLearnPanel.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "MERCENARY.h"
#include "SmartPointer.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorPrice.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpOperLog.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/yongbing/KMercenarySkillSpendDialog.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

const char* const kFontGroup = "佣兵技能学习";
const char* const kListFrameImage = "ui/kuang/ui_kuang19.png";
const char* const kCellImage = "ui/kuang/ui_beibao17_02.png";
const char* const kCurrentFrameImage = "ui/kuang/ui_kuang10.png";
const char* const kCandidateFrameImage = "ui/kuang/ui_kuang20.png";
const char* const kCellButtonFont = "ui/fnt_font/dan.fnt";
const char* const kLearnButtonImage = "ui/common/ui_g01.png";
const char* const kReplaceButtonImage = "ui/gongyong/ui_g53.png";
const char* const kSeparatorImage = "ui/yongbing/ui_ybjnxx07.png";
const char* const kResetButtonImage = "ui/kuang/ui_g11.png";
const char* const kScreenName = "xpYongBing";
const char* const kMainScreen = "CQMainSceneLayer";

const engine::Size kListFrameSize(371, 517);
const engine::Size kCellSize(380, 148);
const engine::Size kCellFrameSize(358, 126);
const engine::Color3 kBlack(0, 0, 0);
const engine::Color3 kRed(255, 0, 0);
// Less than the cell height of 148, so neighbouring cells overlap by 8 units; the visible frames
// are 126 high and still keep a gap of 14 between them.
constexpr float kCellPitch = 140;
// Square of 32 units, compared with a squared distance so that no root is needed. A finger moved
// by (20, 25) gives 400 + 625 = 1025 and counts as a drag; (20, 24) gives 976 and is still a tap.
constexpr float kDragSquared = 1024;
constexpr float kButtonScale = 2;
constexpr float kCellButtonPause = 0.5f;
constexpr int kBoxWidth = 450;
constexpr int kBoxHeight = 300;
constexpr int kResetBoxType = 0x10003;
constexpr float kDetailsX = -232;
constexpr float kDetailsTop = 257;
// Chooses a cell's frame, button image and caption: kLearnCell for a candidate of an empty slot,
// kUpgradeCell for the skill the slot holds, kReplaceCell for a candidate that would take its
// place.
enum CellKind { kLearnCell, kUpgradeCell, kReplaceCell };
enum Phase { kBegan, kMoved, kEnded };

void log(int n) {
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 5, 2, static_cast<unsigned char>(n));
}

// The number goes in before the text is converted, so the format is still in the source encoding
// when snprintf reads it. The format must hold exactly one conversion for an int; a result longer
// than 127 bytes is cut.
std::string formatted(const char* gbkFormat, int value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, gbkFormat, value);
    return qorUtil::atu_rtStr(buffer);
}

engine::TtfLabel* ttf(const std::string& text, const qorFontSetting& font, const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), font.getFontType(), font.getFontSize());
    if (label != nullptr) label->setColor(colour);
    return label;
}

// One skill record in the full form, or null (its icon request dropped) when it runs past the bytes.
TOVRA::Skill* readSkill(DataInputStream* in) {
    TOVRA::Skill* skill = TOVRA::Skill::create();
    if (skill->load(in, false)) return skill;
    qorNetResMgr::sharedResMgr()->cancleCallBack(skill);
    return nullptr;
}

// Takes null and does nothing, so the result of request() can be passed straight in. The time-out
// check is switched on before sending; the handler relies on it to learn that the slot's list did
// not come.
void send(AbstractData* message) {
    if (message == nullptr) return;
    message->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(message);
}

// Makes the message for a sub type and checks that it really is a T, so callers can use T's
// setters. On a mismatch the message is deleted here, since nobody else has it yet, and the caller
// gets null.
template <typename T>
T* request(int subType) {
    AbstractData* message =
        ProtocolCreator::New(KMercenarySkillLearnPanel::kMainType, static_cast<signed char>(subType));
    T* typed = dynamic_cast<T*>(message);
    if (typed == nullptr) delete message;
    return typed;
}

}  // namespace

// A failed init deletes the panel at once, which runs the destructor on a panel that never entered
// a scene. The clean-up there therefore has to work without onEnter having run.
KMercenarySkillLearnPanel* KMercenarySkillLearnPanel::create() {
    KMercenarySkillLearnPanel* panel = new KMercenarySkillLearnPanel();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// The menus are not added to the node tree: routeTouch feeds them by hand. No parent holds them,
// so the panel takes its own reference to each here and gives it back in the destructor.
KMercenarySkillLearnPanel::KMercenarySkillLearnPanel()
    : m_buttonsMenu(qorUiVirtualMenu::create()),
      m_listMenu(qorUiVirtualMenu::create()),
      m_detailsMenu(qorUiVirtualMenu::create()),
      m_skillList(new engine::Array()) {
    m_buttonsMenu->retain();
    m_listMenu->retain();
    m_detailsMenu->retain();
    m_nameFont = KTOVRA::getFontSetting(kFontGroup, "名称");
    m_bodyFont = KTOVRA::getFontSetting(kFontGroup, "默认");
}

// Repeats the clean-up of onExit because a panel can be destroyed without having left a scene, so
// both steps must stand being run twice. The message box listener is cancelled so that a late
// answer does not reach a dead panel. The skill list and the menus are released last, as the steps
// before may still use them.
KMercenarySkillLearnPanel::~KMercenarySkillLearnPanel() {
    uninitUi();
    uninitDate();
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    setTarget(engine::ObjectCallback());
    m_skillList->release();
    m_buttonsMenu->release();
    m_listMenu->release();
    m_detailsMenu->release();
}

// Holds a reference to the callback's target for as long as the callback is stored. The new target
// is retained before the old one is released; in the other order, setting the same target again
// could destroy it in between. An empty callback just lets go of the old target.
void KMercenarySkillLearnPanel::setTarget(const engine::ObjectCallback& callback) {
    if (callback.target() != nullptr) callback.target()->retain();
    if (m_backCallback.target() != nullptr) m_backCallback.target()->release();
    m_backCallback = callback;
}

// A null reason means an ordinary close and is not logged. The flag makes the reply handler ignore
// whatever arrives from now on. Retain with autorelease delays destruction until the pool is
// drained, so callers may still finish their own work after this returns, as onClickBackButton
// does with the back callback.
void KMercenarySkillLearnPanel::removeSelf(const char* why) {
    if (why != nullptr) engine::log("KMercenarySkillLearnPanel: %s; the panel closes", why);
    m_bRemoved = true;
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

// Looked up afresh on each call instead of being kept, so a mercenary that has gone shows up as
// null and not as a stale pointer. Callers must check.
xpYongBingDes* KMercenarySkillLearnPanel::mercenary() const {
    return KTOVRA::getMercenaryById(m_mercenaryId);
}

// Null has three causes: no such mercenary, a slot number outside its skills, or an empty slot.
// initData rules out the first beforehand and then reads null as a slot with nothing learned.
TOVRA::Skill* KMercenarySkillLearnPanel::slotSkill() const {
    xpYongBingDes* owner = mercenary();
    if (owner == nullptr || m_curSkillPos < 0 || m_curSkillPos >= owner->skills.length()) return nullptr;
    return owner->skills[m_curSkillPos].Ptr();
}

// The index is -1 while nothing is selected, and it can outlast the list, because uninitDate
// empties the list without resetting it. Both cases end in null here, so the requests built on
// this simply do nothing.
TOVRA::Skill* KMercenarySkillLearnPanel::selectedSkill() const {
    if (m_curSkillToLearnIndex < 0 ||
        static_cast<unsigned int>(m_curSkillToLearnIndex) >= m_skillList->count()) {
        return nullptr;
    }
    return static_cast<TOVRA::Skill*>(
        m_skillList->objectAtIndex(static_cast<unsigned int>(m_curSkillToLearnIndex)));
}

// ---- scene -------------------------------------------------------------------------

void KMercenarySkillLearnPanel::onEnter() {
    setTouchEnabled(true, false);
    qorUiScreenLayer::onEnter();
    initData();
}

void KMercenarySkillLearnPanel::onExit() {
    qorUiScreenLayer::onExit();
    uninitUi();
    uninitDate();
}

void KMercenarySkillLearnPanel::update(float /*dt*/) {
    initCdTimeUi();
}

// Starts by dropping earlier registrations, so entering the scene again does not stack them. The
// handler is registered before the requests go out so that replies find it, and the layout is
// loaded first because the list reply builds the nodes from it.
void KMercenarySkillLearnPanel::initData() {
    uninitDate();
    m_layout = KCocoUi::createJsonWithFile(kLayoutFile);
    if (m_layout.empty()) {
        removeSelf("the layout cannot be read");
        return;
    }
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (!net->registerHandleSegment(handlesegment_selector(&KMercenarySkillLearnPanel::onReceiveRemoteData),
                                    this, kMainType, 0)) {
        removeSelf("no handler for the mercenary messages");
        return;
    }
    // A reply time-out of the slot's list comes as main type -127.
    net->registerHandleSegment(handlesegment_selector(&KMercenarySkillLearnPanel::onReceiveRemoteData), this,
                               qorErrProtocol::kMainType, 0);
    m_isLearned = false;
    if (mercenary() == nullptr) {
        removeSelf("the role has no such mercenary");
        return;
    }
    // Must be settled before the list is requested: the list reply reads this flag to decide
    // whether the slot's own skill goes in front of the candidates and which kind of cells to
    // build.
    m_isLearned = slotSkill() != nullptr;
    requestCdTime();
    requestSkillsToLearn();
}

void KMercenarySkillLearnPanel::uninitDate() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    m_layout.dispose();
    m_skillList->removeAllObjects();
}

// ---- requests ----------------------------------------------------------------------

void KMercenarySkillLearnPanel::requestCdTime() {
    send(request<MERCENARY_GetMercenarySkillCd>(30));
}

void KMercenarySkillLearnPanel::requestResetCdTime() {
    send(request<MERCENARY_ResetMercenarySkillCd>(40));
}

// The mercenary and slot sent here are compared with those in the reply, so an answer for another
// slot is ignored. The slot is narrowed to a signed char on both sides to make the comparison
// match.
void KMercenarySkillLearnPanel::requestSkillsToLearn() {
    auto* message = request<MERCENARY_GetMercenaryPosSkillList>(32);
    if (message == nullptr) return;
    message->setMerId(m_mercenaryId);
    message->setPosIdx(static_cast<signed char>(m_curSkillPos));
    send(message);
}

// Serves learning and upgrading alike; the difference lies in the selection. In an empty slot the
// selected skill is a candidate, in a filled one it is the slot's own skill at index 0.
void KMercenarySkillLearnPanel::requestLearnOrUpdateSkill() {
    TOVRA::Skill* skill = selectedSkill();
    if (skill == nullptr) return;
    auto* message = request<MERCENARY_LearnMercenarySkill>(34);
    if (message == nullptr) return;
    message->setSkillId(skill->getId());
    message->setMerId(m_mercenaryId);
    message->setPosIdx(static_cast<signed char>(m_curSkillPos));
    send(message);
}

void KMercenarySkillLearnPanel::requestReplaceSkill() {
    TOVRA::Skill* skill = selectedSkill();
    if (skill == nullptr) return;
    auto* message = request<MERCENARY_ReplaceMercenarySkill>(37);
    if (message == nullptr) return;
    message->setSkillId(skill->getId());
    message->setMerId(m_mercenaryId);
    message->setPosIdx(static_cast<signed char>(m_curSkillPos));
    send(message);
}

// ---- replies -----------------------------------------------------------------------

bool KMercenarySkillLearnPanel::onReceiveRemoteData(AbstractData* message) {
    if (message == nullptr || m_bRemoved) return false;
    if (message->getMainType() == qorErrProtocol::kMainType) {
        auto* error = dynamic_cast<qorErrProtocol*>(message);
        // A time-out of the list closes the panel just while no list has ever come, since there is
        // nothing to show. If a later refresh times out, the content already built stays in place.
        if (!m_bListCame && error != nullptr && error->getErrMainType() == kMainType &&
            error->getErrSubType() == 32) {
            removeSelf("the slot's skill list did not come");
        }
        return false;
    }
    if (message->getMainType() != kMainType) return false;
    switch (message->getSubType()) {
        case 31:
            if (auto* cd = dynamic_cast<MERCENARY_SendMercenarySkillCd*>(message)) {
                // The message processor behind this handler hands the values to the cool-down manager.
                m_cdTime = cd->getCdTime();
                m_cdCold = cd->getCdCold() != 0;
                m_clearFeeUnit = cd->getClearFeeUnit();
                m_clearFee = static_cast<unsigned char>(cd->getClearFee());
                // The moment of arrival is kept next to the duration, because initCdTimeUi works
                // out the time left from the two. A value of zero there means that no cool-down
                // has been received yet.
                m_cdArrivalTime = qorUtil::getCurrentTime();
                m_remainingSeconds = m_cdTime > 0 ? m_cdTime : 0;
            }
            break;
        case 33:
            gMERCENARY_SendMercenaryPosSkillList(message);
            break;
        case 35:
            if (auto* result = dynamic_cast<MERCENARY_MercenarySkillResult*>(message)) {
                // Success does not carry the new skill: that comes with sub type 36, which fills
                // the slot and reloads the list. A refusal changes nothing in the panel and shows
                // the message sent with it.
                if (result->getResult()) {
                    m_isLearned = true;
                    qorAudio::sharedEngine()->playEffect(kDoneSound, false);
                } else {
                    KTOVRA::popupNotify(result->getMsg().c_str());
                }
            }
            break;
        case 36:
            gMERCENARY_MercenarySkillUpdate(message);
            break;
        default:
            break;
    }
    return false;
}

// Unpacks a gzip stream holding a count byte and then that many skill records, and rebuilds the
// whole panel from it. The checks come before the old list is cleared, so a reply for another slot
// or one that is not gzip leaves the present content alone.
void KMercenarySkillLearnPanel::gMERCENARY_SendMercenaryPosSkillList(AbstractData* message) {
    auto* list = dynamic_cast<MERCENARY_SendMercenaryPosSkillList*>(message);
    if (list == nullptr || list->getMerId() != m_mercenaryId ||
        list->getPosIdx() != static_cast<signed char>(m_curSkillPos)) {
        return;
    }
    DynArray<signed char> bytes = list->getSkillBytes();
    SmartPointer<DataInputStream> in = qorUtil::getGzipInputStream(bytes);
    if (in.isNull()) {
        engine::log("KMercenarySkillLearnPanel: a slot's skill list is not gzip; it is dropped");
        return;
    }
    const int count = in->readByte();
    m_bListCame = true;
    m_skillList->removeAllObjects();
    m_curSkillToLearnIndex = -1;
    // In a filled slot the current skill takes index 0 and moves the candidates up by one: with 3
    // records the list holds 4 skills, the candidates at 1 to 3. A count of 0 is fine here, as the
    // current skill can still be upgraded; in an empty slot it leaves nothing to do and closes the
    // panel.
    if (m_isLearned) {
        TOVRA::Skill* current = slotSkill();
        if (current == nullptr) {
            removeSelf("the slot's skill is gone");
            return;
        }
        m_skillList->addObject(current);
    } else if (count < 1) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("没有可学习的技能!"));
        removeSelf(nullptr);
        return;
    }
    for (int i = 0; i < count; ++i) {
        TOVRA::Skill* skill = readSkill(in.Ptr());
        if (skill == nullptr) {
            // After a broken record the stream no longer stands at the start of another one, so
            // reading on would give nonsense. The skills read so far are kept and shown.
            engine::log(
                "KMercenarySkillLearnPanel: skill %d of %d of the slot's list ends early; the list stops",
                i + 1, count);
            break;
        }
        m_skillList->addObject(skill);
    }
    in->close();
    // The nodes have to exist before the list is filled, as initUi finds the list and details
    // nodes. When it fails it has already removed the panel, so nothing more is done.
    if (!initUi()) return;
    // Undoes the -1 set above: updateSkillListUiForUpdate builds nothing while the index is
    // negative.
    if (m_isLearned) m_curSkillToLearnIndex = 0;
    updateSkillListUi();
}

// Takes the new skill of the slot after learning, upgrading or replacing. Unlike the list, the
// data is one bare record without gzip or a count. It is read completely before the slot is
// touched, so a record that ends early leaves the old skill in place.
void KMercenarySkillLearnPanel::gMERCENARY_MercenarySkillUpdate(AbstractData* message) {
    auto* update = dynamic_cast<MERCENARY_MercenarySkillUpdate*>(message);
    if (update == nullptr || update->getMerId() != m_mercenaryId ||
        update->getPosIdx() != static_cast<signed char>(m_curSkillPos)) {
        return;
    }
    xpYongBingDes* owner = mercenary();
    if (owner == nullptr) return;
    if (m_curSkillPos < 0 || m_curSkillPos >= owner->skills.length()) {
        engine::log(
            "KMercenarySkillLearnPanel: a skill update for slot %d, which mercenary %d lacks, is dropped",
            m_curSkillPos, m_mercenaryId);
        return;
    }
    DynArray<signed char> bytes = update->getSkillBytes();
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    TOVRA::Skill* skill = readSkill(&in);
    in.close();
    if (skill == nullptr) {
        engine::log("KMercenarySkillLearnPanel: a skill update ends early; it is dropped");
        return;
    }
    // Writes into the mercenary's own slot, not into a copy held by the panel. The slot and the
    // flag are set before the list is asked for, because its reply takes the slot's skill as entry
    // 0.
    owner->skills[m_curSkillPos].setValue(skill);
    m_isLearned = true;
    requestSkillsToLearn();
}

// ---- building ------------------------------------------------------------------------

bool KMercenarySkillLearnPanel::initUi() {
    // The menu lets go of its buttons before the nodes are removed, and the three node pointers
    // are cleared after, as they would point at removed children. An open spend dialog is a child
    // as well and disappears with the rest.
    m_buttonsMenu->removeAllItem(false);
    removeAllChildrenWithCleanup(true);
    m_listNode = nullptr;
    m_listScroll = nullptr;
    m_detailsNode = nullptr;
    KSpineJson children = m_layout.empty() ? KSpineJson() : m_layout.getItem("children");
    bool usable = !children.empty();
    if (usable) {
        KCocoUi::initNodeByJson(this, m_layout);
        const engine::Size window = qorUtil::getWinSize();
        // Set after the layout has been applied, so the panel is centred whatever position the
        // layout gives.
        setPosition(engine::Point(window.width / 2, window.height / 2));
    }
    for (KSpineJson element = usable ? children.getItemAt(0) : KSpineJson(); !element.empty();
         element = element.getNext()) {
        if (const char* type = element.getItemString("type", nullptr)) {
            engine::Node* node = KCocoUi::createStaticTypeNodeByJson(type, element);
            if (node == nullptr) {
                usable = false;
                break;
            }
            addChild(node);
            continue;
        }
        const char* name = element.getItemString("name", nullptr);
        if (name == nullptr) {
            usable = false;
            break;
        }
        const bool back = std::strcmp(name, "backButton") == 0;
        if (back || std::strcmp(name, "exitButton") == 0) {
            auto* item = dynamic_cast<engine::MenuItem*>(KCocoUi::createCQCButtonByJson(
                element, back ? engine::ObjectCallback(this, &KMercenarySkillLearnPanel::onClickBackButton)
                              : engine::ObjectCallback(this, &KMercenarySkillLearnPanel::onClickExitButton)));
            if (item == nullptr) continue;
            addChild(item);
            m_buttonsMenu->addItem(item);
            KTOVRA::setMenuItemSpriteSizeScale(item, kButtonScale);
        } else if (std::strcmp(name, "skillList") == 0 || std::strcmp(name, "skillDetails") == 0) {
            engine::Node* node = KCocoUi::createNodeByJson(element);
            if (node == nullptr) continue;
            addChild(node);
            if (std::strcmp(name, "skillList") == 0) {
                m_listNode = node;
            } else {
                m_detailsNode = node;
            }
        }
    }
    if (!usable) {
        removeSelf("the layout cannot be used");
        return false;
    }
    return true;
}

// Rebuilds the cells from m_skillList. The menu is emptied before the cells are removed, because
// its items are those cells and their buttons. Selecting entry 0 at the end marks its cell and
// also fills the details column.
void KMercenarySkillLearnPanel::updateSkillListUi() {
    if (m_listNode == nullptr) return;
    m_listMenu->removeAllItem(false);
    m_listNode->removeAllChildrenWithCleanup(true);
    m_listScroll = nullptr;
    if (m_isLearned) {
        updateSkillListUiForUpdate();
    } else {
        updateSkillListUiForLearn();
    }
    if (m_skillList->count() > 0) select(0);
}

// Adds the background frame and prepares a scroll layer of the same size, which stays outside the
// tree until finishList. Null means that no list can be built.
qorUiScrollLayer* KMercenarySkillLearnPanel::startList() {
    engine::NineSliceSprite* frame =
        KCocoUi::create9Sprite(kListFrameImage, static_cast<int>(kListFrameSize.width),
                               static_cast<int>(kListFrameSize.height), 0, 0);
    if (frame == nullptr) return nullptr;
    m_listNode->addChild(frame);
    qorUiScrollLayer* scroll = qorUiScrollLayer::create();
    if (scroll == nullptr) return nullptr;
    const engine::Size size = frame->getContentSize();
    scroll->setTouchEnabled(true, false);
    scroll->setContentSize(size);
    // Moves the layer's corner by half its size so that it lies over a frame centred on the list
    // node: 371 by 517 gives (-185.5, -258.5).
    scroll->setPosition(engine::Point(-size.width / 2, -size.height / 2));
    scroll->setClipPosition(engine::Point(0, 0));
    scroll->setClipContentSize(size);
    return scroll;
}

// The content size is worked out from the cells, so this has to follow the last addCell. Setting
// m_listScroll here also means that routeTouch passes nothing to the list menu before the list is
// complete.
void KMercenarySkillLearnPanel::finishList(qorUiScrollLayer* scroll) {
    scroll->autoCalContentSize();
    m_listNode->addChild(scroll);
    m_listScroll = scroll;
}

// The index is the link between a cell and its skill: it is the tag of the cell and of its button,
// and the click handlers read it back. It must therefore be a valid position in m_skillList, and
// the list must not be reordered while the cells exist.
void KMercenarySkillLearnPanel::addCell(int index, int kind, qorUiScrollLayer* scroll, float y) {
    auto* skill = static_cast<TOVRA::Skill*>(m_skillList->objectAtIndex(static_cast<unsigned int>(index)));
    engine::NineSliceSprite* hit = KCocoUi::create9Sprite(kCellImage, static_cast<int>(kCellSize.width),
                                                          static_cast<int>(kCellSize.height), 0, 0);
    if (hit == nullptr) return;
    // This sprite gives the cell its size for touches and is not meant to be seen; the visible
    // frame is a smaller child of its own.
    hit->setOpacity(0);
    engine::NineSliceSprite* frame = KCocoUi::create9Sprite(
        kind == kUpgradeCell ? kCurrentFrameImage : kCandidateFrameImage,
        static_cast<int>(kCellFrameSize.width), static_cast<int>(kCellFrameSize.height), 0, 0);
    if (frame != nullptr) {
        frame->setPosition(engine::Point(kCellSize.width / 2, kCellSize.height / 2));
        hit->addChild(frame);
    }
    engine::MenuItemSprite* cell = engine::MenuItemSprite::create(
        hit, nullptr, nullptr, engine::ObjectCallback(this, &KMercenarySkillLearnPanel::onClickSkillItem));
    if (cell == nullptr) return;
    cell->setTag(index);
    if (engine::NineSliceSprite* selection = KCocoUi::create9Sprite(
            kCellImage, static_cast<int>(kCellSize.width), static_cast<int>(kCellSize.height), 0, 0)) {
        selection->setPosition(engine::Point(kCellSize.width / 2, kCellSize.height / 2));
        selection->setVisible(false);
        // The tag keeps the node type above bit 24 and the index in the lower 24 bits. select()
        // can then find all selection frames by type and a single one by the full tag. Depth -1
        // puts the frame behind the cell's contents.
        cell->addChild(selection, -1, (kFrameType << 24) | index);
    }
    if (KTOVRA::CIcon* icon = KTOVRA::CIcon::create(skill->m_nIconId)) {
        icon->setPosition(engine::Point(96, 82));
        cell->addChild(icon);
        if (kind == kUpgradeCell && skill->m_nCurLevel > 0) {
            if (engine::BitmapFontLabel* level = engine::BitmapFontLabel::create(
                    std::to_string(skill->m_nCurLevel).c_str(), KTOVRA::getResIconLevel())) {
                const engine::Size is = icon->getContentSize();
                level->setAnchorPoint(engine::Point(1, 0));
                // Tucks the level into the icon's lower right corner, 12 units in from both edges.
                // For an icon of 80 by 80 centred at (96, 82), the label's lower right corner
                // lands at (124, 54).
                level->setPosition(engine::Point(96 + is.width / 2 - 12, 82 - is.height / 2 + 12));
                cell->addChild(level, 1);
            }
        }
    }
    const std::string name = qorUtil::atu_rtStr("【") + skill->getName() + qorUtil::atu_rtStr("】");
    if (engine::TtfLabel* label =
            ttf(name, m_nameFont, kind == kReplaceCell ? kBlack : m_nameFont.getFontColor())) {
        label->setPosition(engine::Point(96, 31));
        cell->addChild(label);
    }
    const char* image = kind == kReplaceCell ? kReplaceButtonImage : kLearnButtonImage;
    const char* caption = kind == kLearnCell ? "学习" : kind == kUpgradeCell ? "升级" : "更换技能";
    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        image, image, image, qorUtil::atu_rtBuf(caption), kCellButtonFont,
        engine::ObjectCallback(this, &KMercenarySkillLearnPanel::onClickSkillItemButton), false, 0, 1);
    if (button != nullptr) {
        button->setTag(index);
        button->setPosition(engine::Point(252, 74));
        cell->addChild(button);
        // Ahead of the cell: a tap on the button is the button's.
        m_listMenu->addItem(button);
    }
    m_listMenu->addItem(cell);
    cell->setPosition(engine::Point(kListFrameSize.width / 2, y));
    scroll->addChild(cell);
}

void KMercenarySkillLearnPanel::updateSkillListUiForLearn() {
    qorUiScrollLayer* scroll = startList();
    if (scroll == nullptr) return;
    const int count = static_cast<int>(m_skillList->count());
    // Rows run downwards from 0: three candidates stand at 0, -140 and -280. The scroll layer
    // sorts out the negative positions when finishList computes its content size.
    for (int i = 0; i < count; ++i) addCell(i, kLearnCell, scroll, -kCellPitch * static_cast<float>(i));
    finishList(scroll);
}

// Shows the slot's own skill on top, with an upgrade button, and the candidates below it with
// replace buttons.
void KMercenarySkillLearnPanel::updateSkillListUiForUpdate() {
    if (m_curSkillToLearnIndex < 0) return;
    m_listMenu->release();
    // The new menu is retained in place of the released one, which keeps the single reference that
    // the destructor gives back.
    m_listMenu = qorUiVirtualMenu::create();
    m_listMenu->retain();
    qorUiScrollLayer* scroll = startList();
    if (scroll == nullptr) return;
    const int count = static_cast<int>(m_skillList->count());
    if (m_curSkillToLearnIndex >= count) return;
    int shown = 0;
    addCell(m_curSkillToLearnIndex, kUpgradeCell, scroll, 0);
    ++shown;
    // Slot 0 can be upgraded but not given another skill, so candidates that came for it stay in
    // m_skillList and get no cell.
    if (m_curSkillPos >= 1) {
        for (int i = 0; i < count; ++i) {
            if (i == m_curSkillToLearnIndex) continue;
            // Counts rows actually placed, not list positions, so leaving out the current skill
            // opens no gap. With it at index 0, entries 1, 2 and 3 stand at -140, -280 and -420.
            addCell(i, kReplaceCell, scroll, -kCellPitch * static_cast<float>(shown++));
        }
    }
    finishList(scroll);
}

// The index is stored before anything is drawn, since the requests depend on it. Hiding all the
// selection frames first leaves at most one visible; if the wanted frame is missing, the details
// column keeps its old content.
void KMercenarySkillLearnPanel::select(int index) {
    m_curSkillToLearnIndex = index;
    if (index < 0 || m_listNode == nullptr) return;
    std::vector<engine::Node*> frames;
    KCocoUi::findNodesByType(m_listNode, kFrameType, frames);
    for (engine::Node* frame : frames) frame->setVisible(false);
    engine::Node* frame = KCocoUi::findNodeByTag(m_listNode, (kFrameType << 24) | index, true);
    if (frame == nullptr) return;
    frame->setVisible(true);
    updateSkillDetailsUi();
}

void KMercenarySkillLearnPanel::updateSkillDetailsUi() {
    if (m_detailsNode == nullptr) return;
    m_detailsMenu->removeAllItem(false);
    m_detailsNode->removeAllChildrenWithCleanup(true);
    // The upgrade view belongs to the skill already in the slot, at index 0. A replacement
    // candidate is shown like a skill to learn, with its item cost, even though the slot is
    // filled.
    if (m_isLearned && m_curSkillToLearnIndex <= 0) {
        updateSkillDetailsUiForUpdate();
    } else {
        updateSkillDetailsUiForLearn();
    }
}

namespace {

// The details column: headings, texts and separators from the top down.
struct Column {
    engine::Node* node;
    const qorFontSetting& name;
    const qorFontSetting& body;
    // Upper edge of the next item. Headings, texts and separators are placed here and then lower
    // it, so the order of the calls is the order on screen.
    float y = kDetailsTop;

    // Steps down by its height and a body size, or by two body sizes.
    engine::Node* heading(const char* gbk, bool twoBodies = false) {
        engine::TtfLabel* label = ttf(qorUtil::atu_rtStr(gbk), name, name.getFontColor());
        if (label == nullptr) return nullptr;
        label->setAnchorPoint(engine::Point(0, 1));
        label->setPosition(engine::Point(kDetailsX - name.getFontSize() / 2, y));
        node->addChild(label);
        // With a heading 24 high and a body size of 20, y drops from 257 to 213; with twoBodies it
        // drops by 40 to 217, whatever the heading's height.
        y -= twoBodies ? 2 * body.getFontSize() : label->getContentSize().height + body.getFontSize();
        return label;
    }
    void text(const std::string& content, int width) {
        qorHyperTextLayer* label =
            qorHyperTextLayer::create(content.c_str(), width, body.getFontType(), body.getFontSize(), false);
        label->setTextColor(body.getFontColor());
        label->setText(content.c_str());
        label->setPosition(engine::Point(kDetailsX, y));
        node->addChild(label);
        y -= label->getContentSize().height + 6;
    }
    void separator() {
        KTOVRA::placeSprite(node, kSeparatorImage, engine::Point(0.5f, 0.5f), engine::Point(0, y));
        y -= 6;
    }
    // Leaves y alone, unlike the other methods, so several labels can share a line; the caller
    // moves y itself.
    engine::TtfLabel* label(const std::string& content, const engine::Point& anchor,
                            const engine::Point& at) {
        return KTOVRA::addLabel(node, content, body.getFontType(), body.getFontSize(), body.getFontColor(),
                                anchor, at);
    }
};

}  // namespace

void KMercenarySkillLearnPanel::updateSkillDetailsUiForLearn() {
    TOVRA::Skill* skill = selectedSkill();
    if (skill == nullptr) return;
    Column column{m_detailsNode, m_nameFont, m_bodyFont};
    const float body = m_bodyFont.getFontSize();
    column.heading("【技能效果】");
    column.text(skill->m_strCurEffect, 450);
    column.separator();
    column.heading("【下级效果】");
    column.text(skill->m_strNextEffect, 465);
    column.separator();
    // A negative item id means that learning costs no item, so the cost block is left out
    // altogether.
    if (skill->m_nLearnItemId < 0) return;
    column.heading("【学习消耗】");
    // The icon and both labels are placed from this one height. With y at 100 and a body size of
    // 20, the name is centred at 84, the amount owned at 56 and the icon at 72, beside them.
    const float y = column.y;
    if (KTOVRA::CIcon* icon = KTOVRA::CIcon::create(skill->m_nLearnItemIconId)) {
        icon->setPosition(engine::Point(kDetailsX + 45, y - 28));
        m_detailsNode->addChild(icon, 0, kItemIconTag);
    }
    column.label(skill->m_strLearnItemName, engine::Point(0, 0.5f),
                 engine::Point(kDetailsX + 100, y - body + 4));
    column.label(formatted("拥有: %d", KTOVRA::getBagItemCountById(skill->m_nLearnItemId)),
                 engine::Point(0, 0.5f), engine::Point(kDetailsX + 100, y - 2 * body - 4));
}

// Like the learning view, but the cost is given in practice points and a cool-down, and below it
// stand the reset button and the running time, which initCdTimeUi finds again by their tags.
void KMercenarySkillLearnPanel::updateSkillDetailsUiForUpdate() {
    TOVRA::Skill* skill = selectedSkill();
    if (skill == nullptr) return;
    Column column{m_detailsNode, m_nameFont, m_bodyFont};
    const float body = m_bodyFont.getFontSize();
    column.heading("【技能效果】");
    column.text(skill->m_strCurEffect, 450);
    column.separator();
    column.heading("【下级效果】");
    column.text(skill->m_strNextEffect, 450);
    column.separator();
    column.heading("【升级消耗】", true);
    const engine::Point top(0, 1);
    column.label(formatted("当前历练: %d", TOVRA::Role::shareRole()->m_nPractice), top,
                 engine::Point(kDetailsX, column.y));
    column.y -= 2 * body;
    column.label(formatted("需要历练: %d", skill->m_nUpgradeCost), top, engine::Point(kDetailsX, column.y));
    column.y -= 2 * body;
    engine::TtfLabel* caption =
        column.label(qorUtil::atu_rtStr("冷却时间: "), top, engine::Point(kDetailsX, column.y));
    if (caption != nullptr) {
        if (engine::Node* time = KTOVRA::createTime(skill->m_nValueF, m_bodyFont.getFontType(),
                                                    static_cast<int>(body), kBlack)) {
            time->setAnchorPoint(top);
            time->setPosition(engine::Point(kDetailsX + caption->getContentSize().width, column.y));
            m_detailsNode->addChild(time);
        }
        column.y -= caption->getContentSize().height + 6;
    }
    column.separator();
    engine::MenuItemSprite* reset = CQCommonClass::createMenuItemForButton(
        kResetButtonImage, kResetButtonImage, kResetButtonImage, qorUtil::atu_rtBuf("重置CD"),
        kCellButtonFont, engine::ObjectCallback(this, &KMercenarySkillLearnPanel::onClickResetCdButton), true,
        0, 1);
    if (reset == nullptr) return;
    // Going down by half the button's height brings its upper edge level with the column. The
    // caption and the time holder use the same y and so share the button's centre line.
    column.y -= reset->getContentSize().height / 2;
    reset->setPosition(engine::Point(160, column.y));
    reset->setTag(kResetButtonTag);
    m_detailsNode->addChild(reset);
    m_detailsMenu->addItem(reset);
    engine::TtfLabel* label =
        ttf(qorUtil::atu_rtStr("技能学习冷却: "), m_nameFont, m_nameFont.getFontColor());
    if (label == nullptr) return;
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(engine::Point(kDetailsX, column.y));
    m_detailsNode->addChild(label);
    engine::Node* holder = engine::Node::create();
    holder->setPosition(engine::Point(kDetailsX + label->getContentSize().width + 4, column.y));
    m_detailsNode->addChild(holder, 0, kTimeHolderTag);
    // Has to come last: it looks for the holder and the reset button by tag and gives up if either
    // is missing. Calling it now fills in the time without waiting for the next update.
    initCdTimeUi();
}

// The result is empty when no price can be worked out, which is not the same as a price of zero;
// the caller then offers no reset.
std::optional<int32_t> KMercenarySkillLearnPanel::resetCost(int seconds, int clearFeeUnit, int clearFee) {
    return qorPrice::perStartedStep(seconds, clearFeeUnit, clearFee);
}

// Hours are not wrapped into days: 3725 gives 01:02:05 and 360000 gives 100:00:00. Negative input
// is treated as zero.
std::string KMercenarySkillLearnPanel::timeText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

// Measures the time left from the arrival of the last reply instead of counting down, so uneven or
// skipped updates add no error. With a cool-down of 90 and 12900 ms gone by, 12 whole seconds are
// taken off and 78 remain. Before the first reply it does nothing.
void KMercenarySkillLearnPanel::initCdTimeUi() {
    if (m_cdArrivalTime == 0) return;
    const double elapsed = (qorUtil::getCurrentTime() - m_cdArrivalTime) / 1000;
    const long long left = static_cast<long long>(m_cdTime) - static_cast<long long>(elapsed);
    // The cool-down ends whether or not its line is shown (learning waits on it).
    m_remainingSeconds = left > 0 ? static_cast<int>(left) : 0;
    if (m_remainingSeconds == 0) m_cdCold = false;
    if (m_detailsNode == nullptr) return;
    engine::Node* holder = KCocoUi::findNodeByTag(m_detailsNode, kTimeHolderTag, true);
    if (holder == nullptr) return;
    holder->removeAllChildrenWithCleanup(true);
    auto* reset =
        dynamic_cast<engine::MenuItem*>(KCocoUi::findNodeByTag(m_detailsNode, kResetButtonTag, true));
    if (reset == nullptr) return;
    // Button and colour follow different values: the reset can be pressed while time is left,
    // whereas red appears just when m_cdCold says that the cool-down blocks learning.
    reset->setEnabled(m_remainingSeconds > 0);
    engine::TtfLabel* label =
        ttf(timeText(m_remainingSeconds), m_bodyFont, m_cdCold ? kRed : m_bodyFont.getFontColor());
    if (label == nullptr) return;
    label->setAnchorPoint(engine::Point(0, 0.5f));
    holder->addChild(label);
}

// ---- controls ------------------------------------------------------------------------

void KMercenarySkillLearnPanel::onClickSkillItem(engine::Object* sender) {
    if (m_touchMoved) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    select(node->getTag());
}

void KMercenarySkillLearnPanel::onClickSkillItemButton(engine::Object* sender) {
    if (m_touchMoved) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    KTOVRA::DisableItem::create(sender, kCellButtonPause);
    const int index = node->getTag() & 0xFFFFFF;
    // The button may belong to a cell that is not selected. Its cell, the button's parent, is
    // selected first, because the dialog and the requests work on the selection and not on the
    // button.
    if (index != m_curSkillToLearnIndex && node->getParent() != nullptr) select(node->getParent()->getTag());
    if (selectedSkill() == nullptr) return;
    // Three outcomes: a candidate in a filled slot asks about replacing, with no look at the
    // cool-down here; the slot's own skill is upgraded at once without a question; an empty slot
    // asks before learning. While m_cdCold is set, the last two offer to clear the cool-down
    // instead.
    if (m_isLearned && index != 0) {
        openSpendDialog("要更换技能吗?");
    } else if (m_isLearned) {
        log(12);
        if (!m_cdCold) {
            requestLearnOrUpdateSkill();
        } else {
            onClickResetCdButton(nullptr);
        }
    } else {
        log(11);
        if (!m_cdCold) {
            openSpendDialog("要学习新技能吗?");
        } else {
            onClickResetCdButton(nullptr);
        }
    }
}

void KMercenarySkillLearnPanel::openSpendDialog(const char* question) {
    KMercenarySkillSpendDialog* dialog = KMercenarySkillSpendDialog::create();
    if (dialog == nullptr) return;
    dialog->setParam(qorUtil::atu_rtStr(question), selectedSkill(), this,
                     &KMercenarySkillLearnPanel::onResumeFromSpendDialog);
    addChild(dialog);
    // The dialog's layout places it for a parent at the window's origin.
    dialog->setPosition(convertToNodeSpace(dialog->getPosition()));
}

// Upgrades do not pass through the dialog, so a filled slot can mean just a replacement here. The
// skill sent is the one selected when the answer arrives; a list reply in between rebuilds the
// panel and takes the dialog away with it.
void KMercenarySkillLearnPanel::onResumeFromSpendDialog(int answer) {
    if (answer != KMercenarySkillSpendDialog::kResultYes) return;
    if (m_isLearned) {
        requestReplaceSkill();
    } else {
        requestLearnOrUpdateSkill();
    }
}

// The sender is not used, so onClickSkillItemButton can call this with null when the cool-down
// blocks it. The price is based on the seconds left at this moment, not on the full duration the
// server sent.
void KMercenarySkillLearnPanel::onClickResetCdButton(engine::Object* /*sender*/) {
    log(13);
    const std::optional<int32_t> cost = resetCost(m_remainingSeconds, m_clearFeeUnit, m_clearFee);
    if (!cost) {
        engine::log("KMercenarySkillLearnPanel: the cool-down has no clearing price; no reset is offered");
        return;
    }
    char text[128];
    std::snprintf(text, sizeof text, "花费%d钻石立即消除冷却时间", *cost);
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        qorUtil::atu_rtStr(text), kResetBoxType, this,
        notifymsg_selector(&KMercenarySkillLearnPanel::onResumeFromResetCdInquiry), kBoxWidth, kBoxHeight);
}

// Answer 2 is the one taken as consent; any other closes the matter without a request.
void KMercenarySkillLearnPanel::onResumeFromResetCdInquiry(int answer) {
    if (answer == 2) requestResetCdTime();
}

void KMercenarySkillLearnPanel::onClickBackButton(engine::Object* /*sender*/) {
    log(9);
    removeSelf(nullptr);
    // The callback is copied so that the call does not run from the member, which its receiver may
    // replace through setTarget. By then the panel has left its parent, but removeSelf keeps the
    // object alive.
    const engine::ObjectCallback callback = m_backCallback;
    callback(nullptr);
}

// Leaves the whole mercenary screen, whereas the back button closes this panel alone. The back
// callback is not called, and the main screen is made visible before the layer above it is popped.
void KMercenarySkillLearnPanel::onClickExitButton(engine::Object* /*sender*/) {
    removeSelf(nullptr);
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->setLayerVisable(kMainScreen, true);
    manager->popLayer(kScreenName, true);
    log(10);
}

// ---- touches -----------------------------------------------------------------------

void KMercenarySkillLearnPanel::routeTouch(engine::Touch* touch, int phase) {
    // A menu's handler may remove the panel: it stays alive to the end of the frame.
    retain();
    autorelease();
    // The list menu gets a touch just when it lies inside the scroll area; otherwise cells
    // scrolled out of view could still react. The button and details menus get every touch.
    const bool inList = m_listScroll != nullptr && KCocoUi::isNodeTouched(touch->getLocation(), m_listScroll);
    qorUiVirtualMenu* menus[] = {m_buttonsMenu, m_detailsMenu, inList ? m_listMenu : nullptr};
    for (qorUiVirtualMenu* menu : menus) {
        if (menu == nullptr) continue;
        // A handler can lead to a rebuild of the list, which releases m_listMenu and makes
        // another. This reference keeps the menu alive until its own call has returned.
        menu->retain();
        if (phase == kBegan) menu->touchBegan(touch);
        if (phase == kMoved) menu->touchMoved(touch);
        if (phase == kEnded) menu->touchEnded(touch);
        menu->release();
    }
}

bool KMercenarySkillLearnPanel::touchBegan(engine::Touch* touch) {
    m_touchMoved = false;
    m_touchStart = touch->getLocation();
    routeTouch(touch, kBegan);
    return true;
}

void KMercenarySkillLearnPanel::touchMoved(engine::Touch* touch) {
    const engine::Point at = touch->getLocation();
    const float dx = at.x - m_touchStart.x, dy = at.y - m_touchStart.y;
    // Once set, the flag stays for the rest of the touch, so bringing the finger back to its start
    // does not make it a tap again.
    if (dx * dx + dy * dy > kDragSquared) m_touchMoved = true;
    routeTouch(touch, kMoved);
}

void KMercenarySkillLearnPanel::touchEnded(engine::Touch* touch) {
    routeTouch(touch, kEnded);
    // Cleared after the routing, because click handlers that run during it read the flag to tell a
    // tap from a drag.
    m_touchMoved = false;
}

void KMercenarySkillLearnPanel::touchCancelled(engine::Touch* /*touch*/) {
    m_touchMoved = false;
}
