// The queued decoder on engine frames: capacity per frame, arrival order,
// immediate decoding, and requests that produce nothing.
#include <string>
#include <vector>

#include "engine/texture/Image.h"
#include "qor/sptMap/TileFixture.h"
#include "qor/sptMap/qorTexturePvr.h"

namespace sptmaptest {
namespace {

// Records every delivery: which request, in which frame, of which kind.
class Receiver : public engine::Object {
  public:
    struct Got {
        int request;
        unsigned int frame;
        int kind;
        int width;
    };
    explicit Receiver(int request, std::vector<Got>* log) : m_nRequest(request), m_pLog(log) {}
    // The kind tells what the object is, so it must be checked before the cast: 0 is an
    // engine::Image and 1 a qorTexturePvr. Any other kind is logged with width 0.
    void onDecoded(engine::Object* object, int kind) {
        int width = 0;
        if (kind == 0) width = static_cast<engine::Image*>(object)->getWidth();
        if (kind == 1) width = static_cast<qorTexturePvr*>(object)->getWidth();
        m_pLog->push_back(Got{m_nRequest, engine::Director::getInstance()->getTotalFrames(), kind, width});
    }

  private:
    int m_nRequest;
    // Not owned. The log must outlive every receiver still queued, which holds for the fixture's
    // m_vLog because TearDown purges the decoder before members are destroyed.
    std::vector<Got>* m_pLog;
};

class AsyncDecodeTest : public TileFixture {
  protected:
    // A request for image id by request number n; the receiver goes with the queue.
    Receiver* request(int id, int n, unsigned int userValue = 0) {
        // The queue takes its own reference to the target, so releasing the one from new leaves
        // the queue as the owner. Do not use the returned pointer once the request may have been
        // delivered or dropped.
        Receiver* r = new Receiver(n, &m_vLog);
        decoder()->addImageAsync("/cache/export/png8/tile" + std::to_string(id) + ".png", r,
                                 asyncdecode_selector(&Receiver::onDecoded), userValue);
        r->release();
        return r;
    }
    std::vector<Receiver::Got> m_vLog;
};

TEST_F(AsyncDecodeTest, CapacityFourDeliversFourFourTwoInRequestOrder) {
    openPack(solidImages(100, 10));
    for (int i = 0; i < 10; ++i) request(100 + i, i);
    EXPECT_EQ(qorAsyncDecodePng::getDecodeQueueCount(), 10);
    EXPECT_TRUE(m_vLog.empty());  // never from inside addImageAsync
    frame();
    ASSERT_EQ(m_vLog.size(), 4u);
    // Two more frames would be enough for the remaining six; the third would reveal any extra
    // delivery.
    frames(3);
    ASSERT_EQ(m_vLog.size(), 10u);
    const unsigned int first = m_vLog[0].frame;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(m_vLog[static_cast<size_t>(i)].request, i);
        // Integer division gives the frame: requests 0 to 3 arrive in the first, 4 to 7 in the
        // next, and 8 and 9 in the one after.
        EXPECT_EQ(m_vLog[static_cast<size_t>(i)].frame, first + static_cast<unsigned int>(i / 4)) << i;
        EXPECT_EQ(m_vLog[static_cast<size_t>(i)].kind, 0);
    }
    EXPECT_EQ(qorAsyncDecodePng::getDecodeQueueCount(), 0);
    EXPECT_EQ(qorAsyncDecodePng::getPendingCount(), 0);
    // With nothing left to decode, the per-frame step must be gone as well.
    EXPECT_FALSE(decoder()->isStepScheduled());
}

TEST_F(AsyncDecodeTest, CapacityMinusOneDeliversInsideTheRequest) {
    openPack(solidImages(100, 3));
    // At capacity 0 requests are accepted but stay queued, so these two are still waiting when the
    // capacity changes.
    decoder()->setProcessCapacity(0);
    request(100, 0);
    request(101, 1);
    frames(2);
    EXPECT_TRUE(m_vLog.empty());  // capacity 0 decodes nothing
    decoder()->setProcessCapacity(-1);
    request(102, 2);
    // No frame has run since the change. All three are here when the request returns, and the two
    // that waited come first, so immediate decoding still keeps request order.
    ASSERT_EQ(m_vLog.size(), 3u);
    EXPECT_EQ(m_vLog[0].request, 0);
    EXPECT_EQ(m_vLog[2].request, 2);
    EXPECT_FALSE(decoder()->isStepScheduled());
}

TEST_F(AsyncDecodeTest, PvrIsKindOneAndLoadsIntoTheNamedTexture) {
    std::vector<uint8_t> rgba(8 * 8 * 4, 200);
    openPack({PackImage{100, solidPng(16, 16, 1, 2, 3)}, PackImage{101, cczPvr(8, 8, rgba)}});
    qorSptMapPng* slot = qorSptMapPng::create();
    // create returns an autoreleased object, and the reference taken here keeps the slot and its
    // texture alive across the frame, until the release at the end.
    slot->retain();
    request(100, 0);
    // The user value carries the GL name of the texture that the PVR's pixels are to be loaded
    // into.
    request(101, 1, slot->getTexture()->getName());
    frame();
    ASSERT_EQ(m_vLog.size(), 2u);
    EXPECT_EQ(m_vLog[0].kind, 0);
    EXPECT_EQ(m_vLog[1].kind, 1);
    EXPECT_EQ(m_vLog[1].width, 8);
    const engine::gl::TextureImage* pixels = engine::gl::textureImage(slot->getTexture()->getName());
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->rgba[0], 200);                      // inside the PVR's 8 x 8
    // Pixel (9,9) in rows of 64 pixels with 4 bytes each starts at byte (9 x 64 + 9) x 4 = 2340.
    // It is just past the 8 x 8 corner, so a load that touched the rest of the slot would show.
    EXPECT_EQ(pixels->rgba[(9 * 64 + 9) * 4 + 0], 0);     // outside it, still blank
    slot->release();
}

