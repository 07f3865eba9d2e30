// Fixture for the common copy screen: the instance entrance's fixture (the
// shell's screens on a manual clock, the loopback game server, the heads-up
// test screen, the download manager serving a drop icon) with the real
// "xpCommonCopy" behind its registry name, two chapters of copies, and the
// shared sweep data and copy carrier put back after each test.
#pragma once

#include <string>
#include <vector>

#include "COMMONCOPY.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/base/qorSharedData.h"
#include "support/records/CommonCopyRecords.h"
#include "ui/copy/CopyEntranceFixture.h"
#include "ui/copy/xpChapterDesc.h"
#include "ui/copy/xpCommonCopy.h"
#include "ui/copy/xpCommonCopyHang.h"
#include "ui/copy/xpCommonCopyShareData.h"
#include "ui/copy/xpCommonCopyWorldMap.h"
#include "ui/copy/xpCopyDesc.h"
#include "ui/copy/xpCopyDescNode.h"

namespace copytest {

class CommonCopyFixture : public CopyEntranceFixture {
  protected:
    void SetUp() override {
        CopyEntranceFixture::SetUp();
        resetCommon();
        manager()->getLayerInfo(xpCommonCopy::kName)->setCreateLayerFunc(&qorCreateLayer<xpCommonCopy>);
        TOVRA::Role::shareRole()->m_nFatigue = 100;
    }
    void TearDown() override {
        manager()->reset();
        engine::PoolManager::drainMainPool();
        resetCommon();
        CopyEntranceFixture::TearDown();
    }
    static void resetCommon() {
        xpCommonCopyShareData::sharedXpCommonCopyShareData()->clear();
        qorSharedData::sharedData()->setCommonCopy(nullptr);
        qorSharedData::sharedData()->setCopyDetail(nullptr);
    }

    // ---- records ----
    static records::CommonCopyRecord copyAt(int id, const std::string& name, int x, int y, bool open,
                                            const std::string& condition = "") {
        records::CommonCopyRecord copy;
        copy.copyId = id;
        copy.iconDx = x;
        copy.iconDy = y;
        copy.name = name;
        copy.level = 8 + 2 * id;
        copy.open = open;
        copy.openCondition = condition;
        copy.firstKill = u8"流云";
        return copy;
    }
    // Chapter 1 (its area at (0, 179)): two open copies and a closed one; chapter 2 (at (48, 0)):
    // an open copy and a closed one.
    static records::CommonChapterRecord firstChapter() {
        records::CommonChapterRecord chapter;
        chapter.chapterId = 1;
        chapter.offsetX = 0;
        chapter.offsetY = 179;
        chapter.name = u8"第一章迷雾森林";
        chapter.copies = {copyAt(1, u8"林间小径", 250, 330, true), copyAt(2, u8"古树之心", 560, 260, true),
                          copyAt(3, u8"狼穴深处", 380, 440, false, u8"通关古树之心#等级达到20")};
        return chapter;
    }
    static records::CommonChapterRecord secondChapter() {
        records::CommonChapterRecord chapter;
        chapter.chapterId = 2;
        chapter.offsetX = 48;
        chapter.offsetY = 0;
        chapter.name = u8"第二章熔火山谷";
        chapter.copies = {copyAt(4, u8"炎石矿道", 330, 120, true),
                          copyAt(5, u8"熔岩之门", 640, 220, false, u8"通关炎石矿道")};
        return chapter;
    }
    static void fillList(COMMONCOPY_SendAllCommonCopyDetail& detail,
                         const std::vector<records::CommonChapterRecord>& chapters, bool hangGame = false) {
        records::CommonChapterList list;
        list.hangGame = hangGame;
        list.chapters = chapters;
        detail.setDataBytes(records::write(list.rows()));
    }
    void deliverList(const std::vector<records::CommonChapterRecord>& chapters, bool hangGame = false) {
        COMMONCOPY_SendAllCommonCopyDetail detail;
        fillList(detail, chapters, hangGame);
        deliver(detail);
    }

    // Opened by name, asked for its chapters (107/2) and handed both chapters.
    xpCommonCopy* openWithChapters() {
        manager()->pushLayerAtOnce(xpCommonCopy::kName, 0, true);
        xpCommonCopy* opened = screen();
        EXPECT_NE(opened, nullptr);
        if (opened == nullptr) return nullptr;
        EXPECT_TRUE(sent(107, 2).has_value());
        deliverList({firstChapter(), secondChapter()});
        return opened;
    }
    static xpCommonCopy* screen() {
        return dynamic_cast<xpCommonCopy*>(qorGameMgr::sharedGameMgr()->getLayer(xpCommonCopy::kName));
    }
    // The copy nodes on the map panel in record order.
    static std::vector<xpCopyDescNode*> copyNodes(xpCommonCopy* screen) {
        std::vector<xpCopyDescNode*> nodes;
        for (engine::Node* child : screen->getWorldMap()->getWorldBg()->getChildren()) {
            if (auto* node = dynamic_cast<xpCopyDescNode*>(child)) nodes.push_back(node);
        }
        return nodes;
    }
    static xpCopyDescNode* copyNode(xpCommonCopy* screen, int copyId) {
        for (xpCopyDescNode* node : copyNodes(screen)) {
            if (node->getCopyDesc()->getCopyId() == copyId) return node;
        }
        return nullptr;
    }
    // The copy's button pressed, as the copy menu fires it.
    static void pick(xpCommonCopy* screen, int copyId) {
        xpCopyDescNode* node = copyNode(screen, copyId);
        ASSERT_NE(node, nullptr) << copyId;
        screen->onClickDownCopyItem(node->getCopyButton());
    }
    static int packed(int chapter, int copy) { return (chapter << 24) | (copy << 16); }
};

}  // namespace copytest
