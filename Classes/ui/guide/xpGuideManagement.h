// The tutorial manager: whether tutorials are switched off, whether one runs,
// the queued ones, the overlay layer and its visibility. Only what the shell,
// the notices and the skill icons use is here so far.
#pragma once

class xpGuideLayer;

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
    // Forgets the running state before a role logs in: none runs or waits, no
    // drag flag; the switch-off and the overlay stay as they are.
    void reset() {
        m_bGuideing = false;
        m_nQueuedGuides = 0;
        m_nDragFlag = -1;
    }

    // A gather at the NPC has ended; no tutorial reacts to it yet.
    void checkNpcGuide(int npcId) { (void)npcId; }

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
    xpGuideLayer* m_pGuideLayer = nullptr;  // retained
};
