// The help mark: a small button next to a feature that holds the feature's
// help lines and an operation-log id (-1 logs nothing). So far it shows the
// button and logs the id when touched; the help box it opens is not built yet.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"
#include "lib/brewlib/DynArray.h"

class xpMarkNode : public engine::Node {
  public:
    // The lines are shared, not copied; null when the node cannot be built.
    static xpMarkNode* create(const DynArray<std::string>& lines, int32_t operId);

    const DynArray<std::string>& getLines() const { return m_vLines; }
    int32_t getOperId() const { return m_nOperId; }
    void onClickDownItem(engine::Object* sender);

  private:
    xpMarkNode(const DynArray<std::string>& lines, int32_t operId) : m_vLines(lines), m_nOperId(operId) {}
    void initCommon();

    DynArray<std::string> m_vLines;
    int32_t m_nOperId;
};
