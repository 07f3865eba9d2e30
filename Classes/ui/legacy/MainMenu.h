// The main menu of the older heads-up design: a main button at the lower
// right that shows and hides five buttons (battle, skill and equip in a row
// to its left, system and task above it), each opening a screen by name.
// Registered, but the game never opens it.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class Object;
}  // namespace engine

class MainMenu : public engine::Layer {
  public:
    enum Tag { kTask = 0, kSystem = 1, kBattle = 2, kSkill = 3, kEquip = 4, kMainButton = -1 };

    // Null when the main button or its menu cannot be made.
    static MainMenu* create();
    bool init() override;

    // An image item at itemPosition in a new menu at menuPosition, added with zOrder and tag.
    engine::Menu* addMenu(const char* normal, const char* selected, const engine::Point& itemPosition,
                          const engine::Point& menuPosition, int zOrder, int tag,
                          const engine::ObjectCallback& handler);
    // Flips the shown flag and gives it to every child but the main button's menu.
    void menuCloseCallback(engine::Object* sender);
    void menuBattleCallback(engine::Object* sender);
    void menuSkillCallback(engine::Object* sender);
    void menuEquipCallback(engine::Object* sender);
    void menuSystemCallback(engine::Object* sender);
    void menuTaskCallback(engine::Object* sender);
    // Moves every menu but the task, system and main ones left by a button width.
    void updatePos();
    void update(float dt) override;

    bool isShown() const { return m_bShown; }

    MainMenu() = default;

  private:
    engine::Size m_tButtonSize;
    float m_fNextX = 0;
    float m_fRowHeight = 0;
    bool m_bRequest = false;
    int m_nRequestKind = 0;
    bool m_bShown = true;
};
