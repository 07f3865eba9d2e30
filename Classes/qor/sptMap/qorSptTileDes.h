// One tile image of a map: its file name and the image slot that holds it
// while it is in use.
#pragma once

#include <string>

#include "engine/base/Object.h"

class qorSptMapPng;

class qorSptTileDes : public engine::Object {
  public:
    // An autoreleased descriptor of that name.
    static qorSptTileDes* create(const std::string& name);
    qorSptTileDes();

    // The slot holding the image, not retained; null until first requested.
    virtual qorSptMapPng* getMapPng() const { return m_pMapPng; }
    virtual void setMapPng(qorSptMapPng* png) { m_pMapPng = png; }
    virtual const std::string& getPngName() const { return m_strPngName; }
    // Also decides whether the name may be used: see isPlainName.
    virtual void setPngName(const std::string& name);
    // False for a name that is never registered, requested or shown.
    bool isUsable() const { return m_bUsable; }

    // A plain file name: not empty, no '/', '\' or "..".
    static bool isPlainName(const std::string& name);

  private:
    std::string m_strPngName;
    qorSptMapPng* m_pMapPng;
    bool m_bUsable;
};
