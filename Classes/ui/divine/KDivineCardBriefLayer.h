// The star-card catalogue: the cards the shared data holds, in four rows
// under their type headers, and beneath them a short explanation of card
// types and star awards read from "ui/divine/string.json". It asks the
// server nothing: its openers switch to it with the catalogue held.
#pragma once

#include "ui/divine/KDivineScreen.h"

class KUiScrollLayer;

class KDivineCardBriefLayer : public KDivineScreen {
  public:
    static constexpr const char* kName = "KDivineCardBriefLayer";
    static constexpr const char* kExplanationFile = "ui/divine/string.json";
    // The catalogue is laid out for 22 cards: 7, 6, 5 and 4 of the four types.
    static constexpr int kCatalogueSize = 22;
    static constexpr float kCardScale = 0.4f;

    // Null when the data or a part of the frame cannot be made.
    static KDivineCardBriefLayer* create();
    KDivineCardBriefLayer();

    bool init() override;
    void update(float dt) override;

    void onClickExitButton(engine::Object* sender);
    // To the play screen, whichever screen opened this one.
    void onClickBackButton(engine::Object* sender);

    // The headers and, from 22 cards on, the first 22 cards in their rows.
    void initUiBriefNode();
    // The explanation lines of the file's member "卡牌简介"; none for a file
    // that is missing, does not parse or lacks the member.
    void initUiBriefText(const char* file = kExplanationFile);

    KUiScrollLayer* getScrollLayer() const { return m_pScroll; }
    engine::Node* getTextNode() const { return m_pText; }

  protected:
    // The data has read it; nothing is taken.
    bool onDivineMessage(AbstractData* message) override;

  private:
    KUiScrollLayer* m_pScroll = nullptr;  // under the panel
    engine::Node* m_pText = nullptr;      // under the content node
};
