/*
 * Runs a page that composes bag materials into another item, with the recipe on the left and a
 * grid of materials on the right. init lays out both sides and fills the cells; onEnter registers
 * SegmentHandler, refills the cells and selects the first. A selection asks for that material's
 * recipe, whose answer fills the labels and enables the buttons that send compose requests. Item
 * changes arrive through SegmentHandler and update the bag, the cells and the count in that order.
 * A recipe reply names no material, so one request is tracked at a time.
 */
#include "ui/zhuangbei/JComPose.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "AbstractData.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/CQProtocolProcessor.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/xpCommon.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "engine/base/Clock.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpGeZiLayerFactor.h"
#include "ui/zhuangbei/xpForgeCommon.h"

namespace {

constexpr int kMainOperation = 20;
constexpr int kMainPlayer = 21;
constexpr int kSubGetItem = 52;
constexpr int kSubComposeResult = 75;
constexpr int kSubRecipe = 77;
constexpr int kSubRecipeRequest = 76;
constexpr int kMainError = -127;
constexpr signed char kFromBattle = 1;
constexpr int kFloatingText = 1;
// A compound info id of -2 still counts as a material in isMaterial, unlike the other negative
// ids.
constexpr int kNoCompoundInfo = -2;

// The kinds the forging screens apply with the model's own appliers.
struct AppliedKind {
    signed char kind;
    void (*apply)(DynArray<signed char>& element);
};

// Looked up by the first byte of an item element in receiveOPERATION_GetItem. A kind without a row
// here goes to CQProtocolProcessor::applyItemElement, so a new row takes that kind away from the
// general path.
const AppliedKind kAppliedKinds[] = {
    {1, &xpCommon::getProperty},           {2, &xpCommon::getItem},
    {3, &xpCommon::removeItem},            {4, &xpCommon::getItemUpdate},
    {12, &xpCommon::getEquipmentChg},      {13, &xpCommon::resetItem},
    {30, &xpCommon::getMercenaryproperty}, {33, &xpCommon::getMerenaryEquipmentChg},
};

const char* const kBackgroundImage = "ui/beibao/n_beibao05.png";
const char* const kInnerImage = "ui/yongbing/n_yongbing36.png";
const char* const kHeaderImage = "ui/yongbing/n_yongbing37.png";
const char* const kFooterImage = "ui/yongbing/n_yongbing03_04.png";
const char* const kTitlePlate = "ui/yongbing/n_yongbing07.png";
const char* const kBagPlate = "ui/yongbing/n_yongbing12.png";
const char* const kTitleFont = "ui/n_fnt_font/fubiaoti6.fnt";
const char* const kFrameImage = "ui/beibao/n_beibao02_01.png";
const char* const kCountBoxImage = "ui/n_gongyong/n_huodong06.png";
const char* const kArrowImage = "ui/n_gongyong/n_jiemian35.png";
const char* const kStripImage = "ui/zhuangbei/n_zhuangbei5.png";
const char* const kButtonImage = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kRightPanelImage = "ui/xingyu/n_xingyu13.png";
const char* const kBoardImage = "ui/renwushuxing/n_tianfu6.png";
const char* const kBagAreaImage = "ui/n_gongyong/n_jiemian25.png";
const char* const kSelectionImage = "ui/beibao/n_beibao10.png";
const engine::Size kBagAreaSize(520, 350);
const engine::Size kCountBoxSize(100, 50);
const engine::Color3 kTextColour(51, 12, 6);
constexpr int kTextSize = 18;
// The recipe side: the title plate's drop from the top, the button row under the strips and
// the strips' opacity (the dark text stands on the page through them).
constexpr float kTitleDrop = 50;
// Serves twice: the strips start this far above the footer's height, and the button menu is
// centred at half of it, so a change moves both.
constexpr float kButtonRow = 60;
constexpr unsigned char kStripOpacity = 70;
// The bag board stands in the right panel's window, as the other tabs' boards do.
const engine::Point kBoardPlace(10, 82);

// An image that cannot be loaded gives an empty sprite instead of null, so the layout code can
// read sizes and add children without a test. Sizes taken from it may then be zero.
engine::Sprite* spriteOf(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

engine::Sprite* place(engine::Node* parent, const char* file, const engine::Point& anchor, const engine::Point& at,
                      int z = 0) {
    engine::Sprite* sprite = spriteOf(file);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

// Falls back to an empty box as spriteOf does; the size is set either way, so the layout below it
// does not shift.
engine::NineSliceSprite* nineSliceOf(const char* file, const engine::Size& size) {
    engine::NineSliceSprite* box = engine::NineSliceSprite::create(file);
    if (box == nullptr) box = engine::NineSliceSprite::create();
    box->setContentSize(size);
    return box;
}

// The caption is a child centred in the plate's own coordinates. When the font label cannot be
// made, the plate simply stays without a caption.
void addCaption(engine::Node* plate, const char* gbkTitle) {
    engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(gbkTitle), kTitleFont);
    if (title == nullptr) return;
    title->setPosition(engine::Point(plate->getContentSize().width / 2, plate->getContentSize().height / 2));
    plate->addChild(title);
}

engine::TtfLabel* textLabel() {
    engine::TtfLabel* label = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), kTextSize);
    label->setColor(kTextColour);
    return label;
}

