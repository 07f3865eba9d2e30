/*
 * Builds and updates the common frame of the ranking screens: a left panel with side buttons,
 * money and recharge, and a right panel with titles, rows, the own line and the search. build runs
 * first and hands out its nodes through Parts; the other functions then fill or change those
 * nodes. Nodes are found again by a tag that combines a type and an id, so the functions keep no
 * state of their own. Columns are laid out from a list of widths that titles and rows must share
 * to line up.
 */
#include "ui/pvp/KRankFrame.h"

#include <cstdio>

#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/draw/DrawNode.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRABg.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiListBox.h"

const engine::Color3 KRankFrame::kRowTextColour(251, 203, 120);

namespace {

constexpr float kLeftWidth = 294;
constexpr float kLeftHeight = 540;
constexpr float kSideListHeight = 378;
constexpr float kTitleRowHeight = 36;
constexpr int kRowTextSize = 16;
constexpr int kSearchMaxLength = 64;
constexpr const char* kOrnament = "ui/n_gongyong/n_jiemian04.png";
constexpr const char* kSideButton = "ui/n_gongyong/n_jiemian09.png";
constexpr const char* kSideSelected = "ui/n_gongyong/n_jiemian10.png";
constexpr const char* kRowPicture = "ui/rank/n_paihang2.png";
constexpr const char* kSearchBarPicture = "ui/rank/n_paihang3.png";
const engine::Color3 kSearchColour(127, 127, 119);
const engine::Color3 kFindSelectedColour(254, 254, 254);

// The point of one node in the space of another (both in the same tree).
engine::Point into(engine::Node* to, engine::Node* from, const engine::Point& at) {
    // Goes through world space, so both nodes must already be attached and positioned; moving a
    // parent afterwards makes the result stale.
    return to->convertToNodeSpace(from->convertToWorldSpace(at));
}

// The find button's look: the caption underlined by a thin line in its colour.
engine::Node* underlined(const char* text, const qorFontSetting& font, const engine::Color3& colour,
                         const engine::Color4F& line) {
    engine::TtfLabel* label = engine::TtfLabel::create(text, font.getFontType(), font.getFontSize());
    if (label == nullptr) return nullptr;
    label->setColor(colour);
    engine::DrawNode* draw = engine::DrawNode::create();
    // Drawn at y -1, just under the label's box, and as wide as the text. As a child of the label
    // it moves along with it.
    draw->drawSegment(engine::Point(0, -1), engine::Point(label->getContentSize().width, -1), 0.5f, line);
    label->addChild(draw);
    return label;
}

// A bare item of the side list's width carrying two ornament columns. The list's first item
// stands at the top of its clip: its ornaments hang down from its top edge towards the first
// button; the last one's are centred on it.
engine::MenuItem* ornamentItem(float height, bool hanging) {
    const engine::Size button = KTOVRA::getImageSize(kSideButton);
    engine::MenuItem* item = engine::MenuItem::create();
    item->setContentSize(engine::Size(button.width, height));
    // Disabled because the item is only decoration and spacing within the list and has no
    // callback.
    item->setEnabled(false);
    for (float x : {52.0f, button.width - 52}) {
        if (hanging) {
            KTOVRA::placeSprite(item, kOrnament, engine::Point(0.5f, 1), engine::Point(x, height));
        } else {
            KTOVRA::placeSprite(item, kOrnament, engine::Point(0.5f, 0.5f), engine::Point(x, height / 2));
        }
    }
    return item;
}

engine::TtfLabel* moneyLabel(engine::Node* plate, const qorFontSetting& font, float x, int tag) {
    engine::TtfLabel* label = engine::TtfLabel::create("", font.getFontType(), font.getFontSize());
    if (label == nullptr) return nullptr;
    label->setColor(font.getFontColor());
    // Anchored at its left edge, so the text grows to the right from x when an amount is filled in
    // later.
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(engine::Point(x, plate->getContentSize().height / 2));
    label->setTag(tag);
    plate->addChild(label);
    return label;
}

}  // namespace

