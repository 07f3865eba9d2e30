/*
 * Holds one task goal whose kind decides which fields its record carries and how it is described.
 * A single template, transfer, lists the fields for both reading (load) and writing (toByte), so a
 * change to it alters both directions at once. Timed goals, kind 7, store their limit in
 * m_nDoneCount and count from the moment they were read. isFinished, getTimeString and toByte all
 * derive the time left from that pair.
 */
#include "gameunit/Requirement.h"

#include "ByteArrayOutputStream.h"
#include "DataInputStream.h"
#include "DataOutputStream.h"
#include "engine/base/Clock.h"
#include "gameunit/GameItem.h"
#include "gameunit/RecordIo.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorUtil.h"

namespace TOVRA {

namespace {

int wallSeconds() {
    int64_t seconds = 0;
    int64_t micros = 0;
    engine::Clock::getInstance().timeOfDay(seconds, micros);
    return static_cast<int>(seconds);
}

std::string utf8(const char* gbk) {
    return qorUtil::atu_rtStr(gbk);
}

// The players a kind-8 goal counts, by camp.
std::string campLabel(int camp) {
    switch (camp) {
        case 0:
            return utf8("人族玩家");
        case 1:
            return utf8("魔族玩家");
        case 4:
            return utf8("全部玩家");
        default:
            return utf8("其他玩家");
    }
}

}  // namespace

Requirement* Requirement::create() {
    Requirement* requirement = new Requirement();
    requirement->autorelease();
    return requirement;
}

Requirement::~Requirement() {
    // Assigning null gives back the goal's count on its item.
    assignRetained(m_pItem, static_cast<GameItem*>(nullptr));
}

void Requirement::makeItem(int makeId, int iconId, const std::string& name) {
    GameItem* item = GameItem::create();
    item->m_nMakeId = makeId;
    item->m_nIconId = iconId;
    item->m_strName = name;
    assignRetained(m_pItem, item);
}

template <typename Io>
void Requirement::transfer(Io& io) {
    // Id, kind and state lead each record, and the kind must be known before the switch can choose
    // the remaining fields. The order of the calls below is the stream layout, so moving one
    // changes the format.
    io.i32(m_nId);
    io.i8(m_cKind);
    io.i8(m_cState);
    switch (m_cKind) {
        case 0:
            io.text(m_strText);
            io.i16(m_nMapId);
            io.i16(m_nX);
            io.i16(m_nY);
            io.text(m_strPlaceText);
            break;
        case 1:
            io.text(m_strTargetName);
            io.i32(m_nDoneCount);
            io.i32(m_nTargetCount);
            io.text(m_strPlaceText);
            io.i16(m_nMapId);
            io.i16(m_nX);
            io.i16(m_nY);
            io.i32(m_nValueM);
            break;
        case 2:
        case 6: {
            // Locals serve both directions: a writer sends the item's values, while a reader
            // overwrites them and then builds the item. A goal without an item writes 0, 0 and an
            // empty name, which load turns into an item with those values.
            int makeId = m_pItem != nullptr ? m_pItem->m_nMakeId : 0;
            int iconId = m_pItem != nullptr ? m_pItem->m_nIconId : 0;
            std::string name = m_pItem != nullptr ? m_pItem->m_strName.getStlString() : std::string();
            io.i32(makeId);
            io.i32(iconId);
            io.text(name);
            if constexpr (Io::kReading) makeItem(makeId, iconId, name);
            io.i32(m_nDoneCount);
            io.i32(m_nTargetCount);
            io.text(m_strPlaceText);
            io.i16(m_nMapId);
            io.i16(m_nX);
            io.i16(m_nY);
            // Kind 6 ends after the position; kind 2 carries two more fields.
            if (m_cKind == 2) {
                io.text(m_strTargetName);
                io.i32(m_nValueM);
            }
            break;
        }
        case 4:
            io.text(m_strActionText);
            io.text(m_strTargetName);
            io.i32(m_nTargetId);
            // The map id is not sent separately but taken from the upper 16 bits of the target id,
            // so 0x00050012 gives map 5. It therefore has to follow the read of m_nTargetId.
            if constexpr (Io::kReading)
                m_nMapId = static_cast<short>(static_cast<uint32_t>(m_nTargetId) >> 16);
            io.text(m_strPlaceText);
            io.i32(m_nValueM);
            break;
        case 7:
            if constexpr (Io::kReading) {
                io.i32(m_nDoneCount);
                // The clock is noted as the limit is read, because getPassTime counts from here.
                m_nStartTime = wallSeconds();
            } else {
                // What is left becomes the limit of the copy.
                int left = static_cast<int>(static_cast<int64_t>(m_nDoneCount) - getPassTime());
                io.i32(left);
            }
            break;
        case 8:
            io.i32(m_nCamp);
            // The name is derived from the camp, so it is set after the camp is read and is not
            // part of the record.
            if constexpr (Io::kReading) m_strTargetName = campLabel(m_nCamp);
            io.i32(m_nDoneCount);
            io.i32(m_nTargetCount);
            break;
        case 9:
            io.i32(m_nTargetCount);
            io.text(m_strText);
            break;
        case 10: {
            // This slot holds a place in the layout: its value is dropped on reading and written
            // as 0.
            int unused = 0;
            io.i32(unused);
            io.text(m_strTargetName);
            io.i32(m_nDoneCount);
            io.i32(m_nTargetCount);
            break;
        }
        case 11:
        case 14:
        case 15:
        case 16:
            io.i32(m_nDoneCount);
            io.i32(m_nTargetCount);
            io.text(m_strTargetName);
            break;
        case 12:
        case 13: {
            // These two counts travel as 16 bits here, unlike the other kinds, so they must fit a
            // short to survive a round trip.
            io.i16(m_nDoneCount);
            io.i16(m_nTargetCount);
            io.text(m_strPlaceText);
            // The map id travels as an unsigned value in 32 bits: -1 is written as 65535 and
            // masked back to -1 on reading.
            int map = static_cast<unsigned short>(m_nMapId);
            io.i32(map);
            if constexpr (Io::kReading) m_nMapId = static_cast<short>(map & 0xFFFF);
            io.i32(m_nValueM);
            break;
        }
        case 17:
            io.text(m_strTargetName);
            io.i32(m_nValueK);
            io.i32(m_nTargetCount);
            io.i32(m_nDoneCount);
            break;
        case 18:
            io.text(m_strTargetName);
            io.i32(m_nValueK);
            io.i32(m_nTargetCount);
            io.i32(m_nValueM);
            break;
        default:
            break;
    }
}

bool Requirement::load(DataInputStream* in) {
    if (in == nullptr) return false;
    RecordReader reader(in);
    transfer(reader);
    return reader.whole();
}

bool Requirement::load(SmartPointer<DataInputStream>& in) {
    return load(in.Ptr());
}

DynArray<signed char> Requirement::toByte() {
    ByteArrayOutputStream bytes;
    DataOutputStream out(&bytes);
    RecordWriter writer(&out);
    transfer(writer);
    return bytes.toByteArray();
}

std::string Requirement::countText() const {
    return " [" + qorUtil::intTostring(m_nDoneCount) + "/" + qorUtil::intTostring(m_nTargetCount) + "]";
}

std::string Requirement::getDesc() {
    // State 3 adds the finished suffix, though kinds 0, 7, 9 and 11 to 18 return their line
    // without it.
    const std::string done = m_cState == 3 ? utf8("(完成)") : std::string();
    switch (m_cKind) {
        case 0:
        case 9:
            return m_strText;
        case 1:
        case 8:
            return utf8("杀死 ") + m_strTargetName + countText() + done;
        case 2:
        case 6:
            return (m_pItem != nullptr ? m_pItem->m_strName.getStlString() : std::string()) + countText() +
                   done;
        case 4:
            return m_strActionText + " " + m_strTargetName + done;
        case 7: {
            const std::string left = getTimeString();
            return left.empty() ? utf8("完成") : left + utf8(" 后完成");
        }
        case 10:
            return utf8("通缉 ") + m_strTargetName + countText() + done;
        case 11:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
            // A target of 0 or less means there is nothing to count, so the bare name is shown.
            return m_nTargetCount > 0 ? m_strTargetName + countText() : m_strTargetName;
        case 12:
        case 13:
            return m_nTargetCount > 0 ? m_strPlaceText + countText() : m_strPlaceText;
        default:
            return std::string();
    }
}

std::string Requirement::getTimeString() {
    // Overdue time is held at 0, which leaves the text empty. For 3725 seconds the parts are 1
    // hour, 62 - 60 = 2 minutes and 5 seconds; parts equal to 0 are left out, so 3600 shows just
    // the hour.
    int64_t remaining = static_cast<int64_t>(m_nDoneCount) - getPassTime();
    if (remaining < 0) remaining = 0;
    const int64_t hours = remaining / 3600;
    const int64_t minutes = remaining / 60 - hours * 60;
    const int64_t seconds = remaining % 60;
    std::string text;
    if (hours > 0) text += std::to_string(hours) + utf8("小时");
    if (minutes > 0) text += std::to_string(minutes) + utf8("分");
    if (seconds > 0) text += std::to_string(seconds) + utf8("秒");
    return text;
}

int Requirement::getPassTime() const {
    // The -1 makes checkTime compute m_nDoneCount + 1 for untimed kinds, so its result has meaning
    // for kind 7 alone; isFinished tests the kind first.
    if (m_cKind != 7) return -1;
    return static_cast<int>(static_cast<int64_t>(wallSeconds()) - m_nStartTime);
}

bool Requirement::checkTime() const {
    return static_cast<int64_t>(m_nDoneCount) - getPassTime() <= 0;
}

bool Requirement::isFinished() {
    // The state changes when someone asks, not when the time runs out, so getDesc or a direct read
    // of m_cState may still see the earlier state.
    if (m_cKind == 7 && checkTime()) m_cState = 3;
    return m_cState == 3;
}

}  // namespace TOVRA
