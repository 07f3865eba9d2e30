// The local world on its own: its files read by the game's own readers (maps, figures,
// server list, DNS document, settings, resource list, the host's resources folder), and
// what it answers to bad requests from the game's real connection: the server's refusal,
// after which it plays on; broken bytes close only the link that sent them; the seven-day
// event, its claims and the assistant of a logged-in role; the forge's strengthening.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ACCOUNT.h"
#include "ARENA.h"
#include "BATTLE.h"
#include "BOSS.h"
#include "CHANNEL.h"
#include "COMMUNITY.h"
#include "DAILYTASK.h"
#include "EQUIPMENT.h"
#include "EXCHANGECODE.h"
#include "MERCENARY.h"
#include "LADDER.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "STAR.h"
#include "TASK.h"
#include "PURCHASE.h"
#include "REWARD.h"
#include "TRADE.h"
#include "engine/base/Array.h"
#include "engine/platform/Json.h"
#include "engine/platform/TempFolder.h"
#include "engine/label/TtfLabel.h"
#include "engine/texture/Image.h"
#include "net/socket/qorNetConnect.h"
#include "ui/role/xpRolePeiYang.h"
#include "ui/role/xpRolePeiYangShuXingDesc.h"
#include "ui/shop/KMysteryShop.h"
#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "MAGICCOPY.h"
#include "ui/copy/huanxiang_chapterData.h"
#include "ui/copy/huanxiang_comData.h"
#include "ui/copy/huanxiang_copyData.h"
#include "ui/divine/KDivineCard.h"
#include "engine/render/PngFile.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/LocalWorld.h"
#include "peer/world/WorldActivity.h"
#include "peer/world/WorldAdventure.h"
#include "peer/world/WorldBattle.h"
#include "peer/world/WorldCopy.h"
#include "peer/world/WorldDivination.h"
#include "peer/world/WorldForge.h"
#include "peer/world/WorldMail.h"
#include "peer/world/WorldMercenary.h"
#include "peer/world/WorldPlot.h"
#include "peer/world/WorldIds.h"
#include "peer/world/WorldSkills.h"
#include "peer/world_test/WorldLinkFixture.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorSetting.h"
#include "qor/shell/ShellFixture.h"
#include "qor/sptMap/qorSptAniIWCO.h"
#include "qor/sptMap/qorPngResPool.h"
#include "qor/sptMap/qorSptMap.h"
#include "qor/sptMap/qorSptTileDes.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/TaskPlot.h"
#include "ui/task/qorPlotManager.h"
#include "support/records/GameRecords.h"
#include "support/records/PlayerDataWriter.h"
#include "support/records/RecordWriter.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/KChatBaseChannel.h"
#include "ui/chat/KChatMessageList.h"
#include "ui/chat/KChatPlayerList.h"
#include "ui/klib/KNetPopupFixture.h"
#include "ui/klib/KSpineJson.h"
#include "ui/loagin/CQAppInfo.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQHttpLoadServerList.h"
#include "ui/shop/xpVipGifts.h"

namespace worldtest {
namespace {

using peer::world::LocalWorld;
using peer::world::WorldFiles;
using peer::world::WorldSkills;
namespace ids = peer::world;

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LocalWorldFilesTest : public shelltest::ShellFixture {};

TEST_F(LocalWorldFilesTest, TheFilesReadThroughTheGamesOwnReaders) {
    enginetest::TempFolder folder;
    LocalWorld world(folder.path() + "world");
    ASSERT_TRUE(world.start());
    const std::string served = world.files().servedFolder();

    const struct {
        int id;
        const char* name;
        int columns, rows;
    } maps[] = {{ids::kTownMap, ids::kTownMapName, ids::kTownColumns, ids::kTownRows},
                {ids::kFieldMap, ids::kFieldMapName, ids::kFieldColumns, ids::kFieldRows}};
    for (const auto& m : maps) {
        SCOPED_TRACE(m.id);
        qorSptMap* map = qorSptMap::create((served + WorldFiles::mapName(m.id)).c_str());
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getMapName(), m.name);
        EXPECT_EQ(map->getMapSizeByTile().width, m.columns);
        EXPECT_EQ(map->getMapSizeByTile().height, m.rows);
        EXPECT_TRUE(map->canPassByXY(ids::kTownStartX % (m.columns * 64), ids::kTownStartY % (m.rows * 64)));
        // Every image the map names is served, under both tile folders.
        ASSERT_EQ(map->getTileDes()->count(), static_cast<unsigned>(WorldFiles::kTilesPerMap));
        for (int i = 0; i < WorldFiles::kTilesPerMap; ++i) {
            const int image = WorldFiles::firstTile(m.id) + i;
            auto* tile = static_cast<qorSptTileDes*>(map->getTileDes()->objectAtIndex(static_cast<unsigned>(i)));
            EXPECT_EQ(tile->getPngName(), "tile" + std::to_string(image) + ".png");
            for (bool png24 : {false, true}) {
                EXPECT_EQ(contentOf(served + WorldFiles::tileName(image, png24)).compare(1, 3, "PNG"), 0);
            }
        }
    }
    // The image pack holds every tile by its id, as the game's pool reads it.
    ASSERT_TRUE(qorPngResPool::sharedPngResPool()->initWithFile(world.files().imagePackPath()));
    for (int mapId : {ids::kTownMap, ids::kFieldMap}) {
        for (int i = 0; i < WorldFiles::kTilesPerMap; ++i) {
            const int image = WorldFiles::firstTile(mapId) + i;
            EXPECT_EQ(qorPngResPool::sharedPngResPool()->getFileData(served + WorldFiles::tileName(image, false)).length(),
                      static_cast<int>(contentOf(served + WorldFiles::tileName(image, false)).size()));
        }
    }
    qorPngResPool::sharedPngResPool()->initWithFile("");
    // The figures by kind: the role and the village head with body and weapon, the signpost and
    // the wolf king of one part each.
    const std::pair<int, size_t> figures[] = {
        {ids::kRoleFigure, 2}, {ids::kFriendNpcFigure, 2}, {ids::kSignFigure, 1}, {ids::kMonsterFigure, 1}};
    for (const auto& [figure, parts] : figures) {
        SCOPED_TRACE(figure);
        qorSptAniIWCO* set = qorSptAniIWCO::create(served + WorldFiles::figureName(figure));
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->getParts().size(), parts);
        EXPECT_NE(set->getAniDes("stand_left"), nullptr);
        set->release();
    }

    // The server list names the one area.
    KSpineJson list;
    ASSERT_TRUE(list.initWithString(contentOf(world.files().serverListPath()).c_str()));
    CQHttpLoadServerList::create(nullptr, nullptr, nullptr)->parseServerList(list);
    list.dispose();
    engine::Array* servers = CQDataGlobal::sharedData()->getArrServerList();
    ASSERT_EQ(servers->count(), 1u);
    auto* area = static_cast<CQDataServerList*>(servers->objectAtIndex(0));
    EXPECT_EQ(area->getName(), ids::kServerName);
    EXPECT_EQ(area->getServiceId(), ids::kServiceId);
    servers->removeAllObjects();

    // The DNS document sends the game to the area server and the downloads to the resource side.
    const std::string dnsText = contentOf(world.files().dnsPath());
    engine::json::Node* dns = engine::json::parse(dnsText.c_str(), dnsText.size());
    ASSERT_NE(dns, nullptr);
    EXPECT_STREQ(engine::json::getObjectItem(dns, "gameHttp")->valuestring, world.addresses().areaUrl.c_str());
    EXPECT_STREQ(engine::json::getObjectItem(dns, "resposthttp")->valuestring, world.addresses().resUrl.c_str());
    engine::json::free(dns);

    // The resource list has a line of three fields for every downloaded map, tile and icon.
    std::istringstream lines(contentOf(served + WorldFiles::resourceListName()));
    std::string line;
    int entries = 0;
    while (std::getline(lines, line)) {
        EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 2) << line;
        EXPECT_EQ(line.find("png24"), std::string::npos) << line;
        ++entries;
    }
    // The two maps with their tiles, the mercenaries' portraits and the skill icons.
    EXPECT_EQ(entries, 2 * (1 + WorldFiles::kTilesPerMap) + static_cast<int>(std::size(ids::kMercenaryIcons)) +
                           static_cast<int>(std::size(ids::kRecruitIcons)) + static_cast<int>(WorldSkills::icons().size()));

    // The host's resources: the project's with this world's settings and DNS copy.
    const std::string host = folder.path() + "host";
    ASSERT_TRUE(world.writeHostResources(PROJECT_RESOURCES_DIR, host));
    EXPECT_TRUE(std::filesystem::is_symlink(host + "/animate"));
    EXPECT_FALSE(std::filesystem::is_symlink(host + "/cache"));
    EXPECT_EQ(contentOf(host + "/cache/dnsjson/default.json"), contentOf(world.files().dnsPath()));
    EXPECT_EQ(contentOf(host + "/cache/resconfig/resconfig_iphone"), contentOf(served + WorldFiles::resourceListName()));
    EXPECT_EQ(contentOf(host + "/cache/qorPngFilePool.bin"), contentOf(world.files().imagePackPath()));
    EXPECT_TRUE(std::filesystem::is_symlink(host + "/cache/itemimage"));
    for (const std::string& settings : {world.files().settingsPath(), host + "/setting.plist"}) {
        qorSetting read(settings.c_str());
        EXPECT_STREQ(read.getValue("releasedns"), world.addresses().dnsUrl.c_str());
        EXPECT_STREQ(read.getValue("resposthttp"), world.addresses().resUrl.c_str());
        CQAppInfo info;
        info.readFrom(read);
        EXPECT_TRUE(info.isReleaseVersion());
        EXPECT_EQ(info.getDns(), world.addresses().dnsUrl);
    }
    // The project's own settings stay as they are.
    EXPECT_NE(contentOf(std::string(PROJECT_RESOURCES_DIR) + "/setting.plist"), contentOf(host + "/setting.plist"));
}

// Every refusal the game's connection reports (main type -127, sub type 2).
class Refusals : public engine::Object {
  public:
    struct Seen {
        int main, sub;
        std::string cause;
    };
    bool onMessage(AbstractData* message) {
        auto* error = dynamic_cast<qorErrProtocol*>(message);
        if (error != nullptr && error->getSubType() == qorErrProtocol::kSubError) {
            seen.push_back(Seen{error->getErrMainType(), error->getErrSubType(), error->getCause()});
        }
        return true;
    }
    std::vector<Seen> seen;
};

// Each picture the world serves by an item icon's name is one thing's: no two groups of downloads
// write the same name (the later would replace the earlier's picture), and no elite copy's card
// has the name of an icon the package carries in its cache (an item's, which the game shows in
// place of the card).
TEST(LocalWorldDownloads, EachServedIconNameBelongsToOneGroupAndNoCopyCardIsAPackagedIcon) {
    namespace fs = std::filesystem;
    const std::pair<const char*, std::vector<ids::WorldFile>> groups[] = {
        {"elite copies", ids::WorldCopy::icons()}, {"forge", ids::forgeFiles()},
        {"activities", ids::activityFiles()},       {"divination", ids::divinationFiles()},
        {"battle", ids::battleFiles()}};
    std::map<std::string, std::string> owner;
    for (const auto& [group, files] : groups) {
        for (const ids::WorldFile& file : files) {
            SCOPED_TRACE(std::string(group) + ": " + file.path);
            const auto [at, fresh] = owner.emplace(file.path, group);
            EXPECT_TRUE(fresh || at->second == group) << "also served by " << at->second;
            if (std::string(group) == "elite copies") {
                EXPECT_FALSE(fs::exists(fs::path(PROJECT_RESOURCES_DIR) / "cache" / file.path));
            }
        }
    }
}

