// One relation of a screen towards another screen: what opening and closing
// the owner does to the related screen (0 close, 1 hide while open, 2 hide on request).
#pragma once

#include <string>

#include "engine/base/Object.h"

class qorLayerRelationNode : public engine::Object {
  public:
    // Autoreleased; type 0, empty name.
    static qorLayerRelationNode* create();

    virtual int getRelationType() const { return m_nRelationType; }
    virtual void setRelationType(int type) { m_nRelationType = type; }
    virtual const std::string& getRelationLayerName() const { return m_strRelationLayerName; }
    virtual void setRelationLayerName(const std::string& name) { m_strRelationLayerName = name; }

    // Both the type and the name are equal.
    bool isEqual(int kind, const std::string& name) const;

  private:
    int m_nRelationType = 0;
    std::string m_strRelationLayerName;
};
