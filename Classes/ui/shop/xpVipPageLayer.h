// The VIP screen's pages, one per VIP level scrolled sideways with a snap:
// on the left the level's privileges as lines of text, on the right the
// level's gift (item cells with names) and its claim button, enabled while
// the gift is unclaimed. Ten dots under the pages mark the page shown. A
// touch on a gift item asks for its tip.
#pragma once

#include <string>
#include <vector>

#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KItemShowPtl.h"

namespace engine {
class MenuItem;
class Node;
class Object;
}  // namespace engine
class PLAYER_GetVipPrizeResult;
class qorUiScrollLayer;
class qorUiVirtualMenu;
struct xpVipGifts;

class xpVipPageLayer : public qorUiTouchLayer {
  public:
    // Ten glyph cells, mask bits and dots: pages past the tenth are left out.
    static constexpr int kMaxPages = 10;
    static constexpr int kMaskBits = 0x3FF;
    static constexpr int kIndicatorTag = 2;
    static constexpr int kMarkerTag = 1000;
    static constexpr float kClipWidth = 890;
    static constexpr float kClipHeight = 430;

    static xpVipPageLayer* create();
    xpVipPageLayer();
    ~xpVipPageLayer() override;

    // Builds the pages (replacing those shown) from the privilege texts of
    // each level ("&" between lines), the gifts and the claimed mask.
    void initUiData(const DynArray<std::string>& privileges, const xpVipGifts& gifts, int receivedMask);
    // The snap reached the page: the marker moves to its dot.
    void onTagChangePage(int page);
    // A claim button: asks for the gift of its page's level.
    void onClickDownRewardItem(engine::Object* sender);
    // 21/104 for the level, waiting for its reply.
    static void rPLAYER_GetVipPrize(signed char level);
    // Success marks the reply's level claimed and sets every page's claim button
    // from the mask; the text is always shown.
    void gPLAYER_GetVipPrizeResult(PLAYER_GetVipPrizeResult* message);
    // The gift of that page has not been claimed.
    static bool getVipPrizeButtonState(int mask, int page);
    // Asks for the item's tip (item type 1).
    void touchRewardItem(int itemId);

    // Claims every touch; a touch that ends inside the pages on a gift item asks for its tip.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    qorUiScrollLayer* getScrollView() const { return m_pScrollView; }
    engine::Node* getIndicator() const { return m_pIndicator; }
    qorUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    int getCurPage() const { return m_nCurPage; }
    int getReceivedMask() const { return m_nReceivedMask; }
    // The claim button of the page, or null.
    engine::MenuItem* getClaimButton(int page) const;
    const KItemShowPtl& getItemTip() const { return m_tItemTip; }

  private:
    engine::Node* buildPage(int page, const DynArray<std::string>& privileges, const xpVipGifts& gifts);

    qorUiVirtualMenu* m_pVirtualMenu;  // retained: the gift items of every page
    KItemShowPtl m_tItemTip;
    qorUiScrollLayer* m_pScrollView = nullptr;  // a child
    engine::Node* m_pIndicator = nullptr;       // a child
    int m_nCurPage = 0;
    int m_nReceivedMask = 0;
    std::vector<engine::MenuItem*> m_vClaimButtons;  // by page, below the scroll view
};
