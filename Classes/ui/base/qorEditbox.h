// A fixed-size text input: the platform edit box, made invisible by a blank
// background, lies over the framework's own background and a label that
// mirrors every change of the typed text.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"
#include "engine/scene/TintLayer.h"
#include "engine/ui/EditBoxDelegate.h"

namespace engine {
class EditBox;
class NineSliceSprite;
class TtfLabel;
}

class qorEditbox : public engine::TintLayer, public engine::EditBoxDelegate {
  public:
    // background2 and background3 are not used.
    static qorEditbox* create(const engine::Size& size, engine::NineSliceSprite* background,
                              engine::NineSliceSprite* background2, engine::NineSliceSprite* background3);
    ~qorEditbox() override;

    void textChanged(engine::EditBox* box, const std::string& text) override;
    void returned(engine::EditBox* box) override;

    // A copy of the label's text.
    std::string getInputString() const;
    engine::EditBox* getEditBox() const { return m_pEditBox; }
    engine::TtfLabel* getLabel() const { return m_pLabel; }

  private:
    engine::EditBox* m_pEditBox = nullptr;  // retained, a child
    engine::TtfLabel* m_pLabel = nullptr;   // retained, a child
};
