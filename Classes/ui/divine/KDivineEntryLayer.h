// The door to star-card divination: the award rules in a scrolling panel
// (which rows of four cards pay what) and the ways on to the play screen
// and to the card catalogue. Hidden, and letting every touch through, until
// the card catalogue arrives.
#pragma once

#include <string>
#include <vector>

#include "ui/divine/KDivineScreen.h"

class qorUiScrollLayer;

class KDivineEntryLayer : public KDivineScreen {
  public:
    static constexpr const char* kName = "KDivineEntryLayer";
    static constexpr float kWidth = 930;
    static constexpr float kHeight = 620;
    static constexpr float kRowHeight = 80;
    static constexpr float kCardWidth = 47;

    // Null when the data or a part of the layout cannot be made.
    static KDivineEntryLayer* create();
    KDivineEntryLayer();

    bool init() override;
    // The catalogue asked for; hidden until it comes.
    void onEnter() override;
    void update(float dt) override;

    void gSTARCARD_ResponseStarCards(AbstractData* message);

    void onClickExitButton(engine::Object* sender);
    void onClickEnterButton(engine::Object* sender);
    void onClickCardBriefButton(engine::Object* sender);

    // The rule blocks: null when a picture or a text cannot be made.
    engine::Node* createUiTitle(const char* image);
    engine::Node* createUiSameTypeAward();
    engine::Node* createUiSameCardAward();
    engine::Node* createUiSameTeamAward();
    engine::Node* createUiSameStarAward();

    qorUiScrollLayer* getScrollLayer() const { return m_pScroll; }

  protected:
    // The catalogue and the pool are taken.
    bool onDivineMessage(AbstractData* message) override;

  private:
    // One rule row: the card pictures (each drawn 47 x 80) and two lines of
    // text beside them; null when a part cannot be made.
    engine::Node* createUiAwardRow(const std::vector<std::string>& cards, const std::string& first,
                                   engine::Node* second);
    // "获得", count copies of the grade picture and "级金币奖励!" on one line.
    engine::Node* createUiGradeLine(const char* grade, int count);
    // A table of three rows (4 cards at the bottom, 2 above it, 3 beside the 2).
    engine::Node* createUiThreeRowTable(const char* const cards[3], const char* const lines[3],
                                        const char* const grades[3]);
    // A table of one row.
    engine::Node* createUiOneRowTable(engine::Node* row);

    qorUiScrollLayer* m_pScroll = nullptr;  // under the panel
};
