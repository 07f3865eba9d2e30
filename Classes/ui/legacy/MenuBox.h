// The clipped menu box of the older system menu: a frame picture drawn
// under its menus, which flow left to right from the clip area's top left
// with 30 points between them and wrap once below it.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
}

class MenuBox : public engine::Layer {
  public:
    static constexpr float kGap = 30;

    static MenuBox* create();
    ~MenuBox() override;
    bool init() override;

    void setClip(float x, float y, float width, float height);
    // The title in the frame container at (477, 469), z-order 1.
    void addTitle(engine::Node* node);
    // Placed by calcPosition and added with the z-order and tag.
    void addMenu(engine::Menu* menu, int zOrder, int tag);
    // The clip's top left for the first menu; after the last one with the
    // gap, or at the clip's left one row lower when it would pass the clip's right edge.
    engine::Point calcPosition(engine::Node* menu) const;
    bool isClosed() const { return m_bClosed; }

    // The frame container, drawn after the box's own drawing.
    void draw() override;
    // Its drawing is not bounded by a box it can tell: culling always keeps it.
    bool getDrawnBox(engine::Rect*) const override { return false; }
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;

    engine::Node* getFrameContainer() const { return m_pFrame; }
    const engine::Rect& getClip() const { return m_tClip; }

    MenuBox() = default;

  private:
    engine::Node* m_pFrame = nullptr;  // retained
    engine::Rect m_tClip;
    bool m_bClosed = false;
};
