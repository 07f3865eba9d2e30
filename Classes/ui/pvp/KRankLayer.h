// The general rankings: the server's main types as tabs, the sub types of the
// selected one as buttons on the left, and the rows of the selected sub type
// loaded 20 at a time while the player scrolls, with the column titles and the
// own-rank line the server sends with the first page. A search by name
// scrolls to the found row once it is loaded; gold, diamonds and the recharge
// button; a touched row opens the player action menu. Main type 2 lists no
// players: no search, no own line, no menu.
#pragma once

#include <string>
#include <vector>

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/pvp/KRankFrame.h"
#include "ui/pvp/KRankPages.h"

class AbstractData;
class CQTabControl;
class KUiListBox;

namespace engine {
class EditBox;
class MenuItem;
class Node;
class Object;
}  // namespace engine

class KRankLayer : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "KRankLayer";
    static constexpr int kMainType = 20;
    static constexpr int kNoPlayerMain = 2;

    struct MainType {
        int id = -1;
        std::string name;  // UTF-8
    };
    struct SubType {
        int id = -1;
        std::string name;                 // UTF-8
        std::vector<std::string> titles;  // the column titles of its first page
    };

    // Where an opener wants the screen to start and to return to; each is
    // forgotten once used.
    static std::string mParentLayerName;
    static int mDstMainVal;
    static int mDstSubVal;
    static void setDstVal(int main, int sub);

    // Null when init fails.
    static KRankLayer* create();
    KRankLayer();
    ~KRankLayer() override;

    bool init() override;
    // The handler of 20; the role's name in the search box; the main types asked for.
    void onEnter() override;
    void onExit() override;
    // Pages asked for as the list nears its end; the gold and diamonds refreshed.
    void update(float dt) override;

    static void sOPERATION_GetRankList(int main, int sub, int start, int count);
    static void sOPERATION_GetPlayerRank(int main, int sub, const char* name);
    bool netProtocolCallback(AbstractData* message);
    bool gOPERATION_SendRankTitle(AbstractData* message);
    bool gOPERATION_SendRankList(AbstractData* message);
    bool gOPERATION_SendPlayerRank(AbstractData* message);

    int getMainTypeIndex(int id) const;
    int getSubTypeIndex(int id) const;

    void onClickExitButton(engine::Object* sender);
    void onClickPayButton(engine::Object* sender);
    void onClickFindPlayerButton(engine::Object* sender);
    void onClickTabItem(engine::Object* sender);
    void onClickSubListItem(engine::Object* sender);
    void onClickRankListItem(engine::Object* sender);

    void initUiMainTab();
    void initUiSubList();
    void initUiRankTitle();
    static int getRankTitleWidth(int column);
    // One row; null when a part cannot be made.
    engine::MenuItem* createRankListItem(int rank, int change, const std::string& name,
                                         const std::string& level, const std::string& power,
                                         const std::string& guild, const std::string& info);
    void initUiMyRank(const std::string& text);
    void updateUiInfo();
    void setRankListItemHighlight(int index);
    void locateFindRank();

    KUiListBox* getRankList() const { return m_tParts.rankList; }
    KUiListBox* getSubList() const { return m_tParts.sideList; }
    CQTabControl* getTabBar() const { return m_pTabBar; }
    engine::EditBox* getSearchBox() const { return m_tParts.searchBox; }
    engine::Node* getBackground() const { return m_tParts.background; }
    engine::Node* getOwnStrip() const { return m_tParts.ownStrip; }
    const std::vector<MainType>& getMainTypes() const { return m_vMainTypes; }
    const std::vector<SubType>& getSubTypes() const { return m_vSubTypes; }
    int getSelectedMain() const { return m_nSelectedMain; }
    int getSelectedSub() const { return m_nSelectedSub; }
    int getRequestedRows() const { return m_tPages.getRequestedRows(); }
    bool isListComplete() const { return m_tPages.isComplete(); }
    int getFindIndex() const { return m_nFindIndex; }
    int getNoPlayerMode() const { return m_nNoPlayerMode; }

  private:
    void setTabTouch(bool on);
    // Asks for the rows of the selected sub type in that range; nothing for an empty one.
    void askRows(const KRankPages::Range& range);

    qorFontSetting m_tFontSetting;
    KRankFrame::Parts m_tParts;
    CQTabControl* m_pTabBar = nullptr;  // in the tree
    int m_nFindIndex = -1;
    int m_nShownGold = -1;
    int m_nShownDiamonds = -1;
    int m_nNoPlayerMode = 0;
    std::vector<SubType> m_vSubTypes;
    int m_nSelectedSub = -1;
    std::vector<MainType> m_vMainTypes;
    int m_nSelectedMain = -1;
    KRankPages m_tPages;
    bool m_bRegistered = false;
};
