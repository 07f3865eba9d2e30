/*
 * Runs the learning screen as a round trip with the server. Entering registers for main type 42
 * and sends 42/8; reply 42/9 refills m_vecRecords, rebuilds the grid and selects a cell, which in
 * turn redraws the details. The learn button passes through the spend dialog, and through a
 * replace box when m_bReplace is set, before 42/3 goes out; reply 42/5 closes the screen. The
 * grid, the details and the learn request share m_nSelectedIndex, and selected() turns an index
 * outside the records into null. mManId and mPos are read whenever a request is built, so they
 * must be set before the layer is entered.
 */
#include "ui/skill/KSkillLearnLayer.h"

#include <cmath>
#include <deque>
#include <string>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "ProtocolCreator.h"
#include "SKILL.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Skill.h"
#include "gameunit/xpCommon.h"
#include "net/protocol/AbstractData.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/JUpnDownArrow.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/DownloadImage.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/klib/KTOVRALayoutButton.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/skill/xpSkillLayer.h"
#include "ui/yongbing/KMercenarySkillSpendDialog.h"

// Static, so owner and slot are not tied to one instance of the layer; mManId is read once more on
// the way back, to select the same owner in the skill window.
int32_t KSkillLearnLayer::mManId = -1;
int32_t KSkillLearnLayer::mPos = 0;
// Index of the cell whose frame was shown last. A new screen can start with the value an earlier
// one left behind, so updateUiLeftListItem checks it against the current number of cells before
// using it.
int KSkillLearnLayer::s_nLastHighlighted = -1;

namespace {

const engine::Color3 kDetailColour(51, 12, 6);
const engine::Color3 kCellNameColour(255, 217, 64);
const char* const kSeparator = "--------------------------------------------";
constexpr float kPlateWidth = 115;
constexpr float kPlateHeight = 39;
constexpr int kSpendDialogZ = 100;

engine::TtfLabel* makeLabel(const std::string& text, float size, const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), size);
    if (label != nullptr) label->setColor(colour);
    return label;
}

// The first node with the tag under the root, breadth first (the root included).
engine::Node* findByTagBreadthFirst(engine::Node* root, int tag) {
    // The queue gives level order, so a match near the root wins over a deeper one. A null root
    // goes through the same check as the children and ends in a null result.
    std::deque<engine::Node*> queue = {root};
    while (!queue.empty()) {
        engine::Node* node = queue.front();
        queue.pop_front();
        if (node == nullptr) continue;
        if (node->getTag() == tag) return node;
        for (engine::Node* child : node->getChildren()) queue.push_back(child);
    }
    return nullptr;
}

}  // namespace

KSkillLearnLayer* KSkillLearnLayer::create() {
    return qorNewInitedLayer<KSkillLearnLayer>();
}

KSkillLearnLayer::KSkillLearnLayer() {
    m_pMenuItems = KUiMenuItems::create();
    // The container is reused by each grid rebuild, so the layer holds its own reference, which
    // the destructor gives back.
    m_pMenuItems->retain();
    m_pMainSceneLayer = qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer");
}

KSkillLearnLayer::~KSkillLearnLayer() {
    // onExit unregisters as well; doing it here too means no reply is routed to the layer after a
    // destruction that had no onExit before it.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    // A replace box still queued or shown must not answer a screen that is gone.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    m_pMenuItems->release();
}

bool KSkillLearnLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    m_pRoot = KCCLayout::addCentredLayout(this, kLayoutFile, this);
    return m_pRoot != nullptr;
}

void KSkillLearnLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    // Registered before the request goes out, so the reply finds its handler.
    setNetProtocolCallback(true);
    sSKILL_GetReplaceSkill();
}

void KSkillLearnLayer::onExit() {
    setNetProtocolCallback(false);
    qorUiScreenLayer::onExit();
}

void KSkillLearnLayer::update(float dt) {
    m_disableTouch.runtime(dt);
    updateUiArrow();
    // Only while the layer is still the open heads-up layer: it is not retained.
    if (m_pMainSceneLayer != nullptr &&
        qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer") == m_pMainSceneLayer &&
        m_pMainSceneLayer->isVisible()) {
        m_pMainSceneLayer->setVisible(false);
    }
}

