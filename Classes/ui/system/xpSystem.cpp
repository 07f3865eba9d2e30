/*
 * Builds the menu's node tree once and then reacts to its buttons. create() runs init() and
 * build(), and build() tags each button with its index in kButtons, which onTagMenu() later
 * switches on, so table, layout and actions hang together by that index. The server chooser is
 * separate state: setSelectServerLayer() holds a counted reference to it, and
 * onResumeFromSwitchServer() closes it and drops that reference when an answer comes in.
 */
#include "ui/system/xpSystem.h"

#include <cstring>
#include <vector>

#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/KAccountCentreDlg.h"
#include "ui/loagin/KServerSelectPanel.h"
#include "ui/system/qorSettingDlg.h"

namespace {

const char* const kPanelImage = "ui/chongzhi/n_chongzhi4.png";
const char* const kFrameImage = "ui/chongzhi/n_chongzhi3.png";
const char* const kButtonImage = "ui/system/n_xitong1.png";
const char* const kCloseImage = "ui/n_gongyong/n_jiemian07.png";
const char* const kNoticeImage = "ui/n_gongyong/n_jiemian25.png";
const char* const kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
const char* const kCaptionFont = "ui/n_fnt_font/fubiaoti11.fnt";
const char* const kBugCaption = "bug提交";
const engine::Color3 kNoticeColour(127, 127, 119);

struct ButtonRow {
    const char* caption;  // GBK
    const char* icon;
};

// The order must match the Tag enum in the header, because the index of a row becomes the tag of
// its button. Moving a row without moving its enumerator would make the button run another
// button's action.
const ButtonRow kButtons[xpSystem::kButtonCount] = {
    {"充值", "ui/system/ui_xt08.png"},     {"系统设置", "ui/system/ui_xt09.png"},
    {"邮箱", "ui/system/ui_xt12.png"},     {"账号管理", "ui/system/ui_xt07.png"},
    {kBugCaption, "ui/system/ui_xt10.png"}, {"切换服务器", "ui/system/ui_xt100.png"},
};

// A caption under a button picture, with the font's letter spacing.
engine::BitmapFontLabel* addCaption(engine::Node* image, const char* gbk) {
    // The caption becomes a child of the picture, so a button without a picture gets none.
    // Anchored at its top centre with y at -10, it hangs 10 units below the picture's lower edge.
    if (image == nullptr) return nullptr;
    engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(gbk), kCaptionFont,
                                                                      qorUtil::getFntOffsetX(kCaptionFont));
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Point(0.5f, 1));
    label->setPosition(engine::Point(image->getContentSize().width / 2, -10));
    image->addChild(label);
    return label;
}

}  // namespace

// A failed init deletes the object directly, since it has not been given to the autorelease pool
// yet. On success the pool holds the initial reference, so the caller must add the screen to a
// parent or retain it to keep it.
xpSystem* xpSystem::create() {
    xpSystem* screen = new xpSystem();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->setTouchEnabled(true, false);
    screen->build();
    screen->autorelease();
    return screen;
}

xpSystem::~xpSystem() {
    // Balances the retain in setSelectServerLayer(). The panel, menu and notice box pointers are
    // stored without a retain and so are not released here.
    if (m_pSelectServerLayer != nullptr) m_pSelectServerLayer->release();
}

