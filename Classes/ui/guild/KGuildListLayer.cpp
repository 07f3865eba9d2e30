/*
 * Shows one page of the guild list as a table with page arrows and a search button, plus join and
 * create buttons when it stands alone or a back button and a funds column when it is a panel.
 * Entering the screen registers for messages and then asks for page 1. A message goes to the
 * shared guild model first, and the list is redrawn from that model, not from the message. Turning
 * a page, applying and asking to create set a touch lock, which the replies and protocol errors
 * clear. Once the role has a guild, the stand-alone screen gives way to the guild main screen.
 */
#include "ui/guild/KGuildListLayer.h"

#include <string>

#include "COMMUNITY.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/guild/GuildRequest.h"
#include "ui/guild/GuildScreenFrame.h"
#include "ui/guild/KGuildCreateDlg.h"
#include "ui/guild/KGuildMainLayer.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/KUiSmallWidgets.h"

namespace {

const char* const kMainScreen = "CQMainSceneLayer";
const char* const kBackButton = "ui/n_gongyong/n_jiemian08.png";
const char* const kRowBackground = "ui/guild/n_gonghui1.png";
const char* const kJoinButton = "ui/n_gongyong/n_jiemian37.png";
const char* const kPageButton = "ui/commoncopy/n_fuben01.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kTitleFont = "ui/n_fnt_font/fubiaoti2.fnt";
const char* const kRankFont = "ui/n_fnt_font/xinxi4.fnt";
const char* const kPageFont = "ui/n_fnt_font/xinxi6.fnt";
const engine::Color3 kRowColour(212, 214, 216);
const engine::Color3 kMyGuildColour(255, 0, 0);
const float kRowFontSize = 20;
const float kNoRankFontSize = 24;
const float kPageButtonGap = 32;

// Titles and row cells both take their places from these widths through getColumnCentre, so
// changing one width moves the heading and the cells together. An entry left out would count as
// width 0 and put its column's centre on the right edge of the column before it.
const int kColumnWidths[KGuildListLayer::kColumns] = {100, 180, 180, 120, 120, 194};
// The GBK titles by mode: the last column is the join button's or the funds'.
const char* const kColumnTitles[KGuildListLayer::kColumns] = {"公会排名", "公会名称", "公会会长",
                                                              "公会等级", "公会人数", "操作"};
const char* const kFundsTitle = "公会资金";

// Gives an owned string, so the converted text can be joined with other strings, as the page label
// does.
std::string utf8(const char* gbk) {
    return qorUtil::atu_rtStr(gbk);
}

}  // namespace

// The reference to the shared model is taken here and given back in the destructor, so
// m_pGuildData can be used without a null test for the layer's whole life.
KGuildListLayer::KGuildListLayer() : m_pGuildData(KGuildData::retainData()) {
    m_fontSetting.setFontType(qorUtil::getFontNameChinese());
    m_fontSetting.setFontSize(kRowFontSize);
    m_fontSetting.setFontColor(kRowColour);
}

KGuildListLayer::~KGuildListLayer() {
    m_pGuildData->release();
}

