// The ladder ranking: the players of one of the three ladder groups in rank
// order, loaded 20 rows at a time while the player scrolls; the role's own
// rank in the shown group; a search by name that switches to the found
// player's group and scrolls to the row once it is loaded; gold, diamonds
// and the recharge button. Touching a row opens the player action menu.
#pragma once

#include <deque>
#include <string>

#include "net/socket/qorRequestSerial.h"
#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/pvp/KRankFrame.h"
#include "ui/pvp/KRankPages.h"

class AbstractData;
class KUiListBox;

namespace engine {
class EditBox;
class MenuItem;
class Node;
class Object;
}  // namespace engine

class KPvpLadderRankLayer : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "KPvpLadderRankLayer";
    static constexpr int kMainLadder = 102;
    static constexpr int kMainArena = 101;
    static constexpr int kGroups = 3;

    // Null when init fails.
    static KPvpLadderRankLayer* create();
    KPvpLadderRankLayer();
    ~KPvpLadderRankLayer() override;

    bool init() override;
    // The handlers of 102 and 101; the role's name searched for.
    void onEnter() override;
    void onExit() override;
    // Pages asked for as the list nears its end; the gold and diamonds refreshed.
    void update(float dt) override;

    void setNetProtocolCallback(bool on);
    bool netProtocolCallback(AbstractData* message);

    static void sLADDER_RequestLadderRanking(int group, int start, int count);
    // The search goes out marked to wait for its reply; what its answers will name.
    static qorRequestSerial sLADDER_RequestLadderRankingByName(const char* name);

    void onClickExitButton(engine::Object* sender);
    void onClickBackButton(engine::Object* sender);
    void onClickPayButton(engine::Object* sender);
    void onClickFindPlayerButton(engine::Object* sender);
    void onClickGroupListItem(engine::Object* sender);
    void onClickRankListItem(engine::Object* sender);

    void initUiGroupList();
    void initUiRankTitle();
    static int getRankTitleWidth(int column);
    // One row; the extra text is not shown. Null when a part cannot be made.
    engine::MenuItem* createRankListItem(int rank, int change, const std::string& name,
                                         const std::string& level, const std::string& power,
                                         const std::string& guild, const std::string& extra);
    void initUiMyRank();
    void updateUiInfo();
    void setRankListItemHighlight(int index);
    void locateFindRank();

    KUiListBox* getRankList() const { return m_tParts.rankList; }
    KUiListBox* getGroupList() const { return m_tParts.sideList; }
    engine::EditBox* getSearchBox() const { return m_tParts.searchBox; }
    engine::Node* getBackground() const { return m_tParts.background; }
    engine::Node* getOwnStrip() const { return m_tParts.ownStrip; }
    int getSelectedGroup() const { return m_nSelectedGroup; }
    int getRequestedRows() const { return m_tPages.getRequestedRows(); }
    bool isListComplete() const { return m_tPages.isComplete(); }
    int getSearchesOut() const { return static_cast<int>(m_vSearches.size()); }
    int getFindIndex() const { return m_nFindIndex; }
    int getFindGroup() const { return m_nFindGroup; }
    int getOwnGroup() const { return m_nOwnGroup; }
    int getOwnRank() const { return m_nOwnRank; }

  private:
    bool gLADDER_ResponseLadderRanking(AbstractData* message);
    bool gLADDER_ResponseLadderRankingByName(AbstractData* message);
    bool gLADDER_NotifyQuitLadder(AbstractData* message);
    void selectGroup(int group);

    qorFontSetting m_tFontSetting;
    KRankFrame::Parts m_tParts;
    int m_nFindIndex = -1;
    int m_nFindGroup = -1;
    int m_nOwnGroup = -1;
    int m_nOwnRank = -1;
    int m_nSelectedGroup = 0;
    int m_nShownGold = -1;
    int m_nShownDiamonds = -1;
    KRankPages m_tPages;
    struct Search {
        std::string name;
        qorRequestSerial out;
    };
    // The searches out, oldest first. An answer is taken by the search it names (a late one
    // of a search this screen did not send, or of one already answered, by none); as the
    // searches are answered in the order sent, the searches before it are over too.
    std::deque<Search> m_vSearches;
    // Takes the search the message answers off the list with those before it: its name, or
    // false when it answers none.
    bool takeSearch(const AbstractData* message, std::string* name, bool* latest);
    bool m_bRegistered = false;
};
