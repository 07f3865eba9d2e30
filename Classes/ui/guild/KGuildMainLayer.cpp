/*
 * Builds the main screen of the role's guild and drives it from server replies and from taps on
 * six tiles. The init method lays out empty holder nodes, and the fill methods clear and rebuild
 * them when their content changes. A tile's index ties the parts together: it is the row in the
 * function table, the tile's tag and, plus one, the number in its picture name. Entering the
 * screen registers for messages before it asks for the guild; the reply is stored in the shared
 * guild data and the figures are drawn from there.
 */
#include "ui/guild/KGuildMainLayer.h"

#include "COMMUNITY.h"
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
#include "ui/guild/GuildRequest.h"
#include "ui/guild/GuildScreenFrame.h"
#include "ui/guild/KGuildData.h"
#include "ui/guild/KGuildListLayer.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"

namespace {

const char* const kMainScreen = "CQMainSceneLayer";
const char* const kTileBackground = "ui/guild/n_gonghui20_01.png";
const char* const kTileClosed = "ui/guild/n_gonghui23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kTileFont = "ui/n_fnt_font/anniu7.fnt";
const engine::Color3 kFigureColour(255, 153, 0);
const engine::Color3 kDescriptionColour(251, 203, 120);
const float kFigureFontSize = 24;
// Level, members and funds in that order, 297 apart, measured from the info node and not from the
// background.
const float kFigureX[] = {148, 445, 742};
const int kDescriptionWidth = 700;
const int kDescriptionSpacing = 12;
const int kDescriptionFontSize = 18;
const float kClosedMarkY = 92;
const float kTileNameY = 24;

struct Function {
    const char* name;         // GBK
    bool open;
    const char* screen;       // the hall it opens
    const char* description;  // GBK, two lines
};
// The order is part of the contract: entry i is drawn with picture i + 1 and its tile has tag i,
// so moving an entry also moves it to another picture. An entry that is not open has a null
// screen.
const Function kFunctionTable[KGuildMainLayer::kFunctions] = {
    {"议事大厅", true, "xpGuildYiShiTing",
     "◎【公会管理与信息展示区】\n◎可查询详细的【公会状态信息】与【成员信息】！"},
    {"冒险大厅", true, "xpGuildMaoXian",
     "◎【公会冒险任务与公会悬赏发布区】！\n◎可参与【任务与悬赏】活动，获取大量奖励！"},
    {"祭祀神殿", false, nullptr, "◎【公会每日福利发布区】\n◎可参与【祈愿之池】等活动，获取大量奖励！"},
    {"武器工坊", false, nullptr, "◎【公会特殊装备打造区】\n◎可锻造及升级【公会徽记】等特殊公会装备！"},
    {"自由集市", false, nullptr, "◎【公会贡献消费区】\n◎可参与【荣誉殿堂】等功能，换取稀有属性称号！"},
    {"战争之巢", false, nullptr, "◎【公会战争发布区】\n◎可参与【公会BOSS】与【公会争霸】等PVP活动！"},
};

bool inRange(int index) {
    return index >= 0 && index < KGuildMainLayer::kFunctions;
}

}  // namespace

// The guild data is shared with other screens. The reference taken here is given back in the
// destructor, so the pointer stays valid for the whole life of the layer.
KGuildMainLayer::KGuildMainLayer() : m_pGuildData(KGuildData::retainData()) {
    m_fontSetting.setFontType(qorUtil::getFontNameChinese());
    m_fontSetting.setFontSize(kFigureFontSize);
    m_fontSetting.setFontColor(kFigureColour);
}

KGuildMainLayer::~KGuildMainLayer() {
    m_pGuildData->release();
}

KGuildMainLayer* KGuildMainLayer::create() {
    return qorNewInitedLayer<KGuildMainLayer>();
}

bool KGuildMainLayer::getIsItemEnable(int index) {
    return inRange(index) && kFunctionTable[index].open;
}

std::string KGuildMainLayer::getItemDes(int index) {
    return inRange(index) ? qorUtil::atu_rtStr(kFunctionTable[index].description) : std::string();
}

// Goes through getIsItemEnable, which also checks the range, so the table is not read for an index
// outside 0 to 5.
const char* KGuildMainLayer::getItemScreen(int index) {
    return getIsItemEnable(index) ? kFunctionTable[index].screen : nullptr;
}

