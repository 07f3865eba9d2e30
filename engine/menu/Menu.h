// A layer of menu items: targeted touch at -128, swallowing; it presses the
// item under a touch, follows the finger (unless the process-wide guide flag
// is set) and activates the pressed item on release.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/TintLayer.h"

namespace engine {

class Array;
class MenuItem;

class Menu : public TintLayer {
  public:
    enum class State { Waiting, TrackingTouch };
    static constexpr int kDefaultPriority = -128;
    static constexpr float kDefaultPadding = 5;

    static Menu* create();
    static Menu* create(const std::vector<MenuItem*>& items);
    // Menu::create(a, b, nullptr): the items up to the first null.
    template <typename... Rest>
    static Menu* create(MenuItem* first, Rest... rest) {
        std::vector<MenuItem*> items;
        collect(items, first, rest...);
        return create(items);
    }
    static Menu* createWithArray(Array* items);
    static Menu* createWithItem(MenuItem* item);

    Menu();
    ~Menu() override;
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    // Moves the menu, so it is then first at that priority; a touch it tracks stays its own.
    void setHandlerPriority(int priority);
    void setTouchPriority(int priority) override;
    void registerWithTouchDispatcher() override;
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }

    State getState() const { return m_eState; }
    void setState(State state) { m_eState = state; }
    MenuItem* getSelectedItem() const { return m_pSelectedItem; }
    // The pressed item is retained while pressed.
    void setSelectedItem(MenuItem* item);

    // While set, a moving finger keeps the pressed item and release fires it.
    static void setGuideState(bool on);
    static bool getGuideState();

    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

  protected:
    static void collect(std::vector<MenuItem*>&) {}
    template <typename... Rest>
    static void collect(std::vector<MenuItem*>& items, MenuItem* item, Rest... rest) {
        if (!item) return;
        items.push_back(item);
        collect(items, rest...);
    }
    template <typename... Rest>
    static void collect(std::vector<MenuItem*>& items, std::nullptr_t, Rest...) {
        (void)items;
    }

    // The first visible, enabled item in draw order whose content box holds the touch in its own space.
    MenuItem* itemForTouch(Touch* touch) const;
    // A pressed item that left the menu (removed, or removed with cleanup) ends the
    // press without activation; true when the press goes on.
    bool pressStillValid();

    State m_eState;
    MenuItem* m_pSelectedItem;  // retained
    bool m_bEnabled;
};

}  // namespace engine
