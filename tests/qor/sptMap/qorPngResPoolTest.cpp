// Finding images in the image pack by the number in their names, and packs
// whose index does not fit the file.
#include <string>
#include <vector>

#include "qor/sptMap/TileFixture.h"

namespace sptmaptest {
namespace {

class PngResPoolTest : public TileFixture {
  protected:
    qorPngResPool* pack() { return qorPngResPool::sharedPngResPool(); }
    // Each call writes the same file name again, so the pool has to read the new bytes and cannot
    // answer from the pack opened before. The pool is shared and keeps its last pack between
    // calls.
    bool open(const std::string& bytes) { return pack()->initWithFile(m_tFolder.write("p.bin", bytes)); }
    std::string find(int32_t id) {
        const DynArray<signed char> bytes = pack()->getFileData("cache/export/png24/tile" + std::to_string(id) + ".png");
        // A missing entry gives null bytes and an empty image gives bytes of length 0; the marker
        // text keeps the two apart. The length is passed on because image data may contain zero
        // bytes.
        return bytes.isNull() ? "<none>" : std::string(reinterpret_cast<const char*>(bytes.getPtr()), static_cast<size_t>(bytes.length()));
    }
};

TEST_F(PngResPoolTest, LookupByNumber) {
    std::vector<PackImage> five;
    // The ids rise with gaps between them, so a miss can fall below, between and above the
    // entries.
    for (int32_t id : {3, 8, 20, 21, 90}) five.push_back(PackImage{id, "img" + std::to_string(id)});
    struct Case {
        const char* what;
        std::vector<PackImage> images;
        int32_t id;
        const char* found;
    };
    const Case cases[] = {
        {"first entry", five, 3, "img3"},
        {"last entry", five, 90, "img90"},
        {"middle entry", five, 20, "img20"},
        {"neighbour of the middle", five, 21, "img21"},
        {"between two neighbours", five, 9, "<none>"},
        {"below the first", five, 1, "<none>"},
        {"above the last", five, 91, "<none>"},
        {"one entry", {PackImage{7, "seven"}}, 7, "seven"},
        {"one entry, other id", {PackImage{7, "seven"}}, 8, "<none>"},
        {"empty index", {}, 0, "<none>"},
        {"empty image", {PackImage{4, ""}}, 4, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(open(writePack(c.images))) << c.what;
        EXPECT_EQ(find(c.id), c.found) << c.what;
    }
    ASSERT_TRUE(open(writePack(five)));
    EXPECT_EQ(pack()->getCount(), 5);
    // Positions count from 0: id 90 is the fifth entry and stands at 4, and id 8 stands at 1.
    EXPECT_EQ(pack()->getTileID(4), 90);
    EXPECT_EQ(pack()->findIndex(8), 1);
}

TEST_F(PngResPoolTest, IdOfAName) {
    struct Case {
        std::string name;
        bool found;
        int32_t id;
    };
    // The number starts after the four letters that follow the last '/', and ends at the first
    // character that is not a digit. It must fit int32_t and have at most 63 digits: 62 zeros and
    // a 5 give 5, one more zero fails.
    const Case cases[] = {
        {"cache/export/png24/tile1703958.png", true, 1703958},
        {"/data/cache/export/png8/tile12.png", true, 12},
        {"tile12.png", false, 0},  // no '/'
        {"a/tile12", true, 12},    // no '.'
        {"a/tile12x.png", true, 12},
        {"a/tilex12.png", false, 0},
        {"a/tile", false, 0},
        {"a/t", false, 0},
        {"a/tile2147483647.png", true, 2147483647},
        {"a/tile2147483648.png", false, 0},
        {"a/tile" + std::string(70, '7') + ".png", false, 0},
        {"a/tile" + std::string(63, '0') + "5.png", false, 0},
        {"a/tile" + std::string(62, '0') + "5.png", true, 5},
    };
    for (const Case& c : cases) {
        int32_t id = -1;
        EXPECT_EQ(qorPngResPool::getIdByName(c.name, id), c.found) << c.name;
        // The id is compared only on success; what a failed call leaves in it is not fixed here.
        if (c.found) {
            EXPECT_EQ(id, c.id) << c.name;
        }
    }
}

TEST_F(PngResPoolTest, IndexesThatDoNotFitTheFile) {
    const std::string data = "ABCDEFGH";
    // The index is a 4-byte count and 12 bytes per entry (id, length, offset), and offsets count
    // from the start of the file. With one entry the data starts at 16 and the file ends at 16 + 8
    // = 24.
    const int32_t start = 4 + 12;
    struct Case {
        const char* what;
        std::string file;
        bool opens;
        const char* found;  // entry id 5
    };
    // A count that does not fit refuses the whole pack: 3 entries need 4 + 36 = 40 bytes of 24. A
    // bad entry leaves the pack open and is only not found: length 9 would end at 25.
    const Case cases[] = {
        {"sound", writeRawPack(1, {{5, 8, start}}, data), true, "ABCDEFGH"},
        {"negative count", writeRawPack(-1, {{5, 8, start}}, data), false, "<none>"},
        {"count past the end", writeRawPack(3, {{5, 8, start}}, data), false, "<none>"},
        {"cut inside the index", writeRawPack(1, {{5, 8, start}}, "").substr(0, 10), false, "<none>"},
        {"entry past the end", writeRawPack(1, {{5, 9, start}}, data), true, "<none>"},
        {"negative length", writeRawPack(1, {{5, -1, start}}, data), true, "<none>"},
        {"negative offset", writeRawPack(1, {{5, 2, -4}}, data), true, "<none>"},
        {"huge offset", writeRawPack(1, {{5, 8, 0x7FFFFFF0}}, data), true, "<none>"},
        {"empty file", "", false, "<none>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(open(c.file), c.opens) << c.what;
        // This also holds after a failed open: the entry found in the "sound" pack must be gone
        // when the next pack is refused.
        EXPECT_EQ(find(5), c.found) << c.what;
    }
    EXPECT_FALSE(pack()->initWithFile(m_tFolder.path() + "missing.bin"));
    EXPECT_EQ(find(5), "<none>");
}

}  // namespace
}  // namespace sptmaptest
