/*
 * Builds the daily routine screen and keeps its cards, description and enter button in step with
 * the selection held by KRoutineData. The frame is laid out once in init, while onInitPage fills
 * the page nodes on the page layer's call. A tap on a card stores the new selection first and then
 * rebuilds the text below from it. Entering passes a row of checks, from the touch lock to the
 * entry file, and the first that fails ends it. The list has to be loaded before the screen is
 * created, because the pages are counted only in init.
 */
#include "ui/task/KRoutineLayer.h"

#include <cstdio>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Json.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "platform/WUtil.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeShader.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/DownloadImage.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRABg.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiPageScrollLayer.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/task/KRoutineData.h"

namespace {

// Takes the kind off a tag and leaves the id: card tag 0x2000007 & 0xFFFFFF gives id 7.
constexpr int kLowBits = 0xFFFFFF;
// The top byte of kTagFrame, 0x3000000 >> 24 = 3; the two must change together, or setSelectedItem
// no longer finds the frames to hide.
constexpr int kKindFrame = 3;
constexpr float kPageHeight = 288;
constexpr const char* kArrowImage = "ui/commoncopy/n_fuben01.png";
constexpr const char* kMainScene = "CQMainSceneLayer";

// Drops the pending picture downloads under the node: a page refilled
// before the screen is on stage never sees its old pictures leave it.
void cancelDownloads(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        // The search has to go down the whole tree: a picture hangs under the card's image, which
        // hangs under the card, which hangs under the page.
        if (dynamic_cast<KTOVRA::DownloadImage*>(child) != nullptr) qorNetResMgr::sharedResMgr()->cancleCallBack(child);
        cancelDownloads(child);
    }
}

// Moves by dx in 0.3 s and back, forever.
void swing(engine::Node* node, float dx) {
    // The way back is the exact reverse, so each round of 0.6 s ends where it began and the arrow
    // does not drift.
    engine::MoveBy* out = engine::MoveBy::create(0.3f, engine::Point(dx, 0));
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(out, out->reverse())));
}

// A rich text hanging from the top left of a plain node of its size.
engine::Node* richBlock(const std::string& text, const qorFontSetting& font, const engine::Color3& colour) {
    qorHyperTextLayer* rich = qorHyperTextLayer::create(text.c_str(), 586, font.getFontType(), font.getFontSize(), true);
    rich->setTextColor(colour);
    rich->setText(text.c_str());
    engine::Node* holder = engine::Node::create();
    // initUiDes stacks the blocks by their content height, so a holder without the text's size
    // would let the next block overlap it.
    holder->setContentSize(rich->getContentSize());
    holder->setAnchorPoint(engine::Point(0, 1));
    holder->addChild(rich);
    return holder;
}

engine::TtfLabel* label(const std::string& text, const qorFontSetting& font, float size) {
    engine::TtfLabel* line = engine::TtfLabel::create(text.c_str(), font.getFontType(), size);
    if (line != nullptr) line->setColor(font.getFontColor());
    return line;
}

}  // namespace

KRoutineLayer* KRoutineLayer::create() {
    return qorNewInitedLayer<KRoutineLayer>();
}

// The size of 18 serves the rich text blocks only; the plain labels share the font and colour but
// are given their own size.
KRoutineLayer::KRoutineLayer() {
    m_tFontSetting.setFontSize(18);
    m_tFontSetting.setFontType(qorUtil::getFontNameChinese());
    m_tFontSetting.setFontColor(engine::Color3(51, 12, 6));
}

