/*
 * Draws a text box from two labels and up to three state backgrounds, and turns a tap into an
 * editing session. The box registers for touches in onEnter and leaves in onExit; a touch that
 * ends inside calls beginEditing and attaches the box to the ImeDispatcher. Keyboard input then
 * gathers in m_strTyping, apart from the m_strText that is shown, until a newline passes it to
 * finishEditing. typeText reaches the same finishEditing directly with a whole string. Changes to
 * text, placeholder or input flag go through refreshLabels, and changes of pressed or enabled
 * state through refreshBackground.
 */
#include "engine/ui/EditBox.h"

#include "engine/base/Assert.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/ImeDispatcher.h"
#include "engine/ui/Utf8Text.h"

namespace engine {

namespace {
constexpr float kTextPadding = 5.0f;
constexpr int kBackgroundZ = -1;

// Turns the state values 1, 2 and 4 into array indexes 0, 1 and 2. Any other value, such as 3,
// lands on the normal slot.
int slotFor(int state) {
    switch (state) {
        case EditBox::kStateHighlighted:
            return 1;
        case EditBox::kStateDisabled:
            return 2;
        default:
            return 0;
    }
}
}  // namespace

EditBox* EditBox::create(const Size& size, NineSliceSprite* normal, NineSliceSprite* pressed,
                         NineSliceSprite* disabled) {
    EditBox* box = new EditBox();
    if (!box->initWithSizeAndBackgroundSprite(size, normal)) {
        delete box;
        return nullptr;
    }
    // A null picture is fine here: the slot is already null, so the call returns at once and the
    // state falls back to the normal background.
    box->setBackgroundForState(pressed, kStateHighlighted);
    box->setBackgroundForState(disabled, kStateDisabled);
    box->autorelease();
    return box;
}

EditBox::EditBox() = default;

// Each slot holds its own retain, so a picture used for two states is released twice here.
EditBox::~EditBox() {
    for (NineSliceSprite*& background : m_pBackgrounds) {
        if (background != nullptr) {
            background->release();
        }
    }
    if (m_pLabel != nullptr) {
        m_pLabel->release();
    }
    if (m_pPlaceHolderLabel != nullptr) {
        m_pPlaceHolderLabel->release();
    }
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, NineSliceSprite* normal) {
    if (!ENGINE_ASSERT(normal != nullptr) || !Node::init()) {
        return false;
    }
    setAnchorPoint(Point(0.5f, 0.5f));
    m_pLabel = TtfLabel::create("", "Helvetica", 20);
    m_pPlaceHolderLabel = TtfLabel::create("", "Helvetica", 20);
    if (m_pLabel == nullptr || m_pPlaceHolderLabel == nullptr) {
        // The labels are not retained yet. Left set, they would be released by the destructor,
        // which runs when create deletes the failed box.
        m_pLabel = m_pPlaceHolderLabel = nullptr;
        return false;
    }
    m_pLabel->retain();
    m_pPlaceHolderLabel->retain();
    m_pLabel->setAnchorPoint(Point(0.0f, 0.5f));
    m_pPlaceHolderLabel->setAnchorPoint(Point(0.0f, 0.5f));
    m_pPlaceHolderLabel->setColor(Color3(127, 127, 127));
    addChild(m_pLabel);
    addChild(m_pPlaceHolderLabel);
    setBackgroundForState(normal, kStateNormal);
    // Comes after the labels and the background exist, because this call puts them in place.
    setContentSize(size);
    refreshLabels();
    return true;
}

void EditBox::setBackgroundForState(NineSliceSprite* background, int state) {
    NineSliceSprite*& slot = m_pBackgrounds[slotFor(state)];
    if (slot == background) {
        return;
    }
    if (slot != nullptr) {
        NineSliceSprite* old = slot;
        // Emptied before counting, so the count covers the other slots only. If one picture serves
        // normal and highlighted and the highlighted one is replaced, the count is 1 and the
        // picture stays a child.
        slot = nullptr;
        if (getBackgroundSlots(old) == 0) {
            old->removeFromParentAndCleanup(true);
        }
        old->release();
    }
    slot = background;
    if (slot != nullptr) {
        // Retained before it may be taken from another parent, which could hold the last
        // reference.
        slot->retain();
        if (slot->getParent() != this) {  // one picture may serve several states
            if (slot->getParent() != nullptr) {
                slot->removeFromParentAndCleanup(true);
            }
            addChild(slot, kBackgroundZ);
        }
        placeBackground(slot);
    }
    refreshBackground();
}

int EditBox::getBackgroundSlots(const NineSliceSprite* background) const {
    int slots = 0;
    for (const NineSliceSprite* b : m_pBackgrounds) {
        slots += b == background ? 1 : 0;
    }
    return slots;
}

// Gives null for a state without its own picture; the fallback to normal happens only in
// refreshBackground.
NineSliceSprite* EditBox::getBackgroundForState(int state) const {
    return m_pBackgrounds[slotFor(state)];
}

void EditBox::placeBackground(NineSliceSprite* background) {
    const Size& size = getContentSize();
    background->setAnchorPoint(Point(0.5f, 0.5f));
    background->setPosition(Point(size.width / 2, size.height / 2));
    background->setPreferredSize(size);
}

// Disabled wins over pressed, and a state without a picture shows the normal one. Visibility is
// decided by comparing pointers, so a picture held in several slots gets the same answer for each
// of them.
void EditBox::refreshBackground() {
    NineSliceSprite* shown = m_pBackgrounds[0];
    if (!m_bEnabled && m_pBackgrounds[2] != nullptr) {
        shown = m_pBackgrounds[2];
    } else if (m_bEnabled && m_bPressed && m_pBackgrounds[1] != nullptr) {
        shown = m_pBackgrounds[1];
    }
    for (NineSliceSprite* background : m_pBackgrounds) {
        if (background != nullptr) {
            background->setVisible(background == shown);
        }
    }
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    for (NineSliceSprite* background : m_pBackgrounds) {
        if (background != nullptr) {
            placeBackground(background);
        }
    }
    const Point textAt(kTextPadding, size.height / 2);
    // One check covers both labels, since init sets both or neither.
    if (m_pLabel != nullptr) {
        m_pLabel->setPosition(textAt);
        m_pPlaceHolderLabel->setPosition(textAt);
    }
}

void EditBox::setText(const char* text) {
    m_strText = text != nullptr ? text : "";
    refreshLabels();
}

// The pointer belongs to a member string and holds only until that string next changes.
const char* EditBox::getDisplayedText() const {
    return m_strText.empty() ? m_strPlaceHolder.c_str() : m_strDisplayed.c_str();
}

void EditBox::setInputFlag(int flag) {
    m_nInputFlag = flag;
    refreshLabels();
}

void EditBox::refreshLabels() {
    if (m_nInputFlag == kInputFlagPassword) {
        // The mask has as many stars as utf8::length counts: "abc" shows as "***". m_strText
        // itself keeps the real text.
        m_strDisplayed.assign(utf8::length(m_strText), '*');
    } else {
        m_strDisplayed = m_strText;
    }
    if (m_pLabel == nullptr) {
        return;
    }
    m_pLabel->setString(m_strDisplayed.c_str());
    m_pPlaceHolderLabel->setString(m_strPlaceHolder.c_str());
    m_pLabel->setVisible(!m_strText.empty());
    m_pPlaceHolderLabel->setVisible(m_strText.empty());
}

void EditBox::setFont(const char* fontName, int fontSize) {
    if (m_pLabel != nullptr) {
        m_pLabel->setFontName(fontName);
        m_pLabel->setFontSize(static_cast<float>(fontSize));
    }
}

void EditBox::setFontColor(const Color3& colour) {
    if (m_pLabel != nullptr) {
        m_pLabel->setColor(colour);
    }
}

void EditBox::setPlaceHolder(const char* text) {
    m_strPlaceHolder = text != nullptr ? text : "";
    refreshLabels();
}

void EditBox::setPlaceholderFontColor(const Color3& colour) {
    if (m_pPlaceHolderLabel != nullptr) {
        m_pPlaceHolderLabel->setColor(colour);
    }
}

void EditBox::setPlaceholderFont(const char* fontName, int fontSize) {
    if (m_pPlaceHolderLabel != nullptr) {
        m_pPlaceHolderLabel->setFontName(fontName);
        m_pPlaceHolderLabel->setFontSize(static_cast<float>(fontSize));
    }
}

// Before onEnter the value is only stored, and registration picks it up. Afterwards the live entry
// is moved, which keeps a touch in progress claimed by this box.
void EditBox::setTouchPriority(int priority) {
    m_nTouchPriority = priority;
    if (m_bRegistered) {
        Director::getInstance()->getTouchDispatcher()->setPriority(priority, this);
    }
}

void EditBox::setEnabled(bool enabled) {
    m_bEnabled = enabled;
    if (!enabled) {
        m_bPressed = false;
    }
    refreshBackground();
}

void EditBox::onEnter() {
    Node::onEnter();
    if (!m_bRegistered) {
        // Swallowing: a touch that starts on the box is not offered to handlers behind it.
        Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, m_nTouchPriority, true);
        m_bRegistered = true;
    }
}

