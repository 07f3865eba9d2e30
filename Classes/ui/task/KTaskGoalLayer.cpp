/*
 * Builds and runs the goal screen: a tab per main type, a list with one row per unfinished sub
 * type chain, and a detail pane with the awards of the selected goal. The selection lives in
 * KTaskGoalData, not here, so a click on a tab or row writes it there and then redraws from it.
 * Node tags carry the type numbers, which is how a click handler learns what was hit. While on
 * stage the screen takes over the status messages from the shared data object, hands them on to it
 * and redraws.
 */
#include "ui/task/KTaskGoalLayer.h"

#include <cstdio>
#include <string>

#include "PLAYER.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "net/protocol/AbstractData.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/klib/CIconButton.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRABg.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiScrollLayer.h"

namespace {

constexpr int kStatusChangeSubType = 121;
// A row's tag is a kind in the high bits plus a type number in these low 24 bits. The row for sub
// type 7 has tag kTagGoalRow + 7, and masking with this value gives 7 back. Types therefore have
// to lie within 0 to 0xFFFFFF.
constexpr int kLowBits = 0xFFFFFF;
constexpr const char* kLinkImage = "ui/n_gongyong/n_jiemian04.png";
constexpr const char* kSlotImage = "ui/beibao/n_beibao09.png";
const engine::Color3 kUnmetColour(150, 0, 0);

// Places the scroll layer's nodes one under the other from y 0 down, with
// the padding between them, for the layer to move as one block.
void stackDown(KUiScrollLayer* pane, float padding) {
    const std::vector<engine::Node*>* nodes = pane->getNodes();
    if (nodes == nullptr) return;
    float y = 0;
    for (engine::Node* node : *nodes) {
        const float height = node->getContentSize().height * node->getScaleY();
        // The y position is that of the anchor, so the part above the anchor is taken off to put
        // the node's top edge at y. With padding 8, a node 100 high with anchor 1 sits at 0, and
        // an 86 high box with anchor 1 then goes to -108; with anchor 0.5 it would go to -151.
        node->setPositionY(y - (1 - node->getAnchorPoint().y) * height);
        y -= height + padding;
    }
}

int lowBitsOf(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node != nullptr ? (node->getTag() & kLowBits) : -1;
}

// A disabled, empty list item carrying a chain of links on both sides,
// rising from it or hanging below it.
engine::MenuItem* chainItem(float listHeight, bool rising) {
    engine::MenuItem* item = engine::MenuItem::create();
    item->setContentSize(engine::Size(KTaskGoalLayer::kRowWidth, 0));
    item->setEnabled(false);
    const float link = KTOVRA::getImageSize(kLinkImage).height;
    // Each link overlaps the next by 2, so the step is the link height less 2. A height of 2 or
    // less would make that step zero or negative and the division below meaningless, so the item
    // stays bare.
    if (link <= 2) return item;
    // Enough links to cover about twice the list height: for a list 533 high and a link 22 high
    // that is 1066 / 20, cut to 53.
    const int links = static_cast<int>(2 * listHeight / (link - 2));
    for (float x : {106.0f, KTaskGoalLayer::kRowWidth - 106}) {
        // The first link straddles the item's edge, half above and half below, whichever way the
        // chain runs.
        float y = rising ? -link / 2 : link / 2;
        for (int i = 0; i < links; ++i) {
            KTOVRA::placeSprite(item, kLinkImage, engine::Point(0.5f, rising ? 0 : 1), engine::Point(x, y));
            y += rising ? link - 2 : -(link - 2);
        }
    }
    return item;
}

}  // namespace

KTaskGoalLayer* KTaskGoalLayer::create() {
    return qorNewInitedLayer<KTaskGoalLayer>();
}

KTaskGoalLayer::KTaskGoalLayer() : qorUiScreenLayer(false) {
    m_tFontSetting.setFontSize(18);
    m_tFontSetting.setFontType(qorUtil::getFontNameChinese());
    m_tFontSetting.setFontColor(engine::Color3(51, 12, 6));
    m_pAwardItems = KUiMenuItems::create();
    // This reference keeps the item set alive for the layer's whole life, whatever the pane does
    // with it; the destructor gives it back. Making the set here rather than in init means the
    // destructor has a valid pointer even when init fails.
    m_pAwardItems->retain();
}

