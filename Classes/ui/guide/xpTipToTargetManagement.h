// The holder of the feature prompt's menu marker: the one xpTipTo of type 2,
// which the function icon menu shows among its icons while show is on.
#pragma once

namespace engine {
class Node;
}
class xpTipTo;

class xpTipToTargetManagement {
  public:
    // The one instance, made on first use; making it creates the marker,
    // whose message handler then comes before the queue prompt's.
    static xpTipToTargetManagement* sharexpTipToTargetManagement();

    virtual signed char getShow() const { return m_cShow; }
    virtual void setShow(signed char show) { m_cShow = show; }

    // The marker while show is on, else null.
    engine::Node* getTargetTipToNode() const;
    // The marker whatever the show flag.
    xpTipTo* getTargetTipTo() const { return m_pTargetTipTo; }

    xpTipToTargetManagement(const xpTipToTargetManagement&) = delete;
    xpTipToTargetManagement& operator=(const xpTipToTargetManagement&) = delete;

  private:
    xpTipToTargetManagement();
    virtual ~xpTipToTargetManagement() = default;

    xpTipTo* m_pTargetTipTo = nullptr;  // retained for the life of the process
    signed char m_cShow = 1;
};
