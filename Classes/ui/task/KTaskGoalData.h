// Game targets: long-running goals with awards, grouped by main type (one tab
// each) and sub type (one row each, a chain of goals), as the login record
// names them, with the open tab and row.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"

class AbstractData;
class DataInputStream;

class KTaskGoalData : public engine::Object {
  public:
    class Award {
      public:
        virtual ~Award() = default;
        virtual int getId() const { return m_nId; }
        virtual void setId(int id) { m_nId = id; }
        virtual int getIconId() const { return m_nIconId; }
        virtual void setIconId(int iconId) { m_nIconId = iconId; }
        virtual int getCount() const { return m_nCount; }
        virtual void setCount(int count) { m_nCount = count; }
        virtual std::string getDes() const { return m_strDes; }
        virtual void setDes(const std::string& text) { m_strDes = text; }
        // Id, icon id, description, count; false when it ran past the end.
        bool load(DataInputStream* in);

      private:
        int m_nId = -1;
        int m_nIconId = 0;
        int m_nCount = 0;
        std::string m_strDes;
    };

    // One goal. Status 0: not met; 1: met, the award is ready; above 1: done.
    struct Goal {
        int mainType = 0;
        std::string mainTypeName;
        int status = 0;
        int id = -1;
        std::string condition;
        int unused = 0;
        int subType = 0;
        std::string title;
        std::string des;
        std::vector<Award> awards;

        // One goal record; false when it ran past the end.
        bool load(DataInputStream* in);
    };

    class SubTypeData {
      public:
        int type = -1;
        std::vector<Goal> goals;

        // The goal of that id, or null.
        Goal* getGoal(int id);
        // The first goal with an id of 0 or more and status 0 or 1, or null.
        Goal* getCurGoal();
    };

    class MainTypeData {
      public:
        int type = -1;
        std::string name;
        std::string note;
        std::vector<SubTypeData> subTypes;
        int selectedSubType = -1;

        const std::string& getName() const { return name; }
        std::vector<int> getSubTypes() const;
        SubTypeData* getSubTypeData(int subType);
        SubTypeData* getSelectedSubTypeData() { return getSubTypeData(selectedSubType); }
        // Selects the sub type only when it is listed.
        void setSelectedSubType(int subType);
        int getSelectedSubTypeIndex() const;
        // Rows whose current goal has its award ready move to the front in
        // the order found (the rows they pass may change places); then the
        // first row with a current goal is selected (none: kept).
        void sortSubTypeForTakeAward();
    };

    // The heads-up layer's function icon that opens the goal screen.
    static constexpr int kGoalFuncId = 306;
    static constexpr int kPlayerMainType = 21;

    // The one data object; made at first use, when it starts listening for
    // status changes.
    static KTaskGoalData* shareData();
    // Empties the list and forgets the selection (a fresh start, for tests).
    static void resetShared();

    // On: the status handler for the player messages at priority 0; off:
    // exactly that handler is removed.
    void registerReceiveCallback(bool on);
    // Takes 21/121 (a goal's status changed); anything else is passed on.
    bool onReceiveData(AbstractData* message);
    // Sets the status of the goal the change names and shows its text as a
    // floating notice; a goal that became ready lights badge 306 on the open
    // heads-up layer. An unknown main type, sub type or goal changes nothing.
    void gPLAYER_ChangeGameTargetStatus(void* message);
    // Asks for the award of the goal (21/122, main type and goal id; the sub
    // type is not sent), waiting for a reply.
    void sPLAYER_GetGameTargetPrize(int mainType, int subType, int goalId);
    // sortSubTypeForTakeAward of every main type.
    void sortSubTypeForTakeAward();

    // Reads the goal block: an int16 count and that many goal records, grouped
    // by main type and sub type in the order they first appear; a new main
    // type selects the sub type of its first goal. The list is emptied first;
    // a negative count reads nothing and the list stops at the first record
    // that ran past the end. The selected main type is kept when still
    // listed, else it becomes the first one. A null stream reads nothing.
    void loadGoalWithData(DataInputStream* in);
    // Reads the note block: an int16 count of (main type, note) pairs; a pair
    // for a main type not listed is dropped. Stops at the first pair that ran
    // past the end.
    void loadNoteWithData(DataInputStream* in);

    std::vector<int> getMainTypes() const;
    MainTypeData* getMainTypeData(int mainType);
    int getSelectedMainType() const { return m_nSelectedMainType; }
    MainTypeData* getSelectedMainTypeData() { return getMainTypeData(m_nSelectedMainType); }
    // Selects the main type only when it is listed.
    void setSelectedMainType(int mainType);
    int getSelectedMainTypeIndex() const;
    // The current goal of the selected sub type of the selected main type, or null.
    Goal* getSelectedGoal();
    // True when any goal has status 1.
    bool hasAward() const;

  private:
    KTaskGoalData();

    std::vector<MainTypeData> m_vMainTypes;
    int m_nSelectedMainType = -1;
};
