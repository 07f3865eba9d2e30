// The job wheel of the role creation page: a turning wheel picture and one
// item per job fanning out along it; the items sit in a virtual menu in tab
// mode, whose release calls the page back with the item.
#pragma once

#include "engine/base/Callback.h"
#include "engine/menu/MenuItemSprite.h"
#include "ui/base/qorUiTouchLayer.h"

class xpUiVirtualMenu;

// One job of the wheel; the tag is the job's position.
class xpCreatePlayerItem : public engine::MenuItemSprite {
  public:
    // Null when the job position is outside the table.
    static xpCreatePlayerItem* create(int tag, const engine::ObjectCallback& callback);

    // Greys the item, shows its badge and makes a touch float the notice
    // instead of calling back.
    void setUnOpen();
    bool isUnOpen() const { return m_bUnOpen; }
    engine::Node* getBadge() const { return m_pBadge; }
    void onClickByUnOpen(engine::Object* sender);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

  private:
    bool initCommon(int tag, const engine::ObjectCallback& callback);

    engine::Node* m_pBadge = nullptr;  // child
    bool m_bUnOpen = false;
};

class xpCreatePlayerItemLayer : public qorUiTouchLayer {
  public:
    static xpCreatePlayerItemLayer* create(const engine::ObjectCallback& callback);
    ~xpCreatePlayerItemLayer() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    xpUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    xpCreatePlayerItem* getItem(int position) const;
    engine::Node* getWheel() const { return m_pWheel; }

    // The point of the angle (degrees) on a circle of this radius, in the
    // item holder's space.
    static engine::Point pointOnWheel(int radius, float degrees);

  private:
    xpCreatePlayerItemLayer();
    void initCommon(const engine::ObjectCallback& callback);

    xpUiVirtualMenu* m_pVirtualMenu;  // retained
    engine::Node* m_pWheel = nullptr;
    engine::Node* m_pItemHolder = nullptr;
};
