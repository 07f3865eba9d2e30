/*
 * Lays out a column with an information panel at the bottom and a clipped, scrolling list of tabs
 * above it, then keeps the panel's labels current. create runs initComponent, which sizes the
 * container and finishes with initScrollList, since the list takes its width and chain length from
 * that container. Touches are claimed by the layer and reach the tabs' virtual menu at the end of
 * a still tap. The frame update and the guild observer run between onEnter and onExit. The
 * donation dialog hangs on the shared layer, outside this node, so m_tPopups tracks it and closes
 * it.
 */
#include "ui/guild/xpGuildYiShiTingList.h"

#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Notifications.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/guild/KGuildData.h"
#include "ui/guild/xpGuildJiSiDonate.h"
#include "ui/guild/xpGuildShareData.h"
#include "ui/guild/xpGuildYiShiTingListDesc.h"
#include "ui/klib/KTOVRA.h"

namespace {

const char* const kRailImage = "ui/n_gongyong/n_jiemian14.png";
const char* const kPanelImage = "ui/n_gongyong/n_jiemian11.png";
const char* const kRowImage = "ui/n_gongyong/n_jiemian12.png";
const char* const kCapImage = "ui/n_gongyong/n_jiemian04.png";
const char* const kCapTopImage = "ui/n_gongyong/n_jiemian13.png";
const char* const kDonateImage = "ui/n_gongyong/n_jiemian03.png";
const char* const kDonateFont = "ui/n_fnt_font/anniu2.fnt";
const engine::Color3 kRowColour(51, 12, 6);
const float kRowFontSize = 18;
const float kLeftX = 53;
const float kRightX = 236;
// The chains the tabs hang on, from the first tab's corner.
const float kChainLeftX = 58;
const float kChainRightX = 241;
const int kChainZ = -10;

// The position in this table is the tab's index, the same number that initData receives and that
// the first selection uses.
const char* const kTabCaptions[xpGuildYiShiTingList::kTabs] = {"公会宣言", "成员列表", "职位任免",
                                                               "入会审批"};

// Adds a left-aligned label, centred on the row's height. An empty text makes a label to be filled
// later, as update does; null comes back when the label can't be made, so stored results are
// tested before use.
engine::TtfLabel* rowLabel(engine::Node* row, const char* text, float x) {
    engine::TtfLabel* label = engine::TtfLabel::create(text, qorUtil::getFontNameChinese(), kRowFontSize);
    if (label == nullptr) return nullptr;
    label->setColor(kRowColour);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(x, row->getContentSize().height / 2);
    row->addChild(label);
    return label;
}

}  // namespace

xpGuildYiShiTingList* xpGuildYiShiTingList::create() {
    xpGuildYiShiTingList* list = new xpGuildYiShiTingList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->setTouchEnabled(true, false);
    list->initComponent();
    list->autorelease();
    return list;
}

// Both objects are made here rather than in initComponent: create deletes the list when init
// fails, and the destructor releases them without a null test. They are retained because neither
// is added as a child.
xpGuildYiShiTingList::xpGuildYiShiTingList() {
    m_pVirtualMenu = xpUiVirtualMenu::create();
    m_pVirtualMenu->retain();
    m_pItemArray = engine::Array::create();
    m_pItemArray->retain();
}

xpGuildYiShiTingList::~xpGuildYiShiTingList() {
    m_pVirtualMenu->release();
    m_pItemArray->release();
}

const char* xpGuildYiShiTingList::getTabCaption(int index) {
    return index >= 0 && index < kTabs ? kTabCaptions[index] : nullptr;
}

