// The panel that congratulates the player on a new level: the role's level,
// twelve attributes with their values and what the level-ups added, and the
// server's level-up tip; one OK button closes it. It takes every touch while
// open.
#pragma once

#include "ui/base/qorUiScreenLayer.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"

namespace engine {
class Action;
class Menu;
class Node;
}  // namespace engine

class xpRoleLevelPropertyShow : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "xpRoleLevelPropertyShow";
    // The twelve attribute ids, left column then right column.
    static const int kShownIds[12];

    // Autoreleased; null when it cannot be made.
    static xpRoleLevelPropertyShow* create();
    ~xpRoleLevelPropertyShow() override;

    // Builds the panel from a copy of the manager's level-up changes.
    virtual bool initCommon();
    // OK: the closing starts.
    virtual void onClose(engine::Object* sender);
    // Scales the box up and fades it out, once; then the screen closes.
    virtual void exitAction();
    virtual engine::Node* getBoxNode() const { return m_pBoxNode; }
    virtual void setBoxNode(engine::Node* node) { m_pBoxNode = node; }
    virtual engine::Menu* getMenu() const { return m_pMenu; }
    // Retains the new menu, releases the old.
    virtual void setMenu(engine::Menu* menu);

    // The two-column grid of attribute rows.
    engine::Node* createLevelUpInfo(const xpRolePropertyChangeEffectManagement::ChangeList& changes);
    // One row: the label and value, then the change; null for an id not shown.
    engine::Node* createPropertyData(int id, const xpRolePropertyChangeEffectManagement::ChangeList& changes);
    // The row texts (UTF-8): "生命: 1200" and "(+5)", with "%" for critical damage.
    static std::string valueText(int id);
    static std::string changeText(int id, const xpRolePropertyChangeEffectManagement::ChangeList& changes);

    void onEnter() override;
    void onExit() override;
    // Closes the screen once the closing scale has ended.
    void update(float dt) override;

    bool getIsClosing() const { return m_bIsClosing; }

  private:
    xpRoleLevelPropertyShow() : qorUiScreenLayer(false) {}

    engine::Node* m_pBoxNode = nullptr;
    engine::Menu* m_pMenu = nullptr;          // retained
    bool m_bIsClosing = false;
    engine::Action* m_pCloseAction = nullptr;  // retained
};
