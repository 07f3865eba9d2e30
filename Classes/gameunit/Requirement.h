// One goal of a task (kill, gather, wait out a time, reach a level, ...),
// read from the requirement record; describes itself for the task screens.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "lib/brewlib/DynArray.h"
#include "lib/brewlib/SmartPointer.h"

class DataInputStream;

namespace TOVRA {

class GameItem;

class Requirement : public engine::Object {
  public:
    static Requirement* create();
    Requirement() = default;
    ~Requirement() override;

    // Reads one requirement record: id, kind, state and the kind's fields
    // (none for kinds 3, 5 and unknown ones). True when read whole.
    bool load(DataInputStream* in);
    bool load(SmartPointer<DataInputStream>& in);
    // The requirement as load reads it; a timed goal writes its remaining
    // seconds as the limit.
    DynArray<signed char> toByte();

    // The line of the task list and dialog (UTF-8).
    std::string getDesc();
    // Hours, minutes and seconds left of a timed goal ("1小时2分5秒"); empty
    // when no time is left.
    std::string getTimeString();
    // Seconds since the record was read for a timed goal (kind 7), else -1.
    int getPassTime() const;
    // The limit (done count) minus the seconds passed is 0 or less.
    bool checkTime() const;
    // A timed goal becomes finished once its time is up; state is 3.
    bool isFinished();

    // Kinds 2 and 6: the item concerned (make id, icon id, name), or null.
    GameItem* getItem() const { return m_pItem; }

    int m_nId = 0;
    int m_nCamp = 0;
    int m_nDoneCount = 0;
    int m_nTargetCount = 0;
    short m_nX = -1;
    short m_nY = -1;
    short m_nMapId = -1;
    int m_nTargetId = 0;
    signed char m_cState = 2;
    signed char m_cKind = 0;
    std::string m_strTargetName;
    std::string m_strActionText;
    std::string m_strPlaceText;
    std::string m_strText;
    int m_nValueK = 0;
    int m_nValueM = -1;
    // Kind 7: wall seconds of the engine clock when the record was read.
    int m_nStartTime = 0;

  private:
    // The record's fields, read or written (RecordReader, RecordWriter).
    template <typename Io>
    void transfer(Io& io);
    // A new item of the goal (retained), no icon download.
    void makeItem(int makeId, int iconId, const std::string& name);
    // " [done/target]".
    std::string countText() const;

    GameItem* m_pItem = nullptr;  // retained
};

}  // namespace TOVRA
