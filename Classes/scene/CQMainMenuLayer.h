// The expandable main menu of the heads-up layer; so far only what its
// path-finding button was last given (picture, task-state kind and name) and
// whether its function menu shows the exclamation mark.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

class CQMainMenuLayer : public engine::Layer {
  public:
    // A new menu, autoreleased.
    static CQMainMenuLayer* create();

    // The picture and the task-state kind (1 under way, 2 to take, 3 to hand in).
    void setPathfindingImageID(int pictureId, int state);
    void setPathfindingName(const char* name);

    int getPathfindingImageID() const { return m_nPathfindingImageId; }
    int getPathfindingState() const { return m_nPathfindingState; }
    const std::string& getPathfindingName() const { return m_strPathfindingName; }
    // Shows or hides the exclamation mark item of the function menu.
    virtual void setCurrExclamationState(bool show) { m_bExclamation = show; }
    bool getCurrExclamationState() const { return m_bExclamation; }

    // How often each setter was called.
    int getPathfindingImageCalls() const { return m_nPathfindingImageCalls; }
    int getPathfindingNameCalls() const { return m_nPathfindingNameCalls; }

  private:
    CQMainMenuLayer() = default;

    int m_nPathfindingImageId = 0;
    int m_nPathfindingState = 0;
    std::string m_strPathfindingName;
    int m_nPathfindingImageCalls = 0;
    int m_nPathfindingNameCalls = 0;
    bool m_bExclamation = false;
};
