// Image slots: use counts, reuse of the last freed slot, growth, decoded
// extents, images too large for a slot, and the reload after a lost context.
#include <map>
#include <string>
#include <vector>

#include "engine/render/Gl.h"
#include "qor/sptMap/TileFixture.h"

namespace sptmaptest {
namespace {

namespace gl = engine::gl;

class SptMapPoolTest : public TileFixture {
  protected:
    // Points to the four bytes of one texel, or is null when the texture is unknown or too small.
    // The texture name is looked up on each call, so it also works after a reload has replaced the
    // texture.
    static const unsigned char* texel(qorSptMapPng* slot, int x, int y) {
        const gl::TextureImage* image = gl::textureImage(slot->getTexture()->getName());
        if (image == nullptr || image->width <= x || image->height <= y) return nullptr;
        // Rows follow each other with four bytes a texel: (40, 1) in a 64 wide texture starts at
        // byte (64 + 40) * 4 = 416.
        return image->rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(image->width) + static_cast<size_t>(x)) * 4;
    }
    static bool shows(qorSptMapPng* slot, const Rgb& c) {
        // The test images have one colour throughout, so a single texel inside them tells which
        // image the slot holds.
        const unsigned char* p = texel(slot, 1, 1);
        return p != nullptr && p[0] == c.r && p[1] == c.g && p[2] == c.b;
    }
};

TEST_F(SptMapPoolTest, UseCountsAndReuse) {
    struct Case {
        const char* what;
        std::vector<std::string> ops;  // "+name" pushes, "-name" pops
        std::map<std::string, int> uses;
        int freeSlots;
        int slots;
        std::vector<std::pair<std::string, std::string> > sameSlot;  // first slots of two names
    };
    // Free slots come back in last in, first out order. With a and b pushed and then popped in
    // that order, b's slot is on top and c receives it. A push with no free slot adds one: the
    // third name takes a pool of 2 to 3.
    const Case cases[] = {
        {"two uses, one pop", {"+a", "+a", "-a"}, {{"a", 1}}, 1, 2, {}},
        {"two uses, two pops", {"+a", "+a", "-a", "-a"}, {{"a", 0}}, 2, 2, {}},
        {"the slot freed last is reused first", {"+a", "+b", "-a", "-b", "+c"}, {{"c", 1}}, 1, 2, {{"c", "b"}}},
        {"all slots in use: the pool grows", {"+a", "+b", "+c"}, {{"a", 1}, {"b", 1}, {"c", 1}}, 0, 3, {}},
        {"grown pool keeps its size", {"+a", "+b", "+c", "-a", "-b", "-c", "+d"}, {{"d", 1}}, 2, 3, {{"d", "c"}}},
        {"pop of a name never pushed", {"-z", "+a", "-z"}, {{"a", 1}, {"z", 0}}, 1, 2, {}},
    };
    for (const Case& c : cases) {
        // Makes a fresh pool of two slots for each case. The first case leaves a name in use,
        // which would otherwise spoil the counts of the next.
        pool()->createMapPngPool(2);
        std::map<std::string, qorSptMapPng*> firstSlot;
        for (const std::string& op : c.ops) {
            const std::string name = op.substr(1);
            if (op[0] == '+') {
                qorSptMapPng* slot = pool()->pushMapPng(name);
                // insert leaves an existing key alone, so a second push of a name does not replace
                // the slot noted first.
                firstSlot.insert({name, slot});
            } else {
                pool()->popMapPng(name);
            }
        }
        for (const auto& use : c.uses) {
            qorSptMapPng* slot = pool()->getUsedMapPng(use.first);
            // A name without a slot counts as zero uses, which covers both popped names and names
            // never pushed.
            EXPECT_EQ(slot != nullptr ? slot->getUseRef() : 0, use.second) << c.what << ": " << use.first;
        }
        EXPECT_EQ(pool()->getFreeCount(), c.freeSlots) << c.what;
        EXPECT_EQ(pool()->getMapPngPoolSize(), c.slots) << c.what;
        for (const auto& same : c.sameSlot) {
            EXPECT_EQ(firstSlot[same.first], firstSlot[same.second]) << c.what;
        }
    }
}

TEST_F(SptMapPoolTest, DecodedImageSetsTheExtentAndALargeOneIsNotUploaded) {
    // Slots are 64 x 64. The first image fills 32 / 64 = 0.5 of the width and 48 / 64 = 0.75 of
    // the height; the second, at 80 x 80, does not fit.
    openPack({PackImage{100, solidPng(32, 48, 10, 20, 30)}, PackImage{101, solidPng(80, 80, 50, 60, 70)}});
    qorSptMapPng* small = pool()->pushMapPng(tileName(100));
    qorSptMapPng* large = pool()->pushMapPng(tileName(101));
    const gl::GLuint largeName = large->getTexture()->getName();
    // Before the image is decoded the extent is the full slot; the frame that follows brings it to
    // 0.5.
    EXPECT_EQ(small->getDs(), 1.0f);
    frame();
    EXPECT_EQ(small->getDs(), 0.5f);
    EXPECT_EQ(small->getDt(), 0.75f);
    EXPECT_TRUE(shows(small, Rgb{10, 20, 30}));
    EXPECT_EQ(texel(small, 40, 1)[3], 0);  // right of the image: blank
    EXPECT_EQ(large->getTexture()->getName(), largeName);
    EXPECT_EQ(large->getDs(), 1.0f);
    EXPECT_EQ(large->getDt(), 1.0f);
    // The oversized image leaves its slot as it was: same texture, full extent and transparent
    // texels.
    EXPECT_EQ(texel(large, 1, 1)[3], 0);
    EXPECT_EQ(large->getRect().size.width, 64);
}

TEST_F(SptMapPoolTest, ReloadAfterALostContextRenewsEverySlot) {
    openPack(solidImages(100, 4));
    pool()->createMapPngPool(4);
    qorSptMapPng* a = pool()->pushMapPng(tileName(100));
    qorSptMapPng* b = pool()->pushMapPng(tileName(101));
    pool()->pushMapPng(tileName(102));
    pool()->popMapPng(tileName(102));  // decoded once, then freed
    frames(2);
    ASSERT_TRUE(shows(a, colour(0)));
    ASSERT_EQ(qorAsyncDecodePng::getDecodeQueueCount(), 0);
    std::vector<qorSptMapPng*> freeSlots;
    for (int i = 0; i < 2; ++i) {
        // Takes the two free slots out only to learn which they are. They go back in the same
        // order, so the second is on top and must be the one reused at the end.
        freeSlots.push_back(pool()->applyMapPng());
    }
    for (qorSptMapPng* slot : freeSlots) pool()->recoveryMapPng(slot);
    std::vector<gl::GLuint> before;
    for (qorSptMapPng* slot : {a, b, freeSlots[0], freeSlots[1]}) before.push_back(slot->getTexture()->getName());

    gl::loseContext();
    const int reloads = pool()->getReloadCount();
    pool()->sysTextureReload();
    EXPECT_EQ(pool()->getReloadCount(), reloads + 1);
    size_t i = 0;
    for (qorSptMapPng* slot : {a, b, freeSlots[0], freeSlots[1]}) {
        // The reload must give new textures to free slots as well as used ones, since a free slot
        // can be handed out again later.
        EXPECT_NE(slot->getTexture()->getName(), before[i]) << i;
        EXPECT_TRUE(gl::isTexture(slot->getTexture()->getName())) << i;
        ++i;
    }
    // Only a and b have an image to show again, so just these two are queued for decoding; the
    // free slots wait for their next push.
    EXPECT_EQ(qorAsyncDecodePng::getDecodeQueueCount(), 2);  // the used slots only
    frame();
    EXPECT_TRUE(shows(a, colour(0)));
    EXPECT_TRUE(shows(b, colour(1)));
    // A free slot reused after the loss shows its new image.
    qorSptMapPng* reused = pool()->pushMapPng(tileName(103));
    EXPECT_EQ(reused, freeSlots[1]);
    frame();
    EXPECT_TRUE(shows(reused, colour(3)));
}

}  // namespace
}  // namespace sptmaptest