void xpSystem::build() {

    m_pPanel = engine::Sprite::create(kPanelImage);
    // An empty sprite stands in for a missing picture, so that the code below can use the pointer
    // without a check and the menu still opens.
    if (m_pPanel == nullptr) m_pPanel = engine::Sprite::create();
    engine::Sprite* frame = engine::Sprite::create(kFrameImage);
    if (frame == nullptr) frame = engine::Sprite::create();
    const engine::Size frameSize = frame->getContentSize();
    engine::Node* container = engine::Node::create();
    container->setAnchorPoint(engine::Point(0.5f, 0.5f));
    container->setPosition(engine::Point(0, 0));
    container->setContentSize(frameSize);
    addChild(container);
    m_pPanel->setAnchorPoint(engine::Point(0.5f, 0));
    m_pPanel->setPosition(engine::Point(frameSize.width / 2, 2));
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(engine::Point(0, 0));
    // The panel goes in before the frame, so with equal z-order the frame is drawn over it.
    container->addChild(m_pPanel);
    container->addChild(frame);

    if (engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("系统"), kTitleFont)) {
        title->setAnchorPoint(engine::Point(0.5f, 1));
        title->setPosition(engine::Point(frameSize.width / 2 - 8, frameSize.height - 55));
        frame->addChild(title);
    }

    std::vector<engine::MenuItem*> buttons;
    // Buttons run left to right from x 23 and wrap after index 3, giving rows of four and two.
    // With buttons 100 wide, x goes 23, 129, 235, 341 and then back to 23. The casts drop
    // fractions to keep the buttons on whole units.
    float x = 23;
    float y = -17;
    float rowHeight = 0;
    for (int i = 0; i < kButtonCount; ++i) {
        engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
            kButtonImage, kButtonImage, nullptr, kButtons[i].icon,
            engine::ObjectCallback(this, &xpSystem::onTagMenu), true, 0);
        // A button that can't be created is left out. The others keep their meaning because the
        // tag comes from i, not from the place in the vector.
        if (button == nullptr) continue;
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(engine::Point(x, y));
        button->setTag(i);
        // The caption is added to both pictures, as it would otherwise vanish while the button is
        // pressed.
        engine::BitmapFontLabel* caption = addCaption(button->getNormalImage(), kButtons[i].caption);
        addCaption(button->getSelectedImage(), kButtons[i].caption);
        // Taken before the content size grows, so rowHeight is the height without the caption. The
        // enlarged size then adds the caption and the gap of 10 above it: 80 with a caption of 20
        // becomes 110, and the second row starts at -17 - 40 - 110 = -167.
        rowHeight = button->getContentSize().height;
        const float captionHeight = caption != nullptr ? caption->getContentSize().height : 0;
        button->setContentSize(engine::Size(button->getContentSize().width, rowHeight + captionHeight + 10));
        x = static_cast<float>(static_cast<int>(x + 6 + button->getContentSize().width));
        if (i == 3) {
            x = 23;
            y = static_cast<float>(static_cast<int>(y - 40 - button->getContentSize().height));
        }
        buttons.push_back(button);
        if (std::strcmp(kButtons[i].caption, kBugCaption) == 0) button->setEnabled(false);
    }
    m_pButtonMenu = engine::Menu::create(buttons);
    // First-row buttons sit at -17 inside the menu, so their lower edge is rowHeight + 32 below
    // the panel's top and the upper edge of the pictures is 32 below it.
    m_pButtonMenu->setPosition(engine::Point(0, m_pPanel->getContentSize().height - rowHeight - 15));
    m_pPanel->addChild(m_pButtonMenu);

    if (engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
            kCloseImage, kCloseImage, nullptr, nullptr, engine::ObjectCallback(this, &xpSystem::onClose), false, 0)) {
        close->setAnchorPoint(engine::Point(0, 0));
        close->setPosition(engine::Point(0, 0));
        qorUtil::setMenuItemClickSize(
            close, engine::Size(close->getContentSize().width * 2, close->getContentSize().height));
        // Read after the click size was set, so the offsets below use the size the item has from
        // then on. The x offset comes to three quarters of the width plus 12: a width of 40 puts
        // the menu 42 left of the frame's right edge.
        const engine::Size size = close->getContentSize();
        engine::Menu* menu = engine::Menu::createWithItem(close);
        menu->setPosition(engine::Point(frameSize.width - size.width + size.width / 4 - 12,
                                        frameSize.height - size.height - 20));
        frame->addChild(menu);
    }

    engine::NineSliceSprite* box = qorUtil::create9Sprite(kNoticeImage);
    // Without its background the whole notice is left out and m_pNoticeBox stays null, so users of
    // getNoticeBox() must expect null.
    if (box != nullptr) {
        box->setPreferredSize(engine::Size(519, 66));
        box->setAnchorPoint(engine::Point(0.5f, 0));
        box->setPosition(engine::Point(m_pPanel->getContentSize().width / 2, 33));
        m_pPanel->addChild(box);
        m_pNoticeBox = box;
        const engine::Size boxSize = box->getContentSize();
        // Both lines are placed from the middle of the box. The first is anchored at its bottom 1
        // above the middle, the second at its top 1 below it, so they can't overlap whatever the
        // font's height.
        const struct {
            const char* text;
            float anchorY;
            float x;
            float y;
        } lines[] = {
            {"抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。", 0, boxSize.width / 2 + 8,
             boxSize.height / 2 + 1},
            {"适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。", 1, boxSize.width / 2,
             boxSize.height / 2 - 1},
        };
        for (const auto& line : lines) {
            engine::TtfLabel* label =
                engine::TtfLabel::create(qorUtil::atu_rtBuf(line.text), qorUtil::getFontNameChinese(), 16);
            label->setColor(kNoticeColour);
            label->setAnchorPoint(engine::Point(0.5f, line.anchorY));
            label->setPosition(engine::Point(line.x, line.y));
            box->addChild(label);
        }
    }

    // The container is centred on this layer's origin, so moving the origin to the middle of the
    // window centres the frame.
    const engine::Size win = qorUtil::getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
}

