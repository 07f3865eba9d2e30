// Points, sizes, rectangles, colours and 2D affine transforms: the plain value
// types every node, sprite and touch works with (points, y up).
#pragma once

namespace engine {

// Serves as both a position and a vector. The default is the origin, which is also what
// pointFromString() returns for bad text.
struct Point {
    float x = 0.0f;
    float y = 0.0f;

    Point() = default;
    Point(float px, float py) : x(px), y(py) {}

    Point operator+(const Point& o) const { return Point(x + o.x, y + o.y); }
    Point operator-(const Point& o) const { return Point(x - o.x, y - o.y); }
    Point operator-() const { return Point(-x, -y); }
    Point operator*(float s) const { return Point(x * s, y * s); }
    // Compares exactly, with no tolerance: two results that differ by a rounding error are
    // unequal, and a point holding a NaN does not equal itself.
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }

    bool equals(const Point& o) const { return *this == o; }
    // Skips the square root, which is enough for comparing distances: (3, 4) gives 25 here and 5
    // from length().
    float lengthSq() const { return x * x + y * y; }
    float length() const;
    float distance(const Point& o) const;
};

// A type apart from Point, with no implicit conversion between them, so a size cannot be passed
// where a position is expected. Negative sides are not rejected.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    Size() = default;
    Size(float w, float h) : width(w), height(h) {}

    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }
};

// The origin is the lower left corner, as y points up. Nothing normalises the size: a negative
// width puts getMaxX() left of getMinX(), and containsPoint() is then false for every point.
struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    // For Rect(10, 20, 100, 50) the middle is (60, 45) and the maximum corner (110, 70).
    float getMidX() const { return origin.x + size.width / 2.0f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.0f; }
    float getMaxY() const { return origin.y + size.height; }

    // All four edges count as inside.
    bool containsPoint(const Point& p) const;
    // Touching edges count as intersecting.
    bool intersectsRect(const Rect& r) const;
    // Compares the stored origin and size, so two rectangles that span the same area from opposite
    // corners are not equal.
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }
    bool operator!=(const Rect& r) const { return !equals(r); }
    // Moves the origin by p.
    void offset(const Point& p) { origin = origin + p; }
};

// Parsers for "{x,y}", "{w,h}" and "{{x,y},{w,h}}"; anything malformed gives zero.
Point pointFromString(const char* text);
// Uses the same grammar as pointFromString(). A valid "{0,0}" and malformed text give the same
// result, so a caller cannot tell them apart.
Size sizeFromString(const char* text);
// "{{1,2},{3,4}}" gives origin (1, 2), width 3 and height 4. Spaces, tabs and line breaks may
// stand between the parts.
Rect rectFromString(const char* text);

// Opaque colour in bytes, with no alpha of its own; the default equals black().
struct Color3 {
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;

    Color3() = default;
    // Channels are bytes, so a larger integer wraps instead of clamping: 256 arrives as 0.
    Color3(unsigned char cr, unsigned char cg, unsigned char cb) : r(cr), g(cg), b(cb) {}
    bool operator==(const Color3& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3& o) const { return !(*this == o); }

    static Color3 white() { return Color3(255, 255, 255); }
    static Color3 black() { return Color3(0, 0, 0); }
};

// The default has alpha 0 as well, so it is transparent black, not opaque black.
struct Color4 {
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    unsigned char a = 0;

    Color4() = default;
    Color4(unsigned char cr, unsigned char cg, unsigned char cb, unsigned char ca)
        : r(cr), g(cg), b(cb), a(ca) {}
    // Adds an alpha to a plain colour; the reverse step, dropping alpha, has to be written out by
    // the caller.
    Color4(const Color3& c, unsigned char ca) : r(c.r), g(c.g), b(c.b), a(ca) {}
    bool operator==(const Color4& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4& o) const { return !(*this == o); }
};

// Floating colour; from bytes each channel is byte / 255.
struct Color4F {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    Color4F() = default;
    Color4F(float cr, float cg, float cb, float ca) : r(cr), g(cg), b(cb), a(ca) {}
    // Dividing by 255 maps the full byte to exactly 1.0, and 128 to about 0.502. Explicit, so a
    // byte colour never turns into a floating one unnoticed.
    explicit Color4F(const Color4& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    // Here alpha is already a fraction and is stored unscaled, unlike the three byte channels;
    // left out, it means opaque.
    explicit Color4F(const Color3& c, float ca = 1.0f)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(ca) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }
};

// | a c tx |
// | b d ty |   applied to column vectors (x, y, 1).
// | 0 0 1  |
struct AffineTransform {
    // The defaults form the identity. (a, b) is where the unit x vector lands, (c, d) where the
    // unit y vector lands, and (tx, ty) where the origin goes.
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    AffineTransform() = default;
    AffineTransform(float ma, float mb, float mc, float md, float mtx, float mty)
        : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}

    static AffineTransform identity() { return AffineTransform(); }
    static AffineTransform translation(float x, float y) { return AffineTransform(1, 0, 0, 1, x, y); }
    static AffineTransform scaling(float sx, float sy) { return AffineTransform(sx, 0, 0, sy, 0, 0); }
    // Counter-clockwise by radians (y up).
    static AffineTransform rotation(float radians);

    // The matrix product this · rhs: rhs is applied to a point first, then this.
    AffineTransform multiply(const AffineTransform& r) const {
        // Order matters. translation(10, 0).multiply(scaling(2, 2)) takes (3, 0) to (16, 0),
        // scaling first; with the two swapped the point lands on (26, 0). The last two terms carry
        // r's translation through this matrix before adding its own.
        return AffineTransform(a * r.a + c * r.b, b * r.a + d * r.b, a * r.c + c * r.d, b * r.c + d * r.d,
                               a * r.tx + c * r.ty + tx, b * r.tx + d * r.ty + ty);
    }
    // The inverse; a singular transform inverts to itself.
    AffineTransform invert() const;
    // An exact test, so a product that comes out only close to the identity through rounding
    // returns false.
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }

    // The translation is added here, so this suits positions. To transform a direction, subtract
    // the image of the origin, which is (tx, ty).
    Point apply(const Point& p) const { return Point(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
    // The box enclosing the transformed rectangle.
    Rect apply(const Rect& r) const;
};

}  // namespace engine
