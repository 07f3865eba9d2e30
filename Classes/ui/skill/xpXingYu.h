// The star-domain page of the bag and of the role screen: the player's main
// star (its name, what its stars add and what the next level adds) on a left
// panel, the star dial with the stars lit so far, and a bar of the faith put
// into the next star with one button that pours faith into it or, when all 24
// stars of the level are lit and paid, activates the next level. Made once by
// its host and attached whenever its tab is chosen: attaching asks for the
// detail; while attached it takes the STAR replies and the item changes it
// acts on and leaves every other message to the handlers after it.
#pragma once

#include <cstdint>
#include <string>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class BitmapFontLabel;
class MenuItemSprite;
class Node;
class Object;
class Sprite;
}  // namespace engine
class AbstractData;
class OPERATION_GetItem;
class STAR_MainStarResult;
class STAR_SendMainStarDetail;
class qorActionList;
class qorScale2Sprite;
class qorUiVirtualMenu;
class xpXingYuLevelUpdateManagement;

class xpXingYu : public qorUiTouchLayer {
  public:
    static constexpr int kStarMain = 75;
    static constexpr int kOperationMain = 20;
    // A full bar's fill length.
    static constexpr int kFullLength = 296;
    static constexpr int kInfuseTag = 9;
    static constexpr int kActiveTag = 10;
    static constexpr int kStarTitleTag = 11;
    static constexpr int kCurAddTag = 5;
    static constexpr int kFaithTag = 7;
    static constexpr const char* kFontGroup = "星域";
    static constexpr const char* kLitSound = "sound/yinxiao5.mp3";

    // The page, touch enabled; null when it cannot be initialised. Autoreleased.
    static xpXingYu* create();
    ~xpXingYu() override;

    // The widgets built (the first time), the handlers for 20 and 75
    // registered, the frame update scheduled, the detail asked for (75/1) and
    // the bar emptied.
    void onEnter() override;
    // The handlers gone, the update off, the bar's animation stopped.
    void onExit() override;
    // The percentage follows the fill's drawn width (or shows the rate while
    // the activation button shows).
    void update(float dt) override;
    // Every touch is claimed (not swallowed) and offered to the page's menu.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* /*touch*/) override {}

    // The button's handler: the activation (tag 10) or the infusion.
    void onClickGuanZhu(engine::Object* sender);
    // The end of the bar's animation: a full bar empties.
    void qorSequenceEnd(engine::Object* sender);

    // Without a parent nothing is taken. Otherwise 75/2, 75/4 and 20/52 not
    // from a battle are taken; every other message goes on.
    bool handleSegmentFunc(AbstractData* message);
    // The requests, each waiting for its reply; the activation plays the job's sound first.
    void rSTAR_GetMainStarDetail();
    static void rSTAR_MainStarLevelUp();
    static void rSTAR_MainStarActive();
    void gSTAR_SendMainStarDetail(STAR_SendMainStarDetail* detail);
    static void gSTAR_MainStarResult(STAR_MainStarResult* result);
    // Applies every element once: attributes and mercenary attributes here,
    // the other kinds as the message processor would.
    static void getItemResult(OPERATION_GetItem* message);

    // The left panel's texts from a detail: of the additions only the rows and
    // the two columns the panel shows are built (the rest logged once).
    void setLeftInfo(const std::string& name, const std::string& desc, const std::string& addDesc,
                     const std::string& curAddDesc, int curExp, int needExp);
    // The star title and the bar's new length (a need of 0 leaves the bar).
    void setRightInfo(int curExp, int needExp, const std::string& title);
    void setButtonToActive(bool active);
    // The star-domain sound of a job's group.
    static const char* getSoundByRoleJob(int job);
    // The fill length for cur of need: cur x 296 / need in 64 bits, within 0..296 (0 for a need of 0).
    static int fillLengthOf(int curExp, int needExp);

    // What the page shows, for its hosts and tests.
    bool getClicked() const { return m_bClicked; }
    int getLevel() const { return m_nLevel; }
    int getLightStarCount() const { return m_nLightStarCount; }
    bool getDetailPending() const { return m_bDetailPending; }
    bool getFillFullFlag() const { return m_bFillFullFlag; }
    bool getIsActiveButton() const { return m_bIsActiveButton; }
    const std::string& getRateText() const { return m_strRateText; }
    engine::Node* getLeftTextNode() const { return m_pLeftTextNode; }
    engine::Sprite* getLeftPanel() const { return m_pLeftPanel; }
    engine::Node* getRightNode() const { return m_pRightNode; }
    engine::Node* getStarTitleBox() const { return m_pStarTitleBox; }
    qorScale2Sprite* getProgressFill() const { return m_pProgressFill; }
    engine::BitmapFontLabel* getPercentLabel() const { return m_pPercentLabel; }
    engine::BitmapFontLabel* getNameLabel() const { return m_pNameLabel; }
    engine::MenuItemSprite* getInfuseButton() const { return m_pInfuseButton; }
    engine::MenuItemSprite* getActiveButton() const { return m_pActiveButton; }
    xpXingYuLevelUpdateManagement* getLevelManagement() const { return m_pLevelManagement; }

  private:
    xpXingYu() = default;
    void initComponent();
    void buildRightPanel(engine::Node* panel);
    engine::MenuItemSprite* button(const char* gbkCaption, int tag);

    bool m_bClicked = false;
    qorUiVirtualMenu* m_pVirtualMenu = nullptr;  // retained
    int32_t m_nLevel = 0;
    int32_t m_nLightStarCount = 0;
    engine::Node* m_pLeftTextNode = nullptr;  // a child of the left panel
    engine::Sprite* m_pLeftPanel = nullptr;
    engine::Node* m_pRightNode = nullptr;
    engine::Node* m_pStarTitleBox = nullptr;  // a child of the left text node
    qorScale2Sprite* m_pProgressFill = nullptr;
    engine::BitmapFontLabel* m_pPercentLabel = nullptr;
    engine::BitmapFontLabel* m_pNameLabel = nullptr;
    engine::MenuItemSprite* m_pInfuseButton = nullptr;
    engine::MenuItemSprite* m_pActiveButton = nullptr;
    std::string m_strRateText;
    // Retained while on the stage (its end target is the page).
    qorActionList* m_pFillList = nullptr;
    bool m_bFillFullFlag = false;
    bool m_bDetailPending = false;
    xpXingYuLevelUpdateManagement* m_pLevelManagement = nullptr;
    bool m_bIsActiveButton = false;
};
