// Downloading animation sets through the shared resource manager against the
// loopback resource server: the two waves, the callback from the manager's
// step, sets that name nothing, names that leave their folder, and the
// animate player's owners' flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/network/HttpClient.h"
#include "qor/res/ResFixture.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/SptAniFixture.h"
#include "qor/sptMap/qorSptAniDownLoad.h"
#include "qor/sptMap/qorSptAniTexturePool.h"
#include "qor/sptMap/qorSptAniWCO.h"

namespace {

// The requester: records each callback and the frame it came in.
class Requester : public engine::Object {
  public:
    void onDone(int nUserData) {
        m_vCalls.push_back(nUserData);
        m_vFrames.push_back(engine::Director::getInstance()->getTotalFrames());
        // Only the test with a player sets this; the others just record. The set is built before
        // an animation is chosen, because the choice needs the model.
        if (m_pPlayer != nullptr) {
            // What the map units do in their finish callback.
            m_pPlayer->buildIwcoAni(m_pPlayer->getPath());
            m_pPlayer->setLoop(1);
            m_pPlayer->setAnimateIndex(3);
        }
    }
    std::vector<int> m_vCalls;
    std::vector<unsigned int> m_vFrames;
    // Borrowed, not retained: the test that sets it clears it again before it ends.
    TOVRA::AnimatePlayer* m_pPlayer = nullptr;
};

class SptAniDownLoadTest : public restest::ResFixture {
  protected:
    // The base fixture comes first, as the shared manager is started on its server. The set pool
    // is emptied so that no set from an earlier test is found in place of this test's files.
    void SetUp() override {
        restest::ResFixture::SetUp();
        qorCryptFileData::installTextureLoader();
        qorSptAniPool::purgeSharedQorSptAniPool();
        m_pRequester = new Requester();
        startShared();
    }
    void TearDown() override {
        // The manager is shared and outlives the test, so the pending callback goes before the
        // requester does; otherwise a later frame could call a deleted object.
        qorNetResMgr::sharedResMgr()->cancleCallBack(m_pRequester);
        m_pRequester->release();
        // Autoreleased objects go first. While they live they may hold sets and textures, and the
        // clean-up below could not let those go.
        engine::PoolManager::drainMainPool();
        qorSptAniPool::purgeSharedQorSptAniPool();
        qorSptAniTexturePool::sharedTexturePool()->removeAllTextures();
        engine::Textures::getInstance().removeUnusedTextures();
        // Takes back the loader installed in SetUp, so that it does not stay in the shared texture
        // cache for other tests.
        engine::Textures::getInstance().setImageLoader(nullptr);
        restest::ResFixture::TearDown();
    }
    // The shared manager, which the downloader uses, made ready on this test's server.
    void startShared() { startSharedReady(); }
    // Frames, each waiting for the HTTP worker, until the requester is called or n have passed.
    void runUntilCalled(int n = 40) {
        // Returns at once if a call is already recorded, so a test that downloads again must clear
        // m_vCalls first. Running out of frames is no failure here: the caller has to check the
        // recorded calls.
        for (int i = 0; i < n && m_pRequester->m_vCalls.empty(); ++i) {
            sharedFrame();
            // Waiting for the worker after each frame makes the number of frames needed
            // independent of the network's speed. A failed ASSERT leaves only this helper, not the
            // test.
            ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
        }
    }
    std::vector<std::vector<std::string>> posts() const { return newPosts(); }
    // strFile is the description on disk and strPath its relative name, from which the names to
    // request are made. The test keeps no reference to the downloader, so it has to stay alive by
    // other means until the callback. nUserData comes back in onDone unchanged.
    void download(const std::string& strFile, const std::string& strPath, int nUserData) {
        qorSptAniDownLoad* pDownLoad = qorSptAniDownLoad::create();
        pDownLoad->downLoadWcoRes(strFile.c_str(), strPath.c_str(), m_pRequester,
                                  sptanidownloadfunc_selector(&Requester::onDone), nUserData);
    }

