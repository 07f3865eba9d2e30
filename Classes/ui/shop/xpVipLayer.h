// The VIP screen: the VIP strip over a page per VIP level with the level's
// privileges and its gift, which the player claims there. Everything comes
// from one server message, the VIP content (21/110), asked for when the
// screen opens; in review mode the screen closes at once and asks nothing.
#pragma once

#include <string>

#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiMenuScreenLayer.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine
class AbstractData;
class PLAYER_GetVipRebateResult;
class PLAYER_VipContentDetail;
class xpVipPageLayer;
class xpVipTitleLayer;

class xpVipLayer : public qorUiMenuScreenLayer {
  public:
    static constexpr const char* kName = "xpVipLayer";
    static constexpr int kTradeMainType = 28;
    static constexpr int kPlayerMainType = 21;

    static xpVipLayer* create();

    bool init() override;
    // Registers for 28 and 21, then asks for the content (in review mode closes instead).
    void onEnter() override;
    void onExit() override;

    // Sends PLAYER_ReqVipContent (21/109) waiting for its reply; the result
    // of the send. Also asked after every VIP detail.
    static bool rPLAYER_ReqVipContent();
    // Pops the screen with its fade-out.
    void onClose(engine::Object* sender);
    // Takes 21/105, 21/108 and 21/110; everything else is passed on.
    bool handleSegmentFunc(AbstractData* message);
    void gPLAYER_VipContentDetail(PLAYER_VipContentDetail* message);
    void gPLAYER_GetVipRebateResult(PLAYER_GetVipRebateResult* message);

    engine::Sprite* getPanel() const { return m_pPanel; }
    xpVipTitleLayer* getTitle() const { return m_pTitle; }
    xpVipPageLayer* getPageView() const { return m_pPageView; }
    const DynArray<std::string>& getPrivileges() const { return m_arrPrivileges; }
    const DynArray<std::string>& getPrizeTexts() const { return m_arrPrizeTexts; }
    int getReceivedMask() const { return m_nReceivedMask; }

  private:
    engine::Sprite* m_pPanel = nullptr;     // in the container
    xpVipTitleLayer* m_pTitle = nullptr;    // in the frame
    xpVipPageLayer* m_pPageView = nullptr;  // in the frame
    DynArray<std::string> m_arrPrivileges;
    DynArray<std::string> m_arrPrizeTexts;
    int m_nReceivedMask = 0;
};
