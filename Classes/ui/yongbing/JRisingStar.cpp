/*
 * Shows the role's mercenaries as a list of cards and, for the selected one, his attributes now
 * and after the next star, the materials needed and the button that raises him. Entering the stage
 * or choosing a card asks the server for the star detail; the reply arrives in SegmentHandler,
 * refills the right panel and decides whether the button is enabled. The cards mirror the role's
 * mercenary list: dropGoneCards compares the two and lays the cards out again when they differ,
 * which replaces the selected card and frame pointers. Message handlers and the frame update are
 * active between onEnter and onExit.
 */
#include "ui/yongbing/JRisingStar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "MERCENARY.h"
#include "PLAYER.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpItemChaKan.h"
#include "ui/yongbing/xpYongBing.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

// The main types serve both to make requests and to match replies; the two sub types pick out the
// replies handled here.
constexpr int kMercenaryMainType = 60;
constexpr int kPlayerMainType = 21;
constexpr int kStarDetailSub = 71;
constexpr int kDescItemSub = 123;

const char* const kBackgroundImage = "ui/beibao/n_beibao05.png";
const char* const kListPanelImage = "ui/yongbing/n_yongbing36.png";
const char* const kRightPanelImage = "ui/xingyu/n_xingyu13.png";
const char* const kDecorationImage = "ui/renwushuxing/n_tianfu6.png";
const char* const kArrowImage = "ui/zhuangbei/x_shengjie01.png";
const char* const kIconFrameImage = "ui/beibao/n_beibao02_03.png";
const char* const kAttrBoardImage = "ui/yongbing/nui_shengxing02.png";
const char* const kCostPanelImage = "ui/n_gongyong/n_jiemian34.png";
const char* const kButtonImage = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kCardImage = "ui/yongbing/n_yongbing05.png";
const char* const kLevelBadgeImage = "ui/yongbing/nui_shengxing03.png";
const char* const kSelFrameImage = "ui/yongbing/n_yongbing04.png";
const char* const kStarPlaceImage = "ui/n_fubeng/n_huanxiangzhisen8.png";
const char* const kStarImage = "ui/n_fubeng/n_huanxiangzhisen9.png";
const char* const kCostIconBg = "ui/beibao/n_beibao02.png";

const engine::Color3 kOrange(255, 153, 0);
const engine::Color3 kLevelStroke(253, 201, 120);
const engine::Color3 kCardText(51, 12, 6);
const engine::Color3 kAttrText(232, 230, 211);
const engine::Color3 kGreen(2, 242, 2);
const engine::Color3 kRed(255, 42, 42);
const engine::Size kCostPanelSize(519, 132);
constexpr float kTitleSize = 20;
constexpr float kCardTextSize = 16;
constexpr float kStroke = 1.2f;
// Distance from the top of the right panel down to the centres of the arrow and of both icon
// frames; the captions and the attribute board are placed relative to it.
constexpr float kFramesDown = 108;
constexpr float kCardGap = 5;
constexpr float kStarStep = 30;
constexpr float kStarPlaceScale = 0.8f;

// The result may be null. place() accepts that, so a label can be handed to it unchecked, while
// code that measures or strokes the label has to test it first.
engine::TtfLabel* label(const std::string& text, float size, const engine::Color3& colour) {
    engine::TtfLabel* made = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), size);
    if (made != nullptr) made->setColor(colour);
    return made;
}

// An orange caption with a stroke of its own colour.
engine::TtfLabel* title(const char* gbk) {
    engine::TtfLabel* made = label(qorUtil::atu_rtStr(gbk), kTitleSize, kOrange);
    if (made != nullptr) made->enableStroke(kOrange, kStroke);
    return made;
}

engine::Sprite* sprite(engine::Node* parent, const char* file, const engine::Point& anchor, const engine::Point& at,
                       int z = 0) {
    engine::Sprite* made = engine::Sprite::create(file);
    // An image that cannot be loaded is replaced by an empty sprite, so callers can read the size
    // and add children without a null test.
    if (made == nullptr) made = engine::Sprite::create();
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent->addChild(made, z);
    return made;
}

void place(engine::Node* parent, engine::Node* child, const engine::Point& anchor, const engine::Point& at,
           int z = 0) {
    // A null child is skipped, which lets callers pass the result of a label or icon factory
    // straight in.
    if (child == nullptr) return;
    child->setAnchorPoint(anchor);
    child->setPosition(at);
    parent->addChild(child, z);
}

