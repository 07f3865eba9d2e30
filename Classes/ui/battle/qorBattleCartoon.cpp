/*
 * Turns the bytes of battle playback into objects. A movie list is cut into records by
 * splitMovieList, and parseBattleMovie makes one cartoon of a record, with parseBody choosing the
 * fields by the leading kind byte. Stored battles are inflated and read round by round, each round
 * keeping its movie list as raw bytes. The readers check a count or length against the bytes left
 * before they allocate, and ask isOverRead after a run of reads. Cartoons and rounds are
 * autoreleased as soon as they exist, so an early null return needs no cleanup.
 */
#include "ui/battle/qorBattleCartoon.h"

#include <algorithm>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "qor/base/qorUtil.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/battle/qorBattleUnit.h"

namespace TOVRA {

namespace {

// A data stream over a copy of the bytes.
struct OwnStream {
    // A null array is replaced by an empty one, so null input behaves like input with no bytes:
    // the first read runs over and the caller refuses it. The member in is destroyed with this
    // struct, so nothing else may delete it.
    explicit OwnStream(const DynArray<signed char>& bytes)
        : data(bytes.isNull() ? DynArray<signed char>(0) : bytes),
          in(data),
          stream(&in, false) {}
    // The order of these three members matters: each is built from the one before it, and they are
    // destroyed in reverse. Moving stream or in above data would use an object that is not yet
    // built.
    DynArray<signed char> data;
    ByteArrayInputStream in;
    DataInputStream stream;
};

}  // namespace

// The result is autoreleased, so a caller that keeps it must retain it. The ui pointer is stored
// without a retain.
qorBattleCartoon* qorBattleCartoon::create(qorBattleUI* ui) {
    qorBattleCartoon* cartoon = new qorBattleCartoon();
    cartoon->m_pBattleUI = ui;
    cartoon->autorelease();
    return cartoon;
}

// Balances the retains made in readBattleMovieTarget. The actor is not released, because
// readBattleMovieBaseInfo stores it without retaining it.
qorBattleCartoon::~qorBattleCartoon() {
    for (qorBattleUnit* unit : m_targets) {
        if (unit != nullptr) unit->release();
    }
}

// Reads the head shared by most kinds, after the kind byte has been taken: two shorts, then the
// actor's id as an int. An id that matches no unit leaves m_pActor null; whether that matters is
// decided in parseBattleMovie.
void qorBattleCartoon::readBattleMovieBaseInfo(qorBattleUI* ui, DataInputStream* in, qorBattleCartoon* cartoon,
                                               int kind) {
    cartoon->m_nKind = kind;
    cartoon->m_nHeadValue1 = in->readShort();
    cartoon->m_nHeadValue2 = in->readShort();
    const int actorId = in->readInt();
    cartoon->m_pActor = ui != nullptr ? ui->findBattleUnit(actorId) : nullptr;
}

bool qorBattleCartoon::readBattleMovieTarget(qorBattleUI* ui, DataInputStream* in, qorBattleCartoon* cartoon) {
    const int count = in->readByte();
    // Each id takes 4 bytes, so with 10 bytes left a count of 2 passes and 3 is refused before
    // anything is sized by it.
    if (count < 0 || count > in->available() / 4) return false;
    // Both vectors get their full size first, so index i means the same target in each. An id
    // without a unit keeps its place, with a null unit beside it.
    cartoon->m_targets.assign(static_cast<size_t>(count), nullptr);
    cartoon->m_targetIds.assign(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        const int id = in->readInt();
        cartoon->m_targetIds[static_cast<size_t>(i)] = id;
        qorBattleUnit* unit = ui != nullptr ? ui->findBattleUnit(id) : nullptr;
        if (unit != nullptr) unit->retain();
        cartoon->m_targets[static_cast<size_t>(i)] = unit;
    }
    return true;
}

// The ids come as one block and the statuses as a second, so a pair takes 8 bytes in total: 20
// bytes left allow a count of 2. Nothing is passed to the UI until both blocks are read, so a cut
// report changes no pet.
bool qorBattleCartoon::parseStatusReportMovie(qorBattleUI* ui, DataInputStream* in) {
    const int count = in->readInt();
    if (count < 0 || count > in->available() / 8) return false;
    std::vector<int> ids(static_cast<size_t>(count));
    std::vector<int> statuses(static_cast<size_t>(count));
    for (int& id : ids) id = in->readInt();
    for (int& status : statuses) status = in->readInt();
    if (in->isOverRead()) return false;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ui != nullptr) ui->SetPetStatus(ids[i], statuses[i]);
    }
    return true;
}

