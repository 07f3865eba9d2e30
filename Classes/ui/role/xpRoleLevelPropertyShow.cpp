/*
 * Builds, opens and closes the level-up panel. The level-up changes are copied while the panel is
 * being made, summed per attribute and set beside the role's current values in a two-column grid.
 * Entering the stage plays the opening animation and raises a shared level-show flag, which
 * leaving lowers again. Closing has two stages: exitAction() starts the scale and the per-frame
 * update, and update() pops the screen once that scale is done.
 */
#include "ui/role/xpRoleLevelPropertyShow.h"

#include <string>

#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"

// Each id also needs an entry in kRoleValues: without one valueText() gives an empty string while
// the change is still drawn.
const int xpRoleLevelPropertyShow::kShownIds[12] = {30, 16, 18, 28, 27, 25, 24, 29, 20, 21, 26, 37};

namespace {

const char* const kBox = "ui/guide/n_tishixinxi13.png";
const char* const kRibbon = "ui/guide/n_tishixinxi15_02.png";
const char* const kEmblem = "ui/guide/n_tishixinxi19.png";
const char* const kSheet = "ui/guide/n_tishixinxi21.png";
const char* const kDivider = "ui/guide/n_tishixinxi20.png";
const char* const kButton = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kLevelFont = "ui/n_fnt_font/xinxi15.fnt";
const engine::Color3 kValueColour(150, 50, 5);
const engine::Color3 kChangeColour(15, 130, 20);
const engine::Color3 kTipColour(255, 42, 42);
constexpr int kCritDamage = 37;
constexpr int kRowsPerColumn = 6;
constexpr float kRightColumnX = 230;
// A fixed start for the change text, so the changes line up whatever the width of the values. It
// leaves 230 - 110 = 120 units before the right column begins.
constexpr float kChangeX = 110;
constexpr float kRowGap = 4;
constexpr float kFontSize = 20;
constexpr int kPanelPriority = -129;

// The role's value of each attribute the panel shows.
struct RoleValue {
    int id;
    // A member pointer applied to the shared role at lookup, so the table holds no values and each
    // lookup reaches the current one.
    int32_t TOVRA::Role::*field;
};
const RoleValue kRoleValues[] = {
    {30, &TOVRA::Role::m_nMaxHp},   {16, &TOVRA::Role::m_nMinPhyAttack}, {18, &TOVRA::Role::m_nMinMagAttack},
    {28, &TOVRA::Role::m_nResist},  {27, &TOVRA::Role::m_nToughness},    {25, &TOVRA::Role::m_nDodge},
    {24, &TOVRA::Role::m_nHit},     {29, &TOVRA::Role::m_nSpeed},        {20, &TOVRA::Role::m_nArmor},
    {21, &TOVRA::Role::m_nResistance}, {26, &TOVRA::Role::m_nCrit},      {37, &TOVRA::Role::m_nCritDamage},
};

// Returns a pointer so that an unknown id (null) differs from an attribute that is 0. It points
// into the shared role: read it at once rather than keep it.
const int32_t* roleValue(int id) {
    for (const RoleValue& value : kRoleValues) {
        if (value.id == id) return &(TOVRA::Role::shareRole()->*value.field);
    }
    return nullptr;
}

// The change of an id summed over every waiting level-up.
long long changeOf(int id, const xpRolePropertyChangeEffectManagement::ChangeList& changes) {
    // Two waiting level-ups of 5 and 7 for one id give 12; an id without an entry gives 0 and is
    // shown as "(+0)".
    long long sum = 0;
    for (const _xpRolePropertyNodeData& change : changes) {
        if (change.propertyId == id) sum += change.changeValue;
    }
    return sum;
}

engine::TtfLabel* label(const std::string& text, const engine::Color3& colour) {
    engine::TtfLabel* made = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), kFontSize);
    made->setColor(colour);
    made->setAnchorPoint(engine::Point(0, 0));
    return made;
}

}  // namespace

