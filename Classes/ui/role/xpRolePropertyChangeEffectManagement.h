// The level-up and property-change effect manager; so far only the reset of
// its effect node.
#pragma once

namespace engine {
class Node;
}

class xpRolePropertyChangeEffectManagement {
  public:
    static xpRolePropertyChangeEffectManagement* sharedxpRolePropertyChangeEffectManagement();

    // Creates the effect node anew, taking the one shown before off its parent.
    void initRoleLevelUpEffext();
    engine::Node* getEffectNode() const { return m_pEffectNode; }

    xpRolePropertyChangeEffectManagement(const xpRolePropertyChangeEffectManagement&) = delete;
    xpRolePropertyChangeEffectManagement& operator=(const xpRolePropertyChangeEffectManagement&) = delete;

  private:
    xpRolePropertyChangeEffectManagement() = default;

    engine::Node* m_pEffectNode = nullptr;  // retained
};
