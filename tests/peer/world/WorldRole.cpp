/*
 * Keeps the role's figures in step with the replies the world sends, by reading those replies
 * back. follow() picks the 20/52 messages out of a reply, walks each element with ElementBytes and
 * hands every complete id and value to apply(), which changes a named figure or an attribute found
 * through kPlaces. fill() copies the outcome into a login block. Replies have to be followed once
 * each and in order, because some changes add to a figure and others replace it.
 */
#include "peer/world/WorldRole.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "OPERATION.h"
#include "peer/game/GamePacketReader.h"
#include "peer/world/WorldIds.h"
#include "support/records/PlayerDataWriter.h"

namespace peer::world {

namespace {

// The property ids outside the attribute block, and the tip, which carries a text.
const int kLevelProperty = 48;
const int kPowerProperty = 42;
const int kDiamondProperty = 64;
const int kGoldProperty = 65;
const int kTipProperty = 69;

// The property each place of the login block's attributes holds, and whether a change adds to
// it (else it replaces it); place 6 holds nothing a property changes.
struct Place {
    int property;
    bool adds;
};
const Place kPlaces[36] = {
    {81, false}, {32, false}, {30, false}, {33, false}, {31, false}, {51, true},  {-1, false}, {50, false},
    {49, false}, {36, false}, {52, true},  {53, false}, {54, true},  {55, true},  {1, false},  {2, false},
    {3, false},  {4, false},  {16, false}, {17, false}, {18, false}, {19, false}, {20, false}, {21, false},
    {22, false}, {23, false}, {24, false}, {25, false}, {26, false}, {27, false}, {28, false}, {37, false},
    {34, false}, {35, false}, {29, false}, {41, false},
};

// What is added never takes a figure below 0.
int added(int current, int value) {
    // The sum is taken in 64 bits so that it cannot overflow before the clamp: 30 with -40 gives
    // 0, and a sum above INT32_MAX stays at INT32_MAX.
    const int64_t sum = static_cast<int64_t>(current) + value;
    return static_cast<int>(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

// A big-endian reader of one element; every read past its end reads as cut.
class ElementBytes {
  public:
    explicit ElementBytes(DynArray<signed char> bytes) : m_tBytes(std::move(bytes)) {}
    bool cut() const { return m_bCut; }
    // The byte is read signed, so a count of 0x80 or more comes out negative and the property loop
    // does not run.
    int byte() {
        if (m_nAt + 1 > m_tBytes.length()) return fail();
        return m_tBytes[m_nAt++];
    }
    int int32() {
        if (m_nAt + 4 > m_tBytes.length()) return fail();
        uint32_t value = 0;
        // Each byte goes in unsigned, else a negative one would overwrite the bits already
        // gathered; FF FF FF D8 gives -40.
        for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(m_tBytes[m_nAt++]);
        return static_cast<int>(value);
    }
    void skipText() {
        if (m_nAt + 2 > m_tBytes.length()) {
            fail();
            return;
        }
        // The length is two unsigned bytes, high byte first: 00 05 moves the reader on by seven
        // bytes in all.
        const int length = (static_cast<unsigned char>(m_tBytes[m_nAt]) << 8) |
                           static_cast<unsigned char>(m_tBytes[m_nAt + 1]);
        m_nAt += 2;
        if (m_nAt + length > m_tBytes.length()) {
            fail();
            return;
        }
        m_nAt += length;
    }

  private:
    // Moving to the end makes every later read fail too. The 0 returned looks like a real 0, so
    // cut() has to be asked before a value is used.
    int fail() {
        m_bCut = true;
        m_nAt = m_tBytes.length();
        return 0;
    }
    DynArray<signed char> m_tBytes;
    int m_nAt = 0;
    bool m_bCut = false;
};

}  // namespace

// The attributes are indexed by the places of kPlaces, so kRoleAttributes needs a value for each
// of its 36 places.
WorldRole::WorldRole()
    : m_nLevel(kRoleLevel),
      m_nGold(records::PlayerDataBlock().gold),
      m_nDiamonds(kRoleDiamonds),
      m_nPower(records::PlayerDataBlock().power),
      m_vAttributes(std::begin(kRoleAttributes), std::end(kRoleAttributes)) {}

const std::vector<WorldRole::Title>& WorldRole::titles() {
    static const std::vector<Title> held = {{61, 500, u8"勇者", true}, {62, 700, u8"智者", false}};
    return held;
}

std::string WorldRole::title() {
    for (const Title& held : titles()) {
        if (held.borne) return held.name;
    }
    return std::string();
}

void WorldRole::follow(const GameTestReply& reply) {
    for (const GameTestOutPacket& packet : reply.packets) {
        for (const Bytes& bytes : packet.messages) {
            // The flag, the main and sub type, then the length and the body.
            if (bytes.size() < 3 || bytes[1] != 20 || bytes[2] != 52) continue;
            GameTestMessage message;
            message.flag = static_cast<signed char>(bytes[0]);
            message.mainType = 20;
            message.subType = 52;
            message.bytes = bytes;
            GamePacketReader::decode(message);
            auto* items = message.as<OPERATION_GetItem>();
            if (items == nullptr) continue;
            const DynArray<DynArray<signed char>> elements = items->getItems();
            for (int i = 0; i < elements.length(); ++i) {
                // A property element: its kind, the count, then id and value each.
                ElementBytes element(elements[i]);
                if (element.byte() != 1) continue;
                const int count = element.byte();
                for (int k = 0; k < count && !element.cut(); ++k) {
                    const int id = element.byte();
                    if (id == kTipProperty) {
                        // The tip has a text where other properties have four bytes; read as a
                        // number, it would shift every id after it.
                        element.skipText();
                        continue;
                    }
                    const int value = element.int32();
                    // A cut value reads as 0 and would wipe a figure. Changes read before the cut
                    // stay applied.
                    if (!element.cut()) apply(id, value);
                }
            }
        }
    }
}

void WorldRole::apply(int id, int value) {
    switch (id) {
        case kLevelProperty:
            m_nLevel = value;
            return;
        case kPowerProperty:
            m_nPower = value;
            return;
        case kDiamondProperty:
            m_nDiamonds = added(m_nDiamonds, value);
            return;
        case kGoldProperty:
            m_nGold = added(m_nGold, value);
            return;
        default:
            break;
    }
    // An id without a place changes nothing. Id 51 is at place 5 and adds, so 100 with -40 becomes
    // 60; id 36 at place 9 simply takes the new value.
    for (size_t place = 0; place < std::size(kPlaces); ++place) {
        if (kPlaces[place].property != id) continue;
        int& figure = m_vAttributes[place];
        figure = kPlaces[place].adds ? added(figure, value) : value;
        return;
    }
}

// Diamonds are not written here; they are read through diamonds().
void WorldRole::fill(records::PlayerDataBlock& block) const {
    block.level = m_nLevel;
    block.gold = m_nGold;
    block.power = m_nPower;
    block.attributes = m_vAttributes;
}

}  // namespace peer::world
