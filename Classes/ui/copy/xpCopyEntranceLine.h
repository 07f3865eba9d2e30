// The dotted path on a normal chapter's background from one copy to the next:
// a row of dots along the line's own x axis, bent into half a sine wave and
// turned to point from the start to the end. For a newly opened copy the dots
// fade in one after another and the end action runs once the last one shows.
#pragma once

#include "engine/scene/Node.h"
#include "ui/base/qorUiCliper.h"

namespace engine {
class Array;
class FiniteTimeAction;
class Texture;
}  // namespace engine

class xpCopyEntranceLine : public engine::Node, public qorUiCliper {
  public:
    static constexpr const char* kDotImage = "ui/copyentrance/x_fuben08.png";
    static constexpr int kDotGap = 10;
    static constexpr float kDotDelay = 0.2f;
    static constexpr float kDotFadeIn = 0.1f;

    // An empty line, autoreleased.
    static xpCopyEntranceLine* create();
    ~xpCopyEntranceLine() override;

    // Lays the dots out from `from` to `to` (the line stands at `from`). With
    // isNew they fade in 0.2 s apart and whenDone runs after the last one;
    // without it they show at once and whenDone runs only when the path is
    // too short for a dot, at once.
    void initCommon(const engine::Point& from, const engine::Point& to, bool isNew,
                    engine::FiniteTimeAction* whenDone);

    virtual engine::Texture* getLineTexture() const { return m_pLineTexture; }
    // Retains the new texture, releases the old.
    virtual void setLineTexture(engine::Texture* texture);
    virtual engine::Array* getLineArr() const { return m_pLineArr; }
    virtual void setLineArr(engine::Array* array) { m_pLineArr = array; }

    // The dots laid out, in order.
    int getDotCount() const { return m_nDotCount; }

  private:
    xpCopyEntranceLine();

    engine::Texture* m_pLineTexture = nullptr;  // retained; dropped from the texture cache with the line
    engine::Array* m_pLineArr = nullptr;        // retained, empty
    int m_nDotCount = 0;
};
