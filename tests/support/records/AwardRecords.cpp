/*
 * Builds the streams of the award tabs. Each record type lists its fields in wire order in rows(),
 * two templates put the count in front, serialise and cut, and the public functions only fix the
 * record type. The stream and length functions both go through wholeStream, so a length gives the
 * exact range of cut points for the matching stream.
 */
#include "support/records/AwardRecords.h"

#include <algorithm>

namespace records {

Rows OnlineAwardRecord::rows() const {
    Rows out = {text(title), i16(static_cast<int64_t>(lines.size()))};
    for (const std::string& line : lines) out.push_back(text(line));
    // The state comes after the variable list, so its offset moves with the number and size of the
    // lines.
    out.push_back(i8(state));
    return out;
}

Rows LoginDayRecord::rows() const {
    Rows out = {text(title), text(description), i16(static_cast<int64_t>(items.size()))};
    for (const LoginItemRecord& item : items)
        out = out + Rows{i32(item.itemId), i32(item.iconId), i32(item.count)};
    out.push_back(i8(state));
    return out;
}

Rows InviteAwardRecord::rows() const {
    return {i32(conditionId), i32(itemId),       i32(iconId), text(title),
            text(subtitle),   text(description), i8(state)};
}

Rows SignPrizeRecord::rows() const {
    // The item count is a single byte here but 16 bits in LoginDayRecord, although the item rows
    // that follow are the same three ints.
    Rows out = {i32(days), i8(static_cast<int64_t>(items.size()))};
    for (const LoginItemRecord& item : items)
        out = out + Rows{i32(item.itemId), i32(item.iconId), i32(item.count)};
    return out;
}

namespace {

template <typename Record>
std::string wholeStream(const std::vector<Record>& records) {
    return writeString(Rows{i16(static_cast<int64_t>(records.size()))} + rowsOf(records));
}

template <typename Record>
DynArray<signed char> cutStream(const std::vector<Record>& records, int cutAt) {
    std::string bytes = wholeStream(records);
    // Cutting works on finished bytes and leaves the count untouched: three records with cutAt 2
    // give a count of 3 and no record at all. A negative cutAt keeps everything.
    if (cutAt >= 0) bytes.resize(std::min(bytes.size(), static_cast<size_t>(cutAt)));
    return bytesOf(bytes);
}

}  // namespace

DynArray<signed char> onlineAwardStream(const std::vector<OnlineAwardRecord>& records, int cutAt) {
    return cutStream(records, cutAt);
}
DynArray<signed char> loginDayStream(const std::vector<LoginDayRecord>& records, int cutAt) {
    return cutStream(records, cutAt);
}
DynArray<signed char> inviteAwardStream(const std::vector<InviteAwardRecord>& records, int cutAt) {
    return cutStream(records, cutAt);
}
DynArray<signed char> signPrizeStream(const std::vector<SignPrizeRecord>& records, int cutAt) {
    return cutStream(records, cutAt);
}
int onlineAwardStreamLength(const std::vector<OnlineAwardRecord>& records) {
    return static_cast<int>(wholeStream(records).size());
}
int loginDayStreamLength(const std::vector<LoginDayRecord>& records) {
    return static_cast<int>(wholeStream(records).size());
}
int inviteAwardStreamLength(const std::vector<InviteAwardRecord>& records) {
    return static_cast<int>(wholeStream(records).size());
}

int signPrizeStreamLength(const std::vector<SignPrizeRecord>& records) {
    return static_cast<int>(wholeStream(records).size());
}

}  // namespace records
