// The member list of one mutex group: names in insertion order, each once.
#pragma once

#include <list>
#include <string>

#include "engine/base/Object.h"

class qorStrListObj : public engine::Object {
  public:
    // Autoreleased and empty.
    static qorStrListObj* create();

    // False (nothing added) when the name is already a member.
    bool push(const std::string& name);
    // Removes the name; false when it was not a member.
    bool remove(const std::string& name);
    bool contains(const std::string& name) const;
    const std::list<std::string>& getList() const { return m_lstStr; }

  private:
    std::list<std::string> m_lstStr;
};
