// The task-path button of the older heads-up design: a tap asks for the
// button to be built anew on the next frame. A layer, so that the screen
// registry can open it like every other screen.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Object;
}
class qorUiButton;

class SearchTaskBtn : public engine::Layer {
  public:
    // Null without the button.
    static SearchTaskBtn* create();
    bool init() override;
    void menuSearchCallback(engine::Object* sender);
    // Rebuilds the button when asked.
    void update(float dt) override;

    qorUiButton* getButton() const { return m_pButton; }
    bool getRebuild() const { return m_bRebuild; }

    SearchTaskBtn() = default;

  private:
    bool buildButton();

    qorUiButton* m_pButton = nullptr;  // a child
    bool m_bRebuild = false;
};
