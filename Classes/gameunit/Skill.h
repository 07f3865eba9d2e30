// One skill of the role or a mercenary, read from the skill record (full,
// update and short forms). It fetches its icon through the resource manager
// and finds its description in a process-wide cache by skill id and level.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"
#include "lib/brewlib/DynArray.h"
#include "lib/brewlib/SmartPointer.h"
#include "lib/brewlib/String.h"

class DataInputStream;

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

namespace TOVRA {

class Skill : public engine::Object {
  public:
    static Skill* create();
    // A skill for the short form's description key: that id and level,
    // label "技能", count 1, last byte 1.
    static Skill* create(int skillId, signed char level);
    Skill() = default;
    ~Skill() override;

    // The full form (shortForm false) registers the icon download right after
    // the icon id; the short form registers nothing. True when read whole.
    bool load(DataInputStream* in, bool shortForm);
    bool load(SmartPointer<DataInputStream>& in, bool shortForm);
    // The full form without its id; the skill keeps the id it has.
    bool loadByUpdate(DataInputStream* in);
    void load(int id, const std::string& name, unsigned char kind, short curLevel, short needLevel,
              int upgradeCost, const std::string& desc);

    int getId() const { return m_nId; }
    // The id the server names this skill by in later messages: the short
    // form's skill id when it was read, else the full record's id; -1 for none.
    int getKeyId() const { return m_nShortSkillId != -1 ? m_nShortSkillId : m_nId; }
    int getType() const { return m_uKind; }
    int getCurLevel() const { return m_nCurLevel; }
    int getNeedLevel() const { return m_nNeedLevel; }
    const std::string& getName() const { return m_strName; }
    const std::string& getDesc() const { return m_strDesc; }

    // The description key: the skill id above the level's low byte.
    static unsigned int getRequestId(int skillId, int level);
    // The description of that key arrived: no longer asked for, kept in the cache.
    static void updateDesc(int skillId, signed char level, const std::string& text);
    // Whether the key's description is asked for and not yet here.
    static bool isDescRequested(int skillId, int level);
    // The description: the one kept, else the cache's for the short-form key
    // (then kept), else "获取信息中..." once it is asked for.
    std::string getInfo_stl();
    // Marks the description asked for once while there is none (nothing is sent).
    void requestDesc();
    // Marks the icon asked for once unless the short-form icon id is -1.
    void requestIcon();

    // The icon file is ready: its path is kept; a guide icon also becomes the
    // tutorial's drag sprite. A failed download (null path) changes nothing.
    virtual void downloadRes_itemIcon_CB(const char* localPath, const char* name, int userValue);
    void setGuideIcon(bool guide) { m_bGuideIcon = guide; }
    bool getResReady() const { return m_bIconReady; }
    const std::string& getLocalIconPath() const { return m_strLocalIconPath; }

    // Keeps four pictures (each retained, replacing the one before).
    void setSkillItemImage(engine::Sprite* a, engine::Sprite* b, engine::Sprite* c, engine::Sprite* d);
    engine::Sprite* getSkillItemImage(int index) const;
    // A new menu item calling callback, showing the third picture and the
    // fourth when selected.
    engine::MenuItemImage* getCurSkillItemImage(const engine::ObjectCallback& callback);
    void setSkillItemPos(const engine::Point& position) { m_tDisplayPos = position; }
    const engine::Point& getDisplayPos() const { return m_tDisplayPos; }

    // Without effect.
    void requestDesc(int skillId, signed char level) { (void)skillId, (void)level; }
    void updateDesc(int skillId, signed char level, const String& text) {
        (void)skillId, (void)level, (void)text;
    }
    String getInfo() const { return String(); }
    bool getSkillImageIdx(int id, int unused) const { return (void)unused, id == 10000; }
    signed char getPrice() const { return static_cast<signed char>(m_uKind); }
    int getPreSkill() const { return m_nPreSkill; }

    bool m_bIconRequested = false;
    bool m_bDescRequested = false;
    short m_nShortCount = 0;
    std::string m_strShortLabel;
    signed char m_cShortLevel = 0;
    unsigned char m_uShortLastByte = 0;
    unsigned char m_uShortByteB = 0;
    unsigned char m_uShortByteA = 0;
    std::string m_strDescText;
    int m_nShortSkillId = -1;
    int m_nShortIconId = 0;
    int m_nId = -1;
    int m_nIconId = 0;
    std::string m_strName;
    unsigned char m_uKind = 0;
    short m_nCurLevel = 0;
    std::string m_strCurEffect;
    short m_nNeedLevel = 0;
    int m_nUpgradeCost = 0;
    std::string m_strNextEffect;
    std::string m_strDesc;
    std::string m_strExtraText;
    signed char m_cDependCount = 0;
    // The dependencies in read order: skill id, value B, needed level, name.
    DynArray<int> m_arrDependIds;
    DynArray<int> m_arrDependValueB;
    DynArray<int> m_arrDependLevels;
    DynArray<std::string> m_arrDependNames;
    unsigned char m_uByteE = 0;
    int m_nValueF = 0;
    int m_nLearnItemId = 0;
    int m_nLearnItemIconId = 0;
    std::string m_strLearnItemName;
    unsigned char m_uSlot = 255;

  private:
    // Items 2 to 19 of the full form.
    void loadBody(DataInputStream* in);

    std::string m_strLocalIconPath;
    bool m_bIconReady = false;
    bool m_bGuideIcon = false;
    engine::Point m_tDisplayPos;
    int m_nPreSkill = 0;
    engine::Sprite* m_arrItemImages[4] = {};  // retained
};

}  // namespace TOVRA