// The mode has to be set before init, which chooses the buttons and the last column title by it.
// When init fails the layer is deleted directly, as it is not autoreleased yet, and the destructor
// still gives the model reference back.
KGuildListLayer* KGuildListLayer::createByMode(int mode) {
    KGuildListLayer* layer = new KGuildListLayer();
    layer->m_nMode = mode;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// A column outside 0 to kColumns - 1 has width 0 instead of reading past the array.
int KGuildListLayer::getListTitleWidth(int column) {
    return column >= 0 && column < kColumns ? kColumnWidths[column] : 0;
}

// Adds the widths to the left and half of the column's own width. Column 2, for example, gives 100
// + 180 + 180 / 2 = 370, measured from the left edge of the row.
int KGuildListLayer::getColumnCentre(int column) {
    int left = 0;
    for (int c = 0; c < column; ++c) left += getListTitleWidth(c);
    return left + getListTitleWidth(column) / 2;
}

// One picture serves for all three image arguments, and the handler is bound to this layer.
engine::MenuItemSprite* KGuildListLayer::createButton(const char* image, const char* caption, bool grey,
                                                      void (KGuildListLayer::*handler)(engine::Object*)) {
    return CQCommonClass::createMenuItemForButton(image, image, image, caption, kButtonFont,
                                                  engine::ObjectCallback(this, handler), grey, 0, 1);
}

bool KGuildListLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    engine::Menu* menu = nullptr;
    // The frame hands back its menu through the last argument, and the buttons made below are
    // added to that menu.
    m_pBackground = GuildScreenFrame::build(this, "公会列表", 0,
                                            engine::ObjectCallback(this, &KGuildListLayer::onClickExitButton), menu);
    if (m_pBackground == nullptr) return false;
    const float w = m_pBackground->getContentSize().width;
    const float h = m_pBackground->getContentSize().height;

    if (m_nMode == kModePanel) {
        engine::MenuItemSprite* back = GuildScreenFrame::imageButton(
            kBackButton, engine::ObjectCallback(this, &KGuildListLayer::onClickBackButton));
        if (back == nullptr) return false;
        back->setPosition(56, h - 50);
        menu->addChild(back);
    }

    engine::Node* titleRow = engine::Node::create();
    titleRow->setTag(kTagTitleRow);
    // The title row and the list box share the left offset 14, so centres from getColumnCentre
    // line up in both. The row lies at h - 104, which is 24 above the top edge of the list at h -
    // 128.
    titleRow->setPosition(14, h - 104);
    m_pBackground->addChild(titleRow);

    m_pListBox = KUiListBox::create();
    if (m_pListBox == nullptr) return false;
    m_pListBox->setContentSize(engine::Size(kListWidth, kListHeight));
    // The position names the lower edge, so the list height is taken off to keep the top at h -
    // 128 whatever kListHeight is.
    m_pListBox->setPosition(14, h - 128 - kListHeight);
    m_pListBox->alignItemWithPadding(0, 0);
    m_pBackground->addChild(m_pListBox);

    m_pPageArea = engine::Node::create();
    m_pPageArea->setPosition(w / 2, h - 564);
    m_pBackground->addChild(m_pPageArea);

    engine::MenuItemSprite* find =
        createButton(KTOVRA::getResBigButton(), qorUtil::atu_rtBuf("查找公会"), false,
                     &KGuildListLayer::onClickFindButton);
    if (find == nullptr) return false;
    find->setPosition(w / 4, h - 564);
    menu->addChild(find);
    if (m_nMode == kModeAlone) {
        engine::MenuItemSprite* create =
            createButton(KTOVRA::getResBigButton(), qorUtil::atu_rtBuf("创建公会"), true,
                         &KGuildListLayer::onClickCreateButton);
        if (create == nullptr) return false;
        create->setPosition(3 * w / 4, h - 564);
        menu->addChild(create);
    }

    initUiListTitle();
    return true;
}

void KGuildListLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    // Listening starts before the request goes out, so the handler is in place when the reply
    // comes. onExit takes the registration away again, so no message reaches a layer that has left
    // the scene.
    GuildRequest::listen(this, &KGuildListLayer::netProtocolCallback);
    m_pGuildData->sCOMMUNITY_GetCommunityListNew(1);
}

void KGuildListLayer::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiScreenLayer::onExit();
}

void KGuildListLayer::update(float dt) {
    // Covers a role that gets a guild while this screen is open, for example when an application
    // is approved. onEndCreateGuild changes the mode to kModePanel, so this test fails on later
    // ticks and the switch of screens happens once.
    if (m_nMode == kModeAlone && TOVRA::Role::shareRole()->m_nGuildId > 0) onEndCreateGuild(nullptr);
    m_touchLock.runtime(dt);
}

bool KGuildListLayer::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    // The model must take the message before the switch below, because the list handler draws from
    // m_guildList and the page numbers. In the other order it would show the page before.
    m_pGuildData->netProtocolCallback(message);
    bool taken = false;
    if (message->getMainType() == GuildRequest::kMainCommunity) {
        taken = true;
        switch (message->getSubType()) {
            // The cast gives null when the object is of another class, so a handler that reads its
            // message has to test it first.
            case 2: gCOMMUNITY_SendCommunityList(dynamic_cast<COMMUNITY_SendCommunityList*>(message)); break;
            case 9: gCOMMUNITY_EnterCommunityOk(dynamic_cast<COMMUNITY_EnterCommunityOk*>(message)); break;
            case 31: gCOMMUNITY_ApplyJoinCommunityOk(dynamic_cast<COMMUNITY_ApplyJoinCommunityOk*>(message)); break;
            case 40: gCOMMUNITY_CheckRightFailed(dynamic_cast<COMMUNITY_CheckRightFailed*>(message)); break;
            case 41: gCOMMUNITY_CheckRightOk(dynamic_cast<COMMUNITY_CheckRightOk*>(message)); break;
            default: taken = false; break;
        }
    }
    // A failed request may bring no reply of the kind its handler waits for, so a protocol error
    // frees the buttons too. This runs for main types other than 32 as well.
    if (KTOVRA::isProtocolError(message)) m_touchLock.setDisable(0);
    return taken;
}

