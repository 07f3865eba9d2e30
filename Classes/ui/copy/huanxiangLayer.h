// The illusion copy screen: it asks for the mode's overview when it is made,
// keeps the overview and the chosen copy's detail, shows the chapter window or
// the grade window, sends every MAGICCOPY request of the mode and handles its
// answers, hands the player to the map scene when a copy is entered and takes
// them back when the copy ends. Its class-wide functions let the map scene, the
// battle result and the role and equipment screens return into the mode.
//
// Inside a copy the screen stays open but hidden; isShow() tells the map scene
// whether it is open and visible (a hidden screen takes no touch).
#pragma once

#include "ui/base/qorUiTouchLayer.h"
#include "ui/copy/IHuanxianComDelegate.h"
#include "ui/copy/IHuanxiangBTDelegate.h"
#include "ui/copy/IHuanxiangBaseWindowDelegate.h"

class AbstractData;
class huanXiang_selectCopyDetail;
class huanxiangLayer00;
class huanxiangLayer01;
class huanxiang_comData;

class huanxiangLayer : public qorUiTouchLayer,
                       public IHuanxiangBaseWindowDelegate,
                       public IHuanxiangBTDelegate,
                       public IHuanxianComDelegate {
  public:
    static constexpr const char* kName = "huanxiangLayer";
    static constexpr int kMainType = 105;
    static constexpr int kChapterWindowTag = 0;
    static constexpr int kGradeWindowTag = 1;

    // The screen, autoreleased; made, it has asked for the overview.
    static huanxiangLayer* create();
    // Registers the 105 and -127 handlers and asks for the overview (105/2).
    huanxiangLayer();
    // Releases the records; the player no longer returns into the mode.
    ~huanxiangLayer() override;

    // Centred on the design window, updated every frame.
    void onEnter() override;
    void onExit() override;
    // Keeps the heads-up layer hidden on an ordinary map while not closing.
    void update(float dt) override;

    // ---- base-window delegate ----
    // Asks to be closed; the loaded-copy mark is cleared.
    void onClose(int windowTag) override;
    // The chapter window again, the grade window hidden.
    void onBack(int windowTag) override;

    // ---- button delegate ----
    // The operation of the pressed item's tag, with the window's tag.
    void onClickDown(engine::Object* item, int windowTag) override;
    void onClickDown_XUKONGBAOWU(int windowTag) override;
    void onClickDown_ENTER(int windowTag) override;
    void onClickDown_HELP(int windowTag) override;
    void onClickDown_BAOXIAN(int windowTag) override;
    void onClickDown_YINCANFUBENG(int windowTag) override;
    void onClickDown_SHIGUANGFENGXI(int windowTag) override;
    void onClickDown_SHIKONGSAIZI(int windowTag) override;
    void onClickDown_FUHUO(int windowTag) override;
    void onClickDown_JIESHUTIAOZHAN(int windowTag) override;

    // ---- data delegate ----
    huanxiang_comData* getComData() override { return m_pComData; }
    huanXiang_selectCopyDetail* getSelectCopyDetail() override { return m_pSelectCopyDetail; }

    // Main types 105 and -127; see the cpp for what is consumed.
    bool onHandleAbstract(AbstractData* message);

    // The chapter window (made on first need), the grade window hidden.
    void pushLayerChoseCopy();
    // A new grade window in style 0 (grade choice) or 1 (copy-end page).
    void pushLayer01(int style);
    void pushLayerCopyGrade() { pushLayer01(0); }
    // Style 1 with its back button disabled.
    void pushLayerCopyEnd();

    // The random choice of a copy of the current chapter (105/7).
    void startSaizi();

    huanxiangLayer00* getChapterWindow() const { return m_pChapterWindow; }
    huanxiangLayer01* getGradeWindow() const { return m_pGradeWindow; }
    bool isClosing() const { return m_bClosing; }

    // ---- for the map scene, the battle result and the role and equipment screens ----
    // The screen "huanxiangLayer" is open and visible.
    static bool isShow();
    // Writes the role position saved before the copy (map id and map pixel
    // point) back into the role; nothing while none was saved.
    static void recoverRole();
    // After a lost battle: back on the map, the copy-end page of the open screen.
    static void backToEnd();
    // Claims the won copy's reward (105/20).
    static void backToChoseCopy();

    static int getBackToEndCount() { return s_nBackToEndCount; }
    static int getBackToChoseCopyCount() { return s_nBackToChoseCopyCount; }

  private:
    // After the overview: the copy-end page, the chapter window or nothing.
    void switchLayer();
    // With no chapter chosen, the first chapter.
    void defaultChoseFirstChapter();
    // The grade window's style after a detail arrived.
    void showGradeForState();
    // The open screen, or null.
    static huanxiangLayer* openScreen();
    // The screen shown again, or hidden inside a copy.
    void setShown(bool shown);

    bool handleResult(AbstractData* message);
    void handleSelectCopyDetail(AbstractData* message);
    void handleGoInCopyDetail(AbstractData* message);
    void handleSuperCopy(AbstractData* message);
    void handleRandomNeedFee(AbstractData* message);
    // The answers of the confirmation boxes.
    void onConfirmForbidRandom(int button);
    void onConfirmRevive(int button);
    void onConfirmRandomFee(int button);

    huanxiangLayer00* m_pChapterWindow = nullptr;
    huanxiangLayer01* m_pGradeWindow = nullptr;
    huanxiang_comData* m_pComData = nullptr;                    // retained
    huanXiang_selectCopyDetail* m_pSelectCopyDetail = nullptr;  // retained
    bool m_bClosing = false;

    static int s_nBackToEndCount;
    static int s_nBackToChoseCopyCount;
};