// A thing the world names shows one picture on every screen: the mail's gold bag is the package's
// gold bag, as in the mall, the awards and the goals (it was a lone coin of the mail's own).
TEST(LocalWorldDownloads, TheMailsGoldBagShowsTheGoldBagOfTheOtherScreens) {
    int bags = 0;
    for (const ids::WorldMail::Mail& mail : ids::WorldMail::mailbox()) {
        if (std::string(mail.attachmentName) != u8"金币袋") continue;
        ++bags;
        EXPECT_EQ(ids::kGoldBagIcon, mail.attachIconId) << mail.title;
    }
    EXPECT_GT(bags, 0);
}

// Each mercenary, the role's and the recruiter's, wears a portrait of its own, and each skill an
// icon of its own: no two of them share an icon id or the picture served under it, and a skill
// keeps one icon whoever holds it.
TEST(LocalWorldDownloads, EachMercenaryAndEachSkillHasAPictureOfItsOwn) {
    enginetest::TempFolder folder;
    WorldFiles files(folder.path() + "world");
    ASSERT_TRUE(files.writeServed());
    std::map<std::string, std::string> owners;  // the bytes of a picture -> what it stands for
    auto distinct = [&](int icon, const std::string& what) {
        SCOPED_TRACE(what);
        const std::string bytes = contentOf(files.servedFolder() + WorldFiles::itemIconName(icon));
        ASSERT_FALSE(bytes.empty());
        const auto [at, fresh] = owners.emplace(bytes, what);
        EXPECT_TRUE(fresh) << "the same picture as " << at->second;
    };
    for (const auto& mercenary : ids::WorldMercenary::roster()) distinct(mercenary.iconId, mercenary.name);
    for (int icon : ids::kRecruitIcons) distinct(icon, "recruit " + std::to_string(icon));

    std::map<std::string, int> skills;  // a skill's name -> its icon
    auto note = [&](const std::string& name, int icon) {
        const auto [at, fresh] = skills.emplace(name, icon);
        EXPECT_EQ(at->second, icon) << name;
    };
    for (const WorldSkills::Owner& owner : WorldSkills::owners()) {
        for (const auto* list : {&owner.active, &owner.passive}) {
            for (const WorldSkills::Entry& entry : *list) {
                if (entry.state == 0) note(entry.name, entry.iconId);
            }
        }
        for (const WorldSkills::Learnable& skill : WorldSkills::learnables(owner.id)) note(skill.name, skill.iconId);
    }
    note("skill book", WorldSkills::kLearnItemIconId);
    EXPECT_GE(skills.size(), 12u);
    std::map<int, std::string> byIcon;
    for (const auto& [name, icon] : skills) {
        const auto [at, fresh] = byIcon.emplace(icon, name);
        EXPECT_TRUE(fresh) << name << " and " << at->second << " share icon " << icon;
        if (fresh) distinct(icon, name);
    }
}

// Each card portrait the world serves is drawn for the window the card cuts from it: the face
// frame hides the window's top 60 shown rows, so none of the head's skin may lie there, and the
// whole head (its skin) shows in the rows under them, between the frame's sides.
TEST(LocalWorldDownloads, EachDivinationPortraitShowsItsHeadInsideTheCardsWindow) {
    int portraits = 0;
    for (const ids::WorldFile& file : ids::divinationFiles()) {
        const std::string prefix = "itemimage/itemImage_";
        const int id = std::atoi(file.path.substr(prefix.size()).c_str());
        if (id == ids::WorldDivination::kAwardItem) continue;
        SCOPED_TRACE(file.path);
        ++portraits;
        engine::PngFile::Decoded png;
        ASSERT_TRUE(engine::PngFile::decode(reinterpret_cast<const unsigned char*>(file.bytes.data()),
                                            file.bytes.size(), &png));
        const float scale = KDivineCard::getImageScale(id);
        const engine::Point cut = KDivineCard::getImageCutOffset(id);
        int hidden = 0, shown = 0;
        for (int y = 0; y < png.height; ++y) {
            for (int x = 0; x < png.width; ++x) {
                const unsigned char* p = &png.rgba[(static_cast<size_t>(y) * png.width + x) * 4];
                if (p[0] != 240 || p[1] != 205 || p[2] != 170) continue;  // the skin
                const float wx = x * scale - cut.x, wy = y * scale - cut.y;  // in the window, shown
                if (wx < 0 || wx >= 183 || wy < 0 || wy >= 204) continue;
                if (wy < 60) {
                    ++hidden;
                } else if (wx >= 9 && wx < 174) {
                    ++shown;
                }
            }
        }
        EXPECT_EQ(hidden, 0);
        EXPECT_GT(shown, 0);
    }
    EXPECT_EQ(portraits, 22);
}

// The net fixture's connection, moved from its own peer to the world.
class LocalWorldRefusalTest : public WorldLinkFixture {
  protected:
    void SetUp() override {
        WorldLinkFixture::SetUp();
        m_pRefusals = new Refusals();
        net()->registerHandleSegment(handlesegment_selector(&Refusals::onMessage), m_pRefusals,
                                     qorErrProtocol::kMainType, 0);
    }
    void TearDown() override {
        net()->unRegisterHandleSegment(m_pRefusals);
        m_pRefusals->release();
        WorldLinkFixture::TearDown();
    }
    // Sends the request and waits for the world's answer of that type (or its refusal).
    bool exchange(AbstractData* request, signed char main, signed char sub) {
        const size_t before = m_tWorld.game().packets().size();
        net()->sendRequest(request);
        net()->sendNetData();
        if (!framesUntil([&] { return m_tWorld.game().packets().size() > before; })) return false;
        return m_tWorld.game().waitForMessage(main, sub, 2000).has_value();
    }
    // The request's refusal arrives, of its own types.
    bool refused(AbstractData* request) {
        const signed char main = request->getMainType();
        const signed char sub = request->getSubType();
        const size_t before = m_pRefusals->seen.size();
        if (!exchange(request, main, sub)) return false;
        if (!framesUntil([&] { return m_pRefusals->seen.size() > before; })) return false;
        const Refusals::Seen& last = m_pRefusals->seen.back();
        return last.main == main && last.sub == sub && !last.cause.empty();
    }
    static AbstractData* login(const std::string& account, const std::string& password) {
        auto* request = new ACCOUNT_Login();
        request->setAccountName(account);
        request->setPassword(password);
        request->setUdid("udid");
        return request;
    }
    static AbstractData* roleLogin(const std::string& name) {
        auto* request = new ACCOUNT_RoleActorLogin();
        request->setPlayerName(name);
        return request;
    }
    static AbstractData* touchNpc(int id) {
        auto* request = new OPERATION_TouchNpc();
        request->setNpcId(id);
        return request;
    }
    static AbstractData* touchDoor(int id) {
        auto* request = new OPERATION_TouchDoor();
        request->setDoorId(id);
        return request;
    }
    static AbstractData* npcList(int mapId) {
        auto* request = new PLAYER_GetMapNpcList();
        request->setMapId(static_cast<short>(mapId));
        return request;
    }
    static AbstractData* battle(int monster) {
        auto* request = new BATTLE_Request();
        request->setMonsterId(monster);
        return request;
    }

    Refusals* m_pRefusals = nullptr;
};

TEST_F(LocalWorldRefusalTest, BadRequestsGetTheServersRefusalAndTheWorldPlaysOn) {
    const struct {
        const char* what;
        std::function<AbstractData*()> make;
    } beforeLogin[] = {
        {"the role list before the account", [] { return new ACCOUNT_GetRoleActorList(); }},
        {"the role before the account", [] { return roleLogin(ids::kRoleName); }},
        {"the NPC list before the role", [] { return npcList(ids::kTownMap); }},
        {"a touch before the role", [] { return touchNpc(ids::kFriendNpcId); }},
        {"a battle's ready report before the role", [] { return new BATTLE_RoundReady(); }},
        {"a wrong password", [] { return login(ids::kAccount, "wrong"); }},
        {"an unknown account", [] { return login("nobody", ids::kPassword); }},
        {"a channel account the channel did not vouch for", [] {
             auto* request = static_cast<ACCOUNT_Login*>(login("000255_12345", "other"));
             request->setIsChannelLogon(1);
             return request;
         }},
    };
    for (const auto& c : beforeLogin) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(refused(c.make()));
    }
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == 0; }));
    EXPECT_TRUE(refused(roleLogin("someone else")));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    ASSERT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == ids::kTownMap; }));

    const struct {
        const char* what;
        std::function<AbstractData*()> make;
    } inTheTown[] = {
        {"an NPC that is not there", [] { return touchNpc(999); }},
        {"the field's enemy from the town", [] { return touchNpc(ids::kEnemyNpcId); }},
        {"a door that is not there", [] { return touchDoor(ids::kFieldDoorId); }},
        {"a battle with no enemy near", [] { return battle(ids::kEnemyNpcId); }},
        {"the NPC list of another map", [] { return npcList(ids::kFieldMap); }},
    };
    for (const auto& c : inTheTown) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(refused(c.make()));
    }
    EXPECT_EQ(m_tWorld.refusalCount(), std::size(beforeLogin) + 1 + std::size(inTheTown));
    // Still playing: the town's friend answers and the door leads into the field.
    ASSERT_TRUE(exchange(touchNpc(ids::kFriendNpcId), 20, 65));
    ASSERT_TRUE(exchange(touchDoor(ids::kDoorId), 20, 71));
    EXPECT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == ids::kFieldMap; }));
    EXPECT_EQ(m_tWorld.game().openClientCount(), 1u);
}

// After the role's login the town's two lines and the history batch reach the chat window
// (the history queued for no pop), the pages' questions for the speakers are answered, and a
// line the role sends comes back as its own, whatever sender it names.
TEST_F(LocalWorldRefusalTest, TheTownsChatAfterTheLoginAndTheEchoOfTheRolesLine) {
    ChatManager* chat = ChatManager::shareChatManager();
    ChatManager::resetShared();
    CQChatLayer* window = chat->getChat();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    KChatBaseChannel* world = window->getPage(CQChatLayer::kWorldPage);
    // The lines a page holds: the window is closed, so they wait to be laid out.
    auto held = [](KChatBaseChannel* page) {
        return page->getMessageList()->getItemCount() + static_cast<int>(page->getWaitingLineCount());
    };
    ASSERT_TRUE(framesUntil([&] { return held(world) == 4; }));
    EXPECT_EQ(chat->getCurMessageList()->count(), 2u);
    EXPECT_EQ(held(window->getPage(CQChatLayer::kAreaPage)), 1);
    // The speakers' cards, made when the page shows.
    EXPECT_TRUE(framesUntil([&] {
        return world->getPlayerList()->getItemCount() + static_cast<int>(world->getWaitingCardCount()) == 3;
    }));

    auto* line = new CHANNEL_Chat();
    line->setSrc(1);
    line->setSrcName("forged");
    line->setDest(-1);
    line->setMsg("hello");
    ASSERT_TRUE(exchange(line, 22, 1));
    ASSERT_TRUE(framesUntil([&] { return chat->getCurMessageList()->count() == 3; }));
    auto* echo = dynamic_cast<CQChatMsg*>(chat->getCurMessageList()->lastObject());
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->getSrc(), ids::kRoleId);
    EXPECT_EQ(echo->getSrcName(), ids::kRoleName);
    EXPECT_EQ(echo->getMsg(), "hello");
    ChatManager::resetShared();
}

// The account's logout takes the link's account and role out of the world: what the role
// asks then is refused until the account and the role log in again.
TEST_F(LocalWorldRefusalTest, ALogoutEndsTheLinksAccountAndRole) {
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    ASSERT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == ids::kTownMap; }));
    auto* logout = new ACCOUNT_Logout();
    logout->setAccountId(0);
    ASSERT_TRUE(exchange(logout, 10, 27));
    EXPECT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == 0; }));
    EXPECT_TRUE(refused(npcList(ids::kTownMap)));
    EXPECT_TRUE(refused(roleLogin(ids::kRoleName)));
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    EXPECT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == ids::kTownMap; }));
    EXPECT_EQ(m_tWorld.refusalCount(), 2u);
}

