/*
 * Builds the chapter window when it first enters the scene and keeps it in step with one shared
 * value, the combined chapter-and-copy key held in the overview data. A tap goes from the touch
 * handlers to the current chapter's virtual menu, which reports back through selectChange or
 * selectSame; a page change rewrites the chapter part of the key. Page ids and chapter menus are
 * parallel lists, so an index found in one is used in the other. The roulette counts positions
 * among the enabled buttons, while the menus count all of theirs, and the choosing code converts
 * between the two. The delegates have to be set before the window enters the scene, because
 * building reads the overview through them.
 */
#include "ui/copy/huanxiangLayer00.h"

#include <string>

#include "CopyRecords.h"
#include "MAGICCOPY.h"
#include "ProtocolCreator.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeSprite.h"
#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/copy/IHuanxianComDelegate.h"
#include "ui/copy/IHuanxiangBTDelegate.h"
#include "ui/copy/huanxiangButtons.h"
#include "ui/copy/huanxiangSaiziMove.h"
#include "ui/copy/huanxiang_chapterData.h"
#include "ui/copy/huanxiang_comData.h"
#include "ui/copy/huanxiang_copyData.h"

namespace {

// Passed along with presses and with the enter call, so that the button delegate can tell which
// window they came from.
constexpr int kWindowTag = 0;
const engine::Size kWindowSize(878, 394);
const char* const kFontGroup = "幻象";
const engine::Color3 kRouletteColour(251, 203, 120);
constexpr float kRouletteTextSize = 20;
// Space between a caption and the value that follows it on the same line.
constexpr float kLabelGap = 16;
constexpr float kDayY = 211;
// The copy buttons: four a row, centres 218.2 apart from 114.7, rows 182 apart from 292.
constexpr int kPerRow = 4;
constexpr float kFirstX = 114.7f;
constexpr float kStepX = 218.2f;
constexpr float kFirstY = 292;
constexpr float kStepY = 182;
// The selected look's highlight, hidden for a moment when a copy is chosen.
constexpr int kBlinkTag = 17;
constexpr float kBlinkSeconds = 0.5f;
const char* const kBadgeImages[] = {
    "ui/n_fubeng/n_huanxiangzhisen13_1.png", "ui/n_fubeng/n_huanxiangzhisen13_2.png",
    "ui/n_fubeng/n_huanxiangzhisen13_3.png", "ui/n_fubeng/n_huanxiangzhisen13_4.png",
    "ui/n_fubeng/n_huanxiangzhisen13_5.png",
};
// Has to equal the number of entries in kBadgeImages, since it caps the index into that array.
constexpr int kBadges = 5;
const char* const kLitStar = "ui/n_fubeng/n_huanxiangzhisen9.png";
const char* const kDarkStar = "ui/n_fubeng/n_huanxiangzhisen8.png";
constexpr int kStars = 5;

// The words a copy's name may hold and the button picture of each, in the order they are tried.
struct NameImage {
    const char* word;
    const char* image;
};
const NameImage kNameImages[] = {
    {"勇气", "ui/n_fubeng/n_huanxiangzhisen14_01.png"}, {"智慧", "ui/n_fubeng/n_huanxiangzhisen14_02.png"},
    {"爱情", "ui/n_fubeng/n_huanxiangzhisen14_03.png"}, {"信仰", "ui/n_fubeng/n_huanxiangzhisen14_04.png"},
    {"怜悯", "ui/n_fubeng/n_huanxiangzhisen14_05.png"}, {"恐惧", "ui/n_fubeng/n_huanxiangzhisen14_06.png"},
    {"无畏", "ui/n_fubeng/n_huanxiangzhisen14_07.png"}, {"力量", "ui/n_fubeng/n_huanxiangzhisen14_08.png"},
};

// Type, size and colour all come from the font pool's setting for the key, within the one group
// this window uses.
engine::TtfLabel* fontLabel(const char* key, const std::string& text) {
    const qorFontSetting setting = qorFontPool::sharedFontPool()->getFontSetting(kFontGroup, key);
    engine::TtfLabel* label =
        engine::TtfLabel::create(text.c_str(), setting.getFontType(), setting.getFontSize());
    label->setColor(setting.getFontColor());
    return label;
}

// Falls back to an empty sprite when the picture cannot be made, so callers can position, tag and
// animate the result without a null check.
engine::Sprite* pictureOrEmpty(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

}  // namespace

// ---- one copy button ----------------------------------------------------------------------

copyBtCreate::copyBtCreate(huanxiang_copyData* copy, const char* image)
    : CQCommonNodeCreate(image, image, image, 0), m_pCopy(copy), m_strImage(image != nullptr ? image : "") {
    // The copy is held for the factory's own lifetime and let go in the destructor; a null copy is
    // allowed and gives a button without badge or stars.
    if (m_pCopy != nullptr) m_pCopy->retain();
    setSurTTFCreateDelegate(this);
}

copyBtCreate::~copyBtCreate() {
    if (m_pCopy != nullptr) m_pCopy->release();
}

// Offsets are measured from the button's centre, which is why the layer has zero size. A null copy
// yields an empty layer and not null, because createSelNode adds the result to its container
// without checking it.
engine::Node* copyBtCreate::createSurTTFNode() {
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize(engine::Size(0, 0));
    if (m_pCopy == nullptr) return layer;
    const int grade = m_pCopy->getCurGrade();
    if (grade > 0) {
        // A grade past the last badge shows the last one.
        const int badge = grade > kBadges ? kBadges : grade;
        if (engine::Sprite* sprite = engine::Sprite::create(kBadgeImages[badge - 1])) {
            sprite->setAnchorPoint(engine::Point(0, 0));
            sprite->setPosition(-100, 45);
            layer->addChild(sprite);
        }
    }
    // The first getCopyWeekStar() stars are lit and the rest dark. Their x runs -63, -31, 1, 33,
    // 65, so the row sits about the centre; a count above five lights all five.
    for (int i = 0; i < kStars; ++i) {
        if (engine::Sprite* star =
                engine::Sprite::create(i < m_pCopy->getCopyWeekStar() ? kLitStar : kDarkStar)) {
            star->setPosition(-63 + 32 * i, -90);
            layer->addChild(star);
        }
    }
    return layer;
}

engine::Node* copyBtCreate::createSelNode() {
    if (m_strImage.empty()) return nullptr;
    qorSpeSprite* picture = qorSpeSprite::create(m_strImage);
    if (picture == nullptr) return nullptr;
    const engine::Size size = picture->getContentSize();
    // The overlay is laid out around a centre point, so it goes into a container placed at the
    // middle of the picture and not straight onto its corner origin.
    engine::Sprite* container = engine::Sprite::create();
    container->addChild(createSurTTFNode());
    container->setPosition(size.width / 2, size.height / 2);
    picture->addChild(container);
    if (engine::Sprite* highlight = engine::Sprite::create(huanxiangLayer00::kHighlightImage)) {
        highlight->setPosition(size.width / 2 - 1, size.height / 2);
        // Without this tag selectChange would not find the highlight and the blink would be
        // skipped.
        highlight->setTag(kBlinkTag);
        picture->addChild(highlight);
    }
    return picture;
}

// ---- making ---------------------------------------------------------------------------------

huanxiangLayer00* huanxiangLayer00::create() {
    huanxiangLayer00* window = new huanxiangLayer00();
    window->init();
    window->autorelease();
    return window;
}

// Sets up what has to exist before the window is built: the roulette, the list of chapter menus,
// the movable highlight and the converted name words. The three retained objects are released in
// the destructor.
huanxiangLayer00::huanxiangLayer00() {
    m_pSaizi = huanxiangSaiziMove::create();
    m_pSaizi->retain();
    m_pSaizi->setSaiziMoveDelegate(this);
    addChild(m_pSaizi);
    m_pChapterMenus = engine::Array::createWithCapacity(16);
    m_pChapterMenus->retain();
    m_pHighlight = pictureOrEmpty(kHighlightImage);
    m_pHighlight->retain();
    for (const NameImage& entry : kNameImages)
        m_vNameImages.emplace_back(qorUtil::atu_rtStr(entry.word), entry.image);
}

// The roulette and the menus hold a pointer back to this window and may be retained elsewhere, so
// that pointer is cleared before they are released; otherwise a later callback could reach a
// destroyed window.
huanxiangLayer00::~huanxiangLayer00() {
    m_pSaizi->setSaiziMoveDelegate(nullptr);
    m_pSaizi->release();
    for (engine::Object* object : *m_pChapterMenus)
        static_cast<qorUiVirtualMenu*>(object)->setMenuDelegate(nullptr);
    m_pChapterMenus->release();
    m_pHighlight->release();
}

void huanxiangLayer00::onEnter() {
    huanxiangBaseWindow::onEnter();
    setTouchEnabled(true, false);
    // Entering the scene again must not build a second set of children, so later entries just turn
    // touch and the frame update back on.
    if (!m_bBuilt) {
        m_bBuilt = true;
        build();
    }
    scheduleUpdate();
}

void huanxiangLayer00::onExit() {
    unscheduleUpdate();
    huanxiangBaseWindow::onExit();
}

// The order matters: the upData_ methods return early while their label or menu is null, so each
// is called after what it fills has been made, and the copy is selected last because that needs
// the chapter menus from buildPages.
void huanxiangLayer00::build() {
    setIsNeedBg(true);
    setIsNeedBackButton(false);
    initComponent();
    setTag(kWindowTag);
    setContentSize(kWindowSize);
    // Without a delegate or overview the window is still built: the texts stay empty, there are no
    // pages, and the chest is made with item id -1.
    huanxiang_comData* overview = getComDelegate() != nullptr ? getComDelegate()->getComData() : nullptr;
    huanxiang_chapterData* chapter = currentChapter();

    const engine::ObjectCallback press(this, &huanxiangLayer00::onClickDown);
    engine::MenuItemSprite* store = createBT_XUKONGBAOWU(press);
    store->setPosition(148, -255);
    engine::MenuItemSprite* chest =
        createBT_BAOXIAN(chapter != nullptr ? chapter->getCurRewardItemId() : -1, press);
    chest->setPosition(-200, -250);
    engine::MenuItemSprite* hidden = createBT_YINCANFUBENG(press);
    hidden->setPosition(-363, -243);
    engine::MenuItemSprite* freeChoice = createBT_SHIGUANGFENGXI(press);
    freeChoice->setPosition(-168, -255);
    freeChoice->setVisible(false);
    engine::MenuItemSprite* random = createBT_SHIKONGSAIZI(press);
    random->setPosition(0, -255);
    random->setVisible(false);
    const char* enterImage = "ui/n_gongyong/n_jiemian20.png";
    engine::MenuItemSprite* enter =
        CQCommonClass::createMenuItemForButton(enterImage, enterImage, enterImage, qorUtil::atu_rtBuf("进入"),
                                               "ui/n_fnt_font/anniu1.fnt", press, false, 0, 1);
    // upData_enter finds the button by this tag to enable or disable it.
    enter->setTag(huanxiangButtons::kEnterTag);
    enter->setPosition(330, -255);
    m_pMenu = engine::Menu::create(store, chest, hidden, freeChoice, random, enter, nullptr);
    m_pMenu->setTag(kMenuTag);
    m_pMenu->setPosition(0, 0);
    addChild(m_pMenu);

    engine::TtfLabel* rouletteText =
        engine::TtfLabel::create(overview != nullptr ? qorServerText::cut(overview->getRandomDesc()).c_str() : "",
                                 qorUtil::getFontNameChinese(), kRouletteTextSize);
    rouletteText->setColor(kRouletteColour);
    rouletteText->setAnchorPoint(engine::Point(0.5f, 0));
    rouletteText->setTag(kRouletteTextTag);
    // Anchored at its bottom centre, the text stands 2 units above the top edge of the random
    // button.
    rouletteText->setPosition(random->getPositionX(),
                              random->getPositionY() + random->getContentSize().height / 2 + 2);
    rouletteText->setVisible(false);
    addChild(rouletteText);

    engine::TtfLabel* starCaption = fontLabel("幻星", qorUtil::atu_rtStr("本周幻星"));
    starCaption->setAnchorPoint(engine::Point(0, 0.5f));
    starCaption->setPosition(-400, 213);
    addChild(starCaption);
    m_pWeekStarLabel = fontLabel("幻星", "");
    m_pWeekStarLabel->setAnchorPoint(engine::Point(0, 0.5f));
    // The caption is anchored at its left edge, so its full width plus the gap gives the start of
    // the number.
    m_pWeekStarLabel->setPosition(-400 + starCaption->getContentSize().width + kLabelGap, 213);
    addChild(m_pWeekStarLabel);
    upData_huanXinNum();

    engine::TtfLabel* superCaption = fontLabel("幻象", qorUtil::atu_rtStr("今日幻象"));
    superCaption->setPosition(255, 212);
    addChild(superCaption);
    m_pSuperCopyLabel = fontLabel("幻象", "");
    m_pSuperCopyLabel->setAnchorPoint(engine::Point(0, 0.5f));
    // This caption is placed by its middle, so half its width is added here where the star line
    // adds the whole.
    m_pSuperCopyLabel->setPosition(255 + superCaption->getContentSize().width / 2 + kLabelGap, 212);
    addChild(m_pSuperCopyLabel);
    upData_superCopy();

    // Neither label gets a position here, because upData_daytimes lays out the pair once the
    // number's width is known.
    m_pDayTitleLabel = fontLabel("幻象", qorUtil::atu_rtStr("剩余次数"));
    addChild(m_pDayTitleLabel);
    m_pDayCountLabel = fontLabel("幻象", "");
    addChild(m_pDayCountLabel);
    upData_daytimes();

    buildPages();
    upData_enter();
    upData_selCurCopy(true);
}

// Makes the scroll layer, one page per chapter in the overview's order, and the two arrows. The
// arrows start hidden and update decides when they show.
void huanxiangLayer00::buildPages() {
    m_pPages = qorUiScrollLayer::create();
    m_pPages->setTag(kPagesTag);
    m_pPages->setPosition(-442, -192);
    m_pPages->setClipPosition(engine::Point(0, 0));
    // The width works out at 878 - 6 + 8 = 880, the same as kPageWidth, so exactly one page fits
    // in the clip.
    m_pPages->setClipContentSize(engine::Size(kWindowSize.width - 6 + 8, kPageHeight));
    m_pPages->setScrollType(1);
    m_pPages->setTouchEnabled(true, false);
    m_pPages->setMagnetOperate(this, &huanxiangLayer00::onPageChange, true);
    addChild(m_pPages);
    huanxiang_comData* overview = getComDelegate() != nullptr ? getComDelegate()->getComData() : nullptr;
    engine::Array* chapters = overview != nullptr ? overview->getChapterDataArr() : nullptr;
    if (chapters != nullptr) {
        for (engine::Object* object : *chapters) {
            auto* chapter = static_cast<huanxiang_chapterData*>(object);
            engine::Node* page = buildPage(chapter);
            // The number of ids stored so far is this page's index, so the id is pushed after the
            // position is set: the first page lies at 0, the second at 880, the third at 1760.
            page->setPosition(static_cast<float>(m_vChapterIds.size()) * kPageWidth, 0);
            m_vChapterIds.push_back(chapter->getChapterId());
            m_pPages->addChild(page);
        }
    }
    // The content size is worked out after the pages are in and before the jump to the current
    // chapter's page, which is named by its tag, the chapter id.
    m_pPages->autoCalContentSize();
    if (huanxiang_chapterData* chapter = currentChapter()) m_pPages->scrollToPage(chapter->getChapterId());

    engine::Sprite* left = pictureOrEmpty(kArrowImage);
    // One picture serves both arrows and is mirrored for the left one.
    left->setFlipX(true);
    left->setPosition(-306, 0);
    left->setTag(kLeftArrowTag);
    left->setVisible(false);
    left->runAction(createArrowAction(false));
    addChild(left);
    engine::Sprite* right = pictureOrEmpty(kArrowImage);
    right->setPosition(436, 0);
    right->setTag(kRightArrowTag);
    right->setVisible(false);
    right->runAction(createArrowAction(true));
    addChild(right);
}

// Adds the page's menu to m_pChapterMenus as a side effect. It has to run once per chapter in page
// order, since getCurChapterMenu looks menus up by page index. A chapter without a copy array
// still gets an empty menu, which keeps the indexes aligned.
engine::Node* huanxiangLayer00::buildPage(huanxiang_chapterData* chapter) {
    engine::Layer* page = engine::Layer::create();
    // The chapter id as tag is what scrollToPage, onPageChange and upData_CopyData know the page
    // by.
    page->setTag(chapter->getChapterId());
    page->setContentSize(engine::Size(kPageWidth, kPageHeight));
    qorUiVirtualMenu* menu = qorUiVirtualMenu::create();
    menu->setIsRadioBT(true);
    menu->setMenuDelegate(this);
    engine::Array* copies = chapter->getCopyDataArr();
    if (copies != nullptr) {
        int i = 0;
        for (engine::Object* object : *copies) {
            engine::MenuItemSprite* item = createCopyDataItem(static_cast<huanxiang_copyData*>(object));
            // Column is i % 4 and row is i / 4. Copy 5 gives column 1, row 1: x = 114.7 + 218.2 =
            // 332.9 and y = 292 - 182 = 110.
            item->setPosition(kFirstX + kStepX * static_cast<float>(i % kPerRow),
                              kFirstY - kStepY * static_cast<float>(i / kPerRow));
            page->addChild(item);
            // The button is in two places, the page that draws it and the menu that chooses it, so
            // replacing it means changing both.
            menu->addItem(item);
            ++i;
        }
    }
    m_pChapterMenus->addObject(menu);
    return page;
}

std::string huanxiangLayer00::findNamePath(const std::string& name) const {
    engine::log("fdafda==%s", name.c_str());
    // The first word found anywhere in the name wins, so a name holding two of the words gets the
    // picture of the one listed earlier.
    for (const auto& entry : m_vNameImages) {
        if (name.find(entry.first) != std::string::npos) return entry.second;
    }
    return kPlainCopyImage;
}

engine::MenuItemSprite* huanxiangLayer00::createCopyDataItem(huanxiang_copyData* copy) {
    const std::string image = findNamePath(copy->getCopyName());
    // The factory is a local object passed by address, so it must not be used after this method
    // returns.
    copyBtCreate factory(copy, image.c_str());
    engine::MenuItemSprite* item = CQCommonClass::qorCreateMenuItemForButton(
        &factory, engine::ObjectCallback(this, &huanxiangLayer00::onClickCopy), true);
    item->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The copy id as tag lets the menus find a button by copy, and selectChange reads it back as
    // the new choice.
    item->setTag(copy->getCopyId());
    // A closed copy's button stays in the menu's list but is left out of the roulette's count.
    item->setEnabled(copy->getIsOpen());
    return item;
}

// ---- frames and touches ---------------------------------------------------------------------

void huanxiangLayer00::update(float /*dt*/) {
    if (!isVisible()) return;
    // The index comes from the chapter in the stored key, not from the scroll position. With three
    // pages, index 0 shows the right arrow, 1 both and 2 the left; -1 shows neither.
    const int index = getCurChapterIndex();
    const int pages = static_cast<int>(m_vChapterIds.size());
    if (engine::Node* left = getChildByTag(kLeftArrowTag)) left->setVisible(index > 0);
    if (engine::Node* right = getChildByTag(kRightArrowTag))
        right->setVisible(index >= 0 && index < pages - 1);
}

bool huanxiangLayer00::touchBegan(engine::Touch* /*touch*/) {
    return qorUiVirtualMenu::isVisible(this);
}

void huanxiangLayer00::touchEnded(engine::Touch* touch) {
    // While the pages move, or have just moved, the end of the touch belongs to a swipe and must
    // not choose a copy.
    if (m_pPages == nullptr || m_pPages->isMoving() || m_pPages->getIsJustMoving()) return;
    // The menu does its hit test in touchBegan, so it is given the touch at its end, once it is
    // known to be a tap.
    if (qorUiVirtualMenu* menu = getCurChapterMenu()) menu->touchBegan(touch);
}

// ---- choosing -------------------------------------------------------------------------------

void huanxiangLayer00::selectChange(engine::MenuItem* item) {
    auto* sprite = dynamic_cast<engine::MenuItemSprite*>(item);
    if (sprite != nullptr && sprite->getSelectedImage() != nullptr) {
        if (engine::Node* blink = sprite->getSelectedImage()->getChildByTag(kBlinkTag)) {
            // A Show still pending from an earlier choice would bring the highlight back before
            // the new half second is over.
            blink->stopAllActions();
            blink->setVisible(false);
            blink->runAction(
                engine::Sequence::create(engine::Delay::create(kBlinkSeconds), engine::Show::create()));
        }
    }
    huanxiang_comData* overview = getComDelegate() != nullptr ? getComDelegate()->getComData() : nullptr;
    if (overview == nullptr || item == nullptr) return;
    // The key is stored first, because both the request and upData_enter read it back from the
    // overview.
    overview->setCurSelCopyIdComplex(
        CopyRecords::withMagicCopyIndex(overview->getCurSelCopyIdComplex(), item->getTag()));
    if (auto* choice = dynamic_cast<MAGICCOPY_SelectCurCopyInForbidRandom*>(ProtocolCreator::New(105, 11))) {
        choice->setSelCopyId(overview->getCurSelCopyIdComplex());
        qorNetConnect::sharedNetConnect()->sendRequest(choice);
    }
    upData_enter();
}

void huanxiangLayer00::selectSame(engine::MenuItem* /*item*/) {
    if (getBTDelegate() != nullptr) getBTDelegate()->onClickDown_ENTER(kWindowTag);
}

void huanxiangLayer00::onClickDown(engine::Object* item) {
    if (getBTDelegate() != nullptr) getBTDelegate()->onClickDown(item, kWindowTag);
}

// Empty because a copy is chosen through the virtual menu, which reports to selectChange and
// selectSame; the button factory still gets a callback.
void huanxiangLayer00::onClickCopy(engine::Object* /*item*/) {}

void huanxiangLayer00::onPageChange(int pageTag) {
    huanxiang_comData* overview = getComDelegate() != nullptr ? getComDelegate()->getComData() : nullptr;
    if (overview == nullptr) return;
    // The page tag is the chapter id. It has to be in the key before upData_baoXian runs, which
    // picks the chest's reward through currentChapter.
    overview->setCurSelCopyIdComplex(
        CopyRecords::withMagicChapterId(overview->getCurSelCopyIdComplex(), pageTag));
    upData_baoXian();
}

// ---- updates --------------------------------------------------------------------------------

huanxiang_chapterData* huanxiangLayer00::currentChapter() const {
    huanxiang_comData* overview = getComDelegate() != nullptr ? getComDelegate()->getComData() : nullptr;
    if (overview == nullptr) return nullptr;
    const int chapterId = CopyRecords::magicChapterId(overview->getCurSelCopyIdComplex());
    // No chapter chosen names no chapter here (the lookup's -1 would give the first).
    return chapterId == -1 ? nullptr : overview->getChapterDataByID(chapterId);
}

void huanxiangLayer00::upData_huanXinNum() {
    huanxiang_comData* overview = getComDelegate() != nullptr ? getComDelegate()->getComData() : nullptr;
    if (m_pWeekStarLabel == nullptr || overview == nullptr) return;
    m_pWeekStarLabel->setString(std::to_string(overview->getWeekStar()).c_str());
}

// Shows getCurDayNum() minus getDayNum(), so 5 and 2 show 3, then centres title and number as one
// line about x = 0.
void huanxiangLayer00::upData_daytimes() {
    huanxiang_comData* overview = getComDelegate() != nullptr ? getComDelegate()->getComData() : nullptr;
    if (m_pDayTitleLabel == nullptr || m_pDayCountLabel == nullptr || overview == nullptr) return;
    m_pDayCountLabel->setString(std::to_string(overview->getCurDayNum() - overview->getDayNum()).c_str());
    // Measured after the new text is set, because the number's width changes with its digits.
    const float w1 = m_pDayTitleLabel->getContentSize().width;
    const float w2 = m_pDayCountLabel->getContentSize().width;
    m_pDayTitleLabel->setAnchorPoint(engine::Point(0, 0.5f));
    m_pDayCountLabel->setAnchorPoint(engine::Point(0, 0.5f));
    // With widths 80 and 20 the line is 80 + 16 + 20 = 116 wide: the title starts at -58, the
    // number at 38, and the line ends at 58.
    m_pDayTitleLabel->setPosition(-(w1 + kLabelGap + w2) / 2, kDayY);
    m_pDayCountLabel->setPosition(m_pDayTitleLabel->getPositionX() + w1 + kLabelGap, kDayY);
}

void huanxiangLayer00::upData_superCopy() {
    if (m_pSuperCopyLabel == nullptr) return;
    huanxiang_chapterData* chapter = currentChapter();
    huanxiang_copyData* copy =
        chapter != nullptr ? chapter->getCopyDataByID(chapter->getSuperCopyId()) : nullptr;
    // Sets an empty text when there is no chapter or no such copy, so the name of an earlier
    // chapter's copy does not stay on screen.
    m_pSuperCopyLabel->setString(copy != nullptr ? qorServerText::cutName(copy->getCopyName()).c_str() : "");
}

void huanxiangLayer00::upData_enter() {
    huanxiang_comData* overview = getComDelegate() != nullptr ? getComDelegate()->getComData() : nullptr;
    if (m_pMenu == nullptr || overview == nullptr) return;
    auto* enter = dynamic_cast<engine::MenuItem*>(m_pMenu->getChildByTag(huanxiangButtons::kEnterTag));
    if (enter == nullptr) return;
    const int key = overview->getCurSelCopyIdComplex();
    // Entering needs both halves of the key; a chapter without a chosen copy leaves the button
    // disabled.
    enter->setEnabled(CopyRecords::magicChapterId(key) != -1 && CopyRecords::magicCopyIndex(key) != -1);
}

// Brings the current menu in line with the key. A copy part of -1 clears the selection, and a copy
// that has no button in this chapter leaves the selection as it was.
void huanxiangLayer00::upData_selCurCopy(bool noAnimation) {
    huanxiang_comData* overview = getComDelegate() != nullptr ? getComDelegate()->getComData() : nullptr;
    qorUiVirtualMenu* menu = getCurChapterMenu();
    if (overview == nullptr || menu == nullptr) return;
    const int copyId = CopyRecords::magicCopyIndex(overview->getCurSelCopyIdComplex());
    if (copyId == -1) {
        menu->setCurSelectItemByIndex(-1);
        return;
    }
    engine::MenuItem* chosen = menu->getMenuItemByTag(copyId);
    if (chosen == nullptr) return;
    const std::vector<engine::MenuItem*> enabled = enabledItems(menu);
    int place = -1;
    for (size_t i = 0; i < enabled.size(); ++i) {
        if (enabled[i] == chosen) place = static_cast<int>(i);
    }
    // The roll runs over the enabled buttons; a chosen copy outside them is selected at once.
    if (noAnimation || place < 0) {
        // The menu wants a position among all its buttons, not among the enabled ones, hence the
        // lookup in the full list.
        menu->setCurSelectItemByIndex(menu->getItemArray()->indexOfObject(chosen));
        return;
    }
    // The start gives the roulette its first position and the number of enabled buttons; the end
    // then names the result by its place among those same buttons.
    setSaiziStart();
    setSaiziEnd(place);
}

void huanxiangLayer00::upData_saiziDes(const std::string& text) {
    auto* label = dynamic_cast<engine::TtfLabel*>(getChildByTag(kRouletteTextTag));
    // The text is set only when it differs, so repeated calls with the same words leave the label
    // alone.
    if (label != nullptr && text != label->getString()) label->setString(text.c_str());
}

// The chest is replaced, not altered, because its reward item is given when it is made.
void huanxiangLayer00::upData_baoXian() {
    if (m_pMenu == nullptr) return;
    engine::Node* old = m_pMenu->getChildByTag(huanxiangButtons::kChestTag);
    // The position is copied before the old chest is removed, since the node may be gone
    // afterwards; with no old chest the one used in build applies.
    const engine::Point at = old != nullptr ? old->getPosition() : engine::Point(-200, -250);
    if (old != nullptr) old->removeFromParentAndCleanup(true);
    huanxiang_chapterData* chapter = currentChapter();
    engine::MenuItemSprite* chest =
        createBT_BAOXIAN(chapter != nullptr ? chapter->getCurRewardItemId() : -1,
                         engine::ObjectCallback(this, &huanxiangLayer00::onClickDown));
    chest->setPosition(at);
    m_pMenu->addChild(chest);
}

void huanxiangLayer00::upData_CopyData(huanxiang_copyData* copy, int chapterId, int copyId) {
    if (copy == nullptr || m_pPages == nullptr) return;
    qorUiVirtualMenu* menu = getCurChapterMenu(getCurChapterIndex(chapterId));
    engine::Node* page = nullptr;
    for (engine::Node* child : m_pPages->getChildren()) {
        // The scroll layer's own mover node is among the children and is skipped, so that its tag
        // cannot be taken for a chapter id.
        if (child != m_pPages->getMover() && child->getTag() == chapterId) page = child;
    }
    if (menu == nullptr || page == nullptr) return;
    engine::MenuItem* old = menu->getMenuItemByTag(copyId);
    if (old == nullptr) return;
    engine::Array* items = menu->getItemArray();
    const int place = items->indexOfObject(old);
    const bool wasSelected = menu->getSelectedItem() == old;
    const engine::Point at = old->getPosition();
    // Removing the button from the list and from its page may drop the last references to it, so
    // it is held until both are done.
    old->retain();
    if (wasSelected) {
        IQorUiVirtualMenuDelegate* delegate = menu->getMenuDelegate();
        // The selection is cleared and later restored with the delegate off; otherwise
        // selectChange could run, rewrite the key and send a request though the player chose
        // nothing.
        menu->setMenuDelegate(nullptr);
        menu->setCurSelectItemByIndex(-1);
        menu->setMenuDelegate(delegate);
    }
    items->removeObject(old);
    old->removeFromParentAndCleanup(true);
    old->release();
    engine::MenuItemSprite* item = createCopyDataItem(copy);
    item->setPosition(at);
    // The new button keeps the old one's place among the copies.
    items->insertObject(item, static_cast<unsigned int>(place));
    page->addChild(item);
    if (wasSelected) {
        IQorUiVirtualMenuDelegate* delegate = menu->getMenuDelegate();
        menu->setMenuDelegate(nullptr);
        // The new button was inserted at the old index, so that same index selects it; this has to
        // come after the insertion.
        menu->setCurSelectItemByIndex(place);
        menu->setMenuDelegate(delegate);
    }
}

void huanxiangLayer00::upData_CopyData_openOrClose(huanxiang_copyData* copy, int chapterId, int copyId) {
    qorUiVirtualMenu* menu = getCurChapterMenu(getCurChapterIndex(chapterId));
    if (copy == nullptr || menu == nullptr) return;
    // Changes the existing button in place, without rebuilding its badge or stars. It also changes
    // how many buttons the next roulette run covers.
    if (engine::MenuItem* item = menu->getMenuItemByTag(copyId)) item->setEnabled(copy->getIsOpen());
}

void huanxiangLayer00::setIsFreeChoice(bool flag) {
    huanxiang_comData* overview = getComDelegate() != nullptr ? getComDelegate()->getComData() : nullptr;
    if (overview != nullptr && overview->getIsForbidRandom() != flag) overview->setIsForbidRandom(flag);
}

bool huanxiangLayer00::saiziIsMoving() const {
    return m_pSaizi->getIsMove();
}

void huanxiangLayer00::upData_chose() {
    huanxiang_comData* overview = getComDelegate() != nullptr ? getComDelegate()->getComData() : nullptr;
    qorUiVirtualMenu* menu = getCurChapterMenu();
    if (overview == nullptr || menu == nullptr) return;
    if (CopyRecords::magicCopyIndex(overview->getCurSelCopyIdComplex()) < 0) return;
    engine::MenuItem* item = menu->getSelectedItem();
    if (item == nullptr || item->getParent() == nullptr) return;
    // One highlight is shared by all pages. The window's own reference keeps it alive between
    // parents, and passing false keeps its actions.
    m_pHighlight->removeFromParentAndCleanup(false);
    m_pHighlight->setPosition(item->getPosition());
    // It joins the button's own parent, so the button's position can be used unchanged.
    item->getParent()->addChild(m_pHighlight);
}

// ---- roulette -------------------------------------------------------------------------------

std::vector<engine::MenuItem*> huanxiangLayer00::enabledItems(qorUiVirtualMenu* menu) {
    std::vector<engine::MenuItem*> out;
    if (menu == nullptr) return out;
    for (engine::Object* object : *menu->getItemArray()) {
        auto* item = static_cast<engine::MenuItem*>(object);
        if (item->isEnabled()) out.push_back(item);
    }
    return out;
}

void huanxiangLayer00::setSaiziStart() {
    qorUiVirtualMenu* menu = getCurChapterMenu();
    const std::vector<engine::MenuItem*> enabled = enabledItems(menu);
    // The run begins at the first enabled button when nothing is selected or the selected button
    // is disabled.
    int start = 0;
    for (size_t i = 0; menu != nullptr && i < enabled.size(); ++i) {
        if (enabled[i] == menu->getSelectedItem()) start = static_cast<int>(i);
    }
    m_pSaizi->setStepOne(start, static_cast<int>(enabled.size()));
}

void huanxiangLayer00::setSaiziEnd(int index) {
    m_pSaizi->setStepTwo(index);
}

void huanxiangLayer00::saizeSetCurSel(int index) {
    selectEnabled(index);
}

// Turns a place among the enabled buttons back into a place in the whole menu. If the first of
// four buttons is disabled, index 1 means the third button, which is menu index 2.
void huanxiangLayer00::selectEnabled(int index) {
    qorUiVirtualMenu* menu = getCurChapterMenu();
    const std::vector<engine::MenuItem*> enabled = enabledItems(menu);
    // A missing menu gives an empty list, so this test also returns before the null menu would be
    // used.
    if (index < 0 || index >= static_cast<int>(enabled.size())) return;
    menu->setCurSelectItemByIndex(menu->getItemArray()->indexOfObject(enabled[static_cast<size_t>(index)]));
}

// ---- lookups --------------------------------------------------------------------------------

int huanxiangLayer00::getCurChapterIndex(int chapterId) const {
    for (size_t i = 0; i < m_vChapterIds.size(); ++i) {
        if (m_vChapterIds[i] == chapterId) return static_cast<int>(i);
    }
    return -1;
}

int huanxiangLayer00::getCurChapterIndex() const {
    if (m_vChapterIds.empty()) return -1;
    huanxiang_comData* overview = getComDelegate() != nullptr ? getComDelegate()->getComData() : nullptr;
    if (overview == nullptr) return -1;
    return getCurChapterIndex(CopyRecords::magicChapterId(overview->getCurSelCopyIdComplex()));
}

qorUiVirtualMenu* huanxiangLayer00::getCurChapterMenu(int index) const {
    // Accepts the -1 that the index lookups return and answers null, so callers can chain the two
    // and test just the menu.
    if (index < 0 || index >= static_cast<int>(m_pChapterMenus->count())) return nullptr;
    return static_cast<qorUiVirtualMenu*>(m_pChapterMenus->objectAtIndex(static_cast<unsigned int>(index)));
}
