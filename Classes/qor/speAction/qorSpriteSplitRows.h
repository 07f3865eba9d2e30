// A texture rectangle shown whole, centred on the node, whose upper and lower
// halves after a second slide apart to the left and to the right, leave the
// screen and end the node (a map's name when it is entered).
#pragma once

#include "qor/speAction/qorSpeAction.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

class qorSpriteSplitRows : public qorSpeAction {
  public:
    // Null when the node or its halves cannot be made.
    static qorSpriteSplitRows* create(engine::Texture* texture, const engine::Rect& rect);
    ~qorSpriteSplitRows() override;

    // rect is in texture space (y down); false without a texture.
    bool initCompent(engine::Texture* texture, const engine::Rect& rect);
    // Both halves.
    void setColor(const engine::Color3& color) override;

    engine::Sprite* getUpSprite() const { return m_pUpSprite; }
    engine::Sprite* getDownSprite() const { return m_pDownSprite; }

  private:
    engine::Sprite* m_pUpSprite = nullptr;    // retained, a child
    engine::Sprite* m_pDownSprite = nullptr;  // retained, a child
};