engine::Node* KSkillLearnLayer::createNodeWithJson(KSpineJson& widget, bool& /*descend*/) {
    const KSpineJson options = widget.getItem("options");
    const std::string name = options.getItemString("name", "");
    if (name == "exitBn" || name == "backBn") {
        engine::MenuItem* item = KTOVRA::createButtonForKCCLayout(
            widget, name == "exitBn" ? engine::ObjectCallback(this, &KSkillLearnLayer::onClickExitButton)
                                     : engine::ObjectCallback(this, &KSkillLearnLayer::onClickBackButton));
        KTOVRA::setMenuItemSpriteSizeScale(item, 2);
        return item;
    }
    if (name == "leftListArrow") {
        JUpnDownArrow* arrow = JUpnDownArrow::create();
        if (arrow == nullptr) return nullptr;
        // The arrow's own size is saved and put back, because initNodeWithJson applies the
        // widget's options to the node and could leave the layout's size on it.
        const engine::Size own = arrow->getContentSize();
        KCCLayout::initNodeWithJson(arrow, options);
        arrow->setContentSize(own);
        return arrow;
    }
    return nullptr;
}

engine::Node* KSkillLearnLayer::findNode(const char* name) const {
    return KCCLayout::findNodeByName(m_pRoot, name);
}

// Callers treat null as nothing selected. The pointer leads into m_vecRecords and is valid only
// until the next 42/9 reply clears that vector, so it must not be kept across a dialog; the two
// dialog callbacks look the record up again.
const KSkillLearnInfo* KSkillLearnLayer::selected() const {
    if (m_nSelectedIndex < 0 || m_nSelectedIndex >= static_cast<int>(m_vecRecords.size())) return nullptr;
    return &m_vecRecords[static_cast<size_t>(m_nSelectedIndex)];
}

// ---- network ------------------------------------------------------------------------

void KSkillLearnLayer::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (!on) {
        net->unRegisterHandleSegment(this);
        return;
    }
    net->registerHandleSegment(handlesegment_selector(&KSkillLearnLayer::netProtocolCallback), this, kMainType, 0);
}

bool KSkillLearnLayer::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    // Comes before the main type test, so an error releases the touch lock whatever main type it
    // carries.
    if (KTOVRA::isProtocolError(message)) m_disableTouch.setDisable(0);
    if (message->getMainType() != kMainType) return false;
    switch (message->getSubType()) {
        case 5:
            // The cast serves only as a check: a message with the right numbers but another class
            // is left unconsumed, and the handler can rely on the type when it casts the void
            // pointer back.
            if (dynamic_cast<SKILL_SkillUpdate*>(message) == nullptr) return false;
            return gSKILL_SkillUpdate(message);
        case 9:
            if (dynamic_cast<SKILL_SendReplaceSkill*>(message) == nullptr) return false;
            return gSKILL_SendReplaceSkill(message);
        default:
            return false;
    }
}

void KSkillLearnLayer::send(AbstractData* message) {
    if (message == nullptr) return;
    // Marks the request for the overdue-reply check. sSKILL_GetAllSkill goes straight to
    // sendRequest and so leaves this mark unset.
    message->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(message);
}

void KSkillLearnLayer::sSKILL_GetReplaceSkill() {
    // A null result or an object of another class both come out of the cast as null, and then
    // nothing is sent. The other two requests are built the same way.
    auto* request = dynamic_cast<SKILL_GetReplaceSkill*>(ProtocolCreator::New(kMainType, 8));
    if (request == nullptr) return;
    request->setMerId(mManId);
    send(request);
}

void KSkillLearnLayer::sSKILL_LearnSkill(int skillId) {
    auto* request = dynamic_cast<SKILL_LearnSkill*>(ProtocolCreator::New(kMainType, 3));
    if (request == nullptr) return;
    request->setSkillId(skillId);
    request->setMerId(mManId);
    // mPos has to lie between -128 and 127 to reach the server unchanged.
    request->setPos(static_cast<signed char>(mPos));
    send(request);
}

