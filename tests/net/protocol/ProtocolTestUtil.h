// Small helpers of the protocol tests: bytes written as hex text, readers over such bytes,
// and a recorder of assertion reports.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "DynArray.h"
#include "ProtocolReader.h"
#include "engine/base/Assert.h"

namespace protocol_test {

using Bytes = std::vector<unsigned char>;

// "00 0A 5b" -> {0x00, 0x0A, 0x5B}; spaces are ignored.
inline Bytes hex(const std::string& text) {
    Bytes out;
    int high = -1;
    for (char c : text) {
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        if (v < 0) continue;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<unsigned char>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

inline Bytes bytesOf(const DynArray<signed char>& array) {
    Bytes out;
    for (int i = 0; i < array.length(); ++i) {
        out.push_back(static_cast<unsigned char>(array.getPtr()[i]));
    }
    return out;
}

inline std::string hexOf(const Bytes& bytes) {
    std::string out;
    char cell[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(cell, sizeof cell, i ? " %02X" : "%02X", bytes[i]);
        out += cell;
    }
    return out;
}

inline Bytes concat(const Bytes& a, const Bytes& b) {
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// A reader over a copy of the bytes (the reader takes its buffer over).
inline std::unique_ptr<ProtocolReader> readerOf(const Bytes& bytes) {
    signed char* buffer = new signed char[bytes.size() + 1];
    for (size_t i = 0; i < bytes.size(); ++i) {
        buffer[i] = static_cast<signed char>(bytes[i]);
    }
    return std::unique_ptr<ProtocolReader>(new ProtocolReader(buffer, 0, static_cast<int>(bytes.size())));
}

inline DynArray<signed char> arrayOf(const Bytes& bytes) {
    DynArray<signed char> out(static_cast<int>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        out[static_cast<int>(i)] = static_cast<signed char>(bytes[i]);
    }
    return out;
}

// Records assertion reports while it lives.
class AssertRecorder {
  public:
    AssertRecorder() {
        m_previous = engine::setAssertHandler(&AssertRecorder::record);
        reports().clear();
    }
    ~AssertRecorder() { engine::setAssertHandler(m_previous); }
    static std::vector<std::string>& reports() {
        static std::vector<std::string> list;
        return list;
    }

  private:
    static void record(const engine::AssertReport& report) { reports().push_back(report.expression); }
    engine::AssertHandler m_previous;
};

}  // namespace protocol_test
