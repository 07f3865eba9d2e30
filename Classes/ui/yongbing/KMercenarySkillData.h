// The state the mercenary skill screens and the inheritance tab hand to each
// other: the mercenary worked on, the skill slot edited, the skill-learning
// cool-down, the skills a slot can learn, the inheritance pill and the last
// inheritance preview; the requests of those MERCENARY messages and the
// reading of their replies. It registers no handler: each holder passes its
// main type 60 messages to netProtocolCallback first. One object while
// somebody holds it.
#pragma once

#include <string>

#include "DynArray.h"
#include "ui/divine/KSharedData.h"
#include "ui/klib/CD.h"

namespace engine {
class Array;
}
namespace TOVRA {
class Skill;
}
class AbstractData;
class xpYongBingDes;

class KMercenarySkillData : public KSharedData<KMercenarySkillData> {
  public:
    static constexpr int kMainType = 60;
    static constexpr const char* kDoneSound = "sound/yinxiao5.mp3";

    // The giving mercenary's pill (60/46).
    struct PillInfo {
        signed char defaultRate = 0;
        int itemId = -1;
        int needCount = 1;
        std::string desc;  // UTF-8, as sent
    };
    // The last inheritance preview (60/48).
    struct InheritPreviewInfo {
        int veinsLevel = 0;
        int targetVeinsLevel = 0;
        DynArray<int> skillLevels{0};
        DynArray<int> targetSkillLevels{0};
    };

    // The shared object with one more hold for the caller, made (held by the
    // caller alone) when there is none.
    static KMercenarySkillData* retainData() { return retainShared(false); }
    // The shared object while somebody holds it, else null. release() drops a
    // hold; the last one destroys the object (KSharedData).
    static KMercenarySkillData* getData() { return getShared(); }
    ~KMercenarySkillData() override;

    // The reader of the message's sub type (31, 33, 35, 36, 39, 46, 48, 50)
    // and its answer; false for any other message.
    bool netProtocolCallback(AbstractData* message);

    // ---- requests, each waiting for its reply: -1 when nothing was sent,
    // else what the connection's sendRequest answered (1: no connection) ----
    static int sMERCENARY_GetMercenarySkillCd();
    static int sMERCENARY_ResetMercenarySkillCd();
    static int sMERCENARY_GetMercenaryPosSkillList(int merId, int posIdx);
    static int sMERCENARY_LearnMercenarySkill(int merId, int posIdx, int skillId);
    static int sMERCENARY_ReplaceMercenarySkill(int merId, int posIdx, int skillId);
    static int sMERCENARY_GetMercenaryInheritDetail(int merId);
    static int sMERCENARY_GetMercenaryInheritPreview(int merId, int targetMerId, bool useItem);
    static int sMERCENARY_MercenaryInherit(int merId, int targetMerId, bool useItem);

    // ---- replies ----
    // The cool-down starts again from the message's values; false.
    bool gMERCENARY_SendMercenarySkillCd(AbstractData* message);
    // Empties the can-learn list and its selection; for the current mercenary
    // and slot it reads the inflated list, keeping the records read whole; false.
    bool gMERCENARY_SendMercenaryPosSkillList(AbstractData* message);
    // Success plays the sound; a failure shows the server's text; false.
    bool gMERCENARY_MercenarySkillResult(AbstractData* message);
    // The current mercenary's current slot takes the skill, the sound plays
    // and the slot's list is asked for again; any other slot changes nothing; false.
    bool gMERCENARY_MercenarySkillUpdate(AbstractData* message);
    // The present entries replace their slots (entries beyond the slots are
    // read and dropped, absent ones keep their slot); true when the mercenary
    // is held and the block was read whole.
    bool gMERCENARY_SendMercenarySkill(AbstractData* message);
    // Keeps the pill of the current mercenary; true when kept.
    bool gMERCENARY_SendMercenaryInheritDetail(AbstractData* message);
    // Keeps the preview; true.
    bool gMERCENARY_SendMercenaryInheritPreview(AbstractData* message);
    // Shows the server's text, plays the sound on success; true.
    bool gMERCENARY_MercenaryInheritResult(AbstractData* message);

    // ---- queries on the current mercenary ----
    // Its slot count; 0 when it is not held (or the id is negative).
    int getSkillCount() const;
    // Its skill in the slot; null for an empty slot, a slot outside its
    // slots or a mercenary not held.
    TOVRA::Skill* getSkillByPos(int pos) const;
    bool hasSkillInPos(int pos) const { return getSkillByPos(pos) != nullptr; }
    bool hasSkillInCurPos() const { return hasSkillInPos(m_skillPos); }
    // The entry of the can-learn list, or null outside it.
    TOVRA::Skill* getCanLearnSkillByIndex(int index) const;

    KMercenarySkillData(const KMercenarySkillData&) = delete;
    KMercenarySkillData& operator=(const KMercenarySkillData&) = delete;

    KTOVRA::CD m_cd;
    int m_mercenaryId = -1;
    int m_skillPos = -1;
    int m_selectIndex = -1;
    engine::Array* m_canLearnSkills;  // of TOVRA::Skill, retained
    InheritPreviewInfo m_inheritPreview;
    PillInfo m_pillInfo;
    bool m_isUsePill = false;
    int m_targetMercenaryId = -1;

  private:
    friend class KSharedData<KMercenarySkillData>;
    KMercenarySkillData();
    // The role's mercenary of the current id, walked as the role keeps them.
    xpYongBingDes* currentMercenary() const;
};