// The middle in the node's own coordinates, so it suits children of that node and not its
// siblings. A node of 80 by 60 gives (40, 30).
engine::Point middleOf(engine::Node* node) {
    return engine::Point(node->getContentSize().width / 2, node->getContentSize().height / 2);
}

}  // namespace

JComPose* JComPose::create() {
    // Every member starts value-initialised (the class's own initialisers).
    JComPose* page = new JComPose();
    // The page is not yet autoreleased when init fails, so it is deleted directly; the destructor
    // accepts members that are still null.
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

// Releases the four members this class retains itself. The labels, frames, buttons and panels
// belong to the node tree and must not be released here.
JComPose::~JComPose() {
    if (m_pSelectionFrame != nullptr) m_pSelectionFrame->release();
    if (m_pBagMenu != nullptr) m_pBagMenu->release();
    if (m_pMaterials != nullptr) m_pMaterials->release();
    if (m_pCells != nullptr) m_pCells->release();
}

bool JComPose::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    // The order matters: initBackGround makes m_pBagArea and m_pRightPanel, initBagPanel hangs the
    // grids on them and collects m_pCells, and insert2BagCell fills those cells.
    initBackGround();
    initBagPanel();
    insert2BagCell();
    return true;
}

void JComPose::initBackGround() {
    // ---- the recipe side ----
    engine::Sprite* background = place(this, kBackgroundImage, engine::Point(0, 0), engine::Point(0, 2));
    const engine::Size back = background->getContentSize();
    engine::Sprite* inner = place(background, kInnerImage, engine::Point(0.5f, 0.5f), middleOf(background));
    const engine::Size in = inner->getContentSize();
    place(inner, kHeaderImage, engine::Point(0.5f, 1), engine::Point(in.width / 2, in.height), 1);
    engine::Sprite* footer = place(inner, kFooterImage, engine::Point(0, 0), engine::Point(0, 0), 1);
    // The title plate stands clear of the forging screen's tab bar, over the top of the page.
    engine::Sprite* plate = place(background, kTitlePlate, engine::Point(0.5f, 1),
                                  engine::Point(back.width / 2, back.height - kTitleDrop), 1);
    addCaption(plate, "材料合成");

    // Turns the plate's lower edge from background to inner coordinates and leaves a gap of 6.
    // With a background 600 high, inner 560 and plate 40, the plate's top is at 550 and its bottom
    // at 510; inner is centred at 300, so y = 510 - 300 + 280 - 6 = 484. From here y runs down the
    // column as the top edge of the next piece.
    float y = plate->getPositionY() - plate->getContentSize().height - inner->getPositionY() +
              in.height / 2 - 6;
    m_pMaterialFrame = place(inner, kFrameImage, engine::Point(0.5f, 1), engine::Point(in.width / 2, y), 2);
    // Taken before y moves on, since the success animation is centred on the material frame.
    const engine::Point materialMiddle(in.width / 2, y - m_pMaterialFrame->getContentSize().height / 2);
    m_pAnimation = xpForgeCommon::createSuccessAnimation(inner, materialMiddle);
    // Five less than the frame's height, so the count box overlaps the frame's lower edge: a frame
    // 90 high moves y down by 85.
    y -= m_pMaterialFrame->getContentSize().height - 5;
    engine::NineSliceSprite* countBox = nineSliceOf(kCountBoxImage, kCountBoxSize);
    countBox->setAnchorPoint(engine::Point(0.5f, 1));
    countBox->setPosition(engine::Point(in.width / 2, y));
    inner->addChild(countBox, 2);
    m_pCountLabel = textLabel();
    m_pCountLabel->setPosition(middleOf(countBox));
    countBox->addChild(m_pCountLabel);
    y -= kCountBoxSize.height;
    // Turned, the arrow's width stands up.
    engine::Sprite* arrow = spriteOf(kArrowImage);
    const float arrowLength = arrow->getContentSize().width;
    arrow->setAnchorPoint(engine::Point(0.5f, 0.5f));
    arrow->setRotation(90);
    arrow->setPosition(engine::Point(in.width / 2, y - arrowLength / 2));
    inner->addChild(arrow, 2);
    // Leaves 10 between the arrow's tip and the result frame, whose top edge is the final y.
    y -= arrowLength + 10;
    m_pResultFrame = place(inner, kFrameImage, engine::Point(0.5f, 1), engine::Point(in.width / 2, y), 2);

    // The three strips on the footer: the name, the cost, the money.
    const float footerHeight = footer->getContentSize().height;
    // Pointers to the members, so that the loop can store each new label in its own field. The
    // order here is the order from top to bottom.
    engine::TtfLabel** labels[] = {&m_pNameLabel, &m_pCostLabel, &m_pMoneyLabel};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* strip = spriteOf(kStripImage);
        const float stripHeight = strip->getContentSize().height;
        strip->setAnchorPoint(engine::Point(0, 0));
        // Stretches the strip to inner's width: a strip 200 wide in an inner of 400 gets 2. The
        // test avoids a division by zero when the image is missing and the sprite is empty.
        strip->setScaleX(strip->getContentSize().width > 0 ? in.width / strip->getContentSize().width : 1);
        strip->setOpacity(kStripOpacity);
        // Index 0 is the highest strip, with 1 between neighbours. With a footer 80 high and
        // strips of 30, the name stands at 80 + 60 + 2 * 31 = 202, the cost at 171 and the money
        // at 140.
        strip->setPosition(engine::Point(0, footerHeight + kButtonRow + (2 - i) * (stripHeight + 1)));
        inner->addChild(strip, 2);
        // The label sits on the strip's line, unscaled.
        *labels[i] = textLabel();
        (*labels[i])->setAnchorPoint(engine::Point(0, 0.5f));
        (*labels[i])->setPosition(
            engine::Point(i == 2 ? 110 : 20, strip->getPositionY() + stripHeight / 2));
        // Added to inner and not to the strip, whose horizontal scale and opacity are meant for
        // the image; the higher z keeps the text in front of it.
        inner->addChild(*labels[i], 3);
    }

    // The anchors point the buttons away from each other: the first ends 5 left of the menu's
    // origin and the second starts 5 right of it, which leaves a gap of 10.
    const struct {
        const char* caption;  // GBK
        void (JComPose::*callback)(engine::Object*);
        float anchorX;
        float x;
    } buttons[] = {
        {"合成", &JComPose::onClickCompose, 1, -5},
        {"一键合成", &JComPose::onClickOneKeyCompose, 0, 5},
    };
    engine::Menu* menu = engine::Menu::create();
    for (const auto& b : buttons) {
        engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
            kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf(b.caption), kButtonFont,
            engine::ObjectCallback(this, b.callback), true, 0, 2);
        // A button that cannot be made leaves its member null, which is why the code that enables
        // or disables the buttons tests them first.
        if (button == nullptr) continue;
        button->setAnchorPoint(engine::Point(b.anchorX, 0.5f));
        button->setPosition(engine::Point(b.x, 0));
        // Both start disabled, because a click sends m_nSelectedItemId and there is no selection
        // yet. A recipe or a recount enables them.
        button->setEnabled(false);
        menu->addChild(button);
        (b.callback == &JComPose::onClickCompose ? m_pComposeButton : m_pOneKeyButton) = button;
    }
    // The buttons stand on the footer, under the strips.
    menu->setPosition(engine::Point(footer->getContentSize().width / 2, kButtonRow / 2));
    footer->addChild(menu, 2);

    // ---- the bag side ----
    m_pRightPanel = place(this, kRightPanelImage, engine::Point(0, 0), engine::Point(back.width - 3, 0));
    const engine::Size right = m_pRightPanel->getContentSize();
    // The negative z draws the board behind the panel's own image, which then frames its edges.
    engine::Sprite* board = place(m_pRightPanel, kBoardImage, engine::Point(0, 0), kBoardPlace, -1);
    const engine::Size boardSize = board->getContentSize();
    // Its plate over the board's top edge, on the panel so that the panel's frame does not hide it.
    engine::Sprite* bagPlate = place(m_pRightPanel, kBagPlate, engine::Point(0.5f, 0.5f),
                                     engine::Point(kBoardPlace.x + boardSize.width / 2,
                                                   kBoardPlace.y + boardSize.height + 4), 1);
    addCaption(bagPlate, "材料栏");
    m_pBagArea = nineSliceOf(kBagAreaImage, kBagAreaSize);
    m_pBagArea->setAnchorPoint(engine::Point(0, 0));
    m_pBagArea->setPosition(engine::Point(0, 0));
    board->addChild(m_pBagArea);
    // The width is both sides less the overlap of 3; the height is the taller side, where the
    // background counts 2 more because it stands at y = 2. With a background of 480 by 600 and a
    // panel of 560 by 590 the page is 1037 by 602.
    setContentSize(engine::Size(back.width - 3 + right.width, right.height > back.height + 2 ? right.height
                                                                                          : back.height + 2));

    m_pSelectionFrame = spriteOf(kSelectionImage);
    // Retained because the frame moves from cell to cell and has no parent in between; without
    // this, detaching it in cleanLeftPanel could destroy it.
    m_pSelectionFrame->retain();
    m_pSelectionFrame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pSelectionFrame->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(0.5f), engine::FadeOut::create(0.5f))));
    m_pSelectionFrame->setVisible(false);
}