bool KRoutineLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    const engine::Size screen = KTOVRA::getScreenSize();
    setPosition(engine::Point(screen.width / 2, screen.height / 2));

    engine::Node* box = KTOVRA::createCommonBgForBox("");
    if (box == nullptr) return false;
    // The box supplies the measure: the positions inside the title background are worked out from
    // its size.
    const engine::Size b = box->getContentSize();
    engine::Node* title = KTOVRA::createCommonBgForTitle(qorUtil::atu_rtBuf("日常"));
    if (title == nullptr) return false;
    title->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(title);

    m_pContent = engine::Node::create();
    m_pContent->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pContent->setPosition(engine::Point(0, -12));
    title->addChild(m_pContent);
    KTOVRA::placeSprite(title, "ui/commoncopy/n_fuben05.png", engine::Point(0.5f, 0), engine::Point(b.width / 2, 5), -1);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    title->addChild(menu, 100);
    m_pMenu = menu;
    engine::Sprite* exitNormal = engine::Sprite::create("ui/n_gongyong/n_jiemian07.png");
    engine::Sprite* exitSelected = engine::Sprite::create("ui/n_gongyong/n_jiemian07.png");
    if (exitNormal != nullptr && exitSelected != nullptr) {
        engine::MenuItemSprite* exit = engine::MenuItemSprite::create(
            exitNormal, exitSelected, nullptr, engine::ObjectCallback(this, &KRoutineLayer::onClickExitButton));
        // The touch area doubles round the picture, which keeps its size inside the window.
        KTOVRA::setMenuItemSpriteSizeScale(exit, 2);
        exit->setPosition(engine::Point(b.width - 56, b.height - 38));
        menu->addChild(exit);
    }

    KTOVRA::placeSprite(m_pContent, "ui/routine/n_richang4.png", engine::Point(0.5f, 0), engine::Point(b.width / 2, 28));
    // The cards end 76 below the top edge and the page is 32 in from either side. With a box of
    // 960 by 640, pageY is 640 - 76 - 288 = 276 and the width is 896, so the page runs from x 32
    // to 928.
    const float pageY = b.height - 76 - kPageHeight;
    const float pageWidth = b.width - 64;
    m_pPageLayer = KUiPageScrollLayer::create();
    m_pPageLayer->setAnchorPoint(engine::Point(0, 0));
    m_pPageLayer->setOrientation(2);
    m_pPageLayer->setTag(kTagPageLayer);
    m_pPageLayer->setInitPageCallback(this, &KRoutineLayer::onInitPage);
    m_pPageLayer->setPosition(engine::Point(32, pageY));
    // onInitPage spaces the cards by this size, so the size and the callback must both be set
    // before the layer fills its first page.
    m_pPageLayer->setContentSize(engine::Size(pageWidth, kPageHeight));
    m_pContent->addChild(m_pPageLayer);

    const int items = static_cast<int>(KRoutineData::shareData()->getItemDatas().size());
    // Rounds up, so a part-filled page counts: 9 entries give (9 + 3) / 4 = 3 pages, 8 give 2 and
    // none gives 0.
    m_nPageCount = (items + kCardsPerPage - 1) / kCardsPerPage;
    if (engine::Sprite* left = KTOVRA::placeSprite(m_pContent, kArrowImage, engine::Point(0.5f, 0.5f),
                                      engine::Point(32, pageY + kPageHeight / 2))) {
        // The one arrow picture points right; mirroring it makes the left arrow.
        left->setScaleX(-1);
        left->setTag(kTagLeftArrow);
        left->setVisible(false);
        swing(left, -4);
    }
    if (engine::Sprite* right = KTOVRA::placeSprite(m_pContent, kArrowImage, engine::Point(0.5f, 0.5f),
                                       engine::Point(32 + pageWidth, pageY + kPageHeight / 2))) {
        right->setTag(kTagRightArrow);
        // A first guess that only rules out an empty list; onTurnPage then sets the arrow by the
        // page shown, and hides it when there is a single page.
        right->setVisible(m_nPageCount >= 1);
        swing(right, 4);
    }
    engine::Node* des = engine::Node::create();
    des->setTag(kTagDes);
    des->setPosition(engine::Point(0, 0));
    // The description gets all the height left under the cards, and initUiDes places its time line
    // from the top of this area.
    des->setContentSize(engine::Size(b.width, pageY));
    m_pContent->addChild(des);

    m_pPageLayer->setPageCountMax(m_nPageCount);
    m_pPageLayer->setCurPageIndex(0);
    initUiDes();

    const char* big = KTOVRA::getResBigButton();
    engine::MenuItemSprite* enter = CQCommonClass::createMenuItemForButton(
        big, big, big, qorUtil::atu_rtBuf("进入"), "ui/n_fnt_font/anniu1.fnt",
        engine::ObjectCallback(this, &KRoutineLayer::onClickEnterButton), true, 0, 1);
    if (enter != nullptr) {
        enter->setTag(kTagEnter);
        enter->setPosition(engine::Point(770, 104));
        menu->addChild(enter);
    }
    return true;
}

void KRoutineLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    // The flag and the badge are cleared as a pair, as NotifyRoleLevelChanged sets them; without
    // the heads-up layer only the flag is cleared.
    KRoutineData::shareData()->setNotifyFlag(false);
    if (auto* hud = dynamic_cast<CQMainSceneLayer*>(qorGameMgr::sharedGameMgr()->getLayer(kMainScene))) {
        hud->setFuncNotifyFlag(KRoutineData::kRoutineFuncId, false);
    }
}

void KRoutineLayer::update(float dt) {
    // The lock runs down only through this call, so the enter button stays dead for as long as
    // updates do not come.
    m_touchLock.runtime(dt);
    const int fix = m_pPageLayer->getFixPageIndex();
    // The last index starts at -1, so the first page reported, 0, already counts as a turn and
    // puts the arrows right.
    if (fix != m_nLastPageIndex) {
        m_nLastPageIndex = fix;
        onTurnPage(fix);
    }
}

void KRoutineLayer::onTurnPage(int index) {
    // With no pages both arrows are still hidden from init, and there is nothing to turn.
    if (m_nPageCount < 1) return;
    if (engine::Node* left = m_pContent->getChildByTag(kTagLeftArrow)) left->setVisible(index > 0);
    if (engine::Node* right = m_pContent->getChildByTag(kTagRightArrow)) {
        right->setVisible(index < m_nPageCount - 1);
    }
}