// Fills parts step by step and returns false at the first piece that cannot be made. What was
// built until then stays attached to the screen and the later parts are not set, so a caller must
// give the screen up on false.
bool KRankFrame::build(engine::Node* screen, const qorFontSetting& font, const Style& style,
                       const Handlers& handlers, Parts& parts) {
    screen->setAnchorPoint(engine::Point(0, 0));
    const engine::Size half = KTOVRA::getScreenSize();
    // Puts the screen's origin in the middle of the display; the background is then centred on
    // that origin.
    screen->setPosition(engine::Point(half.width / 2, half.height / 2));

    engine::Node* bg = style.gbkTitle != nullptr
                           ? KTOVRA::createCommonBgForTitle(qorUtil::atu_rtBuf(style.gbkTitle))
                           : KTOVRA::createCommonBgForTab();
    if (bg == nullptr) return false;
    bg->setAnchorPoint(engine::Point(0.5f, 0.5f));
    bg->setPosition(engine::Point(0, 0));
    screen->addChild(bg);
    parts.background = bg;
    const float W = bg->getContentSize().width;
    const float H = bg->getContentSize().height;
    // Only the variant without a title gets this empty node. It is not kept in Parts and is
    // reached by its tag.
    if (style.gbkTitle == nullptr) {
        engine::Node* anchor = engine::Node::create();
        anchor->setTag(tag(kTypeTabAnchor));
        anchor->setPosition(engine::Point(20, H - 66));
        bg->addChild(anchor, 2);
    }

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    // One menu holds the frame's buttons above both panels. It is a child of the background, so
    // buttons that belong to a spot inside a panel need their position converted with into.
    bg->addChild(menu, 100);
    parts.menu = menu;
    const char* exitImage = "ui/n_gongyong/n_jiemian07.png";
    engine::MenuItemSprite* exit = engine::MenuItemSprite::create(
        engine::Sprite::create(exitImage), engine::Sprite::create(exitImage), nullptr, handlers.exit);
    // The item can exist without a picture when the sprite could not be made, so both are checked.
    if (exit == nullptr || exit->getNormalImage() == nullptr) return false;
    exit->setPosition(engine::Point(W - 56, H - 40));
    KTOVRA::setMenuItemSpriteSizeScale(exit, 2);
    menu->addChild(exit);
    if (style.backButton) {
        const char* backImage = "ui/n_gongyong/n_jiemian08.png";
        engine::MenuItemSprite* back = engine::MenuItemSprite::create(
            engine::Sprite::create(backImage), engine::Sprite::create(backImage), nullptr, handlers.back);
        if (back == nullptr || back->getNormalImage() == nullptr) return false;
        back->setPosition(engine::Point(56, H - 40));
        KTOVRA::setMenuItemSpriteSizeScale(back, 2);
        menu->addChild(back);
    }

    // The left panel: the groups or sub types, the money plates and the recharge button.
    engine::Node* left = engine::Node::create();
    left->setContentSize(engine::Size(kLeftWidth, kLeftHeight));
    left->setAnchorPoint(engine::Point(0, 0));
    left->setPosition(engine::Point(14, 14));
    bg->addChild(left, 1);
    for (float x : {54.0f, 240.0f}) {
        KTOVRA::placeSprite(left, "ui/n_gongyong/n_jiemian13.png", engine::Point(0.5f, 0.5f),
                            engine::Point(x, kLeftHeight));
        // The lower pair is the same picture turned upside down; a missing one is simply left out.
        if (engine::Sprite* flipped = KTOVRA::placeSprite(left, "ui/n_gongyong/n_jiemian13.png",
                                                          engine::Point(0.5f, 0.5f), engine::Point(x, 0)))
            flipped->setFlipY(true);
    }
    parts.sideList = KUiListBox::create();
    if (parts.sideList == nullptr) return false;
    parts.sideList->setContentSize(engine::Size(kLeftWidth, kSideListHeight));
    parts.sideList->setClipMode(1);
    parts.sideList->setTag(tag(kTypeSideList));
    parts.sideList->setPosition(engine::Point(0, 157));
    left->addChild(parts.sideList);

    engine::Sprite* money = KTOVRA::placeSprite(left, "ui/n_gongyong/n_jiemian11.png", engine::Point(0.5f, 0),
                                                engine::Point(147, 4));
    if (money == nullptr) return false;
    const engine::Size m = money->getContentSize();
    // From here y is the top edge of the next piece, counted downwards. With a frame 200 high and
    // plates 40 high it runs 182, 138, 94, and the recharge button hangs from 94.
    int y = static_cast<int>(m.height - 18);
    // Each entry points at the Parts field that receives its label, so one loop builds both
    // plates.
    const struct {
        const char* icon;
        int type;
        engine::TtfLabel** label;
    } plates[] = {{"ui/n_gongyong/gold_icon.png", kTypeGold, &parts.gold},
                  {"ui/n_gongyong/diamond_icon.png", kTypeDiamond, &parts.diamond}};
    for (const auto& one : plates) {
        engine::Sprite* plate =
            KTOVRA::placeSprite(money, "ui/n_gongyong/n_jiemian12.png", engine::Point(0.5f, 1),
                                engine::Point(m.width / 2, static_cast<float>(y)));
        if (plate == nullptr) return false;
        const float middle = plate->getContentSize().height / 2;
        // The icon is centred at 65 and the text then starts at 100 to clear it; without icons the
        // text starts at 38.
        if (style.moneyIcons)
            KTOVRA::placeSprite(plate, one.icon, engine::Point(0.5f, 0.5f), engine::Point(65, middle));
        *one.label = moneyLabel(plate, font, style.moneyIcons ? 100 : 38, tag(one.type));
        if (*one.label == nullptr) return false;
        y = static_cast<int>(y - (plate->getContentSize().height + 4));
    }
    const char* payImage = "ui/n_gongyong/n_jiemian03.png";
    engine::MenuItemSprite* pay =
        CQCommonClass::createMenuItemForButton(payImage, payImage, payImage, qorUtil::atu_rtBuf("在线充值"),
                                               "ui/n_fnt_font/anniu2.fnt", handlers.pay, false, 0, 1);
    if (pay == nullptr) return false;
    pay->setAnchorPoint(engine::Point(0.5f, 1));
    // y was measured inside the money frame, while the button is a child of the menu.
    pay->setPosition(into(menu, money, engine::Point(m.width / 2, static_cast<float>(y))));
    menu->addChild(pay);

    // The right panel: titles, rows, the own line and the search.
    engine::Sprite* right = KTOVRA::placeSprite(bg, "ui/n_gongyong/n_jiemian05.png", engine::Point(1, 0),
                                                engine::Point(W - 16, 18));
    if (right == nullptr) return false;
    const engine::Size r = right->getContentSize();
    // The panel reaches up to the title, which stays in front of it.
    for (engine::Node* child : std::vector<engine::Node*>(bg->getChildren())) {
        if (dynamic_cast<engine::BitmapFontLabel*>(child) != nullptr) bg->reorderChild(child, 2);
    }
    for (float x : {100.0f, r.width - 100}) {
        for (float oy : {r.height - 18, 18.0f}) {
            KTOVRA::placeSprite(right, kOrnament, engine::Point(0.5f, 0.5f), engine::Point(x, oy), -1);
        }
    }
    engine::Sprite* inner = KTOVRA::placeSprite(right, "ui/mall/n_shangchang2.png", engine::Point(0.5f, 0.5f),
                                                engine::Point(r.width / 2, r.height / 2));
    if (inner == nullptr) return false;
    const engine::Size i = inner->getContentSize();
    const engine::Size rowSize = KTOVRA::getImageSize(kRowPicture);
    // The widths and heights below all derive from the row picture, so nothing can be laid out
    // without its size.
    if (rowSize.width <= 0) return false;
    // Centres the rows' column: an inner panel 620 wide with rows 600 wide gives x0 = 10. Title
    // row, list and own strip all start there.
    const int x0 = static_cast<int>((i.width - rowSize.width) / 2);
    // Reused for the right side, again as the top edge of the next piece. With an inner height of
    // 400 it starts at 396, and the title row brings it to 360.
    y = static_cast<int>(i.height - 4);

    parts.titleRow = engine::Node::create();
    parts.titleRow->setContentSize(engine::Size(rowSize.width, kTitleRowHeight));
    parts.titleRow->setAnchorPoint(engine::Point(0, 1));
    parts.titleRow->setPosition(engine::Point(static_cast<float>(x0), static_cast<float>(y)));
    parts.titleRow->setTag(tag(kTypeTitleRow));
    inner->addChild(parts.titleRow);
    y = static_cast<int>(y - kTitleRowHeight);

    // Room for seven rows plus 12 points. Rows 44 high give 320, which takes y from 360 down to
    // 40.
    const int listHeight = static_cast<int>(7 * rowSize.height + 12);
    parts.rankList = KUiListBox::create();
    if (parts.rankList == nullptr) return false;
    parts.rankList->setContentSize(engine::Size(rowSize.width, static_cast<float>(listHeight)));
    parts.rankList->setPosition(engine::Point(static_cast<float>(x0), static_cast<float>(y - listHeight)));
    inner->addChild(parts.rankList);
    y -= listHeight;

    parts.ownStrip = engine::Node::create();
    // The strip gets what is left above a bottom margin of 4: with y at 40 it is 36 high and spans
    // 4 to 40.
    parts.ownStrip->setContentSize(engine::Size(rowSize.width, static_cast<float>(y - 4)));
    parts.ownStrip->setAnchorPoint(engine::Point(0, 1));
    parts.ownStrip->setPosition(engine::Point(static_cast<float>(x0), static_cast<float>(y)));
    parts.ownStrip->setTag(tag(kTypeOwnStrip));
    inner->addChild(parts.ownStrip);

    // Anchored at its right edge and centred on the same height as the own strip: for y = 40 that
    // is (40 - 4) / 2 + 4 = 22.
    parts.searchBar =
        KTOVRA::placeSprite(inner, kSearchBarPicture, engine::Point(1, 0.5f),
                            engine::Point(i.width - x0 - 2, static_cast<float>((y - 4) / 2 + 4)));
    if (parts.searchBar == nullptr) return false;
    parts.searchBar->setTag(tag(kTypeSearchBar));
    const engine::Size bar = parts.searchBar->getContentSize();
    // Twice as high as the bar; anchored at half its height, it sticks out equally above and
    // below.
    parts.searchBox =
        engine::EditBox::create(engine::Size(180, 2 * bar.height), engine::NineSliceSprite::create());
    if (parts.searchBox == nullptr) return false;
    parts.searchBox->setFont(font.getFontType(), static_cast<int>(font.getFontSize()));
    parts.searchBox->setFontColor(kSearchColour);
    parts.searchBox->setMaxLength(kSearchMaxLength);
    parts.searchBox->setReturnType(1);
    parts.searchBox->setTouchPriority(-128);
    parts.searchBox->setAnchorPoint(engine::Point(0, 0.5f));
    if (style.moneyIcons) {
        // The ranking screen keeps its box inside the bar, which it hides with it.
        parts.searchBox->setPosition(engine::Point(4, bar.height / 2));
        parts.searchBar->addChild(parts.searchBox);
    } else {
        // The bar's position is its right edge, so subtracting the width gives the left one. The
        // box lands on the same spot as in the other branch, but as a child of the inner panel it
        // does not vanish when the bar is hidden.
        const engine::Point barAt = parts.searchBar->getPosition();
        parts.searchBox->setPosition(engine::Point(barAt.x - bar.width + 4, barAt.y));
        inner->addChild(parts.searchBox, 1);
    }

    const char* findText = qorUtil::atu_rtBuf("查找玩家");
    engine::Node* normal =
        underlined(findText, font, kSearchColour, engine::Color4F(0.496f, 0.496f, 0.464f, 1.0f));
    engine::Node* selected = underlined(findText, font, kFindSelectedColour, engine::Color4F(1, 1, 1, 1));
    // Both looks are needed before the item is made, as underlined returns null when its label
    // fails.
    if (normal == nullptr || selected == nullptr) return false;
    parts.findButton = engine::MenuItemSprite::create(normal, selected, nullptr, handlers.find);
    if (parts.findButton == nullptr) return false;
    parts.findButton->setTag(tag(kTypeFindButton));
    parts.findButton->setAnchorPoint(engine::Point(1, 0.5f));
    // Ends 4 points inside the bar's right edge. The button belongs to the menu, so hiding the bar
    // does not hide it; that has to be done separately.
    parts.findButton->setPosition(into(menu, parts.searchBar, engine::Point(bar.width - 4, bar.height / 2)));
    KTOVRA::setMenuItemSpriteSizeScale(parts.findButton, 1, 3);
    menu->addChild(parts.findButton);
    return true;
}

