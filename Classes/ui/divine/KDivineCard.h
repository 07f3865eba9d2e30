// One star card of the divination catalogue drawn face up or from its back,
// turning over with a flip of 0.2 s (edge-on half-way, when the side
// changes). A menu item, so that the player's cards can be tapped; today's
// star and the catalogue only show it.
#pragma once

#include "engine/menu/MenuItem.h"
#include "ui/divine/KDivineData.h"

class KDivineCard : public engine::MenuItem {
  public:
    static constexpr int kBack = 0;
    static constexpr int kFace = 1;
    static constexpr int kTurning = 2;
    static constexpr float kHalfTurnSeconds = 0.1f;
    static constexpr const char* kBackImage = "ui/divine/n_xingxiangkapai13.png";

    // A copy of the card, its back to be drawn by the first setState; null
    // when the item cannot be made.
    static KDivineCard* create(const KDivineData::Card& card);
    bool init() override;

    // Ignored while turning. kTurning turns the card over from the side it
    // shows; any other value draws that side at once.
    void setState(int state);
    int getState() const { return m_nState; }

    // The portrait's scale (its table's percent / 100, 1 for an id not in it)
    // and the origin of its window in displayed pixels ((0, 0) likewise).
    static float getImageScale(int imageId);
    static engine::Point getImageCutOffset(int imageId);
    // The colour of a card type 1 to 4; black for any other.
    static engine::Color3 getTypeColor(int type);

    // Draws the side (kBack or kFace) into the node, centred on the item;
    // any other side leaves it empty. A picture that does not load ends the
    // drawing there.
    void onSetCardFrame(engine::Node* frameNode, int side);
    // Turns from the side shown now (kBack or kFace) to the other one.
    void setTurnOverAction(int side);
    // The turn's end: the side it turned to is the state.
    void onSetCardState();

    const KDivineData::Card& getCard() const { return m_tCard; }
    engine::Node* getFrameNode() const { return m_pFrameNode; }

  private:
    explicit KDivineCard(const KDivineData::Card& card) : m_tCard(card) {}
    // Half-way through the turn: the side it turns to.
    void drawTurnedSide();

    KDivineData::Card m_tCard;
    engine::Node* m_pFrameNode = nullptr;  // a child
    int m_nState = kBack;
    int m_nTurnTo = kFace;
};