void xpGuildYiShiTingList::initComponent() {
    m_pContainer = engine::Node::create();
    m_pContainer->setPosition(0, 0);
    addChild(m_pContainer);

    engine::Sprite* panel = engine::Sprite::create(kPanelImage);
    // The panel image sets the width of the whole column, so it is loaded before the container is
    // sized. Without it the width is 0, and the list's clip rectangle gets that width too.
    const float width = panel != nullptr ? panel->getContentSize().width : 0;
    m_pContainer->setContentSize(engine::Size(width, kContainerHeight));
    engine::Sprite* rail = nullptr;
    for (float x : {kLeftX, kRightX})
        rail = KTOVRA::placeSprite(m_pContainer, kRailImage, engine::Point(0.5f, 0), engine::Point(x, 0));
    if (panel != nullptr) {
        panel->setAnchorPoint(engine::Point(0, 0));
        // The rails stand at the bottom and the panel overlaps their top by 6. The loop keeps the
        // last rail made; both use the same image, so either height would do.
        panel->setPosition(0, (rail != nullptr ? rail->getContentSize().height : 0) - 6);
        m_pContainer->addChild(panel);
        const float w = panel->getContentSize().width;
        engine::Sprite* job =
            KTOVRA::placeSprite(panel, kRowImage, engine::Point(0.5f, 0), engine::Point(w / 2, 106));
        if (job != nullptr) {
            rowLabel(job, qorUtil::atu_rtBuf("我的职位"), 10);
            m_pJobLabel = rowLabel(job, "", 95);
            // Rows are anchored at their bottom edge, so the second one goes a full row height
            // plus a gap of 3 lower: with rows 40 high it stands at 63 and its top reaches 103,
            // just under the first at 106.
            const float below = 106 - job->getContentSize().height - 3;
            if (engine::Sprite* contribution = KTOVRA::placeSprite(panel, kRowImage, engine::Point(0.5f, 0),
                                                                   engine::Point(w / 2, below))) {
                rowLabel(contribution, qorUtil::atu_rtBuf("我的贡献"), 10);
                m_pContributeLabel = rowLabel(contribution, "", 95);
            }
        }
        engine::MenuItemSprite* donate = CQCommonClass::createMenuItemForButton(
            kDonateImage, kDonateImage, nullptr, qorUtil::atu_rtBuf("公会贡献"), kDonateFont,
            engine::ObjectCallback(this, &xpGuildYiShiTingList::onClickRecharge), false, 0, 1);
        if (donate != nullptr) {
            donate->setAnchorPoint(engine::Point(0, 0));
            donate->setPosition(0, 0);
            engine::Menu* menu = engine::Menu::createWithItem(donate);
            // The button sits at the menu's origin by its lower left corner, so moving the menu
            // back by half the button's width centres it on the panel.
            menu->setPosition(w / 2 - donate->getContentSize().width / 2, 12);
            panel->addChild(menu);
        }
    }
    for (float x : {kLeftX, kRightX}) {
        engine::Sprite* cap = KTOVRA::placeSprite(m_pContainer, kCapImage, engine::Point(0.5f, 1),
                                                  engine::Point(x, kContainerHeight));
        if (cap == nullptr) continue;
        const engine::Size size = cap->getContentSize();
        // The ornament's top edge ends 15 above its cap, so it sticks out over the container's
        // upper edge.
        KTOVRA::placeSprite(cap, kCapTopImage, engine::Point(0.5f, 1),
                            engine::Point(size.width / 2, size.height + 15));
    }
    initScrollList();
}

// Can run again on a built list: the item array and the menu are emptied and the old scroll layer
// is removed before new tabs are made, so tabs of the earlier build don't stay listed beside the
// new ones.
void xpGuildYiShiTingList::initScrollList() {
    m_pItemArray->removeAllObjects();
    m_pVirtualMenu->removeAllItem(false);
    if (m_pScrollLayer != nullptr) m_pScrollLayer->removeFromParent();
    m_pScrollLayer = qorUiScrollLayer::create();
    m_pScrollLayer->setTouchEnabled(true, false);
    m_pScrollLayer->setScrollType(0);
    m_pScrollLayer->setClipPosition(engine::Point(0, 0));
    const engine::Size container = m_pContainer->getContentSize();
    m_pScrollLayer->setClipContentSize(engine::Size(container.width, kListHeight));
    // The visible window runs from 167 to 542 in the container, which leaves 9 free below its top
    // at 551.
    m_pScrollLayer->setPosition(0, kListY);
    m_pContainer->addChild(m_pScrollLayer);

    const float chainPiece = KTOVRA::getImageSize(kCapImage).height;
    int y = 0;
    for (int index = 0; index < kTabs; ++index) {
        xpGuildYiShiTingListDesc* tab = xpGuildYiShiTingListDesc::create(m_pVirtualMenu);
        tab->initData(qorUtil::atu_rtStr(kTabCaptions[index]), index);
        tab->setAnchorPoint(engine::Point(0.5f, 0));
        tab->setPosition(container.width / 2, static_cast<float>(y));
        if (index == 0) {
            // Building the list chooses the first tab: its request goes out now.
            m_pVirtualMenu->setSelectedItem(0);
            // Guards the division below when the image gives no height.
            if (chainPiece > 0) {
                // Far more pieces than one container height needs, so the chains still fill the
                // view while the list scrolls. With a piece 50 high, 551 / 50 gives 11, and 11 * 4
                // + 4 makes 48 pieces a chain.
                const int pieces = static_cast<int>(container.height / chainPiece) * 4 + 4;
                int chainY = 0;
                for (int i = 0; i < pieces; ++i) {
                    for (float x : {kChainLeftX, kChainRightX}) {
                        // The pieces are children of the first tab, which is what makes them
                        // scroll with the list. They start one container height above its corner
                        // and run downwards.
                        KTOVRA::placeSprite(tab, kCapImage, engine::Point(0.5f, 1),
                                            engine::Point(x, chainY + container.height), kChainZ);
                    }
                    // Neighbouring pieces overlap by 3: at a height of 50 the offsets are 0, -47,
                    // -94.
                    chainY = static_cast<int>(chainY - chainPiece + 3);
                }
            }
        }
        // Tabs are stacked downwards with an overlap of 10: if they are 80 high, their bottom
        // edges lie at 0, -70, -140 and -210.
        y = static_cast<int>(y - (tab->getContentSize().height - 10));
        m_pScrollLayer->addChild(tab);
        m_pItemArray->addObject(tab);
    }
    // Comes after the loop so that the tabs are all in place when the content is measured.
    m_pScrollLayer->autoCalContentSize();
}