void KRankFrame::fillSideList(KUiListBox* list, const std::vector<SideEntry>& entries, int selectedId,
                              const engine::ObjectCallback& callback) {
    if (list == nullptr) return;
    // The list is rebuilt from nothing, so calling this again replaces the entries instead of
    // adding to them.
    list->removeAllItems();
    const engine::Size button = KTOVRA::getImageSize(kSideButton);
    // Spreads four buttons over the height with five equal gaps. In a list 378 high, buttons of 70
    // leave 98, and 98 / 5 is cut to 19.
    const int padding = static_cast<int>((list->getContentSize().height - 4 * button.height) / 5);
    // The ornament items at both ends take part in the spacing, so an entry's place in the list is
    // one more than its place in entries.
    list->addItem(ornamentItem(8, true));
    for (const SideEntry& entry : entries) {
        engine::MenuItem* item = engine::MenuItem::create(callback);
        // The entry's id travels in the tag, from which the callback can tell which button was
        // touched.
        item->setTag(tag(kTypeSideButton, entry.id));
        item->setContentSize(button);
        const engine::Point middle(button.width / 2, button.height / 2);
        // Without the picture the item has no plain caption, but it keeps its size and callback.
        if (engine::Sprite* face =
                KTOVRA::placeSprite(item, kSideButton, engine::Point(0.5f, 0.5f), middle)) {
            if (engine::BitmapFontLabel* caption =
                    engine::BitmapFontLabel::create(entry.caption.c_str(), "ui/n_fnt_font/anniu5.fnt")) {
                caption->setPosition(
                    engine::Point(face->getContentSize().width / 2, face->getContentSize().height / 2));
                face->addChild(caption);
            }
        }
        for (float x : {52.0f, button.width - 52}) {
            // Set on the button's lower edge with z -1, so the ornaments bridge the gap to the
            // next item from behind.
            KTOVRA::placeSprite(item, kOrnament, engine::Point(0.5f, 0.5f), engine::Point(x, 0), -1);
        }
        // Each entry gets its overlay whether selected or not, so a new selection only has to
        // switch visibility. The overlay lies over the plain face and therefore carries a caption
        // of its own.
        if (engine::Sprite* overlay =
                KTOVRA::placeSprite(item, kSideSelected, engine::Point(0.5f, 0.5f), middle, 1)) {
            overlay->setTag(tag(kTypeSelected));
            overlay->setVisible(entry.id == selectedId);
            if (engine::BitmapFontLabel* caption =
                    engine::BitmapFontLabel::create(entry.caption.c_str(), "ui/n_fnt_font/anniu4.fnt")) {
                caption->setPosition(
                    engine::Point(overlay->getContentSize().width / 2, overlay->getContentSize().height / 2));
                overlay->addChild(caption);
            }
        }
        list->addItem(item);
    }
    list->addItem(ornamentItem(0, false));
    list->alignItemWithPadding(padding, 0);
}