// Fills a new cartoon with the fields of its kind, in the order they lie in the record. Reads
// whose result is dropped must stay, since they move the stream on to the next field.
// subjectNeeded starts true and is cleared by the kinds that may be played without a known actor;
// users of those must expect m_pActor to be null. A kind without a case, such as kPause, gives
// null.
qorBattleCartoon* qorBattleCartoon::parseBody(qorBattleUI* ui, DataInputStream* in, int kind, bool& subjectNeeded) {
    subjectNeeded = true;
    qorBattleCartoon* c = create(ui);
    switch (kind) {
        case kMoveTo:  // parseMoveToMovie
            readBattleMovieBaseInfo(ui, in, c, kind);
            if (!readBattleMovieTarget(ui, in, c)) return nullptr;
            break;
        case kAttack:  // parseAttackMovie
            readBattleMovieBaseInfo(ui, in, c, kind);
            if (!readBattleMovieTarget(ui, in, c)) return nullptr;
            // These four one-byte reads only step over fields to reach the skill id.
            in->readByte();
            in->readBoolean();
            in->readByte();
            in->readByte();
            c->setSkillID(in->readInt());
            c->setSkillJob(in->readByte());
            c->setSkillName(in->readString());
            break;
        case kMoveBack:  // parseMoveBackMovie
            readBattleMovieBaseInfo(ui, in, c, kind);
            break;
        case kUseSkill:  // parseUseSkillMovie
            readBattleMovieBaseInfo(ui, in, c, kind);
            c->m_strText = in->readString();
            in->readByte();
            in->readByte();
            break;
        case kUseItem:  // parseUseItemMovie
            readBattleMovieBaseInfo(ui, in, c, kind);
            if (!readBattleMovieTarget(ui, in, c)) return nullptr;
            in->readString();
            break;
        case kChangeProperty: {  // parseChangePropertyMovie
            readBattleMovieBaseInfo(ui, in, c, kind);
            const int count = in->readByte();
            // A property is a one-byte id and a four-byte value, 5 bytes together: 12 bytes left
            // allow 2. The two vectors grow in step, so index i pairs an id with its value.
            if (count < 0 || count > in->available() / 5) return nullptr;
            for (int i = 0; i < count; ++i) {
                c->m_propertyIds.push_back(in->readByte());
                c->m_propertyValues.push_back(in->readInt());
            }
            break;
        }
        case kFlyString:  // parseFlyStringMovie
            subjectNeeded = false;
            readBattleMovieBaseInfo(ui, in, c, kind);
            c->m_nFlyValue = in->readInt();
            c->m_nFlyType = in->readByte();
            c->m_bCritical = in->readBoolean();
            c->m_nFlyStyle = in->readByte();
            in->readByte();
            break;
        case kHurt:  // parseHurtMovie
            readBattleMovieBaseInfo(ui, in, c, kind);
            in->readByte();
            c->m_nHurtFlag = in->readByte();
            in->readByte();
            in->readString();
            in->readByte();
            break;
        case kDie:     // parseDieMovie
        // Both kinds have the same layout; m_nKind alone tells them apart afterwards.
        case kRevive:  // parseReviveMovie
            readBattleMovieBaseInfo(ui, in, c, kind);
            in->readBoolean();
            in->readBoolean();
            break;
        case kBattleResult:  // parseEndMovie
            subjectNeeded = false;
            // This record has no actor id after its two shorts, so the shared head reader would
            // eat the bytes that follow. The kind is set here instead.
            c->m_nKind = kind;
            in->readShort();
            in->readShort();
            c->m_bWin = in->readBoolean();
            break;
        case kRunaway:  // parseRunawayMovie
            readBattleMovieBaseInfo(ui, in, c, kind);
            // Shares m_bWin with kBattleResult, so read the flag together with m_nKind.
            c->m_bWin = in->readBoolean();
            break;
        case kBuffChg:  // parseBuffChgMovie
            subjectNeeded = false;
            readBattleMovieBaseInfo(ui, in, c, kind);
            c->m_bBuffAdd = in->readBoolean();
            c->m_bBuffFlag2 = in->readBoolean();
            c->m_nBuffId = in->readInt();
            c->m_strBuffText = in->readString();
            c->m_nBuffIconId = in->readInt();
            break;
        case kShowInfo:  // parseShowInfoMovie
            subjectNeeded = false;
            c->m_nKind = kind;
            in->readShort();
            in->readShort();
            c->m_strText = in->readString();
            // The three ints are not kept, but reading them lets parseBattleMovie notice a record
            // cut off in this part.
            in->readInt();
            in->readInt();
            in->readInt();
            break;
        case kSummonBu:  // parseSummonBuMovie
            subjectNeeded = false;
            readBattleMovieBaseInfo(ui, in, c, kind);
            in->readInt();
            break;
        default:
            return nullptr;
    }
    return c;
}