void JComPose::initBagPanel() {
    m_pBagMenu = qorUiVirtualMenu::create();
    // The menu is not added as a child here, so this reference keeps it alive. It gets its touches
    // by hand from touchBegan, touchMoved and touchEnded.
    m_pBagMenu->retain();
    m_nCurPage = 0;
    getMaterialInBag();
    // Whole pages plus one: no materials give 1 page, and exactly kCellsPerPage give 2, the second
    // one empty. The number is fixed here; later refills reuse the same cells.
    m_nPageCount = static_cast<int>(m_pMaterials->count()) / kCellsPerPage + 1;
    const int width = static_cast<int>(kBagAreaSize.width);
    // A single page needs neither scrolling nor an indicator, so its grid goes straight into the
    // bag area under kSingleGrid, the tag by which trimBag finds it.
    if (m_nPageCount == 1) {
        engine::Layer* grid = xpGeZiLayerFactor::createGameItemPackages(kColumns, kRows, 30, width, 15, 7);
        m_pBagArea->addChild(grid, 0, kSingleGrid);
        trimBag(1);
        return;
    }
    m_pScroll = qorUiScrollLayer::create();
    m_pScroll->setScrollType(1);
    m_pScroll->setTouchEnabled(true, false);
    m_pScroll->setAnchorPoint(engine::Point(0, 0));
    m_pScroll->setPosition(engine::Point(3, 0));
    engine::Size page;
    for (int i = 0; i < m_nPageCount; ++i) {
        engine::Layer* grid = xpGeZiLayerFactor::createGameItemPackages(kColumns, kRows, 30, width, 15, 7);
        page = grid->getContentSize();
        // Pages stand side by side, page 2 at twice the page width. The loop index is also the
        // grid's tag in the scroll layer, and trimBag looks it up by that.
        grid->setPosition(engine::Point(i * page.width, 0));
        m_pScroll->addChild(grid, 0, i);
    }
    m_pScroll->setClipPosition(engine::Point(0, 0));
    // The visible window is one grid in size. All the grids are made with the same arguments, so
    // the last one's size stands for any of them.
    m_pScroll->setClipContentSize(page);
    m_pScroll->setMagnetOperate(this, &JComPose::onPageTurn, true);
    m_pBagArea->addChild(m_pScroll);
    initBagPageNode(m_nPageCount);
    m_pScroll->autoCalContentSize();
}