void xpSystem::onClose(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->popLayer("xpSystem", true);
}

void xpSystem::onTagMenu(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    switch (node->getTag()) {
        case kRecharge:
            manager->pushLayer("xpVipChongZhi", 0, false);
            break;
        case kSetting:
            manager->getSharedLayer()->addChild(qorSettingDlg::create());
            break;
        case kMail:
            // The menu is popped before the next screen is pushed. From here on the case uses the
            // local manager and touches no member, so it doesn't depend on this object outliving
            // the pop.
            manager->popLayer("xpSystem", false);
            manager->pushLayer("xpMail", 0, true);
            break;
        case kAccount:
            CQDataGlobal::sharedData()->enterThirdPlatform();
            break;
        case kBugSubmit:
            manager->popLayer("xpSystem", false);
            manager->pushLayer("xpBugSubmit", 0, true);
            break;
        case kSwitchServer:
            if (KServerSelectPanel* panel = KServerSelectPanel::create()) manager->getSharedLayer()->addChild(panel);
            break;
        default:
            break;
    }
}

// Detaches the node from its parent directly, where onClose() goes through the layer manager by
// name.
void xpSystem::onReturn(engine::Object* /*sender*/) {
    removeFromParentAndCleanup(true);
}

void xpSystem::onResumeFromSwitchServer(CQDataServerList* server) {
    if (server != nullptr) {
        CQDataGlobal* data = CQDataGlobal::sharedData();
        CQDataServerList* current = data->getCurrentServerList();
        // Servers are compared by service id, not by pointer, so two objects for one server count
        // as the same. With no current server the choice counts as a different one.
        const bool same = current != nullptr && current->getServiceId() == server->getServiceId();
        if (!same) {
            KAccountCentreDlg::logout();
            CQDataGlobal::closeGameLink();
            qorGameMgr* manager = qorGameMgr::sharedGameMgr();
            manager->popAllLayer();
            manager->pushLayer("CQLoginLayer", 0, false);
            data->setCurrLoginPath(3);
        } else {
            KTOVRA::popupNotify(qorUtil::atu_rtBuf("选中的服务器为当前服务器!"));
        }
    }
    if (m_pSelectServerLayer != nullptr) {
        // The closing action starts while the stored reference still keeps the chooser alive; the
        // reference is dropped afterwards.
        KTOVRA::RunActOfDlgOut(m_pSelectServerLayer, true);
        setSelectServerLayer(nullptr);
    }
}

void xpSystem::setSelectServerLayer(engine::Node* node) {
    // Retaining first matters when the same node is set again: releasing first could destroy it if
    // this were the last reference.
    if (node != nullptr) node->retain();
    if (m_pSelectServerLayer != nullptr) m_pSelectServerLayer->release();
    m_pSelectServerLayer = node;
}
