// The daily routine: the entries the login record names (recurring
// activities with their opening level and texts), the entry whose
// description is shown, and whether an entry opened at the role's level
// since the routine screen was last opened.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"

class DataInputStream;

class KRoutineData : public engine::Object {
  public:
    // One routine entry; the list holds copies.
    class ItemData {
      public:
        ItemData() = default;
        ItemData(const ItemData&) = default;
        ItemData& operator=(const ItemData&) = default;
        virtual ~ItemData() = default;

        virtual int getId() const { return m_nId; }
        virtual void setId(int id) { m_nId = id; }
        virtual std::string getName() const { return m_strName; }
        virtual void setName(const std::string& name) { m_strName = name; }
        virtual int getIconId() const { return m_nIconId; }
        virtual void setIconId(int iconId) { m_nIconId = iconId; }
        // The role level from which the entry is available.
        virtual int getActiveLevel() const { return m_nActiveLevel; }
        virtual void setActiveLevel(int level) { m_nActiveLevel = level; }
        virtual std::string getTimeDes() const { return m_strTimeDes; }
        virtual void setTimeDes(const std::string& text) { m_strTimeDes = text; }
        virtual std::string getItemDes() const { return m_strItemDes; }
        virtual void setItemDes(const std::string& text) { m_strItemDes = text; }
        virtual std::string getAwardDes() const { return m_strAwardDes; }
        virtual void setAwardDes(const std::string& text) { m_strAwardDes = text; }

        // Reads one record of the routine block: an unused int32, name, icon
        // id, active level, the three texts and the int8 id. False when it ran
        // past the end of the stream (or the stream is null).
        bool initWithData(DataInputStream* in);

      private:
        int m_nId = -1;
        std::string m_strName;
        int m_nIconId = 0;
        int m_nActiveLevel = 0;
        std::string m_strTimeDes;  // UTF-8, as the server sends them
        std::string m_strItemDes;
        std::string m_strAwardDes;
    };

    // The heads-up layer's function icon that opens the routine screen.
    static constexpr int kRoutineFuncId = 302;

    static KRoutineData* shareData();

    ~KRoutineData() override = default;

    // The list itself: changes made through it are the data's.
    virtual std::vector<ItemData>& getItemDatas() { return m_vItems; }
    virtual int getSelectedItemId() const { return m_nSelectedItemId; }
    // Selects the entry of the id; an id no entry has changes nothing.
    virtual void setSelectedItemId(int id);
    // Reads the routine block: an int16 count and that many records. The list
    // is emptied first; a negative count reads nothing and the list stops at
    // the first record that ran past the end. In review mode the entry of id 0
    // is not kept. The selection is kept when the new list holds it, else it
    // becomes the first entry's id. A null stream reads nothing.
    void loadItemWithData(DataInputStream* in);
    // The entry of that id, or null.
    ItemData* getItemData(int id);
    // The ids in list order.
    std::vector<int> getItemIds() const;
    // The selected entry, or null.
    ItemData* getSelectedItemData();
    // True when some entry opens exactly at the role's level.
    bool hasItemActiveLevelMatchRoleLevel() const;
    // After the role's level changed: when an entry opens at the new level,
    // sets the notify flag and lights the routine icon's badge on the open
    // heads-up layer.
    void NotifyRoleLevelChanged();

    virtual bool getNotifyFlag() const { return m_bNotifyFlag; }
    virtual void setNotifyFlag(bool flag) { m_bNotifyFlag = flag; }

  private:
    KRoutineData() = default;

    std::vector<ItemData> m_vItems;
    int m_nSelectedItemId = -1;
    bool m_bNotifyFlag = false;
};
