// The card brief screen: the catalogue the opener left in the data, in rows
// under the type headers (only the headers below 22 cards), the explanation
// file's lines and its failures, its ways out, the messages it lets pass,
// and a picture.
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "ui/divine/DivineFixture.h"
#include "ui/divine/KDivineCard.h"
#include "ui/divine/KDivineCardBriefLayer.h"
#include "ui/klib/KUiScrollLayer.h"

namespace divinetest {
namespace {

// Opens the card brief screen over a catalogue put straight into the shared divination data, then
// checks its layout, the explanation text it reads from disk and where its buttons lead. openWith
// takes a hold on the data, fills it and pushes the screen at once; close pops the screen and runs
// a frame before the next case opens it again. The explanation file is found through the global
// search paths, which searchFirst rewrites, so SetUp saves them and TearDown puts them back.
constexpr const char* kName = KDivineCardBriefLayer::kName;

class KDivineCardBriefLayerTest : public DivineFixture {
  protected:
    void SetUp() override {
        DivineFixture::SetUp();
        openHudUnder<KDivineCardBriefLayer>();
        // Copied before a test adds its folder: searchFirst rebuilds the global list from this
        // copy.
        m_vOldPaths = engine::Files::getInstance().getSearchPaths();
    }
    void TearDown() override {
        searchFirst(std::string());
        // Null when the test never called openWith.
        if (m_pOpener != nullptr) m_pOpener->release();
        DivineFixture::TearDown();
    }
    // The folder searched before the resources ("" for none).
    void searchFirst(const std::string& folder) {
        engine::Files& files = engine::Files::getInstance();
        // The list is cleared and built again because the order of adding is the order of search:
        // the folder goes in first and so wins over the saved paths.
        files.removeAllSearchPaths();
        if (!folder.empty()) files.addSearchPath(folder + "/");
        for (const std::string& path : m_vOldPaths) files.addSearchPath(path);
    }
    // The opener's hold with n cards loaded, then the screen opened.
    KDivineCardBriefLayer* openWith(int n) {
        // One hold serves every call in a test, to match the single release in TearDown.
        if (m_pOpener == nullptr) m_pOpener = KDivineData::retainDivineData(false);
        STARCARD_ResponseStarCards cards;
        fill(cards, catalogue(n));
        // The reply goes to the data directly, without the server, so the catalogue is in place
        // before the screen is built.
        m_pOpener->onReceiveData(&cards);
        manager()->pushLayerAtOnce(kName, 0, true);
        auto* screen = dynamic_cast<KDivineCardBriefLayer*>(manager()->getLayer(kName));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    void close() {
        manager()->popLayerAtOnce(kName, false);
        frames(1);
    }
    // Picks the cards out of the scroll layer in node order; the type headers share that list and
    // drop out at the cast.
    static std::vector<KDivineCard*> cards(KDivineCardBriefLayer* screen) {
        std::vector<KDivineCard*> out;
        for (engine::Node* node : *screen->getScrollLayer()->getNodes()) {
            if (auto* card = dynamic_cast<KDivineCard*>(node)) out.push_back(card);
        }
        return out;
    }

    KDivineData* m_pOpener = nullptr;
    std::vector<std::string> m_vOldPaths;
};

// Below 22 cards none is laid out, and beyond 22 the rest are left off: 21 cards give the four
// headers alone, 30 give 4 + 22 = 26 nodes.
TEST_F(KDivineCardBriefLayerTest, TheCatalogueShowsFromTwentyTwoCardsInRowsOfSevenSixFiveAndFour) {
    struct Case {
        int cards;
        size_t shown;
    } cases[] = {{0, 0}, {21, 0}, {22, 22}, {30, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        KDivineCardBriefLayer* screen = openWith(c.cards);
        EXPECT_EQ(screen->getScrollLayer()->getNodeCount(), static_cast<int>(4 + c.shown)) << "four headers";
        const std::vector<KDivineCard*> shown = cards(screen);
        ASSERT_EQ(shown.size(), c.shown);
        if (c.shown == 0) {
            // The headers stand where they were placed: nothing fitted them.
            const std::vector<engine::Node*>& headers = *screen->getScrollLayer()->getNodes();
            // From 64 to -320 is three steps of 128, the same distance that parts the first two
            // card rows further down.
            EXPECT_FLOAT_EQ(headers[0]->getPosition().y, 64);
            EXPECT_FLOAT_EQ(headers[3]->getPosition().y, -320);
            // This case ends here, since the row checks below read shown[0].
            close();
            continue;
        }
        // Rows by height: 7, 6, 5 and 4 cards, each in catalogue order from the left.
        std::vector<int> rows;
        float y = shown[0]->getPosition().y;
        int inRow = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->getCard().id, 3001 + static_cast<int>(i));
            EXPECT_FLOAT_EQ(shown[i]->getScale(), 0.4f);
            EXPECT_EQ(shown[i]->getState(), KDivineCard::kFace);
            // A new height ends the row: its count is stored and counting restarts, with this card
            // added at the foot of the loop.
            if (shown[i]->getPosition().y != y) {
                rows.push_back(inRow);
                inRow = 0;
                y = shown[i]->getPosition().y;
            } else if (i > 0) {
                const float step = shown[i]->getPosition().x - shown[i - 1]->getPosition().x;
                EXPECT_FLOAT_EQ(step, shown[i - 1]->boundingBox().size.width + 16);
            }
            ++inRow;
        }
        // No change of height follows the last row, so it is stored here; without this the list
        // would stop at {7, 6, 5}.
        rows.push_back(inRow);
        EXPECT_EQ(rows, (std::vector<int>{7, 6, 5, 4}));
        // Card 7 is the first of the second row, as the first row holds cards 0 to 6.
        EXPECT_FLOAT_EQ(shown[0]->getPosition().y - shown[7]->getPosition().y, 128);
        close();
    }
}

TEST_F(KDivineCardBriefLayerTest, TheExplanationFileGivesItsLines) {
    struct Case {
        const char* name;
        const char* file;  // written into the folder searched first; null: the tests' own file
        std::vector<std::string> lines;
    } cases[] = {
        {"the tests' file of one line", nullptr,
         {u8"种族、英雄、能力、星辰四种类型，分属天界众神与炼狱魔鬼两大阵营。"}},
        {"a file that does not parse", "{\"a\": [", {}},
        {"a file without the member", "{\"other\": [\"x\"]}", {}},
        {"a member that is no list", "{\"\xbf\xa8\xc5\xc6\xbc\xf2\xbd\xe9\": \"x\"}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's file from answering for the next.
        enginetest::TempFolder folder;
        if (c.file != nullptr) {
            folder.write(KDivineCardBriefLayer::kExplanationFile, c.file);
            searchFirst(folder.path());
        } else {
            searchFirst(TEST_FIXTURES_DIR);
        }
        KDivineCardBriefLayer* screen = openWith(22);
        ASSERT_NE(screen, nullptr) << "the screen builds";
        EXPECT_EQ(texts(screen->getTextNode()), c.lines);
        if (!c.lines.empty()) {
            auto* first = dynamic_cast<engine::TtfLabel*>(screen->getTextNode()->getChildren()[0]);
            EXPECT_EQ(first->getColor(), engine::Color3(51, 12, 6)) << "the setting's colour";
        }
        close();
    }
    // The game's own file: the second line in red.
    searchFirst(std::string());
    KDivineCardBriefLayer* screen = openWith(22);
    const std::vector<engine::Node*>& lines = screen->getTextNode()->getChildren();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(dynamic_cast<engine::TtfLabel*>(lines[1])->getColor(), engine::Color3(150, 0, 0));
    // Heights grow upwards, so the second line must start lower by more than the first line's
    // height.
    EXPECT_LT(lines[1]->getPosition().y, lines[0]->getPosition().y - lines[0]->getContentSize().height);
    // Called on a screen that already shows two lines: a failed read has to clear them, not leave
    // the old text standing.
    screen->initUiBriefText("ui/divine/no-such-file.json");
    EXPECT_TRUE(screen->getTextNode()->getChildren().empty()) << "a missing file";
}

TEST_F(KDivineCardBriefLayerTest, TheButtonsLeadOutOrToThePlayScreenAndNothingIsTaken) {
    KDivineCardBriefLayer* screen = openWith(22);
    // 103/1 is the catalogue request; the screen works from what the opener loaded.
    EXPECT_TRUE(nothingSent(103, 1)) << "it asks for nothing";
    klibtest::PassedOn* after = klibtest::PassedOn::attach(103);
    STARCARD_UpdatePoolConsume poolNow;
    pool(poolNow, 44);
    deliver(poolNow);
    EXPECT_EQ(after->count(103, 4), 1);
    EXPECT_EQ(screen->getDivineData()->getTokenPool(), 44) << "the data read it first";
    after->detach();

    // The queue is emptied before each click, so queued() lists only what that click asked for.
    manager()->getOperatorArr()->removeAllObjects();
    screen->onClickBackButton(nullptr);
    EXPECT_EQ(queued(), (std::vector<std::string>{"push KDivinePlayLayer", std::string("pop ") + kName}));
    manager()->getOperatorArr()->removeAllObjects();
    // Hidden first, so that the check below proves the exit button shows it again.
    m_pHud->setVisible(false);
    screen->onClickExitButton(nullptr);
    EXPECT_EQ(queued(), (std::vector<std::string>{std::string("pop ") + kName}));
    EXPECT_TRUE(m_pHud->isVisible());
    manager()->getOperatorArr()->removeAllObjects();
}

TEST_F(KDivineCardBriefLayerTest, Pictures) {
    m_pHud->setVisible(false);  // as its opener left it
    openWith(22);
    frames(20);
    picture("divine-brief");
}

}  // namespace
}  // namespace divinetest