// What the world answered to the guild requests, in the order it came.
class GuildAnswers : public engine::Object {
  public:
    struct Seen {
        int sub = 0;
        // The first guild's name, the refusal's text, the guild's name, the first offer's award.
        std::string text;
        // The rows of a page, the founded guild's id, its member limit, the hall's level, the tasks
        // or the offers.
        int number = 0;
        int page = 0, pages = 0;
        std::string declaration;
        int members = 0;                 // the details' member count
        std::vector<std::string> names;  // the hall's lists
        std::vector<int> positions, ids;
    };
    bool onMessage(AbstractData* message) {
        Seen answer;
        answer.sub = message->getSubType();
        if (auto* list = dynamic_cast<COMMUNITY_SendCommunityList*>(message)) {
            answer.number = list->getCommunityId().length();
            if (answer.number > 0) answer.text = list->getCommunityName()[0];
            answer.page = list->getPageNumber();
            answer.pages = list->getTotalNumber();
        } else if (auto* refused = dynamic_cast<COMMUNITY_CheckRightFailed*>(message)) {
            answer.text = refused->getErrorMsg();
        } else if (auto* founded = dynamic_cast<COMMUNITY_CreateCommunityOk*>(message)) {
            answer.text = founded->getCommunityName();
            answer.number = founded->getCommunityId();
        } else if (auto* details = dynamic_cast<COMMUNITY_EnterCommunityOk*>(message)) {
            answer.text = details->getCommunityName();
            answer.number = details->getTotalMember();
            answer.declaration = details->getDeclaration();
            answer.members = details->getMemberCount();
        } else if (auto* info = dynamic_cast<COMMUNITY_GetTaskInfoOk*>(message)) {
            answer.number = info->getLevel();
        } else if (auto* tasks = dynamic_cast<COMMUNITY_SendCommunityTaskList*>(message)) {
            answer.number = tasks->getTaskId().length();
        } else if (auto* offers = dynamic_cast<COMMUNITY_SendCommunityRewardList*>(message)) {
            answer.number = offers->getTaskId().length();
            if (answer.number > 0) answer.text = offers->getRewardItems()[0];
        } else if (auto* members = dynamic_cast<COMMUNITY_SendCommunityMemberList*>(message)) {
            for (int i = 0; i < members->getPlayerName().length(); ++i) {
                answer.names.push_back(members->getPlayerName()[i]);
                answer.positions.push_back(members->getPosition()[i]);
            }
            answer.page = members->getPageNumber();
            answer.pages = members->getTotalNumber();
        } else if (auto* applicants = dynamic_cast<COMMUNITY_SendApprovingMemberList*>(message)) {
            for (int i = 0; i < applicants->getPlayerName().length(); ++i) {
                answer.names.push_back(applicants->getPlayerName()[i]);
                answer.ids.push_back(applicants->getPlayerId()[i]);
            }
        }
        seen.push_back(answer);
        return true;
    }
    std::vector<Seen> seen;
};

TEST_F(LocalWorldRefusalTest, TheGuildsTheRightToFoundOneAndTheFoundedGuild) {
    auto* answers = new GuildAnswers();
    net()->registerHandleSegment(handlesegment_selector(&GuildAnswers::onMessage), answers, 32, 0);
    const auto listPage = [](int page) {
        auto* request = new COMMUNITY_GetCommunityListNew();
        request->setPageNumber(page);
        return request;
    };
    const auto create = [](const std::string& name, const std::string& declaration) {
        auto* request = new COMMUNITY_CreateCommunity();
        request->setCommunityName(name);
        request->setDeclaration(declaration);
        return request;
    };
    const auto enter = [](int id) {
        auto* request = new COMMUNITY_EnterCommunity();
        request->setCommunityId(id);
        return request;
    };
    // The answer of that sub type came.
    const auto answered = [&](AbstractData* request, int sub) -> const GuildAnswers::Seen* {
        const size_t before = answers->seen.size();
        if (!exchange(request, request->getMainType(), request->getSubType())) return nullptr;
        if (!framesUntil([&] { return answers->seen.size() > before; })) return nullptr;
        return answers->seen.back().sub == sub ? &answers->seen.back() : nullptr;
    };
    EXPECT_TRUE(refused(listPage(1))) << "before the role";
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    ASSERT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == ids::kTownMap; }));

    // Two pages of the area's guilds; a page beyond the last gives the last.
    const struct {
        int asked, page, rows;
        const char* first;
    } pages[] = {{1, 1, 5, ids::kGuilds[0].name}, {2, 2, 2, ids::kGuilds[5].name}, {9, 2, 2, ids::kGuilds[5].name}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.asked);
        const GuildAnswers::Seen* page = answered(listPage(p.asked), 2);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->page, p.page);
        EXPECT_EQ(page->pages, 2);
        EXPECT_EQ(page->number, p.rows);
        EXPECT_EQ(page->text, p.first);
    }
    // The right, a founding without a name refused, the founding, the details.
    ASSERT_NE(answered(new COMMUNITY_CheckRight(), 41), nullptr);
    EXPECT_TRUE(refused(enter(ids::kFoundedGuildId))) << "no guild yet";
    EXPECT_TRUE(refused(new COMMUNITY_GetCommunityTaskList())) << "no adventure hall yet";
    EXPECT_TRUE(refused(create("", u8"同心"))) << "no name";
    const GuildAnswers::Seen* founded = answered(create(u8"新会", u8"同心"), 32);
    ASSERT_NE(founded, nullptr);
    EXPECT_EQ(founded->number, ids::kFoundedGuildId);
    EXPECT_EQ(founded->text, u8"新会");
    const GuildAnswers::Seen* details = answered(enter(ids::kFoundedGuildId), 9);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->text, u8"新会");
    EXPECT_EQ(details->declaration, u8"同心");
    EXPECT_EQ(details->number, ids::kFoundedGuildMemberLimit);
    // Its adventure hall: the task info of this guild only, four tasks, two offers with an award.
    const auto taskInfo = [](int id) {
        auto* request = new COMMUNITY_GetTaskInfo();
        request->setCommunityId(id);
        return request;
    };
    const GuildAnswers::Seen* hall = answered(taskInfo(ids::kFoundedGuildId), 50);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->number, ids::WorldAdventure::kLevel);
    EXPECT_TRUE(refused(taskInfo(ids::kFoundedGuildId + 1)));
    const GuildAnswers::Seen* tasks = answered(new COMMUNITY_GetCommunityTaskList(), 52);
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->number, 4);
    const GuildAnswers::Seen* offers = answered(new COMMUNITY_GetCommunityRewardList(), 62);
    ASSERT_NE(offers, nullptr);
    EXPECT_EQ(offers->number, 3);
    EXPECT_NE(offers->text.find("\"iconId\":" + std::to_string(ids::WorldMail::kIconId)), std::string::npos);
    // Now the role has one: no second right, no second guild; its guild heads the list.
    const GuildAnswers::Seen* again = answered(new COMMUNITY_CheckRight(), 40);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->text.empty());
    EXPECT_TRUE(refused(create("b", "c")));
    const GuildAnswers::Seen* first = answered(listPage(1), 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, u8"新会");
    EXPECT_EQ(first->number, 5);

    // The hall: the role presides alone, two players of the area ask to join; a list of
    // another guild is refused.
    const auto memberPage = [](int guild, int page) {
        auto* request = new COMMUNITY_GetCommunityMemberListNew();
        request->setCommunityId(guild);
        request->setPageNumber(page);
        return request;
    };
    const auto applicantsOf = [](int guild) {
        auto* request = new COMMUNITY_GetApprovingMemberList();
        request->setCommunityId(guild);
        return request;
    };
    const auto approve = [](int id, unsigned char yes) {
        auto* request = new COMMUNITY_ApproveMember();
        request->setCommunityId(ids::kFoundedGuildId);
        DynArray<int> one(1);
        one[0] = id;
        request->setPlayerId(one);
        request->setIsApproved(yes);
        return request;
    };
    EXPECT_TRUE(refused(memberPage(ids::kGuilds[0].id, 1)));
    EXPECT_TRUE(refused(applicantsOf(ids::kGuilds[0].id)));
    const GuildAnswers::Seen* alone = answered(memberPage(ids::kFoundedGuildId, 3), 11);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->names, std::vector<std::string>{ids::kRoleName});
    EXPECT_EQ(alone->positions, std::vector<int>{0});
    EXPECT_EQ(alone->page, 1) << "a page beyond the last gives the last";
    EXPECT_EQ(alone->pages, 1);
    const GuildAnswers::Seen* asking = answered(applicantsOf(ids::kFoundedGuildId), 13);
    ASSERT_NE(asking, nullptr);
    ASSERT_EQ(asking->names, (std::vector<std::string>{u8"墨羽", u8"青禾"}));
    const std::vector<int> applicantIds = asking->ids;
    // The first is let in as an ordinary member, the second refused; both leave the applicants.
    ASSERT_NE(answered(approve(applicantIds[0], 1), 15), nullptr);
    ASSERT_NE(answered(approve(applicantIds[1], 0), 15), nullptr);
    const GuildAnswers::Seen* two = answered(memberPage(ids::kFoundedGuildId, 1), 11);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->names, (std::vector<std::string>{ids::kRoleName, u8"墨羽"}));
    EXPECT_EQ(two->positions, (std::vector<int>{0, 4}));
    const GuildAnswers::Seen* none = answered(applicantsOf(ids::kFoundedGuildId), 13);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->names.empty());
    const GuildAnswers::Seen* counted = answered(enter(ids::kFoundedGuildId), 9);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->members, 2);
    net()->unRegisterHandleSegment(answers);
    answers->release();
}

TEST_F(LocalWorldRefusalTest, BrokenBytesCloseOnlyTheLinkThatSentThem) {
    // A request whose body stops short, in a well-made packet: refused like any bad request.
    ACCOUNT_Login request;
    request.setAccountName(ids::kAccount);
    request.setPassword(ids::kPassword);
    peer::Bytes cut = peer::GamePacketWriter::messageBytes(request);
    cut.resize(cut.size() - 4);
    peer::GamePacketWriter::setMessageLength(cut, static_cast<int32_t>(cut.size()));
    peer::GameTestOutPacket packet;
    packet.messages.push_back(cut);
    peer::GamePacketWriter writer;
    const peer::Bytes wellMade = writer.write(packet, 0, 1);
    const peer::Bytes garbage(64, 0x5A);  // no packet head at all

    for (const peer::Bytes* bytes : {&wellMade, &garbage}) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(m_tWorld.gamePort());
        inet_pton(AF_INET, peer::GameTestServer::host(), &address.sin_addr);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_EQ(send(fd, bytes->data(), bytes->size(), 0), static_cast<ssize_t>(bytes->size()));
        // Whatever comes back, the world answers within the bound or closes the link.
        timeval wait{2, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        unsigned char answer[512];
        const ssize_t got = recv(fd, answer, sizeof(answer), 0);
        if (bytes == &wellMade) {
            EXPECT_GT(got, 0) << "the refusal of the cut request";
        } else {
            EXPECT_LE(got, 0) << "the link closes";
        }
        close(fd);
    }
    EXPECT_EQ(m_tWorld.refusalCount(), 1u);
    EXPECT_FALSE(m_tWorld.game().errors().empty());
    // The game's own link still plays.
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    EXPECT_EQ(m_tWorld.refusalCount(), 1u);
}