KTaskGoalLayer::~KTaskGoalLayer() {
    // Drops what is still registered for this object, so that no handler points at a destroyed
    // screen if onExit did not run.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    m_pAwardItems->release();
}

bool KTaskGoalLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    const engine::Size screen = KTOVRA::getScreenSize();
    setPosition(engine::Point(screen.width / 2, screen.height / 2));

    m_pBackground = KTOVRA::createCommonBgForTab();
    // Without the background or the panel init fails, because the later code uses both without a
    // null test.
    if (m_pBackground == nullptr) return false;
    m_pBackground->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(m_pBackground);
    const engine::Size b = m_pBackground->getContentSize();

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    // The menu sits at the background's origin, so its items are placed in background coordinates;
    // the high order keeps the buttons above the panel and the list, which are added later.
    m_pBackground->addChild(menu, 100);
    engine::Sprite* exitNormal = engine::Sprite::create("ui/n_gongyong/n_jiemian07.png");
    engine::Sprite* exitSelected = engine::Sprite::create("ui/n_gongyong/n_jiemian07.png");
    if (exitNormal != nullptr && exitSelected != nullptr) {
        engine::MenuItemSprite* exit = engine::MenuItemSprite::create(
            exitNormal, exitSelected, nullptr, engine::ObjectCallback(this, &KTaskGoalLayer::onClickExitButton));
        // The touch area doubles round the picture, which keeps its size inside the window.
        KTOVRA::setMenuItemSpriteSizeScale(exit, 2);
        exit->setPosition(engine::Point(b.width - 56, b.height - 40));
        menu->addChild(exit);
    }

    m_pPanel = KTOVRA::placeSprite(m_pBackground, "ui/beibao/n_beibao05.png", engine::Point(0, 0), engine::Point(16, 18));
    if (m_pPanel == nullptr) return false;
    const engine::Size p = m_pPanel->getContentSize();
    for (const engine::Point& at : {engine::Point(50, p.height - 16), engine::Point(p.width - 50, p.height - 16),
                                    engine::Point(50, 16), engine::Point(p.width - 50, 16)}) {
        KTOVRA::placeSprite(m_pPanel, kLinkImage, engine::Point(0.5f, 0.5f), at, -1);
    }
    if (engine::Sprite* picture = KTOVRA::placeSprite(m_pPanel, "ui/yongbing/n_yongbing36.png", engine::Point(0.5f, 0.5f),
                                         engine::Point(p.width / 2, p.height / 2))) {
        const engine::Size s = picture->getContentSize();
        KTOVRA::placeSprite(picture, "ui/yongbing/n_yongbing37.png", engine::Point(0.5f, 0.5f),
               engine::Point(s.width / 2, s.height));
        KTOVRA::placeSprite(picture, "ui/yongbing/n_yongbing03_04.png", engine::Point(0.5f, 0.5f), engine::Point(s.width / 2, 0));
    }
    if (engine::Sprite* plate = KTOVRA::placeSprite(m_pPanel, "ui/yongbing/n_yongbing07.png", engine::Point(0.5f, 1),
                                       engine::Point(p.width / 2, p.height - 4))) {
        const engine::Size s = plate->getContentSize();
        if (engine::BitmapFontLabel* caption =
                engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("奖励"), "ui/n_fnt_font/fubiaoti6.fnt")) {
            caption->setPosition(engine::Point(s.width / 2, s.height / 2));
            plate->addChild(caption);
        }
    }
    const char* big = KTOVRA::getResBigButton();
    engine::MenuItemSprite* take = CQCommonClass::createMenuItemForButton(
        big, big, big, qorUtil::atu_rtBuf("领取奖励"), "ui/n_fnt_font/anniu1.fnt",
        engine::ObjectCallback(this, &KTaskGoalLayer::onClickTakeAwardButton), true, 0, 1);
    if (take != nullptr) {
        take->setTag(kTagTakeAward);
        // Hidden until initUiGoalDetail finds a goal with awards. The button hangs in the menu
        // rather than in the panel, hence the panel's own x in the sum below: a panel at 16 and
        // 360 wide puts it at 16 + 180 = 196.
        take->setVisible(false);
        take->setPosition(engine::Point(m_pPanel->getPositionX() + p.width / 2, 81));
        menu->addChild(take);
    }

    KUiScrollLayer* detail = KUiScrollLayer::create();
    detail->setTag(kTagDetail);
    detail->setPosition(engine::Point(14, 104));
    detail->setContentSize(engine::Size(330, 363));
    detail->addMenuItems(m_pAwardItems);
    m_pPanel->addChild(detail);

    KUiListBox* list = KUiListBox::create();
    list->setTag(kTagGoalList);
    list->setClipMode(1);
    list->setPosition(engine::Point(m_pPanel->getPositionX() + p.width - 8, 15));
    list->setContentSize(engine::Size(546, 533));
    m_pBackground->addChild(list);

    initUiGoalDetail();
    initUiGoalList();

    m_pTabBar = createMainTypeTab();
    if (m_pTabBar != nullptr) {
        m_pTabBar->setAnchorPoint(engine::Point(0, 0));
        m_pTabBar->setPosition(engine::Point(20, b.height - 66));
        m_pBackground->addChild(m_pTabBar);
    }
    return true;
}

void KTaskGoalLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    registerReceiveCallback(true);
    KTaskGoalData* data = KTaskGoalData::shareData();
    // The layer forwards each message to the data object by a direct call, so with both registered
    // one change could be applied, and its notice shown, twice.
    data->registerReceiveCallback(false);
    // Reorders only the rows inside each main type; the order of the main types, which the tab
    // index below relies on, stays as it was.
    data->sortSubTypeForTakeAward();
    const int index = data->getSelectedMainTypeIndex();
    if (m_pTabBar != nullptr && index >= 0) m_pTabBar->setSelected(index);
}

void KTaskGoalLayer::onExit() {
    // Listening goes back to the data object, so status changes keep being applied while the
    // screen is closed.
    KTaskGoalData::shareData()->registerReceiveCallback(true);
    registerReceiveCallback(false);
    qorUiScreenLayer::onExit();
}

CQTabControl* KTaskGoalLayer::createMainTypeTab() {
    CQTabControl* bar = CQTabControl::create();
    bar->setTag(kTagTabBar);
    KTaskGoalData* data = KTaskGoalData::shareData();
    const char* normal = "ui/renwushuxing/n_renwushuxing06.png";
    const char* selected = "ui/renwushuxing/n_renwushuxing07.png";
    const std::vector<int> types = data->getMainTypes();
    for (int type : types) {
        const KTaskGoalData::MainTypeData* main = data->getMainTypeData(type);
        engine::MenuItemSprite* tab = CQCommonClass::createMenuItemByFnt(
            normal, selected, main->getName().c_str(), "ui/n_fnt_font/zhubiaoti.fnt",
            engine::ObjectCallback(this, &KTaskGoalLayer::onClickTabItem), nullptr);
        if (tab == nullptr) continue;
        tab->setTag(kTagTab + type);
        bar->addChild(tab);
    }
    const engine::Size image = KTOVRA::getImageSize(selected);
    bar->setContentSize(
        engine::Size((image.width + 4) * static_cast<float>(types.size()), image.height));
    bar->autoAlignItemsHorizontallyWithPadding(4);
    return bar;
}

void KTaskGoalLayer::initUiGoalList() {
    auto* list = dynamic_cast<KUiListBox*>(m_pBackground->getChildByTag(kTagGoalList));
    if (list == nullptr) return;
    list->removeAllItems();
    const engine::Size l = list->getContentSize();
    // Five rows fill the height; the spacing goes negative on a short list.
    const int spacing = static_cast<int>((l.height - 20 - 5 * kRowHeight) / 6);
    list->addItem(chainItem(l.height, true));
    if (KTaskGoalData::MainTypeData* main = KTaskGoalData::shareData()->getSelectedMainTypeData()) {
        // A selection that is not listed is dropped here, and the loop then takes the first sub
        // type that has a current goal. Drawing the list can thus change the shared selection.
        if (main->getSubTypeData(main->selectedSubType) == nullptr) main->selectedSubType = -1;
        for (KTaskGoalData::SubTypeData& sub : main->subTypes) {
            const KTaskGoalData::Goal* goal = sub.getCurGoal();
            if (goal == nullptr) continue;
            if (main->selectedSubType < 0) main->selectedSubType = sub.type;
            engine::MenuItem* row =
                engine::MenuItem::create(engine::ObjectCallback(this, &KTaskGoalLayer::onClickGoalListItem));
            row->setContentSize(engine::Size(kRowWidth, kRowHeight));
            initUiGoalItem(row, goal, sub.type == main->selectedSubType);
            list->addItem(row);
        }
    }
    list->addItem(chainItem(l.height, false));
    list->alignItemWithPadding(spacing, 10);
}

