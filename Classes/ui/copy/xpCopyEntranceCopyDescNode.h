// One copy on the instance entrance. A normal copy is an icon button on the
// chapter background with its name plate, a row of stars, an optional task
// mark, a turning selection mark and the dotted path from the copy before it;
// a newly opened copy stays invisible while its path grows and then pops in.
// An elite copy is a card of the elite grid with its name and recommended
// battle power; a locked card is dimmed and tells how to open it. The node is
// made at once but builds itself only when its icon is there.
#pragma once

#include <cstdint>

#include "engine/scene/TintNode.h"

namespace engine {
class MenuItemSprite;
class Object;
class Sprite;
class TtfLabel;
}  // namespace engine
class xpCopyEntrance;
class xpCopyEntranceCopyDesc;
class xpCopyEntranceLine;
class xpUiVirtualMenu;

class xpCopyEntranceCopyDescNode : public engine::TintNode {
  public:
    static constexpr const char* kSelectImage = "ui/copyentrance/x_fuben03.png";
    static constexpr const char* kNamePlateImage = "ui/copyentrance/x_fuben04.png";
    static constexpr const char* kStarImage = "ui/copyentrance/x_fuben05.png";
    static constexpr const char* kMainTaskMarkImage = "ui/copyentrance/x_ygantan.png";
    static constexpr const char* kTaskMarkImage = "ui/copyentrance/x_ggantan.png";
    static constexpr const char* kElitePlateImage = "ui/copyentrance/jyfuben1.png";
    // The button's child that is the task mark.
    static constexpr int kTaskMarkTag = 16;
    // The opacity of a locked elite card.
    static constexpr int kLockedOpacity = 85;

    // A normal copy on the chapter background; it builds once its icon is there. Null when init fails.
    static xpCopyEntranceCopyDescNode* create(engine::Node* background, xpUiVirtualMenu* menu, xpCopyEntrance* sender,
                                              xpCopyEntranceCopyDesc* copy);
    // An elite card; the screen sizes and places it.
    static xpCopyEntranceCopyDescNode* createElite(xpUiVirtualMenu* menu, xpCopyEntrance* sender,
                                                   xpCopyEntranceCopyDesc* copy);
    ~xpCopyEntranceCopyDescNode() override;

    void initCommon(engine::Node* background, xpCopyEntranceCopyDesc* copy);
    void initCommonElite(xpCopyEntranceCopyDesc* copy);

    // The icon is there (fullPath null: it could not be had, and nothing is built).
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int iconId);
    void downloadRes_itemIcon_CBElite(const char* fullPath, const char* path, int iconId);

    // The selection mark shows and turns 30 degrees a second; unselected it hides and stops.
    void setSelect();
    void setUnselect();
    // Replaces the task mark above the button: kind 0 the main task's, any other kind another task's.
    void setRecommend(int kind, bool show);
    // The pop-in: to 1.1 and back to 1.0 in 0.3 s while fading in over 0.4 s.
    void appearAction();
    // A locked elite card tells how to open it in the shared dialog box.
    void onClickDownUnOpenElite(engine::Object* sender);

    // An open copy draws with the standard program, its whole tree, every frame.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    // Removed for good: the icon will not reach the node any more.
    void cleanup() override;

    virtual xpCopyEntranceCopyDesc* getCopyDesc() const { return m_pCopyDesc; }
    // Retains the new record, releases the old.
    virtual void setCopyDesc(xpCopyEntranceCopyDesc* copy);
    virtual xpUiVirtualMenu* getVarMenu() const { return m_pVarMenu; }
    virtual void setVarMenu(xpUiVirtualMenu* menu) { m_pVarMenu = menu; }
    virtual xpCopyEntrance* getSender() const { return m_pSender; }
    virtual void setSender(xpCopyEntrance* sender) { m_pSender = sender; }
    virtual engine::Node* getNodeBg() const { return m_pNodeBg; }
    virtual void setNodeBg(engine::Node* background) { m_pNodeBg = background; }

    // The copy node a copy button stands for (its user data), or null.
    static xpCopyEntranceCopyDescNode* nodeOfButton(engine::Object* button);

    uint8_t getElite() const { return m_cElite; }
    // Built from the icon.
    bool isBuilt() const { return m_bBuilt; }
    bool isSelected() const;
    engine::Sprite* getSelectMark() const { return m_pSelectMark; }
    engine::MenuItemSprite* getCopyButton() const { return m_pCopyButton; }
    xpCopyEntranceLine* getPathLine() const { return m_pPathLine; }
    engine::TtfLabel* getNameLabel() const { return m_pNameLabel; }
    engine::Node* getStarRow() const { return m_pStarRow; }
    // The button's task mark, or null.
    engine::Sprite* getTaskMark() const;

  private:
    xpCopyEntranceCopyDescNode() = default;
    bool initNode(xpUiVirtualMenu* menu, xpCopyEntrance* sender);
    void requestIcon(bool elite);
    // The marks and the selection a built normal copy takes from the tasks.
    void applyTaskMarks();

    xpCopyEntranceCopyDesc* m_pCopyDesc = nullptr;     // retained
    xpUiVirtualMenu* m_pVarMenu = nullptr;              // the screen's
    xpCopyEntrance* m_pSender = nullptr;                // the screen
    engine::Node* m_pNodeBg = nullptr;                  // the screen's chapter background
    engine::Sprite* m_pSelectMark = nullptr;            // a child
    engine::MenuItemSprite* m_pCopyButton = nullptr;    // a child
    xpCopyEntranceLine* m_pPathLine = nullptr;          // a child of the background
    engine::TtfLabel* m_pNameLabel = nullptr;           // under the button or the plate
    engine::Node* m_pStarRow = nullptr;                 // under the button
    uint8_t m_cElite = 0;
    bool m_bBuilt = false;
    bool m_bIconAsked = false;
};
