// The reply watches of one connection: a watched request whose packet serial
// comes back ends its watch; one left unanswered for 15 s expires.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Object.h"

class ProtocolReader;
class qorErrProtocol;

class qorOverTimeProcess : public engine::Object {
  public:
    // Autoreleased.
    static qorOverTimeProcess* create();
    // Deletes the watches still listed, without dispatching them.
    ~qorOverTimeProcess() override;

    virtual int32_t getTimeOutValue() const { return m_nTimeOutValue; }
    virtual void setTimeOutValue(int32_t seconds) { m_nTimeOutValue = seconds; }

    // Appends a watch; the list owns it.
    void registerProtocol(qorErrProtocol* watch);
    // Ends every watch of the reader's packet serial, one spinner count down each.
    void checkOverTime(ProtocolReader* reader);
    // The watches at least the time-out old, in the order written, handed to the
    // caller; one spinner count down each.
    std::vector<qorErrProtocol*> pumpList();
    unsigned int getWatchCount() const { return static_cast<unsigned int>(m_vWatches.size()); }
    // A watch is listed as its packet is made, before it is written (so an answer can
    // never come before its watch), with this send time: it does not expire until the
    // writer gives it the time it was written, or takes it out when the write failed.
    void setSendTimeOf(int32_t serial, int32_t seconds);
    void removeUnsent(int32_t serial);

    static constexpr int32_t kTimeOutSeconds = 15;
    static constexpr int32_t kNotSentYet = INT32_MAX;

  private:
    qorOverTimeProcess();

    int32_t m_nTimeOutValue;
    std::vector<qorErrProtocol*> m_vWatches;  // owned
};
