// One game server as the client knows it: what the server list delivered,
// what the server-detail request added (addresses, codes, versions, the
// maintenance text, the review flag), the account's roles on it and where
// the login road stands with it. It also runs the detail request itself.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "ui/loagin/CQLoginCallFunc.h"

class CQActor;
namespace engine {
class Array;
class HttpClient;
class HttpResponse;
}  // namespace engine

class CQDataServerList : public engine::Object {
  public:
    // Autoreleased, with an empty address list; state 0.
    static CQDataServerList* create();
    // Autoreleased, from one line of the older list format: group name,
    // addresses split at ";", an unused number, the open flag (0 marks
    // maintenance), company code, machine code, server id, area id.
    static CQDataServerList* create(const std::string& line);

    CQDataServerList();
    ~CQDataServerList() override;

    virtual engine::Array* getActorList() const { return m_pActorList; }
    virtual CQActor* getCurrentActor() const { return m_pCurrentActor; }
    // Retains the new actor before releasing the old one.
    virtual void setCurrentActor(CQActor* actor);
    virtual int getServerState() const { return m_nServerState; }
    virtual void setServerState(int state) { m_nServerState = state; }
    virtual const std::string& getName() const { return m_strName; }
    virtual void setName(const std::string& name) { m_strName = name; }
    virtual const std::string& getAreaCode() const { return m_strAreaCode; }
    virtual void setAreaCode(const std::string& code) { m_strAreaCode = code; }
    virtual const std::string& getServiceId() const { return m_strServiceId; }
    virtual void setServiceId(const std::string& id) { m_strServiceId = id; }
    virtual int getCurrOnline() const { return m_nCurrOnline; }
    virtual void setCurrOnline(int count) { m_nCurrOnline = count; }
    virtual int getIsnew() const { return m_nIsnew; }
    virtual void setIsnew(int mark) { m_nIsnew = mark; }
    virtual int getRecommend() const { return m_nRecommend; }
    virtual void setRecommend(int mark) { m_nRecommend = mark; }
    virtual const std::string& getServerVersion() const { return m_strServerVersion; }
    virtual void setServerVersion(const std::string& version) { m_strServerVersion = version; }
    virtual const std::string& getUpdateUrl() const { return m_strUpdateUrl; }
    virtual void setUpdateUrl(const std::string& url) { m_strUpdateUrl = url; }
    virtual const std::string& getCommentUrl() const { return m_strCommentUrl; }
    virtual void setCommentUrl(const std::string& url) { m_strCommentUrl = url; }
    virtual const std::string& getMaintanceDes() const { return m_strMaintanceDes; }
    virtual void setMaintanceDes(const std::string& text) { m_strMaintanceDes = text; }
    virtual const std::string& getAreaFlag() const { return m_strAreaFlag; }
    virtual void setAreaFlag(const std::string& flag) { m_strAreaFlag = flag; }
    virtual const std::string& getOpenUdid() const { return m_strOpenUdid; }
    virtual void setOpenUdid(const std::string& udid) { m_strOpenUdid = udid; }

    // Fields the login screens read and write directly.
    const std::string& getGroupName() const { return m_strGroupName; }
    void setGroupName(const std::string& name) { m_strGroupName = name; }
    bool getMaintain() const { return m_bMaintain; }
    void setMaintain(bool maintain) { m_bMaintain = maintain; }
    const std::string& getServerId() const { return m_strServerId; }
    void setServerId(const std::string& id) { m_strServerId = id; }
    int getAreaId() const { return m_nAreaId; }
    void setAreaId(int id) { m_nAreaId = id; }
    const std::string& getCompanyCodeText() const { return m_strCompanyCode; }
    const std::string& getMachineCodeText() const { return m_strMachineCode; }
    void setMachineCodeText(const std::string& code) { m_strMachineCode = code; }
    // "http://host:port" texts (engine strings), the first the one used; null
    // for a record of the older format without addresses.
    engine::Array* getAddressList() const { return m_pAddressList; }

    // The actor at index, null when out of range.
    CQActor* getActorByIndex(int index) const;
    // The first actor of that name, or null.
    CQActor* getActorByPlayerName(const std::string& name) const;

    // The host between "://" and the next ":", with the port after it; an
    // empty host and port 0 when either is missing. A port outside 1..65535
    // gives 0.
    static std::string getIpAndPort(const std::string& url, int* port);
    // getIpAndPort of the first address; empty and 0 without one.
    std::string getDefaultIpAndPort(int* port) const;
    // The decimal codes, 0 when empty.
    int getCompanyCode() const;
    int getMachineCode() const;

    // The detail request's address on the area server; the query values are
    // percent-encoded.
    std::string getUrlForRequestDetail() const;
    // Empties the server version and asks the area server for this server's
    // detail; the callback runs on the target once the reply was handled.
    void requestDetail(engine::Object* target, SEL_LoginCallFunc callback);
    // Forgets the detail target and callback (the owner goes away first).
    void clearDetailCallback();
    void onReceiveDetail(engine::HttpClient* client, engine::HttpResponse* response);
    // Reads a comma-separated detail reply: "0" and the maintenance text, or
    // status, host, port, company code, machine code, server version, update
    // address, comment address, area flag, open UDID, name. True when the
    // reply carried the machine code.
    bool parseDetail(const std::string& reply);

  private:
    engine::Array* m_pActorList;                // owned
    CQActor* m_pCurrentActor = nullptr;         // retained
    int m_nServerState = 0;
    engine::Object* m_pDetailTarget = nullptr;  // not retained
    SEL_LoginCallFunc m_pDetailCallback = nullptr;
    std::string m_strGroupName;
    engine::Array* m_pAddressList = nullptr;    // owned
    bool m_bMaintain = false;
    std::string m_strCompanyCode;
    std::string m_strMachineCode;
    std::string m_strServerId;
    int m_nAreaId = 0;
    std::string m_strName;
    std::string m_strAreaCode;
    std::string m_strServiceId;
    int m_nCurrOnline = 0;
    int m_nIsnew = 0;
    int m_nRecommend = 0;
    std::string m_strServerVersion;
    std::string m_strUpdateUrl;
    std::string m_strCommentUrl;
    std::string m_strMaintanceDes;
    std::string m_strAreaFlag;
    std::string m_strOpenUdid;
};
