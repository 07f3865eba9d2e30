// The help mark: a small button next to a feature that logs its operation id
// (unless it is -1) and opens a help box with its lines on the root layer.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"
#include "lib/brewlib/DynArray.h"

namespace engine {
class Object;
}

class xpMarkNode : public engine::Node {
  public:
    static xpMarkNode* create(DynArray<std::string> lines, int32_t operId);
    xpMarkNode(DynArray<std::string> lines, int32_t operId);
    ~xpMarkNode() override;

    // The button in its menu; the node takes the button's size.
    void initCommon();
    void onClickDownItem(engine::Object* sender);

    const DynArray<std::string>& getLines() const { return m_arrLines; }
    int32_t getOperId() const { return m_nOperId; }

    static constexpr const char* kPicture = "ui/kuang/ui_kuang27.png";

  private:
    DynArray<std::string> m_arrLines;
    int32_t m_nOperId;  // -1: nothing is logged
};
