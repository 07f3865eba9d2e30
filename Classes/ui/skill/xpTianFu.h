// The talent page of the role screen: seven marks on a round board, each with
// a level and a talent, unlocked as the star domain rises. The player pours
// the role's experience into the current mark (the one that pulses), taps a
// mark to read its talent and the mark's bonus, and opens the replacement
// screen to exchange a mark's talent for star sand. Made once by its host and
// attached whenever its tab is chosen: attaching asks for the marks; while
// attached it takes the STAR replies and the item changes it acts on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/brewlib/DynArray.h"
#include "lib/brewlib/qorDynObj.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/skill/xpTianFuGe.h"

namespace engine {
class BitmapFontLabel;
class MenuItemSprite;
class Node;
class Object;
class TtfLabel;
}  // namespace engine
class AbstractData;
class OPERATION_GetItem;
class STAR_LevelUpUpdate;
class STAR_ReplaceTalentUpdate;
class STAR_SendReplaceTalentList;
class STAR_SendStarTalentDetail;
class STAR_TalentResult;
class qorActionList;
class qorScale2Sprite;
class qorUiVirtualMenu;
class xpTianFuChang;

class xpTianFu : public qorUiTouchLayer {
  public:
    static constexpr int kMarkCount = 7;
    static constexpr int kReplaceTag = 3841;
    static constexpr int kNameTag = 1;
    static constexpr int kFillLength = 220;
    static constexpr int kInfoHeight = 220;
    static constexpr int kStarMain = 75;
    static constexpr int kOperationMain = 20;
    static constexpr const char* kFontGroup = "天赋";

    // The page with its seven marks, touch enabled and claiming; null when it
    // cannot be initialised. Autoreleased.
    static xpTianFu* create();
    // Each mark's clean-up, then the lists and callbacks let go.
    ~xpTianFu() override;
    void initComponent();

    // The fill list made, handlers for 20 and 75 registered, the frame update
    // scheduled and the marks asked for (75/10).
    void onEnter() override;
    // The handlers gone, the update off, the fill list stopped and let go.
    void onExit() override;
    // The percentage follows the fill's drawn width.
    void update(float dt) override;
    // Every touch is claimed (not swallowed) and goes to the marks' menu.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* /*touch*/) override {}

    // The requests, each waiting for its reply.
    static void rSTAR_GetStarTalentDetail();
    static void rSTAR_GetReplaceTalentList();
    static void rSTAR_ReplaceTalentRequest(int markIndex, int talentId);
    static void rSTAR_TalentLevelUp();

    // While the replacement screen is a child nothing is taken. Otherwise
    // 75/11, 13, 15, 16, 18 and 20/52 not from a battle are taken; every
    // other message goes on.
    bool handleSegmentFunc(AbstractData* message);
    void gSTAR_SendStarTalentDetail(STAR_SendStarTalentDetail* message);
    void gSTAR_SendReplaceTalentList(STAR_SendReplaceTalentList* message);
    void gSTAR_ReplaceTalentUpdate(STAR_ReplaceTalentUpdate* message);
    void gSTAR_TalentResult(STAR_TalentResult* message);
    void gSTAR_LevelUpUpdate(STAR_LevelUpUpdate* message);
    // Applies every element once: attributes (then the experience label),
    // removed items, counts and mercenary attributes here, the other kinds
    // through the message processor's table.
    void getItemResult(OPERATION_GetItem* message);

    // The name bar, the pour bar and its label, and the marks from the bytes
    // (all of them for the full detail, one on a level-up).
    void setMarkInfo(int current, const std::string& name, const std::string& addDesc, int exp, int needExp,
                     const DynArray<signed char>& markBytes, bool levelUp, int markIdx);
    // The information area shows mark index's talent (nothing changes for a
    // mark without an icon or an index outside the board).
    void setLeftTanlentInfo(int index);
    void setTainFuInfo(const std::string& markName, int iconId, const std::string& talentName,
                       const std::string& talentDesc, const std::string& markAddDesc,
                       const engine::ObjectCallback& onReplace);
    // The ring, the level column and the icon; an icon that is not the one shown now is dropped.
    void downloadRes_itemIcon_CB(const char* fullPath, const char* name, int userData);
    // The level of the mark as read; 0 for an index off the board.
    int findCurSelectMarkLevel(int index) const;
    // The fill empties after a completed level.
    void qorSequenceEnd(engine::Object* sender);
    // The experience label from the role.
    void refreshCurExp();