// What the world said about its activities, a line per message.
class ActivityAnswers : public engine::Object {
  public:
    bool onMessage(AbstractData* message) {
        if (auto* icons = dynamic_cast<REWARD_IconShow*>(message)) {
            std::string flags;
            for (int i = 0; i < icons->getShow().length(); ++i) flags += std::to_string(icons->getShow()[i]);
            seen.push_back("icons " + flags);
        } else if (auto* titles = dynamic_cast<REWARD_SevenDayTitle*>(message)) {
            seen.push_back("titles " + std::to_string(titles->getDay().length()) + " today " +
                           std::to_string(titles->getCurrentDay()));
        } else if (auto* day = dynamic_cast<REWARD_SendSevenDayList*>(message)) {
            seen.push_back("day " + std::to_string(day->getId()) + " " + day->getDayText() +
                           day->getDayConditonDesc());
        } else if (auto* result = dynamic_cast<REWARD_RewardResult*>(message)) {
            seen.push_back(std::string(result->getSuccess() ? "claimed " : "refused ") + result->getMsg());
        } else if (auto* assistant = dynamic_cast<PLAYER_SendAssistant*>(message)) {
            seen.push_back("assistant " + std::to_string(assistant->getTabTitle().length()) + " tabs");
        } else if (auto* list = dynamic_cast<DAILYTASK_SendDailyTaskList*>(message)) {
            seen.push_back("entries " + std::to_string(list->getEntryCount()) + " " + list->getEntryName()[0]);
        } else if (auto* info = dynamic_cast<DAILYTASK_SendDailyTaskInfo*>(message)) {
            seen.push_back("tasks " + std::to_string(info->getEntryId()) + " " + std::to_string(info->getTaskCount()) +
                           " today " + std::to_string(info->getTenRewardDay()));
        } else if (auto* notice = dynamic_cast<DAILYTASK_SendPublicNoticeUrl*>(message)) {
            seen.push_back("notice " + notice->getUrl()[0]);
        } else if (auto* code = dynamic_cast<EXCHANGECODE_SendExchangeCodeOk*>(message)) {
            seen.push_back("code " + code->getCode());
        } else {
            return false;
        }
        return true;
    }
    std::vector<std::string> seen;
};

TEST_F(LocalWorldRefusalTest, TheSevenDaysTheirClaimsAndTheAssistantOfALoggedInRole) {
    auto dayRequest = [](int day) {
        auto* request = new REWARD_GetSevenDayList();
        request->setDay(day);
        return request;
    };
    auto claim = [](int id) {
        auto* request = new REWARD_GetPrize();
        request->setDay(id);
        return request;
    };
    EXPECT_TRUE(refused(dayRequest(-1))) << "no event before the role";
    EXPECT_TRUE(refused(new PLAYER_GetAssistant()));
    EXPECT_TRUE(refused(new DAILYTASK_GetDailyTaskList()));
    auto entryRequest = [](int entryId) {
        auto* request = new DAILYTASK_GetDailyTaskInfo();
        request->setEntryId(entryId);
        return request;
    };
    auto giftCode = [](const std::string& code) {
        auto* request = new EXCHANGECODE_SendExchangeCode();
        request->setMessage(code);
        return request;
    };
    ActivityAnswers* answers = new ActivityAnswers();
    for (int mainType : {12, 13, 14, 21}) {
        net()->registerHandleSegment(handlesegment_selector(&ActivityAnswers::onMessage), answers, mainType,
                                     1);
    }
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    ASSERT_TRUE(framesUntil([&] { return answers->seen.size() == 1; }));
    EXPECT_EQ(answers->seen.back(), "icons 001") << "the first-recharge and seven-day icons show after login";

    const struct {
        std::function<AbstractData*()> make;
        signed char sub;
        std::string answer;
    } asked[] = {
        {[&] { return dayRequest(-1); }, 5, "titles 7 today 2"},
        {[&] { return dayRequest(2); }, 5, "day 3 第三天：装备强化"},
        {[&] { return dayRequest(6); }, 5, "day 7 第七天：财富积累"},
        {[&] { return claim(3); }, 7, "claimed 领取成功"},
        {[&] { return claim(3); }, 7, "refused 奖励已经领取过了"},
        {[&] { return claim(1); }, 7, "claimed 领取成功"},
        {[&] { return claim(4); }, 7, "refused 活动尚未开始"},
        {[] { return new PLAYER_GetAssistant(); }, 119, "assistant 3 tabs"},
        {[] { return new DAILYTASK_GetDailyTaskList(); }, 4, "entries 2 七日登录"},
        {[] { return new DAILYTASK_GetPublicNoticeUrl(); }, 10, "notice https://tovra.example/news"},
        {[&] { return entryRequest(3001); }, 6, "tasks 3001 4 today 2"},
        {[&] { return giftCode("TOVRA2026GIFT"); }, 1, "code 兑换成功，礼包已放入背包"},
        {[&] { return giftCode("tovra2026gift"); }, 1, "code 礼包码无效"},
    };
    for (const auto& c : asked) {
        SCOPED_TRACE(c.answer);
        const size_t before = answers->seen.size();
        AbstractData* request = c.make();
        const signed char main = request->getMainType();
        ASSERT_TRUE(exchange(request, main, c.sub));
        ASSERT_TRUE(framesUntil([&] { return answers->seen.size() > before; }));
        EXPECT_EQ(answers->seen.back(), c.answer);
    }
    const size_t refusals = m_tWorld.refusalCount();
    EXPECT_TRUE(refused(dayRequest(7)));
    EXPECT_TRUE(refused(claim(0)));
    EXPECT_TRUE(refused(entryRequest(42)));
    EXPECT_EQ(m_tWorld.refusalCount(), refusals + 3);
    net()->unRegisterHandleSegment(answers);
    answers->release();
}

// What the world said at its forge, a line per message.
class ForgeAnswers : public engine::Object {
  public:
    bool onMessage(AbstractData* message) {
        if (auto* detail = dynamic_cast<EQUIPMENT_SendEquipStrengthenDetail*>(message)) {
            seen.push_back("detail " + std::to_string(detail->getMakeId()) + " LV " +
                           std::to_string(detail->getCurStrengthLev()) + " needs " + detail->getStrengthLevDesc() +
                           " costs " + std::to_string(detail->getNeedMoney()) + " " + detail->getCurPropDesc() +
                           " then " + detail->getNextPropDesc());
        } else if (auto* result = dynamic_cast<EQUIPMENT_EquipStrengthenResult*>(message)) {
            seen.push_back(std::string(result->getResult() ? "done " : "refused ") + result->getMsg());
        } else if (auto* promote = dynamic_cast<EQUIPMENT_SendEquipUpdateQualityDetail*>(message)) {
            seen.push_back("promote " + std::to_string(promote->getMakeId()) + " " + promote->getCurEquName() + " icon " +
                           std::to_string(promote->getCurEquIcon()) + " to " + std::to_string(promote->getNextEquIcon()) +
                           " needs LV " + std::to_string(promote->getNeedStrengthLev()) + " and " +
                           std::to_string(promote->getHaveItemCount()[0]) + "/" +
                           std::to_string(promote->getNeedItemCount()[0]) + " of " +
                           std::to_string(promote->getNeedItemIds()[0]) + ", can " +
                           std::to_string(promote->getCanUpdateQuality()));
        } else if (auto* refine = dynamic_cast<EQUIPMENT_SendEquipRefineDetail*>(message)) {
            std::string line = "refine " + std::to_string(refine->getMakeId()) + " LV " +
                               std::to_string(refine->getCurStrengthLev()) + " stones " +
                               std::to_string(refine->getNeedMoney()) + " diamonds " + std::to_string(refine->getNeedFee());
            for (int i = 0; i < refine->getRefineDescs().length(); ++i) {
                line += " " + refine->getRefineDescs()[i] + "/" + std::to_string(refine->getRefineEffect()[i]);
            }
            seen.push_back(line);
        } else if (auto* recipe = dynamic_cast<PLAYER_ItemCompoundDescResult*>(message)) {
            seen.push_back("recipe " + recipe->getItemName() + " of " + recipe->getItemCompoundDesc() + " for " +
                           recipe->getNeedMoney() + ", " + recipe->getHaveCountDesc() + " at hand");
        } else if (auto* items = dynamic_cast<OPERATION_GetItem*>(message)) {
            std::string kinds;
            for (int i = 0; i < items->getItems().length(); ++i) {
                const DynArray<signed char>& element = items->getItems()[i];
                kinds += " " + std::to_string(element.length() > 0 ? element[0] : -1);
                if (element.length() > 0 && element[0] == 1) {
                    // The role's attributes: kind, count, then the attribute and its change.
                    records::RecordStream in(element);
                    in.get()->readByte();
                    in.get()->readByte();
                    const int attribute = in.get()->readByte();
                    kinds += " (" + std::to_string(attribute) + " " + std::to_string(in.get()->readInt()) + ")";
                }
            }
            seen.push_back("items" + kinds);
        } else {
            return false;
        }
        return true;
    }
    std::vector<std::string> seen;
};

TEST_F(LocalWorldRefusalTest, TheForgeStrengthensTheRolesWornPiecesUpToItsLevel) {
    auto detail = [](int makeId, int owner) {
        auto* request = new EQUIPMENT_GetEquipStrengthenDetail();
        request->setMakeId(makeId);
        request->setMerId(owner);
        return request;
    };
    auto strengthen = [](int makeId, int owner, signed char once) {
        auto* request = new EQUIPMENT_EquipStrengthen();
        request->setMakeId(makeId);
        request->setMerId(owner);
        request->setOnce(once);
        return request;
    };
    auto promote = [](int makeId, int owner) {
        auto* request = new EQUIPMENT_GetEquipUpdateQualityDetail();
        request->setMakeId(makeId);
        request->setMerId(owner);
        return request;
    };
    auto refine = [](int makeId, int owner) {
        auto* request = new EQUIPMENT_GetEquipRefineDetail();
        request->setMakeId(makeId);
        request->setMerId(owner);
        return request;
    };
    auto recipe = [](int itemId) {
        auto* request = new PLAYER_ItemCompoundDesc();
        request->setItemId(itemId);
        return request;
    };
    EXPECT_TRUE(refused(detail(304, -1))) << "no forge before the role";
    ForgeAnswers* answers = new ForgeAnswers();
    for (int mainType : {70, 20, 21}) {
        net()->registerHandleSegment(handlesegment_selector(&ForgeAnswers::onMessage), answers, mainType, 1);
    }
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));

    // The armour (make id 304) starts at level 2; the role is at level 12 with 99000 gold.
    const struct {
        std::function<AbstractData*()> make;
        signed char sub;
        std::vector<std::string> answers;
    } asked[] = {
        {[&] { return detail(304, -1); }, 3, {u8"detail 304 LV 2 needs <c02f202>需达到3级</c> costs 300 攻击&+20;防御&+10 then +30;+15"}},
        {[&] { return strengthen(304, -1, 0); }, 5, {u8"done 强化成功", "items 12 1 (65 -300)"}},
        {[&] { return detail(304, -1); }, 3, {u8"detail 304 LV 3 needs <c02f202>需达到4级</c> costs 400 攻击&+30;防御&+15 then +40;+20"}},
        // At one stroke up to the role's level (400 + 500 + ... + 1200 gold), then no further.
        {[&] { return strengthen(304, -1, 1); }, 5, {u8"done 强化成功", "items 12 1 (65 -7200)"}},
        {[&] { return detail(304, -1); }, 3, {u8"detail 304 LV 12 needs <cff4040>需达到13级</c> costs 1300 攻击&+120;防御&+60 then +130;+65"}},
        {[&] { return strengthen(304, -1, 0); }, 5, {u8"refused 强化等级不能超过人物等级"}},
        {[&] { return detail(300, -1); }, 3, {u8"detail 300 LV 3 needs <c02f202>需达到4级</c> costs 400 攻击&+30;防御&+15 then +40;+20"}},
        // The promote and refine details of a worn piece.
        {[&] { return promote(304, -1); }, 21,
         {u8"promote 304 皮甲 icon 9302 to 9402 needs LV 10 and 0/5 of 7101, can 0"}},
        {[&] { return refine(300, -1); }, 15,
         {u8"refine 300 LV 3 stones 2 diamonds 10 <c02f202>攻击+12</c>/1 <c02f202>防御+8</c>/0 <cff8800>暴击+3%</c>/1"}},
        // The recipe of the bag's iron ore.
        {[&] { return recipe(peer::world::WorldForge::kOreItem); }, 76,
         {u8"recipe 精铁锭 of 铁矿石X3 for 金币：200, 7 at hand"}},
    };
    for (const auto& c : asked) {
        SCOPED_TRACE(c.answers.front());
        const size_t before = answers->seen.size();
        // The recipe's request is a PLAYER message, the others EQUIPMENT ones.
        ASSERT_TRUE(exchange(c.make(), c.sub == 76 ? 21 : 70, c.sub));
        ASSERT_TRUE(framesUntil([&] { return answers->seen.size() >= before + c.answers.size(); }));
        EXPECT_EQ(std::vector<std::string>(answers->seen.begin() + static_cast<std::ptrdiff_t>(before), answers->seen.end()),
                  c.answers);
    }
    // A piece the role does not wear, and a mercenary's (they wear none here).
    const size_t refusals = m_tWorld.refusalCount();
    EXPECT_TRUE(refused(detail(999, -1)));
    EXPECT_TRUE(refused(strengthen(999, -1, 0)));
    EXPECT_TRUE(refused(detail(304, 7)));
    EXPECT_TRUE(refused(promote(999, -1)));
    EXPECT_TRUE(refused(refine(304, 7)));
    EXPECT_TRUE(refused(recipe(5001)));
    EXPECT_EQ(m_tWorld.refusalCount(), refusals + 6);
    net()->unRegisterHandleSegment(answers);
    answers->release();
}

}  // namespace
}  // namespace worldtest

