// Counting, cutting and measuring UTF-8 display text: by characters, by a
// budget in which a wide character weighs two narrow ones, and by width (an
// estimate from the font size, a measurement per character, or the rendered
// width of each whole prefix).
//
// Characters are walked by their first byte only: below 0x80 one byte, else
// as many bytes as it has leading 1 bits (a stray continuation byte counts as
// one); the bytes that follow are not checked, and a character running past
// the end of the text ends there.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"

namespace KTOVRA {

// Characters in the text; a character cut short by the end is not counted.
int getLengthForUTF8(const char* text);
// From character start on, at most count characters (all when negative).
std::string getSubStrForUTF8(const char* text, int start, int count);
// The longest prefix of whole characters within maxBytes: the cut steps back
// over continuation bytes so that no character is split.
std::string getPrefixForUTF8Bytes(const std::string& text, size_t maxBytes);
// From character start on, the characters that fit the budget: one byte costs
// 1, a longer character 2; a negative budget takes everything.
std::string getSubStrForUTF8_twoAscll_oneChinese(const char* text, int start, int budget);

// The longest prefix whose estimate (half the size per one-byte character,
// the size per other character) is at most maxWidth.
std::string getSubStrForUTF8WithWidth(const char* text, int fontSize, int maxWidth);
// The longest prefix whose widths, measured character by character and
// summed, are at most maxWidth.
std::string getSubStrForUTF8WithWidthEx(const char* text, const char* font, int fontSize, int maxWidth);
// The longest prefix whose rendered width (its widest line's) is at most
// maxWidth. Each character is measured once: the renderer does not kern, so a
// line is as wide as its characters' widths summed.
std::string getSubStrForUTF8WithWidthSlow(const char* text, const char* font, int fontSize, int maxWidth);
// How many bytes of the first length bytes of text go on one line of
// maxWidth: whole characters, measured one at a time, up to the first that
// makes the line wider or up to and including the first newline (which takes
// no room). With takeOne set an empty fit takes the first character anyway.
// Nothing past the fit is read, so breaking a text into lines with it is
// linear in the text.
size_t getLineBytesForUTF8(const char* text, size_t length, const char* font, int fontSize, int maxWidth,
                           bool takeOne);

// The width of a label of one wide character; 0 when none can be made.
float getCharSize(const char* font, int size);
// The bytes of the text's first character (0 for a null or empty text); out
// is a label's size of that character.
int getCharSizeEx(const char* font, int size, const char* text, engine::Size& out);
// As getCharSizeEx, but a multi-byte character is measured only when the font
// or the size differs from the last measured one's; else that measurement is
// returned.
int getCharSizeQuick(const char* font, int size, const char* text, engine::Size& out);
// Forgets getCharSizeQuick's last measurement (tests: a font file changed since).
void resetCharSizeQuick();

}  // namespace KTOVRA