void KSkillLearnLayer::sSKILL_GetAllSkill() {
    auto* request = dynamic_cast<SKILL_GetAllSkill*>(ProtocolCreator::New(kMainType, 1));
    if (request == nullptr) return;
    request->setMerId(mManId);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

bool KSkillLearnLayer::gSKILL_SendReplaceSkill(void* data) {
    auto* message = static_cast<SKILL_SendReplaceSkill*>(data);
    // The flag is reset together with the records because the loop below can only raise it; a true
    // left from the previous reply would bring up the replace box for a free slot.
    m_vecRecords.clear();
    m_bReplace = false;
    DynArray<signed char> bytes = message->getPassiveSkillBytes();
    if (bytes.length() > 0) {
        ByteArrayInputStream source(bytes);
        DataInputStream in(&source, false);
        // The payload is one count byte followed by the records back to back. An empty payload
        // ends up the same as a count of 0: no records.
        const int count = in.readByte();
        for (int i = 0; i < count; ++i) {
            KSkillLearnInfo record;
            // A short read leaves the stream past its end, so no further record can follow. With a
            // count of 5 and bytes that end inside the third record, the first two stay in the
            // list and the log names 3 of 5.
            if (!record.load(in)) {
                engine::log("KSkillLearnLayer: learnable skill %d of %d ends early; the list stops there", i + 1,
                            count);
                break;
            }
            // One record that names this slot is enough to require the replace box. A record that
            // was cut short does not count, since the loop has ended before this line.
            if (record.m_nSlot == mPos) m_bReplace = true;
            m_vecRecords.push_back(record);
        }
    }
    if (m_vecRecords.empty()) {
        // Nothing to learn: no cells over records that are gone, no details, no button.
        m_nSelectedIndex = -1;
        initUiLeftList();
        initUiRightList();
        return true;
    }
    // A refresh keeps the chosen index while it still fits: index 4 stays with 6 records but falls
    // back to 0 with 3. Before the first reply the index is -1, so the first cell is chosen.
    if (selected() == nullptr) m_nSelectedIndex = 0;
    initUiLeftList();
    // A throwaway node with the index as its tag takes the same path as a tap on a cell, which
    // sets the highlight and the details. The grid has to be built first, because that path looks
    // up the cell's frame.
    engine::Node* dummy = engine::Node::create();
    dummy->setTag(m_nSelectedIndex);
    onClickLeftListItem(dummy);
    return true;
}

bool KSkillLearnLayer::gSKILL_SkillUpdate(void* data) {
    auto* message = static_cast<SKILL_SkillUpdate*>(data);
    sSKILL_GetReplaceSkill();
    xpCommon::updateMerSkill(message);
    KTOVRA::popupNotify(qorUtil::atu_rtBuf("成功学习了新技能!"));
    // Going back removes this layer, so it comes after the other steps. The handler ignores its
    // sender, which is why null will do.
    onClickBackButton(nullptr);
    return true;
}

// ---- building ------------------------------------------------------------------------

void KSkillLearnLayer::initUiLeftList() {
    auto* list = dynamic_cast<KUiScrollLayer*>(findNode("leftList"));
    if (list == nullptr) return;
    list->removeAllNodes();
    list->removeAllMenuItems();
    list->addMenuItems(m_pMenuItems);
    // This container lives on across rebuilds, so emptying the scroll list is not enough: it would
    // go on holding the items of the former cells.
    m_pMenuItems->removeAllItems();
    const engine::Size area = list->getContentSize();
    // Four columns and three rows fill the visible area exactly: an area of 480 by 360 gives cells
    // of 120 by 120, and further rows are reached by scrolling.
    const engine::Size cell(area.width / kColumns, area.height / kRowsInView);
    const char* background = KTOVRA::CIcon::getDefaultBg();
    float x = 0;
    float y = 0;
    for (size_t i = 0; i < m_vecRecords.size(); ++i) {
        const KSkillLearnInfo& record = m_vecRecords[i];
        // Rows grow downwards from y 0. With cells of 120 by 120, index 4 starts the second row at
        // (0, -120) and index 5 follows at (120, -120).
        if (i != 0 && i % kColumns == 0) {
            x = 0;
            y -= cell.height;
        }
        engine::MenuItem* item = engine::MenuItem::create(this, &KSkillLearnLayer::onClickLeftListItem);
        if (item == nullptr) break;
        item->setContentSize(cell);
        item->setTag(static_cast<int>(i));
        item->setAnchorPoint(engine::Point(0, 1));
        item->setPosition(x, y);
        list->addNode(item);
        m_pMenuItems->addItem(item);
        x += cell.width;

        engine::Sprite* bg = engine::Sprite::create(background);
        engine::NineSliceSprite* plate = qorUtil::create9Sprite(kNamePlateImage);
        if (bg == nullptr || plate == nullptr) break;
        const engine::Size bgSize = bg->getContentSize();
        // Half of the height left after the background, the plate and a gap of 2, used as the
        // margin above the background and below the plate. A cell 150 high with a background 90
        // high gives (150 - 90 - 39 - 2) / 2 = 9.5, cut to 9.
        const int m = static_cast<int>((cell.height - bgSize.height - kPlateHeight - 2) / 2);
        bg->setAnchorPoint(engine::Point(0.5f, 1));
        bg->setPosition(cell.width / 2, cell.height - m);
        item->addChild(bg);
        engine::Sprite* frame =
            KTOVRA::placeSprite(bg, kHighlightImage, engine::Point(0.5f, 0.5f),
                                engine::Point(bgSize.width / 2, bgSize.height / 2), 100);
        if (frame == nullptr) break;
        // updateUiLeftListItem finds the frame by this tag, and its search tests the cell itself
        // first. Cell tags are record indices from a one-byte count, far below kHighlightTag, so
        // the search cannot stop at the cell.
        frame->setTag(kHighlightTag);
        frame->setVisible(false);
        KTOVRA::DownloadImage* icon = KTOVRA::DownloadImage::create(record.m_nIconId, 1, nullptr, record.m_nLevel <= 0);
        if (icon == nullptr) break;
        icon->setPosition(bgSize.width / 2, bgSize.height / 2);
        bg->addChild(icon, 0);
        if (record.m_nLevel > 0) {
            engine::BitmapFontLabel* level = engine::BitmapFontLabel::create(
                qorUtil::intTostring(record.m_nLevel).c_str(), KTOVRA::getResIconLevel());
            if (level == nullptr) break;
            // Anchored at the bottom right corner, so a longer number grows to the left and keeps
            // its distance of 12 from the edges.
            level->setAnchorPoint(engine::Point(1, 0));
            level->setPosition(bgSize.width - 12, 12);
            bg->addChild(level, 1);
        }
        plate->setContentSize(engine::Size(kPlateWidth, kPlateHeight));
        plate->setAnchorPoint(engine::Point(0.5f, 0));
        plate->setPosition(cell.width / 2, m);
        item->addChild(plate);
        engine::TtfLabel* name = makeLabel(qorServerText::cutName(record.m_strName), 18, kCellNameColour);
        if (name == nullptr) break;
        name->setAnchorPoint(engine::Point(0.5f, 0.5f));
        name->setPosition(kPlateWidth / 2, kPlateHeight / 2);
        plate->addChild(name);
    }
    list->fixNodes();
}

void KSkillLearnLayer::updateUiLeftListItem() {
    auto* list = dynamic_cast<KUiScrollLayer*>(findNode("leftList"));
    if (list == nullptr) return;
    const std::vector<engine::Node*>* nodes = list->getNodes();
    const int count = nodes != nullptr ? static_cast<int>(nodes->size()) : 0;
    // The old frame is hidden before the new one is shown; when both indices are the same, the
    // other order would leave the cell without its highlight. After a rebuild the frames start
    // hidden, so an index from an older grid changes nothing visible.
    if (s_nLastHighlighted >= 0 && s_nLastHighlighted < count) {
        if (engine::Node* frame = findByTagBreadthFirst((*nodes)[static_cast<size_t>(s_nLastHighlighted)],
                                                        kHighlightTag)) {
            frame->setVisible(false);
        }
    }
    if (m_nSelectedIndex >= 0 && m_nSelectedIndex < count) {
        if (engine::Node* frame =
                findByTagBreadthFirst((*nodes)[static_cast<size_t>(m_nSelectedIndex)], kHighlightTag)) {
            frame->setVisible(true);
        }
    }
    s_nLastHighlighted = m_nSelectedIndex;
}

void KSkillLearnLayer::initUiRightList() {
    auto* list = dynamic_cast<KUiScrollLayer*>(findNode("rightList"));
    engine::Node* menu = findNode("rightMenu");
    if (list == nullptr) return;
    list->removeAllNodes();
    // Cleared before the record is looked up, so with nothing selected neither old details nor an
    // old button remain.
    if (menu != nullptr) menu->removeAllChildrenWithCleanup(true);
    const KSkillLearnInfo* record = selected();
    if (record == nullptr) {
        list->fixNodes();
        return;
    }
    const float width = list->getContentSize().width;
    constexpr float kGap = 8;
    // Top edge for the next node, lowered by hand after each step, so the code below must stay in
    // display order. From 0, a caption 24 high plus kGap puts the text under it at -32.
    float y = 0;
    // Uses the running y without changing it, so it has to be called before y is lowered for the
    // same node.
    auto addTopLeft = [&](engine::Node* node, float x) {
        node->setAnchorPoint(engine::Point(0, 1));
        node->setPosition(x, y);
        list->addNode(node);
    };
    // The line is centred on y instead of hanging below it. False means the label could not be
    // made, and the caller then stops the layout.
    auto separator = [&]() {
        engine::TtfLabel* line = makeLabel(kSeparator, 18, kDetailColour);
        if (line == nullptr) return false;
        line->setAnchorPoint(engine::Point(0.5f, 0.5f));
        line->setPosition(width / 2, y);
        list->addNode(line);
        y -= kGap;
        return true;
    };
    auto section = [&](const char* caption, const std::string& text) {
        engine::TtfLabel* title = makeLabel(qorUtil::atu_rtStr(caption), 18, kDetailColour);
        if (title == nullptr) return false;
        addTopLeft(title, 0);
        y -= title->getContentSize().height + kGap;
        KChatJsonNode* body = KChatJsonNode::create(static_cast<int>(width), 8, 18, kDetailColour);
        if (body == nullptr) return false;
        // The text goes in before the height is read, because the height depends on how many lines
        // it wraps to.
        body->initWithString("    " + qorServerText::cut(text));
        addTopLeft(body, 0);
        y -= body->getContentSize().height + 16;
        return separator();
    };

    engine::TtfLabel* name = makeLabel(qorServerText::cutName(record->m_strName), 22, kDetailColour);
    if (name == nullptr) return;
    addTopLeft(name, 0);
    y -= name->getContentSize().height + 12;
    if (!separator()) return;
    if (!section("【当前效果】", record->m_strCurEffect)) return;
    if (!section("【升级效果】", record->m_strNextEffect)) return;
    engine::TtfLabel* costTitle = makeLabel(qorUtil::atu_rtStr("【学习消耗】"), 18, kDetailColour);
    if (costTitle == nullptr) return;
    addTopLeft(costTitle, 0);
    y -= costTitle->getContentSize().height + kGap;
    KTOVRA::CIcon* icon = KTOVRA::CIcon::create(record->m_nCostItemIconId);
    if (icon == nullptr) return;
    addTopLeft(icon, 8);
    const engine::Size iconSize = icon->getContentSize();
    KChatJsonNode* cost = KChatJsonNode::create(KChatJsonNode::kNoWrap, 0, 18, kDetailColour);
    if (cost == nullptr) return;
    // With 3 of the item in the bag the brackets read 3/1. The count is taken once, so the screen
    // shows a change only when this method runs again.
    cost->initWithString(qorServerText::cutName(record->m_strCostItemName) + "(<cff0000>" +
                         qorUtil::intTostring(KTOVRA::getBagItemCountById(record->m_nCostItemId)) + "/1</c>)");
    cost->setAnchorPoint(engine::Point(0, 0.5f));
    // y is still the icon's top edge here, so going down half the icon's height centres the text
    // beside it; y is lowered only after that.
    cost->setPosition(8 + iconSize.width + 8, y - iconSize.height / 2);
    list->addNode(cost);
    y -= iconSize.height + kGap;

    if (menu != nullptr) {
        const char* button = KTOVRA::getResBigButton();
        engine::MenuItemSprite* learn = CQCommonClass::createMenuItemForButton(
            button, button, button, qorUtil::atu_rtBuf("学习"), kButtonFont,
            engine::ObjectCallback(this, &KSkillLearnLayer::onClickLearnButton), true, 0, 1);
        if (learn == nullptr) return;
        const engine::Size size = menu->getContentSize();
        learn->setAnchorPoint(engine::Point(0.5f, 0.5f));
        learn->setPosition(size.width / 2, size.height / 2);
        // Only a skill at level 0 can be learned here; for one that already has a level the button
        // is shown but disabled.
        learn->setEnabled(record->m_nLevel == 0);
        menu->addChild(learn);
    }
    list->fixNodes();
}

void KSkillLearnLayer::updateUiArrow() {
    auto* list = dynamic_cast<KUiScrollLayer*>(findNode("leftList"));
    auto* arrow = dynamic_cast<JUpnDownArrow*>(findNode("leftListArrow"));
    if (list == nullptr || arrow == nullptr) return;
    // Packs both ends into one number: 0 between the ends, 1 at the head, 2 at the tail, and 3
    // when the list is at both at once, where there is nothing to scroll and the arrows are
    // hidden.
    const int state = (list->getAlreadyHead() ? 1 : 0) + (list->getAlreadyTail() ? 2 : 0);
    arrow->setVisible(state != 3);
    arrow->HideTarArrow(state);
}

// ---- controls ------------------------------------------------------------------------

void KSkillLearnLayer::onClickLeftListItem(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    const int index = node->getTag();
    if (index < 0 || index >= static_cast<int>(m_vecRecords.size())) return;
    // Set before the two calls below, as both read the index from the field.
    m_nSelectedIndex = index;
    updateUiLeftListItem();
    initUiRightList();
}

void KSkillLearnLayer::onClickLearnButton(engine::Object* /*sender*/) {
    const KSkillLearnInfo* record = selected();
    if (record == nullptr) return;
    // The dialog takes a Skill, so a fresh one is filled with just the id and the cost item of the
    // selected record. Nothing is sent to learn the skill until onEndLearnSpendDialog gets a yes.
    TOVRA::Skill* skill = TOVRA::Skill::create();
    skill->m_nId = record->m_nSkillId;
    skill->m_nLearnItemId = record->m_nCostItemId;
    skill->m_nLearnItemIconId = record->m_nCostItemIconId;
    skill->m_strLearnItemName = record->m_strCostItemName;
    KMercenarySkillSpendDialog* dialog = KMercenarySkillSpendDialog::create();
    if (dialog == nullptr) return;
    dialog->setParam(qorUtil::atu_rtStr("要学习新技能吗?"), skill, this, &KSkillLearnLayer::onEndLearnSpendDialog);
    addChild(dialog, kSpendDialogZ);
    KTOVRA::RunActOfDlgIn(dialog);
}

void KSkillLearnLayer::onEndLearnSpendDialog(int result) {
    if (result != KMercenarySkillSpendDialog::kResultYes) {
        // A cost item bought meanwhile shows its new count.
        initUiRightList();
        return;
    }
    const KSkillLearnInfo* record = selected();
    if (record == nullptr) return;
    // With the flag set, the request is left to onEndNoteReplaceDialog and this method returns, so
    // one yes in the spend dialog cannot send 42/3 twice.
    if (m_bReplace) {
        NotifyManager::shareNotifyManager()->SendNotifyMsg(
            qorUtil::atu_rtStr("更改技能将代替掉旧的技能，\n确定更换技能吗？"), 3, this,
            notifymsg_selector(&KSkillLearnLayer::onEndNoteReplaceDialog));
        return;
    }
    sSKILL_LearnSkill(record->m_nSkillId);
}

void KSkillLearnLayer::onEndNoteReplaceDialog(int result) {
    // Only a result of 2 leads to the request; after any other the screen stays as it was.
    if (result != 2) return;
    const KSkillLearnInfo* record = selected();
    if (record != nullptr) sSKILL_LearnSkill(record->m_nSkillId);
}

void KSkillLearnLayer::onClickExitButton(engine::Object* /*sender*/) {
    // Without this, an update that still runs before the layer is gone would hide the heads-up
    // layer again.
    m_pMainSceneLayer = nullptr;
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
}

void KSkillLearnLayer::onClickBackButton(engine::Object* /*sender*/) {
    m_pMainSceneLayer = nullptr;
    // The pop may drop the last other reference to this layer while the method is still running,
    // so it holds one of its own until the end.
    retain();
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->popLayerAtOnce(kName, true);
    manager->pushLayerAtOnce(xpSkillLayer::kName, 0, false);
    // Looked up by name after the push; if the window is not there, the owner is simply not
    // selected.
    if (auto* window = dynamic_cast<xpSkillLayer*>(manager->getLayer(xpSkillLayer::kName))) {
        window->selectNewJiNengLayerItem(mManId);
    }
    // Gives the reference back with a delay: the layer lasts until the pool is drained, so a
    // caller such as gSKILL_SkillUpdate can still return through it.
    autorelease();
}
