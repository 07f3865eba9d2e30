// The common copies: one chapter at a time on the map panel, arrows to step
// between chapters, a picked copy's drops and first clear, the day's run
// count, entering the copy, its offline sweep (the sweep dialog this screen
// owns and shows) and the common copy store. The class also holds every
// COMMONCOPY request of the screen and its dialog.
#pragma once

#include "DynArray.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KItemShowPtl.h"

namespace engine {
class Array;
class BitmapFontLabel;
class MenuItemSprite;
class Node;
class Object;
class TtfLabel;
}  // namespace engine
class AbstractData;
class qorUiVirtualMenu;
class xpChapterDesc;
class xpCommonCopyHang;
class xpCommonCopyWorldMap;
class xpCopyDesc;
class xpCopyDescNode;
class xpUiVirtualMenu;

class xpCommonCopy : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "xpCommonCopy";
    static constexpr int kMainType = 107;
    static constexpr const char* kConditionsImage = "ui/commoncopy/n_fuben10.png";
    static constexpr const char* kCellImage = "ui/beibao/n_beibao02.png";
    // The arrows' tags.
    static constexpr int kBackTag = 0;
    static constexpr int kForwardTag = 1;

    // The screen, touches on, laid out; null when init fails.
    static xpCommonCopy* create();
    ~xpCommonCopy() override;

    void initComponent();
    // Registers the 107 handler and asks for the chapters (107/2).
    void onEnter() override;
    void onExit() override;
    // Keeps the heads-up layer hidden; the enter and sweep buttons follow the
    // selected copy and the sweep dialog.
    void update(float dt) override;

    // Touches go to the copy buttons (while the sweep dialog is not shown) and
    // to the drop cells; a tapped drop asks for its tip.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // Main type 107: consumes what the screen acts on (see the cpp), passes the rest on.
    bool handleSegmentFunc(AbstractData* message);

    void onClose(engine::Object* sender);
    // An arrow (tag 1 forward, any other back).
    void onClickDownLeftRightItem(engine::Object* sender);
    // A copy button (its user data is the copy node).
    void onClickDownCopyItem(engine::Object* sender);
    void onClickEnterCopy(engine::Object* sender);
    void onClickHangCopy(engine::Object* sender);
    void onClickEnterMall(engine::Object* sender);
    // The drops of the picked copy, as cells on the drop row.
    void setDropInfo(const DynArray<int>& itemIds, const DynArray<int>& iconIds);
    void touchRewardItem(int itemId);

    // ---- requests (main type 107) ----
    static void rCOMMONCOPY_GetAllCommonCopyDetail();
    static void rCOMMONCOPY_GetCommonCopyDropDetail(int packedId);
    static void rCOMMONCOPY_GoInSelectCommonCopy(int packedId);
    void rCOMMONCOPY_GetHangCommonCopyInfo(int packedId);
    static void rCOMMONCOPY_HangCommonCopy(int packedId, int count);
    static void rCOMMONCOPY_OverHangCommonCopy();
    static void rCOMMONCOPY_QuickOverHangCopy();
    static void rCOMMONCOPY_ReceiveHangCommonCopyReward();

    // Chapter id in the top byte, copy id in the byte below, low 16 bits 0.
    static int mixChapterCopyId(int chapterId, int copyId);
    static int getChapterId(int packedId);
    static int getCopyId(int packedId);

    // The chapter of the packed id in the list, or null; with its index.
    xpChapterDesc* findChapterDesc(int packedId, int* index = nullptr) const;
    // The copy of the packed id, or null.
    xpCopyDesc* findCopyDesc(int packedId) const;

    engine::Array* getChapterList() const { return m_pChapterList; }
    xpChapterDesc* getCurChapter() const { return m_pCurChapterDesc; }
    int getCurPos() const { return m_nCurPos; }
    xpCopyDescNode* getSelectedNode() const { return m_pCurSelectNode; }
    xpCommonCopyWorldMap* getWorldMap() const { return m_pWorldMap; }
    xpCommonCopyHang* getHang() const { return m_pHang; }
    xpUiVirtualMenu* getCopyMenu() const { return m_pCopyMenu; }
    qorUiVirtualMenu* getDropMenu() const { return m_pDropMenu; }
    engine::BitmapFontLabel* getChapterNameLabel() const { return m_pChapterNameLabel; }
    engine::TtfLabel* getFirstKillLabel() const { return m_pFirstKillLabel; }
    engine::TtfLabel* getDayLabel() const { return m_pDayLabel; }
    engine::Node* getDropRow() const { return m_pDropRow; }
    engine::MenuItemSprite* getLeftArrow() const { return m_pLeftArrow; }
    engine::MenuItemSprite* getRightArrow() const { return m_pRightArrow; }
    engine::MenuItemSprite* getEnterButton() const { return m_pEnterButton; }
    engine::MenuItemSprite* getHangButton() const { return m_pHangButton; }
    engine::MenuItemSprite* getStoreButton() const { return m_pStoreButton; }
    engine::MenuItemSprite* getCloseButton() const { return m_pCloseButton; }
    KItemShowPtl& getItemShow() { return m_tItemShow; }

  private:
    xpCommonCopy() = default;

    // Shows the chapter (null: the arrows off, nothing else).
    void initChapter(xpChapterDesc* chapter);
    void setArrowsEnabled(bool back, bool forward);
    void showOpenConditions(const xpCopyDesc* copy);
    void setCurChapter(xpChapterDesc* chapter);
    // The packed id of the selected copy in the shown chapter; false when none.
    bool selectedPackedId(int& packedId) const;

    void gCOMMONCOPY_CommonCopyResult(AbstractData* message);
    void gCOMMONCOPY_SendAllCommonCopyDetail(AbstractData* message);
    void gCOMMONCOPY_SendCommonCopyDropDetail(AbstractData* message);
    void gCOMMONCOPY_SendCommonCopyDayCount(AbstractData* message);
    void gCOMMONCOPY_SendGoInCommonCopy(AbstractData* message);
    void gCOMMONCOPY_UpdateCommonCopyFirstKill(AbstractData* message);
    void gCOMMONCOPY_UpdateCommonCopyOpen(AbstractData* message);
    void gCOMMONCOPY_UpdateGoInCommonCopyState(AbstractData* message);
    void gCOMMONCOPY_UpdateCommonChapterOpen(AbstractData* message);
    void gCOMMONCOPY_SendDefaultSelChapter(AbstractData* message);
    void gCOMMONCOPY_SendHangCommonCopyInfo(AbstractData* message);
    void gCOMMONCOPY_SendLastHangCommonCopyInfo(AbstractData* message);

    xpUiVirtualMenu* m_pCopyMenu = nullptr;   // retained
    qorUiVirtualMenu* m_pDropMenu = nullptr;  // retained
    engine::BitmapFontLabel* m_pChapterNameLabel = nullptr;
    engine::Array* m_pChapterList = nullptr;  // retained
    engine::TtfLabel* m_pFirstKillLabel = nullptr;
    engine::TtfLabel* m_pDayLabel = nullptr;
    xpCommonCopyWorldMap* m_pWorldMap = nullptr;
    xpCopyDescNode* m_pCurSelectNode = nullptr;  // on the map panel
    xpChapterDesc* m_pCurChapterDesc = nullptr;  // retained
    int m_nCurPos = 0;
    engine::Node* m_pDropRow = nullptr;
    KItemShowPtl m_tItemShow;
    engine::MenuItemSprite* m_pLeftArrow = nullptr;
    engine::MenuItemSprite* m_pRightArrow = nullptr;
    engine::MenuItemSprite* m_pEnterButton = nullptr;
    engine::MenuItemSprite* m_pHangButton = nullptr;
    engine::MenuItemSprite* m_pStoreButton = nullptr;
    engine::MenuItemSprite* m_pCloseButton = nullptr;
    xpCommonCopyHang* m_pHang = nullptr;  // retained; a child only while shown
};
