// The skill window (screen "xpSkillLayer"): a framed panel with the title
// "技能" and a close button, hosting the skill page. It takes every touch,
// so nothing under it reacts while it is open; the page and its widgets,
// registered after it, see each touch first. It also keeps the rage-skill
// and combo-skill pages, which none of its controls shows.
#pragma once

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine
class xpNewJiNengLayer;
class xpNuQiJi;
class xpZuHeJi;

class xpSkillLayer : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "xpSkillLayer";
    static constexpr const char* kPanelImage = "ui/n_gongyong/n_jiemian01.png";
    static constexpr const char* kOrnamentImage = "ui/jineng/x_jnmianban07.png";
    static constexpr const char* kCornerImage = "ui/n_gongyong/n_jiemian04.png";
    static constexpr const char* kCloseImage = "ui/n_gongyong/n_jiemian07.png";
    static constexpr const char* kTitleFont = "ui/n_fnt_font/xinxi3.fnt";

    // Null when the layer cannot be initialised.
    static xpSkillLayer* create();
    ~xpSkillLayer() override;
    // The pages, the frame, the skill page shown and the window centred.
    bool init() override;

    // Shows the skill page (logged); nothing else when it is shown already.
    void onClickDown_jiNengBT(engine::Object* sender);
    // Show the rage-skill or the combo-skill page in its place (logged).
    void onClickDown_nuQiJiBT(engine::Object* sender);
    void onClickDown_zuHeJiBT(engine::Object* sender);
    // Queues the window's closing, with its fade.
    void onClose(engine::Object* sender);
    // Selects that owner on the skill page (which asks for its skills).
    void selectNewJiNengLayerItem(int ownerId);

    // Every touch is claimed (and swallowed); ends do nothing.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override { (void)touch; }

    xpNewJiNengLayer* getSkillPage() const { return m_pSkillPage; }
    xpNuQiJi* getRagePage() const { return m_pRagePage; }
    xpZuHeJi* getComboPage() const { return m_pComboPage; }
    engine::Sprite* getPanel() const { return m_pPanel; }

  private:
    xpSkillLayer() : qorUiScreenLayer(false) {}
    void buildFrame();
    // The page into the panel (the skill page) or the window (the others),
    // unless it has a parent; the other pages leave first.
    void showPage(engine::Node* page, bool inPanel, unsigned char logged);

    xpNewJiNengLayer* m_pSkillPage = nullptr;  // retained
    xpZuHeJi* m_pComboPage = nullptr;          // retained
    xpNuQiJi* m_pRagePage = nullptr;           // retained
    engine::Sprite* m_pPanel = nullptr;        // owned by the scene graph
};
