// The one root layer: the only child of the scene and the parent of every
// screen. Its tick drives the client each frame (screen operations, network
// dispatch, downloads, queued notices, re-login); it keeps a list of
// protected children that survive when all screens are cleared.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class Object;
}  // namespace engine
class debugNetMsg;

class qorSysGameLayer : public qorUiTouchLayer {
  public:
    static constexpr int kTouchPriority = -10000;
    static constexpr int kErrShowZOrder = 127999;
    static constexpr int kProtocolProcessorZOrder = -100;
    static constexpr int kNotifyZOrder = 10000;

    // Window-size, touch on and never claiming; null when initialisation fails.
    static qorSysGameLayer* create();
    qorSysGameLayer();
    ~qorSysGameLayer() override;

    bool init() override;
    // Schedules the tick while on the scene.
    void onEnter() override;
    void onExit() override;

    // Targeted at -10000, not swallowing.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;

    void pushProtectChild(engine::Object* child);
    void popProtectChild(engine::Object* child);
    bool isProtectChild(engine::Object* child) const;
    // Removes every child that is not protected, then attaches fresh debug labels.
    void popAllNoProtectChildren();

    // The box that sends the player back to the login screen.
    void onServerOngoingShow(const std::string& text);
    void onServerOngoingClose(int answer);

    int getTickTimes() const { return m_nTickTimes; }
    debugNetMsg* getDebugNetMsg() const { return m_pDebugNetMsg; }
    // The per-frame function; dt is not used.
    void tick(float dt);

  private:
    // Does nothing: the place where a touch's information would be noted.
    void touchInfo(engine::Touch* touch);
    void reLogin();

    int m_nTickTimes = 0;
    engine::Array* m_pProtectChildren;  // retained
    debugNetMsg* m_pDebugNetMsg;        // owned (one reference)
};
