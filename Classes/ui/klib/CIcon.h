// An item icon: the sprite shows the slot background at once and gets the
// downloaded icon as a child when its file is, or becomes, available.
#pragma once

#include "engine/sprite/Sprite.h"

namespace KTOVRA {

class CIcon : public engine::Sprite {
  public:
    // Null when the background does not load; a negative id shows the
    // background only and asks for nothing.
    static CIcon* create(int iconId, const char* background = nullptr);
    static const char* getDefaultBg() { return "ui/beibao/n_beibao02_03.png"; }
    // Square slot, or an icon as high as the slot: centred; else hanging from
    // 4 points below the top. Nothing when either is null.
    static void fixIconPosition(engine::Node* container, engine::Node* icon);

    // Replaces the icon child with the file's picture (none when it does not load).
    void onIconDownloaded(const char* fullPath, const char* path, int userData);
    virtual engine::Sprite* getSpt() const { return m_pSpt; }
    virtual void setSpt(engine::Sprite* sprite) { m_pSpt = sprite; }
    // Cancels the pending download callbacks.
    void onExit() override;

  private:
    engine::Sprite* m_pSpt = nullptr;  // a child
};

}  // namespace KTOVRA