qorBattleCartoon* qorBattleCartoon::parseBattleMovie(qorBattleUI* ui, const DynArray<signed char>& record) {
    OwnStream own(record);
    DataInputStream* in = &own.stream;
    const int kind = in->readByte();
    // An empty record has no kind byte, and whatever the failed read returned must not be taken
    // for a kind such as 0, kMoveTo.
    if (in->isOverRead()) return nullptr;
    if (kind == kStatusReport) {
        if (!parseStatusReportMovie(ui, in)) engine::log("qorBattleCartoon: dropped a cut status report");
        // Null even on success: the statuses are already applied and there is nothing to play.
        return nullptr;
    }
    bool subjectNeeded = true;
    qorBattleCartoon* cartoon = parseBody(ui, in, kind, subjectNeeded);
    if (cartoon == nullptr) return nullptr;
    // One check after all the fields covers every read in parseBody. The half-filled cartoon is
    // left to the autorelease pool. Bytes left over after the last field are ignored.
    if (in->isOverRead()) {
        engine::log("qorBattleCartoon: dropped a record of kind %d that runs past its bytes", kind);
        return nullptr;
    }
    if (subjectNeeded && cartoon->m_pActor == nullptr) return nullptr;
    return cartoon;
}

std::vector<DynArray<signed char> > qorBattleCartoon::splitMovieList(const DynArray<signed char>& movies) {
    std::vector<DynArray<signed char> > records;
    OwnStream own(movies);
    DataInputStream* in = &own.stream;
    const int count = in->readInt();
    // Every record takes at least its two length bytes.
    if (in->isOverRead() || count < 0 || count > in->available() / 2) {
        // A count of 0 gets here only if the count itself could not be read, as with an empty
        // list, and that is not logged.
        if (count != 0) engine::log("qorBattleCartoon: refused a movie count of %d", count);
        return records;
    }
    for (int i = 0; i < count; ++i) {
        const int length = in->readShort();
        if (in->isOverRead() || length < 0 || length > in->available()) {
            engine::log("qorBattleCartoon: movie list ends at a bad length %d", length);
            // The start of each record depends on the length before it, so nothing after a bad
            // length can be located. The records already cut are still returned.
            break;
        }
        DynArray<signed char> record(length);
        // A length of 0 skips the read and still adds an empty record, which keeps the records in
        // step with the count.
        if (length > 0 && in->readFully(record, 0, length) < 0) break;
        records.push_back(record);
    }
    return records;
}

// ---- stored rounds ----

namespace {

// Reads a count byte and that many ints; 11 bytes left allow at most 2. On refusal, out is left
// unchanged.
bool readList(DataInputStream* in, std::vector<int>& out) {
    const int count = in->readByte();
    if (count < 0 || count > in->available() / 4) return false;
    out.resize(static_cast<size_t>(count));
    for (int& value : out) value = in->readInt();
    return true;
}

}  // namespace

qorBattleRound* qorBattleRound::create(DataInputStream* in) {
    if (in == nullptr) return nullptr;
    qorBattleRound* round = new qorBattleRound();
    round->autorelease();
    round->m_nBattleId = in->readInt();
    round->m_nRound = in->readShort();
    // The lists are read from left to right, and the first refusal stops the rest. Each has its
    // own count and the three are not compared, so code that pairs ids with statuses must check
    // both sizes.
    if (!readList(in, round->m_ids) || !readList(in, round->m_statuses) || !readList(in, round->m_stealSkills)) {
        return nullptr;
    }
    const int length = in->readInt();
    if (in->isOverRead() || length < 0 || length > in->available()) return nullptr;
    round->m_movies = DynArray<signed char>(length);
    if (length > 0 && in->readFully(round->m_movies, 0, length) < 0) return nullptr;
    round->m_bOver = in->readBoolean();
    round->m_nMedicalCureWait = in->readByte();
    // Covers the last two reads, which no length check precedes.
    if (in->isOverRead()) return nullptr;
    return round;
}

// Rounds follow each other with no length between them, so a bad round hides the start of the
// next. With a count of 5 and a cut third round, the log names round 2 and the result is 2. A
// count of 0 or below appends nothing.
int qorBattleRound::readStoredBattle(const DynArray<signed char>& battleBytes, int count, engine::Array* out) {
    if (out == nullptr || battleBytes.isNull()) return 0;
    DynArray<signed char> bytes = battleBytes;
    SmartPointer<DataInputStream> in = qorUtil::getGzipInputStream(bytes);
    if (in.isNull()) {
        engine::log("qorBattleRound: the stored battle does not inflate");
        return 0;
    }
    int read = 0;
    for (; read < count; ++read) {
        qorBattleRound* round = create(in.Ptr());
        if (round == nullptr) {
            engine::log("qorBattleRound: the stored battle ends at a bad round %d", read);
            break;
        }
        out->addObject(round);
    }
    return read;
}

}  // namespace TOVRA
