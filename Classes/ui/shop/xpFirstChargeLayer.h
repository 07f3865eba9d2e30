// The first-recharge screen: the reward of a first payment on a picture the
// server names (downloaded when missing), the reward items in a row and one
// button, the recharge button until the reward can be claimed and the claim
// button then. Its close button is there from the start at the window's top
// right and moves onto the picture when the picture arrives. It claims
// every touch; a touch on a reward asks for its tip.
#pragma once

#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiMenuScreenLayer.h"
#include "ui/klib/KItemShowPtl.h"

namespace engine {
class Menu;
class MenuItemSprite;
class Object;
class Sprite;
}  // namespace engine
class AbstractData;
class REWARD_GetRewardListOk;

class xpFirstChargeLayer : public qorUiMenuScreenLayer {
  public:
    static constexpr const char* kName = "xpFirstChargeLayer";
    static constexpr int kRewardMainType = 12;
    static constexpr int kFirstChargeIcon = 309;

    static xpFirstChargeLayer* create();
    ~xpFirstChargeLayer() override;

    bool init() override;
    // Registers for 12 and -127, asks for the reward list and notes the diamonds.
    void onEnter() override;
    // Unregisters and drops its picture request.
    void onExit() override;
    // Any change of the diamonds since the screen opened switches to the claim button.
    void update(float dt) override;

    // 12/1 and 12/3, each waiting for its reply; the claim is outstanding only when it left.
    static void rREWARD_GetRewardList();
    void rREWARD_GetReward();
    // Takes 12/2, and 12/4 while its own claim is outstanding; the rest is
    // passed on. A failure naming the claim (12/3) ends it.
    bool handleSegmentFunc(AbstractData* message);
    void gREWARD_GetRewardListOk(REWARD_GetRewardListOk* message);
    // The picture is there (a null full path: it could not be had).
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int iconId);

    void onClose(engine::Object* sender);
    void onCharge(engine::Object* sender);
    void onReward(engine::Object* sender);
    // Asks for the reward's tip (item type 1).
    void touchRewardItem(int itemId);
    // A touch that ends on a reward asks for its tip.
    void touchEnded(engine::Touch* touch) override;

    engine::Sprite* getPicture() const { return m_pPicture; }
    engine::Menu* getCloseMenu() const { return m_pCloseMenu; }
    engine::MenuItemSprite* getChargeButton() const { return m_pChargeButton; }
    engine::MenuItemSprite* getRewardButton() const { return m_pRewardButton; }
    bool getCanPrize() const { return m_bCanPrize; }
    bool isClaimPending() const { return m_bClaimPending; }
    const KItemShowPtl& getItemTip() const { return m_tItemTip; }

  private:
    DynArray<int> m_arrRewardIds;
    DynArray<int> m_arrRewardIcons;
    DynArray<int> m_arrRewardCounts;
    bool m_bCanPrize = false;
    KItemShowPtl m_tItemTip;
    engine::MenuItemSprite* m_pChargeButton = nullptr;  // on the picture
    engine::MenuItemSprite* m_pRewardButton = nullptr;  // on the picture
    int m_nDiamondsAtOpen = 0;
    engine::Menu* m_pCloseMenu = nullptr;  // a child, then on the picture
    engine::Sprite* m_pPicture = nullptr;  // a child
    bool m_bListTaken = false;
    int m_nPictureId = 0;
    bool m_bClaimPending = false;
};
