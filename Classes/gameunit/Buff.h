// One timed effect on the role or a mercenary, read from the buff record. It
// counts its remaining time down from the local clock and shows it on the
// time label the cool-down screen attaches.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "lib/brewlib/SmartPointer.h"
#include "lib/brewlib/String.h"

class DataInputStream;

namespace engine {
class Node;
}

namespace TOVRA {

class Buff : public engine::Object {
  public:
    // A new buff stamped with the current time, autoreleased.
    static Buff* create();
    ~Buff() override;

    // Reads one buff record and stamps it; true when it was read whole.
    bool load(DataInputStream* in);
    bool load(SmartPointer<DataInputStream>& in);

    // Remaining seconds from the stamp and the local clock (0 at the least),
    // shown as hh:mm:ss on the time label when there is one.
    void updateBuffTime();
    // The text the time label starts with (empty).
    std::string getRemainTimeStr() const { return std::string(); }
    void setMerId(int id) { m_nMerId = id; }
    // Kind 1 only: takes amount off the remaining seconds.
    void decAmount(int amount);
    int getNumberColor() const;
    int getNumberFrameColor() const;
    void initializeFields() {}
    void decTime() {}

    // The display objects of the cool-down screen's row, each retained and
    // released when replaced or when the buff goes. The time label must be a label.
    void setTimeLabel(engine::Node* label);
    void setNameLabel(engine::Node* label);
    void setThirdNode(engine::Node* node);
    void setCancelButton(engine::Node* button);
    engine::Node* getTimeLabel() const { return m_pTimeLabel; }
    engine::Node* getNameLabel() const { return m_pNameLabel; }
    engine::Node* getThirdNode() const { return m_pThirdNode; }
    engine::Node* getCancelButton() const { return m_pCancelButton; }

    signed char m_cKind = 0;
    String m_strName;
    int m_nValueA = 0;
    double m_dFirstValue = 0;
    int64_t m_llRemainSeconds = 0;
    int64_t m_llSecondValue = 0;
    int64_t m_llReadTimeMs = 0;
    int64_t m_llTotalSeconds = 0;
    int m_nMerId = 0;
    int m_nAttrId = 0;

  private:
    Buff();

    engine::Node* m_pTimeLabel = nullptr;     // retained
    engine::Node* m_pNameLabel = nullptr;     // retained
    engine::Node* m_pThirdNode = nullptr;     // retained
    engine::Node* m_pCancelButton = nullptr;  // retained
};

}  // namespace TOVRA
