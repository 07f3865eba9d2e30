// One milestone row of the sign-in: "【签到N天】", whether the count reaches
// it, its reward items in bag cells (taps go through the sign-in's menu) and,
// once collected, the collected mark.
#pragma once

#include "engine/scene/Node.h"

class DataInputStream;
class qorUiVirtualMenu;
namespace engine {
class TtfLabel;
}

class xpDateRewardDesc : public engine::Node {
  public:
    static constexpr float kWidth = 516;
    static constexpr float kHeight = 106;
    static constexpr const char* kBackImage = "ui/n_gongyong/n_jiemian25.png";
    static constexpr const char* kDaysFont = "ui/n_fnt_font/xinxi5.fnt";
    static constexpr const char* kCellImage = "ui/beibao/n_beibao02_01.png";
    static constexpr const char* kReceivedImage = "ui/checkin/n_qiandao4.png";

    // Autoreleased; retains the menu the item cells join.
    static xpDateRewardDesc* create(qorUiVirtualMenu* menu);
    ~xpDateRewardDesc() override;

    void initRewardData();
    // The caption and the empty status; the row's tag becomes the days.
    void initDays(int days);
    // Its part of the prize stream; false when it ran past the end (what
    // was whole stays).
    bool load(DataInputStream* in);
    // "可领取" in green when the count reaches the days, else "不可领取" in red.
    void checkFulfill(int count);
    // True adds the collected mark (once).
    void setReceive(bool receive);

    int getDays() const { return m_nDays; }
    bool getReceive() const { return m_bReceive; }
    engine::TtfLabel* getStatusLabel() const { return m_pStatusLabel; }
    int getItemCount() const { return m_nItems; }

  private:
    xpDateRewardDesc() = default;

    engine::Node* m_pBackground = nullptr;  // a child
    int m_nDays = 0;
    bool m_bReceive = false;
    qorUiVirtualMenu* m_pMenu = nullptr;         // retained
    engine::TtfLabel* m_pStatusLabel = nullptr;  // a child
    engine::Node* m_pReceivedMark = nullptr;     // a child
    int m_nItems = 0;
};
