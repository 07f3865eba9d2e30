// The role a player asked for while the account still had to log in.
#pragma once

#include <string>

#include "engine/base/Object.h"

class CQCreatePlayerInfo : public engine::Object {
  public:
    static CQCreatePlayerInfo* create(const std::string& name, signed char job);

    const std::string& getName() const { return m_strName; }
    signed char getJob() const { return m_cJob; }

  private:
    CQCreatePlayerInfo(const std::string& name, signed char job) : m_strName(name), m_cJob(job) {}

    std::string m_strName;
    signed char m_cJob;
};
