// The details card of another player's panel: empty until the panel fills
// it with a piece of equipment (name line and level, battle power, slot and
// the description's blocks), a skill row (name, level, description) or a
// battle mercenary (name, level, battle power, job, special skill,
// description). Every fill builds the card anew. Its background's lower
// left corner stands at the card's origin, so the card grows up and to the
// right from where the panel puts it. It claims touches and does nothing
// with them.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KNetPlayerInfo.h"

namespace engine {
class NineSliceSprite;
}  // namespace engine
namespace TOVRA {
class Equipment;
}  // namespace TOVRA
class xpYongBingDes;

class xpOtherRenWuShuXing : public qorUiTouchLayer {
  public:
    static constexpr const char* kBackgroundImage = "ui/gongyong/nui_chankanxinxi1.png";
    static constexpr float kWidth = 243;

    // Empty, touch enabled and not claiming; null when it cannot be made.
    static xpOtherRenWuShuXing* create();

    // Each removes what the card showed and builds it anew.
    void initEquip(TOVRA::Equipment* equipment);
    void initSkill(KNetPlayerInfo::_newPlayerSkill skill);
    void initMer(xpYongBingDes* mercenary);

    void update(float dt) override { (void)dt; }
    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override { (void)touch; }
    void touchEnded(engine::Touch* touch) override { (void)touch; }
    void touchCancelled(engine::Touch* touch) override { (void)touch; }

    // Null before the first fill.
    engine::NineSliceSprite* getBackground() const { return m_pBackground; }
    // The node holding the lines, or null before the first fill (and after an
    // equipment description of fewer than two parts).
    engine::Node* getLines() const;

  private:
    xpOtherRenWuShuXing() = default;
    // Empties the card, the fresh background and a new line holder.
    void beginFrame();
    // The background sized to the lines, the holder placed on it.
    void finishFrame();
    engine::Node* addText(const std::string& text, float size, const engine::Color3& colour, bool advance);
    void addRichText(const std::string& text, int width, float size, bool hang, const engine::Color3& colour);
    // The level at the right of the first line; with advance the next line goes below it.
    void addLevel(const std::string& text, const engine::Color3& colour, bool advance);

    engine::NineSliceSprite* m_pBackground = nullptr;  // a child
    engine::Node* m_pLines = nullptr;                  // a child of the background
    float m_fY = 0;
};
