/*
 * Builds the byte strings of battle streams from plain structs and arguments. Each writer lists
 * its fields as rows, a width with a number or a text, and one shared step turns the rows into
 * bytes. Finished strings are then nested: single records go into a movie list, and a movie list
 * goes into a stored round. Field order and widths are the format itself, so a change here has to
 * match the code that reads the streams. No state is kept between calls.
 */
#include "support/battle/BattleRecordWriter.h"

#include <zlib.h>

namespace battlerec {

using records::Rows;
using records::i16;
using records::i32;
using records::i8;
using records::text;

namespace {

// Writes one field of all items as a column: a count byte, then one row per item. Width 0 stands
// for a text field; other widths give the size of the number. For two players with hp 100 and 80
// and width 4, the rows are 2, 100, 80.
template <typename T, typename F>
Rows array(const std::vector<T>& items, int width, F value) {
    Rows rows{i8(static_cast<int64_t>(items.size()))};
    for (const T& item : items) {
        if (width == 0) {
            rows.push_back(text(value(item).text));
        } else {
            rows.push_back(records::Row{width, value(item).value, std::string()});
        }
    }
    return rows;
}

// Lets number and text columns share one lambda result type. Only the member that fits the
// column's width is read; the other is a filler.
struct V {
    int64_t value;
    std::string text;
};
V n(int64_t value) {
    return V{value, std::string()};
}
V s(const std::string& value) {
    return V{0, value};
}

// The section is stored by column: all ids, then all names, and so on. The delta changes only the
// leading amount, while each column keeps its true count. Two players with a delta of 1 give an
// amount of 3 followed by columns that each say 2.
Rows players(const std::vector<Player>& p, int delta) {
    Rows r{i8(static_cast<int64_t>(p.size()) + delta)};
    r = r + array(p, 4, [](const Player& x) { return n(x.id); });
    r = r + array(p, 0, [](const Player& x) { return s(x.name); });
    r = r + array(p, 4, [](const Player& x) { return n(x.hp); });
    r = r + array(p, 4, [](const Player& x) { return n(x.hpMax); });
    r = r + array(p, 4, [](const Player& x) { return n(x.mp); });
    r = r + array(p, 4, [](const Player& x) { return n(x.mpMax); });
    r = r + array(p, 1, [](const Player& x) { return n(x.level); });
    r = r + array(p, 4, [](const Player& x) { return n(x.icon); });
    r = r + array(p, 1, [](const Player& x) { return n(x.sex); });
    r = r + array(p, 1, [](const Player& x) { return n(x.alignment); });
    r = r + array(p, 1, [](const Player& x) { return n(x.job); });
    r = r + array(p, 2, [](const Player& x) { return n(x.helmet); });
    r = r + array(p, 2, [](const Player& x) { return n(x.clothes); });
    r = r + array(p, 2, [](const Player& x) { return n(x.weapon); });
    r = r + array(p, 2, [](const Player& x) { return n(x.shield); });
    r = r + array(p, 2, [](const Player& x) { return n(x.horses); });
    // Each palette slot is a column of its own: slot 0 of all the players comes first, then slot
    // 1, up to slot 4.
    for (int k = 0; k < 5; ++k) {
        r = r + array(p, 1, [k](const Player& x) { return n(x.palettes[k]); });
    }
    r = r + array(p, 1, [](const Player& x) { return n(x.grade); });
    r = r + array(p, 1, [](const Player& x) { return n(x.pos); });
    return r;
}

// The two sides differ in layout, not just in content. Enemy pets have the catch flag after the
// names and the owner after the palette. Player pets have the owner right after the names and no
// catch flag, so canCatch is ignored for them.
Rows pets(const std::vector<Pet>& p, int delta, bool enemy) {
    Rows r{i8(static_cast<int64_t>(p.size()) + delta)};
    r = r + array(p, 4, [](const Pet& x) { return n(x.id); });
    r = r + array(p, 0, [](const Pet& x) { return s(x.name); });
    if (enemy) {
        r = r + array(p, 1, [](const Pet& x) { return n(x.canCatch ? 1 : 0); });
    } else {
        r = r + array(p, 4, [](const Pet& x) { return n(x.owner); });
    }
    r = r + array(p, 4, [](const Pet& x) { return n(x.hp); });
    r = r + array(p, 4, [](const Pet& x) { return n(x.hpMax); });
    r = r + array(p, 4, [](const Pet& x) { return n(x.mp); });
    r = r + array(p, 4, [](const Pet& x) { return n(x.mpMax); });
    r = r + array(p, 1, [](const Pet& x) { return n(x.level); });
    r = r + array(p, 4, [](const Pet& x) { return n(x.icon); });
    r = r + array(p, 1, [](const Pet& x) { return n(x.palette); });
    if (enemy) r = r + array(p, 4, [](const Pet& x) { return n(x.owner); });
    r = r + array(p, 1, [](const Pet& x) { return n(x.grade); });
    r = r + array(p, 1, [](const Pet& x) { return n(x.pos); });
    r = r + array(p, 1, [](const Pet& x) { return n(x.zoom); });
    return r;
}

// The common start of most movie records: kind, two zero 16-bit fields and the actor, 1 + 2 + 2 +
// 4 = 9 bytes.
Rows head(int kind, int actor) {
    return Rows{i8(kind), i16(0), i16(0), i32(actor)};
}

// An empty list still writes its count byte of 0, so the fields after it keep their meaning.
Rows targets(const std::vector<int>& ids) {
    Rows r{i8(static_cast<int64_t>(ids.size()))};
    for (int id : ids) r.push_back(i32(id));
    return r;
}

std::string bytes(const Rows& rows) {
    return records::writeString(rows);
}

}  // namespace

// The enemy sections come before the player sections, and each pet section follows the players of
// its side. The flag passed to pets() must agree with that place, because it selects the layout.
Rows startRows(const StartRecord& x) {
    Rows r{i8(x.battleType), i32(x.battleId), i16(x.round), i8(x.autoBattle), i16(x.battleFlg), i16(x.battleMapId)};
    r = r + players(x.enemies, x.enemyAmountDelta);
    r = r + pets(x.enemyPets, x.enemyPetAmountDelta, true);
    r = r + players(x.players, x.playerAmountDelta);
    r = r + pets(x.playerPets, x.playerPetAmountDelta, false);
    r.push_back(i8(x.medicalCureRound));
    return r;
}

std::string startBytes(const StartRecord& record) {
    return bytes(startRows(record));
}

// Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own. The
// buffer is sized by deflateBound after the init call, so a single call with Z_FINISH can take the
// whole input. The string is then cut to the bytes really produced. Empty input still gives a
// complete gzip member.
std::string gzip(const std::string& data) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(&out[0]);
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

DynArray<signed char> toArray(const std::string& raw) {
    return records::bytesOf(raw);
}

// For actor 7 and targets 8 and 9 this is the 9-byte head with kind 0, a count of 2 and two 4-byte
// ids, 18 bytes in all.
std::string moveTo(int actor, const std::vector<int>& ids) {
    return bytes(head(0, actor) + targets(ids));
}

std::string attack(int actor, const std::vector<int>& ids, int skillId, int skillJob, const std::string& skill) {
    return bytes(head(1, actor) + targets(ids) +
                 Rows{i8(0), i8(0), i8(0), i8(0), i32(skillId), i8(skillJob), text(skill)});
}

std::string moveBack(int actor) {
    return bytes(head(2, actor));
}

std::string useSkill(int actor, const std::string& key) {
    return bytes(head(3, actor) + Rows{text(key), i8(0), i8(0)});
}

std::string useItem(int actor, const std::vector<int>& ids, const std::string& note) {
    return bytes(head(4, actor) + targets(ids) + Rows{text(note)});
}

// The changes are written as pairs, a property byte followed by its 32-bit value, unlike the
// columns of the start record. One change makes 9 + 1 + 5 = 15 bytes.
std::string changeProperty(int actor, const std::vector<std::pair<int, int> >& changes) {
    Rows r = head(5, actor);
    r.push_back(i8(static_cast<int64_t>(changes.size())));
    for (const auto& change : changes) {
        r.push_back(i8(change.first));
        r.push_back(i32(change.second));
    }
    return bytes(r);
}

std::string flyString(int actor, int value, int type, bool critical, int style) {
    return bytes(head(6, actor) + Rows{i32(value), i8(type), i8(critical ? 1 : 0), i8(style), i8(0)});
}

std::string hurt(int actor, int flag) {
    return bytes(head(7, actor) + Rows{i8(0), i8(flag), i8(0), text(""), i8(0)});
}

std::string die(int actor) {
    return bytes(head(8, actor) + Rows{i8(0), i8(0)});
}

// This record has no actor, so it cannot use head(): the result byte directly follows the two zero
// fields.
std::string battleResult(bool win) {
    return bytes(Rows{i8(9), i16(0), i16(0), i8(win ? 1 : 0)});
}

std::string runaway(int actor, bool win) {
    return bytes(head(10, actor) + Rows{i8(win ? 1 : 0)});
}

std::string buffChg(int actor, bool add, bool flag2, int buffId, const std::string& note, int iconId) {
    return bytes(head(11, actor) + Rows{i8(add ? 1 : 0), i8(flag2 ? 1 : 0), i32(buffId), text(note), i32(iconId)});
}

std::string revive(int actor) {
    return bytes(head(12, actor) + Rows{i8(0), i8(0)});
}

// Here too the actor is left out, and the text stands in its place.
std::string showInfo(const std::string& note) {
    return bytes(Rows{i8(13), i16(0), i16(0), text(note), i32(0), i32(0), i32(0)});
}

std::string summonBu(int actor) {
    return bytes(head(15, actor) + Rows{i32(0)});
}

// The kind is followed at once by a 32-bit count, without the two zero fields. That one count
// serves both lists, so ids and statuses must be equally long. Two of each give 1 + 4 + 8 + 8 = 21
// bytes.
std::string statusReport(const std::vector<int>& ids, const std::vector<int>& statuses) {
    Rows r{i8(20), i32(static_cast<int64_t>(ids.size()))};
    for (int id : ids) r.push_back(i32(id));
    for (int status : statuses) r.push_back(i32(status));
    return bytes(r);
}

std::string bare(int kind, int actor) {
    return bytes(head(kind, actor));
}

// The records are finished bytes already, so they are appended as they are instead of passing
// through rows. Each must fit its 16-bit length. A list with a single 9-byte moveBack record takes
// 4 + 2 + 9 = 15 bytes.
std::string movieList(const std::vector<std::string>& movies) {
    Rows r{i32(static_cast<int64_t>(movies.size()))};
    std::string out = bytes(r);
    for (const std::string& movie : movies) out += bytes(Rows{i16(static_cast<int64_t>(movie.size()))}) + movie;
    return out;
}

// Each of the three lists carries its own count byte, so unlike in a status report their lengths
// may differ.
std::string storedRound(const StoredRound& x) {
    Rows r{i32(x.battleId), i16(x.round)};
    auto list = [&r](const std::vector<int>& values) {
        r.push_back(i8(static_cast<int64_t>(values.size())));
        for (int value : values) r.push_back(i32(value));
    };
    list(x.ids);
    list(x.statuses);
    list(x.steals);
    // This is the size of the movie list in bytes, not the number of movies; the list has its own
    // count inside. A list of 15 bytes is preceded by 15 even if it holds one record.
    r.push_back(i32(static_cast<int64_t>(x.movies.size())));
    std::string out = bytes(r) + x.movies;
    return out + bytes(Rows{i8(x.over ? 1 : 0), i8(x.medicalCureWait)});
}

}  // namespace battlerec