void KRoutineLayer::onInitPage(engine::Node* page, void* pageIndex) {
    const int index = KUiPageScrollLayer::pageIndexOf(pageIndex);
    // The old tag is the page's former index and names its touch group, so it must be read before
    // the new index overwrites it. Otherwise the wrong group would be removed below and the old
    // cards would keep taking taps.
    const int oldTag = page->getTag();
    page->setTag(index);
    // Must come before the children are removed, while the pictures can still be found under the
    // page.
    cancelDownloads(page);
    page->removeAllChildrenWithCleanup(true);
    m_pPageLayer->removeMenuItemsByTag(oldTag);
    // A negative index asks for a blank page: the old content is gone and nothing replaces it.
    if (index < 0) return;
    KUiMenuItems* touches = KUiMenuItems::create();
    touches->setTag(index);
    m_pPageLayer->addMenuItems(touches);

    const engine::Size c = KTOVRA::getImageSize(kCardImage);
    const engine::Size s = m_pPageLayer->getContentSize();
    // Four cards leave five equal gaps, cut to whole units. With a page 800 wide and cards 180
    // wide the gap is (800 - 720) / 5 = 16 and the step 196, so the cards start at 16, 212, 408
    // and 604.
    const int gap = static_cast<int>((s.width - kCardsPerPage * c.width) / (kCardsPerPage + 1));
    const int step = static_cast<int>(c.width + static_cast<float>(gap));
    float x = static_cast<float>(gap);
    const float y = s.height / 2;
    KRoutineData* data = KRoutineData::shareData();
    const std::vector<int> ids = data->getItemIds();
    // The second bound ends the last page early: with 9 entries, page 2 would cover 8 to 11 but
    // stops after 8.
    for (int i = kCardsPerPage * index; i < kCardsPerPage * (index + 1) && i < static_cast<int>(ids.size()); ++i) {
        const int id = ids[static_cast<size_t>(i)];
        const KRoutineData::ItemData* item = data->getItemData(id);
        if (item == nullptr) continue;
        // Worked out once per fill, so a card keeps its look until its page is filled again, even
        // if the entry opens meanwhile. The enter button asks afresh.
        const bool open = checkItemIsOpen(id).empty();
        engine::MenuItem* card =
            engine::MenuItem::create(engine::ObjectCallback(this, &KRoutineLayer::onClickListItem));
        card->setContentSize(c);
        card->setTag(kTagCard + id);
        card->setAnchorPoint(engine::Point(0, 0.5f));
        card->setPosition(engine::Point(x, y));
        page->addChild(card);
        // The card is in two places, under the page to be drawn and in the touch group to be
        // tapped, which is why a refill has to clear both.
        touches->addItem(card);
        x += static_cast<float>(step);

        engine::Sprite* image = KTOVRA::placeSprite(card, kCardImage, engine::Point(0.5f, 0.5f),
                                       engine::Point(c.width / 2, c.height / 2));
        // When the card image cannot be loaded, the card itself carries the picture, frame and
        // labels, so the entry still shows.
        engine::Node* holder = image != nullptr ? static_cast<engine::Node*>(image) : card;
        KTOVRA::DownloadImage* picture = KTOVRA::DownloadImage::create(item->getIconId(), 1, nullptr, !open);
        picture->setAnchorPoint(engine::Point(0.5f, 0));
        picture->setPosition(engine::Point(c.width / 2, 10));
        // The order is picture at -2, selection frame at -1, then the name and level on top.
        holder->addChild(picture, -2);
        if (engine::Sprite* frame = KTOVRA::placeSprite(holder, "ui/routine/n_richang5.png", engine::Point(0.5f, 0),
                                           engine::Point(c.width / 2, 10), -1)) {
            frame->setTag(kTagFrame);
            frame->setVisible(false);
        }
        if (engine::BitmapFontLabel* name =
                engine::BitmapFontLabel::create(qorServerText::cutName(item->getName()).c_str(), "ui/n_fnt_font/fubiaoti8.fnt")) {
            name->setPosition(engine::Point(c.width / 2, 242));
            holder->addChild(name);
        }
        char level[24];
        std::snprintf(level, sizeof level, "%d", item->getActiveLevel());
        // An active level of 30 reads "30级".
        const std::string levelText = level + qorUtil::atu_rtStr("级");
        if (engine::BitmapFontLabel* mark =
                engine::BitmapFontLabel::create(levelText.c_str(), "ui/n_fnt_font/fubiaoti3.fnt")) {
            mark->setAnchorPoint(engine::Point(1, 0));
            mark->setPosition(engine::Point(c.width - 32, 32));
            holder->addChild(mark);
        }
        // Only the look changes: a grey card still takes taps, so its description can be read, and
        // the enter button then says why it is closed.
        if (!open) {
            qorSpeShader::sharedSpeShader()->setShaderType(card, true, qorSpeShader::kGrayShader);
        }
    }
}

// Moves the selection frame to the card of that id and stores the id. The card has to be on a page
// that is currently built; when it is not, the stored selection stays as it was.
void KRoutineLayer::setSelectedItem(int id) {
    std::vector<engine::Node*> frames;
    KCocoUi::findNodesByType(m_pPageLayer, kKindFrame, frames);
    for (engine::Node* frame : frames) frame->setVisible(false);
    engine::Node* card = KCocoUi::findNodeByTag(m_pPageLayer, kTagCard + id, false);
    if (card == nullptr) return;
    // The frame tag is the same on every card, so the search starts from the card and not from the
    // page layer.
    if (engine::Node* frame = KCocoUi::findNodeByTag(card, kTagFrame, false)) frame->setVisible(true);
    KRoutineData::shareData()->setSelectedItemId(id);
}