namespace worldtest {

// What the shop screens ask of the world once the role is in, and the pictures they download.
TEST_F(LocalWorldRefusalTest, TheRankingsTabsSubTypesPagesAndSearchesOfALoggedInRole) {
    auto* early = new OPERATION_GetRankList();
    early->setMainValue(-1);
    early->setSubValue(-1);
    EXPECT_TRUE(refused(early));
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    ASSERT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == ids::kTownMap; }));

    struct Answer : engine::Object {
        bool onMessage(AbstractData* message) {
            if (auto* titles = dynamic_cast<OPERATION_SendRankTitle*>(message)) {
                mains = titles->getMainValue().length() > 0 ? titles->getMainValue().length() : mains;
                subs = titles->getSubValue().length() > 0 ? titles->getSubValue().length() : subs;
            }
            if (auto* page = dynamic_cast<OPERATION_SendRankList*>(message)) {
                rows = page->getPlayerId().length();
                own = page->getPlayerRank();
            }
            if (auto* found = dynamic_cast<OPERATION_SendPlayerRank*>(message)) rank = found->getRank();
            if (auto* page = dynamic_cast<LADDER_ResponseLadderRanking*>(message)) {
                ladderRows = page->getGroupLadders().length();
            }
            if (auto* found = dynamic_cast<LADDER_ResponseLadderRankingByName*>(message)) {
                ladderGroup = found->getGroupId();
                ladderFound = found->getRanking().length();
            }
            return true;
        }
        int mains = -1, subs = -1, rows = -1, rank = -2, ladderRows = -1, ladderGroup = -1, ladderFound = -1;
        std::string own;
    };
    Answer* answers = new Answer();
    for (int mainType : {20, 102}) {
        net()->registerHandleSegment(handlesegment_selector(&Answer::onMessage), answers, mainType, 0);
    }
    auto ask = [](int main, int sub, int start, int count) {
        auto* request = new OPERATION_GetRankList();
        request->setMainValue(static_cast<signed char>(main));
        request->setSubValue(static_cast<signed char>(sub));
        request->setStart(start);
        request->setCount(count);
        return request;
    };
    ASSERT_TRUE(exchange(ask(-1, -1, 0, 0), 20, 75));
    ASSERT_TRUE(exchange(ask(0, -1, 0, 0), 20, 75));
    // The level board holds 45 players: its third page is short.
    ASSERT_TRUE(exchange(ask(0, 1, 40, 20), 20, 75));
    auto* search = new OPERATION_GetPlayerRank();
    search->setMainValue(0);
    search->setSubValue(1);
    search->setName(ids::kRoleName);
    ASSERT_TRUE(exchange(search, 20, 78));
    auto* ladder = new LADDER_RequestLadderRanking();
    ladder->setGroupId(2);
    ladder->setBegin(40);
    ladder->setCount(20);
    ASSERT_TRUE(exchange(ladder, 102, 7));
    auto* byName = new LADDER_RequestLadderRankingByName();
    byName->setName(ids::kRoleName);
    ASSERT_TRUE(exchange(byName, 102, 15));
    EXPECT_TRUE(framesUntil([&] { return answers->ladderFound >= 0 && answers->rank > -2 && answers->rows >= 0; }));
    net()->unRegisterHandleSegment(answers);
    EXPECT_EQ(answers->mains, 3);
    EXPECT_EQ(answers->subs, 3);
    EXPECT_EQ(answers->rows, 5);
    EXPECT_EQ(answers->own, u8"我的排名: 7");
    EXPECT_EQ(answers->rank, 6) << "the role's row index";
    EXPECT_EQ(answers->ladderRows, 17);
    EXPECT_EQ(answers->ladderGroup, 2);
    EXPECT_EQ(answers->ladderFound, 1);
    answers->release();
}

TEST_F(LocalWorldRefusalTest, TheShopsRequestsAreAnsweredOnceTheRoleIsIn) {
    EXPECT_TRUE(refused(new PURCHASE_GetProductIdList()));
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    ASSERT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == ids::kTownMap; }));

    struct Answer : engine::Object {
        bool onMessage(AbstractData* message) {
            if (auto* list = dynamic_cast<PURCHASE_SendProductIdList*>(message)) {
                products = list->getIds().length();
            }
            if (auto* list = dynamic_cast<REWARD_GetRewardListOk*>(message)) {
                rewards = list->getRechargeRewardId().length();
                picture = list->getIconId();
            }
            if (auto* content = dynamic_cast<PLAYER_VipContentDetail*>(message)) {
                levels = static_cast<int>(xpVipGifts::read(content->getPrize()).levelCount());
                privileges = content->getVipFunction().length();
            }
            return true;
        }
        int products = -1, rewards = -1, picture = -1, levels = -1, privileges = -1;
    };
    Answer* answers = new Answer();
    for (int mainType : {106, 12, 21}) {
        net()->registerHandleSegment(handlesegment_selector(&Answer::onMessage), answers, mainType, 0);
    }
    ASSERT_TRUE(exchange(new PURCHASE_GetProductIdList(), 106, 6));
    ASSERT_TRUE(exchange(new REWARD_GetRewardList(), 12, 1));
    ASSERT_TRUE(exchange(new PLAYER_ReqVipContent(), 21, 109));
    EXPECT_TRUE(framesUntil(
        [&] { return answers->products >= 0 && answers->rewards >= 0 && answers->levels >= 0; }));
    net()->unRegisterHandleSegment(answers);
    EXPECT_EQ(answers->products, 6);
    EXPECT_EQ(answers->rewards, 3);
    EXPECT_EQ(answers->picture, ids::kFirstChargePicture);
    EXPECT_EQ(answers->levels, 10);
    EXPECT_EQ(answers->privileges, 10);
    answers->release();
    // Their pictures are served: the first-recharge picture at its size, the icons.
    int w = 0, h = 0;
    const std::string served = m_tWorld.files().servedFolder();
    const std::string picture = served + WorldFiles::itemImageName(ids::kFirstChargePicture);
    ASSERT_TRUE(engine::Image::readSize(picture, &w, &h));
    EXPECT_EQ(w, 900);
    EXPECT_EQ(h, 460);
    // The icons are the shop's own 60 x 60 pictures, which the item cells are laid out for.
    for (int icon : ids::kShopIcons) {
        ASSERT_TRUE(engine::Image::readSize(served + WorldFiles::itemImageName(icon), &w, &h)) << icon;
        EXPECT_EQ(w, 60) << icon;
        EXPECT_EQ(h, 60) << icon;
    }
}

// The client's view of the recruitment answers: their types in order, with what each says.
class RecruitAnswers : public engine::Object {
  public:
    bool onMessage(AbstractData* message) {
        std::string what = std::to_string(message->getMainType()) + "/" + std::to_string(message->getSubType());
        if (auto* open = dynamic_cast<OPERATION_OpenUI*>(message)) what += " " + open->getUiID();
        if (auto* result = dynamic_cast<MERCENARY_RecruitMercenaryResult*>(message)) what += " " + result->getMsg();
        if (auto* list = dynamic_cast<MERCENARY_SendAllRecruitDetail*>(message)) {
            what += " " + std::to_string(list->getKnownBytes().length() > 0) + std::to_string(list->getLastSelMerId());
        }
        seen.push_back(what);
        return true;
    }
    std::vector<std::string> seen;
};

TEST_F(LocalWorldRefusalTest, TheRecruiterOpensTheRecruitScreenAndTheWorldRecruits) {
    auto list = [] { return new MERCENARY_GetAllRecruitDetail(); };
    auto details = [](int merId) {
        auto* request = new MERCENARY_GetMercenaryIlluHandBookOne();
        request->setMerId(merId);
        return request;
    };
    auto recruit = [](int merId) {
        auto* request = new MERCENARY_RecruitMercenary();
        request->setMerId(merId);
        return request;
    };
    EXPECT_TRUE(refused(list())) << "no recruiting before the role";
    RecruitAnswers* answers = new RecruitAnswers();
    for (int mainType : {60, 20}) {
        net()->registerHandleSegment(handlesegment_selector(&RecruitAnswers::onMessage), answers, mainType, 1);
    }
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    const struct {
        std::function<AbstractData*()> make;
        signed char main, sub;
        std::vector<std::string> answers;
    } asked[] = {
        {[] { return touchNpc(ids::kRecruiterNpcId); }, 20, 65, {"20/50 mercenary"}},
        {list, 60, 60, {"60/61 1-1"}},
        {[&] { return details(ids::WorldRecruit::kFirstKnown); }, 60, 16, {"60/8"}},
        {[&] { return recruit(ids::WorldRecruit::kFirstKnown); }, 60, 14, {"20/52", u8"60/15 成功招募石岩", "60/1"}},
    };
    for (const auto& c : asked) {
        SCOPED_TRACE(c.answers.front());
        const size_t before = answers->seen.size();
        ASSERT_TRUE(exchange(c.make(), c.main, c.sub));
        ASSERT_TRUE(framesUntil([&] { return answers->seen.size() >= before + c.answers.size(); }));
        EXPECT_EQ(std::vector<std::string>(answers->seen.begin() + static_cast<long>(before), answers->seen.end()),
                  c.answers);
    }
    // An id the world does not offer goes unanswered.
    EXPECT_TRUE(exchange(details(999), 60, 16));
    frames(30);
    EXPECT_EQ(answers->seen.back(), "60/1");
    net()->unRegisterHandleSegment(answers);
    answers->release();
}

