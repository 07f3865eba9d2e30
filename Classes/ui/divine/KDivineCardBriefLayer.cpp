/*
 * Builds the star-card catalogue once, in init, and afterwards answers its two buttons. init lays
 * out the frame, the panel with the scroll layer and the text node, then lets initUiBriefNode fill
 * the first and initUiBriefText the second, so both nodes must exist before those calls. The cards
 * are taken from m_pData as it stands at that moment; a catalogue that arrives later is not drawn
 * unless initUiBriefNode is called again.
 */
#include "ui/divine/KDivineCardBriefLayer.h"

#include <cstdio>
#include <string>

#include "AbstractData.h"
#include "engine/platform/Json.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"
#include "ui/divine/KDivineCard.h"
#include "ui/divine/KDivineData.h"
#include "ui/divine/KPrayNavigation.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRABg.h"
#include "ui/klib/KUiScrollLayer.h"

namespace {

constexpr const char* kPlayScreen = "KDivinePlayLayer";
constexpr float kPanelWidth = 846;
constexpr float kPanelHeight = 376;
constexpr float kTextSize = 18;
// The first explanation line keeps the label's default colour; the lines after it get this one.
const engine::Color3 kLaterLineColour(150, 0, 0);
// The rows of the catalogue: how many cards, and the row's middle.
struct CatalogueRow {
    int cards;
    float y;
};
// 7 + 6 + 5 + 4 = 22, which must stay equal to kCatalogueSize: initUiBriefNode checks the
// catalogue against that size once and then indexes it by these rows. The row's index also picks
// its header picture, and the rows lie 128 apart.
const CatalogueRow kRows[] = {{7, 64}, {6, -64}, {5, -192}, {4, -320}};

}  // namespace

KDivineCardBriefLayer* KDivineCardBriefLayer::create() {
    return qorNewInitedLayer<KDivineCardBriefLayer>();
}

KDivineCardBriefLayer::KDivineCardBriefLayer() : KDivineScreen(kName, kTextSize, engine::Color3(51, 12, 6), false) {}

bool KDivineCardBriefLayer::init() {
    if (!KDivineScreen::init()) return false;
    // box serves for its size b alone and is not added to the screen; what is shown hangs under
    // frame, at positions worked out from b.
    engine::Node* box = KTOVRA::createCommonBgForBox("");
    engine::Node* frame = KTOVRA::createCommonBgForTitle(qorUtil::atu_rtBuf("卡牌介绍"));
    if (box == nullptr || frame == nullptr) return false;
    const engine::Size b = box->getContentSize();
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(frame);
    if (KTOVRA::placeSprite(frame, "ui/commoncopy/n_fuben05.png", engine::Point(0.5f, 0),
                            engine::Point(b.width / 2, 5), -1) == nullptr) {
        return false;
    }
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    frame->addChild(menu, 100);
    engine::MenuItemSprite* exit = praynav::imageButton(
        "ui/n_gongyong/n_jiemian07.png", engine::ObjectCallback(this, &KDivineCardBriefLayer::onClickExitButton));
    engine::MenuItemSprite* back = praynav::imageButton(
        "ui/n_gongyong/n_jiemian08.png", engine::ObjectCallback(this, &KDivineCardBriefLayer::onClickBackButton));
    if (exit == nullptr || back == nullptr) return false;
    exit->setPosition(engine::Point(b.width - 56, b.height - 38));
    menu->addChild(exit);
    // Half the picture's width plus 16 leaves a margin of 16 on the left for an item anchored at
    // its middle: a picture 100 wide is centred at 66. The height is read from exit, which
    // therefore has to be placed first.
    back->setPosition(engine::Point(back->getNormalImage()->getContentSize().width / 2 + 16, exit->getPosition().y));
    menu->addChild(back);

    engine::Node* content = engine::Node::create();
    content->setPosition(engine::Point(0, -12));
    frame->addChild(content);
    if (KTOVRA::placeSprite(content, "ui/task/n_renwu1.png", engine::Point(0.5f, 0), engine::Point(b.width / 2, 28)) ==
        nullptr) {
        return false;
    }
    engine::NineSliceSprite* panel = KCocoUi::create9Sprite(KTOVRA::getResItemBg(), static_cast<int>(kPanelWidth),
                                                            static_cast<int>(kPanelHeight), 0, 0);
    if (panel == nullptr) return false;
    panel->setAnchorPoint(engine::Point(0.5f, 1));
    panel->setPosition(engine::Point(b.width / 2, b.height - 70));
    content->addChild(panel);
    m_pScroll = KUiScrollLayer::create();
    if (m_pScroll == nullptr) return false;
    // 826 by 356, which leaves a margin of 10 on each side of the panel.
    m_pScroll->setContentSize(engine::Size(kPanelWidth - 20, kPanelHeight - 20));
    m_pScroll->setPosition(engine::Point(10, 10));
    panel->addChild(m_pScroll);

    // The panel's lower-left corner in content's coordinates. With the anchor at (0.5, 1) that is
    // half the width to the left and the full height down, so a change of the panel's anchor must
    // be followed here.
    const float left = panel->getPosition().x - kPanelWidth / 2;
    const float bottom = panel->getPosition().y - kPanelHeight;
    engine::TtfLabel* types = label(qorUtil::atu_rtStr("【卡牌类型】: "));
    engine::TtfLabel* awards = label(qorUtil::atu_rtStr("【星象奖励】: "));
    if (types == nullptr || awards == nullptr) return false;
    for (engine::TtfLabel* caption : {types, awards}) {
        caption->setAnchorPoint(engine::Point(0, 1));
        content->addChild(caption);
    }
    types->setPosition(engine::Point(left, bottom));
    // One caption height and a gap of 8 below the first caption. initUiBriefText steps its lines
    // in the same way, so for equal heights the first line stands beside types and the second
    // beside awards.
    awards->setPosition(engine::Point(left, bottom - 8 - awards->getContentSize().height));
    m_pText = engine::Node::create();
    m_pText->setPosition(engine::Point(left + awards->getContentSize().width, bottom));
    content->addChild(m_pText);

    initUiBriefNode();
    initUiBriefText();
    return true;
}