void KRoutineLayer::onClickListItem(engine::Object* sender) {
    auto* card = dynamic_cast<engine::Node*>(sender);
    if (card == nullptr) return;
    const int id = card->getTag() & kLowBits;
    // Read before setSelectedItem overwrites it; afterwards every tap would look like a tap on the
    // chosen card.
    const int before = KRoutineData::shareData()->getSelectedItemId();
    setSelectedItem(id);
    initUiDes();
    const double now = qorUtil::getCurrentTime();
    // Both conditions count: taps on one card at 1000 and 1400 ms are 400 apart and enter, while a
    // quick tap on a different card only selects it.
    if (id == before && now - m_dLastTapTime < kDoubleTapMs) onClickEnterButton(nullptr);
    m_dLastTapTime = now;
}

// Rebuilds the whole area from the stored selection, so it must run after the selection has
// changed. Without a selected entry the area is left empty.
void KRoutineLayer::initUiDes() {
    engine::Node* area = m_pContent->getChildByTag(kTagDes);
    if (area == nullptr) return;
    area->removeAllChildrenWithCleanup(true);
    const KRoutineData::ItemData* item = KRoutineData::shareData()->getSelectedItemData();
    if (item == nullptr) return;
    const engine::Size size = area->getContentSize();
    if (engine::TtfLabel* time = label(qorServerText::cut(item->getTimeDes()), m_tFontSetting, 24)) {
        time->setPosition(engine::Point(size.width / 2, size.height - 14));
        area->addChild(time);
    }
    KUiScrollLayer* scroll = KUiScrollLayer::create();
    scroll->setContentSize(engine::Size(586, 168));
    scroll->setPosition(engine::Point(52, 42));
    area->addChild(scroll);
    std::vector<engine::Node*> nodes;
    nodes.push_back(label(qorUtil::atu_rtStr("【游戏说明】"), m_tFontSetting, 22));
    nodes.push_back(
        richBlock("    " + qorServerText::cut(item->getItemDes()), m_tFontSetting, engine::Color3(100, 38, 0)));
    nodes.push_back(engine::Sprite::create("ui/routine/n_richang6.png"));
    nodes.push_back(label(qorUtil::atu_rtStr("【奖励物品】"), m_tFontSetting, 22));
    nodes.push_back(
        richBlock("    " + qorServerText::cut(item->getAwardDes()), m_tFontSetting, engine::Color3(150, 0, 0)));
    // One under the other from the top, left-aligned, for the layer to move as one block.
    float y = 0;
    for (engine::Node* node : nodes) {
        // A label or picture that could not be made is passed over and takes no space, so the rest
        // close up.
        if (node == nullptr) continue;
        node->setAnchorPoint(engine::Point(0, 1));
        node->setPosition(engine::Point(0, y));
        scroll->addNode(node);
        // y grows upwards, so each block starts lower by the height of the one before plus 4:
        // heights of 26 and 100 put the first three blocks at 0, -30 and -134.
        y -= node->getContentSize().height + 4;
    }
    scroll->fixNodesWithPadding(4);
}

std::string KRoutineLayer::checkItemIsOpen(int id) {
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    // With the guide closed every id passes, even one the list does not hold, so a caller has to
    // check for the entry itself.
    if (guide->isCloseGuide()) return std::string();
    const KRoutineData::ItemData* item = KRoutineData::shareData()->getItemData(id);
    if (item == nullptr) return qorUtil::atu_rtStr("请先点选要进入的选项!");
    bool open = false;
    switch (id) {
        // Ids 0 to 2 follow the guide's menu state and ignore the entry's active level; they share
        // the message at the end.
        case 0: open = guide->getMenuItemState(304); break;
        case 1: open = guide->getMenuItemState(4601); break;
        case 2: open = guide->getMenuItemState(302); break;
        case 3: {
            // The world boss: its icon flag 1 means it is not on.
            const DynArray<signed char>& flags = TOVRA::Role::shareRole()->m_arrRewardIconShow;
            // The length test keeps the index in range; a shorter array counts as open.
            if (flags.length() > 2 && flags[2] == 1) return qorUtil::atu_rtStr("世界BOSS未开启!");
            return std::string();
        }
        default: {
            // The opening level itself is enough: for an entry of level 30 a role at 30 passes,
            // while one at 29 is told the level it needs.
            if (TOVRA::Role::shareRole()->getLevel() >= item->getActiveLevel()) return std::string();
            char text[64];
            std::snprintf(text, sizeof text, "此功能%d级开放!", item->getActiveLevel());
            return qorUtil::atu_rtStr(text);
        }
    }
    return open ? std::string() : qorUtil::atu_rtStr("未达到开启条件!");
}

