// Plays a sound effect once after a delay and removes itself after a further
// stay (attack and skill sounds of the battle).
#pragma once

#include <string>

#include "qor/speAction/qorSpeAction.h"

class qorSpePlayEffect : public qorSpeAction {
  public:
    static qorSpePlayEffect* create();
    // A node for the resource file, added to the root layer.
    static void playEffect(const char* file, float delay, float stay);

    void initWithSoundEffect(const char* file, float delay, float stay);
    // Plays the kept path once when it names an existing file.
    void playEffectCallBack();

    const std::string& getFilePath() const { return m_strFilePath; }

  private:
    std::string m_strFilePath;
};
