/*
 * Holds the longer parts of the value types: distances, rectangle tests, string parsing and
 * transform maths. The parsers share one cursor that small helpers move along the text, each
 * returning false at the first mismatch. A failed parse gives a zero value, never a partly filled
 * one.
 */
#include "engine/scene/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

float Point::length() const {
    return std::sqrt(lengthSq());
}

float Point::distance(const Point& o) const {
    return (*this - o).length();
}

bool Rect::containsPoint(const Point& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const {
    // Two rectangles miss each other only if one ends before the other begins on some axis. The
    // strict comparison lets shared edges count as a hit.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

namespace {

void skipSpaces(const char*& p) {
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
}

bool expect(const char*& p, char ch) {
    skipSpaces(p);
    if (*p != ch) return false;
    ++p;
    return true;
}

bool readFloat(const char*& p, float& out) {
    skipSpaces(p);
    char* end = nullptr;
    float v = std::strtof(p, &end);
    // No digits leaves end at p. Text such as "inf" or "nan", or a number too large for a float,
    // is refused as not finite.
    if (end == p || !std::isfinite(v)) return false;
    out = v;
    p = end;
    return true;
}

// Reads "{f,f}".
bool readPair(const char*& p, float& first, float& second) {
    return expect(p, '{') && readFloat(p, first) && expect(p, ',') && readFloat(p, second) && expect(p, '}');
}

bool atEnd(const char* p) {
    skipSpaces(p);
    return *p == '\0';
}

}  // namespace

Point pointFromString(const char* text) {
    if (!text) return Point();
    const char* p = text;
    float x = 0, y = 0;
    // Trailing text spoils the whole value: "{1,2} " parses, "{1,2}x" gives (0, 0).
    if (!readPair(p, x, y) || !atEnd(p)) return Point();
    return Point(x, y);
}

Size sizeFromString(const char* text) {
    Point p = pointFromString(text);
    return Size(p.x, p.y);
}

Rect rectFromString(const char* text) {
    if (!text) return Rect();
    const char* p = text;
    float x = 0, y = 0, w = 0, h = 0;
    if (!expect(p, '{') || !readPair(p, x, y) || !expect(p, ',') || !readPair(p, w, h) || !expect(p, '}') ||
        !atEnd(p)) {
        return Rect();
    }
    return Rect(x, y, w, h);
}

AffineTransform AffineTransform::rotation(float radians) {
    float s = std::sin(radians);
    float co = std::cos(radians);
    return AffineTransform(co, s, -s, co, 0, 0);
}

AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    // A zero determinant would divide by zero below. Example: scale 2 with translation (10, 0) has
    // determinant 4 and inverts to scale 0.5 with tx = -20 / 4 = -5.
    if (det == 0.0f) return *this;
    float inv = 1.0f / det;
    return AffineTransform(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv,
                           (b * tx - a * ty) * inv);
}

Rect AffineTransform::apply(const Rect& r) const {
    Point p[4] = {apply(Point(r.getMinX(), r.getMinY())), apply(Point(r.getMaxX(), r.getMinY())),
                  apply(Point(r.getMinX(), r.getMaxY())), apply(Point(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    // Scaling (0, 0, 10, 5) by (-1, 1) gives (-10, 0, 10, 5), with the width still positive.
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
