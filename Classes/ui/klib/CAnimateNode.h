// A unit figure: a mercenary's downloaded animation (with an optional
// temporary figure until it arrives) or the player's own job figure. When the
// figure is ready it can give its parent the animation's size and reveal it.
#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace TOVRA {
class AnimatePlayer;
}
class qorSptAniDownloadRelay;

namespace KTOVRA {

class CAnimateNode : public engine::Node {
  public:
    // An empty node with the defaults (scale level 100, every flag off).
    static CAnimateNode* create();
    ~CAnimateNode() override;

    static constexpr const char* kTempImage = "ui/common/tmpman.png";
    static constexpr int kModeDownload = 1;
    static constexpr int kModeJob = 2;

    // Mode 1: the downloadable animation of the animation id (the temporary
    // figure first when enabled and nothing is shown yet); mode 2: the
    // player-role figure of the job code, ready at once, the parent
    // adjustments on the next frame. Any other mode does nothing. False when
    // no player can be made or the job's figure cannot be built.
    bool initWithVal(int id, int mode);
    // The outer rectangle's size of the current child when it is an
    // animation player, else 0 x 0.
    engine::Size getAniSize() const;

    // The download's answer for the player kept under that number; a number
    // it no longer keeps (answered, or the node left the stage) is ignored.
    void onDownloaded(int userData);
    // The parent adjustments once the figure is ready: with the size flag the
    // parent takes the outer rectangle's size and this node moves so that the
    // animation's left edge sits at the parent's left; with the visible flag
    // the parent is shown.
    void onScheduleResourceOk(float dt);
    // Cancels the pending download callbacks and forgets the players still
    // waiting for theirs.
    void onExit() override;

    virtual int getScaleLevel() const { return m_nScaleLevel; }
    virtual void setScaleLevel(int level) { m_nScaleLevel = level; }
    virtual bool getIsShowTempImage() const { return m_bIsShowTempImage; }
    virtual void setIsShowTempImage(bool show) { m_bIsShowTempImage = show; }
    virtual bool getIsCorrectParentSize() const { return m_bIsCorrectParentSize; }
    virtual void setIsCorrectParentSize(bool correct) { m_bIsCorrectParentSize = correct; }
    virtual bool getIsSetParentVisible() const { return m_bIsSetParentVisible; }
    virtual void setIsSetParentVisible(bool set) { m_bIsSetParentVisible = set; }

    engine::Node* getCurrentChild() const { return m_pCurrentChild; }
    // How many players still wait for their download.
    size_t getPendingCount() const { return m_mPending.size(); }

  protected:
    CAnimateNode() = default;

    // Removes the current child and shows the ready player in its place.
    void showPlayer(TOVRA::AnimatePlayer* player);
    void setCurrentChild(engine::Node* child);
    void clearPending();

    engine::Node* m_pCurrentChild = nullptr;  // a child, retained: the temporary figure or the player
    // The outer rectangle of the animation's current frame, taken when its player is ready.
    engine::Rect m_tOuterRect;

  private:
    int m_nScaleLevel = 100;
    bool m_bIsShowTempImage = false;
    bool m_bIsCorrectParentSize = false;
    bool m_bIsSetParentVisible = false;
    // Players that asked for their download, retained, under the number passed as user data.
    std::map<int, TOVRA::AnimatePlayer*> m_mPending;
    int m_nNextPending = 1;
    // What the downloads call back, retained while players wait.
    qorSptAniDownloadRelay* m_pRelay = nullptr;
};

}  // namespace KTOVRA
