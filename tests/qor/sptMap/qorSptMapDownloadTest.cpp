// The order in which a scene gets a map against the loopback resource server:
// the map file, then a group of its tile images, then the map built from the
// cache once the group completes.
#include <string>
#include <vector>

#include "qor/base/qorSetting.h"
#include "qor/res/ResFixture.h"
#include "qor/sptMap/qorSptMap.h"
#include "support/sptMap/MapFileWriter.h"

namespace restest {
namespace {

// Plays the map layer's part.
class SceneStandIn : public engine::Object {
  public:
    // Gives back the reference taken in onGroup. The map stays null if the group never completed,
    // so there is nothing to release then.
    ~SceneStandIn() override {
        if (map != nullptr) map->release();
    }
    void onMapFile(const char* full, const char* path, int) {
        steps.push_back(std::string("map file ") + (path != nullptr ? path : ""));
        // The group is opened before the tiles are registered, because downloadpngFile needs its
        // id to put them in it. The id is also kept for onGroup to compare with the one it is
        // called with.
        group = mgr->groupPushBegin(this, resgroupfunc_selector(&SceneStandIn::onGroup));
        registered = qorSptMap::downloadpngFile(full, group, mgr);
        mgr->groupPushEnd(group);
    }
    void onGroup(int id) {
        // The comparison is a bool, so it prints as 1 or 0: "group 1" means the callback carried
        // the id that groupPushBegin returned.
        steps.push_back("group " + std::to_string(id == group));
        for (const std::string& tile : tiles) {
            // Once one tile is missing the flag stays false, so a later tile that exists cannot
            // hide it.
            tilesPresentAtGroup = tilesPresentAtGroup && std::filesystem::exists(qorGetFileTurePath(tile.c_str()));
        }
        map = qorSptMap::create(WUtil::GetAllFilePathInCache(qorNetResMgr::getMapPathById(5)));
        // Keeps the map alive over the frames that follow the callback; the destructor holds the
        // matching release.
        if (map != nullptr) map->retain();
    }

    qorNetResMgr* mgr = nullptr;
    std::vector<std::string> tiles;
    std::vector<std::string> steps;
    int group = -1;
    int registered = -1;
    bool tilesPresentAtGroup = true;
    qorSptMap* map = nullptr;
};

class SptMapDownloadTest : public ResFixture {};

TEST_F(SptMapDownloadTest, MapFileThenTileGroupThenTheMap) {
    startReady();
    sptmaptest::MapDescription desc = sptmaptest::plainMap(3, 2, 3);
    desc.images.push_back("../escape.png");  // never asked for
    const std::string folder = qorSetting::sharedQorSetting()->getPhoneType() == 0 ? "export/png8/" : "export/png24/";
    SceneStandIn* scene = new SceneStandIn();
    scene->mgr = mgr();
    // Only the first three names are served and expected. The fourth, which climbs out of the
    // folder, must not count towards the 3 registered files.
    for (int i = 0; i < 3; ++i) {
        scene->tiles.push_back(folder + desc.images[static_cast<size_t>(i)]);
        serve(scene->tiles.back(), "png " + std::to_string(i));
    }
    serve("export/map5.m", sptmaptest::writeMapFile(desc, true));

    ASSERT_EQ(mgr()->upDateRes_register(qorNetResMgr::getMapPathById(5), scene,
                                        rescallfunc_selector(&SceneStandIn::onMapFile), 0, 0),
              1);
    // The bound of 40 rounds turns a callback that never comes into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 40 && scene->map == nullptr; ++i) {
        frame();
        settle();
    }
    ASSERT_NE(scene->map, nullptr);
    EXPECT_EQ(scene->steps, (std::vector<std::string>{"map file export/map5.m", "group 1"}));
    EXPECT_EQ(scene->registered, 3);
    EXPECT_TRUE(scene->tilesPresentAtGroup);
    EXPECT_EQ(scene->map->getCells().size(), 6u);

    const std::vector<std::vector<std::string>> posts = newPosts();
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts[0], std::vector<std::string>{"export/map5.m"});
    std::vector<std::string> asked;
    // The first post is the map file alone. The tiles may be spread over several later posts, so
    // these are joined in order before the comparison.
    for (size_t i = 1; i < posts.size(); ++i) asked.insert(asked.end(), posts[i].begin(), posts[i].end());
    if (folder == "export/png8/") {
        EXPECT_EQ(asked, scene->tiles);  // downloaded
    } else {
        EXPECT_TRUE(asked.empty());  // shipped in the package
    }
    for (const std::string& name : asked) EXPECT_EQ(name.find(".."), std::string::npos);
    scene->release();
}

}  // namespace
}  // namespace restest
