// The tutorial manager: whether tutorials are switched off, whether one runs,
// the queued ones, the overlay layer and its visibility. Only what the shell,
// the notices and the skill icons use is here so far.
#pragma once

#include <set>
#include <string>
#include <vector>

class xpGuideLayer;
namespace engine {
class Node;
}

class xpGuideManagement {
  public:
    static xpGuideManagement* sharedXpGuideManagement();

    // Switches every tutorial off (true) or on.
    void closeGuide(bool close) { m_bCloseGuide = close; }
    bool isCloseGuide() const { return m_bCloseGuide; }

    bool isGuideing() const { return m_bGuideing; }
    // A tutorial starts or stops running (the guide screens set it).
    void setGuideing(bool running) { m_bGuideing = running; }
    // The current step's drag flag as the guide layer holds it (-1: the step
    // allows no dragging); -1 while no tutorial runs.
    int getDragFlag() const { return m_bGuideing ? m_nDragFlag : -1; }
    void setDragFlag(int flag) { m_nDragFlag = flag; }
    // Queues one tutorial for later.
    void queueGuide() { ++m_nQueuedGuides; }
    int getQueuedGuideCount() const { return m_nQueuedGuides; }

    // Ends the running tutorial: the menus leave their touch-guide state, the
    // overlay is hidden, none runs; dropQueued also drops every queued one.
    void guideEndByUnForcibly(bool dropQueued);
    void guideEnd() { guideEndByUnForcibly(false); }

    // A gather at the NPC has ended; no tutorial reacts to it yet.
    void checkNpcGuide(int npcId) { (void)npcId; }

    // The role's appliers report a new level (-1, level, 0); no guide steps
    // are read yet, so the call is only noted.
    void checkGuideCondition(int taskId, int level, int taskState);
    // The guide's level-up flag.
    void setLevelUp(bool levelUp);
    bool getLevelUp() const { return m_bLevelUp; }
    // The main-task progress the menu unlocks follow.
    void setMenuItem(int progress);
    int getMenuItemProgress() const { return m_nMenuItemProgress; }
    // Redraws the path arrow; there is no arrow yet, so the call is only noted.
    void updatePathGuideArrow();
    // The first-login tutorial layer: there is none yet, so only that it was
    // asked for is remembered.
    void addFirstGuideLayer() { m_bFirstGuideLayer = true; }
    bool hasFirstGuideLayer() const { return m_bFirstGuideLayer; }
    void setFirstGuideLayer(bool present) { m_bFirstGuideLayer = present; }
    // The per-frame step: there are no tutorial steps yet, so the steps are only counted.
    void updateGuide() { ++m_nGuideSteps; }
    int getGuideSteps() const { return m_nGuideSteps; }
    // The calls above in the order they came, e.g. "checkGuideCondition(-1,11,0)".
    const std::vector<std::string>& getNotedCalls() const { return m_vNotedCalls; }
    void clearNotedCalls() { m_vNotedCalls.clear(); }

    // Whether the menu entry of the tag is unlocked; the unlock table is not
    // read yet, so only what setMenuItemState stored answers true.
    bool getMenuItemState(int tag) const { return m_setUnlockedItems.count(tag) > 0; }
    void setMenuItemState(int tag, bool unlocked) {
        if (unlocked) {
            m_setUnlockedItems.insert(tag);
        } else {
            m_setUnlockedItems.erase(tag);
        }
    }
    // The arrow that points at the path-finding button; none yet (null).
    engine::Node* addPathGuideArrow() { return nullptr; }

    // Hides or shows the tutorial overlay.
    void setGuideLayerEnable(bool enable) { m_bGuideLayerEnable = enable; }
    bool isGuideLayerEnable() const { return m_bGuideLayerEnable; }
    // The tutorial's overlay layer, made on first use and kept for the process.
    xpGuideLayer* getGuideLayer();

    xpGuideManagement(const xpGuideManagement&) = delete;
    xpGuideManagement& operator=(const xpGuideManagement&) = delete;

  private:
    xpGuideManagement() = default;

    bool m_bCloseGuide = false;
    bool m_bGuideing = false;
    bool m_bGuideLayerEnable = true;
    int m_nQueuedGuides = 0;
    int m_nDragFlag = -1;
    bool m_bLevelUp = false;
    bool m_bFirstGuideLayer = false;
    int m_nGuideSteps = 0;
    int m_nMenuItemProgress = 0;
    std::vector<std::string> m_vNotedCalls;
    std::set<int> m_setUnlockedItems;
    xpGuideLayer* m_pGuideLayer = nullptr;  // retained
};