// The three holders must exist before the fill methods at the end run, since those return without
// drawing when their holder is null. A failed background or button makes the whole init fail.
bool KGuildMainLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    engine::Menu* menu = nullptr;
    engine::Node* background = GuildScreenFrame::build(
        this, "公会大厅", 100, engine::ObjectCallback(this, &KGuildMainLayer::onClickExitButton), menu);
    if (background == nullptr) return false;
    const float h = background->getContentSize().height;

    m_pInfoNode = engine::Node::create();
    m_pInfoNode->setPosition(14, h - 104);
    background->addChild(m_pInfoNode);
    m_pItemContainer = engine::Node::create();
    m_pItemContainer->setContentSize(engine::Size(kGridWidth, kGridHeight));
    // Subtracting the grid's height gives its lower edge, so its top stays 128 below the top of
    // the background.
    m_pItemContainer->setPosition(14, h - 128 - kGridHeight);
    background->addChild(m_pItemContainer);
    m_pDescNode = engine::Node::create();
    m_pDescNode->setPosition(45, 65);
    background->addChild(m_pDescNode);

    const char* button = KTOVRA::getResSmallButton();
    engine::MenuItemSprite* list = CQCommonClass::createMenuItemForButton(
        button, button, button, qorUtil::atu_rtBuf("公会列表"), kButtonFont,
        engine::ObjectCallback(this, &KGuildMainLayer::onClickShowGuildList), true, 0, 1);
    m_pEnterButton = CQCommonClass::createMenuItemForButton(
        button, button, button, qorUtil::atu_rtBuf("进入"), kButtonFont,
        engine::ObjectCallback(this, &KGuildMainLayer::onClickEnterButton), true, 0, 1);
    if (list == nullptr || m_pEnterButton == nullptr) return false;
    list->setAnchorPoint(engine::Point(0, 0.5f));
    list->setPosition(530, 65);
    menu->addChild(list);
    m_pEnterButton->setAnchorPoint(engine::Point(0, 0.5f));
    // Placed from the list button's bounding box, so that button needs its anchor and position
    // first. The 16 is the gap between the two.
    m_pEnterButton->setPosition(list->boundingBox().getMaxX() + 16, 65);
    menu->addChild(m_pEnterButton);

    // Tile 0 is selected at the start and is open, so the enter button needs no setEnabled call
    // here to agree with it.
    initUiItemContainer();
    initUiItemDes();
    return true;
}

void KGuildMainLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    // Registered before the request goes out, so that the reply finds its handler.
    GuildRequest::listen(this, &KGuildMainLayer::netProtocolCallback);
    m_pGuildData->sCOMMUNITY_EnterCommunity(TOVRA::Role::shareRole()->m_nGuildId);
}

void KGuildMainLayer::onExit() {
    // Pairs with the listen call in onEnter; the network connection must not keep a handler of a
    // layer that is off the screen.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiScreenLayer::onExit();
}

void KGuildMainLayer::update(float dt) {
    // The role has left or lost the guild: one close, however many frames it takes.
    if (TOVRA::Role::shareRole()->m_nGuildId <= 0 && !m_bClosing) {
        // Set before the close, because update may run again while the role still has no guild,
        // and each run would otherwise pop the layer and show the main screen once more.
        m_bClosing = true;
        onClickExitButton(nullptr);
    }
    m_touchLock.runtime(dt);
}

bool KGuildMainLayer::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    bool taken = false;
    if (message->getMainType() == GuildRequest::kMainCommunity) {
        switch (message->getSubType()) {
            case 9:
                // The guild data must store the reply before the handler runs, as the handler
                // draws from the stored guild and not from the message. Of all messages, only this
                // one is handed to the guild data here.
                m_pGuildData->netProtocolCallback(message);
                gCOMMUNITY_EnterCommunityOk(dynamic_cast<COMMUNITY_EnterCommunityOk*>(message));
                taken = true;
                break;
            case 74: {
                // The processor closes this screen at once; the heads-up layer it hid shows again.
                auto* reset = dynamic_cast<COMMUNITY_ResetCommunityId*>(message);
                if (reset != nullptr && reset->getCommunityId() < 1) {
                    qorGameMgr::sharedGameMgr()->setLayerVisable(kMainScreen, true);
                }
                // Leaves taken at false on purpose, so the reset is passed on after the main
                // screen layer has been shown. An id of 1 or more changes nothing here.
                break;
            }
            default: break;
        }
    }
    if (KTOVRA::isProtocolError(message)) m_touchLock.setDisable(0);
    return taken;
}

