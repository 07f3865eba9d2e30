// The frame of a temple knight ranking: its buttons and an empty list. It
// keeps the prayer data alive and fresh while it is open; no message fills it.
#pragma once

#include "ui/divine/KPrayRankScreen.h"

class AbstractData;
class qorUiListBox;

class KPrayKnightRankLayer : public KPrayRankScreen {
  public:
    static constexpr const char* kName = "KPrayKnightRankLayer";
    static constexpr int kTagList = 2 << 24;
    static constexpr float kWidth = 930;
    static constexpr float kHeight = 620;

    // Null when the data or a node cannot be made.
    static KPrayKnightRankLayer* create();
    KPrayKnightRankLayer();

    bool init() override;
    // The 104 handler; the player's state and the cool-down asked for.
    void onEnter() override;

    void onClickKnightDescriptionButton(engine::Object* sender);

    qorUiListBox* getList() const { return m_pList; }

  protected:
    // Takes 104/2 only.
    bool onRankMessage(AbstractData* message) override;

  private:
    qorUiListBox* m_pList = nullptr;  // under the frame
};
