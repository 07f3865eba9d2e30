// The server list fallback of the login screen: when no usable server can be
// chosen it makes one record from the last-login service id, so that the
// dispatch asks the area server for that server's detail.
#pragma once

#include "engine/scene/Node.h"
#include "ui/loagin/CQLoginCallFunc.h"

class CQHttpLoadServerList;
namespace engine {
class Array;
}

class CQLoginDnsLayer : public engine::Node {
  public:
    static CQLoginDnsLayer* create(engine::Object* target, SEL_LoginCallFunc callback);
    ~CQLoginDnsLayer() override;

    // The DNS addresses to try: the area server, when there is one.
    bool init() override;

    // Replaces the server array with the fallback record and reports.
    void retryConnectDns();
    void onReceiveGameWorldServerList();
    // A reply of the older list format, one record per line.
    void dnsConnectSuccess(const std::string& reply);
    // Tries again while addresses remain; else reports DNS state 2.
    void dnsConnectFail();
    // Retains the new request; the old one forgets its callbacks and is released.
    void setServerListRequest(CQHttpLoadServerList* request);

    int getDnsIndex() const { return m_nDnsIndex; }
    engine::Array* getDnsList() const { return m_pDnsList; }

  private:
    CQLoginDnsLayer(engine::Object* target, SEL_LoginCallFunc callback);
    void report();

    CQHttpLoadServerList* m_pServerListRequest = nullptr;  // retained
    engine::Array* m_pDnsList = nullptr;                   // owned
    int m_nDnsIndex = -1;
    engine::Object* m_pTarget;  // not retained
    SEL_LoginCallFunc m_pCallback;
};
