// Developer screen: a horizontal and a vertical paged scroll layer of test
// cells, a button that steps the horizontal one through its five pages and a
// label with the page it settled on.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Layer;
class MenuItemLabel;
class Object;
class TtfLabel;
}  // namespace engine
class qorUiScrollLayer;

class TestNewScrollLayer : public qorUiTouchLayer {
  public:
    static constexpr int kPages = 5;

    static TestNewScrollLayer* create();
    bool init() override;
    void onEnter() override;

    // A layer of columns x rows cells, each tagged column x row.
    engine::Layer* createPackages(int columns, int rows);
    qorUiScrollLayer* createHScrollLayer();
    qorUiScrollLayer* createVScrollLayer();
    void onClick_Menu(engine::Object* sender);
    void onTagChange(int tag);

    int getCounter() const { return m_nCounter; }
    qorUiScrollLayer* getHScrollLayer() const { return m_pHScroll; }
    engine::TtfLabel* getTagLabel() const { return m_pTagLabel; }
    engine::MenuItemLabel* getButton() const { return m_pButton; }

    TestNewScrollLayer() = default;

  private:
    engine::MenuItemLabel* m_pButton = nullptr;
    engine::TtfLabel* m_pButtonLabel = nullptr;
    engine::TtfLabel* m_pTagLabel = nullptr;
    int m_nCounter = 0;
    qorUiScrollLayer* m_pHScroll = nullptr;
};
