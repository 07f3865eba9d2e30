// Shared helpers of every screen: GBK <-> UTF-8 conversion at the point of
// display, number and clock texts, splitting, colours, text measuring and line
// breaking, the design window size, node builders, data streams over files and
// byte arrays, the whole-file JSON loader, the file writer, clocks and counters.
//
// Results named _rtBuf and the path texts (getDirectory, getFpPngFullPath) live
// in autoreleased engine strings: valid until the end of the current frame.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "lib/brewlib/DynArray.h"
#include "lib/brewlib/SmartPointer.h"

class DataInputStream;
namespace engine {
class MenuItemSprite;
class NineSliceSprite;
class Node;
class Sprite;
namespace json {
struct Node;
}
}  // namespace engine

// Converts inLength bytes of in from one character set to another into out
// (outLength bytes, zero-filled first). Stops at the first invalid sequence,
// leaving what was converted before it; a converter that cannot be opened
// leaves out empty. Always returns 0.
int code_convert(const char* fromCharset, const char* toCharset, const char* in, size_t inLength, char* out,
                 size_t outLength);

namespace qorUtil {

class qorBgMask;

// ---- Text conversion: GBK (the game's literals) and UTF-8 (labels, wire) ----
std::string atu_rtStr(const char* gbk);
const char* atu_rtBuf(const char* gbk);
std::string uta_rtStr(const char* utf8);
const char* uta_rtBuf(const char* utf8);
// The platform's wide characters to UTF-8.
std::string wta_rtStr(const wchar_t* text);
const char* wta_rtBuf(const wchar_t* text);

// ---- Formatting and strings ----
// The GBK bytes of the Chinese label font's name, as labels are given it.
const char* getFontNameChinese();
std::string intTostring(int value);
// h:mm:ss with two-digit minutes and seconds and at least two hour digits;
// negative counts as 0.
std::string formatTime(int seconds);
// The same with full-width colons (GBK) for bitmap-font labels.
std::string formatTimeByFnt(int seconds);
// Pieces between separators; "a,b," gives a, b and ""; "" gives one "".
// An empty separator gives the whole text as one piece.
std::vector<std::string> splitString(std::string text, std::string separator);
void splitStringList(std::string text, std::string separator, std::list<std::string>& out);
// In place, left to right, never rescanning an inserted text; the count of
// replacements. An empty from replaces nothing.
int replace_all(std::string& text, const std::string& from, const std::string& to);
std::string toLowerCase(const char* text);
// "{r,g,b}" (decimal numbers, low 8 bits each); black for anything else.
engine::Color3 CCColorFromString(const char* text);
engine::Color3 intToColor3B(int rgb);
engine::Color3 getTextInputColor();
engine::Size getCharSize();
const char* getIMEI();

// ---- Measuring (the engine's text renderer, integer font size, centred) ----
engine::Size calcStringSize(const char* text, const char* fontName, float fontSize);
// Breaks UTF-8 text at "\n" and before the character that would make a line
// wider than width; every line holds at least one character. Empty for a
// null text or font, or a size or width of 0 or less.
std::vector<std::string> calcStringLine(const char* text, const char* fontName, float fontSize, float width);

// ---- Label offsets of bitmap fonts and button images ----
int getFntOffsetX(const char* fntPath);
int getButtonLabelOffsetY(const char* imagePath);

// ---- Window and geometry ----
void setWinSize(const engine::Size& size);
// (0, 0) until set at start-up.
engine::Size getWinSize();
bool bIphone5Platform();
// Position and content size; the anchor point is not applied.
engine::Rect getNodeRect(engine::Node* node);
// Fast distance estimate: (0,0)-(100,100) gives 131.
int getDis(const engine::Point& a, const engine::Point& b);

// ---- Node builders ----
// Sized from a "_<w>x<h>." suffix of the name when it has one; null when the
// image cannot be loaded.
engine::NineSliceSprite* create9Sprite(const char* file);
// The message-box background: the outer frame (tag 0) holds the inner panel
// (tag 1) with its border, and the title bar.
engine::Node* createMessageBoxBg(int width, int height);
// Four copies of a corner image pulsing outward at the corners of size.
engine::Node* create4Cornal(const char* cornerImage, const engine::Size& size);
// The dark modal mask behind node (z -1000000); null for a null node.
qorBgMask* addBgMask(engine::Node* node);
// Where a node of that size, anchored at its centre, stands about a whole point so that its
// edges fall on whole points too: half a point off along an odd side, else the point itself.
// A frame's edge on a half point is drawn blended with what lies under it.
engine::Point wholePointCentre(const engine::Size& size);
void setMenuItemClickSize(engine::MenuItemSprite* item, const engine::Size& size);
void alignMenuItem(engine::MenuItemSprite* item);
// Frame n (from 1) of an image made of columns frames side by side; null
// when the image is missing or the columns or n are out of range.
engine::Sprite* createSpriteByRect(const char* file, int columns, int n);
engine::Sprite* createSpriteWithSpriteTexture(engine::Sprite* sprite);
// Makes every visible node of the tree recompute its transform.
void makeNodeDirty(engine::Node* node);

// ---- Data streams (big-endian) and files ----
// Null when the data is not gzip.
SmartPointer<DataInputStream> getGzipInputStream(DynArray<signed char>& data);
// Over the whole file; empty (no bytes) when it cannot be read.
SmartPointer<DataInputStream> getDataInputStream(std::string path);
// Over a copy of the bytes; null for a null pointer or a negative range.
SmartPointer<DataInputStream> getDataInputStream(signed char* data, int offset, int length);
// A count (one signed byte), then that many elements; a negative count, or a
// stream that runs out, gives a null array.
DynArray<bool> readArr_boolean(DataInputStream* in);
DynArray<signed char> readArr_byte(DataInputStream* in);
DynArray<short> readArr_short(DataInputStream* in);
DynArray<int> readArr_int(DataInputStream* in);
DynArray<std::string> readArr_string(DataInputStream* in);
// The parsed file, owned by the caller (engine::json::free); null for a
// missing, empty or malformed file.
engine::json::Node* createJson(const char* path);
// Creates the folders of the path and writes every byte; false when the file
// cannot be created or written.
bool saveFile(const char* path, DynArray<signed char>& data);
// Up to and including the last "/" (else the last "\\"); "" when it has neither, so a
// bare file name has no folder to make.
const char* getDirectory(const char* path);
// Full path of the first page's background picture.
const char* getFpPngFullPath();

// ---- Time, numbers, identifiers ----
// Milliseconds of the engine clock's time of day.
double getCurrentTime();
double useTimePush();
double useTimePop();
// low + lrand48() mod (high - low); low when high <= low.
int random(int low, int high);
// 1, 2, 3 ... restarting at 1 before it would turn negative.
int genID();

// ---- Battle timing ----
float battleGetMoveTime();
float battleNumDuration();
float battleNumMoveDis();
float battleNumSpace();
float battleRoundDuration();
float battleDieDisappearTime();
float battleSkillNameStayTime();
float battleSucLayerDelayShowTime();
float battleSpeCharDuration();
float battleSpeCharMoveDis();
// One number by key from "battle/battleSetting.json" (read on each call); 0
// when the file or the key is missing.
float battleGetValue(const char* key);
// Waits milliseconds on the engine clock.
void sleep(int milliseconds);

}  // namespace qorUtil
