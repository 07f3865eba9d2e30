/*
 * Builds the rows of the game model's records. Fixed fields are listed in wire order, while
 * variable parts such as prices, pairs, dependencies and plots are kept as ready-made Rows that
 * are spliced in at their place. The small free functions produce those parts, and the rows()
 * methods join them. Nothing is tagged, so a field moved or given another width shifts everything
 * after it.
 */
#include "support/records/GameRecords.h"

namespace records {

// Replaces the default single 0 marker, and any earlier prices. The count is written as given,
// without counting priceRows, so a test can make them disagree. Returning the record allows
// chaining.
ItemRecord& ItemRecord::withPrices(int count, const Rows& priceRows) {
    prices = Rows{i32(-1), i8(0), i8(count)} + priceRows;
    return *this;
}

Rows ItemRecord::rows() const {
    Rows head = {i32(makeId),      i16(count),   i8(valueA),     i8(valueB),      i32(valueD),
                 text(name),       i8(kind),     i16(useFlags),  i16(valueE),     i16(requiredLevel),
                 i32(battlePower), i32(jobMask), i16(valueF),    i8(quality),     i32(stallPrice),
                 i32(sellPrice),   i16(valueC),  i8(tradeFlags), text(extraText), text(desc),
                 i32(iconId),      i32(itemId),  i8(slot),       i16(lookType)};
    Rows tail = {i8(valueG),        i8(palette),          i8(flagH),           text(extraString),
                 i32(matingInfoId), i32(matingNeedMoney), i32(strengthenLevel)};
    // The price block sits in the middle of the record, which is why the fixed fields are split
    // into head and tail.
    return head + prices + tail;
}

Rows goldPrice(int amount, const std::string& currency) {
    return {i8(0), i32(amount), text(currency)};
}

// Same layout as goldPrice; only the kind byte tells them apart.
Rows currencyPrice(int amount, const std::string& currency) {
    return {i8(5), i32(amount), text(currency)};
}

Rows itemPrice(int itemId, int iconId, const std::string& name, int amount) {
    return {i8(1), i32(itemId), i32(iconId), text(name), i32(amount)};
}

Rows diamondPrice(int amount) {
    return {i8(4), i32(amount)};
}

Rows plainPrice(int kind) {
    return {i8(kind)};
}

// Works like ItemRecord::withPrices, but with a 16-bit count and no marker in front.
EquipmentRecord& EquipmentRecord::withPairs(int count, const Rows& pairRows) {
    pairs = Rows{i16(count)} + pairRows;
    return *this;
}

Rows EquipmentRecord::rows() const {
    Rows all = {i32(makeId), i32(itemId),        text(name),       i32(battlePower),   i8(valueG),
                i8(valueA),  i8(valueB),         i32(equipValueA), i32(sellPrice),     i8(quality),
                i8(kind),    i32(iconId),        i16(lookType),    i8(equipByteA),     i8(equipByteB),
                i8(valueF),  i32(jobMask),       i8(slot),         i16(requiredLevel), i8(equipByteC),
                text(desc),  i32(strengthenWord)};
    // The seven value words and four extra words go out with no count before them, so resizing
    // either array changes the record's layout.
    for (int word : valueWords) all.push_back(i32(word));
    for (int word : extraWords) all.push_back(i32(word));
    return all + pairs;
}

Rows equipmentSample(int makeId, int value, const std::string& name, int slot, int iconId,
                     const std::string& sampleText) {
    return {i32(makeId), i32(value), text(name), i8(slot), i32(iconId), text(sampleText)};
}

Rows reputationRecord(int id, int value, const std::string& name, bool flag) {
    return {i32(id), i32(value), text(name), i8(flag ? 1 : 0)};
}

Rows friendRecord(int id, const std::string& name, int sex, int state, bool gift, int status, int level,
                  int job, int vip) {
    return {i32(id),    text(name), i8(sex), i32(state), i8(gift ? 1 : 0),
            i8(status), i32(level), i8(job), i8(vip)};
}

SkillRecord& SkillRecord::withDepends(int count, const Rows& dependRows) {
    depends = Rows{i8(count)} + dependRows;
    return *this;
}

Rows SkillRecord::rows(bool withId) const {
    Rows all;
    if (withId) all.push_back(i32(id));
    all = all + Rows{i32(iconId),    text(name),       i8(kind),         i16(curLevel), text(curEffect),
                     i16(needLevel), i32(upgradeCost), text(nextEffect), text(desc),    text(extraText)};
    // The dependency block carries its own count and lies between the texts and the learn item
    // fields. The id is the only field that withId affects.
    return all + depends + Rows{i8(byteE),           i32(valueF), i32(learnItemId), i32(learnItemIconId),
                                text(learnItemName), i8(slot)};
}

Rows skillShort(int skillId, int byteA, int level, int count, int byteB, int iconId, const std::string& label,
                int lastByte) {
    Rows all = {i32(skillId), i8(byteA), i8(level), i16(count), i8(byteB), i32(iconId), text(label)};
    // The closing byte exists only when byteA is 0. For any other value lastByte is ignored and
    // the record ends with the label.
    if (byteA == 0) all.push_back(i8(lastByte));
    return all;
}

Rows BuffRecord::rows() const {
    // The two values and the remaining time take 64 bits each, between 32-bit neighbours.
    return {i8(kind),         text(name),       i32(valueA), i64(firstValue),
            i64(secondValue), i64(remainingMs), i32(attrId)};
}

Rows requirementRecord(int id, int kind, int state, const Rows& body) {
    return Rows{i32(id), i8(kind), i8(state)} + body;
}

Rows rewardRecord(int kind, const Rows& body) {
    return Rows{i8(kind)} + body;
}

Rows plotLine(int mode, const std::string& dialogue, int imageId, const std::string& speaker) {
    return {i8(mode), text(dialogue), i32(imageId), text(speaker)};
}

// The byte 1 after the id ends the section here; plotSection writes 0 in that place and goes on
// with lines and a condition.
Rows playedSection(int plotId) {
    return {i32(plotId), i8(1)};
}

Rows plotSection(int plotId, const std::vector<Rows>& lines, int conditionKind, const Rows& conditionBody) {
    // Counts whole lines, not rows: two results of plotLine give 2, followed by eight rows.
    Rows all = {i32(plotId), i8(0), i8(static_cast<int>(lines.size()))};
    for (const Rows& line : lines) all = all + line;
    return all + Rows{i8(conditionKind)} + conditionBody;
}

Rows plotBlock(const std::vector<Rows>& sections) {
    Rows all = {i8(static_cast<int>(sections.size()))};
    for (const Rows& section : sections) all = all + section;
    return all;
}

namespace {

// Puts a one-byte count before the joined entries. Each entry is a complete record of any number
// of rows and counts once; an empty list gives just the zero count.
Rows counted(const std::vector<Rows>& entries) {
    Rows all = {i8(static_cast<int>(entries.size()))};
    for (const Rows& entry : entries) all = all + entry;
    return all;
}

}  // namespace

Rows TaskRecord::rows() const {
    Rows all = {i32(id),
                i32(sortOrder),
                i8(spare),
                i8(finishNeedNpc),
                i32(acceptNpcPicId),
                i32(finishNpcPicId),
                i32(searchStartDrawId),
                i32(searchEndDrawId),
                i32(startNpcMapId),
                i32(endNpcMapId),
                i8(style),
                i8(type),
                i8(state),
                text(name),
                text(acceptText),
                text(thirdText),
                text(finishText)};
    // Each of the three lists gets its count from counted, and selectPrize stands between the
    // fixed and the optional rewards. The plot is appended as it is, so it must already hold its
    // own section count, as plotBlock and the default do.
    return all + counted(requirements) + counted(rewards) + Rows{i8(selectPrize)} + counted(optionalRewards) +
           plot;
}

Rows MercenaryRecord::rows() const {
    Rows all = {i32(id),           text(name), i32(iconId), i32(aniId), i8(aniScaleLevel),
                text(description), i8(job),    i8(attr47),  i16(level)};
    // Exactly 26 ints are written. With values {5, 6} they are 5, 6, 1002 and so on up to 1025;
    // entries beyond the 26th are ignored.
    for (int n = 0; n < 26; ++n) all.push_back(i32(n < static_cast<int>(values.size()) ? values[n] : 1000 + n));
    all = all + Rows{i8(stars), i32(exp), i32(nextExp)};
    // These lists are spliced in unchanged, so each must start with its own count, as the default
    // zero byte does.
    return all + equipments + skills + buffs + Rows{i32(tailValue)};
}

// Serialises at once and returns bytes, where the other builders here return rows to be joined
// further.
DynArray<signed char> itemElement(int kind, const Rows& body) {
    return write(Rows{i8(kind)} + body);
}

Rows propertyElement(const std::vector<std::pair<int, int> >& values) {
    // The rows already open with the byte 1, so passing them as a body to itemElement would put a
    // second kind byte in front.
    Rows rows{i8(1), i8(static_cast<int64_t>(values.size()))};
    for (const auto& value : values) rows = rows + Rows{i8(value.first), i32(value.second)};
    return rows;
}

}  // namespace records
