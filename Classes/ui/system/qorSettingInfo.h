// One row of the settings dialog: its title picture and the "on" and "off"
// radio buttons, one of them selected. A change is shown and reported to the
// row's delegate; building the row reports its first state too.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Object;
}

class IQorSettingInfoDelegate;
class qorUiRadioButton;

class qorSettingInfo : public qorUiTouchLayer {
  public:
    // Not initialised: the row builds itself when it enters.
    static qorSettingInfo* create();

    void setTileSprite(const std::string& path, bool state);
    virtual IQorSettingInfoDelegate* getInfoDelegate() const { return m_pInfoDelegate; }
    // Not owned.
    virtual void setInfoDelegate(IQorSettingInfoDelegate* delegate) { m_pInfoDelegate = delegate; }

    // Builds the row once.
    void onEnter() override;
    // Selects the button of the state and unselects the other without firing
    // them, then reports the state; nothing before the row is built.
    void onClickOpenOrClose(bool on);
    void onClickDownOpen(engine::Object* sender);
    void onClickDownClose(engine::Object* sender);

    qorUiRadioButton* getOpenButton() const { return m_pOpenButton; }
    qorUiRadioButton* getCloseButton() const { return m_pCloseButton; }

  private:
    qorSettingInfo() = default;
    void build();

    std::string m_strTitleImage;
    bool m_bState = true;
    qorUiRadioButton* m_pOpenButton = nullptr;   // a child
    qorUiRadioButton* m_pCloseButton = nullptr;  // a child
    IQorSettingInfoDelegate* m_pInfoDelegate = nullptr;
};
