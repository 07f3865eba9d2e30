// A purchase receipt check outside the catalogue: it uses the pair 106/9, which the factory
// gives to PURCHASE_IOSSendProductCheckInfo, and keeps the base's protocol names.
#pragma once

#include <string>

#include "AbstractData.h"

class PurchaseSendProductCheckInfo : public AbstractData {
  public:
    // Main 106, sub 9; ChannelId starts as the channel SDK's channel number.
    PurchaseSendProductCheckInfo();
    ~PurchaseSendProductCheckInfo() override;

    void readProtocolData(ProtocolReader* reader) override;
    void writeProtocolData(ProtocolWriter* writer) override;

    virtual std::string getOrderNumber() const;
    virtual void setOrderNumber(std::string value);
    virtual int getPlayerId() const;
    virtual void setPlayerId(int value);
    virtual std::string getKey() const;
    virtual void setKey(std::string value);
    virtual int getChannelId() const;
    virtual void setChannelId(const int& value);

  private:
    std::string m_strOrderNumber;
    int m_iPlayerId;
    std::string m_strKey;
    int m_iChannelId;
};
