/*
 * Builds one cell of a skill list and keeps its look in step with the skill. setSkill drops the
 * old children, lays out frame, name and button and asks qorNetResMgr for the icon;
 * downloadRes_itemIcon_CB adds icon and level later, and updateSkillLevel decides how both look. A
 * press on the button writes owner and position to the statics of KSkillLearnLayer, then opens the
 * detail popup or the learning screen. The cell must be in its list before the long setSkill runs,
 * and its icon request is cancelled before the cell is rebuilt or goes.
 */
#include "ui/skill/xpJiNengItemDes.h"

#include <string>

#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Skill.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KUiSmallWidgets.h"
#include "ui/skill/KSkillLearnLayer.h"
#include "ui/skill/xpNewJiNengDescLayer.h"
#include "ui/skill/xpNewJiNengLayer.h"
#include "ui/skill/xpNewSkillGeZiDesc.h"

namespace {

const engine::Color3 kNameColour(145, 192, 240);
constexpr float kNameFontSize = 18;
const engine::Point kButtonPlace(102, 8);

}  // namespace

xpJiNengItemDes* xpJiNengItemDes::create() {
    xpJiNengItemDes* cell = new xpJiNengItemDes();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->setContentSize(KTOVRA::getImageSize(kStripeImage));
    cell->autorelease();
    return cell;
}

xpJiNengItemDes::~xpJiNengItemDes() {
    // The resource manager holds a plain pointer to the cell for the pending icon, so the request
    // must end before the memory does.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    if (m_pSkill != nullptr) m_pSkill->release();
}

void xpJiNengItemDes::cleanup() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::Node::cleanup();
}

void xpJiNengItemDes::setSkill(TOVRA::Skill* skill) {
    TOVRA::assignRetained(m_pSkill, skill);
}

void xpJiNengItemDes::setSkill(TOVRA::Skill* skill, qorUiVirtualMenu* menu, int state, int index, int ownerId,
                               unsigned char withStripe) {
    m_nEntryState = state;
    m_nIndex = index;
    m_nOwnerId = ownerId;
    setSkill(skill);
    m_pMenu = menu;
    // A reused cell may still wait for the icon of its former skill; that request ends before the
    // new one is registered below.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    removeAllChildrenWithCleanup(true);
    // These pointers own nothing, and their nodes went with the children. A null m_pIconButton
    // also tells the icon callback that the row still lacks its icon.
    m_pIconFrame = nullptr;
    m_pIconButton = nullptr;
    m_pLevelLabel = nullptr;
    m_pButton = nullptr;

    if (withStripe) KTOVRA::placeSprite(this, kStripeImage, engine::Point(0, 0), engine::Point(0, 0));
    const engine::Size size = KTOVRA::getImageSize(kStripeImage);
    setContentSize(size);
    m_pIconFrame = KTOVRA::placeSprite(this, kIconFrameImage, engine::Point(0, 0.5f),
                                       engine::Point(10, size.height / 2));

    const char* caption = "学习";
    engine::TtfLabel* name = nullptr;
    // Only a real skill gets a name and an icon. A free or locked position keeps the caption for
    // learning, as does a skill at level 0; from level 1 the caption is the level-up one.
    if (state == 0 && skill != nullptr) {
        name = engine::TtfLabel::create(qorServerText::cutName(skill->getName()).c_str(), qorUtil::getFontNameChinese(), kNameFontSize);
        if (name != nullptr) name->setColor(kNameColour);
        if (skill->getCurLevel() > 0) caption = "升级";
        qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
        // The skill's id comes back to the callback, which compares it with the skill held then.
        // The icon frame is made earlier because the callback needs it as parent.
        resources->upDateRes_register(qorNetResMgr::getIconPathById(skill->m_nIconId), this,
                                      rescallfunc_selector(&xpJiNengItemDes::downloadRes_itemIcon_CB),
                                      skill->getId(), 0);
    }

    m_pButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf(caption), kButtonFont,
        engine::ObjectCallback(this, &xpJiNengItemDes::onClickDownLearnOrLevelUp), true, 0, 1);
    if (m_pButton == nullptr) return;
    m_pButton->setAnchorPoint(engine::Point(0, 0));
    m_pButton->setPosition(engine::Point(0, 0));
    // The name hangs on the button, centred 10 above its top edge: over a button 80 wide and 30
    // high it sits at (40, 40).
    if (name != nullptr) {
        const engine::Size button = m_pButton->getContentSize();
        name->setAnchorPoint(engine::Point(0.5f, 0));
        name->setPosition(engine::Point(button.width / 2, button.height + 10));
        m_pButton->addChild(name);
    }
    // The button takes only the touches that fall inside the list.
    KUiContainerMenu* buttonMenu = KUiContainerMenu::create();
    // The parent is read here, once, so a cell not yet added to its list would give the menu a
    // null container.
    buttonMenu->setContainer(getParent());
    buttonMenu->setAnchorPoint(engine::Point(0, 0));
    buttonMenu->setPosition(kButtonPlace);
    buttonMenu->addChild(m_pButton);
    addChild(buttonMenu);

    if (state == -2) {
        if (m_pIconFrame != nullptr) {
            KTOVRA::placeSprite(m_pIconFrame, kLockImage, engine::Point(0, 0), engine::Point(0, 0));
        }
        m_pButton->setEnabled(false);
    }
}