void KGuildMainLayer::gCOMMUNITY_EnterCommunityOk(COMMUNITY_EnterCommunityOk* message) {
    (void)message;
    // The message is not read, so a failed cast in the caller, which gives null, does no harm.
    initUiGuildInfo();
}

// ---- building ----

void KGuildMainLayer::initUiItemContainer() {
    if (m_pItemContainer == nullptr) return;
    // The tiles are made anew on each call, so a pointer to a tile must not be kept across it.
    m_pItemContainer->removeAllChildrenWithCleanup(true);
    engine::Menu* menu = engine::Menu::create();
    menu->setAnchorPoint(engine::Point(0, 0));
    menu->setPosition(0, 0);
    m_pItemContainer->addChild(menu);
    const engine::Size holder = m_pItemContainer->getContentSize();
    // With the 894 by 374 grid a cell is 298 wide and rowHeight, a quarter of the height cut to a
    // whole number, is 93. The centres are then x 149, 447 and 745, with y 281 for the upper row
    // and 95 for the lower.
    const int cellWidth = static_cast<int>(holder.width / 3);
    const int rowHeight = static_cast<int>(holder.height / 2 / 2);
    int x = cellWidth / 2;
    int y = static_cast<int>(holder.height - rowHeight);
    for (int index = 0; index < kFunctions; ++index) {
        engine::MenuItem* item = engine::MenuItem::create();
        menu->addChild(item);
        initUiListItem(item, index, index == m_nSelectedItem);
        item->setCallback(engine::ObjectCallback(this, &KGuildMainLayer::onClickItem));
        item->setPosition(static_cast<float>(x), static_cast<float>(y));
        item->setTag(index);
        x += cellWidth;
        // Index 2 is the last tile of the upper row: x goes back to the first column and y drops
        // by two quarter heights, which is one full row.
        if (index == 2) {
            x = cellWidth / 2;
            y -= 2 * rowHeight;
        }
    }
}

void KGuildMainLayer::initUiListItem(engine::MenuItem* item, int index, bool selected) {
    if (item == nullptr) return;
    item->removeAllChildrenWithCleanup(true);
    engine::Sprite* background = engine::Sprite::create(kTileBackground);
    if (background == nullptr) return;
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(0, 0);
    item->addChild(background);
    const engine::Size size = background->getContentSize();
    // The item takes the size of its background picture, and the icon, mark and name are placed
    // from that size. If the picture is lacking, the method has already returned and the tile
    // stays empty.
    item->setContentSize(size);
    item->setAnchorPoint(engine::Point(0.5f, 0.5f));

    // Tile 0 gives n_gonghui20_01_2.png when selected and n_gonghui20_01_1.png when not.
    const std::string file =
        "ui/guild/n_gonghui20_0" + std::to_string(index + 1) + "_" + std::to_string(selected ? 2 : 1) + ".png";
    engine::Sprite* icon = engine::Sprite::create(file.c_str());
    if (icon != nullptr) {
        icon->setPosition(size.width / 2, size.height / 2);
        item->addChild(icon);
        // The grey look and the closed mark depend on the icon; without it only the background and
        // the name are drawn.
        if (!getIsItemEnable(index)) {
            KTOVRA::grayNode(icon);
            if (engine::Sprite* closed = engine::Sprite::create(kTileClosed)) {
                closed->setPosition(size.width / 2, kClosedMarkY);
                item->addChild(closed);
            }
        }
    }
    if (!inRange(index)) return;
    engine::BitmapFontLabel* name =
        engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(kFunctionTable[index].name), kTileFont);
    if (name != nullptr) {
        name->setPosition(size.width / 2, kTileNameY);
        item->addChild(name);
    }
}

void KGuildMainLayer::initUiItemDes() {
    if (m_pDescNode == nullptr) return;
    m_pDescNode->removeAllChildrenWithCleanup(true);
    if (!inRange(m_nSelectedItem)) return;
    KChatJsonNode* text =
        KChatJsonNode::create(kDescriptionWidth, kDescriptionSpacing, kDescriptionFontSize, kDescriptionColour);
    // The old text is already gone here, so a failure leaves the area blank rather than showing
    // the description of another tile.
    if (text == nullptr || !text->initWithString(getItemDes(m_nSelectedItem))) return;
    text->setAnchorPoint(engine::Point(0, 0.5f));
    text->setPosition(0, 0);
    m_pDescNode->addChild(text);
}

