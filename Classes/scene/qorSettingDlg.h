// The system settings dialog; so far the player's stored music and sound switches.
#pragma once

class qorSettingDlg {
  public:
    static constexpr const char* kMusicKey = "plomsetting_music";
    static constexpr const char* kEffectKey = "plomsetting_effect";
    static constexpr const char* kTsKey = "plomsetting_ts";

    // True when never stored.
    static bool getIsMusicOpen();
    static bool getIsEffectOpen();
    // The prompt setting: boxes with a do-not-show-again check box are shown.
    static bool getIsTsOpen();
    static void setIsTsOpen(bool open);
};