    Requester* m_pRequester = nullptr;
};

TEST_F(SptAniDownLoadTest, PartFilesThenTheirImagesThenTheRequester) {
    // On the server: imageresource/12/12.ani naming "body" and "weapon", their part files and images.
    ASSERT_FALSE(
        sptAni::writeSet(m_tServed.path() + "imageresource/12", "12", sptanitest::fixtureSet()).empty());
    // The description itself is fetched first by its owner: here it is in the cache already.
    const std::string strFile =
        writeCache("imageresource/12/12.ani", read(m_tServed.path() + "imageresource/12/12.ani"));
    download(strFile, "imageresource/12/12.ani", 77);
    // Starting a download must not call back from inside the call, even before anything has been
    // requested.
    EXPECT_TRUE(m_pRequester->m_vCalls.empty());
    runUntilCalled();
    ASSERT_EQ(m_pRequester->m_vCalls, std::vector<int>{77});
    const std::vector<std::vector<std::string>> vPosts = posts();
    // One request per wave, not one per file. There must be two, because the image names are known
    // only once the part files have arrived and been read.
    ASSERT_EQ(vPosts.size(), 2u);
    std::vector<std::string> vFirst = vPosts[0];
    // Sorted because the order of names inside one request is not what is checked.
    std::sort(vFirst.begin(), vFirst.end());
    EXPECT_EQ(vFirst,
              (std::vector<std::string>{"imageresource/12/12/body.anid", "imageresource/12/12/weapon.anid"}));
    std::vector<std::string> vSecond = vPosts[1];
    std::sort(vSecond.begin(), vSecond.end());
    EXPECT_EQ(vSecond,
              (std::vector<std::string>{"imageresource/12/12/body.png", "imageresource/12/12/weapon.png"}));
    EXPECT_TRUE(exists(cachePath("imageresource/12/12/weapon.png")));
    EXPECT_EQ(m_pRequester->retainCount(), 1u);  // the downloader let it go
}

TEST_F(SptAniDownLoadTest, WithEverythingCachedTheCallbackStillComesFromTheStep) {
    sptAni::AnimationSet tSet = sptanitest::fixtureSet();
    // Two parts naming one image: registered twice, one record.
    tSet.parts[1].name = "body2";
    // Written straight into the cache folder, so the description, parts and images are all there
    // before the download starts.
    const std::string strFile = sptAni::writeSet(m_tRoot.path() + "cache/imageresource/13", "13", tSet);
    ASSERT_FALSE(strFile.empty());
    download(strFile, "imageresource/13/13.ani", 5);
    // With nothing to fetch, the result is known at once, yet the callback has to wait for a
    // frame. A caller can therefore finish its own set-up after starting a download.
    EXPECT_TRUE(m_pRequester->m_vCalls.empty());
    EXPECT_GT(m_pRequester->retainCount(), 1u);  // held while the download runs
    runUntilCalled();
    EXPECT_EQ(m_pRequester->m_vCalls, std::vector<int>{5});
    EXPECT_TRUE(posts().empty());
    // Further frames must bring no second call, which one image registered twice could otherwise
    // cause.
    for (int i = 0; i < 3; ++i) sharedFrame();
    EXPECT_EQ(m_pRequester->m_vCalls.size(), 1u);
    // Back to the reference the test got from new: the download has given up its own.
    EXPECT_EQ(m_pRequester->retainCount(), 1u);
}

TEST_F(SptAniDownLoadTest, SetsNamingNothingStillCallBackAndNamesStayInTheirFolder) {
    sptAni::Description tNoParts;
    const std::string strNoParts = writeCache("imageresource/14/14.ani", "");
    // Replaces the empty content written above, which served to get the path, with a real
    // description that lists no parts.
    ASSERT_TRUE(sptAni::writeBytes(strNoParts, sptAni::encodeDescription(tNoParts)));

    sptAni::Description tNoImages;
    // One part whose file names no images: the first wave has a file to handle, the second has
    // none, and the callback must still come.
    tNoImages.parts = {"bare"};
    const std::string strNoImages = cachePath("imageresource/15/15.ani");
    ASSERT_TRUE(sptAni::writeBytes(strNoImages, sptAni::encodeDescription(tNoImages)));
    ASSERT_TRUE(sptAni::writeBytes(cachePath("imageresource/15/15/bare.anid"),
                                   sptAni::encodePart(sptAni::PartFile{})));

    sptAni::Description tHostile;
    // Only "ok" is usable. The others climb out of the folder, contain a backslash or are empty.
    tHostile.parts = {"../../evil", "ok", "a\\b", ""};
    const std::string strHostile = cachePath("imageresource/16/16.ani");
    ASSERT_TRUE(sptAni::writeBytes(strHostile, sptAni::encodeDescription(tHostile)));
    sptAni::PartFile tBadImages;
    // The usable name stands between two refused ones, so a refusal must not end the reading of
    // the list.
    tBadImages.textures = {sptAni::TextureEntry{"../up.png"}, sptAni::TextureEntry{"fine.png"},
                           sptAni::TextureEntry{"/abs.png"}};
    // The part file is already cached, so of this set only fine.png is left to request.
    ASSERT_TRUE(sptAni::writeBytes(cachePath("imageresource/16/16/ok.anid"), sptAni::encodePart(tBadImages)));
    serve("imageresource/16/16/fine.png", "F");

    struct Case {
        const char* name;
        std::string file;
        std::string path;
    };
    // In the third row the path names a file that does not exist, in the fourth there is no path
    // to open. Both count as a set that names nothing, and the callback comes all the same.
    const std::vector<Case> vCases = {
        {"no parts", strNoParts, "imageresource/14/14.ani"},
        {"parts without images", strNoImages, "imageresource/15/15.ani"},
        {"unreadable description", cachePath("imageresource/99/99.ani"), "imageresource/99/99.ani"},
        {"no file at all", "", "imageresource/98/98.ani"},
        {"names leaving their folder", strHostile, "imageresource/16/16.ani"},
    };
    for (size_t i = 0; i < vCases.size(); ++i) {
        SCOPED_TRACE(vCases[i].name);
        m_pRequester->m_vCalls.clear();
        // The row number is the user data, so a late callback from an earlier row would show up as
        // a wrong number.
        download(vCases[i].file, vCases[i].path, int(i));
        EXPECT_TRUE(m_pRequester->m_vCalls.empty());
        runUntilCalled();
        EXPECT_EQ(m_pRequester->m_vCalls, std::vector<int>{int(i)});
        EXPECT_EQ(m_pRequester->retainCount(), 1u);
    }
    // Covers the requests of all rows together: a refused name must not even be asked for.
    for (const std::vector<std::string>& vPost : posts()) {
        for (const std::string& strName : vPost) {
            EXPECT_EQ(strName.find(".."), std::string::npos) << strName;
            EXPECT_EQ(strName.find('\\'), std::string::npos) << strName;
        }
    }
    EXPECT_TRUE(exists(cachePath("imageresource/16/16/fine.png")));
    // The folder is the description's path without its extension, and ".anid" is added to the part
    // name: 16/16.ani and "ok" give 16/16/ok.anid. Refused names are left out of the list.
    EXPECT_EQ(qorSptAniDownLoad::partPaths(strHostile, "imageresource/16/16.ani"),
              std::vector<std::string>{"imageresource/16/16/ok.anid"});
    // Image names already carry their extension and are looked up beside the part file.
    EXPECT_EQ(qorSptAniDownLoad::imagePaths(cachePath("imageresource/16/16/ok.anid"),
                                            "imageresource/16/16/ok.anid"),
              std::vector<std::string>{"imageresource/16/16/fine.png"});
}

TEST_F(SptAniDownLoadTest, OwnersDownloadThenBuildAndPlay) {
    ASSERT_FALSE(
        sptAni::writeSet(m_tServed.path() + "imageresource/17", "17", sptanitest::fixtureSet()).empty());
    engine::Scene* pScene = engine::Scene::create();
    director()->runWithScene(pScene);
    TOVRA::AnimatePlayer* pPlayer = TOVRA::AnimatePlayer::create();
    // The player from create is autoreleased; as a child of the running scene it stays alive over
    // the frames below.
    pScene->addChild(pPlayer);
    // Set before the download starts, since the callback is what builds the set and picks the
    // animation.
    m_pRequester->m_pPlayer = pPlayer;
    // Unlike the tests above, nothing is cached here, so the player has to fetch the description
    // too. That is one more request, and the run below is given 60 frames instead of 40.
    pPlayer->downloadRes_iwcoFile("imageresource/17/17.ani", m_pRequester,
                                  sptanidownloadfunc_selector(&Requester::onDone), 9);
    // Starting the download does not make the player ready; that takes buildIwcoAni in the
    // callback.
    EXPECT_FALSE(pPlayer->getAniReady());
    runUntilCalled(60);
    ASSERT_EQ(m_pRequester->m_vCalls, std::vector<int>{9});
    // The player now holds the full cache path, not the relative name it was given; the callback
    // hands this path to buildIwcoAni.
    EXPECT_EQ(pPlayer->getPath(), cachePath("imageresource/17/17.ani"));
    EXPECT_TRUE(pPlayer->getAniReady());
    EXPECT_EQ(posts().size(), 3u);                // the description, its parts, their images
    EXPECT_EQ(pPlayer->getAnimationStatus(), 3);  // "move_right"
    EXPECT_FALSE(pPlayer->isCurrentAnimationDone());
    EXPECT_GT(pPlayer->getOutRect().size.height, 0);  // the parts and images loaded
    // Later callbacks must not reach the player, which the requester does not keep alive.
    m_pRequester->m_pPlayer = nullptr;
}

TEST_F(SptAniDownLoadTest, PartsOwnImageDownloadNeedsItsMarkAndCallsBackOnTheLast) {
    class FileRecorder : public engine::Object {
      public:
        void onFile(const char* pFull, const char* pPath, int nUserData) {
            m_vCalls.push_back(std::string(pFull != nullptr ? pFull : "") + "|" + pPath + "|" +
                               std::to_string(nUserData));
        }
        std::vector<std::string> m_vCalls;
    };
    FileRecorder* pRecorder = new FileRecorder();
    sptAni::PartFile tPart;
    tPart.textures = {sptAni::TextureEntry{"one.png"}, sptAni::TextureEntry{"../no.png"},
                      sptAni::TextureEntry{"two.png"}};
    // Despite its name, vMarked holds the part without the mark; vWithMark is the one that starts
    // with "wco".
    std::vector<unsigned char> vMarked = sptAni::encodePart(tPart);
    // The mark, then the part: sized once, which also keeps GCC 12's bounds warning quiet.
    std::vector<unsigned char> vWithMark(3 + vMarked.size());
    vWithMark[0] = 'w';
    vWithMark[1] = 'c';
    vWithMark[2] = 'o';
    std::copy(vMarked.begin(), vMarked.end(), vWithMark.begin() + 3);
    // The table offset counts from the start of the file: move it past the mark.
    const size_t uOffsetAt = vWithMark.size() - 8;
    // The last 8 bytes are the table offset and the entry count, high byte first, so +3 is the
    // offset's lowest byte. Adding 3 there is enough only while that byte stays at 255 or below,
    // as it does for this part without chunks.
    vWithMark[uOffsetAt + 3] = static_cast<unsigned char>(vWithMark[uOffsetAt + 3] + 3);
    ASSERT_TRUE(sptAni::writeBytes(cachePath("imageresource/20/20/p.anid"), vWithMark));
    ASSERT_TRUE(sptAni::writeBytes(cachePath("imageresource/20/20/q.anid"), vMarked));
    writeCache("imageresource/20/20/one.png", "1");
    writeCache("imageresource/20/20/two.png", "2");
    qorSptAniWCO* pWco = qorSptAniWCO::create();
    pWco->downloadPngRes(cachePath("imageresource/20/20/q.anid").c_str(), "imageresource/20/20/q.anid",
                         pRecorder, rescallfunc_selector(&FileRecorder::onFile), 4);  // no mark: nothing
    pWco->downloadPngRes(cachePath("imageresource/20/20/p.anid").c_str(), "imageresource/20/20/p.anid",
                         pRecorder, rescallfunc_selector(&FileRecorder::onFile), 3);
    for (int i = 0; i < 4; ++i) sharedFrame();
    // One call for the whole file, made for the last usable image, with 3 as user data. Neither
    // one.png nor the refused name calls back, and the 4 of the unmarked file never appears.
    EXPECT_EQ(pRecorder->m_vCalls, std::vector<std::string>{cachePath("imageresource/20/20/two.png") +
                                                            "|imageresource/20/20/two.png|3"});
    // Cancelled before the release for the same reason as in TearDown: the manager must not keep a
    // pointer to a deleted recorder.
    qorNetResMgr::sharedResMgr()->cancleCallBack(pRecorder);
    pRecorder->release();
}

}  // namespace