    void onClickGuanZhu(engine::Object* sender);
    void onClickTalent(engine::Object* sender);
    void onClickReplaceTianFu(engine::Object* sender);
    // The replacement screen's confirmation: its button's tag is the talent id.
    void onClickReplaceInList(engine::Object* sender);

    // What the page shows, for its host and tests.
    xpTianFuGe* getMark(int index) const;
    int getSelectedMark() const { return m_nSelectedMark; }
    const std::string& getSelectedTalentName() const { return m_strSelectedTalentName; }
    int getOpenedCount() const { return m_nOpenedCount; }
    bool getFillFullFlag() const { return m_bFillFullFlag; }
    qorUiVirtualMenu* getMarkMenu() const { return m_pMarkMenu; }
    engine::Node* getInfoNode() const { return m_pInfoNode; }
    qorScale2Sprite* getMarkNameBar() const { return m_pMarkNameBar; }
    qorScale2Sprite* getPourFill() const { return m_pPourFill; }
    engine::BitmapFontLabel* getPercentLabel() const { return m_pPercentLabel; }
    engine::TtfLabel* getNeedExpLabel() const { return m_pNeedExpLabel; }
    engine::TtfLabel* getCurExpLabel() const { return m_pCurExpLabel; }
    engine::MenuItemSprite* getPourButton() const { return m_pPourButton; }
    engine::MenuItemSprite* getReplaceButton() const { return m_pReplaceButton; }
    engine::Node* getBoard() const { return m_pBoard; }
    xpTianFuChang* getReplaceScreen() const;
    // The seven-mark block of the detail: its count byte, then the records of
    // marks 0, 1, ... into out. A count above 7 reads the first seven; the
    // reading stops (logged) at the first record not there whole. Returns the
    // count read from the block, or -1 when even that is missing.
    static int readMarkBlock(const DynArray<signed char>& bytes, std::vector<xpTianFuGe::Record>& out);
    // The pour bar's length for exp of need: exp x 220 / need in 64 bits, within 0..220.
    static int fillLengthOf(int exp, int needExp);

  private:
    xpTianFu();
    void buildLeftPanel();
    void buildBoard();
    engine::TtfLabel* fontLabel(const std::string& text, const char* key) const;

    qorUiVirtualMenu* m_pMarkMenu = nullptr;  // retained
    DynArray<qorDynObj<xpTianFuGe> > m_arrMarks;
    engine::Node* m_pInfoNode = nullptr;        // a child of the left panel
    qorScale2Sprite* m_pMarkNameBar = nullptr;  // a child of the left panel
    qorScale2Sprite* m_pPourFill = nullptr;     // a child of the pour bar
    engine::BitmapFontLabel* m_pPercentLabel = nullptr;
    engine::TtfLabel* m_pNeedExpLabel = nullptr;
    engine::TtfLabel* m_pCurExpLabel = nullptr;
    engine::MenuItemSprite* m_pPourButton = nullptr;
    engine::MenuItemSprite* m_pReplaceButton = nullptr;  // in the information area
    engine::Node* m_pBoard = nullptr;
    int m_nSelectedMark = 0;
    std::string m_strSelectedTalentName;
    // The icon the information area shows now; a late one of another is dropped.
    int m_nInfoIconId = -1;
    qorActionList* m_pFillList = nullptr;  // retained while on the stage
    bool m_bFillFullFlag = false;
    int m_nOpenedCount = 0;
};
