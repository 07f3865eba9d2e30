// The frame of a temple knight ranking: its buttons and an empty list. It
// keeps the prayer data alive and fresh while it is open; no message fills it.
#pragma once

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiScreenLayer.h"

class AbstractData;
class KPrayData;
class qorUiListBox;

class KPrayKnightRankLayer : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "KPrayKnightRankLayer";
    static constexpr int kTagList = 2 << 24;
    static constexpr float kWidth = 930;
    static constexpr float kHeight = 620;

    // Null when the data or a node cannot be made.
    static KPrayKnightRankLayer* create();
    KPrayKnightRankLayer();
    ~KPrayKnightRankLayer() override;

    bool init() override;
    // The 104 handler; the player's state and the cool-down asked for.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Hands every message to the data; takes 104/2 only.
    bool onReceiveData(AbstractData* message);

    void onClickExitButton(engine::Object* sender);
    void onClickBackButton(engine::Object* sender);
    void onClickRankItem(engine::Object* sender);
    void onClickKnightDescriptionButton(engine::Object* sender);

    qorUiListBox* getList() const { return m_pList; }

  private:
    KPrayData* m_pData = nullptr;  // one hold
    qorFontSetting m_tFontSetting;
    qorUiListBox* m_pList = nullptr;  // under the frame
};