TEST_F(AsyncDecodeTest, RequestsWithoutAnImageAreDroppedAndReleaseTheirTarget) {
    openPack({PackImage{100, "not a picture"}, PackImage{101, solidPng(4, 4, 9, 9, 9)},
              PackImage{102, cczPvr(4, 4, std::vector<uint8_t>(64, 1)).substr(0, 20)},
              PackImage{103, cczCompressedPvr(8, 8)}});
    // Capacity 5 lets the single frame below work through all five requests.
    decoder()->setProcessCapacity(5);
    Receiver* kept = new Receiver(0, &m_vLog);
    // The count before any request is the baseline: five queued requests must add five references,
    // and dropping them must give all five back.
    const unsigned int references = kept->retainCount();
    decoder()->addImageAsync("/x/tile999.png", kept, asyncdecode_selector(&Receiver::onDecoded), 0);  // no such id
    decoder()->addImageAsync("/x/tile100.png", kept, asyncdecode_selector(&Receiver::onDecoded), 0);  // not a PNG
    decoder()->addImageAsync("/x/tile102.png", kept, asyncdecode_selector(&Receiver::onDecoded), 0);  // cut PVR
    decoder()->addImageAsync("/x/tile103.png", kept, asyncdecode_selector(&Receiver::onDecoded), 0);  // compressed
    decoder()->addImageAsync("no/number.png", kept, asyncdecode_selector(&Receiver::onDecoded), 0);
    EXPECT_EQ(kept->retainCount(), references + 5);
    frame();
    EXPECT_TRUE(m_vLog.empty());
    EXPECT_EQ(kept->retainCount(), references);
    EXPECT_EQ(qorAsyncDecodePng::getDecodeQueueCount(), 0);
    EXPECT_EQ(qorAsyncDecodePng::getPendingCount(), 0);
    EXPECT_FALSE(decoder()->isStepScheduled());
    // The decoder still works afterwards.
    request(101, 7);
    // One frame is enough to show that the dropped requests used up no lasting capacity and left
    // the step able to be scheduled again.
    frame();
    ASSERT_EQ(m_vLog.size(), 1u);
    EXPECT_EQ(m_vLog[0].request, 7);
    // Gives up the test's own reference from new, the last one left after the queue has returned
    // its five.
    kept->release();
}

}  // namespace
}  // namespace sptmaptest
