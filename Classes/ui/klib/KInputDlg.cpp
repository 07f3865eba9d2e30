/*
 * Runs a modal text entry dialog whose contents come from a layout file. setParam has to supply
 * the layout and callback before the dialog enters the stage, because onEnter builds the controls
 * from them and closes the dialog again if neither button results. Touches go to a virtual menu
 * whose buttons lead to the yes or exit handler; both pass through takeAnswer, so one showing
 * gives at most one answer, and only yes hands the text to the callback.
 */
#include "ui/klib/KInputDlg.h"

#include <cstring>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"

namespace {
const char* const kEditBackground = "ui/n_gongyong/n_jiemian34.png";
// Also sets the default width of the edit box, which is eight times this size.
const int kEditFontSize = 24;
const float kEditHeight = 54;
const float kExitImageScale = 2;
const float kExitItemScale = 0.6f;
}  // namespace

// The returned dialog is autoreleased, so the caller has to add it to a parent or retain it to
// keep it. One that fails init was never put in the pool and is deleted directly.
KInputDlg* KInputDlg::create() {
    KInputDlg* dialog = new KInputDlg();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

KInputDlg::KInputDlg() {
    initData();
}

KInputDlg::~KInputDlg() {
    uninitData();
}

int KInputDlg::initData() {
    // A repeated call first gives back the old menu and layout; overwriting the members straight
    // away would lose them.
    if (m_bDataReady) uninitData();
    m_pButtonMenu = qorUiVirtualMenu::create();
    // Only the buttons are added as children of the dialog, never the menu itself, so this
    // reference is what keeps it alive until uninitData.
    m_pButtonMenu->retain();
    m_pEditBox = nullptr;
    m_tLayout = KSpineJson();
    m_fnCallback = TextCallback();
    m_bDataReady = true;
    return 0;
}

void KInputDlg::uninitData() {
    if (m_pButtonMenu != nullptr) {
        m_pButtonMenu->release();
        m_pButtonMenu = nullptr;
    }
    m_tLayout.dispose();
    m_bDataReady = false;
}

int KInputDlg::setParam(const char* file, const TextCallback& callback) {
    // The new file is loaded before the old layout is disposed, so a failed load returns -1 and
    // leaves the earlier layout and callback in force. On success m_tLayout takes over the duty to
    // dispose it.
    KSpineJson layout = KCocoUi::createJsonWithFile(file);
    if (layout.empty()) return k_gt_InsertBreakpoint(-1);
    m_tLayout.dispose();
    m_tLayout = layout;
    m_fnCallback = callback;
    return 0;
}

// Finishing the keyboard input answers nothing; the text is read when the yes button is clicked.
void KInputDlg::editBoxReturn(engine::EditBox* box) {
    (void)box;
}

void KInputDlg::onEnter() {
    qorUiTouchLayer::onEnter();
    setTouchEnabled(true, true);
    initUi();
    if (!m_bHasCloseButton) {
        // Without a button to close it the dialog would only sit there taking every touch.
        engine::log("KInputDlg: the layout gave no yes or exit button; the dialog closes");
        // Removal may drop the last reference while this method is still running; the pair puts
        // the release off until the pool is drained.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
        return;
    }
    setAnchorPoint(engine::Point(0, 0));
    KTOVRA::RunActOfDlgIn(this);
    scheduleUpdate();
    qorUtil::addBgMask(this);
}

void KInputDlg::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void KInputDlg::update(float dt) {
    (void)dt;
}

void KInputDlg::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

// Every touch is claimed, whether or not it hits a button, so the dialog also gets the moves and
// the end that follow.
bool KInputDlg::touchBegan(engine::Touch* touch) {
    m_pButtonMenu->touchBegan(touch);
    return true;
}

void KInputDlg::touchMoved(engine::Touch* touch) {
    m_pButtonMenu->touchMoved(touch);
}

void KInputDlg::touchEnded(engine::Touch* touch) {
    // A button may close the dialog: it stays alive to the end of the frame.
    retain();
    autorelease();
    m_pButtonMenu->touchEnded(touch);
}

void KInputDlg::touchCancelled(engine::Touch* touch) {
    qorUiTouchLayer::touchCancelled(touch);
}

void KInputDlg::onClickYesButton(engine::Object* sender) {
    (void)sender;
    if (!takeAnswer()) return;
    // Copied before the callback runs, so the string doesn't depend on the edit box any longer. A
    // layout without an editNode answers with an empty text.
    const std::string text = m_pEditBox != nullptr ? m_pEditBox->getText() : "";
    m_fnCallback(text);
    KTOVRA::RunActOfDlgOut(this, true);
}

// Closes without calling the callback, so whoever opened the dialog hears nothing of a cancel.
void KInputDlg::onClickExitButton(engine::Object* sender) {
    (void)sender;
    if (!takeAnswer()) return;
    KTOVRA::RunActOfDlgOut(this, true);
}

// True just for the first click after initUi, which clears the flag; a second click during the
// closing fade gets false and its handler returns at once.
bool KInputDlg::takeAnswer() {
    if (m_bAnswered) return false;
    m_bAnswered = true;
    // The closing fade leaves the dialog on the stage for a while: its
    // buttons answer no more.
    engine::Array* items = m_pButtonMenu->getItemArray();
    // The cast holds because initUi puts nothing but MenuItem objects into this menu.
    for (unsigned int i = 0; items != nullptr && i < items->count(); ++i) {
        static_cast<engine::MenuItem*>(items->objectAtIndex(i))->setEnabled(false);
    }
    return true;
}

int KInputDlg::initUi() {
    // Starts from nothing, so entering the stage again rebuilds the dialog and lets it be answered
    // anew. The edit box pointer must be cleared with the children, since the dialog holds no
    // reference of its own to it.
    removeAllChildrenWithCleanup(true);
    m_pButtonMenu->removeAllItem(false);
    m_pEditBox = nullptr;
    m_bHasCloseButton = false;
    m_bAnswered = false;
    KSpineJson children = m_tLayout.empty() ? KSpineJson() : m_tLayout.getItem("children");
    if (children.empty()) return k_gt_InsertBreakpoint(-1);
    for (KSpineJson element = children.getItemAt(0); !element.empty(); element = element.getNext()) {
        // An element with a type is plain decoration made by KCocoUi; one that fails to build is
        // left out and the rest goes on.
        if (const char* type = element.getItemString("type", nullptr)) {
            if (engine::Node* node = KCocoUi::createStaticTypeNodeByJson(type, element)) addChild(node);
            continue;
        }
        const char* name = element.getItemString("name", nullptr);
        // An element with neither type nor name stops the build, but what was added before it
        // stays. onEnter looks at m_bHasCloseButton and not at this result, so the dialog still
        // opens if a button came earlier.
        if (name == nullptr) return k_gt_InsertBreakpoint(-1);
        if (std::strcmp(name, "yesButton") == 0 || std::strcmp(name, "exitButton") == 0) {
            const bool yes = name[0] == 'y';
            engine::ObjectCallback callback = yes ? engine::ObjectCallback(this, &KInputDlg::onClickYesButton)
                                                  : engine::ObjectCallback(this, &KInputDlg::onClickExitButton);
            // Null covers both a button that failed to build and a node that is no menu item.
            engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(KCocoUi::createCQCButtonByJson(element, callback));
            if (item == nullptr) continue;
            // Added twice for two purposes: as a child it is drawn, and in the virtual menu it
            // receives the touches the dialog forwards.
            addChild(item);
            m_pButtonMenu->addItem(item);
            if (yes) {
                // Set after the builder, so it replaces any tag the layout gave the button.
                item->setTag(kYesButtonTag);
            } else {
                KTOVRA::setMenuItemSpriteSizeScale(item, kExitImageScale);
                item->setScale(kExitItemScale);
            }
            m_bHasCloseButton = true;
        } else if (std::strcmp(name, "editNode") == 0) {
            engine::NineSliceSprite* background = KCocoUi::create9Sprite(kEditBackground, -1, -1, -1, -1);
            // The default size is 24 * 8 = 192 by 54; initNodeByJson below replaces it when the
            // element has both width and height.
            engine::EditBox* box = engine::EditBox::create(
                engine::Size(kEditFontSize * 8.0f, kEditHeight), background);
            if (box == nullptr) continue;
            KCocoUi::initNodeByJson(box, element);
            box->setFont(qorUtil::getFontNameChinese(), kEditFontSize);
            box->setFontColor(engine::Color3(212, 214, 216));
            box->setPlaceholderFontColor(engine::Color3(128, 128, 128));
            box->setMaxLength(kMaxLength);
            box->setReturnType(engine::EditBox::kReturnTypeDone);
            box->setDelegate(this);
            // The same priority the dialog registers its own touch handler with; change the two
            // together.
            box->setTouchPriority(kTouchPriority);
            addChild(box);
            m_pEditBox = box;
        }
    }
    return 0;
}
