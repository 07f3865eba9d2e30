// The window onto the common copies' map: a clipped node holding the large
// map picture, which slides so that the shown chapter's area is in view, with
// one copy node per copy of the chapter standing on it.
#pragma once

#include "engine/scene/Node.h"
#include "ui/base/qorUiCliper.h"

namespace engine {
class Sprite;
}
class qorUiVirtualMenu;
class xpChapterDesc;
class xpCommonCopy;

class xpCommonCopyWorldMap : public engine::Node, public qorUiCliper {
  public:
    static constexpr const char* kMapImage = "ui/worldmap/ui_sjdt01.png";
    static constexpr float kWidth = 852;
    static constexpr float kHeight = 381;
    static constexpr float kMoveTime = 1.2f;
    static constexpr float kFadeTime = 0.8f;
    // The move's action tag.
    static constexpr int kMoveTag = 1;

    // The window; the copy buttons go into the menu and call the sender. Null when init fails.
    static xpCommonCopyWorldMap* create(qorUiVirtualMenu* menu, xpCommonCopy* sender);

    // The chapter's copies on the background in place of the earlier ones,
    // and the background moving to the chapter's point.
    void initChapterMap(xpChapterDesc* chapter);
    // Every action of the background stops; it moves to the point in 1.2 s,
    // easing in and out, from where it stands.
    void worldActionMove(const engine::Point& point);

    void draw() override;
    // The background and the copies inside the clip rectangle only.
    void visit() override;

    virtual engine::Sprite* getWorldBg() const { return m_pWorldBg; }
    virtual void setWorldBg(engine::Sprite* background) { m_pWorldBg = background; }
    virtual qorUiVirtualMenu* getVarMenu() const { return m_pVarMenu; }
    virtual void setVarMenu(qorUiVirtualMenu* menu) { m_pVarMenu = menu; }
    virtual xpCommonCopy* getSender() const { return m_pSender; }
    virtual void setSender(xpCommonCopy* sender) { m_pSender = sender; }

  private:
    xpCommonCopyWorldMap() = default;
    void initCommon();

    engine::Sprite* m_pWorldBg = nullptr;    // a child
    qorUiVirtualMenu* m_pVarMenu = nullptr;  // not retained
    xpCommonCopy* m_pSender = nullptr;       // not retained
};
