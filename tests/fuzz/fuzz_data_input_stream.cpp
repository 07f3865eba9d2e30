// Runs a script of DataInputStream reads over fuzzed bytes. The first byte
// gives the script length, the next bytes the operations, the rest is the
// data. Each read that stays inside the data must give back exactly the
// bytes it consumed when written again through DataOutputStream; the
// over-read flag, once raised, stays raised.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ByteArrayInputStream.h"
#include "ByteArrayOutputStream.h"
#include "DataInputStream.h"
#include "DataOutputStream.h"
#include "String.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const size_t ops = data[0] % 64;
    if (size < 1 + ops) {
        return 0;
    }
    const uint8_t* script = data + 1;
    const int length = static_cast<int>(size - 1 - ops);
    DynArray<signed char> bytes(length);
    if (length > 0) {
        std::memcpy(bytes.getPtr(), data + 1 + ops, static_cast<size_t>(length));
    }
    DataInputStream in(new ByteArrayInputStream(bytes), true);
    bool wasOver = false;
    for (size_t i = 0; i < ops; ++i) {
        const int before = in.available();
        check(before >= 0 && before <= length);
        ByteArrayOutputStream echo;
        DataOutputStream out(&echo);
        const uint8_t op = script[i];
        switch (op % 16) {
            case 0:
                out.writeBoolean(in.readBoolean() ? 1 : 0);
                break;
            case 1:
                out.writeByte(in.readByte());
                break;
            case 2:
                out.writeByte(in.readUnsignedByte());
                break;
            case 3:
                out.writeShort(in.readShort());
                break;
            case 4:
                out.writeShort(in.readUnsignedShort());
                break;
            case 5:
                out.writeChar(in.readChar());
                break;
            case 6:
                out.writeInt(in.readInt());
                break;
            case 7: {
                const float f = in.readFloat();
                uint32_t bits;
                std::memcpy(&bits, &f, sizeof bits);
                out.writeInt(static_cast<int>(bits));
                break;
            }
            case 8:
                out.writeLong(in.readLong());
                break;
            case 9:
                out.writeString(in.readString());
                break;
            case 10: {
                // Zero bytes end a String's text, so only the count is compared here.
                const String s = in.readUTF();
                check(s.length() <= before);
                break;
            }
            case 11: {
                DynArray<signed char> b(op / 16);
                if (in.readFully(b) == b.length()) {
                    out.write(b);
                }
                break;
            }
            case 12:
                check(in.skipBytes(op / 16) <= before);
                break;
            case 13:
                in.mark(0);
                break;
            case 14:
                in.reset();
                break;
            default: {
                DynArray<signed char> b(op / 16 + 1);
                const int n = in.read(b, 0, b.length());
                check(n == -1 || (n >= 0 && n <= b.length()));
                break;
            }
        }
        const int after = in.available();
        check(after >= 0 && after <= length);
        if (wasOver) {
            check(in.isOverRead());
        }
        const int op16 = op % 16;
        const bool echoes = op16 <= 9 || op16 == 11;
        if (echoes && !in.isOverRead() && op16 != 0) {
            // What was consumed is what the writer gives back.
            check(before - after == echo.size());
            DynArray<signed char> again = echo.toByteArray();
            check(again.length() == 0 || std::memcmp(again.getPtr(), bytes.getPtr() + (length - before),
                                                     static_cast<size_t>(again.length())) == 0);
        }
        wasOver = in.isOverRead();
    }
    return 0;
}
