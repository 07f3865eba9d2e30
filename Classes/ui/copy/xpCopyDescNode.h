// One common copy on the chapter map: a stone base, a banner button with the
// copy's name and level that points away from the nearer edge of the window,
// and a turning selection mark. The whole node is drawn grey while the copy is
// closed, and turns plain on the frame after the copy opens. The button's user
// data is the node; clicking it calls the screen's copy handler.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine
class qorUiVirtualMenu;
class xpCommonCopy;
class xpCopyDesc;

class xpCopyDescNode : public engine::Node {
  public:
    static constexpr const char* kBaseImage = "ui/commoncopy/n_fuben07_01.png";
    static constexpr const char* kSelectImage = "ui/commoncopy/n_fuben07_02.png";
    static constexpr const char* kNameFont = "ui/n_fnt_font/fuben.fnt";
    // Icons up to this x in the window get the banner that reaches left.
    static constexpr int kHalfWindow = 426;

    // The node of the record; its button joins the menu and calls the
    // sender's copy handler. Null when init fails.
    static xpCopyDescNode* create(qorUiVirtualMenu* menu, xpCommonCopy* sender, xpCopyDesc* copy);
    ~xpCopyDescNode() override;

    void setSelect();
    void setUnselect();
    // The icon lies in the left half of the window once its chapter is in view.
    bool getSpriteDir() const;
    // The node of a copy button (its user data), or null.
    static xpCopyDescNode* nodeOfButton(engine::Object* button);

    // The node, its whole tree, takes the plain program while the copy is
    // open and the grey one while it is closed.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    virtual xpCopyDesc* getCopyDesc() const { return m_pCopyDesc; }
    // Retains the new record, releases the old.
    virtual void setCopyDesc(xpCopyDesc* copy);
    virtual qorUiVirtualMenu* getVarMenu() const { return m_pVarMenu; }
    virtual void setVarMenu(qorUiVirtualMenu* menu) { m_pVarMenu = menu; }
    virtual xpCommonCopy* getSender() const { return m_pSender; }
    virtual void setSender(xpCommonCopy* sender) { m_pSender = sender; }

    engine::Sprite* getSelectMark() const { return m_pSelectMark; }
    engine::MenuItemSprite* getCopyButton() const { return m_pCopyButton; }
    bool isSelected() const;

  private:
    xpCopyDescNode() = default;
    void initCommon();

    xpCopyDesc* m_pCopyDesc = nullptr;                // retained
    qorUiVirtualMenu* m_pVarMenu = nullptr;           // not retained
    xpCommonCopy* m_pSender = nullptr;                // not retained
    engine::Sprite* m_pSelectMark = nullptr;          // under the base
    engine::MenuItemSprite* m_pCopyButton = nullptr;  // under the base
};
