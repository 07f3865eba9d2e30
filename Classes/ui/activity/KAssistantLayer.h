// The assistant screen: the server's tabs on the left and, on the right, the
// suggestions of the chosen tab, each with its icon, title, description and
// an "进入" button that closes the assistant and leads the player there. The
// tabs, their notes and every suggestion come in one PLAYER reply.
#pragma once

#include <string>
#include <vector>

#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KTOVRATouch.h"

namespace engine {
class Node;
class Object;
}  // namespace engine
class AbstractData;
class DataInputStream;
class PLAYER_SendAssistant;

// One suggestion.
struct KAssistantItemInfo {
    int id = -1;
    int iconId = 0;
    std::string title;
    std::string description;  // rich text with colour tags
    short tabMask = 0;        // tab i of n shows it when bit n - 1 - i is set
    std::string gotoTarget;
    int extra = 0;

    // One record of the assistant stream; false when it ran past the end.
    bool load(DataInputStream& in);
};

class KAssistantLayer : public qorUiScreenLayer, public KCCLayoutDelegate {
  public:
    static constexpr const char* kName = "KAssistantLayer";
    static constexpr const char* kLayoutFile = "ui/assistant/KAssistantLayer.json";
    static constexpr int kPlayerMainType = 21;
    static constexpr float kTabWidth = 224;
    static constexpr float kTabHeight = 69;
    static constexpr int kTabsFitting = 6;
    static constexpr float kEntryWidth = 608;
    static constexpr float kEntryHeight = 111;
    static constexpr int kTabLookTag = 100;
    static constexpr int kTabTitleTag = 101;

    // Null when the layout cannot be built.
    static KAssistantLayer* create();
    KAssistantLayer() = default;
    ~KAssistantLayer() override;

    bool init() override;
    // Registers the PLAYER handler and asks for the suggestions.
    void onEnter() override;
    void onExit() override;
    // The touch lock counts down; the list arrows follow the lists.
    void update(float dt) override;
    // The exit button and the two list arrows; null for every other widget.
    engine::Node* createNodeWithJson(KSpineJson& widget, bool& descend) override;

    void setNetProtocolCallback(bool on);
    // PLAYER 21/119, waiting for the reply.
    static void sPLAYER_GetAssistant();
    // Takes 21/120; a failure message only releases the touch lock.
    bool netProtocolCallback(AbstractData* message);
    void gPLAYER_SendAssistant(PLAYER_SendAssistant* message);
    // The first suggestion with the id, or null.
    const KAssistantItemInfo* getItemInfoById(int id) const;

    void initUiLeftList();
    void updateUiLeftListItem();
    void initUiRightList();
    void initUiNotePanel();
    void updateUiArrow();
    void onClickLeftListItem(engine::Object* sender);
    void onClickEnterButton(engine::Object* sender);
    void onClickExitButton(engine::Object* sender);

    // Screens the enter button may open for a target it has no word for: a
    // registry name of a screen the player opens, not one of the start,
    // login, world, battle, plot, older or developer screens, one that needs
    // arguments, or the assistant itself.
    static bool isFeatureScreen(const std::string& name);

    const std::vector<KAssistantItemInfo>& getItemInfos() const { return m_vItemInfos; }
    const std::vector<std::string>& getTabTitles() const { return m_vTabTitles; }
    const std::vector<std::string>& getTabNotes() const { return m_vTabNotes; }
    int getSelectedTab() const { return m_nSelectedTab; }
    KTOVRA::DisableTouch& getDisableTouch() { return m_tDisableTouch; }
    // The index of the tab last drawn as selected, shared by every assistant.
    static int getLastSelectedTab() { return s_nLastSelectedTab; }
    static void setLastSelectedTab(int tab) { s_nLastSelectedTab = tab; }
    // The node of that name in the layout, or null.
    engine::Node* findNode(const char* name) const;

  private:
    std::vector<KAssistantItemInfo> m_vItemInfos;
    std::vector<std::string> m_vTabTitles;
    std::vector<std::string> m_vTabNotes;
    int m_nSelectedTab = -1;
    KTOVRA::DisableTouch m_tDisableTouch;
    engine::Node* m_pRoot = nullptr;  // the layout, a child

    static int s_nLastSelectedTab;
};
