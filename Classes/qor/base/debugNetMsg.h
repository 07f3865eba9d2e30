// The network byte counters shown on the root layer in debug builds.
#pragma once

#include "engine/base/Object.h"

namespace engine {
class Node;
class TtfLabel;
}  // namespace engine

class debugNetMsg : public engine::Object {
  public:
    debugNetMsg();
    ~debugNetMsg() override;

    // Adds the receive and send labels to the parent (nothing in a release build);
    // they show only while the setting "showDebugInfo" begins with '1'.
    void initWithParentNode(engine::Node* parent);
    // Writes the current totals into both labels.
    void upDate();

    engine::TtfLabel* getReceiveLabel() const { return m_pReceiveLabel; }
    engine::TtfLabel* getSendLabel() const { return m_pSendLabel; }

    static constexpr int kZOrder = 128001;

  private:
    engine::TtfLabel* m_pReceiveLabel;  // retained
    engine::TtfLabel* m_pSendLabel;     // retained
};
