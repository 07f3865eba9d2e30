// The parsed elements of colour-tag text: plain text, a colour run and an
// icon. They travel together in the rich-text layer's element list.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

class HTType : public engine::Object {
  public:
    enum { kString = 0, kColor = 1, kIcon = 2 };

    explicit HTType(uint8_t type) : m_cType(type) {}

    virtual const std::string& getString() const { return m_strText; }
    virtual void setString(const std::string& text) { m_strText = text; }
    virtual uint8_t getType() const { return m_cType; }
    virtual void setType(uint8_t type) { m_cType = type; }

  private:
    std::string m_strText;  // UTF-8
    uint8_t m_cType;
};

class HTString : public HTType {
  public:
    explicit HTString(const std::string& text) : HTType(kString) { setString(text); }
};

// Its text is set when the run closes.
class HTColor : public HTType {
  public:
    explicit HTColor(const engine::Color3& colour) : HTType(kColor), m_tColor(colour) {}
    virtual const engine::Color3& getColor() const { return m_tColor; }

  private:
    engine::Color3 m_tColor;
};

// No markup makes one, and the layout places nothing for it.
class HTIcon : public HTType {
  public:
    explicit HTIcon(int32_t icon) : HTType(kIcon), m_nIcon(icon) {}
    virtual int32_t getIcon() const { return m_nIcon; }

  private:
    int32_t m_nIcon;
};
