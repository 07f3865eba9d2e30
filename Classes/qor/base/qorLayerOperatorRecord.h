// One queued screen operation: push (0) or pop (1) of a screen name, with
// the z order of a push and whether it fades.
#pragma once

#include <string>

#include "engine/base/Object.h"

class qorLayerOperatorRecord : public engine::Object {
  public:
    static constexpr short kPush = 0;
    static constexpr short kPop = 1;

    // Autoreleased; push, empty name, z 0, no fade.
    static qorLayerOperatorRecord* create();

    virtual short getOperatorType() const { return m_sOperatorType; }
    virtual void setOperatorType(short type) { m_sOperatorType = type; }
    virtual const std::string& getLayerName() const { return m_strLayerName; }
    virtual void setLayerName(const std::string& name) { m_strLayerName = name; }
    virtual int getZorder() const { return m_nZorder; }
    virtual void setZorder(int zOrder) { m_nZorder = zOrder; }
    virtual bool getFade() const { return m_bFade; }
    virtual void setFade(bool fade) { m_bFade = fade; }

  private:
    short m_sOperatorType = kPush;
    std::string m_strLayerName;
    int m_nZorder = 0;
    bool m_bFade = false;
};
