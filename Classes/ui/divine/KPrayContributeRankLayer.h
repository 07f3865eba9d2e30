// The weekly contribution ranking of temple prayer: a header tile, the rows
// the server sends and, under them, the player's own row built from the role
// and the prayer data.
#pragma once

#include "ui/divine/KPrayData.h"
#include "ui/divine/KPrayRankScreen.h"

class AbstractData;
class qorUiListBox;

namespace engine {
class MenuItem;
}

class KPrayContributeRankLayer : public KPrayRankScreen {
  public:
    static constexpr const char* kName = "KPrayContributeRankLayer";
    static constexpr int kTagRoleInfo = 1 << 24;
    static constexpr int kTagList = 2 << 24;
    static constexpr int kColumns = 7;
    static constexpr float kWidth = 930;
    static constexpr float kHeight = 620;
    static constexpr float kTileWidth = 860;
    static constexpr float kRowHeight = 60;
    static constexpr float kListHeight = 360;

    // Null when the data or a node cannot be made.
    static KPrayContributeRankLayer* create();
    KPrayContributeRankLayer();

    bool init() override;
    // The 104 handler; the ranking, then the player's state asked for.
    void onEnter() override;

    void initUiRoleInfo();
    void initUiRankList();
    engine::Node* createUiRankTile();
    engine::MenuItem* createUiRankItem(const KPrayData::ContributeRankRecord& record, bool own);
    // The own row's record: the role, with the ranks and the summed contribution of the data.
    KPrayData::ContributeRankRecord ownRecord() const;

    // Column widths by index; 0 outside 0 to 6.
    static int getRankTileFieldWidth(int index);

    engine::Node* getRoleInfoNode() const;
    qorUiListBox* getList() const { return m_pList; }

  protected:
    // Takes 104/4 (the own row) and 104/15 (the list); passes on the rest.
    bool onRankMessage(AbstractData* message) override;

  private:
    engine::Node* m_pBox = nullptr;     // a child: the message box background
    qorUiListBox* m_pList = nullptr;    // a child of the box
};
