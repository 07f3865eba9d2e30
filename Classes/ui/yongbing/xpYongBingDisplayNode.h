// The node that shows a mercenary's full figure animation: a placeholder
// figure until the animation set is downloaded, then the set's first
// animation, mirrored and looping, at the height of the mercenary's scale level.
#pragma once

#include "engine/scene/Node.h"

namespace TOVRA {
class AnimatePlayer;
}
class qorSptAniDownloadRelay;

class xpYongBingDisplayNode : public engine::Node {
  public:
    static constexpr const char* kPlaceholder = "ui/common/tmpman.png";
    static constexpr int kPlaceholderTag = 0;

    // A new empty node; null when the node's initialisation fails.
    static xpYongBingDisplayNode* create();

    xpYongBingDisplayNode() = default;
    // Forgets the download (a node that goes first is never called back) and
    // releases the player.
    ~xpYongBingDisplayNode() override;

    // Keeps the scale level, shows the placeholder (tag 0) and starts the
    // download of the animation set of the id. Another call replaces the
    // download and the player under way.
    void addAniPlayer(int aniId, int scaleLevel);
    // The set is here: the player is built and takes the placeholder's place;
    // a set that cannot be built leaves the placeholder.
    void downloadResFinish(int tag);

    int getScaleLevel() const { return scaleLevel; }
    TOVRA::AnimatePlayer* getPlayer() const { return player; }

    xpYongBingDisplayNode(const xpYongBingDisplayNode&) = delete;
    xpYongBingDisplayNode& operator=(const xpYongBingDisplayNode&) = delete;

  private:
    // Stops listening to the download under way.
    void dropDownload();

    int scaleLevel = 0;
    TOVRA::AnimatePlayer* player = nullptr;  // retained; a child once ready
    qorSptAniDownloadRelay* m_pRelay = nullptr;  // retained; what the download calls back
};
