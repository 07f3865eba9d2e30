// The award panel: five tabs of rewards (online time, continuous login,
// monthly sign-in, invite rewards, gift-code exchange). Each tab's layer is
// built once with the panel and moved in and out of the content node, so
// only the shown tab listens to the server and asks it afresh on each visit.
#pragma once

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class MenuItem;
class Node;
class Object;
class Sprite;
}  // namespace engine
class CQTabControl;

class JAwardPanel : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "JAwardPanel";
    static constexpr int kTabs = 5;
    static constexpr const char* kBackImage = "ui/renwushuxing/n_renwushuxing13.png";
    static constexpr const char* kTabImage = "ui/renwushuxing/n_renwushuxing06.png";
    static constexpr const char* kTabSelectedImage = "ui/renwushuxing/n_renwushuxing07.png";
    static constexpr const char* kTabFont = "ui/n_fnt_font/zhubiaoti.fnt";
    static constexpr const char* kCloseImage = "ui/n_gongyong/n_jiemian07.png";

    // Autoreleased; null when the panel cannot be built.
    static JAwardPanel* create();
    // The registry's creator.
    static engine::Layer* createScreen() { return create(); }

    bool init() override;
    void onTabItemClicked(engine::Object* sender);
    void onCloseBtnClicked(engine::Object* sender);

    engine::Sprite* getBackground() const { return m_pBackground; }
    engine::Node* getContentNode() const { return m_pContentNode; }
    CQTabControl* getTabControl() const { return m_pTabControl; }
    engine::MenuItem* getTabItem(int index) const;
    engine::MenuItem* getCloseButton() const { return m_pCloseButton; }
    // The layer of the tab (0 to 4), shown or not; null outside.
    engine::Node* getTabLayer(int index) const;

  private:
    JAwardPanel() : qorUiScreenLayer(false) {}
    void initPanel();

    engine::Sprite* m_pBackground = nullptr;  // a child
    engine::Node* m_pContentNode = nullptr;   // a child of the background
    CQTabControl* m_pTabControl = nullptr;    // a child of the background
    engine::MenuItem* m_pCloseButton = nullptr;
};