// ---- the list ----

void KGuildListLayer::initUiListTitle() {
    engine::Node* row = m_pBackground != nullptr ? m_pBackground->getChildByTag(kTagTitleRow) : nullptr;
    if (row == nullptr) return;
    // The old labels go first, so the row can be built again without doubling them.
    row->removeAllChildrenWithCleanup(true);
    for (int c = 0; c < kColumns; ++c) {
        const char* title = c == kColumns - 1 && m_nMode == kModePanel ? kFundsTitle : kColumnTitles[c];
        engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(title), kTitleFont);
        if (label == nullptr) continue;
        label->setPosition(static_cast<float>(getColumnCentre(c)), 0);
        row->addChild(label);
    }
}

void KGuildListLayer::gCOMMUNITY_SendCommunityList(COMMUNITY_SendCommunityList* message) {
    (void)message;
    if (m_pListBox == nullptr) return;
    m_pListBox->removeAllItems();
    int index = 0;
    // m_bSearching must keep its value until the rows are built, since createGuildItem reads it to
    // decide on the own-guild label. Cleared earlier, it could let the first search result be
    // marked as the role's guild.
    for (const KGuildData::GuildItemData& guild : m_pGuildData->m_guildList) {
        engine::MenuItem* row = createGuildItem(guild);
        // A row that cannot be built is left out; the page goes on without it.
        if (row == nullptr) {
            engine::log("KGuildListLayer: the row of guild %d cannot be built", guild.id);
            continue;
        }
        m_pListBox->addItem(row);
        // The index moves on only for rows that were added, so the tags run 0, 1, 2 without gaps
        // even when a guild is left out.
        row->setTag(index++);
    }
    m_pListBox->alignItem();
    if (m_pGuildData->m_bSearching) {
        m_pGuildData->m_bSearching = false;
        // An empty list brings the notice only after a search; an empty ordinary page is shown
        // without one.
        if (m_pGuildData->m_guildList.empty()) {
            KTOVRA::popupNotify(qorUtil::atu_rtBuf("没有找到匹配的公会!"));
        }
    }
    initUiPageArea();
    m_touchLock.setDisable(0);
}

