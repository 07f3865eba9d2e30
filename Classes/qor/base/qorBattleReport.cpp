/*
 * Turns a stored byte report into two messages that replay code can take from the getters. The
 * outer data splits into two length-prefixed blocks: the first is carried unparsed by the init
 * message, the second is opened as a stream of its own for the end message. Both parts must read
 * well before the members are replaced, so a failed load changes nothing. A later successful load
 * deletes the earlier messages, and pointers taken from the getters before it are then no longer
 * valid.
 */
#include "qor/base/qorBattleReport.h"

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "messages/BATTLE.h"

namespace {

// Reads a length-prefixed block: int32 length, then that many bytes. False
// when the length is negative or more than the stream still holds.
bool readBlock(DataInputStream* stream, DynArray<signed char>& block) {
    // The four length bytes must be present before readInt is called.
    if (stream->available() < 4) return false;
    int length = stream->readInt();
    // Checked before the allocation: a length of 10 with 6 bytes left is refused without creating
    // a block of that size.
    if (length < 0 || length > stream->available()) return false;
    block = DynArray<signed char>(length);
    // An empty block is valid and needs no read.
    return length == 0 || stream->readFully(block) == length;
}

}  // namespace

qorBattleReport* qorBattleReport::create() {
    qorBattleReport* report = new qorBattleReport();
    report->autorelease();
    return report;
}

qorBattleReport::~qorBattleReport() {
    delete m_pBattleInit;
    delete m_pBattleEnd;
}

bool qorBattleReport::initWithData(const DynArray<signed char>& bytes) {
    if (bytes.isNull()) return false;
    DynArray<signed char> shared = bytes;
    ByteArrayInputStream* source = new ByteArrayInputStream(shared);
    DataInputStream* stream = new DataInputStream(source, false);
    bool done = initWithData(stream);
    // The reader is deleted before the source it reads from.
    delete stream;
    delete source;
    return done;
}

bool qorBattleReport::initWithData(DataInputStream* stream) {
    if (!ENGINE_ASSERT(stream != nullptr)) return false;
    DynArray<signed char> initBytes;
    DynArray<signed char> endBlock;
    if (!readBlock(stream, initBytes) || !readBlock(stream, endBlock)) {
        engine::log("qorBattleReport: stored report is malformed");
        return false;
    }
    // Reading the end part from its own stream keeps its inner length from reaching past the
    // block.
    ByteArrayInputStream* endSource = new ByteArrayInputStream(endBlock);
    DataInputStream* endStream = new DataInputStream(endSource, false);
    BATTLE_BattleEnd* battleEnd = createBattleEnd(endStream);
    delete endStream;
    delete endSource;
    if (battleEnd == nullptr) {
        engine::log("qorBattleReport: stored battle end block is malformed");
        return false;
    }
    // No failure return follows, so the old pair can go now.
    delete m_pBattleInit;
    delete m_pBattleEnd;
    m_pBattleInit = createBattleInit(initBytes);
    m_pBattleEnd = battleEnd;
    return true;
}

BATTLE_Init* qorBattleReport::createBattleInit(DynArray<signed char>& bytes) {
    BATTLE_Init* init = new BATTLE_Init();
    init->setMainType(24);
    init->setSubType(3);
    init->setBytes(bytes);
    return init;
}

BATTLE_BattleEnd* qorBattleReport::createBattleEnd(DataInputStream* stream) {
    if (!ENGINE_ASSERT(stream != nullptr)) return nullptr;
    // The shortest valid block is 6 bytes, a count and a zero length; 3 battle bytes make it 2 + 4
    // + 3 = 9.
    if (stream->available() < 2) return nullptr;
    short count = stream->readShort();
    DynArray<signed char> battleBytes;
    if (!readBlock(stream, battleBytes)) return nullptr;
    // Allocated after the last check that can fail, so the early returns have nothing to delete.
    // The caller owns the result.
    BATTLE_BattleEnd* end = new BATTLE_BattleEnd();
    end->setMainType(24);
    end->setSubType(13);
    end->setCount(count);
    end->setBattleBytes(battleBytes);
    return end;
}
