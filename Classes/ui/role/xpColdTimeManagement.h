// The cool-down manager; so far it only counts the rebuilds of its role and
// mercenary buff panels.
#pragma once

class xpColdTimeManagement {
  public:
    static xpColdTimeManagement* shareColdTimeManagement();

    void initRoleBuffPanel() { ++m_nRoleBuffPanelBuilds; }
    void initMerBuffPanel() { ++m_nMerBuffPanelBuilds; }
    int getRoleBuffPanelBuilds() const { return m_nRoleBuffPanelBuilds; }
    int getMerBuffPanelBuilds() const { return m_nMerBuffPanelBuilds; }

    xpColdTimeManagement(const xpColdTimeManagement&) = delete;
    xpColdTimeManagement& operator=(const xpColdTimeManagement&) = delete;

  private:
    xpColdTimeManagement() = default;

    int m_nRoleBuffPanelBuilds = 0;
    int m_nMerBuffPanelBuilds = 0;
};
