// What one screen leaves for the next: the process-wide shared state of
// copies, battles, tasks and world-scene flags, the reported role position,
// the reconnect record and the queue of special notices.
#pragma once

#include <string>

#include "qor/base/qorReConnect.h"
#include "qor/base/qorRolePos.h"

namespace engine {
class Array;
class Object;
}  // namespace engine
namespace TOVRA {
class Task;
}
class AbstractData;
class qorAutoTransData;
class qorBattleReport;
class qorSendCommonCopyReward;
class qorSendGoInCommonCopy;
class qorSendGoInCopyDetail;
class qorSpeNotify;

class qorSharedData {
  public:
    static qorSharedData* sharedData();

    // Flags and values; the object setters retain the new object and release
    // the old one unless said otherwise.
    virtual bool getIsRoleStopMove() const { return m_bIsRoleStopMove; }
    virtual void setIsRoleStopMove(bool v) { m_bIsRoleStopMove = v; }
    virtual bool getIsJustAccountLogin() const { return m_bIsJustAccountLogin; }
    virtual void setIsJustAccountLogin(bool v) { m_bIsJustAccountLogin = v; }
    virtual bool getIsReplayBackgroundMusic() const { return m_bIsReplayBackgroundMusic; }
    virtual void setIsReplayBackgroundMusic(bool v) { m_bIsReplayBackgroundMusic = v; }
    virtual int getScenePopType() const { return m_nScenePopType; }
    virtual void setScenePopType(int v) { m_nScenePopType = v; }
    // The lost-connection box is up.
    virtual bool getIsServerOnGoing() const { return m_bIsServerOnGoing; }
    virtual void setIsServerOnGoing(bool v) { m_bIsServerOnGoing = v; }
    virtual bool getIsLoadedCopy() const { return m_bIsLoadedCopy; }
    virtual void setIsLoadedCopy(bool v) { m_bIsLoadedCopy = v; }
    virtual bool getIsNeedReflashNpc() const { return m_bIsNeedReflashNpc; }
    virtual void setIsNeedReflashNpc(bool v) { m_bIsNeedReflashNpc = v; }
    virtual bool getIsBattleOverGoToHuanxiang() const { return m_bIsBattleOverGoToHuanxiang; }
    virtual void setIsBattleOverGoToHuanxiang(bool v) { m_bIsBattleOverGoToHuanxiang = v; }
    virtual const std::string& getTokenKey() const { return m_strTokenKey; }
    virtual void setTokenKey(const std::string& v) { m_strTokenKey = v; }
    // Owned; the setter only stores the pointer.
    virtual qorRolePos* getRolePos() const { return m_pRolePos; }
    virtual void setRolePos(qorRolePos* v) { m_pRolePos = v; }
    virtual qorSendGoInCopyDetail* getCopyDetail() const { return m_pCopyDetail; }
    virtual void setCopyDetail(qorSendGoInCopyDetail* v);
    virtual qorSendGoInCommonCopy* getCommonCopy() const { return m_pCommonCopy; }
    virtual void setCommonCopy(qorSendGoInCommonCopy* v);
    virtual qorBattleReport* getBattleReport() const { return m_pBattleReport; }
    virtual void setBattleReport(qorBattleReport* v);
    virtual bool getIsRoleGetTaskList() const { return m_bIsRoleGetTaskList; }
    virtual void setIsRoleGetTaskList(bool v) { m_bIsRoleGetTaskList = v; }
    virtual qorAutoTransData* getXpMapData() const { return m_pXpMapData; }
    virtual void setXpMapData(qorAutoTransData* v);
    virtual qorAutoTransData* getAutoTransData() const { return m_pAutoTransData; }
    virtual void setAutoTransData(qorAutoTransData* v);
    virtual engine::Object* getNewAcceptTask() const { return m_pNewAcceptTask; }
    virtual void setNewAcceptTask(engine::Object* v);
    virtual engine::Object* getFinishTask() const { return m_pFinishTask; }
    virtual void setFinishTask(engine::Object* v);
    virtual engine::Object* getBattleMaster() const { return m_pBattleMaster; }
    virtual void setBattleMaster(engine::Object* v);
    // Borrowed: neither retained nor released.
    virtual engine::Array* getSceneNpcArr() const { return m_pSceneNpcArr; }
    virtual void setSceneNpcArr(engine::Array* v) { m_pSceneNpcArr = v; }
    virtual bool getHaveReceiveTask() const { return m_bHaveReceiveTask; }
    virtual void setHaveReceiveTask(bool v) { m_bHaveReceiveTask = v; }
    virtual bool getHaveTaskFinish() const { return m_bHaveTaskFinish; }
    virtual void setHaveTaskFinish(bool v) { m_bHaveTaskFinish = v; }
    // Borrowed: the battle-init message while the battle screen is pushed.
    virtual AbstractData* getBattleInitProtocol() const { return m_pBattleInitProtocol; }
    virtual void setBattleInitProtocol(AbstractData* v) { m_pBattleInitProtocol = v; }
    virtual int getForbidRandomNeedFee() const { return m_nForbidRandomNeedFee; }
    virtual void setForbidRandomNeedFee(int v) { m_nForbidRandomNeedFee = v; }
    virtual int getReviveInCopyNeedFee() const { return m_nReviveInCopyNeedFee; }
    virtual void setReviveInCopyNeedFee(int v) { m_nReviveInCopyNeedFee = v; }
    virtual TOVRA::Task* getGotoTask() const { return m_pGotoTask; }
    virtual void setGotoTask(TOVRA::Task* v);
    // Of engine Integers; starts as {-1}.
    virtual engine::Array* getTaskMapIdArr() const { return m_pTaskMapIdArr; }
    virtual void setTaskMapIdArr(engine::Array* v);

