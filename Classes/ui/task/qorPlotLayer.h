// The story plot screen: two bars slide in from the top and bottom of the
// window, a dialogue box at the bottom shows the lines of the held main task's
// current plot section one after another with the speaker's name and the text
// typed out, a line can also fill the window as a black page; after the last
// line the section is reported and, once the server confirms, marked played
// and the bars slide out again.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/ColorLayer.h"
#include "ui/base/qorUiTouchLayer.h"

class AbstractData;
class qorSptAniSprite;
class qorSptAnimation;
namespace engine {
class Array;
class Layer;
class Node;
class Sprite;
class TtfLabel;
}  // namespace engine
namespace TOVRA {
class AnimatePlayer;
class Task;
}  // namespace TOVRA

// One spoken line.
class qorPlotDlg : public engine::Object {
  public:
    static qorPlotDlg* create();
    ~qorPlotDlg() override;

    virtual const std::string& getNpcName() const { return m_strNpcName; }
    virtual void setNpcName(const std::string& name) { m_strNpcName = name; }
    // Strings; built with exactly one entry, the line's whole text.
    virtual engine::Array* getSentenceArr() const { return m_pSentenceArr; }
    virtual void setSentenceArr(engine::Array* sentences);
    // -1: the player's role.
    virtual int getNpcDrawId() const { return m_nNpcDrawId; }
    virtual void setNpcDrawId(int id) { m_nNpcDrawId = id; }
    // 0 speaker on the left, 1 on the right, 2 a full-screen page.
    virtual short getShowMode() const { return m_nShowMode; }
    virtual void setShowMode(short mode) { m_nShowMode = mode; }

  private:
    std::string m_strNpcName;
    engine::Array* m_pSentenceArr = nullptr;  // retained
    int m_nNpcDrawId = -1;
    short m_nShowMode = 0;
};

// The full-screen page: an opaque black layer with one centred text.
class qorPlotFullScreen : public engine::ColorLayer {
  public:
    static qorPlotFullScreen* create();
    ~qorPlotFullScreen() override;
    bool init() override;
    void onEnter() override;
    void setText(const std::string& text);
    engine::TtfLabel* getLabel() const { return m_pLabel; }

  private:
    engine::TtfLabel* m_pLabel = nullptr;  // retained
};

class qorPlotLayer : public qorUiTouchLayer {
  public:
    enum { kTagTopBar = 4660, kTagBottomBar = 4661, kTagBoxFrame = 4662 };

    // The registry's creator.
    static engine::Layer* create();
    qorPlotLayer();
    ~qorPlotLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual engine::Array* getDlgArr() const { return m_pDlgArr; }
    virtual void setDlgArr(engine::Array* lines);
    virtual TOVRA::Task* getTask() const { return m_pTask; }
    virtual void setTask(TOVRA::Task* task);
    virtual bool getIsBgAniing() const { return m_bIsBgAniing; }
    virtual void setIsBgAniing(bool sliding) { m_bIsBgAniing = sliding; }
    virtual int getSpriteType() const { return m_nSpriteType; }
    virtual void setSpriteType(int type) { m_nSpriteType = type; }

    void initWithTask(TOVRA::Task* task);
    void initPlotSysLayer();
    void enterBgAni();
    void levelBgAni();
    void enterAniBgFinish();
    void levelAniBgFinish();
    static float getPlotBgAniTime() { return 0.5f; }
    static float getPlotBgHeight() { return 112.0f; }
    static float getTypeInterval() { return 0.08f; }

    qorPlotDlg* getCurStoryDlg() const;
    // The current sentence, or null.
    const char* getCurSentence() const;
    engine::Sprite* getCurSprite() const;
    engine::Point getShowPt(int mode) const;
    // Shifts or flips the speaker so that it stands at its side of the box.
    void adjustCurSprite();
    // Shows the animation's first frame on the current speaker sprite.
    void initSpriteWithAni(qorSptAnimation* animation);
    // The speaker figure's download callback.
    void npcResDownload(int figureId);
    bool nextStoryDlg();
    bool nextSentence();
    void updateStr(float dt);
    bool handleSegment(AbstractData* message);

    bool touchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    // For the screen's readers.
    engine::ColorLayer* getDlgBox() const { return m_pDlgBox; }
    qorSptAniSprite* getAniSprite() const { return m_pAniSprite; }
    int getAwaitedFigureId() const { return m_nAwaitedFigureId; }
    engine::TtfLabel* getNameLabel() const { return m_pNameLabel; }
    engine::TtfLabel* getSentenceLabel() const { return m_pSentenceLabel; }
    qorPlotFullScreen* getFullScreen() const { return m_pFullScreen; }
    bool getIsSent() const { return m_bSent; }
    int getTypedCount() const { return m_nTypedCount; }

  private:
    // Slides the bars and the touch note by dy, then calls done.
    bool slideBars(float dy, void (qorPlotLayer::*done)());
    // Slides out and closes without marking the section played.
    void closeUnplayed();

    engine::Array* m_pDlgArr = nullptr;  // of qorPlotDlg, retained
    TOVRA::Task* m_pTask = nullptr;      // retained
    bool m_bIsBgAniing = false;
    int m_nSpriteType = 1;
    unsigned int m_uDlgIndex = 0;
    unsigned int m_uSentenceIndex = 0;
    int m_nTypedCount = 0;
    std::string m_strSentence;

    engine::ColorLayer* m_pDlgBox = nullptr;  // retained
    engine::Size m_tBoxSize;
    engine::Sprite* m_pSprite = nullptr;          // retained, in the box
    qorSptAniSprite* m_pAniSprite = nullptr;      // retained, in the box
    engine::TtfLabel* m_pNameLabel = nullptr;     // retained
    engine::TtfLabel* m_pSentenceLabel = nullptr; // retained
    engine::Rect m_tTextRect;
    bool m_bSent = false;
    bool m_bClosing = false;
    qorPlotFullScreen* m_pFullScreen = nullptr;  // retained while shown
    TOVRA::AnimatePlayer* m_pAniPlayer = nullptr;  // retained while a figure is fetched
    int m_nAwaitedFigureId = -1;
    engine::Layer* m_pMainScene = nullptr;       // not retained; dropped when the bars are out
};
