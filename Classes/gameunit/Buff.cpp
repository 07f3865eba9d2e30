/*
 * Fills a buff from one stream record and turns its stored duration into a countdown. Loading
 * keeps the full duration and the moment of reading; updateBuffTime derives the remaining seconds
 * from those two on each call, so a skipped or late call does not make the countdown drift. The
 * attached display nodes are retained through assignRetained.
 */
#include "gameunit/Buff.h"

#include <climits>

#include "DataInputStream.h"
#include "System.h"
#include "engine/label/LabelProtocol.h"
#include "engine/scene/Node.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorUtil.h"

namespace TOVRA {

Buff* Buff::create() {
    Buff* buff = new Buff();
    buff->autorelease();
    return buff;
}

Buff::Buff() : m_llReadTimeMs(System::currentTimeMillis()) {}

Buff::~Buff() {
    // Passing null gives up the reference the buff holds on each node.
    setTimeLabel(nullptr);
    setNameLabel(nullptr);
    setThirdNode(nullptr);
    setCancelButton(nullptr);
}

bool Buff::load(DataInputStream* in) {
    if (in == nullptr) return false;
    m_cKind = in->readByte();
    m_strName = in->readUTF();
    m_nValueA = in->readInt();
    m_dFirstValue = static_cast<double>(in->readLong());
    m_llSecondValue = in->readLong();
    // The record carries milliseconds and whole seconds are kept, so 90500 becomes 90.
    m_llRemainSeconds = in->readLong() / 1000;
    m_nAttrId = in->readInt();
    m_llTotalSeconds = m_llRemainSeconds;
    m_llReadTimeMs = static_cast<int64_t>(qorUtil::getCurrentTime());
    return !in->isOverRead();
}

bool Buff::load(SmartPointer<DataInputStream>& in) {
    return load(in.Ptr());
}

void Buff::updateBuffTime() {
    const double elapsed = (qorUtil::getCurrentTime() - static_cast<double>(m_llReadTimeMs)) / 1000.0;
    // With a total of 90 and 30.5 seconds elapsed, 59.5 remains and 59 is stored.
    const double remaining = static_cast<double>(m_llTotalSeconds) - elapsed;
    // Truncated towards zero; a value beyond 64 bits cannot come from the record.
    m_llRemainSeconds = remaining > 0 && remaining < 9.2e18 ? static_cast<int64_t>(remaining) : 0;
    const int shown = m_llRemainSeconds > INT_MAX ? INT_MAX : static_cast<int>(m_llRemainSeconds);
    // The cast gives null for a missing label and for a node that is no label; the seconds above
    // are updated either way.
    engine::LabelProtocol* label = dynamic_cast<engine::LabelProtocol*>(m_pTimeLabel);
    if (label != nullptr) label->setString(qorUtil::formatTime(shown).c_str());
}

void Buff::decAmount(int amount) {
    if (m_cKind == 1) m_llRemainSeconds -= static_cast<int64_t>(amount);
}

int Buff::getNumberColor() const {
    switch (m_cKind) {
        case 1:
            return 0xFF4525;
        case 2:
            return 0x3377FF;
        default:
            return 0xFFDF76;
    }
}

int Buff::getNumberFrameColor() const {
    switch (m_cKind) {
        case 1:
            return 0x452222;
        case 2:
            return 0x112233;
        default:
            return 0x000000;
    }
}

void Buff::setTimeLabel(engine::Node* label) {
    assignRetained(m_pTimeLabel, label);
}

void Buff::setNameLabel(engine::Node* label) {
    assignRetained(m_pNameLabel, label);
}

void Buff::setThirdNode(engine::Node* node) {
    assignRetained(m_pThirdNode, node);
}

void Buff::setCancelButton(engine::Node* button) {
    assignRetained(m_pCancelButton, button);
}

}  // namespace TOVRA
