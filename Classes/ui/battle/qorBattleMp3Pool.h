// The battle sound pool: which sound, after which delay, goes with a plain
// attack (by job or monster name) or a skill (by skill name), read once from
// "sound/skillMp3.json". Keys are UTF-8, as the file.
#pragma once

#include <map>
#include <string>

#include "engine/base/Object.h"

class qorBattleMp3Info : public engine::Object {
  public:
    static qorBattleMp3Info* create();

    // Resource path of the sound ("sound/skillMp3/...").
    virtual const std::string& getMp3Path() const { return m_strMp3Path; }
    virtual void setMp3Path(const std::string& value) { m_strMp3Path = value; }
    // Seconds between the attack being scheduled and the sound starting.
    virtual float getDelayTime() const { return m_fDelayTime; }
    virtual void setDelayTime(float value) { m_fDelayTime = value; }

  protected:
    qorBattleMp3Info() = default;

  private:
    std::string m_strMp3Path;
    float m_fDelayTime = 0.0f;
};

class qorBattleMp3Pool : public engine::Object {
  public:
    // Built and loaded on the first call; kept for the life of the process.
    static qorBattleMp3Pool* sharedBattleMp3Pool();
    // A pool loaded from the current resource root.
    qorBattleMp3Pool();
    ~qorBattleMp3Pool() override;

    // The entry of the key, else the entry "default", else null.
    qorBattleMp3Info* getMp3ByNor(const std::string& key) const;
    qorBattleMp3Info* getMp3BySkill(const std::string& key) const;

    static constexpr const char* kFile = "sound/skillMp3.json";

  private:
    using InfoMap = std::map<std::string, qorBattleMp3Info*>;  // retained
    static qorBattleMp3Info* lookUp(const InfoMap& map, const std::string& key);

    InfoMap m_norMap;
    InfoMap m_skillMap;
};