    void setCommonReward(qorSendCommonCopyReward* v);
    qorSendCommonCopyReward* getCommonReward() const { return m_pCommonReward; }

    qorReConnect* getReConnect() { return &m_tReConnect; }

    // Queues a special notice (retained).
    void pushNotifyMsg(qorSpeNotify* notify);
    // Takes out the first notice that may be shown now: show type 0 always,
    // 1 only while the world scene is shown; null when none. The caller owns
    // the one reference taken out of the queue (autoreleased).
    qorSpeNotify* popNotifyMsg();
    unsigned int getNotifyMsgCount() const;
    // Drops every queued special notice.
    void clearNotifyMsgs();

    // -1 when no task is travelled to, else that task's unfinished condition map.
    int getGotoTaskMapId() const;
    // Drops the automatic walk.
    void clean();
    // The copy type is 2.
    bool isCopyTypeWorldBoss() const { return m_nCopyType == 2; }
    // The map type of the map shown (1, 2 or 0), set by the map scene.
    int getMapType() const { return m_nMapType; }
    void setMapType(int nMapType) { m_nMapType = nMapType; }

    // 0 ordinary map, 1 a copy, 2 the world-boss copy.
    int m_nCopyType = 0;
    int m_nMapType = 0;
    // A world-boss battle ended without a win: raised by the battle screen,
    // read and cleared by the map scene.
    bool m_bWorldBossRevive = false;
    bool getWorldBossDefeated() const { return m_bWorldBossRevive; }
    void setWorldBossDefeated(bool defeated) { m_bWorldBossRevive = defeated; }

    qorSharedData();
    virtual ~qorSharedData();
    qorSharedData(const qorSharedData&) = delete;
    qorSharedData& operator=(const qorSharedData&) = delete;

  private:
    bool m_bIsRoleStopMove = false;
    bool m_bIsJustAccountLogin = false;
    bool m_bIsReplayBackgroundMusic = false;
    int m_nScenePopType = 0;
    bool m_bIsServerOnGoing = false;
    bool m_bIsLoadedCopy = false;
    bool m_bIsNeedReflashNpc = false;
    bool m_bIsBattleOverGoToHuanxiang = false;
    std::string m_strTokenKey;
    qorRolePos* m_pRolePos;                          // owned
    qorSendGoInCopyDetail* m_pCopyDetail = nullptr;  // retained
    qorSendGoInCommonCopy* m_pCommonCopy = nullptr;  // retained
    qorBattleReport* m_pBattleReport = nullptr;      // retained
    bool m_bIsRoleGetTaskList = false;
    qorAutoTransData* m_pXpMapData = nullptr;      // retained
    qorAutoTransData* m_pAutoTransData = nullptr;  // retained
    engine::Object* m_pNewAcceptTask = nullptr;    // retained
    engine::Object* m_pFinishTask = nullptr;       // retained
    engine::Object* m_pBattleMaster = nullptr;     // retained
    engine::Array* m_pSceneNpcArr = nullptr;       // borrowed
    bool m_bHaveReceiveTask = false;
    bool m_bHaveTaskFinish = false;
    AbstractData* m_pBattleInitProtocol = nullptr;  // borrowed
    int m_nForbidRandomNeedFee = 0;
    int m_nReviveInCopyNeedFee = 0;
    qorSendCommonCopyReward* m_pCommonReward = nullptr;  // retained
    TOVRA::Task* m_pGotoTask = nullptr;                  // retained
    engine::Array* m_pTaskMapIdArr;                      // retained
    engine::Array* m_pNotifyArr;                         // of qorSpeNotify, retained
    qorReConnect m_tReConnect;
};