// Takes a position among the overlays in the order they are found, not an entry id. Entries with
// ids 5, 7 and 9 have positions 0, 1 and 2; a position that matches none, such as -1, hides them
// all.
void KRankFrame::showSelectedAt(engine::Node* root, int position) {
    std::vector<engine::Node*> overlays;
    KUi::findNodesByType(root, kTypeSelected, overlays);
    for (size_t n = 0; n < overlays.size(); ++n) overlays[n]->setVisible(static_cast<int>(n) == position);
}

void KRankFrame::fillTitleRow(engine::Node* row, const std::vector<std::string>& titles,
                              const std::vector<int>& widths) {
    if (row == nullptr) return;
    // The old titles go first, so that the row can be filled again for other columns.
    row->removeAllChildrenWithCleanup(true);
    const float middle = row->getContentSize().height / 2;
    // x is the left edge of the current column and each title is centred in its own. Widths 60 and
    // 40 put the first two titles at 30 and 80.
    int x = 0;
    for (size_t c = 0; c < titles.size(); ++c) {
        // A title without a width counts as 0 wide, so it stands on the right edge of the last
        // column that has one.
        const int width = c < widths.size() ? widths[c] : 0;
        if (engine::BitmapFontLabel* label =
                engine::BitmapFontLabel::create(titles[c].c_str(), "ui/n_fnt_font/fubiaoti7.fnt")) {
            label->setPosition(engine::Point(x + width / 2.0f, middle));
            row->addChild(label);
        }
        x += width;
    }
}

