/*
 * Turns server records into the state of a player on the map and walks its figure between
 * positions. load and update parse the stream into a local Record through readRecord and then
 * apply it; load takes the long form with name, sex and spouse, update the short one. Sex and job
 * have to be in their fields before applyLook and setEffectType run, because the look ids are
 * computed from them. lineMoveTo sets up a straight walk, and repeated lineMoveRun calls carry it
 * out by changing the pixel position.
 */
#include "ui/battle/qorNetPlayer.h"

#include "DataInputStream.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorAppAni.h"
#include "qor/sptMap/qorLineMove.h"

namespace TOVRA {

// One record as read, before anything of it is applied.
struct qorNetPlayer::Record {
    Reserved reserved;
    short mapId = 0;
    int mirrorId = 0;
    short x = 0, y = 0;
    signed char state = 0, level = 0, alignment = 0, job = 0, sex = 0;
    std::string name, line1, line2, spouse, lastText;
    short hp = 0, mp = 0, maxHp = 0, maxMp = 0;
    short looks[5] = {0, 0, 0, 0, 0};
    signed char palettes[5] = {0, 0, 0, 0, 0};
    int petId = 0;
    signed char marriageRole = -1;
    int flags = 0;
};

qorNetPlayer* qorNetPlayer::create() {
    qorNetPlayer* player = new qorNetPlayer();
    player->autorelease();
    return player;
}

qorNetPlayer::qorNetPlayer() {
    m_cClassType = kOtherPlayer;
    // No map and no mirror yet, so a first load with real ids places the player directly instead
    // of adding a way point.
    m_sMapId = -1;
    m_nMirrorId = -1;
}

qorNetPlayer::~qorNetPlayer() {
    // Pairs with the reference taken through assignRetained; null when no walker was ever made.
    if (m_pLineMove != nullptr) m_pLineMove->release();
}

// Reads in exact stream order, so values that are not kept are still read: leaving one out would
// shift the fields after it. With full false the two long blocks are skipped and their members
// keep the Record defaults. Running past the end is checked once, after the last read.
bool qorNetPlayer::readRecord(DataInputStream* in, bool full, Record& r) {
    r.reserved.byte1 = in->readByte();
    r.reserved.byte2 = in->readByte();
    r.mapId = in->readShort();
    r.mirrorId = in->readInt();
    r.x = in->readShort();
    r.y = in->readShort();
    r.state = in->readByte();
    r.level = in->readByte();
    r.alignment = in->readByte();
    r.job = in->readByte();
    if (full) {
        r.name = in->readString();
        r.sex = in->readByte();
        r.reserved.byte13 = in->readByte();
        r.line1 = in->readString();
        r.reserved.int15 = in->readInt();
        in->readInt();
        r.line2 = in->readString();
    }
    r.hp = in->readShort();
    r.mp = in->readShort();
    r.maxHp = in->readShort();
    r.maxMp = in->readShort();
    for (int i = 0; i < 5; ++i) {
        r.looks[i] = in->readShort();
        r.palettes[i] = in->readByte();
    }
    r.reserved.byte32 = in->readByte();
    r.petId = in->readInt();
    in->readString();
    in->readByte();
    in->readByte();
    in->readInt();
    in->readByte();
    if (full) {
        r.spouse = in->readString();
        r.marriageRole = in->readByte();
    }
    r.flags = in->readInt();
    r.reserved.byte42 = in->readByte();
    r.lastText = in->readString();
    return !in->isOverRead();
}

// The five pairs come as helmet, clothes, weapon, shield, ride. The first four type setters go
// through resIdTrans, which reads m_nSex and m_nJob, so the record's job must be stored before
// this runs.
void qorNetPlayer::applyLook(const Record& r) {
    setHelmetType(r.looks[0]);
    setHelmetPalette(r.palettes[0]);
    setClothesType(r.looks[1]);
    setClothesPalette(r.palettes[1]);
    setWeaponType(r.looks[2]);
    setWeaponPalette(r.palettes[2]);
    setShieldType(r.looks[3]);
    setShieldPalette(r.palettes[3]);
    setRideType(r.looks[4]);
    setRidePalette(r.palettes[4]);
}

void qorNetPlayer::applyTail(const Record& r) {
    // Only -1 acts here and takes the pet away; another id leaves the current pet as it is.
    if (r.petId == -1) setUsedPet(nullptr);
    m_nRecordFlags = r.flags;
    // This bit overrides the record's own state, so applyTail has to follow updateState(r.state):
    // flags 6 contain bit 4 and end in state 6, flags 3 do not.
    if ((r.flags & 4) != 0) updateState(6);
    m_tReserved = r.reserved;
    m_strThirdText = r.lastText;
}

bool qorNetPlayer::load(DataInputStream* in) {
    if (in == nullptr) return false;
    Record r;
    if (!readRecord(in, true, r)) return false;
    m_bActive = true;
    m_bAniChanged = true;
    setWayPointMode(2);
    // On the same map and mirror the pixel position stays and the point is queued. Otherwise the
    // position is set outright, since the old one belongs to another map.
    if (m_sMapId == r.mapId && m_nMirrorId == r.mirrorId) {
        addWayPoint(r.x, r.y);
    } else {
        resetUsedPetPos();
        m_sMapId = r.mapId;
        m_sPixelX = r.x;
        m_sPixelY = r.y;
    }
    m_nMirrorId = r.mirrorId;
    updateState(r.state);
    m_nLevel = r.level;
    m_cKindFlags = kKindShowLevel;
    m_cCamp = r.alignment;
    m_nJob = r.job;
    m_strName = String(r.name);
    m_nSex = r.sex;
    m_strFuncName = String(r.line1);
    m_strSecondText = String(r.line2);
    m_nHp = r.hp;
    m_nMp = r.mp;
    m_nMaxHp = r.maxHp;
    m_nMaxMp = r.maxMp;
    // The qualified calls bypass the override below, whose copies into the fields were already
    // made above.
    qorBattleUnit::setAttribute(kAttrHp, r.hp);
    qorBattleUnit::setAttribute(kAttrMaxHp, r.maxHp);
    qorBattleUnit::setAttribute(kAttrMp, r.mp);
    qorBattleUnit::setAttribute(kAttrMaxMp, r.maxMp);
    qorBattleUnit::setAttribute(kAttrLevel, r.level);
    applyLook(r);
    setEffectType();
    m_strSpouseText = r.spouse;
    m_nMarriageRole = r.marriageRole;
    // -1 adds no suffix; 0 makes the text read as the wife of the named spouse, another value as
    // the husband.
    if (m_nMarriageRole != -1) m_strSpouseText += qorUtil::atu_rtStr(m_nMarriageRole == 0 ? "的老婆" : "的老公");
    applyTail(r);
    go(0, 0);
    // A new walker replaces the previous one, so a walk begun before this record is dropped.
    assignRetained(m_pLineMove, qorLineMove::create());
    return true;
}

bool qorNetPlayer::update(DataInputStream* in) {
    if (in == nullptr) return false;
    Record r;
    if (!readRecord(in, false, r)) return false;
    if (r.x != m_sPixelX && r.y != m_sPixelY) lineMoveTo(r.x, r.y);
    if (m_sMapId == r.mapId && m_nMirrorId == r.mirrorId) {
        addWayPoint(r.x, r.y);
        // Keeps at most the five newest points. The index moves down with the list so that it
        // still names the same point: with six points and index 3, removing the first makes it
        // index 2.
        if (getWayPointCount() > 5) {
            m_pWayPoints->removeElementAt(0);
            if (m_nWayPointIndex > 0) --m_nWayPointIndex;
        }
    } else {
        m_sMapId = r.mapId;
        m_nMirrorId = r.mirrorId;
        // Points of the old map are useless on the new one; list and index are reset together so
        // that the index cannot refer into a list that is gone.
        m_pWayPoints = SmartPointer<Vector<int> >();
        m_nWayPointIndex = 0;
        m_sPixelX = r.x;
        m_sPixelY = r.y;
        resetUsedPetPos();
        go(0, 0);
    }
    updateState(r.state);
    m_nLevel = r.level;
    m_cKindFlags = kKindShowLevel;
    m_cCamp = r.alignment;
    m_nJob = r.job;
    m_nHp = r.hp;
    m_nMp = r.mp;
    m_nMaxHp = r.maxHp;
    m_nMaxMp = r.maxMp;
    // The short record carries no sex, so the looks use the m_nSex already stored; r.sex is merely
    // the default 0 here.
    applyLook(r);
    setEffectType();
    applyTail(r);
    return true;
}

void qorNetPlayer::sceneNetPlayerShow() {
    // The role animation is built from the base class's job field, so m_nJob is copied there
    // first; the record must have been loaded by then.
    setNetPlayerJob(m_nJob);
    createAnimatePlayerByRole();
}

void qorNetPlayer::setAttribute(int key, int value) {
    qorBattleUnit::setAttribute(key, value);
    // Copies the value into the field behind the matching getter, so table and getters agree.
    // Alignment, job and sex are narrowed to 8 bits and hold -128 to 127 only.
    switch (key) {
        case kAttrMaxHp: m_nMaxHp = value; break;
        case kAttrMaxMp: m_nMaxMp = value; break;
        case kAttrHp: m_nHp = value; break;
        case kAttrMp: m_nMp = value; break;
        case kAttrAlignment: m_cCamp = static_cast<signed char>(value); break;
        case kAttrJob: m_nJob = static_cast<signed char>(value); break;
        case kAttrSex: m_nSex = static_cast<signed char>(value); break;
        case kAttrLevel: m_nLevel = value; break;
        default: break;
    }
}

void qorNetPlayer::lineMoveTo(int x, int y) {
    if (m_pLineMove == nullptr) assignRetained(m_pLineMove, qorLineMove::create());
    qorPath path;
    // The walk starts from the current pixel position, so a new target given in mid-walk continues
    // from where the player stands.
    path.push_back(qorPoint2D<short>(m_sPixelX, m_sPixelY));
    path.push_back(qorPoint2D<short>(static_cast<short>(x), static_cast<short>(y)));
    if (m_pCartoonPlayer != nullptr) {
        // Animation 2 accompanies the walk until lineMoveRun puts back 0 at its end; it is not set
        // again when already selected.
        if (m_pCartoonPlayer->getAnimateIndex() != 2) m_pCartoonPlayer->setAnimateIndex(2);
        m_pCartoonPlayer->setScaleX(qorAppAni::getScaleX(qorAppAni::getDirX(m_sPixelX, static_cast<float>(x)),
                                                         m_pCartoonPlayer->getScaleX()));
    }
    m_pLineMove->setPath(path);
}

void qorNetPlayer::lineMoveRun() {
    if (m_pLineMove == nullptr || m_pLineMove->getIsFinish()) return;
    engine::Point point;
    m_pLineMove->move(&point);
    // The cast drops the fraction: a step to 12.9 shows the player at 12.
    m_sPixelX = static_cast<short>(point.x);
    m_sPixelY = static_cast<short>(point.y);
    if (m_pLineMove->getIsFinish() && m_pCartoonPlayer != nullptr) m_pCartoonPlayer->setAnimateIndex(0);
}

void qorNetPlayer::prefetchWalk(int depth) const {
    if (depth == 0) {
        // The node's parent and position, the pixel point, the walker.
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
        __builtin_prefetch(&m_sPixelX);
        __builtin_prefetch(&m_pLineMove);
    } else if (depth == 1) {
        // Reads the pointer itself from the player, hence the earlier depth 0 call. A null walker
        // does no harm, as a prefetch is only a hint and does not fault.
        __builtin_prefetch(m_pLineMove);
        __builtin_prefetch(reinterpret_cast<const char*>(m_pLineMove) + 64);
    }
}

// Look ids run in nines by job, first for sex 1, then for sex 0. With job 2, id 36 becomes 38 for
// sex 1 and 47 for sex 0. An id of -1 stays -1 for weapon and shield, but for other kinds it means
// the basic look: clothes -1, job 2, sex 0 give 0 + 9 + 2 = 11. A job outside 0 to 8 or another
// sex gives -1.
short qorNetPlayer::resIdTrans(short id, int kind) const {
    if (id == -1) {
        if (kind == 0 || kind == 1) return -1;
        id = 0;
    }
    if (m_nJob < 0 || m_nJob > 8) return -1;
    if (m_nSex == 1) return static_cast<short>(id + m_nJob);
    if (m_nSex == 0) return static_cast<short>(id + 9 + m_nJob);
    return -1;
}

// Same numbering as resIdTrans from a base of 0: job 4 gives 4 for sex 1 and 13 for sex 0. With a
// job or sex out of range the slot keeps its former value.
void qorNetPlayer::setEffectType() {
    if (m_nJob < 0 || m_nJob > 8) return;
    if (m_nSex == 1) m_sValues[kEffectSlot] = m_nJob;
    if (m_nSex == 0) m_sValues[kEffectSlot] = static_cast<short>(9 + m_nJob);
}

}  // namespace TOVRA
