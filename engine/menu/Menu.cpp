/*
 * Tracks one press at a time with two states, Waiting and TrackingTouch. A touch that begins on an
 * item selects it and starts tracking; moves shift the selection to the item under the finger; the
 * end of the touch activates what is selected, while a cancel or leaving the stage only unselects
 * it. The handlers for moves, ends and cancels first call pressStillValid, since an item can be
 * taken out of the menu between two touch events. Two align methods lay the children out in a
 * centred column or row.
 */
#include "engine/menu/Menu.h"

#include "engine/base/Array.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {

namespace {
// Shared by all menus; of the touch handlers, only touchMoved reads it.
bool g_bGuideState = false;
}

void Menu::setGuideState(bool on) {
    g_bGuideState = on;
}
bool Menu::getGuideState() {
    return g_bGuideState;
}

Menu* Menu::create() {
    return create(std::vector<MenuItem*>());
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    Menu* menu = new Menu();
    if (!menu->initWithItems(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

Menu* Menu::createWithArray(Array* items) {
    std::vector<MenuItem*> list;
    if (items) {
        for (Object* o : *items) {
            // Entries that are not menu items are skipped, and a null array gives an empty menu.
            if (MenuItem* item = dynamic_cast<MenuItem*>(o)) list.push_back(item);
        }
    }
    return create(list);
}

Menu* Menu::createWithItem(MenuItem* item) {
    // A null item makes a list with one null, which initWithItems skips, so the menu is empty.
    return create(std::vector<MenuItem*>{item});
}

Menu::Menu() : m_eState(State::Waiting), m_pSelectedItem(nullptr), m_bEnabled(true) {}

Menu::~Menu() {
    setSelectedItem(nullptr);
}

void Menu::setSelectedItem(MenuItem* item) {
    if (item == m_pSelectedItem) return;
    // The new item is retained and stored before the old one is released, because that release may
    // destroy the old item and run code that looks at this menu.
    if (item) item->retain();
    MenuItem* old = m_pSelectedItem;
    m_pSelectedItem = item;
    if (old) old->release();
}

bool Menu::pressStillValid() {
    // No selected item also counts as valid: the finger is then between items and the press goes
    // on.
    if (!m_pSelectedItem || m_pSelectedItem->getParent() == this) return true;
    setSelectedItem(nullptr);
    m_eState = State::Waiting;
    return false;
}

bool Menu::init() {
    return initWithItems(std::vector<MenuItem*>());
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!TintLayer::init()) return false;
    Size win = Director::getInstance()->getWinSize();
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setTouchMode(TouchMode::OneByOne);
    // Calls the base setter directly, without the dispatcher step of this class's own. It comes
    // before touch is enabled because registration reads the priority.
    TintLayer::setTouchPriority(kDefaultPriority);
    setTouchEnabled(true);
    int z = 0;
    for (MenuItem* item : items) {
        // Null entries use up no z value; later items get a higher one.
        if (item) addChild(item, z++);
    }
    setSelectedItem(nullptr);
    m_eState = State::Waiting;
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(), true);
}

void Menu::setTouchPriority(int priority) {
    TintLayer::setTouchPriority(priority);
    // Then first at that priority, even when it is the one it had.
    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    // An unregistered menu just keeps the value, which registerWithTouchDispatcher reads later.
    if (d->isRegistered(this)) d->setPriority(priority, this);
}

void Menu::setHandlerPriority(int priority) {
    setTouchPriority(priority);
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    Point world = touch->getLocation();
    // Where items overlap, the one drawn first wins. The touch is converted into each item's own
    // space, so the plain box test also holds for moved or scaled items.
    for (Node* child : getChildren()) {
        MenuItem* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Point local = item->convertToNodeSpace(world);
        const Size& cs = item->getContentSize();
        if (Rect(0, 0, cs.width, cs.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // A second touch during a press is refused here, as the state is no longer Waiting.
    if (m_eState != State::Waiting || !isVisible() || !m_bEnabled) return false;
    // The menu's own flag says nothing about its ancestors, so a menu inside a hidden parent must
    // look up the whole chain.
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    setSelectedItem(itemForTouch(touch));
    if (!m_pSelectedItem) return false;
    // Set before selected(), whose delegate call may ask the menu for its state.
    m_eState = State::TrackingTouch;
    m_pSelectedItem->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    // The validity check stands before the guide flag, so a removed item ends the press even while
    // the flag is set.
    if (m_eState != State::TrackingTouch || !pressStillValid() || g_bGuideState) return;
    MenuItem* current = itemForTouch(touch);
    if (current == m_pSelectedItem) return;
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    // May store null: sliding from item A onto a gap unselects A, a release there activates
    // nothing, and sliding on to B presses B.
    setSelectedItem(current);
    if (m_pSelectedItem) m_pSelectedItem->selected();
}

void Menu::touchEnded(Touch* touch) {
    (void)touch;
    if (m_eState != State::TrackingTouch || !pressStillValid()) return;
    // Back to Waiting before the callback runs, so code called from it finds the menu ready for a
    // new touch.
    m_eState = State::Waiting;
    MenuItem* item = m_pSelectedItem;
    if (!item) return;
    // The item's callback may remove the item or this menu.
    retain();
    item->retain();
    // The delegate therefore hears onUnselected first, then the callback runs, then onActivated
    // follows.
    item->unselected();
    item->activate();
    item->release();
    release();
}

void Menu::touchCancelled(Touch* touch) {
    (void)touch;
    if (m_eState != State::TrackingTouch || !pressStillValid()) return;
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = State::Waiting;
}

void Menu::onExit() {
    // A menu left in TrackingTouch would refuse every later touch in touchBegan, so the press is
    // closed here.
    if (m_eState == State::TrackingTouch) {
        if (pressStillValid() && m_pSelectedItem) {
            m_pSelectedItem->unselected();
            setSelectedItem(nullptr);
        }
        m_eState = State::Waiting;
    }
    TintLayer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const std::vector<Node*>& children = getChildren();
    // Starting at minus one padding cancels the one too many that the loop adds. Heights 20 and 30
    // with padding 5 give 55, so the column runs from 27.5 down to -27.5 with centres at 17.5 and
    // -12.5.
    float total = -padding;
    for (Node* c : children) total += c->getContentSize().height * c->getScaleY() + padding;
    float y = total / 2.0f;
    for (Node* c : children) {
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - h / 2.0f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const std::vector<Node*>& children = getChildren();
    float total = -padding;
    for (Node* c : children) total += c->getContentSize().width * c->getScaleX() + padding;
    // Widths 40 and 60 with padding 10 give 110: x starts at -55 and the centres land at -35 and
    // 25. Positions are centres because menu items have their anchor in the middle.
    float x = -total / 2.0f;
    for (Node* c : children) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2.0f, 0);
        x += w + padding;
    }
}

}  // namespace engine
