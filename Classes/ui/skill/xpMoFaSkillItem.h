// One entry of the magic mix-skill screen: which array it belongs to, the
// image table (type) and its entry (skill index), packed together into one
// tag, with a name, a level and a description.
#pragma once

#include <string>
#include <utility>

#include "engine/base/Object.h"

namespace engine {
class MenuItemImage;
}

class xpMoFaSkillItem : public engine::Object {
  public:
    // An item with every int 0 and both strings empty, autoreleased.
    static xpMoFaSkillItem* create();

    virtual int getArrType() const { return m_nArrType; }
    virtual void setArrType(int arrType) { m_nArrType = arrType; }
    virtual int getType() const { return m_nType; }
    virtual void setType(int type) { m_nType = type; }
    virtual int getSKillIndex() const { return m_nSkillIndex; }
    virtual void setSKillIndex(int index) { m_nSkillIndex = index; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(std::string name) { m_name = std::move(name); }
    virtual int getLevel() const { return m_nLevel; }
    virtual void setLevel(int level) { m_nLevel = level; }
    virtual std::string getDesString() const { return m_desString; }
    virtual void setDesString(std::string text) { m_desString = std::move(text); }

    // The three parts of the tag; the name is not kept.
    void setItem(int arrType, int type, int skillIndex, const char* name);
    // The file of that entry of the type's table; null for an unknown type or
    // an index outside its table.
    static const char* getItemImagePath(int type, int index);
    const char* getItemImagePath() const { return getItemImagePath(m_nType, m_nSkillIndex); }
    // arr type << 16 | type << 8 | skill index.
    int getTag() const;
    // Each part is one byte of the tag.
    static int getArrType_ByTag(int tag) { return (tag >> 16) & 0xFF; }
    static int getType_ByTag(int tag) { return (tag >> 8) & 0xFF; }
    static int getSkillIndex_ByTag(int tag) { return tag & 0xFF; }
    // Normal and selected images: two new sprites of the file.
    static void setMenuItemImage(engine::MenuItemImage* item, const char* file);

  private:
    xpMoFaSkillItem() = default;

    int m_nArrType = 0;
    int m_nType = 0;
    int m_nSkillIndex = 0;
    std::string m_name;
    int m_nLevel = 0;
    std::string m_desString;
};