void KTaskGoalLayer::initUiGoalItem(engine::Node* row, const KTaskGoalData::Goal* goal, bool selected) {
    if (row == nullptr || goal == nullptr) return;
    // Starting from an empty row lets the same method fill a new row and redraw an old one when
    // the selection moves.
    row->removeAllChildrenWithCleanup(true);
    const engine::Size r = row->getContentSize();
    engine::Sprite* back = KTOVRA::placeSprite(row, "ui/routine/n_mubiao1.png", engine::Point(0, 0), engine::Point(0, 0));
    if (back != nullptr && selected) {
        KTOVRA::placeSprite(back, "ui/routine/n_mubiao2.png", engine::Point(0, 0), engine::Point(-15, 2));
    }
    const float size = m_tFontSetting.getFontSize();
    if (engine::TtfLabel* title = engine::TtfLabel::create(qorServerText::cutName(goal->title).c_str(),
                                                           m_tFontSetting.getFontType(), size)) {
        title->setColor(m_tFontSetting.getFontColor());
        title->setPosition(engine::Point(r.width / 2, r.height / 2 + size + 6));
        row->addChild(title);
    }
    const std::string condition = qorUtil::atu_rtStr("【开启条件】：") + qorServerText::cut(goal->condition);
    if (engine::TtfLabel* line = engine::TtfLabel::create(condition.c_str(), m_tFontSetting.getFontType(), size)) {
        line->setColor(goal->status != 0 ? m_tFontSetting.getFontColor() : kUnmetColour);
        line->setPosition(engine::Point(r.width / 2, r.height / 2 - size + 4));
        row->addChild(line);
    }
    // Link sprites joining the row to the chains.
    KTOVRA::placeSprite(row, kLinkImage, engine::Point(0.5f, 0.5f), engine::Point(106, 0), -1);
    KTOVRA::placeSprite(row, kLinkImage, engine::Point(0.5f, 0.5f), engine::Point(kRowWidth - 106, 0), -1);
    // Rows show only current goals, whose status is 0 or 1, so this mark means the award is ready.
    if (goal->status > 0) {
        KTOVRA::placeSprite(row, "ui/routine/n_mubiao3.png", engine::Point(1, 0.5f), engine::Point(r.width - 30, r.height / 2));
    }
    // The click handler and getGoalItemBySubType find the row by this tag. The goal's own sub type
    // serves, because loadGoalWithData files each goal under the SubTypeData of that number.
    row->setTag(kTagGoalRow + goal->subType);
}

