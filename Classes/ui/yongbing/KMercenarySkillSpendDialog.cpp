/*
 * Runs a confirmation from the moment it enters the stage until it leaves. setParam has to come
 * before onEnter, because onEnter builds the question and the item area from the stored text and
 * skill; onExit lets go of the skill and the callback, so a dialog put on the stage again needs
 * setParam again. The yes, no and exit handlers share the m_bAnswered gate in takeAnswer, and yes
 * and no call the listener before close, while its target is still held. A missing item or a
 * purchase leaves the gate open, so the player can still answer afterwards.
 */
#include "ui/yongbing/KMercenarySkillSpendDialog.h"

#include <cstring>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "gameunit/GameItem.h"
#include "gameunit/Skill.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpBuyItemBox.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"

namespace {
const engine::Color3 kTextColour(232, 230, 211);
const float kNoteFontSize = 24;
const float kItemFontSize = 18;
// Added to the x the layout gives the item area: a node laid out at 100 ends up at 180.
const float kSpendShift = 80;
// Both labels start 45 to the right of the item area's origin, the name 14 above it and the count
// 14 below, so their middles lie 28 apart.
const float kItemTextX = 45;
const float kItemNameY = 14;
const float kItemCountY = -14;
const float kExitScale = 2;
const int kMissingBoxWidth = 450;
const int kMissingBoxHeight = 300;
}  // namespace