TEST_F(LocalWorldRefusalTest, TheMysteryShopAndTheMoneyTreeOfALoggedInRole) {
    EXPECT_TRUE(refused(new TRADE_GetSecretShop()));
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    ASSERT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == ids::kTownMap; }));

    struct Answer : engine::Object {
        bool onMessage(AbstractData* message) {
            if (auto* shop = dynamic_cast<TRADE_SendSecretShop*>(message)) {
                offers.clear();
                KMysteryShop::readGoods(shop->getShopContent(), offers);
                ++shops;
            }
            if (auto* tree = dynamic_cast<TRADE_AskBuyMoneyResult*>(message)) {
                left.push_back(tree->getRemainTimes());
                lines.push_back(tree->getMsg());
            }
            return true;
        }
        std::vector<KMysteryShopItemInfo> offers;
        int shops = 0;
        std::vector<int> left;
        std::vector<std::string> lines;
    };
    Answer* answers = new Answer();
    net()->registerHandleSegment(handlesegment_selector(&Answer::onMessage), answers, 28, 0);
    auto buyable = [&] {
        std::vector<int> out;
        for (const KMysteryShopItemInfo& offer : answers->offers) out.push_back(offer.buyable != 0 ? 1 : 0);
        return out;
    };
    // Six offers, the third sold out; a buy sells its offer out, a refresh brings them all back.
    ASSERT_TRUE(exchange(new TRADE_GetSecretShop(), 28, 106));
    ASSERT_TRUE(framesUntil([&] { return answers->shops == 1; }));
    EXPECT_EQ(buyable(), (std::vector<int>{1, 1, 0, 1, 1, 1}));
    auto* buy = new TRADE_BuySecretShopItem();
    buy->setId(answers->offers[0].id);
    ASSERT_TRUE(exchange(buy, 28, 108));
    ASSERT_TRUE(framesUntil([&] { return answers->shops == 2; }));
    EXPECT_EQ(buyable(), (std::vector<int>{0, 1, 0, 1, 1, 1}));
    ASSERT_TRUE(exchange(new TRADE_RefreshSecretShop(), 28, 109));
    ASSERT_TRUE(framesUntil([&] { return answers->shops == 3; }));
    EXPECT_EQ(buyable(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    // The tree: the figures, then three shakes and no more.
    for (int ask : {1, 0, 0, 0, 0}) {
        auto* shake = new TRADE_BuyMoney();
        shake->setAsk(static_cast<signed char>(ask));
        const size_t before = answers->left.size();
        ASSERT_TRUE(exchange(shake, 28, 111));
        ASSERT_TRUE(framesUntil([&] { return answers->left.size() > before; }));
    }
    EXPECT_EQ(answers->left, (std::vector<int>{3, 2, 1, 0, 0}));
    EXPECT_NE(answers->lines[3], answers->lines[4]);
    net()->unRegisterHandleSegment(answers);
    answers->release();
}

TEST_F(LocalWorldRefusalTest, TheBagsPriceSpaceSalesAndArrangementOfALoggedInRole) {
    EXPECT_TRUE(refused(new TRADE_ReqBagBankPrice()));
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    ASSERT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == ids::kTownMap; }));

    struct Answers : engine::Object {
        bool onMessage(AbstractData* message) {
            seen.emplace_back(message->getMainType(), message->getSubType());
            if (auto* result = dynamic_cast<PLAYER_ItemArrangeResult*>(message))
                arranged = result->getResult().length();
            if (auto* result = dynamic_cast<PLAYER_EquipmentResult*>(message))
                codes.push_back(result->getCode());
            return true;
        }
        bool saw(int main, int sub) const {
            return std::find(seen.begin(), seen.end(), std::make_pair(main, sub)) != seen.end();
        }
        std::vector<std::pair<int, int>> seen;
        std::vector<int> codes;
        int arranged = -1;
    };
    Answers* answers = new Answers();
    for (int main : {20, 21, 28}) {
        net()->registerHandleSegment(handlesegment_selector(&Answers::onMessage), answers, main, 1);
    }
    ASSERT_TRUE(exchange(new TRADE_ReqBagBankPrice(), 28, 104));
    EXPECT_TRUE(framesUntil([&] { return answers->saw(28, 103); }));
    ASSERT_TRUE(exchange(new PLAYER_ReqBagBankSize(), 21, 111));
    EXPECT_TRUE(framesUntil([&] { return answers->saw(21, 112); }));
    auto* sell = new TRADE_NpcShopSell();
    sell->setItemIndex(1);
    sell->setCount(1);
    ASSERT_TRUE(exchange(sell, 28, 4));
    EXPECT_TRUE(framesUntil([&] { return answers->saw(28, 6) && answers->saw(20, 52); }));
    auto* group = new TRADE_NpcShopSellGroup();
    group->setItemIndex(records::arrayOf<int>({0, 2, 99}));
    ASSERT_TRUE(exchange(group, 28, 7));
    ASSERT_TRUE(exchange(new PLAYER_ItemArrange(), 21, 84));
    EXPECT_TRUE(framesUntil([&] { return answers->arranged >= 0; }));
    // Eight items at the login; one sold alone and two together leave five.
    EXPECT_EQ(m_tWorld.bagItemCount(), 5u);
    // A worn piece taken off lies in the bag until it is put on again; a make id the role
    // neither wears nor holds fails.
    for (int mode : {0, 1, 1}) {
        auto* swap = new PLAYER_TakeOnOffEquipment();
        swap->setMode(static_cast<signed char>(mode));
        swap->setItemid(304);
        const size_t before = answers->codes.size();
        ASSERT_TRUE(exchange(swap, 21, 20));
        EXPECT_TRUE(framesUntil([&] { return answers->codes.size() > before; }));
        if (mode == 0) {
            // In the bag its details keep the attributes it had on, under a header of its own.
            const std::vector<records::ItemRecord> items = m_tWorld.bagItems();
            ASSERT_FALSE(items.empty());
            EXPECT_EQ(items.back().makeId, 304);
            EXPECT_EQ(items.back().desc, u8"皮甲#卸下后可重新穿上#基础属性;护甲 +40;生命 +60#强化属性&护甲 +8");
        }
    }
    EXPECT_EQ(answers->codes, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(m_tWorld.bagItemCount(), 5u);
    net()->unRegisterHandleSegment(answers);
    answers->release();
}

// The training panel against the world: its details, a training that the panel saves at once,
// and the values the world keeps; then the failures a server gives a bad training.
TEST_F(LocalWorldRefusalTest, TheVeinsOfTheRoleAndItsMercenariesAreShownTrainedAndSaved) {
    auto get = [](int id) {
        auto* request = new MERCENARY_GetVeinsDetail();
        request->setMerId(id);
        return request;
    };
    auto train = [](int id, int kind) {
        auto* request = new MERCENARY_GetDevelopVeinsValue();
        request->setMerId(id);
        request->setDevType(static_cast<signed char>(kind));
        return request;
    };
    auto save = [](int id) {
        auto* request = new MERCENARY_SaveDevelopVeinsValue();
        request->setMerId(id);
        return request;
    };
    EXPECT_TRUE(refused(get(77))) << "no veins before the role";
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    ASSERT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == ids::kTownMap; }));

    xpRolePeiYang* panel = xpRolePeiYang::create();
    ASSERT_NE(panel, nullptr);
    root()->addChild(panel);
    auto shown = [&] {
        std::vector<int> values;
        for (int i = 0; i < 4; ++i)
            values.push_back(panel->getRow(i) != nullptr ? panel->getRow(i)->getCur() : -1);
        return values;
    };
    const std::vector<int> before = m_tWorld.veinsOf(77);
    ASSERT_EQ(before.size(), 4u);
    panel->initMerPeiYangData(77);
    ASSERT_TRUE(framesUntil([&] { return shown() == before; }));
    EXPECT_EQ(std::string(panel->getRow(1)->getTitleLabel()->getString()), u8"体质");
    ASSERT_EQ(panel->getOptionNode()->getChildrenCount(), 2u);
    // The stronger way: 60/24, the changes in 60/25, the panel's own 60/26 and the new values in 60/27.
    panel->onClickPeiYangFangShi(panel->getOptionNode()->getChildren()[1]);
    panel->onClickDownPeiYang(nullptr);
    const std::vector<int> after{before[0] + 4, before[1] + 2, before[2] + 1, before[3] + 3};
    ASSERT_TRUE(framesUntil([&] { return shown() == after; }));
    EXPECT_EQ(m_tWorld.veinsOf(77), after);
    EXPECT_EQ(m_tWorld.veinsOf(78).size(), 4u) << "another fighter keeps its own";
    EXPECT_NE(m_tWorld.veinsOf(78), after);
    panel->removeFromParentAndCleanup(true);

    struct Results : engine::Object {
        bool onMessage(AbstractData* message) {
            if (auto* result = dynamic_cast<MERCENARY_DevelopVeinsResult*>(message))
                seen.push_back(std::to_string(result->getOperation()) +
                               (result->getResult() ? " ok" : " failed"));
            if (dynamic_cast<MERCENARY_UpdateVeinsDetail*>(message) != nullptr) seen.push_back("saved");
            return true;
        }
        std::vector<std::string> seen;
    };
    Results* results = new Results();
    net()->registerHandleSegment(handlesegment_selector(&Results::onMessage), results, 60, 1);
    const struct {
        std::function<AbstractData*()> make;
        signed char sub;
        const char* answer;
    } asked[] = {
        {[&] { return get(999); }, 20, "20 failed"},
        {[&] { return train(999, 0); }, 24, "24 failed"},
        {[&] { return train(-1, 2); }, 24, "24 failed"},
        {[&] { return save(-1); }, 26, "26 failed"},
        {[&] { return save(77); }, 26, "26 failed"},  // nothing trained since the panel saved
    };
    for (const auto& c : asked) {
        SCOPED_TRACE(c.answer);
        const size_t seen = results->seen.size();
        ASSERT_TRUE(exchange(c.make(), 60, c.sub));
        ASSERT_TRUE(framesUntil([&] { return results->seen.size() > seen; }));
        EXPECT_EQ(results->seen.back(), c.answer);
    }
    // The role's trained attributes start where its login attributes stand.
    EXPECT_EQ(m_tWorld.veinsOf(-1), (std::vector<int>{14, 9, 12, 10}));
    // The first way lowers dexterity: trained and saved until no attribute can change any more
    // (the others at their maximum, dexterity at 0), after which a training fails.
    int rounds = 0;
    for (; rounds < 80; ++rounds) {
        const size_t seen = results->seen.size();
        ASSERT_TRUE(exchange(train(-1, 0), 60, 24));
        ASSERT_TRUE(framesUntil([&] { return results->seen.size() > seen; }));
        if (results->seen.back() == "24 failed") break;
        ASSERT_TRUE(exchange(save(-1), 60, 26));
        ASSERT_TRUE(framesUntil([&] { return results->seen.back() == "saved"; }));
    }
    EXPECT_LT(rounds, 80);
    const std::vector<int> role = m_tWorld.veinsOf(-1);
    EXPECT_EQ(role[0], 60);
    EXPECT_EQ(role[1], 60);
    EXPECT_EQ(role[3], 60);
    EXPECT_EQ(role[2], 0) << "the first way only ever lowered it";
    EXPECT_TRUE(m_tWorld.veinsOf(12345).empty());
    net()->unRegisterHandleSegment(results);
    results->release();
}

