/*
 * Builds the window of a knight ranking: a nine-slice frame with close and back buttons, a title,
 * a list box, a line of text over the list and a button below it. init lays these out downward
 * from the close button, so the two buttons have to exist before the title and the list are
 * placed. Entering the stage sends two requests through the prayer data, and the message hook
 * accepts a single subtype. Nothing here adds an item to the list.
 */
#include "ui/divine/KPrayKnightRankLayer.h"

#include <algorithm>

#include "AbstractData.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiListBox.h"
#include "ui/divine/KPrayData.h"
#include "ui/divine/KPrayNavigation.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"

namespace {

constexpr float kListHeight = 300;

}  // namespace

KPrayKnightRankLayer* KPrayKnightRankLayer::create() {
    return qorNewInitedLayer<KPrayKnightRankLayer>();
}

KPrayKnightRankLayer::KPrayKnightRankLayer() : KPrayRankScreen(kName, engine::Color3(51, 12, 6)) {}

bool KPrayKnightRankLayer::init() {
    if (!KPrayRankScreen::init()) return false;
    engine::NineSliceSprite* frame =
        KCocoUi::create9Sprite("ui/kuang/ui_kuang02.png", static_cast<int>(kWidth), static_cast<int>(kHeight), 0, 0);
    if (frame == nullptr) return false;
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(frame);
    engine::MenuItemSprite* exit = nullptr;
    if (!praynav::addExitAndBack(frame, engine::ObjectCallback(this, &KPrayRankScreen::onClickExitButton),
                                 engine::ObjectCallback(this, &KPrayRankScreen::onClickBackButton), &exit)) {
        return false;
    }
    // The ranking's name between the two buttons, as the contribution ranking carries its own:
    // without it the window says nothing of what it lists.
    engine::BitmapFontLabel* title =
        engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("神殿骑士榜"), "ui/fnt_font/dbt.fnt");
    if (title == nullptr) return false;
    title->setPosition(engine::Point(kWidth / 2, exit->getPosition().y));
    frame->addChild(title);
    // The list hangs from the lower edge of the close button, whose position is its centre. In a
    // frame 620 high the button stands at y 584; with a content height of 60 the list runs from
    // 554 down to 254.
    const float listTop = exit->getPosition().y - exit->getContentSize().height / 2;
    m_pList = qorUiListBox::create();
    if (m_pList == nullptr) return false;
    m_pList->setContentSize(engine::Size(kWidth, kListHeight));
    m_pList->setPosition(engine::Point(0, listTop - kListHeight));
    m_pList->setClipPosition(engine::Point(0, 0));
    m_pList->setClipContentSize(engine::Size(kWidth, kListHeight));
    m_pList->setTag(kTagList);
    frame->addChild(m_pList);
    // No message brings knights: the list says that it has none rather
    // than standing blank.
    engine::TtfLabel* none = engine::TtfLabel::create(qorUtil::atu_rtBuf("暂无神殿骑士上榜"),
                                                      m_tFontSetting.getFontType(), 24);
    if (none == nullptr) return false;
    none->setColor(engine::Color3(232, 230, 211));
    // The text is a child of the frame, not an item of the list, so filling the list would not
    // remove it: code that adds items has to hide it too.
    none->setPosition(engine::Point(kWidth / 2, m_pList->getPosition().y + kListHeight / 2));
    frame->addChild(none);

    // The back button's picture with the caption beside it, in the default
    // font: the caption is far wider than the picture.
    const char* image = KTOVRA::getBackButtonBg();
    engine::MenuItemSprite* titles = CQCommonClass::createMenuItemForButton(
        image, image, nullptr, std::string(),
        engine::ObjectCallback(this, &KPrayKnightRankLayer::onClickKnightDescriptionButton));
    engine::TtfLabel* caption =
        engine::TtfLabel::create(qorUtil::atu_rtBuf("神殿骑士称号一览"), KTOVRA::defaultFont(), 30);
    if (titles == nullptr || caption == nullptr) return false;
    const engine::Size picture = titles->getContentSize();
    caption->setAnchorPoint(engine::Point(0, 0.5f));
    caption->setPosition(engine::Point(picture.width + 6, picture.height / 2));
    titles->addChild(caption);
    // The item is widened by hand, since a child label does not enlarge its parent: a picture 50
    // wide with a caption 240 wide gives 50 + 6 + 240 = 296.
    titles->setContentSize(engine::Size(picture.width + 6 + caption->getContentSize().width,
                                        std::max(picture.height, caption->getContentSize().height)));
    titles->setAnchorPoint(engine::Point(0, 0.5f));
    // Halfway between the bottom of the frame and the lower edge of the list.
    titles->setPosition(engine::Point(0, m_pList->getPosition().y / 2));
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    menu->addChild(titles);
    frame->addChild(menu);
    return true;
}

void KPrayKnightRankLayer::onEnter() {
    KPrayRankScreen::onEnter();
    // Asked on entry rather than in init, so a screen that comes back to the stage asks again.
    m_pData->sTEMPLEPRAY_RequestPlayerPray();
    m_pData->sTEMPLEPRAY_RequestPrayCD();
}

bool KPrayKnightRankLayer::onRankMessage(AbstractData* message) {
    return message->getSubType() == 2;
}

void KPrayKnightRankLayer::onClickKnightDescriptionButton(engine::Object* /*sender*/) {}