void KRoutineLayer::onClickEnterButton(engine::Object* /*sender*/) {
    if (m_touchLock.isDisable()) return;
    KRoutineData* data = KRoutineData::shareData();
    const int id = data->getSelectedItemId();
    // The selection starts at -1 and stays there while no list with entries has been loaded, so
    // this covers a tap on enter with nothing chosen.
    if (id < 0) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("请先点选要进入的游戏!"));
        return;
    }
    // Needed in addition to checkItemIsOpen, which returns early when the guide is closed and
    // would let an id without an entry through.
    if (data->getItemData(id) == nullptr) return;
    const std::string why = checkItemIsOpen(id);
    if (!why.empty()) {
        KTOVRA::popupNotify(why.c_str());
        return;
    }
    std::string name;
    int zOrder = 0;
    bool fade = true;
    // Looked up before any layer is touched, so an activity without a screen gives a message and
    // leaves this one open.
    if (!getEntryByItemId(id, name, zOrder, fade)) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("此功能暂未开放, 敬请期待!"));
        return;
    }
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->popLayer(kName, true);
    manager->pushLayer(name, zOrder, fade);
    m_touchLock.setDisable(kLockSeconds);
}

void KRoutineLayer::onClickExitButton(engine::Object* /*sender*/) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->popLayer(kName, true);
    // Leaving this way puts no other screen up, so the main layer is made visible again here.
    manager->setLayerVisable(kMainScene, true);
}

// Walks the array until the first object with the id, so a later duplicate has no effect. Elements
// that are not objects are skipped.
bool KRoutineLayer::getEntryByItemId(int id, std::string& name, int& zOrder, bool& fade) {
    const char* path = WUtil::GetAllFilePath(kEntryFile);
    engine::json::Node* doc = path != nullptr ? qorUtil::createJson(path) : nullptr;
    bool found = false;
    if (doc != nullptr && doc->type == engine::json::TypeArray) {
        for (engine::json::Node* entry = doc->child; entry != nullptr && !found; entry = entry->next) {
            if (entry->type != engine::json::TypeObject) continue;
            const engine::json::Node* key = engine::json::getObjectItem(entry, "id");
            // A missing or non-numeric id counts as -1, which onClickEnterButton never asks for,
            // as it turns negative ids away first.
            const int entryId = key != nullptr && key->type == engine::json::TypeNumber ? key->valueint : -1;
            if (entryId != id) continue;
            const engine::json::Node* screen = engine::json::getObjectItem(entry, "name");
            const engine::json::Node* z = engine::json::getObjectItem(entry, "zOrder");
            const engine::json::Node* fadeIn = engine::json::getObjectItem(entry, "fade");
            // The string copies the text, so the name stays valid after the document is freed
            // below. A missing name still counts as found and comes back empty.
            name = screen != nullptr && screen->type == engine::json::TypeString ? screen->valuestring : "";
            zOrder = z != nullptr && z->type == engine::json::TypeNumber ? z->valueint : 0;
            // Only the number 1 means fade; a missing or non-numeric value falls back to 1, while
            // 0 or 2 turns it off.
            fade = (fadeIn != nullptr && fadeIn->type == engine::json::TypeNumber ? fadeIn->valueint : 1) == 1;
            found = true;
        }
    }
    engine::json::free(doc);
    return found;
}
