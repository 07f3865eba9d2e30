// The illusion copies' grade window: the chosen copy's name, its first clears,
// its story and the recommended battle power. Style 0 lets the player pick a
// grade (the grades above the one reached are closed) and enter; style 1 is the
// copy-end page after a lost battle, with revive and end buttons. Presses go to
// the owner's button delegate with window tag 1.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"
#include "ui/base/IQorUiVirtualMenuDelegate.h"
#include "ui/copy/huanxiangBaseWindow.h"

namespace engine {
class Menu;
class MenuItem;
class TtfLabel;
}  // namespace engine
class huanXiang_copyGrade;
class qorUiVirtualMenu;

class huanxiangLayer01 : public huanxiangBaseWindow, public IQorUiVirtualMenuDelegate {
  public:
    static constexpr int kEnterMenuTag = 14;
    static constexpr int kMarkerTag = 15;
    static constexpr int kPowerTag = 16;
    static constexpr int kGradeImages = 5;

    static huanxiangLayer01* create();
    ~huanxiangLayer01() override;

    virtual int getStyle() const { return m_nStyle; }
    // Read when the window enters the scene.
    virtual void setStyle(int style) { m_nStyle = style; }
    // A grade chosen: the key's grade byte, its battle power, the pulsing marker.
    void selectChange(engine::MenuItem* item) override;
    void selectSame(engine::MenuItem* /*item*/) override {}

    // Touches on (not claimed), then the frame, the details and the buttons of the style.
    void onEnter() override;
    // While shown, a touch goes to the grade buttons, whose answer is the window's.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // The picture of the grade at that position (the fifth for a later one).
    static const char* gradeImage(int index);
    // (-25 + 100 x index, -172).
    static engine::Point getGradePos(int index);
    // The text, or "--" when empty.
    static std::string safeString(const std::string& text);

    void updata_firstPersion(const std::string& first, const std::string& hard);
    // The enter button is on exactly while a grade is chosen.
    void updata_ENTER();
    // The grade of the key's grade byte, else the first; null without records.
    huanXiang_copyGrade* getCurGrade();

    void onClickDownSysBt(engine::Object* item);
    void onClickDownDiffBt(engine::Object* /*item*/) {}
    void curGradeRecover(engine::Node* marker);

    qorUiVirtualMenu* getGradeMenu() const { return m_pGradeMenu; }
    engine::MenuItemSprite* getEnterButton() const { return m_pEnterButton; }
    engine::TtfLabel* getFirstLabel() const { return m_pFirstLabel; }
    engine::TtfLabel* getHardFirstLabel() const { return m_pHardFirstLabel; }
    engine::Menu* getEndMenu() const { return m_pEndMenu; }

  private:
    huanxiangLayer01();
    void initComponent();
    void initDetail();
    void initGrade();
    void initFuHou();

    int m_nStyle = 0;
    qorUiVirtualMenu* m_pGradeMenu = nullptr;  // retained
    engine::TtfLabel* m_pFirstLabel = nullptr;
    engine::TtfLabel* m_pHardFirstLabel = nullptr;
    engine::MenuItemSprite* m_pEnterButton = nullptr;
    engine::Menu* m_pEndMenu = nullptr;
    bool m_bBuilt = false;
};