void KGuildMainLayer::initUiGuildInfo() {
    if (m_pInfoNode == nullptr) return;
    m_pInfoNode->removeAllChildrenWithCleanup(true);
    const KGuildData::GuildInfo& info = KGuildData::getRoleGuildInfo();
    // No guild stored: the row has been cleared above and stays empty.
    if (info.id <= 0) return;
    const std::string texts[] = {
        qorUtil::atu_rtStr("公会等级: ") + std::to_string(info.level) + qorUtil::atu_rtStr("级"),
        qorUtil::atu_rtStr("公会人数: ") + std::to_string(info.memberCount) + "/" + std::to_string(info.totalMember),
        qorUtil::atu_rtStr("公会资金: ") + std::to_string(info.money),
    };
    for (int i = 0; i < 3; ++i) {
        engine::TtfLabel* label =
            engine::TtfLabel::create(texts[i].c_str(), m_fontSetting.getFontType(), m_fontSetting.getFontSize());
        // A label that cannot be made is left out alone; the others keep their places because x
        // comes from the index.
        if (label == nullptr) continue;
        label->setColor(m_fontSetting.getFontColor());
        label->setPosition(kFigureX[i], 0);
        m_pInfoNode->addChild(label);
    }
}

engine::MenuItem* KGuildMainLayer::getItem(int index) const {
    if (m_pItemContainer == nullptr || m_pItemContainer->getChildrenCount() == 0) return nullptr;
    // Relies on initUiItemContainer adding the menu as the holder's only child. Another child put
    // in front of it would break the lookup.
    engine::Node* menu = m_pItemContainer->getChildren()[0];
    return dynamic_cast<engine::MenuItem*>(menu->getChildByTag(index));
}

// ---- taps ----

void KGuildMainLayer::onClickItem(engine::Object* sender) {
    auto* tapped = dynamic_cast<engine::Node*>(sender);
    if (tapped == nullptr) return;
    // The index is read before the rebuild below, which removes the tapped tile from its menu.
    const int index = tapped->getTag() & kTagIndexMask;
    if (!inRange(index)) return;
    m_nSelectedItem = index;
    initUiItemContainer();
    initUiItemDes();
    if (m_pEnterButton != nullptr) m_pEnterButton->setEnabled(getIsItemEnable(index));
    const double now = qorUtil::getCurrentTime();
    // The time and tile still belong to the previous tap here, so they are updated only
    // afterwards. Taps at 1000 and 1400 ms on one tile enter it; at 1000 and 1500 they do not, as
    // the gap must be below 500. The handler is called directly, so a closed tile gets its notice
    // although the enter button is disabled.
    if (m_nLastTapItem == index && now - m_dLastTapTime < kDoubleTapMs) onClickEnterButton(nullptr);
    m_dLastTapTime = now;
    m_nLastTapItem = index;
}

void KGuildMainLayer::onClickEnterButton(engine::Object* sender) {
    (void)sender;
    if (!inRange(m_nSelectedItem)) return;
    if (const char* hall = getItemScreen(m_nSelectedItem)) {
        qorGameMgr* screens = qorGameMgr::sharedGameMgr();
        screens->pushLayer(hall, 0, true);
        // Popped by name, since the hall has been pushed by now. The main screen layer is not
        // shown on this path, unlike in close.
        screens->popLayer(kName, true);
        return;
    }
    KTOVRA::popupNotify(qorUtil::atu_rtBuf("此功能正在建设中!"));
}

void KGuildMainLayer::onClickShowGuildList(engine::Object* sender) {
    (void)sender;
    KGuildListLayer* panel = KGuildListLayer::createByMode(KGuildListLayer::kModePanel);
    if (panel == nullptr) return;
    // The panel becomes a child of this layer and so goes away with it. It is added before the
    // opening animation is run on it.
    addChild(panel);
    panel->setPosition(0, 0);
    KTOVRA::RunActOfDlgIn(panel);
}

void KGuildMainLayer::onClickExitButton(engine::Object* sender) {
    (void)sender;
    close();
}

void KGuildMainLayer::onClickBackButton(engine::Object* sender) {
    (void)sender;
    close();
}

// Shared end of the exit button, the back button and the lost guild in update. Showing the main
// screen layer belongs to it, because that layer is hidden while this screen is up.
void KGuildMainLayer::close() {
    qorGameMgr* screens = qorGameMgr::sharedGameMgr();
    screens->popLayer(kName, true);
    screens->setLayerVisable(kMainScreen, true);
}