void xpGuildYiShiTingList::update(float dt) {
    (void)dt;
    const KGuildData::MemberItemData& own = KGuildData::getRoleMemberItemData();
    const std::string job = xpGuildShareData::shareXpGuildShareData()->getGuildJob(own.position);
    if (m_pJobLabel != nullptr) m_pJobLabel->setString(qorUtil::atu_rtBuf(job.c_str()));
    if (m_pContributeLabel != nullptr)
        m_pContributeLabel->setString(qorUtil::intTostring(own.contribution).c_str());
}

void xpGuildYiShiTingList::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    engine::Notifications::getInstance().addObserver(this, &xpGuildYiShiTingList::onRoleGuildChanged,
                                                     KGuildData::kRoleGuildChanged, nullptr);
}

void xpGuildYiShiTingList::onRoleGuildChanged(engine::Object* sender) {
    (void)sender;
    // Runs the condition given to open in onClickRecharge again and closes the dialog if it no
    // longer holds.
    m_tPopups.closeDisallowed();
}

void xpGuildYiShiTingList::onExit() {
    engine::Notifications::getInstance().removeObserver(this, KGuildData::kRoleGuildChanged);
    unscheduleUpdate();
    // The dialog is on the shared layer and wouldn't leave the stage with this list by itself.
    m_tPopups.closeAll();
    qorUiTouchLayer::onExit();
}

bool xpGuildYiShiTingList::touchBegan(engine::Touch* touch) {
    (void)touch;
    m_bMoved = false;
    return true;
}

void xpGuildYiShiTingList::touchMoved(engine::Touch* touch) {
    (void)touch;
    // There is no distance threshold: a single move event is enough to keep touchEnded from
    // choosing a tab.
    m_bMoved = true;
}

void xpGuildYiShiTingList::touchEnded(engine::Touch* touch) {
    if (m_bMoved || m_pScrollLayer == nullptr || touch == nullptr) return;
    // The clip rectangle is in the scroll layer's own coordinates, so the touch is converted
    // first. The test keeps a tab that is scrolled out of view from being pressed through the
    // panel below or the caps above.
    const engine::Point at = m_pScrollLayer->convertTouchToNodeSpace(touch);
    if (!m_pScrollLayer->getClipRect().containsPoint(at)) return;
    // The menu gets begin and end back to back, as it isn't told of the touch earlier; the end
    // follows only if the menu accepted the begin.
    if (m_pVirtualMenu->touchBegan(touch)) m_pVirtualMenu->touchEnded(touch);
}

// Nothing to undo: the menu hasn't been given a begin at this point, and touchBegan resets
// m_bMoved for the next touch.
void xpGuildYiShiTingList::touchCancelled(engine::Touch* touch) {
    (void)touch;
}

void xpGuildYiShiTingList::onClickRecharge(engine::Object* sender) {
    (void)sender;
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    // Tested before the dialog is made, so none is created without a layer to hold it.
    if (root == nullptr) return;
    xpGuildJiSiDonate* dialog = xpGuildJiSiDonate::create();
    if (dialog == nullptr) return;
    const engine::Size window = qorUtil::getWinSize();
    dialog->setPosition(window.width / 2, window.height / 2);
    // A donation goes to the role's guild: the dialog closes once the role leaves it.
    m_tPopups.open(root, dialog, [] { return TOVRA::Role::shareRole()->m_nGuildId >= 1; });
}
