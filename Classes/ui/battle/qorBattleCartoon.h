// One parsed movie record: the unit of battle playback. The records come in
// movie lists (an int32 count, then an int16 length before each record); a
// stored round carries one such list with the unit statuses of its round.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "lib/brewlib/DynArray.h"

class DataInputStream;

namespace engine {
class Array;
}

namespace TOVRA {

class qorBattleUI;
class qorBattleUnit;

class qorBattleCartoon : public engine::Object {
  public:
    enum Kind {
        kMoveTo = 0,
        kAttack = 1,
        kMoveBack = 2,
        kUseSkill = 3,
        kUseItem = 4,
        kChangeProperty = 5,
        kFlyString = 6,
        kHurt = 7,
        kDie = 8,
        kBattleResult = 9,
        kRunaway = 10,
        kBuffChg = 11,
        kRevive = 12,
        kShowInfo = 13,
        kSummonBu = 15,
        kStatusReport = 20,
        kPause = 21
    };

    static qorBattleCartoon* create(qorBattleUI* ui);
    qorBattleCartoon() = default;
    ~qorBattleCartoon() override;

    // The cartoon of one record, or null: a status report (applied at once),
    // an unknown kind, a record whose subject must be found and is not, or a
    // record that reads past its own bytes (then nothing of it is applied).
    static qorBattleCartoon* parseBattleMovie(qorBattleUI* ui, const DynArray<signed char>& record);
    // The records of a movie list, in order. A negative length, or a count or
    // length beyond the bytes left, ends the list there.
    static std::vector<DynArray<signed char> > splitMovieList(const DynArray<signed char>& movies);

    virtual int getSkillID() const { return m_nSkillId; }
    virtual void setSkillID(int id) { m_nSkillId = id; }
    virtual const std::string& getSkillName() const { return m_strSkillName; }
    virtual void setSkillName(const std::string& name) { m_strSkillName = name; }
    virtual signed char getSkillJob() const { return m_cSkillJob; }
    virtual void setSkillJob(signed char job) { m_cSkillJob = job; }

    // The target unit at index i (null where its id matched no unit).
    qorBattleUnit* getTarget(int i) const { return m_targets[static_cast<size_t>(i)]; }
    int getTargetCount() const { return static_cast<int>(m_targets.size()); }

    qorBattleUI* m_pBattleUI = nullptr;
    int m_nKind = 0;
    qorBattleUnit* m_pActor = nullptr;
    std::vector<qorBattleUnit*> m_targets;  // non-null entries retained
    std::vector<int> m_targetIds;
    int m_nHeadValue1 = 0;
    int m_nHeadValue2 = 0;
    std::string m_strText;
    int m_nFlyValue = 0;
    signed char m_nFlyType = 0;
    bool m_bCritical = false;
    signed char m_nFlyStyle = 0;
    signed char m_nHurtFlag = 0;
    bool m_bWin = false;
    bool m_bBuffAdd = false;
    bool m_bBuffFlag2 = false;
    int m_nBuffId = 0;
    std::string m_strBuffText;
    int m_nBuffIconId = 0;
    std::vector<signed char> m_propertyIds;
    std::vector<int> m_propertyValues;

    qorBattleCartoon(const qorBattleCartoon&) = delete;
    qorBattleCartoon& operator=(const qorBattleCartoon&) = delete;

  private:
    int m_nSkillId = 0;
    std::string m_strSkillName;
    signed char m_cSkillJob = 0;

    static void readBattleMovieBaseInfo(qorBattleUI* ui, DataInputStream* in, qorBattleCartoon* cartoon, int kind);
    // False for a negative count or one beyond the bytes left.
    static bool readBattleMovieTarget(qorBattleUI* ui, DataInputStream* in, qorBattleCartoon* cartoon);
    static qorBattleCartoon* parseBody(qorBattleUI* ui, DataInputStream* in, int kind, bool& subjectNeeded);
    static bool parseStatusReportMovie(qorBattleUI* ui, DataInputStream* in);
};

// One stored round of a whole battle.
class qorBattleRound : public engine::Object {
  public:
    // One stored round read from the stream, autoreleased; null when the
    // round is cut, has a negative count or a movie length past the data.
    static qorBattleRound* create(DataInputStream* stream);
    // Inflates the stored battle and appends up to count rounds to out; the
    // first bad round ends the battle there. The number appended.
    static int readStoredBattle(const DynArray<signed char>& battleBytes, int count, engine::Array* out);

    int m_nBattleId = 0;
    short m_nRound = 0;
    std::vector<int> m_ids;
    std::vector<int> m_statuses;
    std::vector<int> m_stealSkills;
    DynArray<signed char> m_movies;
    bool m_bOver = false;
    signed char m_nMedicalCureWait = 0;
};

}  // namespace TOVRA
