// What the two prayer rankings share: their hold of the prayer data, their
// font, the handler of main type 104 that hands every message to the data
// before the ranking reacts, and their ways out.
#pragma once

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiScreenLayer.h"

class AbstractData;
class KPrayData;

class KPrayRankScreen : public qorUiScreenLayer {
  public:
    ~KPrayRankScreen() override;

    // The data held, touches claimed, at the centre of the screen; false
    // without the data.
    bool init() override;
    // Registers onReceiveData for main type 104 (priority 0).
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The data reads the message first; then the ranking's own reaction says
    // whether it is taken.
    bool onReceiveData(AbstractData* message);

    // Closes the ranking and shows the heads-up layer again.
    void onClickExitButton(engine::Object* sender);
    // Back to the temple choice.
    void onClickBackButton(engine::Object* sender);
    void onClickRankItem(engine::Object* sender);

    KPrayData* getPrayData() const { return m_pData; }

  protected:
    KPrayRankScreen(const char* name, const engine::Color3& fontColour);
    // The ranking's reaction to a prayer message the data has read.
    virtual bool onRankMessage(AbstractData* message) = 0;

    KPrayData* m_pData = nullptr;  // one hold
    qorFontSetting m_tFontSetting;

  private:
    bool m_bHoldsHud = false;  // keeps the heads-up layer it found hidden so while on the stage
    const char* m_pName;
};