// The factory returns the base type, so the result is checked against the type the caller wants. A
// message of another type is deleted here, and the null returned then leaves the caller nothing to
// free.
template <typename T>
T* newRequest(int subType) {
    AbstractData* made = ProtocolCreator::New(kMercenaryMainType, static_cast<signed char>(subType));
    T* typed = dynamic_cast<T*>(made);
    if (typed == nullptr) delete made;
    return typed;
}

// An icon cancels its download when it leaves the stage; the icons of a tab that was
// never shown never entered it, and the download would keep them past the tab.
void cancelIconDownloads(engine::Node* node) {
    if (dynamic_cast<KTOVRA::CIcon*>(node) != nullptr) qorNetResMgr::sharedResMgr()->cancleCallBack(node);
    // The icons sit below holders, frames and menu items, so the whole subtree is walked and not
    // just the direct children.
    for (engine::Node* child : node->getChildren()) cancelIconDownloads(child);
}

}  // namespace

JRisingStar* JRisingStar::create(xpYongBing* owner) {
    JRisingStar* tab = new JRisingStar(owner);
    if (!tab->init()) {
        // The destructor has to cope with a tab whose init stopped early: the card menu is made
        // before the base init and is released there.
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

JRisingStar::~JRisingStar() {
    m_pOwner = nullptr;
    // Done in the destructor body because the child nodes still exist here; the base classes are
    // destroyed afterwards.
    cancelIconDownloads(this);
    if (m_pCardMenu != nullptr) m_pCardMenu->release();
}

bool JRisingStar::init() {
    // The menu is not added to the node tree. This retain keeps it alive until the destructor, and
    // the touch methods below forward touches to it by hand.
    m_pCardMenu = qorUiVirtualMenu::create();
    m_pCardMenu->retain();
    m_pSelCard = nullptr;
    if (!qorUiTouchLayer::init()) return false;
    const engine::Size win = qorUtil::getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setTouchEnabled(true, false);
    // The layout comes first: the cards need the list panel, and selecting the first card already
    // reaches for the star button.
    buildLayout();
    PaddingMercenary();
    return true;
}

// Builds the fixed parts once. The right panel is placed from the top down for the frames,
// captions and attribute board, and from the bottom up for the cost panel and the button. The
// members kept here are the containers that later replies empty and fill again.
void JRisingStar::buildLayout() {
    engine::Sprite* background = sprite(this, kBackgroundImage, engine::Point(0, 0), engine::Point(0, 0), 1);
    const engine::Size bg = background->getContentSize();
    m_pListPanel = sprite(background, kListPanelImage, engine::Point(0.5f, 0.5f),
                          engine::Point(bg.width / 2, bg.height / 2));

    // The panel starts 4 units inside the background's right edge, so the two overlap.
    m_pRightPanel = sprite(this, kRightPanelImage, engine::Point(0, 0), engine::Point(bg.width - 4, 0));
    const engine::Size panel = m_pRightPanel->getContentSize();
    const float w = panel.width, h = panel.height;
    sprite(m_pRightPanel, kDecorationImage, engine::Point(0, 0), engine::Point(10, 82), -1);
    engine::Sprite* arrow = sprite(m_pRightPanel, kArrowImage, engine::Point(0.5f, 0.5f),
                                   engine::Point(w / 2, h - kFramesDown));
    const float arrowWidth = arrow->getContentSize().width;
    const float frameWidth = KTOVRA::getImageSize(kIconFrameImage).width;
    const float frameHeight = KTOVRA::getImageSize(kIconFrameImage).height;
    // The frames stand mirrored about the panel's middle, 40 units clear of the arrow. With a
    // panel 560 wide, an arrow of 40 and frames of 80, their centres lie at 280 - 20 - 40 - 40 =
    // 180 and at 380.
    const float curX = w / 2 - arrowWidth / 2 - frameWidth / 2 - 40;
    const float nextX = w / 2 + arrowWidth / 2 + frameWidth / 2 + 40;
    m_pCurIconFrame = sprite(m_pRightPanel, kIconFrameImage, engine::Point(0.5f, 0.5f),
                             engine::Point(curX, h - kFramesDown));
    m_pNextIconFrame = sprite(m_pRightPanel, kIconFrameImage, engine::Point(0.5f, 0.5f),
                              engine::Point(nextX, h - kFramesDown));
    // Bottom edge of both captions, 5 above the frames. For frames 80 high that is h - 108 + 40 +
    // 5, or h - 63.
    const float captionY = h - kFramesDown + frameHeight / 2 + 5;
    place(m_pRightPanel, title("当前属性"), engine::Point(0.5f, 0), engine::Point(curX, captionY));
    place(m_pRightPanel, title("升星属性"), engine::Point(0.5f, 0), engine::Point(nextX, captionY));

    m_pAttrBoard = sprite(m_pRightPanel, kAttrBoardImage, engine::Point(0.5f, 1),
                          engine::Point(w / 2, h - kFramesDown - frameHeight / 2 - 5));
    // The board hangs from its top edge, so its lower edge depends on the image height; the
    // caption below follows it.
    const float boardBottom = m_pAttrBoard->boundingBox().getMinY();
    place(m_pRightPanel, title("升星消耗"), engine::Point(0.5f, 1), engine::Point(w / 2, boardBottom - 10));

    engine::Node* costPanel = qorUtil::create9Sprite(kCostPanelImage);
    // A plain node takes the panel's place when the image is missing, so the cost row still has a
    // parent of the right size.
    if (costPanel == nullptr) costPanel = engine::Node::create();
    costPanel->setContentSize(kCostPanelSize);
    place(m_pRightPanel, costPanel, engine::Point(0.5f, 0), engine::Point(w / 2, 82));
    m_pCostLayer = engine::Layer::create();
    m_pCostLayer->setContentSize(engine::Size(0, 0));
    // Placed by its anchor, so that the row stays centred whatever its length.
    m_pCostLayer->setPlacedByCorner(false);
    place(costPanel, m_pCostLayer, engine::Point(0.5f, 0), engine::Point(kCostPanelSize.width / 2, 10), 10);

    m_pStarUpButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf("升星"), kButtonFont,
        engine::ObjectCallback(this, &JRisingStar::onUpStarBtnClicked), true, 0, 2);
    if (m_pStarUpButton != nullptr) {
        m_pStarUpButton->setAnchorPoint(engine::Point(0.5f, 0));
        m_pStarUpButton->setPosition(engine::Point(w / 2, 23));
        // Disabled until a star detail says that the selected mercenary may be raised.
        m_pStarUpButton->setEnabled(false);
        engine::Menu* menu = engine::Menu::createWithItem(m_pStarUpButton);
        // With the menu at the origin, the button's position counts in the panel's own
        // coordinates.
        menu->setPosition(engine::Point(0, 0));
        m_pRightPanel->addChild(menu);
    }
}

// Clears the row before filling it, so it serves both a new card and a later refresh. Each place
// gets its empty mark, and the first ones get a star above it: 3 stars land at x 0, 30 and 60. A
// count of zero or less shows empty places, and one above kStarPlaces fills them all.
void JRisingStar::fillStarRow(engine::Node* row, int stars) {
    row->removeAllChildrenWithCleanup(true);
    for (int i = 0; i < kStarPlaces; ++i) {
        engine::Sprite* place = sprite(row, kStarPlaceImage, engine::Point(0.5f, 0.5f), engine::Point(kStarStep * i, 0));
        place->setScale(kStarPlaceScale);
        if (i < stars) sprite(row, kStarImage, engine::Point(0.5f, 0.5f), engine::Point(kStarStep * i, 0), 2);
    }
}

// Builds one card, registers its button with the card menu and, when it is the one to select,
// selects it. Returns null, with nothing registered, if the card image cannot be made.
engine::Node* JRisingStar::createMercenaryInfo(xpYongBingDes* mercenary) {
    engine::MenuItemImage* item =
        engine::MenuItemImage::create(kCardImage, kCardImage, this, &JRisingStar::onMcSelFuncCall);
    if (item == nullptr) return nullptr;
    const engine::Size card = item->getContentSize();
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(card);
    // The tag carries the mercenary's id. Selection, requests and the check of incoming details
    // all read it back from the item.
    item->setTag(mercenary->id);
    place(holder, item, engine::Point(0, 0), engine::Point(0, 0));
    // The holder displays the item, while the virtual menu is what passes touches on to it.
    m_pCardMenu->addItem(item);

    if (KTOVRA::CIcon* head = KTOVRA::CIcon::create(mercenary->iconId)) {
        place(holder, head, engine::Point(0.5f, 0.5f), engine::Point(53, 46));
    }
    engine::Sprite* badge = sprite(holder, kLevelBadgeImage, engine::Point(0, 0), engine::Point(7, 7), 1);
    if (engine::TtfLabel* level = label(std::to_string(mercenary->level) + qorUtil::atu_rtStr("级"), kCardTextSize,
                                        engine::Color3(255, 255, 255))) {
        level->enableStroke(kLevelStroke, kStroke);
        place(badge, level, engine::Point(0.5f, 0), engine::Point(badge->getContentSize().width / 2, 2));
    }
    engine::Sprite* frame = sprite(holder, kSelFrameImage, engine::Point(1, 0.5f),
                                   engine::Point(card.width + 30, card.height / 2));
    // The selection frame and the star row are looked up by tag from the holder later, so the tags
    // have to stay distinct among its children.
    frame->setTag(kSelFrameTag);
    frame->setVisible(false);
    place(holder, label(qorUtil::atu_rtStr("名称：") + qorServerText::cutName(mercenary->name), kCardTextSize, kCardText),
          engine::Point(0, 0), engine::Point(100, card.height - 30));
    place(holder, label(qorUtil::atu_rtStr("职业：") + mercenary->getJob(), kCardTextSize, kCardText),
          engine::Point(0, 0), engine::Point(100, card.height - 48));
    engine::Node* stars = engine::Node::create();
    stars->setTag(kStarRowTag);
    stars->setPosition(engine::Point(110, card.height - 66));
    holder->addChild(stars);
    fillStarRow(stars, mercenary->stars);

    // At most one card per layout passes. With m_nKeepSelected at -1 it is the first. For cards 3,
    // 7 and 9 and a kept id of 7, card 3 is passed over and 7 is taken; if 7 is no longer held,
    // the lookup fails and card 3 is taken.
    if (m_pSelCard == nullptr && (m_nKeepSelected < 0 || m_nKeepSelected == mercenary->id ||
                                  findMercenary(m_nKeepSelected) == nullptr)) {
        // The first card is the selected one (or, laid out again, the one selected before).
        frame->setVisible(true);
        // Recorded before activate(), so that onMcSelFuncCall finds this frame already current and
        // does not swap frames.
        m_pSelFrame = frame;
        m_pSelCard = item;
        // Runs the same path as a tap, which gives the owner the new mercenary id and, when the
        // tab is on the stage, asks for the detail.
        item->activate();
    }
    return holder;
}

// Lays out one card per mercenary in list order: in a scroll layer when there are more than
// kMaxPlainCards, otherwise in a plain column. The scroll, column and selection pointers must be
// null on entry.
void JRisingStar::PaddingMercenary() {
    // The ids as they stand in the list, including one whose card cannot be made below.
    // dropGoneCards compares against this copy, so such a mercenary does not cause a new layout on
    // every frame.
    m_vCardIds = roleMercenaryIds();
    m_bManyMercenaries = m_vCardIds.size() > static_cast<size_t>(kMaxPlainCards);
    const engine::Size panel = m_pListPanel->getContentSize();
    engine::Node* column = nullptr;
    // Top edge of the next card in the plain column; the scrolled list works from the index
    // instead.
    float cardTop = m_pListPanel->boundingBox().getMaxY() - 25;
    if (m_bManyMercenaries) {
        m_pScroll = qorUiScrollLayer::create();
        m_pScroll->setAnchorPoint(engine::Point(0, 0));
        m_pScroll->setPosition(engine::Point(5, 30));
        m_pScroll->setClipPosition(engine::Point(0, 0));
        m_pScroll->setClipContentSize(engine::Size(panel.width + 30, panel.height - 60));
        m_pScroll->setScrollType(0);
        m_pScroll->setTouchEnabled(true, false);
        m_pScroll->setTag(kScrollTag);
    } else {
        column = engine::Node::create();
        m_pListPanel->addChild(column);
        m_pColumn = column;
    }
    int index = 0;
    for (int id : m_vCardIds) {
        xpYongBingDes* mercenary = findMercenary(id);
        engine::Node* card = mercenary != nullptr ? createMercenaryInfo(mercenary) : nullptr;
        if (card == nullptr) continue;
        const float height = card->getContentSize().height;
        if (m_bManyMercenaries) {
            // Cards run downwards from the scroll's origin: with a height of 100 and the gap of 5
            // they stand at y 0, -105 and -210.
            place(m_pScroll, card, engine::Point(0, 0), engine::Point(0, -index * (height + kCardGap)));
        } else {
            place(column, card, engine::Point(0.5f, 1), engine::Point(std::floor(panel.width / 2), cardTop));
            cardTop -= height + kCardGap;
        }
        // Counts the cards actually placed, so a skipped mercenary leaves no hole in the scrolled
        // list.
        ++index;
    }
    if (m_pScroll != nullptr) {
        // Measured once the cards are in place, since the content size comes from them.
        m_pScroll->autoCalContentSize();
        m_pListPanel->addChild(m_pScroll);
    }
}

xpYongBingDes* JRisingStar::findMercenary(int mercenaryId) const {
    // The role's own record: a mercenary sent again replaces its record there.
    return TOVRA::Role::shareRole()->getMercenary(mercenaryId);
}

std::vector<int> JRisingStar::roleMercenaryIds() {
    std::vector<int> ids;
    // A null list counts as empty, and entries that are not mercenaries are passed over.
    if (engine::Array* list = TOVRA::Role::shareRole()->getMercenaryList()) {
        for (engine::Object* object : *list) {
            if (auto* mercenary = dynamic_cast<xpYongBingDes*>(object)) ids.push_back(mercenary->id);
        }
    }
    return ids;
}

// Returns true when the cards were laid out again. Card, item and frame pointers taken before the
// call must then not be used: read the needed tag first, or go through m_pSelCard afterwards. The
// order of the ids counts too, so {3, 7} against {7, 3} is a change.
bool JRisingStar::dropGoneCards() {
    // The cards follow the role's list: one gone, gained or moved lays them out again.
    if (roleMercenaryIds() == m_vCardIds) return false;
    // The cards are laid out again from the role's list; the selected one stays selected
    // while its mercenary is held, else the first is.
    const int selected = m_pSelCard != nullptr ? m_pSelCard->getTag() : -1;
    // Has to happen while the old cards still hang below the panel, as the walk finds the icons
    // through the tree.
    cancelIconDownloads(m_pListPanel);
    // The menu lets go of its items before the cards that contain them are removed, so no touch
    // can reach an item of an old card.
    m_pCardMenu->removeAllItem(false);
    if (m_pScroll != nullptr) m_pScroll->removeFromParentAndCleanup(true);
    if (m_pColumn != nullptr) m_pColumn->removeFromParentAndCleanup(true);
    // PaddingMercenary relies on these being null: it selects a card only while m_pSelCard is
    // null, and it adds m_pScroll to the panel whenever that is set, even after a plain layout.
    m_pScroll = nullptr;
    m_pColumn = nullptr;
    m_pSelCard = nullptr;
    m_pSelFrame = nullptr;
    // Holds a value just for this one layout; -1 before and after means that no particular card is
    // wanted.
    m_nKeepSelected = selected;
    PaddingMercenary();
    m_nKeepSelected = -1;
    if (m_pScroll != nullptr && isRunning()) m_pScroll->autoCalContentSize();
    return true;
}

// Gives -1 when the role no longer holds the mercenary.
int JRisingStar::GetMercenaryIconId(int mercenaryId) const {
    xpYongBingDes* mercenary = findMercenary(mercenaryId);
    return mercenary != nullptr ? mercenary->iconId : -1;
}

void JRisingStar::onEnter() {
    // Off the stage still: the card chosen anew asks for its detail below, once.
    dropGoneCards();
    if (m_pScroll != nullptr) m_pScroll->autoCalContentSize();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Both main types go to the same handler, which sorts them by sub type. onExit takes the
    // registrations away again, so replies reach the tab only during a visit.
    net->registerHandleSegment(handlesegment_selector(&JRisingStar::SegmentHandler), this, kMercenaryMainType, 0);
    net->registerHandleSegment(handlesegment_selector(&JRisingStar::SegmentHandler), this, kPlayerMainType, 0);
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    // Asked on every visit: a reply that came while the tab was away was not its own.
    if (m_pSelCard != nullptr) RequestMERCENARY_GetMercenaryStarDetail(m_pSelCard->getTag());
}

void JRisingStar::update(float /*dt*/) {
    // A mercenary gained or lost while the tab shows gets or loses its card; not under a finger.
    if (!m_bTouchPending) dropGoneCards();
}

void JRisingStar::onExit() {
    unscheduleUpdate();
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    // Forgetting both flags keeps a late item description from opening a popup on the next visit,
    // and keeps an interrupted touch from holding back update().
    m_bItemDescPending = false;
    m_bTouchPending = false;
    qorUiTouchLayer::onExit();
}

bool JRisingStar::touchBegan(engine::Touch* touch) {
    // Cards scrolled out of the list's clip are not there to touch.
    bool reachable = true;
    // The clip rectangle is in the scroll layer's own coordinates, so the touch is converted to
    // them before the test.
    if (m_pScroll != nullptr) reachable = m_pScroll->getClipRect().containsPoint(m_pScroll->convertTouchToNodeSpace(touch));
    if (reachable) m_pCardMenu->touchBegan(touch);
    // Set even when no card was hit. While it stands, update() leaves the cards alone, so the
    // pressed item cannot disappear before the touch ends.
    m_bTouchPending = true;
    return true;
}

void JRisingStar::touchMoved(engine::Touch* touch) {
    (void)touch;
    // The first movement settles the matter: the flag falls, later moves stop here, and touchEnded
    // no longer counts the touch as a tap.
    if (!m_bTouchPending) return;
    m_bTouchPending = false;
    // A drag: the card pressed is let go without being chosen.
    m_pCardMenu->touchCancelled(touch);
}

void JRisingStar::touchEnded(engine::Touch* touch) {
    const bool tap = m_bTouchPending;
    m_bTouchPending = false;
    if (!tap) return;
    // The tap runs a card's callback, which calls into the owner. The extra reference keeps this
    // tab alive until the menu has returned.
    retain();
    m_pCardMenu->touchEnded(touch);
    release();
}

void JRisingStar::touchCancelled(engine::Touch* touch) {
    m_bTouchPending = false;
    m_pCardMenu->touchCancelled(touch);
}

void JRisingStar::RequestMERCENARY_GetMercenaryStarDetail(int mercenaryId) {
    auto* request = newRequest<MERCENARY_GetMercenaryStarDetail>(70);
    if (request == nullptr) return;
    request->setMerId(mercenaryId);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// The result shows up through a star detail: the next one accepted after the button was pressed
// also redraws the stars on the card.
void JRisingStar::RequestMERCENARY_UpdateMercenaryStar(int mercenaryId) {
    auto* request = newRequest<MERCENARY_UpdateMercenaryStar>(72);
    if (request == nullptr) return;
    request->setMerId(mercenaryId);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// Called for a tapped card through the menu and for the card selected during layout through
// activate(). It moves the selection frame, tells the owner the id and asks for the detail.
void JRisingStar::onMcSelFuncCall(engine::Object* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    engine::Node* holder = item != nullptr ? item->getParent() : nullptr;
    if (holder == nullptr) return;
    if (findMercenary(item->getTag()) == nullptr) {
        // The new layout removes the card this call came from, so neither the item nor its holder
        // may be touched after it.
        dropGoneCards();
        return;
    }
    engine::Node* frame = holder->getChildByTag(kSelFrameTag);
    // Choosing the selected card again leaves the frame as it is but still asks for a fresh detail
    // below.
    if (m_pSelFrame != nullptr && frame != nullptr && frame != m_pSelFrame) {
        m_pSelFrame->setVisible(false);
        frame->setVisible(true);
        m_pSelFrame = frame;
        m_pSelCard = item;
    }
    if (m_pOwner != nullptr) {
        // Another mercenary chosen: nothing is raised before his own detail says he may be.
        if (m_pOwner->getCurMercenaryId() != item->getTag() && m_pStarUpButton != nullptr)
            m_pStarUpButton->setEnabled(false);
        m_pOwner->setCurMercenaryId(item->getTag());
    }
    // While the tab is being built it is off the stage: its visit asks.
    if (isRunning()) RequestMERCENARY_GetMercenaryStarDetail(item->getTag());
}

void JRisingStar::onUpStarBtnClicked(engine::Object* /*sender*/) {
    if (m_pOwner == nullptr) return;
    // A mercenary dismissed meanwhile takes its card away and is not raised.
    const int id = m_pOwner->getCurMercenaryId();
    // Settled before the cards are laid out again, because that can select another card and change
    // the owner's current id. The request must go out for the mercenary shown when the button was
    // pressed, or not at all.
    const bool held = findMercenary(id) != nullptr;
    dropGoneCards();
    if (!held) return;
    RequestMERCENARY_UpdateMercenaryStar(id);
    // Tells the next accepted star detail to refresh the stars on the selected card.
    m_bStarUpPending = true;
}

void JRisingStar::onMaterialClicked(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    AbstractData* made = ProtocolCreator::New(kPlayerMainType, 53);
    auto* request = dynamic_cast<PLAYER_GetItemDesc*>(made);
    if (request == nullptr) {
        delete made;
        return;
    }
    request->setEquipment(false);
    // The tag is the item id given to the material when the cost row was built; it is sent as both
    // ids.
    request->setItemId(item->getTag());
    request->setMakeId(item->getTag());
    request->setDetail(true);
    // Marks the next item description as asked for by this tab. Without it, SegmentHandler leaves
    // such messages alone.
    m_bItemDescPending = true;
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// Returns true for a message used here. False covers a null message, other types, a detail for a
// mercenary not selected and an item description nobody here asked for.
bool JRisingStar::SegmentHandler(AbstractData* message) {
    if (message == nullptr) return false;
    const int main = message->getMainType();
    const int sub = message->getSubType();
    if (main == kMercenaryMainType && sub == kStarDetailSub) {
        auto* detail = dynamic_cast<MERCENARY_SendMercenaryStarDetail*>(message);
        if (detail == nullptr) return false;
        // Only the detail of the mercenary selected now: a late one for another changes nothing.
        dropGoneCards();
        // Compared after the layout check above, so the tag is that of the card selected in the
        // current list.
        if (m_pSelCard == nullptr || detail->getMerId() != m_pSelCard->getTag()) return false;
        ReceiveMERCENARY_SendMercenaryStarDetail(detail);
        return true;
    }
    if (main == kPlayerMainType && sub == kDescItemSub && m_bItemDescPending) {
        auto* desc = dynamic_cast<PLAYER_SendDescItem*>(message);
        if (desc == nullptr) return false;
        // One request opens one popup: the flag falls before the description is shown, and a
        // further description is ignored.
        m_bItemDescPending = false;
        ReceivePLAYER_SendDescItem(desc);
        return true;
    }
    return false;
}

// Refills the right panel from one detail. The frames, the board and the cost layer stay; their
// old children are removed first, so a second detail replaces the first instead of piling up on
// it.
void JRisingStar::ReceiveMERCENARY_SendMercenaryStarDetail(MERCENARY_SendMercenaryStarDetail* message) {
    dropGoneCards();
    m_pCurIconFrame->removeAllChildrenWithCleanup(true);
    m_pNextIconFrame->removeAllChildrenWithCleanup(true);
    m_pAttrBoard->removeAllChildrenWithCleanup(true);
    m_pCostLayer->removeAllChildrenWithCleanup(true);

    const int iconId = GetMercenaryIconId(message->getMerId());
    // Both frames show the same icon, as the raise changes the attributes and not the mercenary.
    for (engine::Node* frame : {m_pCurIconFrame, m_pNextIconFrame}) {
        const engine::Size size = frame->getContentSize();
        place(frame, KTOVRA::CIcon::create(iconId), engine::Point(0.5f, 0.5f),
              engine::Point(size.width / 2, size.height / 2));
    }

    const struct {
        const char* name;  // GBK
        int now;
        int next;
    } lines[] = {
        {"力量", message->getCurStrength(), message->getNextStrength()},
        {"敏捷", message->getCurDexterity(), message->getNextDexterity()},
        {"体质", message->getCurConstitution(), message->getNextConstitution()},
        {"智慧", message->getCurIntelligence(), message->getNextIntelligence()},
    };
    const engine::Size board = m_pAttrBoard->getContentSize();
    // Each attribute takes one line, 32 below the last; on a board 160 high the lines stand at y
    // 132, 100, 68 and 36. For a value of 120 that becomes 135, the left side shows the name with
    // 120, and the right side repeats it followed by a green +15.
    for (int i = 0; i < 4; ++i) {
        const std::string text = qorUtil::atu_rtStr(lines[i].name) + " " + std::to_string(lines[i].now);
        const float y = board.height - 28 - 32 * i;
        place(m_pAttrBoard, label(text, kTitleSize, kAttrText), engine::Point(0, 0), engine::Point(100, y));
        engine::TtfLabel* again = label(text, kTitleSize, kAttrText);
        if (again == nullptr) continue;
        const float rightX = board.width - 180;
        place(m_pAttrBoard, again, engine::Point(0, 0), engine::Point(rightX, y));
        // Widened before subtracting, so that the difference of two ints cannot overflow.
        const long long gain = static_cast<long long>(lines[i].next) - lines[i].now;
        place(m_pAttrBoard, label("+" + std::to_string(gain), kTitleSize, kGreen), engine::Point(0, 0),
              engine::Point(rightX + again->getContentSize().width + 7, y));
    }

    // The row runs to the shortest of the four lists.
    const DynArray<int>& ids = message->getNeedItemIds();
    const DynArray<int>& icons = message->getNeedItemIcons();
    const DynArray<int>& need = message->getNeedItemCount();
    const DynArray<int>& have = message->getHaveItemCount();
    const int count = std::min(std::min(ids.length(), icons.length()), std::min(need.length(), have.length()));
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    float iconWidth = 0, iconHeight = 0, labelHeight = 0;
    for (int i = 0; i < count; ++i) {
        KTOVRA::CIcon* normal = KTOVRA::CIcon::create(icons[i], kCostIconBg);
        KTOVRA::CIcon* selected = KTOVRA::CIcon::create(icons[i], kCostIconBg);
        if (normal == nullptr || selected == nullptr) continue;
        iconWidth = normal->getContentSize().width;
        iconHeight = normal->getContentSize().height;
        // Centre of the material's slot: half an icon for the first, then kCostStep more for each
        // one after it. As it comes from the index, a material without an icon leaves its slot
        // empty.
        const float x = std::floor(iconWidth / 2 + kCostStep * i);
        // Red marks a shortage: 2/5 is red, while 5/5 and 7/5 are green.
        const engine::Color3 colour = have[i] < need[i] ? kRed : kGreen;
        engine::TtfLabel* counts =
            label(std::to_string(have[i]) + "/" + std::to_string(need[i]), kTitleSize, colour);
        if (counts != nullptr) {
            labelHeight = counts->getContentSize().height;
            place(m_pCostLayer, counts, engine::Point(0.5f, 0), engine::Point(x, 0));
        }
        engine::MenuItemSprite* item = engine::MenuItemSprite::create(
            normal, selected, nullptr, engine::ObjectCallback(this, &JRisingStar::onMaterialClicked));
        // onMaterialClicked reads the item id back from this tag.
        item->setTag(ids[i]);
        place(menu, item, engine::Point(0.5f, 0), engine::Point(x, labelHeight + 5));
    }
    m_pCostLayer->addChild(menu, 10);
    if (count > 0) {
        // The width runs from the left edge of the first icon to the right edge of the last: three
        // materials need one icon width plus two steps. The layer is anchored at its middle, so
        // this size is what centres the row.
        m_pCostLayer->setContentSize(
            engine::Size(iconWidth + kCostStep * (count - 1), labelHeight + iconHeight + 5));
    } else {
        m_pCostLayer->setContentSize(engine::Size(0, 0));
    }

    if (m_pStarUpButton != nullptr) m_pStarUpButton->setEnabled(message->getCanUpdateStar() != 0);
    if (m_bStarUpPending) {
        // Cleared first, so one press refreshes the card once; details from ordinary selection
        // leave its stars untouched.
        m_bStarUpPending = false;
        updateMercenaryInfo();
    }
}

// Decodes the item from the message's bytes and opens its description over the game. Returns
// false, with no popup, when the bytes end too early or when the popup or the shared layer is not
// available.
bool JRisingStar::ReceivePLAYER_SendDescItem(PLAYER_SendDescItem* message) {
    TOVRA::GameItem* item = TOVRA::GameItem::create();
    DynArray<signed char> bytes(message->getItem());
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    // False when the data ended before the item was complete; the streams are closed in either
    // case before the result is looked at.
    const bool whole = item->load(&in);
    in.close();
    source.close();
    if (!whole) {
        engine::log("JRisingStar: the item description ran past the end");
        return false;
    }
    TOVRA::Role* role = TOVRA::Role::shareRole();
    xpItemChaKan* popup = xpItemChaKan::create(item, role->m_nJob, role->getLevel(), -1, true);
    engine::Node* shared = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (popup == nullptr || shared == nullptr) return false;
    const engine::Size win = qorUtil::getWinSize();
    popup->setPosition(engine::Point(win.width / 2, win.height / 2));
    popup->setTag(kItemDetailsTag);
    // The popup belongs to the shared layer and not to this tab, so it is placed at the window's
    // centre and does not go away with the cards.
    shared->addChild(popup);
    return true;
}

// Redraws just the star row of the selected card from the role's current record; the level, name
// and job texts stay as they were when the card was built. Nothing happens without a selected
// card, its mercenary or its star row.
void JRisingStar::updateMercenaryInfo() {
    dropGoneCards();
    if (m_pSelCard == nullptr) return;
    xpYongBingDes* mercenary = findMercenary(m_pSelCard->getTag());
    engine::Node* holder = m_pSelCard->getParent();
    engine::Node* row = holder != nullptr ? holder->getChildByTag(kStarRowTag) : nullptr;
    if (mercenary == nullptr || row == nullptr) return;
    fillStarRow(row, mercenary->stars);
}
