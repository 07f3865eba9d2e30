// Shared by the ranking screens' tests: the loopback game server with a tap
// on the wire for one main type, the screen registered under its own class,
// the role that searches, list drags through the surface, and what a list shows.
#pragma once

#include <string>
#include <vector>

#include "AbstractData.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Surface.h"
#include "ui/divine/ScreenDataFixture.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiListBox.h"
#include "ui/pvp/KRankFrame.h"

namespace ranktest {

// What the wire tap needs of a main type: no shared data to hand messages to.
template <int MainType>
struct Messages {
    static constexpr int kMainType = MainType;
    static Messages* getShared() { return nullptr; }
    void onReceiveData(AbstractData*) {}
};

template <int MainType, typename Screen>
class RankScreenFixture : public datatest::ScreenDataFixture<Messages<MainType>> {
  protected:
    using Base = datatest::ScreenDataFixture<Messages<MainType>>;
    static constexpr int kOwnId = 10001;

    void SetUp() override {
        Base::SetUp();
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->setRoleId(kOwnId);
        role->m_strName = String(u8"流云");
        role->m_nGold = 123456;
        role->m_nDiamond = 2500000;
        this->manager()->unRegisterLayerCeateFunc(Screen::kName);
        this->manager()->registerLayerCreateFunc(Screen::kName, &qorCreateLayer<Screen>);
    }
    void TearDown() override {
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->setRoleId(0);
        role->m_strName = String();
        Base::TearDown();
    }
    Screen* open() {
        this->manager()->pushLayer(Screen::kName, 0, false);
        EXPECT_TRUE(this->framesUntil([&] { return this->manager()->getLayer(Screen::kName) != nullptr; }));
        return dynamic_cast<Screen*>(this->manager()->getLayer(Screen::kName));
    }
    // The requests of that sub type the server got so far, taken off its queue.
    std::vector<peer::GameTestMessage> takeAll(int subType) {
        this->net()->sendNetData();
        std::vector<peer::GameTestMessage> out;
        while (auto message = this->m_tServer.nextMessage(150)) {
            if (message->mainType == MainType && message->subType == subType) out.push_back(*message);
        }
        return out;
    }
    // A drag through the surface that moves the list's content up by dy points.
    void drag(KUiListBox* list, float dy) {
        const engine::Point from = list->convertToWorldSpace(
            engine::Point(list->getContentSize().width / 2, list->getContentSize().height / 4));
        engine::Surface* surface = engine::Surface::getInstance();
        surface->handleTouchesBegin(1, from.x, 640 - from.y);
        this->frames(1);
        const int steps = 10;
        for (int s = 1; s <= steps; ++s) {
            surface->handleTouchesMove(1, from.x, 640 - (from.y + dy * s / steps));
            this->frames(1);
        }
        surface->handleTouchesEnd(1, from.x, 640 - (from.y + dy));
        this->frames(90);
    }
    static int lastVisible(KUiListBox* list) {
        int first = -1;
        int last = -1;
        list->getVisibleItemRange(first, last);
        return last;
    }
    static std::vector<engine::Node*> rows(KUiListBox* list) {
        const std::vector<engine::Node*>* items = list->getItems();
        return items != nullptr ? *items : std::vector<engine::Node*>();
    }
    // The texts of a row's labels, left to right (its rank number first when it has one).
    static std::vector<std::string> cells(engine::Node* row) { return Base::texts(row); }
    // The indexes of the highlighted rows under the screen.
    static std::vector<int> highlighted(engine::Node* screen) {
        std::vector<engine::Node*> marks;
        KUi::findNodesByType(screen, KRankFrame::kTypeHighlight, marks);
        std::vector<int> out;
        for (engine::Node* mark : marks) {
            if (mark->isVisible()) out.push_back(mark->getTag() & 0xFFFFFF);
        }
        return out;
    }
    // The positions of the shown selected overlays, breadth first.
    static std::vector<int> selectedOverlays(engine::Node* screen) {
        std::vector<engine::Node*> overlays;
        KUi::findNodesByType(screen, KRankFrame::kTypeSelected, overlays);
        std::vector<int> out;
        for (size_t n = 0; n < overlays.size(); ++n) {
            if (overlays[n]->isVisible()) out.push_back(static_cast<int>(n));
        }
        return out;
    }
    static std::string ownLine(engine::Node* strip) {
        const std::vector<std::string> lines = Base::texts(strip);
        return lines.empty() ? std::string() : lines[0];
    }
};

}  // namespace ranktest
