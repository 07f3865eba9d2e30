// The recruit screen ("xpYongBingZhaoMu"): on the left the mercenaries the
// server offers, the known kinds first; on the right the detail panel of the
// selected one with its recruit button. While it is open it stands ahead of
// the message processor for main types 60 and 20 and consumes only what it
// handles: item changes not from a battle, notices, the mercenary replies of
// its table and the request to open it again.
#pragma once

#include <string>

#include "DynArray.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine
class AbstractData;
class OPERATION_GetItem;
class qorUiScrollLayer;
class xpUiVirtualMenu;
class xpYongBingZhaoMuObjDesc;

class xpYongBingZhaoMu : public qorUiTouchLayer {
  public:
    static constexpr int kMercenaryMain = 60;
    static constexpr int kOperationMain = 20;
    static constexpr float kMoveThreshold = 10;
    // The recruit request of the unused preview requests.
    static constexpr int kPreviewNpcId = 3145729;
    static constexpr signed char kPreviewNpcType = 2;
    static constexpr int kPreviewTypeParam = 100000;

    // The screen with its frame, list and close button; null when it cannot be made.
    static xpYongBingZhaoMu* create();
    xpYongBingZhaoMu();
    ~xpYongBingZhaoMu() override;

    // Registers for 60 and 20 and asks for the list.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;

    // True when the message is consumed.
    bool handleSegmentFunc(AbstractData* message);

    static void rMERCENARY_GetAllRecruitDetail();
    void rMERCENARY_GetMercenaryIlluHandBookOne(int merId);
    static void rMERCENARY_RecruitMercenary(int merId);
    static void rMERCENARY_RefreshSelectMercenarySkill(signed char feeType, int merId);
    static void rMERCENARY_GetMercenaryData();
    static void rMERCENARY_MercenaryTakeOnOffEquipment();
    static void rMERCENARY_GetRecruitMercenaryPreview();
    static void rMERCENARY_RefreshRecruitMercenaryPreview();
    void gMERCENARY_SendMercenaryData(AbstractData* message) { (void)message; }
    void gMERCENARY_MercenaryOperResult(AbstractData* message) { (void)message; }

    // The list reply (60/61) and the detail reply (60/8).
    void gMERCENARY_SendAllRecruitDetail(AbstractData* message);
    void gMERCENARY_SendMercenaryIlluHandBook(AbstractData* message);
    // Item changes not from a battle; then the shown panel's material.
    void getItemResult(OPERATION_GetItem* message);

    // The window of the recruit screen and of the gallery, centred on the parent's origin:
    // the panel with its decorations and the frame with the title (GBK) that far below its
    // top, kept above the panels. Returns the frame.
    static engine::Sprite* addWindow(engine::Node* parent, const char* title, float titleDrop);

    // Reads a list of entries into panels of the owner appended to the array:
    // a short count (nothing when negative), then whole entries; an entry that
    // runs past the bytes is dropped with the rest. Returns how many were made.
    static int initMerDescArr(const DynArray<signed char>& bytes, engine::Array* out, xpYongBingZhaoMu* owner);

    void onClick_downKnownMerName(engine::Object* sender);
    void onClick_downUnKnownMerName(engine::Object* sender);
    void onClickZhaoMu(engine::Object* sender);
    void onClose(engine::Object* sender);
    // Opens the gallery over this screen.
    void onClickTuJian(engine::Object* sender);
    void updateSelectMerPanel(xpYongBingZhaoMuObjDesc* panel);
    void updateMerSkillRefresh(const std::string& name, int iconId, const std::string& desc);
    // Applies the gold change (attribute 65) of an attribute element.
    void getProperty(DynArray<signed char>& element);
    void resetUnKnowMer() {}

    xpUiVirtualMenu* getListMenu() const { return m_pListMenu; }
    xpUiVirtualMenu* getPanelMenu() const { return m_pPanelMenu; }
    engine::Array* getKnownList() const { return m_pKnownList; }
    engine::Array* getUnknownList() const { return m_pUnknownList; }
    qorUiScrollLayer* getListScroll() const { return m_pListScroll; }
    engine::Sprite* getFrame() const { return m_pFrame; }
    xpYongBingZhaoMuObjDesc* getShownPanel() const { return m_pShownPanel; }
    int getCurMercenaryId() const { return m_nCurMercenaryId; }
    int getRefreshGoldCost() const { return m_nRefreshGoldCost; }

  private:
    bool initCommon();
    void initLeftScrollLayer();
    xpYongBingZhaoMuObjDesc* findPanel(int merId) const;
    void selectEntry(engine::Object* sender);
    // Cancels the icon downloads of the listed panels but the one kept.
    void forgetPanels(xpYongBingZhaoMuObjDesc* kept);

    engine::Array* m_pKnownList = nullptr;    // retained
    engine::Array* m_pUnknownList = nullptr;  // retained
    qorUiScrollLayer* m_pListScroll = nullptr;
    xpUiVirtualMenu* m_pListMenu = nullptr;   // retained
    xpUiVirtualMenu* m_pPanelMenu = nullptr;  // retained
    engine::Sprite* m_pFrame = nullptr;
    xpYongBingZhaoMuObjDesc* m_pShownPanel = nullptr;  // a child of the frame
    int m_nCurMercenaryId = -1;
    int m_nRefreshGoldCost = 0;
    engine::Point m_tTouchStart;
    engine::Point m_tTouchLast;
    engine::Point m_tTouchDistance;
    bool m_bTouchMoved = false;
};
