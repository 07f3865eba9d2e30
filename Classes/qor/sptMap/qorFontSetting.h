// How a label is drawn: the font name handed to the engine's label, its size
// and its colour. A plain copyable value; copies are independent.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"

class qorFontSetting {
  public:
    // No name, size 0, black.
    qorFontSetting() = default;
    qorFontSetting(const qorFontSetting&) = default;
    qorFontSetting& operator=(const qorFontSetting&) = default;
    virtual ~qorFontSetting() = default;

    virtual const char* getFontType() const { return m_strFontType.c_str(); }
    // A null name is stored as "".
    virtual void setFontType(const char* type) { m_strFontType = type ? type : ""; }
    virtual float getFontSize() const { return m_fFontSize; }
    virtual void setFontSize(float size) { m_fFontSize = size; }
    virtual const engine::Color3& getFontColor() const { return m_tFontColor; }
    virtual void setFontColor(const engine::Color3& color) { m_tFontColor = color; }

  private:
    // A copy, so that a setting outlives the document it was read from.
    std::string m_strFontType;
    float m_fFontSize = 0;
    engine::Color3 m_tFontColor;
};
