// The registry record of one screen name: its create function, its relations
// towards other screens in the order they were added, and the single flag.
#pragma once

#include <string>

#include "engine/base/Object.h"

namespace engine {
class Array;
class Layer;
}  // namespace engine

// A screen's creator: a new autoreleased layer, or null when its initialisation fails.
typedef engine::Layer* (*SEL_CreateLayerFunc)();

class qorLayerInfoNode : public engine::Object {
  public:
    // Autoreleased, no create function, no relations, not single.
    static qorLayerInfoNode* create();
    qorLayerInfoNode();
    ~qorLayerInfoNode() override;

    virtual SEL_CreateLayerFunc getCreateLayerFunc() const { return m_pCreateLayerFunc; }
    virtual void setCreateLayerFunc(SEL_CreateLayerFunc func) { m_pCreateLayerFunc = func; }
    // Of qorLayerRelationNode, in the order added.
    virtual engine::Array* getRelationNodeArr() const { return m_pRelationNodeArr; }
    virtual bool getSingle() const { return m_bSingle; }
    virtual void setSingle(bool single) { m_bSingle = single; }

    // Appends a relation unless an equal one (same type and name) is already held.
    void pushRelationLayer(int kind, const std::string& name);

  private:
    SEL_CreateLayerFunc m_pCreateLayerFunc = nullptr;
    engine::Array* m_pRelationNodeArr;  // retained
    bool m_bSingle = false;
};
