// The client's own failure message, main type -127 (never on the wire): sub type 1
// when a request had no reply in time, 2 for an error answer or no connection.
#pragma once

#include <cstdint>
#include <string>

#include "AbstractData.h"

class qorErrProtocol : public AbstractData {
  public:
    static constexpr signed char kMainType = -127;
    static constexpr signed char kSubOverTime = 1;
    static constexpr signed char kSubError = 2;

    qorErrProtocol();
    ~qorErrProtocol() override;

    void dump(const char* prefix) override;

    virtual signed char getErrMainType() const { return m_cErrMainType; }
    virtual void setErrMainType(signed char type) { m_cErrMainType = type; }
    virtual signed char getErrSubType() const { return m_cErrSubType; }
    virtual void setErrSubType(signed char type) { m_cErrSubType = type; }
    // Seconds; set for reply watches when the request's packet was written.
    virtual int32_t getSendTime() const { return m_nSendTime; }
    virtual void setSendTime(int32_t seconds) { m_nSendTime = seconds; }
    virtual const std::string& getErrMainProtocolName() const { return m_strErrMainProtocolName; }
    virtual void setErrMainProtocolName(const std::string& name) { m_strErrMainProtocolName = name; }
    virtual const std::string& getErrSubProtocolName() const { return m_strErrSubProtocolName; }
    virtual void setErrSubProtocolName(const std::string& name) { m_strErrSubProtocolName = name; }
    // UTF-8 text for display.
    virtual const std::string& getCause() const { return m_strCause; }
    virtual void setCause(const std::string& cause) { m_strCause = cause; }

  private:
    signed char m_cErrMainType;
    signed char m_cErrSubType;
    int32_t m_nSendTime;
    std::string m_strErrMainProtocolName;
    std::string m_strErrSubProtocolName;
    std::string m_strCause;
};
