// The daily routine screen: the recurring activities the server names as
// cards, four to a page, grey while they cannot be entered; the chosen card's
// times, text and rewards below; the enter button (or a second tap on the
// chosen card) opens the activity's own screen, found by the entry's id in
// "ui/routine/entry.json".
#pragma once

#include <string>

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KTOVRATouch.h"

class KUiPageScrollLayer;

class KRoutineLayer : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "KRoutineLayer";
    static constexpr const char* kEntryFile = "ui/routine/entry.json";
    static constexpr const char* kCardImage = "ui/routine/n_richang1.png";
    // Node tags: a kind in the top byte, an id in the low 24 bits.
    static constexpr int kTagPageLayer = 0x1000000;
    static constexpr int kTagCard = 0x2000000;
    static constexpr int kTagFrame = 0x3000000;
    static constexpr int kTagDes = 0x4000000;
    static constexpr int kTagEnter = 0x5000000;
    static constexpr int kTagLeftArrow = 0x6000000;
    static constexpr int kTagRightArrow = 0x6000001;
    static constexpr int kCardsPerPage = 4;
    // A second tap on the chosen card within this many milliseconds enters.
    static constexpr double kDoubleTapMs = 500;
    static constexpr float kLockSeconds = 5;

    static KRoutineLayer* create();
    KRoutineLayer();

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void initUiDes();
    void initUiList() {}
    // The page layer's fill callback: the page of that index (an integer in
    // the pointer) onto the page node.
    void onInitPage(engine::Node* page, void* index);
    void onTurnPage(int index);
    void setSelectedItem(int id);
    void onClickListItem(engine::Object* sender);
    void onClickEnterButton(engine::Object* sender);
    void onClickExitButton(engine::Object* sender);

    // Empty when the entry can be entered, else why not (UTF-8).
    std::string checkItemIsOpen(int id);
    // True when the entry file has the id, with the screen name, z order and
    // fade filled; false (the three left alone) for a file that cannot be
    // read or parsed, or without the id.
    static bool getEntryByItemId(int id, std::string& name, int& zOrder, bool& fade);

    int getPageCount() const { return m_nPageCount; }
    bool isTouchLocked() const { return m_touchLock.isDisable(); }
    KUiPageScrollLayer* getPageLayer() const { return m_pPageLayer; }
    engine::Node* getContent() const { return m_pContent; }
    engine::Node* getMenu() const { return m_pMenu; }

  private:
    qorFontSetting m_tFontSetting;
    KUiPageScrollLayer* m_pPageLayer = nullptr;  // a child of the content node
    engine::Node* m_pContent = nullptr;          // a child of the title background
    engine::Node* m_pMenu = nullptr;             // a child of the title background
    double m_dLastTapTime = 0;
    KTOVRA::DisableTouch m_touchLock;
    int m_nPageCount = 0;
    int m_nLastPageIndex = -1;
};