void KTaskGoalLayer::initUiGoalDetail() {
    auto* pane = dynamic_cast<KUiScrollLayer*>(m_pPanel->getChildByTag(kTagDetail));
    engine::Node* take = KCocoUi::findNodeByTag(m_pBackground, kTagTakeAward, true);
    if (pane == nullptr) return;
    // Icons dropped before the screen is on stage never leave it: their
    // downloads are cancelled here.
    for (engine::Object* icon : *m_pAwardItems) qorNetResMgr::sharedResMgr()->cancleCallBack(icon);
    pane->removeAllNodes();
    m_pAwardItems->removeAllItems();
    if (take != nullptr) take->setVisible(false);
    const KTaskGoalData::Goal* goal = KTaskGoalData::shareData()->getSelectedGoal();
    if (goal == nullptr) return;
    const engine::Size d = pane->getContentSize();
    const float size = m_tFontSetting.getFontSize();

    const std::string text =
        qorUtil::atu_rtStr("【成就描述】") + "\n" + qorUtil::atu_rtStr("　　") + qorServerText::cut(goal->des);
    qorHyperTextLayer* rich =
        qorHyperTextLayer::create(text.c_str(), static_cast<int>(d.width), m_tFontSetting.getFontType(), size, true);
    rich->setTextColor(m_tFontSetting.getFontColor());
    rich->setText(text.c_str());
    // The text goes into a holder anchored at its top left and sized to the text as laid out, so
    // that stackDown can place it by its height like the award boxes.
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(rich->getContentSize());
    holder->setAnchorPoint(engine::Point(0, 1));
    holder->addChild(rich);
    pane->addNode(holder);
    // A goal without awards has nothing to take: the button stays hidden, yet the pane still needs
    // its layout.
    if (goal->awards.empty()) {
        stackDown(pane, 8);
        pane->fixNodesWithPadding(8);
        return;
    }
    for (const KTaskGoalData::Award& award : goal->awards) {
        engine::NineSliceSprite* box = KCocoUi::create9Sprite("ui/activity/n_huodong06.png", 316, 86, 0, 0);
        if (box == nullptr) continue;
        box->setAnchorPoint(engine::Point(0.5f, 1));
        box->setPosition(engine::Point(d.width / 2 - 2, 0));
        pane->addNode(box);
        const engine::Size s = box->getContentSize();
        const engine::Point slotAt(53, s.height / 2);
        KTOVRA::placeSprite(box, kSlotImage, engine::Point(0.5f, 0.5f), slotAt);
        KTOVRA::CIconButton* icon = KTOVRA::CIconButton::create(
            award.getIconId(), engine::ObjectCallback(this, &KTaskGoalLayer::onClickAwardIcon), kSlotImage);
        if (icon != nullptr) {
            icon->setAnchorPoint(engine::Point(0.5f, 0.5f));
            icon->setPosition(slotAt);
            // The tag holds the plain award id, with no kind added in the high bits, because
            // onClickAwardIcon sends it whole as the item id.
            icon->setTag(award.getId());
            icon->setScale(0.9f);
            box->addChild(icon);
            m_pAwardItems->addItem(icon);
            if (award.getCount() > 1) {
                char count[16];
                std::snprintf(count, sizeof count, "%d", award.getCount());
                if (engine::BitmapFontLabel* number =
                        engine::BitmapFontLabel::create(count, KTOVRA::getResIconLevel())) {
                    number->setAnchorPoint(engine::Point(1, 0));
                    number->setPosition(engine::Point(icon->getContentSize().width - 6, 6));
                    icon->addChild(number, 1);
                }
            }
        }
        if (engine::TtfLabel* des =
                engine::TtfLabel::create(qorServerText::cut(award.getDes()).c_str(), m_tFontSetting.getFontType(), size)) {
            des->setColor(m_tFontSetting.getFontColor());
            des->setAnchorPoint(engine::Point(0, 0.5f));
            des->setPosition(engine::Point(100, s.height / 2));
            box->addChild(des);
        }
    }
    stackDown(pane, 8);
    pane->fixNodesWithPadding(8);
    if (auto* button = dynamic_cast<engine::MenuItem*>(take)) {
        button->setVisible(true);
        // A goal with status 0 shows the button disabled, so the player sees it but cannot ask for
        // the award yet.
        button->setEnabled(goal->status == 1);
    }
}

void KTaskGoalLayer::onClickTabItem(engine::Object* sender) {
    setSelectedTabItemByMainType(lowBitsOf(sender));
}

void KTaskGoalLayer::onClickGoalListItem(engine::Object* sender) {
    setSelectedGoalItemBySubType(lowBitsOf(sender));
}

void KTaskGoalLayer::setSelectedTabItemByMainType(int mainType) {
    // An unlisted type leaves the selection as it is, and the redraw then shows the same main type
    // again.
    KTaskGoalData::shareData()->setSelectedMainType(mainType);
    // The list goes first: it may replace the selected sub type, from which the detail pane takes
    // its goal.
    initUiGoalList();
    initUiGoalDetail();
}

