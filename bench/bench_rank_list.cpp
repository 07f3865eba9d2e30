// The general ranking screen at a long list: appending 50 pages of 20 rows as
// they arrive one by one, each asked for as the list reaches its end (row
// building, the layout after each page; the asking is not timed), and one
// drawn frame of the 1,000-row list scrolled to its middle, beside a list box
// filled with 1,000 plain label rows drawn the same way. Goal: a page well
// within one 16.7 ms frame; the two drawn frames show what a ranking row's own
// nodes (picture, highlight, medal or number, mark, five labels) cost over a
// plain label when every row of the list is visited. The drawn frames are
// rasterised on several threads: their CPU column is the process's.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "OPERATION.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "support/BenchWorld.h"
#include "support/records/RankRecords.h"
#include "support/records/RecordWriter.h"
#include "ui/klib/KUiListBox.h"
#include "ui/pvp/KRankLayer.h"

namespace {

constexpr int kPages = 50;
constexpr int kPageRows = 20;
constexpr int kRows = kPages * kPageRows;

void titles(KRankLayer* screen) {
    OPERATION_SendRankTitle mains;
    mains.setMainTitle(records::arrayOf(std::vector<std::string>{u8"个人"}));
    mains.setMainValue(records::arrayOf(std::vector<int>{0}));
    screen->netProtocolCallback(&mains);
    OPERATION_SendRankTitle subs;
    subs.setSubTitle(records::arrayOf(std::vector<std::string>{u8"等级"}));
    subs.setSubValue(records::arrayOf(std::vector<int>{1}));
    screen->netProtocolCallback(&subs);
}

void page(OPERATION_SendRankList& message, int start) {
    records::RankPage out;
    out.mainValue = 0;
    out.subValue = 1;
    out.start = start;
    out.count = kPageRows;
    out.titles = {u8"排名", "", u8"名称", u8"等级", u8"战力", u8"公会", u8"称号"};
    for (int i = 0; i < kPageRows; ++i) {
        records::RankListRow row;
        row.playerId = 9000 + start + i;
        row.name = u8"玩家" + std::to_string(start + i + 1);
        row.tendency = i % 3 - 1;
        out.rows.push_back(row);
    }
    out.playerRank = u8"我的排名: 7";
    out.fill(message);
}

// The screen asks for the rows after its last as it does once the player has scrolled to the end:
// a page is taken only as the answer to its request.
void askNextPage(KRankLayer* screen) {
    screen->getRankList()->scrollToEnd(0);
    benchworld::stepFrames(1);
}

// The screen open on the game's screens with its sub type chosen and no rows.
KRankLayer* openScreen(qorGameMgr* manager) {
    manager->pushLayerAtOnce(KRankLayer::kName, 0, false);
    auto* screen = dynamic_cast<KRankLayer*>(manager->getLayer(KRankLayer::kName));
    if (screen != nullptr) titles(screen);
    return screen;
}

void BM_AppendFiftyPagesOfTwentyRows(benchmark::State& state) {
    benchworld::setUpEngine();
    qorGameMgr* manager = benchworld::openGameScreens();
    std::vector<OPERATION_SendRankList*> pages;
    for (int p = 0; p < kPages; ++p) {
        pages.push_back(new OPERATION_SendRankList());
        page(*pages.back(), p * kPageRows);
    }
    for (auto _ : state) {
        state.PauseTiming();
        KRankLayer* screen = openScreen(manager);
        if (screen == nullptr) {
            state.SkipWithError("the screen did not open");
            break;
        }
        for (OPERATION_SendRankList* one : pages) {
            askNextPage(screen);
            state.ResumeTiming();
            screen->netProtocolCallback(one);
            state.PauseTiming();
        }
        if (screen->getRankList()->getItemCount() != kRows) state.SkipWithError("rows missing");
        manager->popLayerAtOnce(KRankLayer::kName, false);
        benchworld::stepFrames(1);
        state.ResumeTiming();
    }
    for (OPERATION_SendRankList* one : pages) delete one;
    benchworld::closeGameScreens();
}
BENCHMARK(BM_AppendFiftyPagesOfTwentyRows)->Unit(benchmark::kMillisecond);

// Each iteration steps one drawn frame of the open ranking screen after `fill` has
// filled it (or a list in its list's place) and scrolled to the middle.
void drawScrolledFrames(benchmark::State& state, const std::function<void(KRankLayer*)>& fill) {
    benchworld::setUpEngine();
    qorGameMgr* manager = benchworld::openGameScreens();
    KRankLayer* screen = openScreen(manager);
    if (screen == nullptr) {
        state.SkipWithError("the screen did not open");
    } else {
        fill(screen);
        benchworld::stepFrames(2);
        for (auto _ : state) benchworld::stepFrames(1);
    }
    benchworld::closeGameScreens();
}

void BM_DrawScrolledFrameOfTheThousandRowRanking(benchmark::State& state) {
    drawScrolledFrames(state, [](KRankLayer* screen) {
        for (int p = 0; p < kPages; ++p) {
            askNextPage(screen);
            OPERATION_SendRankList message;
            page(message, p * kPageRows);
            screen->netProtocolCallback(&message);
        }
        screen->getRankList()->scrollToItem(0, kRows / 2);
    });
}
BENCHMARK(BM_DrawScrolledFrameOfTheThousandRowRanking)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

void BM_DrawScrolledFrameOfAThousandPlainLabels(benchmark::State& state) {
    drawScrolledFrames(state, [](KRankLayer* screen) {
        // The same list size in the same place as the ranking's own list, which is hidden.
        KUiListBox* list = KUiListBox::create();
        list->setContentSize(screen->getRankList()->getContentSize());
        list->setPosition(screen->getRankList()->getPosition());
        screen->getRankList()->getParent()->addChild(list);
        screen->getRankList()->setVisible(false);
        for (int i = 0; i < kRows; ++i) {
            engine::Node* face = engine::Node::create();
            face->setContentSize(engine::Size(568, 50));
            engine::TtfLabel* label = engine::TtfLabel::create(("Player " + std::to_string(i + 1)).c_str(),
                                                               qorUtil::getFontNameChinese(), 16);
            label->setPosition(engine::Point(284, 25));
            face->addChild(label);
            list->addItem(engine::MenuItemSprite::create(face, nullptr));
        }
        list->alignItemWithPadding(2, 0);
        list->scrollToItem(0, kRows / 2);
    });
}
BENCHMARK(BM_DrawScrolledFrameOfAThousandPlainLabels)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
