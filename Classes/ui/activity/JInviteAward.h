// The award panel's invite tab: the player's own invite code with a copy
// button and a help text, and the list of invite rewards, each row a goal of
// the players one has invited with its reward item and claim button. The
// REWARD module sends the rows (12/46) and answers the claims (12/4); the
// PLAYER module sends the item details (21/123).
#pragma once

#include <deque>
#include <string>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class MenuItem;
class Node;
class Object;
class TtfLabel;
}  // namespace engine
class AbstractData;
class DataInputStream;
class qorUiScrollLayer;

class JInviteAward : public qorUiTouchLayer {
  public:
    static constexpr float kWidth = 903;
    static constexpr float kHeight = 570;
    static constexpr float kListWidth = 513;
    static constexpr float kListHeight = 463;
    static constexpr int kRewardMainType = 12;
    static constexpr int kPlayerMainType = 21;
    static constexpr int kRewardSubType = 47;  // the claim this tab's results answer
    static constexpr int kMarkTag = 10;        // the claimed mark on a claim button
    static constexpr int kMenuTag = 20;        // the menu of a row's icon and button
    static constexpr const char* kBackImage = "ui/award/nui_xiaozhushou6.png";
    static constexpr const char* kTitleImage = "ui/award/nui_yaoqingjl1.png";
    static constexpr const char* kListEdgeImage = "ui/award/nui_yaoqingjl2.png";
    static constexpr const char* kSeparatorImage = "ui/award/nui_yaoqingjl3.png";
    static constexpr const char* kEvenRowImage = "ui/award/nui_yaoqingjl4.png";
    static constexpr const char* kOddRowImage = "ui/award/nui_yaoqingjl5.png";
    static constexpr const char* kCodeBoxImage = "ui/n_gongyong/n_jiemian34.png";
    static constexpr const char* kButtonImage = "ui/n_gongyong/n_jiemian27.png";
    static constexpr const char* kCopyFont = "ui/n_fnt_font/anniu1.fnt";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu6.fnt";
    static constexpr const char* kClaimedImage = "ui/award/nui_lianxdl2.png";
    static constexpr const char* kIconFrame = "ui/beibao/n_beibao02.png";

    // Autoreleased; null when the layer cannot be made.
    static JInviteAward* create();

    bool init() override;
    // Registers the REWARD and PLAYER handler and asks for the rows.
    void onEnter() override;
    void onExit() override;

    // 12/45, no reply mark.
    void RequestREWARD_GetInviteRewardList();
    // 12/47; the claim waits for its result behind those sent before.
    void RequestREWARD_GetInviteReward(int conditionId);
    // Takes 12/46, 21/123 and the results of its own claims; the rest passes on.
    bool SegmentHandler(AbstractData* message);
    void onAwardGetBtnClicked(engine::Object* sender);
    void onIconClicked(engine::Object* sender);
    void onCopyBtnClicked(engine::Object* sender);

    // One row: its background alternates with odd.
    engine::Node* CreateAwardNode(bool odd, int conditionId, int itemId, int iconId, const std::string& title,
                                  const std::string& subtitle, const std::string& description, int state);

    engine::TtfLabel* getCodeLabel() const { return m_pCodeLabel; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }
    engine::MenuItem* getCopyButton() const { return m_pCopyButton; }
    // The claim button of the row with the condition id; null when the list has none.
    engine::MenuItem* getClaimButton(int conditionId) const;
    const std::deque<int>& getPendingClaims() const { return m_dPendingClaims; }

  private:
    JInviteAward() = default;
    void initPanel();
    void RecieveREWARD_SendInviteRewardList(DataInputStream& in);

    qorUiScrollLayer* m_pScrollLayer = nullptr;  // a child of the background
    engine::TtfLabel* m_pCodeLabel = nullptr;    // a child of the code box
    engine::MenuItem* m_pCopyButton = nullptr;   // a child
    std::deque<int> m_dPendingClaims;            // the condition ids claimed, oldest first
};