void JComPose::initBagPageNode(int pages) {
    engine::Node* indicator = xpForgeCommon::createPageIndicator(pages, kMarkerTag);
    // Centres the indicator by its left edge: a panel 560 wide and an indicator of 100 give x =
    // 230.
    indicator->setPosition(
        engine::Point((m_pRightPanel->getContentSize().width - indicator->getContentSize().width) / 2, 50));
    m_pRightPanel->addChild(indicator, 1, kIndicatorTag);
    // The paged path collects its cells here, when the grids are already children of the scroll
    // layer; the single page calls trimBag itself.
    trimBag(pages);
}

// Found by tag at each call and not kept in a member. With a single page no indicator was added,
// so the result is null.
engine::Node* JComPose::getIndicator() const {
    return m_pRightPanel != nullptr ? m_pRightPanel->getChildByTag(kIndicatorTag) : nullptr;
}

void JComPose::onPageTurn(int page) {
    xpForgeCommon::movePageMarker(getIndicator(), page, kMarkerTag);
}

// Collects the cells of all pages into one list, page by page and row by row, so that a position
// in m_pCells runs through the whole bag.
void JComPose::trimBag(int pages) {
    if (m_pCells != nullptr) m_pCells->release();
    m_pCells = engine::Array::create();
    m_pCells->retain();
    for (int i = 0; i < pages; ++i) {
        engine::Node* grid = pages == 1 ? m_pBagArea->getChildByTag(kSingleGrid)
                                        : (m_pScroll != nullptr ? m_pScroll->getChildByTag(i) : nullptr);
        if (grid == nullptr) continue;
        for (int j = 0; j < kRows; ++j) {
            for (int k = 0; k < kColumns; ++k) {
                auto* cell = dynamic_cast<xpBeiBaoGeDes*>(grid->getChildByTag(j * kColumns + k));
                if (cell == nullptr) continue;
                // Changes the tag from a place within the page to a place within the bag: the
                // first cell of page 1 goes from 0 to kCellsPerPage. The lookup above needs the
                // old tags, so a second run over the same grids would not find the later pages'
                // cells.
                cell->setTag(i * kCellsPerPage + j * kColumns + k);
                cell->setState(0);
                cell->setType(0);
                // Ties the cell to the menu that touchEnded asks for the touched item, so that a
                // tap can be traced back to this cell.
                cell->setqorUiVirtualMenu(m_pBagMenu);
                m_pCells->addObject(cell);
            }
        }
    }
}

