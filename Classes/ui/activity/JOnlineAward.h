// The award panel's online-time tab: the day's online rewards as a row of
// cards, each with its claim button, and the countdown to the next reward.
// The REWARD module sends the cards (12/23) and the time left (12/20) and
// answers the claims (12/4).
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Node;
class Object;
class TtfLabel;
class Touch;
}  // namespace engine
class AbstractData;
class DataInputStream;
class qorUiVirtualMenu;

class JOnlineAward : public qorUiTouchLayer {
  public:
    static constexpr float kWidth = 903;
    static constexpr float kHeight = 570;
    static constexpr int kMainType = 12;
    static constexpr int kRewardSubType = 21;  // the claim this tab's results answer
    static constexpr int kScrollTag = 1001;
    static constexpr int kButtonTag = 1002;
    static constexpr int kMarkTag = 1003;
    static constexpr int kCardsShown = 5;
    static constexpr const char* kBackImage = "ui/award/nui_xiaozhushou6.png";
    static constexpr const char* kBannerImage = "ui/award/nui_zaixianjiangli1.png";
    static constexpr const char* kCardImage = "ui/award/nui_zaixianjiangli2.png";
    static constexpr const char* kFrameImage = "ui/beibao/n_beibao02.png";
    static constexpr const char* kRewardImage = "ui/award/itemImage_194.png";
    static constexpr const char* kButtonImage = "ui/n_gongyong/n_jiemian27.png";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu6.fnt";
    static constexpr const char* kClaimedImage = "ui/award/nui_lianxdl2.png";

    // Autoreleased; null when the layer cannot be made.
    static JOnlineAward* create();
    ~JOnlineAward() override;

    bool init() override;
    // Registers the REWARD handler, asks for the cards and starts the countdown.
    void onEnter() override;
    void onExit() override;
    // The countdown against the engine clock.
    void update(float dt) override;

    // 12/22, no reply mark.
    void RequestREWARD_GetOnlineRewardInfo();
    // 12/21 for the card; remembers it as the claim in flight.
    void RequestREWARD_GetOnlineReward(int index);
    // Takes 12/20, 12/23 and the results of its own claims; the rest passes on.
    bool segmentHandler(AbstractData* message);
    void onAwardGetBtnClicked(engine::Object* sender);

    // Sends the touch to the claim buttons and keeps it.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    engine::TtfLabel* getCountdownLabel() const { return m_pCountdownLabel; }
    engine::Node* getCardHolder() const { return m_pCardHolder; }
    qorUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    // The card with the tag, in the scroll layer when there is one; null when none.
    engine::Node* getCard(int index) const;
    int getRemainSeconds() const { return m_nRemainSeconds; }
    double getLastTickTime() const { return m_dLastTickTime; }
    int getClaimIndex() const { return m_nClaimIndex; }

  private:
    JOnlineAward() = default;
    void initPanel();
    void PaddingPanelWithDis(DataInputStream& in);
    // One card from the stream; false when it ran past the end (the card goes).
    bool addCard(DataInputStream& in, engine::Node* parent, int index, float x);
    void showCountdown();

    engine::TtfLabel* m_pCountdownLabel = nullptr;  // a child
    engine::Node* m_pCardHolder = nullptr;          // a child
    qorUiVirtualMenu* m_pVirtualMenu = nullptr;     // retained
    int m_nRemainSeconds = 0;
    double m_dLastTickTime = 0;
    int m_nClaimIndex = 0;
};
