// The strengthen page of the forging screen (tab 0): for the piece the side
// panel selected it asks the server for the strengthen detail (70/3) and
// shows the level, up to two attributes now and after, the role level
// needed and the gold it costs; its two buttons strengthen once or at one
// stroke (70/5). The result (70/6) is a floating text, with a short
// animation and a sound on success. While it is shown it takes the detail
// and the result; every other message goes on.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class AbstractData;
class EQUIPMENT_EquipStrengthenResult;
class EQUIPMENT_SendEquipStrengthenDetail;
class qorHyperTextLayer;
class xpZhuangBei;

namespace TOVRA {
class AnimatePlayer;
}
namespace engine {
class MenuItemSprite;
class Sprite;
class TtfLabel;
}  // namespace engine

class JStrengthen : public qorUiTouchLayer {
  public:
    static constexpr const char* kAnimation = "animate/2015/2015.ani";
    static constexpr const char* kSound = "sound/yinxiao5.mp3";
    static constexpr const char* kTitleFont = "ui/n_fnt_font/anniu2.fnt";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu1.fnt";
    // The titles' letter spacing.
    static constexpr int kTitleSpacing = -7;

    // Null when the layer's init fails.
    static JStrengthen* create();
    ~JStrengthen() override;
    // Everything empty, the animation and the level arrows hidden, both buttons off.
    bool init() override;
    // Registered for main type 70 while on the stage; leaving stops the animation and empties the page.
    void onEnter() override;
    void onExit() override;

    // The selection callback: asks for the piece's detail and keeps the piece
    // and the owner. Returns 0.
    int rEQUIPMENT_GetEquipStrengthenDetail(int makeId, int ownerId);
    // The clean callback: every text empty, the icon gone, the buttons off,
    // the arrows hidden; the make id and owner id kept.
    void setInfoToNull();
    // Strengthens the piece once (once 0) or at one stroke (once 1).
    void rEQUIPMENT_EquipStrengthen(int makeId, int ownerId, signed char once);
    void onClickStrengthen(engine::Object* sender);
    void onClickOneKeyStrengthen(engine::Object* sender);

    // Takes the detail (70/4) and the result (70/6). A detail is shown only
    // when it names the piece last selected; one of another piece is dropped.
    bool handleSegmentFunc(AbstractData* message);
    void gEQUIPMENT_SendEquipStrengthenDetail(EQUIPMENT_SendEquipStrengthenDetail* detail);
    void gEQUIPMENT_EquipStrengthenResult(EQUIPMENT_EquipStrengthenResult* result);
    // The success animation from its start, once, with its sound.
    void createAnimatePlayer();
    // Hides the animation at its end.
    void finishPlayer();

    // The forging screen (not owned); set right after the page is made.
    void setZhuangBei(xpZhuangBei* screen) { m_pZhuangBei = screen; }
    xpZhuangBei* getZhuangBei() const { return m_pZhuangBei; }

    // ---- parts ----
    int getMakeId() const { return m_nMakeId; }
    int getOwnerId() const { return m_nOwnerId; }
    engine::Sprite* getIconFrame() const { return m_pIconFrame; }
    engine::TtfLabel* getNameLabel() const { return m_pNameLabel; }
    engine::TtfLabel* getLevelLabel() const { return m_pLevelLabel; }
    engine::Node* getLevelArrows() const { return m_pLevelArrows; }
    // Row 0 or 1: column 0 the attribute's name, 1 its value now, 2 its value after.
    engine::TtfLabel* getAttributeLabel(int row, int column) const { return m_pAttributes[row][column]; }
    qorHyperTextLayer* getRequiredLevel() const { return m_pRequiredLevel; }
    engine::TtfLabel* getCostLabel() const { return m_pCostLabel; }
    engine::MenuItemSprite* getStrengthenButton() const { return m_pStrengthenButton; }
    engine::MenuItemSprite* getOneKeyButton() const { return m_pOneKeyButton; }
    TOVRA::AnimatePlayer* getAnimation() const { return m_pAnimation; }

  private:
    JStrengthen() = default;
    void buildPage();
    void setButtonsEnabled(bool enabled);
    // A title in the titles' font, anchored at (anchorX, 0.5); its width.
    float addTitle(engine::Node* parent, const char* gbkTitle, float anchorX, float x, float y);

    xpZhuangBei* m_pZhuangBei = nullptr;                  // not owned
    engine::Sprite* m_pBackground = nullptr;              // a child
    engine::Sprite* m_pIconFrame = nullptr;               // a child of the background
    engine::TtfLabel* m_pNameLabel = nullptr;             // a child of the name plate
    engine::TtfLabel* m_pLevelLabel = nullptr;            // a child of the background
    engine::Node* m_pLevelArrows = nullptr;               // retained, a child of the background
    engine::TtfLabel* m_pAttributes[2][3] = {};           // children of the row bars
    qorHyperTextLayer* m_pRequiredLevel = nullptr;        // a child of the background
    engine::TtfLabel* m_pCostLabel = nullptr;             // a child of the background
    engine::MenuItemSprite* m_pStrengthenButton = nullptr;  // in the button menu
    engine::MenuItemSprite* m_pOneKeyButton = nullptr;      // in the button menu
    TOVRA::AnimatePlayer* m_pAnimation = nullptr;         // a child of the background
    int m_nMakeId = 0;          // of the detail shown
    int m_nSelectedMakeId = 0;  // of the last detail asked for
    int m_nOwnerId = 0;
};
