/*
 * Converts 32-bit integers to and from text in radix 2 to 36. Parsing and signed printing both
 * work on negative values, since INT32_MIN has no positive counterpart; the sign is settled at the
 * end. Printing fills a local buffer from its end backwards, so the digits need no reversing.
 */
#include "Integer.h"

#include "Character.h"

namespace {

const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

}  // namespace

int Integer::parseInt(const String& s, int radix) {
    if (s.isNull() || radix < 2 || radix > 36) {
        return -1;
    }
    const bool negative = s.charAt(0) == 45;
    int i = negative ? 1 : 0;
    // The negated bound of the result: "-2147483648" fits, while "2147483648" falls below
    // -INT32_MAX and gives 0.
    const int limit = negative ? INT32_MIN : -INT32_MAX;
    const int multmin = limit / radix;
    int result = 0;
    if (i < s.length()) {
        const int digit = Character::digit(static_cast<short>(s.charAt(i++)), radix);
        if (digit < 0) {
            return 0;
        }
        result = -digit;
    }
    while (i < s.length()) {
        const int digit = Character::digit(static_cast<short>(s.charAt(i++)), radix);
        // Below multmin the multiplication by radix would overflow, so this test must come first.
        if (digit < 0 || result < multmin) {
            return 0;
        }
        result *= radix;
        // Tests result - digit < limit without computing it, as that subtraction could itself
        // overflow.
        if (result < limit + digit) {
            return 0;
        }
        result -= digit;
    }
    if (negative) {
        return s.length() > 1 ? result : 0;
    }
    return -result;
}

String Integer::toString(int value, int radix) {
    if (radix < 2 || radix > 36) {
        radix = 10;
    }
    // Digits are made on the negative side, which holds every 32-bit value.
    char buf[34];
    // Room for 32 binary digits, a sign and the terminator.
    int pos = sizeof buf;
    buf[--pos] = 0;
    int rest = value > 0 ? -value : value;
    do {
        // The remainder is zero or negative here, hence the negation: -255 in radix 16 gives -15
        // twice, so "-ff".
        buf[--pos] = kDigits[-(rest % radix)];
        rest /= radix;
    } while (rest != 0);
    if (value < 0) {
        buf[--pos] = '-';
    }
    return String(buf + pos);
}

String Integer::toUnsignedString(int value, int shift) {
    if (shift < 1 || shift > 5) {
        return String();
    }
    const uint32_t radix = 1u << shift;
    // Unsigned, so the shift brings in zeros and the loop ends; -1 with shift 4 gives "ffffffff".
    uint32_t rest = static_cast<uint32_t>(value);
    char buf[33];
    int pos = sizeof buf;
    buf[--pos] = 0;
    do {
        buf[--pos] = kDigits[rest & (radix - 1)];
        rest >>= shift;
    } while (rest != 0);
    return String(buf + pos);
}