std::string KRankFrame::changeMarkFile(int change) {
    // No change gives picture 1, a positive change 2 and a negative one 3; a change of 5 yields
    // n_paihang7_02.png.
    const int index = change == 0 ? 1 : change > 0 ? 2 : 3;
    char file[48];
    std::snprintf(file, sizeof file, "ui/rank/n_paihang7_0%d.png", index);
    return file;
}

// Lays the columns out from the left: widths[0] is for the rank, widths[1] for the change mark and
// widths[t + 2] for texts[t]. Returns null when a picture or label cannot be made, so a row is
// never returned with a column missing.
engine::MenuItemSprite* KRankFrame::createRow(int rank, int change, const std::vector<std::string>& texts,
                                              const std::vector<int>& widths, const qorFontSetting& font,
                                              const engine::ObjectCallback& callback) {
    // The first three ranks get their own row picture and a picture in place of the number: rank 2
    // uses n_paihang1.png and n_paihang5.png. Zero and negative ranks are drawn as plain numbers.
    const bool medal = rank >= 1 && rank <= 3;
    char file[48];
    std::snprintf(file, sizeof file, "ui/rank/n_paihang%d.png", medal ? 1 : 2);
    engine::Sprite* picture = engine::Sprite::create(file);
    engine::Sprite* highlight = engine::Sprite::create("ui/rank/n_paihang8.png");
    if (picture == nullptr || highlight == nullptr) return nullptr;
    engine::MenuItemSprite* row = engine::MenuItemSprite::create(picture, nullptr, nullptr, callback);
    if (row == nullptr) return nullptr;
    highlight->setAnchorPoint(engine::Point(0, 0));
    highlight->setPosition(engine::Point(0, 0));
    // The tag keeps 24 bits of the index; the whole one rides along for the match.
    highlight->setTag(tag(kTypeHighlight, rankIndex(rank)));
    highlight->setUserObject(engine::Integer::create(rankIndex(rank)));
    // Hidden until setHighlight picks this row's index.
    highlight->setVisible(false);
    row->addChild(highlight, -1);

    // Cut to a whole point: a row 45 high gives 22, not 22.5.
    const float middle = static_cast<float>(static_cast<int>(row->getContentSize().height / 2));
    // Columns beyond the list count as 0 wide, as in fillTitleRow, so titles and rows stay in
    // step.
    auto width = [&](size_t column) { return column < widths.size() ? widths[column] : 0; };
    int x = 0;
    engine::Node* number = nullptr;
    if (medal) {
        std::snprintf(file, sizeof file, "ui/rank/n_paihang%d.png", rank + 3);
        number = engine::Sprite::create(file);
    } else {
        char text[16];
        std::snprintf(text, sizeof text, "%d", rank);
        number = engine::BitmapFontLabel::create(text, "ui/n_fnt_font/xinxi4.fnt");
    }
    engine::Sprite* mark = engine::Sprite::create(changeMarkFile(change));
    if (number == nullptr || mark == nullptr) return nullptr;
    number->setPosition(engine::Point(x + width(0) / 2.0f, middle));
    row->addChild(number);
    x += width(0);
    mark->setPosition(engine::Point(x + width(1) / 2.0f, middle));
    row->addChild(mark);
    x += width(1);
    // With widths 60, 40 and 200 the first text begins at x = 100 and is centred at 200.
    for (size_t t = 0; t < texts.size(); ++t) {
        engine::TtfLabel* label =
            engine::TtfLabel::create(qorServerText::cutName(texts[t]).c_str(), font.getFontType(), kRowTextSize);
        if (label == nullptr) return nullptr;
        label->setColor(kRowTextColour);
        label->setPosition(engine::Point(x + width(t + 2) / 2.0f, middle));
        // Only the first text is tagged, and rowName relies on that, so the name has to come first
        // in texts.
        if (t == 0) label->setTag(tag(kTypeName));
        row->addChild(label);
        x += width(t + 2);
    }
    return row;
}

