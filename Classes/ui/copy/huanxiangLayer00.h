// The illusion copies' chapter window: one horizontal page per chapter with up
// to eight copy buttons (two rows of four; more fall below the clip), the
// chapter's reward chest, the store, help and hidden-copy buttons, the week's
// stars, today's illusion, the illusions left today, the enter button and the
// roulette that plays the server's random choice. It reaches its owner only
// through the three delegates and reports presses with window tag 0.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/base/CQCommonClass.h"
#include "ui/base/IQorUiVirtualMenuDelegate.h"
#include "ui/copy/IhuanxiangSaiziMove.h"
#include "ui/copy/huanxiangBaseWindow.h"

namespace engine {
class Array;
class Menu;
class MenuItem;
class TtfLabel;
}  // namespace engine
class huanxiangSaiziMove;
class huanxiang_chapterData;
class huanxiang_copyData;
class qorUiScrollLayer;
class qorUiVirtualMenu;

// The three looks of one copy button: the copy's picture with its grade badge
// and week stars laid on, the selected look with the highlight.
class copyBtCreate : public ICQCommonSurTTFCreate, public CQCommonNodeCreate {
  public:
    copyBtCreate(huanxiang_copyData* copy, const char* image);
    ~copyBtCreate() override;

    // The badge of the grade reached (none at grade 0) and five stars.
    engine::Node* createSurTTFNode() override;
    // The picture, the stars and badge over it and the highlight; null without a picture path.
    engine::Node* createSelNode() override;

  private:
    huanxiang_copyData* m_pCopy;  // retained
    std::string m_strImage;
};

class huanxiangLayer00 : public huanxiangBaseWindow,
                         public IhuanxiangSaiziMove,
                         public IQorUiVirtualMenuDelegate {
  public:
    static constexpr const char* kHighlightImage = "ui/n_fubeng/n_huanxiangzhisen10.png";
    static constexpr const char* kArrowImage = "ui/commoncopy/n_fuben01.png";
    // A copy whose name holds none of the words.
    static constexpr const char* kPlainCopyImage = "ui/n_fubeng/n_huanxiangzhisen14_01.png";
    static constexpr int kMenuTag = 13;
    static constexpr int kRouletteTextTag = 9;
    static constexpr int kPagesTag = 10;
    static constexpr int kLeftArrowTag = 11;
    static constexpr int kRightArrowTag = 12;
    static constexpr float kPageWidth = 880;
    static constexpr float kPageHeight = 372;

    static huanxiangLayer00* create();
    ~huanxiangLayer00() override;

    // Builds the window from the overview; touches on without claiming them.
    void onEnter() override;
    void onExit() override;
    // The arrows follow the page shown.
    void update(float dt) override;

    // Every touch begin while shown (so that its end arrives); a tap goes to
    // the current chapter's copy buttons.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // ---- copy menus ----
    void selectChange(engine::MenuItem* item) override;
    // A tap on the copy already chosen enters it, as the enter button does.
    void selectSame(engine::MenuItem* item) override;
    // ---- roulette ----
    void saizeSetCurSel(int index) override;

    virtual void onClickDown(engine::Object* item);
    virtual void onClickCopy(engine::Object* item);

    // ---- updates the owner asks for ----
    void upData_huanXinNum();
    void upData_daytimes();
    void upData_enter();
    // The chosen copy selected at once, or by the roulette.
    void upData_selCurCopy(bool noAnimation);
    void upData_saiziDes(const std::string& text);
    void upData_baoXian();
    // A new button for the copy at its old button's place (and its place in the menu).
    void upData_CopyData(huanxiang_copyData* copy, int chapterId, int copyId);
    void upData_CopyData_openOrClose(huanxiang_copyData* copy, int chapterId, int copyId);
    void setIsFreeChoice(bool flag);
    bool saiziIsMoving() const;
    void upData_chose();
    void upData_YINCANFUBENG() {}
    // Today's illusion of the current chapter.
    void upData_superCopy();

    // The roulette over the current chapter's enabled buttons: started, given its result.
    void setSaiziStart();
    void setSaiziEnd(int index);

    // The picture of a copy button for the copy's name.
    std::string findNamePath(const std::string& name) const;
    engine::MenuItemSprite* createCopyDataItem(huanxiang_copyData* copy);

    int getCurChapterIndex(int chapterId) const;
    int getCurChapterIndex() const;
    qorUiVirtualMenu* getCurChapterMenu(int index) const;
    qorUiVirtualMenu* getCurChapterMenu() const { return getCurChapterMenu(getCurChapterIndex()); }

    engine::Menu* getButtonMenu() const { return m_pMenu; }
    qorUiScrollLayer* getPages() const { return m_pPages; }
    huanxiangSaiziMove* getSaizi() const { return m_pSaizi; }
    engine::TtfLabel* getWeekStarLabel() const { return m_pWeekStarLabel; }
    engine::TtfLabel* getSuperCopyLabel() const { return m_pSuperCopyLabel; }
    engine::TtfLabel* getDayTitleLabel() const { return m_pDayTitleLabel; }
    engine::TtfLabel* getDayCountLabel() const { return m_pDayCountLabel; }
    engine::Sprite* getHighlight() const { return m_pHighlight; }
    const std::vector<int>& getChapterIds() const { return m_vChapterIds; }

  private:
    huanxiangLayer00();
    void build();
    void buildPages();
    engine::Node* buildPage(huanxiang_chapterData* chapter);
    void onPageChange(int pageTag);
    // The chapter of the current choice, or null.
    huanxiang_chapterData* currentChapter() const;
    // The enabled items of a menu, in order.
    static std::vector<engine::MenuItem*> enabledItems(qorUiVirtualMenu* menu);
    // Selects, in the current menu, the item among its enabled ones at index.
    void selectEnabled(int index);

    huanxiangSaiziMove* m_pSaizi = nullptr;  // retained
    std::vector<int> m_vChapterIds;
    engine::Array* m_pChapterMenus = nullptr;  // retained
    engine::Sprite* m_pHighlight = nullptr;    // retained
    engine::Menu* m_pMenu = nullptr;
    qorUiScrollLayer* m_pPages = nullptr;
    engine::TtfLabel* m_pWeekStarLabel = nullptr;
    engine::TtfLabel* m_pSuperCopyLabel = nullptr;
    engine::TtfLabel* m_pDayTitleLabel = nullptr;
    engine::TtfLabel* m_pDayCountLabel = nullptr;
    std::vector<std::pair<std::string, std::string>> m_vNameImages;
    bool m_bBuilt = false;
};
