// An NPC's speech bubble over its head; so far a layer with the text.
#pragma once

#include "engine/scene/Layer.h"

class qorBriefDes : public engine::Layer {
  public:
    // Autoreleased; null when the text is empty or its label cannot be made.
    static qorBriefDes* create(const char* pText);

    const char* getText() const;

  private:
    engine::Node* m_pLabel = nullptr;
};