void xpJiNengItemDes::downloadRes_itemIcon_CB(const char* fullPath, const char* /*path*/, int skillId) {
    // A failed download, an icon for another skill, or a second arrival after the icon is in place
    // leaves the row as it is.
    if (fullPath == nullptr || m_pSkill == nullptr || skillId != m_pSkill->getId() || m_pIconFrame == nullptr ||
        m_pIconButton != nullptr) {
        return;
    }
    engine::MenuItemSprite* icon =
        CQCommonClass::createMenuItemForButton(fullPath, fullPath, fullPath, nullptr, engine::ObjectCallback(), true, 0);
    if (icon == nullptr || icon->getNormalImage() == nullptr) return;
    const engine::Size frame = m_pIconFrame->getContentSize();
    icon->setPosition(engine::Point(frame.width / 2, frame.height / 2));
    icon->setTag(m_pSkill->getId());
    m_pIconFrame->addChild(icon);
    m_pIconButton = icon;
    if (m_pMenu != nullptr) m_pMenu->addItem(icon);

    m_pLevelLabel = engine::BitmapFontLabel::create(std::to_string(m_pSkill->getCurLevel()).c_str(), kLevelFont);
    if (m_pLevelLabel != nullptr) {
        const engine::Size size = icon->getContentSize();
        m_pLevelLabel->setAnchorPoint(engine::Point(1, 0));
        m_pLevelLabel->setPosition(engine::Point(size.width - 3, 3));
        icon->addChild(m_pLevelLabel);
    }
    updateSkillLevel();
}

void xpJiNengItemDes::updateSkillLevel() {
    if (m_pIconButton == nullptr || m_pSkill == nullptr) return;
    const int level = m_pSkill->getCurLevel();
    if (m_pLevelLabel != nullptr) {
        m_pLevelLabel->setString(std::to_string(level).c_str());
        m_pLevelLabel->setVisible(level > 0);
    }
    m_pIconButton->setEnabled(level > 0);
}

void xpJiNengItemDes::onClickDownLearnOrLevelUp(engine::Object* /*sender*/) {
    // Set before any branch: the popup reads mManId while it is being created, to check the
    // owner's level, and both values when it sends its request.
    KSkillLearnLayer::mManId = m_nOwnerId;
    KSkillLearnLayer::mPos = m_nIndex;
    // An entry that is not an xpNewSkillGeZiDesc counts as active.
    auto* entry = dynamic_cast<xpNewSkillGeZiDesc*>(m_pSkill);
    const int type = entry != nullptr ? entry->getSkillType() : xpNewSkillGeZiDesc::kActive;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    if (type == xpNewSkillGeZiDesc::kPassive && m_nEntryState == -1) {
        // The pop may take this cell down with the skill window, so only the local manager is used
        // after it.
        manager->popLayerAtOnce("xpSkillLayer", false);
        manager->pushLayerAtOnce("KSkillLearnLayer", 0, true);
        return;
    }
    const bool active = type == xpNewSkillGeZiDesc::kActive;
    xpNewJiNengDescLayer* popup = xpNewJiNengDescLayer::create(m_pSkill, active ? 0 : 1);
    if (popup == nullptr) return;
    // The popup retains its callback target, so the cell outlives its row until the callback has
    // run.
    if (active) popup->setExitCallback(this, &xpJiNengItemDes::onExitDescLayer);
    manager->getSharedLayer()->addChild(popup);
}

void xpJiNengItemDes::onExitDescLayer() {
    xpNewJiNengLayer::rSKILL_GetAllSkill(m_nOwnerId);
    xpNewJiNengLayer::rSKILL_GetBattleSkillBar(m_nOwnerId);
}
