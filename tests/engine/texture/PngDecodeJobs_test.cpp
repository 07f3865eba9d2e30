#include "engine/texture/PngDecodeJobs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../render/VisualTestSupport.h"
#include "engine/base/Threads.h"
#include "engine/render/PngFile.h"
#include "engine/texture/PictureDecoder.h"
#include "engine/texture/Image.h"

using namespace engine;

namespace {

using Bytes = std::shared_ptr<const std::vector<unsigned char>>;

// A picture of w x h with colours and alpha that vary by pixel, as the bytes of its file.
Bytes pictureFile(const visualtest::TempDir& dir, int w, int h, int seed) {
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>((i * 7 + size_t(seed) * 31) % 251);
    const std::string path = dir.file("p" + std::to_string(seed) + ".png");
    visualtest::writePng(path, w, h, rgba);
    auto bytes = std::make_shared<std::vector<unsigned char>>();
    EXPECT_TRUE(Image::readFile(path, bytes.get()));
    return bytes;
}

PixelBytes decodedHere(const Bytes& png) {
    PngFile::Decoded decoded;
    EXPECT_TRUE(PngFile::decode(png->data(), png->size(), &decoded, true));
    return decoded.rgba;
}

}  // namespace

// Pictures started together and finished in any order, some while the workers still decode
// others, some at once: each gives the pixels a decode on the main thread gives, into the
// buffer it was given where that is large enough.
TEST(PngDecodeJobsTest, EveryPictureGivesTheSamePixelsWhoeverDecodesIt) {
    visualtest::TempDir dir;
    struct Started {
        Bytes png;
        int w, h;
        std::shared_ptr<PngDecodeJobs::Job> job;
    };
    std::vector<Started> started;
    for (int i = 0; i < 24; ++i) {
        const int w = 8 + (i * 37) % 200, h = 4 + (i * 53) % 150;
        Bytes png = pictureFile(dir, w, h, i);
        PixelBytes buffer;
        if (i % 3 == 0) buffer.reserve((size_t(w) * 4 + 1) * size_t(h));
        started.push_back({png, w, h, PngDecodeJobs::start(png, w, h, std::move(buffer))});
        // Two in three are queued for the workers; the others wait for the main thread.
        if (i % 3 != 2) PngDecodeJobs::queue(started.back().job);
    }
    // The last first: the workers take them from the front.
    for (size_t k = started.size(); k-- > 0;) {
        PixelBytes rgba;
        ASSERT_TRUE(PngDecodeJobs::finish(*started[k].job, &rgba)) << k;
        EXPECT_EQ(rgba.size(), size_t(started[k].w) * size_t(started[k].h) * 4) << k;
        EXPECT_EQ(rgba, decodedHere(started[k].png)) << k;
        PixelBytes again;
        EXPECT_FALSE(PngDecodeJobs::finish(*started[k].job, &again)) << "a job is finished once";
    }
}

// A job cancelled before its end is never finished: one not begun is not decoded, one under
// way or done lets its pixels go. A picture whose data is damaged, or that is not the size its
// job was started with, finishes as a failure.
TEST(PngDecodeJobsTest, CancelledDamagedAndMisSizedPicturesGiveNoPixels) {
    visualtest::TempDir dir;
    std::vector<std::shared_ptr<PngDecodeJobs::Job>> jobs;
    std::vector<Bytes> files;
    for (int i = 0; i < 16; ++i) {
        files.push_back(pictureFile(dir, 120, 90, i));
        jobs.push_back(PngDecodeJobs::start(files.back(), 120, 90, {}));
        PngDecodeJobs::queue(jobs.back());
    }
    for (size_t i = 0; i < jobs.size(); i += 2) PngDecodeJobs::cancel(*jobs[i]);
    for (size_t i = 0; i < jobs.size(); ++i) {
        PixelBytes rgba;
        const bool finished = PngDecodeJobs::finish(*jobs[i], &rgba);
        EXPECT_EQ(finished, i % 2 == 1) << i;
        if (finished) {
            EXPECT_EQ(rgba, decodedHere(files[i])) << i;
        }
        PngDecodeJobs::cancel(*jobs[i]);  // after its end: nothing to do
    }

    auto cut = std::make_shared<std::vector<unsigned char>>(*files[0]);
    cut->resize(cut->size() - 40);
    auto notPng = std::make_shared<std::vector<unsigned char>>(100, 7);
    struct Case {
        const char* what;
        Bytes png;
        int w, h;
    };
    const Case cases[] = {
        {"data cut short", cut, 120, 90},
        {"another size than the header's", files[1], 60, 90},
        {"not a PNG", notPng, 10, 10},
    };
    for (const Case& c : cases) {
        auto job = PngDecodeJobs::start(c.png, c.w, c.h, {});
        PixelBytes rgba;
        EXPECT_FALSE(PngDecodeJobs::finish(*job, &rgba)) << c.what;
    }
}

namespace {

// The bytes of a picture for a job started at exit.
Bytes s_atExit;

// Runs after the workers have gone at exit (registered before they were made): a picture made
// then still decodes, and nothing is queued on the workers that are gone.
void decodeAfterTheWorkersWent() {
    auto job = PngDecodeJobs::start(s_atExit, 5, 4, {});
    PngDecodeJobs::queue(job);
    PixelBytes rgba;
    if (!PngDecodeJobs::finish(*job, &rgba) || rgba != decodedHere(s_atExit)) std::_Exit(3);
}

}  // namespace

// Where no thread can be started, the pictures of textures and those decoded ahead are decoded
// on the main thread instead; and a texture made at exit, after the workers have gone, is
// decoded at its first use. Each runs in a process of its own, where the workers are new.
TEST(PngDecodeJobsTest, WithoutWorkersOrAfterTheyWentPicturesAreDecodedOnTheMainThread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    visualtest::TempDir dir;
    const Bytes png = pictureFile(dir, 5, 4, 9);
    const std::string path = dir.file("p9.png");
    EXPECT_EXIT(
        {
            refuseThreadStarts(true);
            auto job = PngDecodeJobs::start(png, 5, 4, {});
            PngDecodeJobs::queue(job);
            PixelBytes rgba;
            bool ok = PngDecodeJobs::finish(*job, &rgba) && rgba == decodedHere(png);
            PictureDecoder decoder;
            decoder.add(path, [](const std::string& full, std::vector<unsigned char>* bytes) {
                return Image::readFile(full, bytes);
            }, 1);
            std::vector<PictureDecoder::Picture> finished = decoder.takeFinished();
            ok = ok && finished.size() == 1 && finished[0].decoded && finished[0].rgba == decodedHere(png);
            decoder.waitUntilIdle();
            std::exit(ok ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            s_atExit = png;
            std::atexit(decodeAfterTheWorkersWent);
            auto job = PngDecodeJobs::start(png, 5, 4, {});
            PngDecodeJobs::queue(job);  // the workers are made
            PixelBytes rgba;
            std::exit(PngDecodeJobs::finish(*job, &rgba) ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}