engine::MenuItem* KGuildListLayer::createGuildItem(const KGuildData::GuildItemData& guild) {
    engine::MenuItem* row = engine::MenuItem::create(this, &KGuildListLayer::onClickListItem);
    engine::Sprite* background = engine::Sprite::create(kRowBackground);
    if (background == nullptr) return nullptr;
    const engine::Size image = background->getContentSize();
    // The width is the divisor of the scale below, so a picture without width ends the row here.
    if (image.width <= 0) return nullptr;
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(0, 0);
    background->setScaleX(kListWidth / image.width);
    row->addChild(background);
    row->setContentSize(engine::Size(kListWidth, image.height));
    // Half the height is cut to a whole number, so a picture 75 high puts the cells at 37 and not
    // at 37.5.
    const float y = static_cast<float>(static_cast<int>(image.height / 2));
    auto place = [&](engine::Node* cell, int column) {
        cell->setPosition(static_cast<float>(getColumnCentre(column)), y);
        row->addChild(cell);
    };
    // False means that the label could not be made; the caller then gives up the whole row, so no
    // row is shown with a cell missing.
    auto text = [&](const std::string& shown, int column) {
        engine::TtfLabel* label =
            engine::TtfLabel::create(qorServerText::cutName(shown).c_str(), m_fontSetting.getFontType(),
                                     m_fontSetting.getFontSize());
        if (label == nullptr) return false;
        label->setColor(m_fontSetting.getFontColor());
        place(label, column);
        return true;
    };

    // Column 0: the role's own guild heads the first page of the ordinary list.
    const bool myGuild = !m_pGuildData->m_bSearching && TOVRA::Role::shareRole()->m_nGuildId >= 1 &&
                         m_pListBox->getItemCount() == 0 && m_pGuildData->m_nGuildListPage == 1;
    engine::Node* rank = nullptr;
    if (myGuild) {
        engine::TtfLabel* label = engine::TtfLabel::create(qorUtil::atu_rtBuf("我的公会"),
                                                           m_fontSetting.getFontType(), m_fontSetting.getFontSize());
        if (label != nullptr) label->setColor(kMyGuildColour);
        rank = label;
    } else if (guild.rank >= 1 && guild.rank <= 3) {
        // Ranks 1 to 3 use pictures 4 to 6, so rank 2 loads n_paihang5.png. Ranks below 1 show
        // dashes and ranks from 4 up are written as numbers.
        const std::string picture = "ui/rank/n_paihang" + std::to_string(guild.rank + 3) + ".png";
        rank = engine::Sprite::create(picture.c_str());
    } else if (guild.rank < 1) {
        rank = engine::TtfLabel::create("--", m_fontSetting.getFontType(), kNoRankFontSize);
    } else {
        rank = engine::BitmapFontLabel::create(std::to_string(guild.rank).c_str(), kRankFont);
    }
    if (rank == nullptr) return nullptr;
    place(rank, 0);

    if (!text(guild.name, 1) || !text(guild.presidentName, 2) || !text(std::to_string(guild.level), 3) ||
        !text(std::to_string(guild.memberCount) + "/" + std::to_string(guild.totalMember), 4)) {
        return nullptr;
    }
    if (m_nMode == kModePanel) {
        if (!text(std::to_string(guild.money), 5)) return nullptr;
        return row;
    }
    KUiContainerMenu* menu = KUiContainerMenu::create();
    menu->setContainer(m_pListBox);
    menu->setAnchorPoint(engine::Point(0, 0));
    menu->setPosition(0, 0);
    row->addChild(menu);
    engine::MenuItemSprite* join =
        createButton(kJoinButton, qorUtil::atu_rtBuf("申请加入"), true, &KGuildListLayer::onClickJoinButton);
    if (join == nullptr) return nullptr;
    // The tag carries the guild id together with the join mark. onClickJoinButton gets the id back
    // with kTagIdMask, and the apply reply finds the button by the same combined value, so an id
    // must fit inside the mask.
    join->setTag(guild.id | kTagJoinButton);
    join->setPosition(static_cast<float>(getColumnCentre(5)), y);
    // Applying needs both a role without a guild and a guild that accepts members. The state is
    // fixed when the row is built and follows later changes at the next list reply.
    join->setEnabled(TOVRA::Role::shareRole()->m_nGuildId <= 0 && guild.isAcceptMember);
    menu->addChild(join);
    return row;
}

void KGuildListLayer::initUiPageArea() {
    if (m_pPageArea == nullptr) return;
    m_pPageArea->removeAllChildrenWithCleanup(true);
    const int page = m_pGuildData->m_nGuildListPage;
    const int pages = m_pGuildData->m_nGuildListPageCount;
    const std::string shown = std::to_string(page) + utf8("／") + std::to_string(pages);
    engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(shown.c_str(), kPageFont);
    float left = 0;
    float right = 0;
    if (label != nullptr) {
        label->setPosition(0, 0);
        m_pPageArea->addChild(label);
        // The edges are read after the label is placed at 0, so they are relative to the page area
        // and the arrows keep their gap however long the numbers are. Without a label both edges
        // stay 0.
        left = label->boundingBox().getMinX();
        right = label->boundingBox().getMaxX();
    }
    engine::Menu* menu = engine::Menu::create();
    menu->setAnchorPoint(engine::Point(0, 0));
    menu->setPosition(0, 0);
    m_pPageArea->addChild(menu);
    auto pageButton = [&](int tag, float x) {
        engine::MenuItemSprite* item = GuildScreenFrame::imageButton(
            kPageButton, engine::ObjectCallback(this, &KGuildListLayer::onClickTurnPageButton), 4, 1);
        if (item == nullptr) return;
        item->setTag(tag);
        item->setPosition(x, 0);
        // Both arrows use one picture; a negative scale mirrors it for the previous page.
        if (tag == kTagPreviousPage) item->setScaleX(-1);
        menu->addChild(item);
    };
    // Page 1 of 5 gets the next arrow alone, page 3 of 5 gets both and page 1 of 1 gets none, so a
    // tap cannot ask for a page outside the count.
    if (page > 1) pageButton(kTagPreviousPage, left - kPageButtonGap);
    if (page < pages) pageButton(kTagNextPage, right + kPageButtonGap);
}

// ---- taps ----

void KGuildListLayer::onClickListItem(engine::Object* sender) {
    (void)sender;
    if (m_touchLock.isDisable()) return;
}

