// The default menu-item hook of the whole client: every activation of a menu
// item with a callback plays the click sound, so screens never play it.
#pragma once

#include "ui/base/IQorMenuItemDelegate.h"

class qorComMenuItemDelegate : public IQorMenuItemDelegate {
  public:
    static constexpr const char* kClickSound = "sound/yinxiao1.mp3";

    // Created on the first call, which also installs it as the default.
    static qorComMenuItemDelegate* sharedComMenuItemDelegate();

    // The click, once, through the audio wrapper (silent while effects are off).
    void activate(engine::MenuItem* item) override;
    void selected(engine::MenuItem* item) override;
    void unselected(engine::MenuItem* item) override;

  private:
    qorComMenuItemDelegate();
};