// The star domain against the world: its detail, infusions that light the 24 stars of the first
// level with the role's faith, whose cost each one pushes, and the activation of the next level;
// an activation before its time and an infusion with everything paid are refused with a text.
TEST_F(LocalWorldRefusalTest, TheMainStarIsLitWithTheRolesFaithAndActivated) {
    EXPECT_TRUE(refused(new STAR_GetMainStarDetail())) << "no star domain before the role";
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    ASSERT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == ids::kTownMap; }));

    struct Star : engine::Object {
        bool onMessage(AbstractData* message) {
            if (auto* detail = dynamic_cast<STAR_SendMainStarDetail*>(message)) {
                level = detail->getLevel();
                lit = detail->getLightStarCount();
                cur = detail->getCurExp();
                need = detail->getNeedExp();
                ++details;
            }
            if (auto* result = dynamic_cast<STAR_MainStarResult*>(message))
                results.push_back(result->getResult());
            if (auto* items = dynamic_cast<OPERATION_GetItem*>(message)) spent += items->getItems().length();
            return true;
        }
        int level = -1, lit = -1, cur = -1, need = -1, details = 0, spent = 0;
        std::vector<int> results;
    };
    Star* star = new Star();
    for (int main : {20, 75})
        net()->registerHandleSegment(handlesegment_selector(&Star::onMessage), star, main, 1);
    ASSERT_TRUE(exchange(new STAR_GetMainStarDetail(), 75, 1));
    ASSERT_TRUE(framesUntil([&] { return star->details == 1; }));
    EXPECT_EQ(std::vector<int>({star->level, star->lit, star->cur, star->need}),
              (std::vector<int>{0, 0, 0, 60}));
    const int faith = m_tWorld.starOf()[2];
    ASSERT_TRUE(exchange(new STAR_MainStarActive(), 75, 5));
    ASSERT_TRUE(framesUntil([&] { return star->results.size() == 1; }));
    EXPECT_EQ(star->results.back(), 0) << "nothing lit yet";

    // 60 a star in pours of 40, then 200 for the activation.
    int pours = 0;
    while (!(star->lit == 24 && star->cur >= star->need) && pours < 100) {
        const int before = star->details;
        ASSERT_TRUE(exchange(new STAR_MainStarLevelUp(), 75, 3));
        ASSERT_TRUE(
            framesUntil([&] { return star->details > before && star->results.size() == size_t(pours) + 2; }));
        ++pours;
    }
    EXPECT_EQ(pours, 24 * 2 + 5);
    EXPECT_EQ(star->spent, pours) << "each infusion pushed its cost";
    EXPECT_EQ(m_tWorld.starOf(), (std::vector<int>{0, 24, faith - 24 * 60 - 200}));
    ASSERT_TRUE(exchange(new STAR_MainStarLevelUp(), 75, 3));
    ASSERT_TRUE(framesUntil([&] { return star->results.size() == size_t(pours) + 2; }));
    EXPECT_EQ(star->results.back(), 0) << "everything is paid";
    ASSERT_TRUE(exchange(new STAR_MainStarActive(), 75, 5));
    ASSERT_TRUE(framesUntil([&] { return star->results.size() == size_t(pours) + 3; }));
    EXPECT_EQ(star->results.back(), 1);
    EXPECT_EQ(std::vector<int>({star->level, star->lit, star->cur, star->need}),
              (std::vector<int>{1, 0, 0, 100}));
    net()->unRegisterHandleSegment(star);
    star->release();
}

TEST_F(LocalWorldRefusalTest, TheIllusionChapterAndARandomChoiceAmongItsOpenCopies) {
    EXPECT_TRUE(refused(new MAGICCOPY_GetAllMagicCopyDetail()));
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    ASSERT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == ids::kTownMap; }));

    struct Answer : engine::Object {
        bool onMessage(AbstractData* message) {
            if (auto* all = dynamic_cast<MAGICCOPY_SendAllMagicCopyDetail*>(message)) {
                DynArray<signed char> bytes = all->getDataBytes();
                ByteArrayInputStream source(bytes);
                DataInputStream in(&source, false);
                whole = overview->loadSendAllMagicCopyDetail(&in);
                ++overviews;
            }
            if (auto* goIn = dynamic_cast<MAGICCOPY_SendGoInCopyDetail*>(message))
                entered.push_back(goIn->getMapId());
            if (auto* result = dynamic_cast<MAGICCOPY_MagicCopyResult*>(message))
                refusals += result->getResult() ? 0 : 1;
            if (auto* random = dynamic_cast<MAGICCOPY_SendRandomSelectCopy*>(message))
                chosen.push_back(random->getCurSelCopyId());
            return true;
        }
        huanxiang_comData* overview = nullptr;
        bool whole = false;
        int overviews = 0;
        std::vector<int> chosen;
        std::vector<int> entered;
        int refusals = 0;
    };
    Answer* answers = new Answer();
    answers->overview = huanxiang_comData::create();
    answers->overview->retain();
    net()->registerHandleSegment(handlesegment_selector(&Answer::onMessage), answers, 105, 0);
    ASSERT_TRUE(exchange(new MAGICCOPY_GetAllMagicCopyDetail(), 105, 2));
    ASSERT_TRUE(framesUntil([&] { return answers->overviews == 1; }));
    EXPECT_TRUE(answers->whole);
    huanxiang_chapterData* chapter = answers->overview->getChapterDataByID(1);
    ASSERT_NE(chapter, nullptr);
    ASSERT_EQ(chapter->getCopyDataArr()->count(), 8u);
    // Two random choices, each of an open copy; the second choice is remembered by the next overview.
    for (int roll = 0; roll < 2; ++roll) {
        auto* ask = new MAGICCOPY_RandomSelectCopy();
        ask->setChapterId(1);
        ASSERT_TRUE(exchange(ask, 105, 7));
        ASSERT_TRUE(framesUntil([&] { return answers->chosen.size() == static_cast<size_t>(roll + 1); }));
        huanxiang_copyData* copy = chapter->getCopyDataByID((answers->chosen.back() >> 16) & 0xFF);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->getIsOpen());
    }
    EXPECT_NE(answers->chosen[0], answers->chosen[1]);
    ASSERT_TRUE(exchange(new MAGICCOPY_GetAllMagicCopyDetail(), 105, 2));
    ASSERT_TRUE(framesUntil([&] { return answers->overviews == 2; }));
    EXPECT_EQ(answers->overview->getCurSelCopyIdComplex(), answers->chosen[1]);
    // An open copy is entered on the field map; a closed one is refused.
    for (int copyId : {1, 8}) {
        auto* goIn = new MAGICCOPY_GoInSelectMagicCopy();
        goIn->setCopyId((1 << 24) | (copyId << 16));
        ASSERT_TRUE(exchange(goIn, 105, 12));
    }
    ASSERT_TRUE(framesUntil([&] { return answers->entered.size() + answers->refusals == 2; }));
    EXPECT_EQ(answers->entered, std::vector<int>{ids::kFieldMap});
    net()->unRegisterHandleSegment(answers);
    answers->overview->release();
    answers->release();
}

// Hands every message of type T that reaches the link to its check.
template <typename T>
struct CheckOf : engine::Object {
    bool onMessage(AbstractData* message) {
        if (auto* seen = dynamic_cast<T*>(message)) {
            check(*seen);
            ++count;
        }
        return true;
    }
    std::function<void(T&)> check;
    int count = 0;
};

class LocalWorldScreenAnswerTest : public LocalWorldRefusalTest {
  protected:
    void logIn() {
        ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
        ASSERT_TRUE(exchange(roleLogin(ids::kRoleName), 10, 22));
    }
    // Sends the request and checks its one answer, of type T.
    template <typename T>
    bool answered(AbstractData* request, std::function<void(T&)> check) {
        auto* catcher = new CheckOf<T>();
        catcher->check = std::move(check);
        const signed char main = request->getMainType();
        net()->registerHandleSegment(handlesegment_selector(&CheckOf<T>::onMessage), catcher, main, 0);
        const bool ok =
            exchange(request, main, request->getSubType()) && framesUntil([&] { return catcher->count == 1; });
        net()->unRegisterHandleSegment(catcher);
        catcher->release();
        return ok;
    }
};

TEST_F(LocalWorldScreenAnswerTest, TheStanceHasTheRoleAloneInTheMiddle) {
    auto ask = [] {
        auto* request = new BATTLE_GetBattlePos();
        request->setPosType(0);
        return request;
    };
    EXPECT_TRUE(refused(ask())) << "no stance before the role";
    logIn();
    EXPECT_TRUE(answered<BATTLE_SendBattlePos>(ask(), [](BATTLE_SendBattlePos& stance) {
        const DynArray<int>& slots = stance.getBattleUnitId();
        ASSERT_EQ(slots.length(), 9);
        for (int i = 0; i < slots.length(); ++i) {
            // The role's value is its id doubled (the low bit 0 marks the role).
            EXPECT_EQ(slots[i], i == 4 ? ids::kRoleId * 2 : -1) << "slot " << i;
        }
        EXPECT_EQ(stance.getMerCount(), peer::world::WorldBattle::kStanceFighters);
    }));
}

TEST_F(LocalWorldScreenAnswerTest, TheDiceScreensActivityBarHasOneChestToOpen) {
    auto ask = [] {
        auto* request = new TASK_GetEveryDayTaskDesc();
        request->setTaskId(-1);
        return request;
    };
    EXPECT_TRUE(refused(ask())) << "no activity bar before the role";
    logIn();
    EXPECT_TRUE(answered<TASK_SendEveryDayTaskDesc>(ask(), [](TASK_SendEveryDayTaskDesc& desc) {
        const DynArray<int>& thresholds = desc.getVitalitys();
        const DynArray<signed char>& states = desc.getRewardsState();
        ASSERT_EQ(thresholds.length(), 4);
        ASSERT_EQ(desc.getRewards().length(), 4);
        ASSERT_EQ(states.length(), 4);
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                EXPECT_GT(thresholds[i], thresholds[i - 1]);
            }
            // Reached chests can be opened (1), the rest are still ahead (0).
            EXPECT_EQ(states[i], desc.getNowVitality() >= thresholds[i] ? 1 : 0) << "chest " << i;
        }
        EXPECT_EQ(desc.getNowVitality(), peer::world::WorldActivity::kVitality);
        EXPECT_GT(desc.getRemainVitalityTimes(), 0);
        EXPECT_GT(desc.getBuyTimesUnitFee(), 0);
    }));
}

// The role's main task carries its plot: one section to play, the village head and the role
// speaking, due in the valley's top left corner; its state once played is confirmed for that
// section only.
TEST_F(LocalWorldScreenAnswerTest, TheMainTaskCarriesItsPlotAndItsStateIsConfirmed) {
    auto report = [](int task, int plot) {
        auto* request = new TASK_SendTaskPlotState();
        request->setTaskId(task);
        request->setPlotId(plot);
        return request;
    };
    EXPECT_TRUE(refused(report(peer::world::WorldPlot::kTaskId, peer::world::WorldPlot::kPlotId)))
        << "no plot before the role";
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    // The login block read as the game reads it.
    auto read = [](ACCOUNT_RoleActorLoginOk& ok) {
        TOVRA::Role::shareRole()->initPlayerData(&ok);
        TaskPlotDlgSection* section = qorPlotManager::getCurrentDlgSection();
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->getPlotId(), peer::world::WorldPlot::kPlotId);
        ASSERT_EQ(section->getDlgDataArr()->count(), 3u);
        auto* first = static_cast<TaskPlotDlgData*>(section->getDlgDataArr()->objectAtIndex(0));
        EXPECT_EQ(first->getNpcName(), ids::kFriendNpcName);
        EXPECT_EQ(first->getImgId(), ids::kFriendNpcFigure);
        EXPECT_EQ(static_cast<TaskPlotDlgData*>(section->getDlgDataArr()->objectAtIndex(1))->getImgId(), -1);
        auto* area = dynamic_cast<TaskPlotConditionByArea*>(section->getCondition());
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->getMapId(), ids::kFieldMap);
    };
    ASSERT_TRUE(answered<ACCOUNT_RoleActorLoginOk>(roleLogin(ids::kRoleName), read));
    EXPECT_TRUE(answered<TASK_TaskPlotStateResult>(
        report(peer::world::WorldPlot::kTaskId, peer::world::WorldPlot::kPlotId),
        [](TASK_TaskPlotStateResult& result) { EXPECT_TRUE(result.getResult()); }));
    EXPECT_TRUE(answered<TASK_TaskPlotStateResult>(report(peer::world::WorldPlot::kTaskId, 9),
                                                   [](TASK_TaskPlotStateResult& result) {
                                                       EXPECT_FALSE(result.getResult());
                                                   }));
}

