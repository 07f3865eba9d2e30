#include "Character.h"

int Character::digit(short c, int radix) {
    if (radix < 2 || radix > 36) {
        return -1;
    }
    int value = -1;
    if (isDigit(c)) {
        value = c - 48;
    } else if (isLowerCase(c) || isUpperCase(c)) {
        value = (c & 31) + 9;
    }
    return value < radix ? value : -1;
}
