// The "游戏帮助" box of the help marks: a 460 x 305 frame with a text panel
// whose paragraphs (colour-tag rich text, one per line) scroll vertically. It
// has no close button: a touch that begins and ends outside the frame closes it.
#pragma once

#include <string>

#include "lib/brewlib/DynArray.h"
#include "ui/base/xpNotifyBox.h"

namespace engine {
class NineSliceSprite;
}
class qorUiScrollLayer;

class xpNotifyMarkBox : public xpNotifyBox {
  public:
    static xpNotifyMarkBox* create(DynArray<std::string> lines);
    xpNotifyMarkBox();

    // Frame, text panel and title; no close button.
    bool init() override;
    // Notes whether the touch began inside the frame; claims every touch.
    bool touchBegan(engine::Touch* touch) override;
    // Closes for a touch that began and ended outside the frame.
    void touchEnded(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    // One paragraph per line, stacked from the top of the panel with 10 pixels between them.
    void initMarkMessage(DynArray<std::string> lines);

    engine::NineSliceSprite* getTextPanel() const { return m_pTextPanel; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }

    static constexpr int kWidth = 460;
    static constexpr int kHeight = 305;

  private:
    bool isInsideFrame(engine::Touch* touch) const;

    engine::NineSliceSprite* m_pTextPanel = nullptr;  // child of the frame
    bool m_bBeganInside = false;
    qorUiScrollLayer* m_pScrollLayer = nullptr;  // child of the text panel
};
