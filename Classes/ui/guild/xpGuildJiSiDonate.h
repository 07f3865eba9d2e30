// The guild donation dialog: the player types a number of diamonds, the
// balance line follows the role's diamonds every frame (red while they fall
// short of the amount), OK is enabled for an amount from 1 up to the balance
// and sends the donation through the hall's sender, then the dialog closes.
// While open it takes every touch.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Geometry.h"
#include "engine/ui/EditBoxDelegate.h"
#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class EditBox;
class MenuItemSprite;
class Object;
class TtfLabel;
}  // namespace engine

class xpGuildJiSiDonate : public qorUiScreenLayer, public engine::EditBoxDelegate {
  public:
    // Autoreleased, at the centre of the design window; null when the layer
    // cannot be made.
    static xpGuildJiSiDonate* create();

    void initCommon();
    // The balance line: the role's diamonds, red while they fall short of the amount.
    void update(float dt) override;

    // The amount is the text's leading digits (0 without any), held at
    // 2147483647 when more are typed; OK follows the check against the balance.
    void editBoxTextChanged(engine::EditBox* box, const std::string& text);
    void editBoxReturn(engine::EditBox* box);
    void textChanged(engine::EditBox* box, const std::string& text) override { editBoxTextChanged(box, text); }
    void returned(engine::EditBox* box) override { editBoxReturn(box); }

    // Sends the amount and closes; an amount below 1 sends nothing.
    void onEnterCodeOk(engine::Object* sender);
    void onClickCancel(engine::Object* sender);

    engine::EditBox* getEditBox() const { return m_pEditBox; }
    engine::MenuItemSprite* getOkItem() const { return m_pOkItem; }
    engine::TtfLabel* getDiamondLabel() const { return m_pDiamondLabel; }
    int32_t getDonateNum() const { return m_nDonateNum; }

    static const engine::Color3 kTextColour;
    static const engine::Color3 kShortColour;

  private:
    engine::EditBox* m_pEditBox = nullptr;           // a descendant
    engine::MenuItemSprite* m_pOkItem = nullptr;     // a descendant
    engine::TtfLabel* m_pDiamondLabel = nullptr;     // a descendant
    int32_t m_nDonateNum = 0;
};