KMercenarySkillSpendDialog* KMercenarySkillSpendDialog::create() {
    KMercenarySkillSpendDialog* dialog = new KMercenarySkillSpendDialog();
    if (!dialog->init()) {
        // Plain delete is right here, as the object has not been handed to the autorelease pool
        // yet.
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

KMercenarySkillSpendDialog::KMercenarySkillSpendDialog() = default;

// Covers a dialog that was given its parameters but never entered the stage. After a normal onExit
// the skill and the callback are already empty, so uninitUi releases nothing twice. The message
// box opened by the yes button holds this dialog as its listener, hence the second cancel.
KMercenarySkillSpendDialog::~KMercenarySkillSpendDialog() {
    uninitUi();
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
}

void KMercenarySkillSpendDialog::setParam(const std::string& text, TOVRA::Skill* skill,
                                          const ResultCallback& callback) {
    m_text = text;
    setSkill(skill);
    // The new target is retained before the old one is released, so passing the same target again
    // cannot drop its last reference in between.
    if (callback.target() != nullptr) callback.target()->retain();
    if (m_callback.target() != nullptr) m_callback.target()->release();
    m_callback = callback;
}

void KMercenarySkillSpendDialog::setSkill(TOVRA::Skill* skill) {
    if (skill == m_skill) return;
    if (skill != nullptr) skill->retain();
    if (m_skill != nullptr) m_skill->release();
    m_skill = skill;
}

void KMercenarySkillSpendDialog::onEnter() {
    setTouchEnabled(true, false);
    qorUiMenuScreenLayer::onEnter();
    initData();
    if (initUi() != 0) {
        engine::log("KMercenarySkillSpendDialog: the layout %s cannot be used; the dialog closes", kLayoutFile);
        // Removal drops the parent's reference while onEnter is still running; the retain and
        // autorelease pair postpones the final release until the pool drains. The early return
        // also skips the background mask.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
        return;
    }
    setAnchorPoint(engine::Point(0, 0));
    qorUtil::addBgMask(this);
}

void KMercenarySkillSpendDialog::onExit() {
    qorUiMenuScreenLayer::onExit();
    // From here on the question has no listener and no skill: a late tap on yes finds m_skill null
    // and does nothing.
    uninitUi();
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
}

void KMercenarySkillSpendDialog::touchEnded(engine::Touch* touch) {
    // The base call runs the button handlers, which may take the dialog off the stage, so the
    // extra reference has to be taken before it.
    retain();
    autorelease();
    qorUiMenuScreenLayer::touchEnded(touch);
}

void KMercenarySkillSpendDialog::initData() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
}

void KMercenarySkillSpendDialog::uninitUi() {
    getVirtualMenu()->removeAllItem(false);
    setSkill(nullptr);
    if (m_callback.target() != nullptr) m_callback.target()->release();
    // Emptying the callback together with the release keeps the destructor's second pass from
    // releasing the target again.
    m_callback = ResultCallback();
}

// Walks the layout's children in order and creates a node for each. Elements with a "type" are
// static decoration, the others are recognised by "name", and unknown names are skipped. No
// children, or an element with neither key, gives -1; nodes added before that point stay until
// onEnter removes the dialog.
int KMercenarySkillSpendDialog::initUi() {
    removeAllChildrenWithCleanup(true);
    getVirtualMenu()->removeAllItem(false);
    // The old item area was destroyed with the children, so the pointer must not outlive it;
    // initSpendUi and the handlers test it for null.
    m_spendNode = nullptr;
    m_bAnswered = false;
    KSpineJson layout = KCocoUi::createJsonWithFile(kLayoutFile);
    KSpineJson children = layout.empty() ? KSpineJson() : layout.getItem("children");
    int result = 0;
    if (children.empty()) result = -1;
    if (result == 0) KCocoUi::initNodeByJson(this, layout);
    for (KSpineJson element = result == 0 ? children.getItemAt(0) : KSpineJson(); !element.empty();
         element = element.getNext()) {
        if (const char* type = element.getItemString("type", nullptr)) {
            if (engine::Node* node = KCocoUi::createStaticTypeNodeByJson(type, element)) addChild(node);
            continue;
        }
        const char* name = element.getItemString("name", nullptr);
        if (name == nullptr) {
            result = -1;
            break;
        }
        engine::ObjectCallback callback;
        if (std::strcmp(name, "buyButton") == 0) {
            callback = engine::ObjectCallback(this, &KMercenarySkillSpendDialog::onClickBuyButton);
        } else if (std::strcmp(name, "yesButton") == 0) {
            callback = engine::ObjectCallback(this, &KMercenarySkillSpendDialog::onClickYesButton);
        } else if (std::strcmp(name, "noButton") == 0) {
            callback = engine::ObjectCallback(this, &KMercenarySkillSpendDialog::onClickNoButton);
        } else if (std::strcmp(name, "exitButton") == 0) {
            callback = engine::ObjectCallback(this, &KMercenarySkillSpendDialog::onClickExitButton);
        } else if (std::strcmp(name, "spendNode") == 0) {
            engine::Node* node = KCocoUi::createNodeByJson(element);
            if (node == nullptr) continue;
            addChild(node);
            m_spendNode = node;
            // Filled before the shift below, which is harmless: the icon and labels are placed
            // relative to this node and move with it.
            initSpendUi();
            node->setPositionX(node->getPositionX() + kSpendShift);
            continue;
        } else if (std::strcmp(name, "noteNode") == 0) {
            engine::TtfLabel* note = engine::TtfLabel::create(m_text.c_str(), qorUtil::getFontNameChinese(), kNoteFontSize);
            if (note == nullptr) continue;
            note->setColor(kTextColour);
            KCocoUi::initNodeByJson(note, element);
            addChild(note);
            continue;
        } else {
            continue;
        }
        auto* item = dynamic_cast<engine::MenuItem*>(KCocoUi::createCQCButtonByJson(element, callback));
        if (item == nullptr) continue;
        addChild(item);
        // The item is both a child, to be drawn, and an entry of the virtual menu. takeAnswer goes
        // through the menu's entries to disable the buttons.
        getVirtualMenu()->addItem(item);
        // Only the four button names get this far, and their first letters b, y, n and e differ,
        // so one letter tells them apart. A new button name sharing a first letter would pick up
        // the wrong treatment.
        if (name[0] == 'b') item->setVisible(false);
        if (name[0] == 'y') item->setTag(kYesButtonTag);
        if (name[0] == 'e') KTOVRA::setMenuItemSpriteSizeScale(item, kExitScale);
    }
    // Reached on the failing path too, since the loop leaves with break and not with return.
    layout.dispose();
    return result;
}

// Rebuilds the whole area instead of editing the labels, so it serves both the first build and the
// refresh after a purchase. With three of the item in the bag the lower label reads "现有: 3".
void KMercenarySkillSpendDialog::initSpendUi() {
    if (m_spendNode == nullptr || m_skill == nullptr) return;
    m_spendNode->removeAllChildrenWithCleanup(true);
    if (KTOVRA::CIcon* icon = KTOVRA::CIcon::create(m_skill->m_nLearnItemIconId, nullptr)) {
        m_spendNode->addChild(icon, 0, kIconTag);
    }
    const char* font = qorUtil::getFontNameChinese();
    KTOVRA::addLabel(m_spendNode, m_skill->m_strLearnItemName, font, kItemFontSize, kTextColour,
                     engine::Point(0, 0.5f), engine::Point(kItemTextX, kItemNameY));
    const std::string count = qorUtil::atu_rtStr("现有: ") +
                              qorUtil::intTostring(KTOVRA::getBagItemCountById(m_skill->m_nLearnItemId));
    KTOVRA::addLabel(m_spendNode, count, font, kItemFontSize, kTextColour, engine::Point(0, 0.5f),
                     engine::Point(kItemTextX, kItemCountY));
}

bool KMercenarySkillSpendDialog::canLearn() const {
    if (m_skill == nullptr) return false;
    // A negative id passes without a look at the bag; from 0 upwards at least one must be held, so
    // id 57 with a count of 0 fails and with a count of 1 passes.
    return m_skill->m_nLearnItemId < 0 || KTOVRA::getBagItemCountById(m_skill->m_nLearnItemId) >= 1;
}

bool KMercenarySkillSpendDialog::takeAnswer() {
    if (m_bAnswered) return false;
    // Set before the caller runs the callback, so a tap or a nested call arriving meanwhile is
    // turned away.
    m_bAnswered = true;
    // The closing fade leaves the dialog on the stage a while: its buttons answer no more.
    engine::Array* items = getVirtualMenu()->getItemArray();
    for (unsigned int i = 0; items != nullptr && i < items->count(); ++i) {
        static_cast<engine::MenuItem*>(items->objectAtIndex(i))->setEnabled(false);
    }
    return true;
}

void KMercenarySkillSpendDialog::close() {
    KTOVRA::RunActOfDlgOut(this, true);
}

void KMercenarySkillSpendDialog::onClickYesButton(engine::Object* sender) {
    (void)sender;
    if (m_skill == nullptr || m_bAnswered) return;
    // The bag is read at the moment of the tap, so an item bought while the dialog is open counts.
    // The check precedes takeAnswer on purpose: a missing item must not use up the only answer.
    if (!canLearn()) {
        const std::string text = qorUtil::atu_rtStr("缺少") + m_skill->m_strLearnItemName +
                                 qorUtil::atu_rtStr(", 无法进行学习!");
        NotifyManager::shareNotifyManager()->SendNotifyMsg(
            text, kNotifyShowBoxOk, this,
            notifymsg_selector(&KMercenarySkillSpendDialog::onResumeFromInquiryBuyDialog), kMissingBoxWidth,
            kMissingBoxHeight);
        return;
    }
    if (!takeAnswer()) return;
    // The callback runs from a local copy because the listener may remove the dialog or call
    // setParam, and either replaces m_callback during the call.
    const ResultCallback callback = m_callback;
    callback(kResultYes);
    close();
}

void KMercenarySkillSpendDialog::onClickNoButton(engine::Object* sender) {
    (void)sender;
    // Needs no skill, unlike yes, so declining works even when none was set.
    if (!takeAnswer()) return;
    const ResultCallback callback = m_callback;
    callback(kResultNo);
    close();
}

void KMercenarySkillSpendDialog::onClickExitButton(engine::Object* sender) {
    (void)sender;
    // Uses up the answer without calling the listener, so a caller must not wait for a result to
    // learn that the dialog has gone.
    if (!takeAnswer()) return;
    close();
}

void KMercenarySkillSpendDialog::onClickBuyButton(engine::Object* sender) {
    (void)sender;
    if (m_skill == nullptr) return;
    xpBuyItemBox* box = xpBuyItemBox::createBuyItemBox(
        m_skill->m_nLearnItemId, this, buyitem_selector(&KMercenarySkillSpendDialog::onResumeFromBuyDialog));
    // As a child the box leaves the stage together with the dialog that it calls back.
    if (box != nullptr) addChild(box);
}

void KMercenarySkillSpendDialog::onResumeFromBuyDialog(TOVRA::GameItem* item) {
    (void)item;
    // Reads the bag afresh and does not use the item passed in.
    initSpendUi();
}

void KMercenarySkillSpendDialog::onResumeFromInquiryBuyDialog(int answer) {
    (void)answer;
}

bool KMercenarySkillSpendDialog::onReceiveRemoteData(AbstractData* message) {
    (void)message;
    return false;
}

void KMercenarySkillSpendDialog::onIconDownloaded(const char* fullPath, const char* path, int tag) {
    (void)path;
    if (m_spendNode == nullptr || fullPath == nullptr) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(KCocoUi::findNodeByTag(m_spendNode, tag, true))) {
        sprite->initWithFile(fullPath);
    }
}

void KMercenarySkillSpendDialog::updateYesButton() {
    if (engine::MenuItem* yes = getVirtualMenu()->getMenuItemByTag(kYesButtonTag)) yes->setEnabled(canLearn());
}

void KMercenarySkillSpendDialog::exitActionCallback() {
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}
