// The instance entrance: one chapter of the instance map, in one of two forms.
// A normal chapter is a map-like background with its title and the open copies
// as icons joined by dotted paths, with stars and the marks of the copies a
// task needs; an elite chapter is a panel with a paged grid of copy cards, the
// stamina per try and the role's, the tries left today and a buy button.
// Tapping a copy opens the select dialog. The class also holds every INSTANCE
// request of the client, leaving an instance among them.
#pragma once

#include <string>

#include "DynArray.h"
#include "INSTANCE.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class MenuItemSprite;
class Node;
class Object;
class Sprite;
class TtfLabel;
}  // namespace engine
class AbstractData;
class qorUiScrollLayer;
class xpCopyEntranceChapterDesc;
class xpCopyEntranceCopyDescNode;
class xpUiVirtualMenu;

class xpCopyEntrance : public qorUiTouchLayer {
  public:
    static constexpr const char* kName = "xpCopyEntrance";
    static constexpr int kMainType = 108;
    // The screen hands sweep results (108/11) to its child of this tag.
    static constexpr int kHangTag = 1;
    // The elite panel's page dots and their highlight.
    static constexpr int kPageDotsTag = 2;
    static constexpr int kDotHighlightTag = 1000;
    static constexpr int kCopiesPerPage = 8;
    static constexpr int kCopyNodeZ = 100;
    // The unit price of one elite try and the stamina it costs.
    static constexpr int kTryPrice = 10;
    // The tutorial a first normal chapter starts.
    static constexpr int kChapterGuide = 401;

    // The screen, touches on and unclaimed, its virtual menu made; null when init fails.
    static xpCopyEntrance* create();
    ~xpCopyEntrance() override;

    // The virtual menu in tab mode and the screen placed at the window centre.
    bool initComponent();

    // Registers the 108 handler, schedules the stamina text and hides the heads-up layer.
    void onEnter() override;
    // The reverse; the shared dialog box it showed goes too.
    void onExit() override;
    // The elite stamina label follows the role's stamina.
    void update(float dt) override;

    // Targeted at -128, swallowing: a touch goes to the copy buttons as a
    // touch-down and a release at once, so a copy acts on touch-down.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // Main type 108: consumes the operate result, the state update, the sweep
    // result and the day count (1, 5, 11, 12), passes on the rest.
    bool handleSegmentFunc(AbstractData* message);
    // A chapter's copies (108/14): keeps the chapter record and lays it out,
    // replacing what an earlier chapter laid out on this screen.
    virtual void gINSTANCE_SendChapterCopies(AbstractData* message);
    // The chapter bytes last handed over; empty before.
    const DynArray<signed char>& getChapterBytes() const { return m_aChapterBytes; }

    // pops the screen.
    void onClose(engine::Object* sender);
    // A normal copy's button (its user data is the copy node): selects it and
    // opens the select dialog, and a running tutorial steps on.
    void onClickDownCopyItem(engine::Object* sender);
    // An open elite card's button: the select dialog.
    void onClickDownCopyItemElite(engine::Object* sender);
    // The page scroll settled on a page: the highlight moves to its dot.
    void onChangePage(int page);
    // The buy-count dialog for elite tries, limited by the day count.
    void onClickBuy(engine::Object* sender);
    // The dialog's count (the sender's tag) goes out as 108/15.
    void onClickBuyEliteInLayer(engine::Object* sender);
    // A locked elite card's open condition in the shared dialog box.
    void showOpenCondition(const std::string& text);

    // ---- requests (main type 108) ----
    static void rINSTANCE_GetChapterCopies(int chapterId, int type);
    static void rINSTANCE_SetInstanceState(int mixedCopyId);
    // Waits for its reply and stops the role position reporter storing positions.
    static void rINSTANCE_GoInSelectInstance(int mixedCopyId);
    // Leaves the instance (108/7); after an enter recorded the city map the
    // role goes back to that map and its last reported point; the NPCs are
    // refreshed and the map scene opened.
    static void rINSTANCE_OverCurInstance();
    static void rINSTANCE_RequestWipeOut(int mixedCopyId, int rounds);
    static void rINSTANCE_BuyInstanceNum(int count);

    // Chapter id in the top byte, copy id in the byte below, low 16 bits 0.
    static int mixChapterCopyId(int chapterId, int copyId);
    static int getChapterId(int mixedCopyId);
    static int getCopyId(int mixedCopyId);

    // The copy node selected last (retained); the setter releases the old one.
    static xpCopyEntranceCopyDescNode* getCurSelectCopyDescNode() { return m_lpCurSelectCopyDescNode; }
    static void setCurSelectCopyDescNode(xpCopyEntranceCopyDescNode* node);

    xpUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    // The chapter laid out last (held by the shared data), or null.
    xpCopyEntranceChapterDesc* getChapter() const;
    // Normal chapter: the background the copies stand on; null for an elite chapter.
    engine::Sprite* getChapterBackground() const { return m_pChapterBg; }
    engine::MenuItemSprite* getCloseButton() const { return m_pCloseButton; }
    // Elite chapter parts; null for a normal chapter.
    qorUiScrollLayer* getPageScroll() const { return m_pPageScroll; }
    engine::Sprite* getElitePanel() const { return m_pElitePanel; }
    engine::TtfLabel* getRemainLabel() const { return m_pRemainLabel; }
    engine::TtfLabel* getCostLabel() const { return m_pCostLabel; }
    engine::TtfLabel* getStaminaLabel() const { return m_pStaminaLabel; }
    engine::MenuItemSprite* getBuyButton() const { return m_pBuyButton; }
    // The last day count (all 0 before the first).
    const INSTANCE_SendInstanceDayCount& getDayCount() const { return m_tDayCount; }

  private:
    xpCopyEntrance() = default;

    // Removes what a chapter laid out: children, dialogs, menu items, current node.
    void clearChapter();
    void initChapter(xpCopyEntranceChapterDesc* chapter);
    void initEliteChapter(xpCopyEntranceChapterDesc* chapter);
    // The select dialog for the node on this screen.
    void openSelect(xpCopyEntranceCopyDescNode* node);
    void showRemainingTries();
    void gINSTANCE_OperateResult(AbstractData* message);
    void gINSTANCE_SendInstanceDayCount(AbstractData* message);

    static xpCopyEntranceCopyDescNode* m_lpCurSelectCopyDescNode;  // retained

    xpUiVirtualMenu* m_pVirtualMenu = nullptr;     // retained
    qorUiScrollLayer* m_pPageScroll = nullptr;     // under the elite panel
    engine::Sprite* m_pElitePanel = nullptr;       // under the elite holder
    engine::TtfLabel* m_pRemainLabel = nullptr;    // under the elite panel
    engine::TtfLabel* m_pCostLabel = nullptr;      // under the elite panel
    engine::TtfLabel* m_pStaminaLabel = nullptr;   // under the elite panel
    engine::MenuItemSprite* m_pBuyButton = nullptr;  // under the elite panel
    engine::Sprite* m_pChapterBg = nullptr;        // a child
    engine::MenuItemSprite* m_pCloseButton = nullptr;
    INSTANCE_SendInstanceDayCount m_tDayCount;
    bool m_bHasDayCount = false;
    bool m_bShowedDialogBox = false;
    DynArray<signed char> m_aChapterBytes{0};
};
