// The one shared dialog: a rich text in a framed box that grows in with an
// eased scale and shrinks away at the next touch release. It follows every
// touch without swallowing, so the screens below still get them. The caller
// adds the shared dialog to a running layer to show it.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class NineSliceSprite;
}

class xpDialogBox : public qorUiTouchLayer {
  public:
    // Made on the first call and kept for the life of the process; never autoreleased,
    // so parents only retain and release it.
    static xpDialogBox* sharDialogBox();
    // Tests: the shared dialog, when made, off its parent, without a frame and not showing.
    static void resetShared();
    ~xpDialogBox() override;

    void update(float dt) override;
    void onEnter() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    // Shrinks the frame away when it is showing.
    void touchEnded(engine::Touch* touch) override;
    // Targeted, priority -200, not swallowing.
    void registerWithTouchDispatcher() override;

    // Replaces the frame by one of the size holding the text, centres the
    // dialog on the design window and grows the frame in.
    virtual void initData(const std::string& text, const engine::Size& size);

    bool isShowing() const { return m_bShowing; }
    engine::NineSliceSprite* getFrame() const { return m_pFrame; }

    static constexpr int kTouchPriority = -200;
    static constexpr const char* kFramePicture = "ui/n_gongyong/n_jiemian25.png";

  private:
    xpDialogBox() = default;

    bool m_bShowing = false;
    engine::NineSliceSprite* m_pFrame = nullptr;  // child
};
