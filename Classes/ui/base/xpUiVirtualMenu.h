// The virtual menu of list and tab screens, driven by a mode: in tab mode (1)
// a pressed item becomes the one highlighted item and stays so after release;
// in button mode (2) the highlight lasts while the finger is down; in
// guide-drag mode (3) a press highlights without unhighlighting the others and
// a tutorial step does not freeze the highlight. It can be switched off whole.
#pragma once

#include "ui/base/qorUiVirtualMenu.h"

class xpUiVirtualMenu : public qorUiVirtualMenu {
  public:
    static constexpr int kModeTab = 1;
    static constexpr int kModeButton = 2;
    static constexpr int kModeGuideDrag = 3;

    // Tab mode, enabled.
    static xpUiVirtualMenu* create();

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    bool getTouchInGuide() const override { return m_bXpTouchInGuide; }
    void setTouchInGuide(bool inGuide) override { m_bXpTouchInGuide = inGuide; }

    virtual bool getEnable() const { return m_bEnable; }
    virtual void setEnable(bool enable) { m_bEnable = enable; }

    void setVirtualMenuTag(int mode) { m_nVirtualMenuTag = mode; }
    int getVirtualMenuTag() const { return m_nVirtualMenuTag; }
    // Every visible, enabled item is unhighlighted.
    void setAllItemToUnSelect();
    // The first item with the tag (or the item, when it is in the array) becomes
    // the only highlighted one and is activated; nothing when there is none.
    void setSelectedItem(int tag);
    void setSelectedItem(engine::MenuItem* item);
    // Forgets the selected item without telling it.
    void cleanSelectedItem() { m_pSelectedItem = nullptr; }

  private:
    xpUiVirtualMenu() = default;
    void chooseItem(engine::MenuItem* item);

    int m_nVirtualMenuTag = kModeTab;
    bool m_bEnable = true;
    bool m_bXpTouchInGuide = false;
};