void KGuildListLayer::onClickTurnPageButton(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr || m_touchLock.isDisable()) return;
    // The button's tag is the step added to the current page, so the two page tags must stay
    // signed steps and not plain identifiers.
    m_pGuildData->sCOMMUNITY_GetCommunityListNew(button->getTag() + m_pGuildData->m_nGuildListPage);
    m_touchLock.setDisable(kLockSeconds);
}

void KGuildListLayer::onClickFindButton(engine::Object* sender) {
    (void)sender;
    m_pGuildData->popupInputDlgForFindGuild();
}

void KGuildListLayer::onClickJoinButton(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr || m_touchLock.isDisable()) return;
    const int id = button->getTag() & kTagIdMask;
    m_pGuildData->sCOMMUNITY_ApplyJoinCommunity(id);
    m_touchLock.setDisable(kLockSeconds);
    // The reply handler takes no guild id from the message, so the id is remembered here for it.
    m_nApplyGuildId = id;
}

void KGuildListLayer::onClickCreateButton(engine::Object* sender) {
    (void)sender;
    if (m_touchLock.isDisable()) return;
    m_pGuildData->sCOMMUNITY_CheckRight();
    m_touchLock.setDisable(kLockSeconds);
}

void KGuildListLayer::onClickExitButton(engine::Object* sender) {
    (void)sender;
    qorGameMgr* screens = qorGameMgr::sharedGameMgr();
    if (m_nMode == kModePanel) {
        // The whole guild feature closes: the panel at once, the main screen on the next tick.
        retain();
        // Removal from the parent may drop the last reference while this tap is still being
        // handled. The extra reference, given back through autorelease, keeps the layer alive
        // until the frame ends.
        autorelease();
        removeFromParent();
        screens->popLayer(KGuildMainLayer::kName, true);
    } else {
        screens->popLayer(kName, true);
    }
    screens->setLayerVisable(kMainScreen, true);
}

void KGuildListLayer::onClickBackButton(engine::Object* sender) {
    (void)sender;
    KTOVRA::RunActOfDlgOut(this, true);
}

// ---- replies ----

void KGuildListLayer::gCOMMUNITY_EnterCommunityOk(COMMUNITY_EnterCommunityOk* message) {
    (void)message;
}

void KGuildListLayer::gCOMMUNITY_ApplyJoinCommunityOk(COMMUNITY_ApplyJoinCommunityOk* message) {
    (void)message;
    m_touchLock.setDisable(0);
    const int id = m_nApplyGuildId;
    // The remembered id is used once. The button may be gone by now if the list was rebuilt, so a
    // failed search is accepted and the notice is shown all the same.
    m_nApplyGuildId = -1;
    if (id > 0 && m_pListBox != nullptr) {
        auto* button = dynamic_cast<engine::MenuItem*>(KUi::findNodeByTag(m_pListBox, id | kTagJoinButton, false));
        if (button != nullptr) button->setEnabled(false);
    }
    KTOVRA::popupNotify(qorUtil::atu_rtBuf("您的入会请求已经发送，请耐心等候"));
}

void KGuildListLayer::gCOMMUNITY_CheckRightFailed(COMMUNITY_CheckRightFailed* message) {
    // The lock is cleared before the message is looked at, so a null message or an empty error
    // text still leaves the buttons usable.
    m_touchLock.setDisable(0);
    if (message != nullptr && !message->getErrorMsg().empty()) KTOVRA::popupNotify(message->getErrorMsg().c_str());
}

void KGuildListLayer::gCOMMUNITY_CheckRightOk(COMMUNITY_CheckRightOk* message) {
    (void)message;
    m_touchLock.setDisable(0);
    KGuildCreateDlg* dialog = KGuildCreateDlg::create();
    if (dialog == nullptr) return;
    addChild(dialog);
    // The dialog reports back to onEndCreateGuild, the same method update calls when the role's
    // guild id becomes positive.
    dialog->setReturnCallback(this, &KGuildListLayer::onEndCreateGuild);
    KTOVRA::RunActOfDlgIn(dialog);
}

void KGuildListLayer::onEndCreateGuild(engine::Object* sender) {
    (void)sender;
    // Changing the mode first stops update from starting the switch a second time. The main guild
    // screen is then pushed before this one is popped.
    m_nMode = kModePanel;
    qorGameMgr* screens = qorGameMgr::sharedGameMgr();
    screens->pushLayer(KGuildMainLayer::kName, 0, true);
    screens->popLayer(kName, true);
}