// Shows the mark of one row and hides the others in the same pass, so the old one need not be
// cleared first. A negative index hides them all.
void KRankFrame::setHighlight(engine::Node* root, int index) {
    std::vector<engine::Node*> marks;
    KUi::findNodesByType(root, kTypeHighlight, marks);
    for (engine::Node* mark : marks) {
        // Compares the whole number stored with the mark, not the shortened one in its tag; a mark
        // without one stays hidden.
        auto* exact = dynamic_cast<engine::Integer*>(mark->getUserObject());
        mark->setVisible(index >= 0 && exact != nullptr && exact->getValue() == index);
    }
}

// Does nothing while the wanted row is not in the list and keeps findIndex, so it can be called
// again after more rows arrive. Index 34 waits while there are 20 rows and is reached once there
// are 40.
void KRankFrame::locate(engine::Node* root, KUiListBox* list, int& findIndex) {
    if (list == nullptr || findIndex < 0 || findIndex >= list->getItemCount()) return;
    list->scrollToItem(kLocateSeconds, findIndex);
    setHighlight(root, findIndex);
    // Cleared only after the row was found and marked, so later calls do not pull the list back to
    // it.
    findIndex = -1;
}

void KRankFrame::setOwnLine(engine::Node* strip, const std::string& text, const qorFontSetting& font) {
    if (strip == nullptr) return;
    // Cleared before the label is made, so if that fails the strip is empty and does not show the
    // old text.
    strip->removeAllChildrenWithCleanup(true);
    engine::TtfLabel* label =
        engine::TtfLabel::create(qorServerText::cut(text).c_str(), font.getFontType(), font.getFontSize());
    if (label == nullptr) return;
    label->setColor(kRowTextColour);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(engine::Point(4, strip->getContentSize().height / 2));
    strip->addChild(label);
}

std::string KRankFrame::rowName(engine::Node* row) {
    if (row == nullptr) return std::string();
    // Looks only among the row's direct children, which is where createRow puts the label. The
    // result is the name as shown, after cutName, so it can differ from the name passed in; a null
    // row or a missing label gives an empty string.
    auto* label = dynamic_cast<engine::TtfLabel*>(row->getChildByTag(tag(kTypeName)));
    return label != nullptr ? label->getString() : std::string();
}
