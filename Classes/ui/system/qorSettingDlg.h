// The settings dialog: music, sound effects and prompt boxes, each switched
// on or off in its own row and kept in the key-value store, and the button
// of the about dialog. Its static accessors are the only readers and writers
// of the three flags. It lives on the root layer and builds itself when it
// enters the stage.
#pragma once

#include "ui/base/qorUiTouchLayer.h"
#include "ui/system/IQorSettingInfoDelegate.h"

namespace engine {
class Object;
}

class qorSettingDlg : public qorUiTouchLayer {
  public:
    static constexpr const char* kMusicKey = "plomsetting_music";
    static constexpr const char* kEffectKey = "plomsetting_effect";
    static constexpr const char* kTsKey = "plomsetting_ts";
    static constexpr int kCloseTag = 0;
    static constexpr int kAboutTag = 1;

    // True when never stored.
    static bool getIsMusicOpen();
    static bool getIsEffectOpen();
    // The prompt setting: boxes with a do-not-show-again check box are shown.
    static bool getIsTsOpen();
    // Stores the flag and switches the music; on asks the map scene to play
    // its music again, off stops music still playing.
    static void setIsMusicOpen(bool open);
    // Stores the flag and switches the effects (off stops the playing ones).
    static void setIsEffectOpen(bool open);
    static void setIsTsOpen(bool open);

    // Not initialised: the dialog builds itself when it enters.
    static qorSettingDlg* create();

    // Touches claimed, the dialog built once, centred on the window, the dark mask behind it.
    void onEnter() override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;
    // Tag 0 closes the dialog, tag 1 opens the about dialog over it.
    void onClickDown(engine::Object* sender);

  private:
    qorSettingDlg() = default;
    void build();

    qorSettingMusicDelegate m_tMusicDelegate;
    qorSettingEffectDelegate m_tEffectDelegate;
    qorSettingTsDelegate m_tTsDelegate;
    bool m_bBuilt = false;
};
