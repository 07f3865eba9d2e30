// Between choosing a server and logging in to it: asks the area server for
// the server's detail, checks the client's version against the server's and
// opens the game connection, with up to three attempts in a row. The outcome
// reaches the owner (not retained) through two member functions.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "net/socket/ISocketDelegate.h"
#include "ui/loagin/CQLoginCallFunc.h"

class CQDataServerList;

class CQLoginDispatchLayer : public engine::Node, public ISocketDelegate {
  public:
    static CQLoginDispatchLayer* create(engine::Object* target, SEL_LoginCallFunc successCallback,
                                        SEL_LoginCallFunc failCallback);
    // Releases the server (its detail callback forgotten).
    ~CQLoginDispatchLayer() override;

    // Clears the connection's socket delegate.
    void onExit() override;

    // Socket events, on the main thread.
    void connectError() override;
    void receiveData() override {}
    void ConnectSuccess() override;

    virtual CQDataServerList* getServerList() const { return m_pServerList; }
    // Retains the new record before releasing the old one, whose detail
    // callback is forgotten first.
    virtual void setServerList(CQDataServerList* server);
    virtual int getTryMaxTimes() const { return m_nTryMaxTimes; }
    virtual void setTryMaxTimes(int times) { m_nTryMaxTimes = times; }

    // Starts the dispatch of the server; null does nothing.
    void connect(CQDataServerList* server);
    // Connects to the server's first address and codes, or reports an unusable address.
    void realConnect();
    void connectGameServer(const std::string& ip, int port, int companyCode, int machineCode);

    void delayRetryConnect();
    void delayErrorCallback();
    void delayCallback();
    void onGetServerDetailEnd();
    // The update box was answered: 2 opens the update address; the box comes back anyway.
    void onConfirmUpdateClient(int button);

    int getTryCount() const { return m_nTryCount; }
    const std::string& getIp() const { return m_strIp; }
    int getPort() const { return m_nPort; }

    // An absolute http or https address with a host.
    static bool isOpenableUpdateUrl(const std::string& url);

  private:
    CQLoginDispatchLayer(engine::Object* target, SEL_LoginCallFunc successCallback,
                         SEL_LoginCallFunc failCallback);

    void call(SEL_LoginCallFunc callback);
    void queueUpdateBox();

    CQDataServerList* m_pServerList = nullptr;  // retained
    engine::Object* m_pTarget;                  // not retained
    SEL_LoginCallFunc m_pSuccessCallback;
    SEL_LoginCallFunc m_pFailCallback;
    std::string m_strIp;
    int m_nPort = 0;
    int m_nCompanyCode = 0;
    int m_nMachineCode = 0;
    int m_nTryMaxTimes = 3;
    int m_nTryCount = 0;
    bool m_bSocketDelegate = false;
};
