// The online-reward icon for a screen's function bar: a button that opens the
// award panel, with the time until the next online-time reward under it, or
// "可领取" once that time has run out. Its REWARD handler only looks.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class BitmapFontLabel;
class MenuItemSprite;
class Object;
}  // namespace engine
class AbstractData;

class xpOnlineReward : public engine::Node {
  public:
    static constexpr const char* kButtonImage = "ui/main/n_gongneng44.png";
    static constexpr const char* kFont = "ui/n_fnt_font/fubiaoti10.fnt";

    // Autoreleased; null when the node cannot be made.
    static xpOnlineReward* create();
    // Registers the REWARD handler (priority 0); the destructor drops it.
    xpOnlineReward();
    ~xpOnlineReward() override;

    // The count-down runs while the node is on the stage.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The button's callback: opens the award panel.
    void rREWARD_GetOnlineReward(engine::Object* sender);
    // Never consumes a message.
    bool handleSegmentFunc(AbstractData* message);

    // Seconds from the start time until the reward can be collected.
    int getDuration() const { return m_nDuration; }
    void setDuration(int seconds) { m_nDuration = seconds; }
    // Milliseconds (qorUtil::getCurrentTime) at which the duration started.
    double getStartTime() const { return m_dStartTime; }
    void setStartTime(double millis) { m_dStartTime = millis; }
    unsigned char getFlag() const { return m_cFlag; }
    // Whole seconds left as of the last update, never below 0.
    int getRemaining() const { return m_nRemaining; }
    // 1 once the time has run out.
    unsigned char getFinished() const { return m_cFinished; }
    // The time left as hours, minutes and seconds joined by colons.
    const std::string& getTimeText() const { return m_strTimeText; }
    engine::MenuItemSprite* getButton() const { return m_pButton; }
    engine::BitmapFontLabel* getLabel() const { return m_pLabel; }

  private:
    bool initCommon();

    int m_nDuration = 0;
    unsigned char m_cFlag = 0;
    int m_nRemaining = 0;
    double m_dStartTime = 0;
    engine::MenuItemSprite* m_pButton = nullptr;  // a child of the node's menu
    engine::BitmapFontLabel* m_pLabel = nullptr;  // a child of the button
    unsigned char m_cFinished = 0;
    std::string m_strTimeText;
};