bool JComPose::isMaterial(TOVRA::GameItem* item) {
    if (item == nullptr) return false;
    // Accepts 0 and above, and -2. An id of -1 or -3 is turned down, as is a null item.
    const int info = item->getMatingInfoId();
    return info >= 0 || info == kNoCompoundInfo;
}

engine::Array* JComPose::getMaterialInBag() {
    engine::Array* materials = engine::Array::create();
    if (engine::Array* bag = TOVRA::Role::shareRole()->getBagItemList()) {
        for (engine::Object* object : *bag) {
            auto* item = dynamic_cast<TOVRA::GameItem*>(object);
            // An entry that is not a GameItem comes out of the cast as null, and isMaterial turns
            // it down.
            if (isMaterial(item)) materials->addObject(item);
        }
    }
    // The new list is retained before the old one is released. The member owns that reference, so
    // callers must not release the returned array.
    materials->retain();
    if (m_pMaterials != nullptr) m_pMaterials->release();
    m_pMaterials = materials;
    return m_pMaterials;
}

void JComPose::insert2BagCell() {
    if (m_pCells == nullptr) return;
    // All cells are emptied first. The fill below takes only cells in state 0, so leftovers from
    // the last fill would push the materials further back.
    for (engine::Object* object : *m_pCells) static_cast<xpBeiBaoGeDes*>(object)->setGeZiToNone(true);
    getMaterialInBag();
    unsigned int next = 0;
    for (engine::Object* object : *m_pMaterials) {
        // next never goes back, so each material lands behind the one before it and the cells keep
        // the order of the bag.
        while (next < m_pCells->count() &&
               static_cast<xpBeiBaoGeDes*>(m_pCells->objectAtIndex(next))->getState() != 0) {
            ++next;
        }
        // Materials past the last cell are not shown.
        if (next >= m_pCells->count()) break;
        static_cast<xpBeiBaoGeDes*>(m_pCells->objectAtIndex(next))
            ->setGeZiToOwn(static_cast<TOVRA::GameItem*>(object), false);
        ++next;
    }
}

void JComPose::onEnter() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Registered before the selection below, which sends a recipe request whose answer must find
    // this handler.
    net->registerHandleSegment(handlesegment_selector(&JComPose::SegmentHandler), this, kMainPlayer, 0);
    net->registerHandleSegment(handlesegment_selector(&JComPose::SegmentHandler), this, kMainOperation, 0);
    net->registerHandleSegment(handlesegment_selector(&JComPose::SegmentHandler), this, kMainError, 0);
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    // The bag may have changed while the page was away and its handler unregistered, so the cells
    // are refilled before the first is selected.
    insert2BagCell();
    ForcedSelectByIndex(0);
}

void JComPose::onExit() {
    // Undoes the three registrations of onEnter for this target, so that no message reaches a page
    // that is off the stage.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    // Answers that come while the page is away are not seen: the next visit asks afresh,
    // and a late answer then is a doubt.
    m_nRecipeOut = 0;
    m_nRecipeWanted = 0;
    unscheduleUpdate();
    xpForgeCommon::stopSuccess(m_pAnimation);
    qorUiTouchLayer::onExit();
}

// ---- selection and the recipe ----

void JComPose::ForcedSelectByIndex(int index) {
    // An index outside the cells is ignored and leaves the current selection as it is.
    if (m_pCells == nullptr || index < 0 || index >= static_cast<int>(m_pCells->count())) return;
    m_nCurPage = index / kCellsPerPage;
    onItemSelected(static_cast<xpBeiBaoGeDes*>(m_pCells->objectAtIndex(static_cast<unsigned int>(index))));
}

