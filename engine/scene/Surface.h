// The one drawing surface: frame size in pixels, design size in points,
// the scissor box, and the injection of touches, device keys and keyboard state.
#pragma once

#include <functional>
#include <map>

#include "engine/scene/Geometry.h"

namespace engine {

class Touch;

class Surface {
  public:
    enum class ResolutionPolicy { ExactFit };

    static Surface* getInstance();

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_tFrameSize; }
    // Scale = frame / design per axis.
    void setDesignResolutionSize(float width, float height,
                                 ResolutionPolicy policy = ResolutionPolicy::ExactFit);
    const Size& getDesignResolutionSize() const { return m_tDesignSize; }
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }

    // The scissor box in points (× frame/design × content scale → frame pixels); read back here
    // and carried by every draw of the frame's draw log (not logged: it changes many times a frame).
    void setScissorInPoints(float x, float y, float w, float h);
    void setScissorEnabled(bool enabled);
    bool isScissorEnabled() const;
    Rect getScissorRect() const { return m_tScissor; }

    // Touch injection in frame pixels, y down; dispatched inside the call.
    void handleTouchesBegin(int id, float x, float y);
    void handleTouchesMove(int id, float x, float y);
    void handleTouchesEnd(int id, float x, float y);
    void handleTouchesCancel(int id, float x, float y);
    void handleKeyBack();
    void handleKeyMenu();

    // The host (or the Java bridge) learns of keyboard requests through the handler.
    void setIMEKeyboardState(bool open);
    bool isIMEKeyboardOpen() const { return m_bKeyboardOpen; }
    void setIMEKeyboardHandler(std::function<void(bool open)> handler) { m_fnKeyboard = std::move(handler); }

    // Ends every live touch and forgets the sizes (tests).
    void reset();

  private:
    Surface();
    void updateScale();
    Touch* touchFor(int id, float x, float y, bool create);
    void finishTouch(int id, float x, float y, bool cancelled);

    Size m_tFrameSize;
    Size m_tDesignSize;
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    Rect m_tScissor;
    std::map<int, Touch*> m_mTouches;  // retained
    bool m_bKeyboardOpen = false;
    std::function<void(bool)> m_fnKeyboard;
};

}  // namespace engine