xpRoleLevelPropertyShow* xpRoleLevelPropertyShow::create() {
    xpRoleLevelPropertyShow* panel = new xpRoleLevelPropertyShow();
    // The panel joins the autorelease pool only after both steps succeed, so a failed one can be
    // deleted directly without the pool releasing it again.
    if (!panel->init() || !panel->initCommon()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

xpRoleLevelPropertyShow::~xpRoleLevelPropertyShow() {
    // Balances the retain in setMenu(), as the next line does for exitAction(). The box is not
    // retained by its setter, so it is not released here.
    if (m_pMenu != nullptr) m_pMenu->release();
    if (m_pCloseAction != nullptr) m_pCloseAction->release();
}

void xpRoleLevelPropertyShow::setMenu(engine::Menu* menu) {
    if (menu == m_pMenu) return;
    if (menu != nullptr) menu->retain();
    if (m_pMenu != nullptr) m_pMenu->release();
    m_pMenu = menu;
}

std::string xpRoleLevelPropertyShow::valueText(int id) {
    const char* name = xpRolePropertyChangeEffectManagement::panelLabel(id);
    const int32_t* value = roleValue(id);
    // Either lookup failing gives an empty text, so a label never stands without its number.
    if (name == nullptr || value == nullptr) return std::string();
    std::string text = qorUtil::atu_rtStr(name) + std::to_string(*value);
    if (id == kCritDamage) text += "%";
    return text;
}

std::string xpRoleLevelPropertyShow::changeText(int id, const xpRolePropertyChangeEffectManagement::ChangeList& changes) {
    // A change of 5 gives "(+5)", -3 gives "(-3)", and 2 for critical damage gives "(+2%)".
    const long long change = changeOf(id, changes);
    // The number carries its own minus sign.
    return std::string("(") + (change >= 0 ? "+" : "") + std::to_string(change) + (id == kCritDamage ? "%)" : ")");
}

engine::Node* xpRoleLevelPropertyShow::createPropertyData(int id,
                                                          const xpRolePropertyChangeEffectManagement::ChangeList& changes) {
    // Tested before a node is made. The grid skips a null row without moving down, so an id
    // without a label leaves no gap.
    if (xpRolePropertyChangeEffectManagement::panelLabel(id) == nullptr) return nullptr;
    engine::TtfLabel* value = label(valueText(id), kValueColour);
    engine::TtfLabel* change = label(changeText(id, changes), kChangeColour);
    value->setPosition(0, 0);
    change->setPosition(kChangeX, 0);
    engine::Node* row = engine::Node::create();
    // The height matters most: createLevelUpInfo() steps down by it.
    row->setContentSize(engine::Size(value->getContentSize().width + change->getContentSize().width,
                                     value->getContentSize().height));
    row->addChild(value);
    row->addChild(change);
    return row;
}

engine::Node* xpRoleLevelPropertyShow::createLevelUpInfo(
    const xpRolePropertyChangeEffectManagement::ChangeList& changes) {
    engine::Node* grid = engine::Node::create();
    float y = 0;
    for (int i = 0; i < 12; ++i) {
        // The seventh entry starts the right column at the top again.
        if (i == kRowsPerColumn) y = 0;
        engine::Node* row = createPropertyData(kShownIds[i], changes);
        if (row == nullptr) continue;
        row->setAnchorPoint(engine::Point(0, 0));
        row->setPosition(i < kRowsPerColumn ? 0 : kRightColumnX, y);
        grid->addChild(row);
        // Rows go downward from 0: at a row height of 24 they stand at 0, -28, -56 and so on to
        // -140 for the sixth.
        y -= row->getContentSize().height + kRowGap;
    }
    return grid;
}

bool xpRoleLevelPropertyShow::initCommon() {
    // The effect node empties the manager's list right after opening: copy it now.
    const xpRolePropertyChangeEffectManagement::ChangeList changes =
        xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement()->getLevelList();
    const engine::Size win = qorUtil::getWinSize();
    engine::ColorLayer* dim = engine::ColorLayer::create(engine::Color4(0, 0, 0, 191), win.width, win.height);
    // The panel's origin is put at the window's centre below, so the layer starts half a window
    // left and down. In a 960 by 640 window, (-480, -320) cancels the panel's (480, 320).
    dim->setPosition(-win.width / 2, -win.height / 2);
    addChild(dim);
    setTouchEnabled(true, true);

    engine::Sprite* box = engine::Sprite::create(kBox);
    // The other pictures are optional, but everything hangs on the box, so without it create()
    // gives the panel up.
    if (box == nullptr) return false;
    box->setAnchorPoint(engine::Point(0.5f, 0.5f));
    box->setPosition(0, 0);
    addChild(box);
    setBoxNode(box);
    const engine::Size boxSize = box->getContentSize();
    setContentSize(boxSize);

    if (engine::Sprite* ribbon = engine::Sprite::create(kRibbon)) {
        ribbon->setAnchorPoint(engine::Point(0.5f, 1));
        ribbon->setPosition(boxSize.width / 2, boxSize.height + 50);
        box->addChild(ribbon);
        if (engine::Sprite* emblem = engine::Sprite::create(kEmblem)) {
            const engine::Size size = ribbon->getContentSize();
            emblem->setAnchorPoint(engine::Point(0.5f, 1));
            emblem->setPosition(size.width / 2 + 2, size.height + 15);
            ribbon->addChild(emblem);
        }
    }
    if (engine::Sprite* sheet = engine::Sprite::create(kSheet)) {
        sheet->setAnchorPoint(engine::Point(0.5f, 1));
        sheet->setPosition(boxSize.width / 2, boxSize.height - 51);
        // The high z keeps the sheet above the ribbon and the button menu, which join the box with
        // no z of their own.
        box->addChild(sheet, 1000);
        const engine::Size size = sheet->getContentSize();
        // y is a cursor from the top: each piece that could be made moves it down by its height,
        // so a missing picture closes up instead of leaving a hole.
        float y = size.height - 28;
        const std::string level = qorUtil::atu_rtStr("人物等级：") +
                                  std::to_string(TOVRA::Role::shareRole()->getLevel()) + qorUtil::atu_rtStr("级");
        if (engine::BitmapFontLabel* line = engine::BitmapFontLabel::create(level.c_str(), kLevelFont)) {
            line->setAnchorPoint(engine::Point(0.5f, 1));
            line->setPosition(size.width / 2, y);
            sheet->addChild(line);
            y -= line->getContentSize().height + 5;
        }
        if (engine::Sprite* divider = engine::Sprite::create(kDivider)) {
            divider->setAnchorPoint(engine::Point(0.5f, 1));
            divider->setPosition(size.width / 2, y);
            sheet->addChild(divider);
            y -= divider->getContentSize().height;
        }
        engine::Node* grid = createLevelUpInfo(changes);
        // The grid's origin is the bottom left of its first row, so the 28 must make room for that
        // row under the divider.
        grid->setPosition(65, y - 28);
        sheet->addChild(grid);
        // This divider and the tip are placed from the sheet's bottom edge, not by y, so they stay
        // put whatever stands above.
        if (engine::Sprite* divider = engine::Sprite::create(kDivider)) {
            divider->setAnchorPoint(engine::Point(0.5f, 0));
            divider->setPosition(size.width / 2, 43);
            sheet->addChild(divider);
        }
        engine::TtfLabel* tip = engine::TtfLabel::create(qorServerText::cut(xpShareData::shareXpShareData()->getLevelUpStrTips()).c_str(),
                                                         qorUtil::getFontNameChinese(), kFontSize);
        tip->setColor(kTipColour);
        tip->setAnchorPoint(engine::Point(0.5f, 0));
        tip->setPosition(size.width / 2, 15);
        sheet->addChild(tip);
    }

    engine::MenuItemSprite* ok = CQCommonClass::createMenuItemForButton(
        kButton, kButton, kButton, qorUtil::atu_rtBuf("确定"), kButtonFont,
        engine::ObjectCallback(this, &xpRoleLevelPropertyShow::onClose), true, 0, 0);
    if (ok != nullptr) {
        ok->setAnchorPoint(engine::Point(0, 0));
        ok->setPosition(0, 0);
        engine::Menu* menu = engine::Menu::create();
        menu->addChild(ok);
        // The button sits at the menu's origin by its left edge, so the menu goes half a button
        // left of the middle: a box of 600 and a button of 120 give 240.
        menu->setPosition(boxSize.width / 2 - ok->getContentSize().width / 2, 25);
        box->addChild(menu);
        setMenu(menu);
    }
    setPosition(win.width / 2, win.height / 2);
    return true;
}

void xpRoleLevelPropertyShow::onEnter() {
    qorUiScreenLayer::onEnter();
    // Cleared on each entry, or a panel entered again after closing could not be closed.
    m_bIsClosing = false;
    if (m_pBoxNode != nullptr) {
        // The box starts at nothing, overshoots to 1.1 in 0.3 s and settles at 1.0 in 0.1 s, while
        // the separate fade runs beside it for 0.6 s.
        m_pBoxNode->setScale(0);
        m_pBoxNode->runAction(engine::Sequence::create(
            engine::EaseExponentialOut::create(engine::ScaleTo::create(0.3f, 1.1f)), engine::ScaleTo::create(0.1f, 1.0f)));
        m_pBoxNode->runAction(engine::FadeIn::create(0.6f));
    }
    xpShareData::shareXpShareData()->setLevelShow(1);
    // The panel first, then its menu, so the menu still sees its button's touches first.
    engine::Director::getInstance()->getTouchDispatcher()->setPriority(kPanelPriority, this);
    if (m_pMenu != nullptr) m_pMenu->setTouchPriority(kPanelPriority);
}

void xpRoleLevelPropertyShow::onExit() {
    // A panel taken off the stage in the middle of closing must not pop the screen from a later
    // update().
    unscheduleUpdate();
    qorUiScreenLayer::onExit();
    xpShareData::shareXpShareData()->setLevelShow(0);
}

void xpRoleLevelPropertyShow::onClose(engine::Object* /*sender*/) {
    exitAction();
}

void xpRoleLevelPropertyShow::exitAction() {
    // Repeated presses during the closing animation would otherwise start further scales and
    // fades.
    if (m_bIsClosing) return;
    m_bIsClosing = true;
    if (m_pBoxNode != nullptr) {
        engine::Action* scale = engine::ScaleTo::create(0.2f, 1.2f);
        // The box lets go of an action once it has ended, but update() still asks this one whether
        // it is done; the extra reference keeps it alive for that.
        scale->retain();
        if (m_pCloseAction != nullptr) m_pCloseAction->release();
        m_pCloseAction = scale;
        m_pBoxNode->runAction(scale);
        m_pBoxNode->runAction(engine::FadeOut::create(0.2f));
    }
    // Scheduled without a box too: no closing action is stored then, and the first update() closes
    // the screen at once.
    scheduleUpdate();
}

void xpRoleLevelPropertyShow::update(float /*dt*/) {
    if (m_pCloseAction != nullptr && !m_pCloseAction->isDone()) return;
    // Stopped before the pop so that the pop is asked for once; no member is touched after it.
    unscheduleUpdate();
    qorGameMgr::sharedGameMgr()->popLayer(kName, false);
}