void JComPose::cleanLeftPanel() {
    m_pSelectionFrame->setVisible(false);
    // Detached without cleanup, so the blinking action started once in initBackGround goes on when
    // the frame is put on the next cell.
    m_pSelectionFrame->removeFromParentAndCleanup(false);
    for (engine::TtfLabel* label : {m_pCountLabel, m_pNameLabel, m_pCostLabel, m_pMoneyLabel}) label->setString("");
    m_pMaterialFrame->removeAllChildrenWithCleanup(true);
    m_pResultFrame->removeAllChildrenWithCleanup(true);
    // Disabled until the recipe of the new selection arrives; otherwise a click could compose
    // before its cost is shown.
    if (m_pComposeButton != nullptr) m_pComposeButton->setEnabled(false);
    if (m_pOneKeyButton != nullptr) m_pOneKeyButton->setEnabled(false);
}

void JComPose::onItemSelected(xpBeiBaoGeDes* cell) {
    // Runs before the test for an empty cell, so tapping one clears the panel. It also takes the
    // selection frame off its old cell, which must happen before addChild gives it a new parent.
    cleanLeftPanel();
    m_pSelectionFrame->setVisible(false);
    TOVRA::GameItem* item = cell != nullptr && cell->getState() != 0 ? cell->getGameItem() : nullptr;
    if (item == nullptr) return;
    // Set before the request goes out, because SegmentHandler and endRecipeRequest compare against
    // it to tell whether a recipe is still wanted.
    m_nSelectedItemId = item->getItemId();
    // A new selection may again ask once more after a stray reply.
    m_bRecipeAskedAgain = false;
    requestPLAYER_ItemCompoundDesc(item->getItemId());
    if (KTOVRA::CIcon* icon = KTOVRA::CIcon::create(item->m_nIconId)) {
        icon->setAnchorPoint(engine::Point(0.5f, 0.5f));
        icon->setPosition(middleOf(m_pMaterialFrame));
        m_pMaterialFrame->addChild(icon);
    }
    m_pSelectionFrame->setPosition(middleOf(cell));
    m_pSelectionFrame->setVisible(true);
    cell->addChild(m_pSelectionFrame, kSelectionZ);
}

