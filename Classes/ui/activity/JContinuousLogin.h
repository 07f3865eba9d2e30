// The award panel's continuous-login tab: seven day cards on two pages that
// the player swipes sideways, each with its title, description, up to six
// reward icons and a claim button; a tapped icon shows the item's details.
// The REWARD module sends the days (12/43) and answers the claims (12/4); the
// PLAYER module sends the details (21/123).
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class Node;
class Object;
class Touch;
}  // namespace engine
class AbstractData;
class DataInputStream;
class PLAYER_SendDescItem;
class qorUiScrollLayer;
class qorUiVirtualMenu;

class JContinuousLogin : public qorUiTouchLayer {
  public:
    static constexpr float kWidth = 903;
    static constexpr float kHeight = 570;
    static constexpr int kRewardMainType = 12;
    static constexpr int kPlayerMainType = 21;
    static constexpr int kRewardSubType = 44;  // the claim this tab's results answer
    static constexpr int kDays = 7;
    static constexpr int kSlots = 6;
    static constexpr int kTitleTag = 1000;
    static constexpr int kDescriptionTag = 1001;
    static constexpr int kIconNodeTag = 1002;
    static constexpr int kButtonTag = 1003;
    static constexpr int kMarkTag = 1004;
    static constexpr int kMarkerTag = 1005;
    static constexpr int kIconTag = 100;  // the icon on a slot
    static constexpr int kDetailsZ = 30;
    static constexpr const char* kBackImage = "ui/award/nui_xiaozhushou6.png";
    static constexpr const char* kCardImage = "ui/award/nui_lianxdl1.png";
    static constexpr const char* kClaimedImage = "ui/award/nui_lianxdl2.png";
    static constexpr const char* kSlotImage = "ui/beibao/n_beibao02_02.png";
    static constexpr const char* kDotImage = "ui/n_gongyong/n_jiemian21.png";
    static constexpr const char* kMarkerImage = "ui/n_gongyong/n_jiemian22.png";
    static constexpr const char* kButtonImage = "ui/n_gongyong/n_jiemian27.png";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu6.fnt";

    // Autoreleased; null when the layer cannot be made.
    static JContinuousLogin* create();
    ~JContinuousLogin() override;

    bool init() override;
    // Registers the REWARD and PLAYER handler and asks for the days.
    void onEnter() override;
    void onExit() override;

    // 12/42, no reply mark.
    void RequestREWARD_GetSevenDayRewardList();
    // 12/44 for the card: the days go out numbered 1 to 7.
    void RequestREWARD_GetSevenDayRewardRemain(int index);
    // Takes 12/43, 21/123 and the results of its own claims; the rest passes on.
    bool SegmentHandler(AbstractData* message);
    void onGetButtonClicked(engine::Object* sender);
    void onIconClicked(engine::Object* sender);
    // The page the scroll layer snapped to; -1 leaves the marker.
    void onPageTurn(int pageTag);

    // Asks for the details of the item (21/53, no reply mark).
    static void requestItemDesc(int itemId);
    // Opens the details of the item of 21/123 on the award panel's background
    // (the parent of the tab's parent) at z 30; false when the record is cut
    // or the tab is not on a panel.
    static bool showItemDesc(PLAYER_SendDescItem* message, engine::Node* tab);

    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The card of the day (0 to 6); null outside.
    engine::Node* getCard(int index) const;
    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }
    qorUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    engine::Node* getPageIndicator() const { return m_pPageIndicator; }
    int getClaimIndex() const { return m_nClaimIndex; }

  private:
    JContinuousLogin() = default;
    void initPanel();
    engine::Node* createAwardWithDays(int count);
    engine::Node* createAwardWithOneDay(int index);
    void PaddingWithDis(DataInputStream& in);
    // Texts, icons and item ids gone, the button off and the mark hidden.
    static void clearCard(engine::Node* card);

    qorUiScrollLayer* m_pScrollLayer = nullptr;  // a child of the background
    qorUiVirtualMenu* m_pVirtualMenu = nullptr;  // retained
    engine::Array* m_pCards = nullptr;           // retained
    engine::Node* m_pPageIndicator = nullptr;    // a child of the background
    int m_nClaimIndex = 0;
};