// The world boss is up: its entry takes the role onto the boss's ground (the valley as a
// world-boss copy), the boss panel's request is answered with the boss, the role's standing, the
// boss's health and the ranking, and the exit brings the role back into the town by the valley's
// door; an exit off the boss's ground is refused.
TEST_F(LocalWorldScreenAnswerTest, TheWorldBossEventTakesTheRoleToTheBossAndBack) {
    auto enter = [] {
        auto* request = new BOSS_Enter();
        request->setMapId(-1);
        return request;
    };
    EXPECT_TRUE(refused(enter())) << "no boss before the role";
    logIn();
    EXPECT_TRUE(refused(new BOSS_Exit())) << "no exit off the boss's ground";
    // The map the request takes the role to, with its kind.
    auto goesTo = [this](AbstractData* request, int mapId, int x, int y, int mapType) {
        auto* catcher = new CheckOf<OPERATION_SendGotoMap>();
        catcher->check = [=](OPERATION_SendGotoMap& go) {
            EXPECT_EQ(go.getMapID(), mapId);
            EXPECT_EQ(go.getX(), x);
            EXPECT_EQ(go.getY(), y);
            EXPECT_EQ(go.getMapType(), mapType);
        };
        net()->registerHandleSegment(handlesegment_selector(&CheckOf<OPERATION_SendGotoMap>::onMessage), catcher, 20, 0);
        const bool ok = exchange(request, request->getMainType(), request->getSubType()) &&
                        framesUntil([&] { return catcher->count == 1; });
        net()->unRegisterHandleSegment(catcher);
        catcher->release();
        return ok;
    };
    EXPECT_TRUE(goesTo(enter(), peer::world::kFieldMap, peer::world::kFieldStartX, peer::world::kFieldStartY, 2));
    EXPECT_TRUE(answered<BOSS_NotifyStatus>(new BOSS_Request(), [](BOSS_NotifyStatus& status) {
        EXPECT_EQ(status.getState(), 1);
        EXPECT_FALSE(status.getBossName().empty());
        EXPECT_EQ(status.getBossHP(), peer::world::WorldCopy::kBossHpLeft);
        EXPECT_EQ(status.getBossMaxHP(), peer::world::WorldCopy::kBossHp);
    }));
    EXPECT_TRUE(answered<BOSS_NotifyPlayerStatus>(new BOSS_Request(), [](BOSS_NotifyPlayerStatus& player) {
        EXPECT_EQ(player.getState(), 1);
        EXPECT_EQ(player.getRanking(), peer::world::WorldCopy::kRolePlace);
        EXPECT_EQ(player.getAttack(), peer::world::WorldCopy::kRoleShare);
    }));
    EXPECT_TRUE(answered<BOSS_UpdateRanking>(new BOSS_Request(), [](BOSS_UpdateRanking& ranking) {
        const size_t count = peer::world::WorldCopy::bossRanking().size();
        ASSERT_EQ(ranking.getPlayerId().length(), static_cast<int>(count));
        ASSERT_EQ(ranking.getPlayerName().length(), static_cast<int>(count));
        const int place = peer::world::WorldCopy::kRolePlace - 1;
        EXPECT_EQ(ranking.getPlayerId()[place], ids::kRoleId);
        EXPECT_EQ(ranking.getPlayerName()[place], ids::kRoleName);
        EXPECT_EQ(ranking.getPlayerAttack()[place], peer::world::WorldCopy::kRoleShare);
    }));
    EXPECT_TRUE(goesTo(new BOSS_Exit(), peer::world::kTownMap, peer::world::kTownReturnX, peer::world::kTownReturnY, 0));
    EXPECT_TRUE(refused(new BOSS_Exit())) << "in the town there is no boss to leave";
}


// What the screens ask for when they open, answered in the shapes they read: the main star's
// level, the tasks the role may accept, the taken arena challenge, and the item store's groups
// with the first group's items, then another group's.
TEST_F(LocalWorldScreenAnswerTest, TheScreensOpeningRequestsAreAnswered) {
    logIn();
    EXPECT_TRUE(answered<STAR_SendMainStarLevel>(new STAR_GetMainStarLevel(), [](STAR_SendMainStarLevel& level) {
        EXPECT_FALSE(level.getName().empty());
        EXPECT_EQ(level.getLevel(), 0);
        EXPECT_EQ(level.getLightStarCount(), 0);
    }));
    EXPECT_TRUE(answered<TASK_SendCanAcceptTaskList>(new TASK_GetCanAcceptTaskList(), [](TASK_SendCanAcceptTaskList& list) {
        const DynArray<signed char> bytes = list.getToBytes();
        ASSERT_GE(bytes.length(), 2);
        EXPECT_EQ((bytes[0] << 8) | static_cast<unsigned char>(bytes[1]), 2);
    }));
    auto* challenge = new ARENA_ArenaChallenge();
    challenge->setChallengedPlayerId(7001);
    EXPECT_TRUE(answered<ARENA_ArenaChallengeResult>(challenge, [](ARENA_ArenaChallengeResult&) {}));

    // The store's answers, in order: its group names and the item count of each list.
    struct Store : engine::Object {
        bool onMessage(AbstractData* message) {
            if (auto* title = dynamic_cast<TRADE_SendStoreTitle*>(message)) {
                EXPECT_EQ(title->getStoreGroupIds().length(), title->getStoreGroupNames().length());
                for (int i = 0; i < title->getStoreGroupNames().length(); ++i) {
                    groups.push_back(title->getStoreGroupNames()[i]);
                }
                ++titles;
            }
            if (auto* list = dynamic_cast<TRADE_SendStoreList*>(message)) {
                // An unused byte, the price type, the count, the items.
                EXPECT_GE(list->getItems().length(), 3);
                if (list->getItems().length() >= 3) itemCounts.push_back(list->getItems()[2]);
                EXPECT_EQ(list->getCrystal(), ids::kRoleDiamonds);
            }
            return true;
        }
        std::vector<std::string> groups;
        std::vector<int> itemCounts;
        int titles = 0;
    };
    Store* store = new Store();
    net()->registerHandleSegment(handlesegment_selector(&Store::onMessage), store, 28, 0);
    for (int group : {-1, 2}) {
        auto* ask = new TRADE_GetStoreList();
        ask->setStoreId(group);
        const size_t before = store->itemCounts.size();
        ASSERT_TRUE(exchange(ask, 28, 52));
        ASSERT_TRUE(framesUntil([&] { return store->itemCounts.size() > before; }));
    }
    EXPECT_EQ(store->groups.size(), 3u);
    EXPECT_EQ(store->titles, 1);
    EXPECT_EQ(store->itemCounts, (std::vector<int>{4, 2}));
    net()->unRegisterHandleSegment(store);
    store->release();
}

// A mystery-shop purchase takes its price from the role (a property change of its gold) and puts
// what it sells into the bag (a new stack of five potions in the slot after the last) before the
// shop shows the offer sold, and buying a sold offer again takes and gives nothing; a shake of
// the money tree takes its diamonds and gives its gold.
TEST_F(LocalWorldScreenAnswerTest, APurchaseAndAShakeChangeTheRolesGoldAndDiamonds) {
    logIn();
    std::vector<DynArray<signed char>> changes;
    auto* paid = new CheckOf<OPERATION_GetItem>();
    paid->check = [&](OPERATION_GetItem& item) {
        for (int i = 0; i < item.getItems().length(); ++i) changes.push_back(item.getItems()[i]);
    };
    net()->registerHandleSegment(handlesegment_selector(&CheckOf<OPERATION_GetItem>::onMessage), paid, 20, 1);
    const size_t bagBefore = m_tWorld.bagItemCount();
    // The first offer: 100 gold for five potions.
    for (int round = 0; round < 2; ++round) {
        auto* buy = new TRADE_BuySecretShopItem();
        buy->setId(301);
        EXPECT_TRUE(answered<TRADE_SendSecretShop>(buy, [](TRADE_SendSecretShop&) {}));
    }
    auto* shake = new TRADE_BuyMoney();
    shake->setAsk(0);
    EXPECT_TRUE(answered<TRADE_AskBuyMoneyResult>(shake, [](TRADE_AskBuyMoneyResult&) {}));
    net()->unRegisterHandleSegment(paid);
    paid->release();
    EXPECT_EQ(m_tWorld.bagItemCount(), bagBefore + 1);
    const std::vector<DynArray<signed char>> expected = {
        records::write(records::propertyElement({{65, -100}})),
        records::write(records::propertyElement({{64, -20}, {65, 5000}}))};
    // The price, the new stack (a new-items element), the tree's change.
    ASSERT_EQ(changes.size(), expected.size() + 1);
    ASSERT_GT(changes[1].length(), 0);
    EXPECT_EQ(changes[1][0], 2);
    changes.erase(changes.begin() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(changes[i].length(), expected[i].length());
        EXPECT_TRUE(std::equal(changes[i].getPtr(), changes[i].getPtr() + expected[i].length(), expected[i].getPtr()));
    }
}

// A later login carries the role as the world's answers left it: the won battle's level, life,
// gold and the experience past the level's need, a purchase's price and what it bought, the
// money tree's diamonds and gold, and the founded guild; the store shows the diamonds left.
TEST_F(LocalWorldScreenAnswerTest, ALaterLoginCarriesTheRoleAsTheAnswersLeftIt) {
    logIn();
    ASSERT_TRUE(exchange(touchDoor(ids::kDoorId), 20, 71));
    ASSERT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == ids::kFieldMap; }));
    ASSERT_TRUE(exchange(battle(ids::kEnemyNpcId), 24, 1));
    EXPECT_TRUE(answered<BATTLE_BattleEnd>(new BATTLE_RoundReady(), [](BATTLE_BattleEnd&) {}));
    auto* buy = new TRADE_BuySecretShopItem();
    buy->setId(301);  // 100 gold
    EXPECT_TRUE(answered<TRADE_SendSecretShop>(buy, [](TRADE_SendSecretShop&) {}));
    auto* shake = new TRADE_BuyMoney();
    shake->setAsk(0);  // 20 diamonds for 5000 gold
    EXPECT_TRUE(answered<TRADE_AskBuyMoneyResult>(shake, [](TRADE_AskBuyMoneyResult&) {}));
    auto* found = new COMMUNITY_CreateCommunity();
    found->setCommunityName(u8"晨曦盟");
    found->setDeclaration(u8"同心协力");
    EXPECT_TRUE(answered<COMMUNITY_CreateCommunityOk>(found, [](COMMUNITY_CreateCommunityOk&) {}));
    auto* store = new TRADE_GetStoreList();
    store->setStoreId(2);
    EXPECT_TRUE(answered<TRADE_SendStoreList>(
        store, [](TRADE_SendStoreList& list) { EXPECT_EQ(list.getCrystal(), ids::kRoleDiamonds - 20); }));

    auto* logout = new ACCOUNT_Logout();
    logout->setAccountId(0);
    ASSERT_TRUE(exchange(logout, 10, 27));
    ASSERT_TRUE(framesUntil([&] { return m_tWorld.mapOf(0) == 0; }));
    ASSERT_TRUE(exchange(login(ids::kAccount, ids::kPassword), 10, 20));
    // The login block read as the game reads it.
    auto read = [](ACCOUNT_RoleActorLoginOk& ok) {
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->initPlayerData(&ok);
        EXPECT_EQ(role->getLevel(), ids::kRoleLevel + 1);
        EXPECT_EQ(role->m_nExp, ids::kRoleAttributes[7] + ids::kBattleExp - ids::kRoleAttributes[8]);
        EXPECT_EQ(role->m_nMaxExp, peer::world::WorldBattle::kNextLevelExp);
        EXPECT_GT(role->m_nMaxHp, ids::kRoleAttributes[ids::kRoleLifePlace]);
        EXPECT_EQ(role->m_nHp, role->m_nMaxHp);
        EXPECT_EQ(role->m_nGold, records::PlayerDataBlock().gold + ids::kBattleGold - 100 + 5000);
        EXPECT_EQ(role->m_nDiamond, ids::kRoleDiamonds - 20);
        // What the purchase bought lies in the bag.
        EXPECT_EQ(role->getItemCount(peer::world::WorldMall::kFirstOfferItem), 5);
        TOVRA::GameItem* potions = role->findItem(peer::world::WorldMall::kFirstOfferItem, 3);
        ASSERT_NE(potions, nullptr);
        EXPECT_STREQ(potions->m_strName.cstr(), u8"生命药水");
        EXPECT_EQ(ok.getGuildId(), ids::kFoundedGuildId);
    };
    EXPECT_TRUE(answered<ACCOUNT_RoleActorLoginOk>(roleLogin(ids::kRoleName), read));
}

}  // namespace worldtest
