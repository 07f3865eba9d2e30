// The system settings dialog; so far the player's stored music and sound switches.
#pragma once

class qorSettingDlg {
public:
    static constexpr const char* kMusicKey = "plomsetting_music";
    static constexpr const char* kEffectKey = "plomsetting_effect";

    // True when never stored.
    static bool getIsMusicOpen();
    static bool getIsEffectOpen();
};