void KTaskGoalLayer::setSelectedGoalItemBySubType(int subType) {
    KTaskGoalData::MainTypeData* main = KTaskGoalData::shareData()->getSelectedMainTypeData();
    if (main == nullptr) return;
    if (KTaskGoalData::SubTypeData* old = main->getSelectedSubTypeData()) {
        // The old row is redrawn plain before the new one is highlighted. When the selected row is
        // clicked again both are the same node, and the reverse order would wipe the highlight.
        initUiGoalItem(getGoalItemBySubType(old->type), old->getCurGoal(), false);
    }
    KTaskGoalData::SubTypeData* sub = main->getSubTypeData(subType);
    const KTaskGoalData::Goal* goal = sub != nullptr ? sub->getCurGoal() : nullptr;
    engine::Node* row = getGoalItemBySubType(subType);
    if (goal == nullptr || row == nullptr) return;
    initUiGoalItem(row, goal, true);
    main->setSelectedSubType(subType);
    initUiGoalDetail();
}

std::vector<engine::Node*> KTaskGoalLayer::getGoalRows() {
    std::vector<engine::Node*> rows;
    auto* list = dynamic_cast<KUiListBox*>(m_pBackground->getChildByTag(kTagGoalList));
    if (list == nullptr || list->getItems() == nullptr) return rows;
    for (engine::Node* item : *list->getItems()) {
        // The chain items at both ends are given no row tag and drop out here. The pointers belong
        // to the list and should not be kept past the next initUiGoalList, which rebuilds the
        // rows.
        if ((item->getTag() & ~kLowBits) == kTagGoalRow) rows.push_back(item);
    }
    return rows;
}

engine::Node* KTaskGoalLayer::getGoalItemBySubType(int subType) {
    for (engine::Node* row : getGoalRows()) {
        if ((row->getTag() & kLowBits) == (subType & kLowBits)) return row;
    }
    return nullptr;
}

void KTaskGoalLayer::onClickTakeAwardButton(engine::Object* /*sender*/) {
    const KTaskGoalData::Goal* goal = KTaskGoalData::shareData()->getSelectedGoal();
    if (goal == nullptr) return;
    // Nothing is redrawn here; the row and the button change once a 21/121 message brings the new
    // status.
    KTaskGoalData::shareData()->sPLAYER_GetGameTargetPrize(goal->mainType, goal->subType, goal->id);
}

void KTaskGoalLayer::onClickAwardIcon(engine::Object* sender) {
    auto* icon = dynamic_cast<engine::Node*>(sender);
    if (icon == nullptr) return;
    m_itemShowPtl.setItemId(icon->getTag());
    m_itemShowPtl.setItemType(1);
    m_itemShowPtl.request();
}

void KTaskGoalLayer::onClickExitButton(engine::Object* /*sender*/) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // The badge is cleared only when no goal in any main type has status 1; otherwise it is left
    // as it was.
    if (!KTaskGoalData::shareData()->hasAward()) {
        if (auto* hud = dynamic_cast<CQMainSceneLayer*>(manager->getLayer("CQMainSceneLayer"))) {
            hud->setFuncNotifyFlag(KTaskGoalData::kGoalFuncId, false);
        }
    }
    // Popping may release this layer, so what follows uses only the local manager pointer and no
    // member.
    manager->popLayer(kName, true);
    manager->setLayerVisable("CQMainSceneLayer", true);
}

void KTaskGoalLayer::registerReceiveCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    const SEL_HandleSegment handler = handlesegment_selector(&KTaskGoalLayer::onReceiveData);
    net->unRegisterHandleSegment(handler, this, KTaskGoalData::kPlayerMainType);
    if (on) net->registerHandleSegment(handler, this, KTaskGoalData::kPlayerMainType, 0);
}

bool KTaskGoalLayer::onReceiveData(AbstractData* message) {
    if (message == nullptr || message->getMainType() != KTaskGoalData::kPlayerMainType) return false;
    // The data object updates first, so that the redraw below reads the new status. It ignores
    // other sub types itself, and its result is not needed here.
    KTaskGoalData::shareData()->onReceiveData(message);
    if (message->getSubType() != kStatusChangeSubType) return false;
    gPLAYER_ChangeGameTargetStatus();
    return true;
}

void KTaskGoalLayer::gPLAYER_ChangeGameTargetStatus() {
    qorAudio::sharedEngine()->playEffect(kReadySound, false);
    // The rows are drawn in stored order, so sorting has to come before the list is rebuilt. It
    // also selects the first row with a current goal, which may move the selection away from the
    // row the player had open.
    KTaskGoalData::shareData()->sortSubTypeForTakeAward();
    initUiGoalList();
    initUiGoalDetail();
}