void EditBox::onExit() {
    if (m_bRegistered) {
        Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
        m_bRegistered = false;
    }
    m_bPressed = false;
    refreshBackground();
    // Off the stage the box takes no more typing.
    if (m_bEditing) {
        // Skips finishEditing, so m_strText stays as it was and the delegate is not called.
        endEditing();
    }
    Node::onExit();
}

// The touch dispatcher does not look at visibility, so a box under a hidden ancestor has to turn
// touches down itself.
bool EditBox::isShownOnScreen() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool EditBox::isTouchInside(Touch* touch) {
    const Point local = convertTouchToNodeSpace(touch);
    // The touch is already in the box's own space, so the rectangle starts at 0, 0 whatever the
    // anchor or position.
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool EditBox::touchBegan(Touch* touch) {
    if (!m_bEnabled || !isShownOnScreen() || !isTouchInside(touch)) {
        return false;
    }
    m_bPressed = true;
    refreshBackground();
    return true;
}

void EditBox::touchMoved(Touch* touch) {
    const bool inside = isTouchInside(touch);
    // Redraws only when the finger crosses the edge: sliding out shows the normal picture, sliding
    // back in the pressed one.
    if (inside != m_bPressed) {
        m_bPressed = inside;
        refreshBackground();
    }
}

void EditBox::touchEnded(Touch* touch) {
    m_bPressed = false;
    refreshBackground();
    // Checked again because the box may have been disabled after it claimed the touch.
    if (m_bEnabled && isTouchInside(touch)) {
        // Must come before attachWithIME, as canAttachWithIME answers with m_bEditing. m_strTyping
        // is filled in between, so a text the delegate sets in editingDidBegin becomes the
        // starting point for typing.
        beginEditing();
        m_strTyping = m_strText;
        attachWithIME();
    }
}

void EditBox::touchCancelled(Touch*) {
    m_bPressed = false;
    refreshBackground();
}

void EditBox::beginEditing() {
    if (m_bEditing) {
        return;
    }
    // Set before the delegate is told, so a nested call returns at the check above.
    m_bEditing = true;
    if (m_pDelegate != nullptr) {
        m_pDelegate->editingDidBegin(this);
    }
    ImeDispatcher::getInstance()->setKeyboardOpen(true);
}

void EditBox::endEditing() {
    m_bEditing = false;
    // After typeText without a tap the box was not attached; the detach then returns false, which
    // is ignored.
    detachWithIME();
    ImeDispatcher::getInstance()->setKeyboardOpen(false);
}

// Replaces the whole text, where insertText appends to it. Null counts as an empty string.
void EditBox::typeText(const char* text) {
    retain();  // a delegate may remove the box from its parent
    beginEditing();
    finishEditing(text != nullptr ? text : "");
    release();
}

// Callers hold a retain across this call, because members are still read after each delegate hook.
// m_pDelegate is tested anew each time, since a hook may clear or change it. The keyboard closes
// between textChanged and editingDidEnd, so isEditing is already false in the latter.
void EditBox::finishEditing(const std::string& text) {
    std::string typed = text;
    // Also keeps a negative limit from becoming a huge size_t. With a limit of 3, "hello" becomes
    // "hel".
    if (m_nMaxLength > 0) {
        typed = utf8::truncate(typed, static_cast<size_t>(m_nMaxLength));
    }
    setText(typed.c_str());
    if (m_pDelegate != nullptr) {
        m_pDelegate->textChanged(this, m_strText);
    }
    endEditing();
    if (m_pDelegate != nullptr) {
        m_pDelegate->editingDidEnd(this);
    }
    if (m_pDelegate != nullptr) {
        m_pDelegate->returned(this);
    }
}

// Collects text without touching the labels or applying the length limit; both wait for
// finishEditing. Starting from "ab", the input "cd" gives "abcd", and then "e\nf" finishes with
// "abcde" and drops the "f".
void EditBox::insertText(const char* text, int len) {
    if (!m_bEditing || text == nullptr || len <= 0) {
        return;
    }
    const std::string typed(text, static_cast<size_t>(len));
    const size_t end = typed.find('\n');
    m_strTyping += typed.substr(0, end);
    if (end == std::string::npos) {
        return;
    }
    retain();  // a delegate may remove the box from its parent
    finishEditing(m_strTyping);
    release();
}

// Cuts the byte count of the last character, so a multi-byte one goes whole. Relies on
// lastCharBytes never exceeding the string's size, which means 0 for an empty string.
void EditBox::deleteBackward() {
    m_strTyping.resize(m_strTyping.size() - utf8::lastCharBytes(m_strTyping));
}

}  // namespace engine
