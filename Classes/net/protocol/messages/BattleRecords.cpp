#include "BattleRecords.h"

#include <cstdint>

namespace {

// Big-endian reads over a byte array, each checked against the bytes left.
class MovieCursor {
  public:
    explicit MovieCursor(const DynArray<signed char>& bytes)
        : m_pData(reinterpret_cast<const unsigned char*>(bytes.getPtr())),
          m_nLength(bytes.length()),
          m_nPos(0) {}

    int remaining() const { return m_nLength - m_nPos; }

    bool readInt(int32_t& value) {
        if (remaining() < 4) {
            return false;
        }
        const uint32_t v = (uint32_t(m_pData[m_nPos]) << 24) | (uint32_t(m_pData[m_nPos + 1]) << 16) |
                           (uint32_t(m_pData[m_nPos + 2]) << 8) | uint32_t(m_pData[m_nPos + 3]);
        m_nPos += 4;
        value = static_cast<int32_t>(v);
        return true;
    }

    bool readShort(int16_t& value) {
        if (remaining() < 2) {
            return false;
        }
        const uint16_t v = static_cast<uint16_t>((m_pData[m_nPos] << 8) | m_pData[m_nPos + 1]);
        m_nPos += 2;
        value = static_cast<int16_t>(v);
        return true;
    }

    // A new array holding the next length bytes.
    bool readBytes(int length, DynArray<signed char>& out) {
        if (length < 0 || remaining() < length) {
            return false;
        }
        out = DynArray<signed char>(length);
        for (int i = 0; i < length; ++i) {
            out[i] = static_cast<signed char>(m_pData[m_nPos + i]);
        }
        m_nPos += length;
        return true;
    }

  private:
    const unsigned char* m_pData;
    int m_nLength;
    int m_nPos;
};

}  // namespace

bool BattleRecords::splitMovies(const DynArray<signed char>& movies,
                                std::vector<DynArray<signed char> >& records) {
    records.clear();
    if (movies.isNull()) {
        return false;
    }
    MovieCursor cursor(movies);
    int32_t count = 0;
    // Every record takes at least its two length bytes, so a count beyond that is
    // refused before anything is reserved for it.
    if (!cursor.readInt(count) || count < 0 || count > cursor.remaining() / 2) {
        return false;
    }
    records.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        int16_t length = 0;
        DynArray<signed char> record;
        if (!cursor.readShort(length) || !cursor.readBytes(length, record)) {
            records.clear();
            return false;
        }
        records.push_back(record);
    }
    return true;
}

int BattleRecords::formationElement(int unitId, bool mercenary) {
    // Doubled in unsigned arithmetic, so that the id's bits wrap instead of overflowing.
    const uint32_t doubled = static_cast<uint32_t>(unitId) << 1;
    return static_cast<int>(doubled | (mercenary ? 1u : 0u));
}

int BattleRecords::formationUnitId(int element) {
    // Floor division by two: the arithmetic shift right by one bit.
    return (element - (element & 1)) / 2;
}

bool BattleRecords::formationIsMercenary(int element) {
    return (element & 1) != 0;
}

bool BattleRecords::formationIsEmpty(int element) {
    return formationUnitId(element) < 0;
}