void KDivineCardBriefLayer::update(float /*dt*/) {}

bool KDivineCardBriefLayer::onDivineMessage(AbstractData* /*message*/) {
    return false;
}

void KDivineCardBriefLayer::onClickExitButton(engine::Object* /*sender*/) {
    close();
}

void KDivineCardBriefLayer::onClickBackButton(engine::Object* /*sender*/) {
    switchTo(kPlayScreen);
}

void KDivineCardBriefLayer::initUiBriefNode() {
    // Emptied first, so that a second call does not draw the catalogue twice.
    m_pScroll->removeAllNodes();
    float headerWidth = 0;
    for (int i = 0; i < 4; ++i) {
        char file[48];
        std::snprintf(file, sizeof file, "ui/divine/n_xingxiangkapai01%d.png", i);
        engine::Sprite* header = engine::Sprite::create(file);
        // A header that does not load ends the filling: earlier headers stay and no cards follow.
        // init does not learn of it and still succeeds.
        if (header == nullptr) return;
        header->setAnchorPoint(engine::Point(0, 0.5f));
        header->setPosition(engine::Point(16, kRows[i].y));
        m_pScroll->addNode(header);
        headerWidth = header->getContentSize().width;
    }
    const std::vector<KDivineData::Card>& cards = *m_pData->getCardSet();
    // With fewer than 22 cards, as before the catalogue has been received, the headers stand
    // alone. Cards beyond the 22nd are not drawn.
    if (static_cast<int>(cards.size()) < kCatalogueSize) return;
    const engine::Size cardSize = KTOVRA::getImageSize(KDivineCard::kBackImage);
    const float x0 = 16 + headerWidth + 16;
    size_t next = 0;
    for (const CatalogueRow& row : kRows) {
        float x = x0;
        for (int i = 0; i < row.cards; ++i) {
            // next runs on across the rows: cards 0 to 6 fill the first, 7 to 12 the second, 13 to
            // 17 the third and 18 to 21 the last. A card's place in the catalogue decides its row;
            // its type is not looked at.
            KDivineCard* item = KDivineCard::create(cards[next++]);
            if (item == nullptr) return;
            item->setContentSize(cardSize);
            item->setAnchorPoint(engine::Point(0, 0.5f));
            item->setScale(kCardScale);
            item->setPosition(engine::Point(x, row.y));
            // Comes after the size is set, because the face is drawn centred on the item.
            item->setState(KDivineCard::kFace);
            m_pScroll->addNode(item);
            // The step uses the scaled width: a back picture 200 wide gives 200 * 0.4 + 16 = 96.
            x += cardSize.width * kCardScale + 16;
        }
    }
    m_pScroll->fixNodesWithPadding(8);
}

void KDivineCardBriefLayer::initUiBriefText(const char* file) {
    m_pText->removeAllChildrenWithCleanup(true);
    // Each failure passes on as null: no file gives no path, no path no document, and no document
    // no lines, so the text node just stays empty.
    const char* path = file != nullptr ? WUtil::GetAllFilePath(file) : nullptr;
    engine::json::Node* doc = path != nullptr ? qorUtil::createJson(path) : nullptr;
    // The file is GBK: the key is matched as GBK bytes.
    const engine::json::Node* lines = doc != nullptr && doc->type == engine::json::TypeObject
                                          ? engine::json::getObjectItem(doc, "卡牌简介")
                                          : nullptr;
    if (lines != nullptr && lines->type == engine::json::TypeArray) {
        float y = 0;
        bool first = true;
        for (const engine::json::Node* line = lines->child; line != nullptr; line = line->next) {
            // An entry that is not a string is skipped without leaving a gap, and does not count
            // as the first line.
            if (line->type != engine::json::TypeString || line->valuestring == nullptr) continue;
            engine::TtfLabel* text = label(qorUtil::atu_rtStr(line->valuestring));
            // Leaves the loop and not the method, so that the document is still freed below.
            if (text == nullptr) break;
            if (!first) text->setColor(kLaterLineColour);
            text->setAnchorPoint(engine::Point(0, 1));
            text->setPosition(engine::Point(0, y));
            m_pText->addChild(text);
            y -= text->getContentSize().height + 8;
            first = false;
        }
    }
    // lines and its strings belong to the document, so it is freed after the last label has been
    // made.
    engine::json::free(doc);
}