int JComPose::leadingCount(const std::string& text) {
    // Reads the number at the start of the text: "12/3" gives 12, while "", "/3" and "-5" give 0.
    // The first character must be a digit, so strtol's own skipping of blanks and signs never
    // comes into play.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // Where long is wider than int, a larger number is held at INT_MAX instead of being cut to a
    // wrong or negative count.
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

void JComPose::receivePLAYER_ItemCompoundDescResult(PLAYER_ItemCompoundDescResult* recipe) {
    const std::string have = recipe->getHaveCountDesc();
    m_pCountLabel->setString(have.c_str());
    const int count = leadingCount(have);
    // Both limits are strict: a count equal to kComposeAbove leaves the button disabled. This
    // branch only enables, relying on cleanLeftPanel to have disabled both at selection.
    if (count > kComposeAbove && m_pComposeButton != nullptr) {
        m_pComposeButton->setEnabled(true);
        if (count > kOneKeyAbove && m_pOneKeyButton != nullptr) m_pOneKeyButton->setEnabled(true);
    }
    // A recipe can arrive again for the same selection without cleanLeftPanel in between; without
    // this a second icon would lie on the first.
    m_pResultFrame->removeAllChildrenWithCleanup(true);
    if (KTOVRA::CIcon* icon = KTOVRA::CIcon::create(recipe->getItemIconId())) {
        icon->setAnchorPoint(engine::Point(0.5f, 0.5f));
        icon->setPosition(middleOf(m_pResultFrame));
        m_pResultFrame->addChild(icon);
    }
    m_pNameLabel->setString((qorUtil::atu_rtStr("合成道具：") + recipe->getItemName()).c_str());
    m_pCostLabel->setString((qorUtil::atu_rtStr("合成消耗：") + recipe->getItemCompoundDesc()).c_str());
    m_pMoneyLabel->setString(recipe->getNeedMoney().c_str());
}

void JComPose::reflashMaterialCount() {
    if (m_pMaterials != nullptr) {
        for (engine::Object* object : *m_pMaterials) {
            auto* item = static_cast<TOVRA::GameItem*>(object);
            // Looks for the selected material in the list that insert2BagCell has just rebuilt.
            // The first item with that id sets the count and the buttons.
            if (item->getItemId() != m_nSelectedItemId) continue;
            const int count = item->getCount();
            m_pCountLabel->setString((std::to_string(count) + "/" + std::to_string(kComposeTakes)).c_str());
            // The buttons follow what is left, as the recipe set them.
            if (m_pComposeButton != nullptr) m_pComposeButton->setEnabled(count > kComposeAbove);
            if (m_pOneKeyButton != nullptr) m_pOneKeyButton->setEnabled(count > kOneKeyAbove);
            return;
        }
    }
    // The selected material is used up, so the panel is cleared and the first cell selected. When
    // that cell is empty too, the panel stays clear.
    cleanLeftPanel();
    ForcedSelectByIndex(0);
}

// ---- compose ----

void JComPose::requestPLAYER_ItemCompound(int compoundId, signed char once) {
    auto* request = new PLAYER_ItemCompound();
    request->setCompoundId(compoundId);
    request->setOnce(once);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void JComPose::requestPLAYER_ItemCompoundDesc(int itemId) {
    // While a request is out, the id is only noted, and a later one replaces it. Selecting 5, 7
    // and 9 quickly sends 5, notes 7 and then 9; once 5 is answered, 9 is asked and 7 never is.
    if (m_nRecipeOut != 0) {
        m_nRecipeWanted = itemId;
        return;
    }
    m_nRecipeWanted = 0;
    auto* request = new PLAYER_ItemCompoundDesc();
    request->setItemId(itemId);
    // Only a request that goes out is answered: a lost link drops it unanswered.
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    NetSocketConnection* connection = net->getNetSocketConnection();
    const bool queued = connection != nullptr && connection->getIsNetEffect();
    // Without a working connection m_nRecipeOut stays 0, so the next selection is free to ask at
    // once and need not wait for the time-out.
    if (queued) {
        m_nRecipeOut = itemId;
        m_nRecipeSentAt = engine::Clock::getInstance().millis();
    }
    net->sendRequest(request);
}

void JComPose::endRecipeRequest() {
    // Both fields are cleared before asking again; with m_nRecipeOut still set, the request would
    // only be noted and not sent.
    m_nRecipeOut = 0;
    const int wanted = m_nRecipeWanted;
    m_nRecipeWanted = 0;
    // A noted material is asked for only while it is still the selected one.
    if (wanted != 0 && wanted == m_nSelectedItemId) requestPLAYER_ItemCompoundDesc(wanted);
}

void JComPose::update(float /*dt*/) {
    if (m_nRecipeOut == 0) return;
    const int64_t waited = engine::Clock::getInstance().millis() - m_nRecipeSentAt;
    // A negative wait means the clock was set back. It counts as expired, since otherwise the
    // request could block the following ones for a long time.
    if (waited >= 0 && waited < kRecipeTimeOutMillis) return;
    engine::log("JComPose: the recipe of material %d did not come; it is asked no longer", m_nRecipeOut);
    endRecipeRequest();
}

void JComPose::onClickCompose(engine::Object* /*sender*/) {
    // Both buttons send the selected item's id; they differ only in the flag, 0 here and 1 for the
    // other.
    requestPLAYER_ItemCompound(m_nSelectedItemId, 0);
}

void JComPose::onClickOneKeyCompose(engine::Object* /*sender*/) {
    requestPLAYER_ItemCompound(m_nSelectedItemId, 1);
}

void JComPose::receivePLAYER_ItemCompoundResult(PLAYER_ItemCompoundResult* result) {
    // The message is shown on success and on failure alike, the animation on success only. The
    // count is not touched here; it follows in receiveItemChange.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), kFloatingText);
    if (result->getSuccess()) beginAniPlay();
}

void JComPose::beginAniPlay() {
    xpForgeCommon::playSuccess(m_pAnimation, this, sptanicallfunc_selector(&JComPose::AniFinish));
}

void JComPose::AniFinish() {
    // Called when the success animation ends, so that its last picture does not stay over the
    // material frame.
    if (m_pAnimation != nullptr) m_pAnimation->setVisible(false);
}

// ---- messages ----

bool JComPose::SegmentHandler(AbstractData* message) {
    // The handler returns true only for a message the page has applied; refused, dropped and
    // foreign ones return false.
    if (message == nullptr) return false;
    const int main = message->getMainType();
    const int sub = message->getSubType();
    if (main == kMainOperation && sub == kSubGetItem) {
        auto* items = dynamic_cast<OPERATION_GetItem*>(message);
        // A battle's items are the message processor's.
        if (items == nullptr || items->getFromBattle() == kFromBattle) return false;
        receiveItemChange(items);
        return true;
    }
    // A refused recipe request is answered by its failure.
    if (KTOVRA::isRequestFailed(message, kMainPlayer, kSubRecipeRequest)) {
        // Ends the wait at once instead of leaving it to the time-out in update, and sends the
        // noted request if there is one.
        if (m_nRecipeOut != 0) endRecipeRequest();
        return false;
    }
    if (main != kMainPlayer) return false;
    if (sub == kSubRecipe) {
        auto* recipe = dynamic_cast<PLAYER_ItemCompoundDescResult*>(message);
        if (recipe == nullptr) return false;
        // The recipe names no material: it answers the one request out.
        if (m_nRecipeOut == 0) {
            // A reply twice or late: the panel may show it for the wrong material. The buttons
            // wait for a fresh answer.
            engine::log("JComPose: a recipe nobody asked for is dropped; the buttons wait for a fresh one");
            if (m_pComposeButton != nullptr) m_pComposeButton->setEnabled(false);
            if (m_pOneKeyButton != nullptr) m_pOneKeyButton->setEnabled(false);
            // At most one extra request per selection, so repeated stray replies cannot set off an
            // endless series of requests.
            if (m_nSelectedItemId != 0 && !m_bRecipeAskedAgain) {
                m_bRecipeAskedAgain = true;
                requestPLAYER_ItemCompoundDesc(m_nSelectedItemId);
            }
            return false;
        }
        // Copied first, because endRecipeRequest clears m_nRecipeOut and may already set it to the
        // next material.
        const int asked = m_nRecipeOut;
        // Asked for the same material again meanwhile: this answer serves both.
        if (m_nRecipeWanted == asked) m_nRecipeWanted = 0;
        endRecipeRequest();
        // The selection moved on while the request was out. Showing this recipe would put one
        // material's cost beside another's icon.
        if (asked != m_nSelectedItemId) {
            engine::log("JComPose: the recipe of material %d came after %d was selected; it is dropped", asked,
                        m_nSelectedItemId);
            return false;
        }
        receivePLAYER_ItemCompoundDescResult(recipe);
        return true;
    }
    if (sub == kSubComposeResult) {
        auto* result = dynamic_cast<PLAYER_ItemCompoundResult*>(message);
        if (result == nullptr) return false;
        receivePLAYER_ItemCompoundResult(result);
        return true;
    }
    return false;
}

void JComPose::receiveItemChange(OPERATION_GetItem* message) {
    // The order is binding: the role's bag changes first, then the cells and m_pMaterials are
    // rebuilt from it, and only then can the count be read from that list.
    receiveOPERATION_GetItem(message);
    insert2BagCell();
    reflashMaterialCount();
}

// ---- taps ----

bool JComPose::touchBegan(engine::Touch* touch) {
    // A touch counts as a tap until its travel reaches kTapReach; the sums must start at 0 for
    // every touch.
    m_bTap = true;
    m_fTravelX = 0;
    m_fTravelY = 0;
    m_tStartPoint = convertTouchToNodeSpace(touch);
    m_tCurPoint = m_tStartPoint;
    m_pBagMenu->touchBegan(touch);
    return true;
}

void JComPose::touchMoved(engine::Touch* touch) {
    m_tCurPoint = convertTouchToNodeSpace(touch);
    // The distance from the start is added at every move.
    m_fTravelX += std::fabs(m_tCurPoint.x - m_tStartPoint.x);
    m_fTravelY += std::fabs(m_tCurPoint.y - m_tStartPoint.y);
    // The sums grow with every move event: offsets of 2, 3 and 3 add up to 8 though the finger is
    // only 3 away. Once cleared, the flag stays false until the next touch, so returning to the
    // start does not make a tap.
    if (m_fTravelX >= kTapReach || m_fTravelY >= kTapReach) m_bTap = false;
    m_pBagMenu->touchMoved(touch);
}

void JComPose::touchEnded(engine::Touch* touch) {
    // The touched item is read and used before the menu is told that the touch has ended. A drag,
    // such as one that turns the page, selects nothing.
    engine::MenuItem* item = m_pBagMenu->getSelectedItem();
    if (m_bTap && item != nullptr) onItemSelected(xpBeiBaoGeDes::getGeZiOf(item));
    m_pBagMenu->touchEnded(touch);
}

void JComPose::receiveOPERATION_GetItem(OPERATION_GetItem* message) {
    // Repeats SegmentHandler's battle test, so that a direct call keeps the rule as well.
    if (message == nullptr || message->getFromBattle() == kFromBattle) return;
    // A copy of the list: it shares the message's elements.
    DynArray<DynArray<signed char> > elements = message->getItems();
    for (int i = 0; i < elements.length(); ++i) {
        DynArray<signed char> element = elements[i];
        // An empty element has no kind byte, so it is skipped before element[0] is read.
        if (element.length() <= 0) continue;
        bool applied = false;
        for (const AppliedKind& entry : kAppliedKinds) {
            if (entry.kind != element[0]) continue;
            entry.apply(element);
            applied = true;
            break;
        }
        // Kinds without an entry in the table are left to the general processor, so no element
        // with content is passed over.
        if (!applied) CQProtocolProcessor::applyItemElement(element);
    }
}
