// The player's arena standing, shared by whoever shows the arena: rank and
// wins, the rank rewards and their settlement countdown, the challenge
// cool-down and tries, the battle reports and the players that may be
// challenged. It builds the arena requests and applies the arena replies it
// is handed; it has no handler of its own and never consumes a message. One
// instance while somebody holds it; the next holder after the last release
// starts from an empty record.
#pragma once

#include <string>
#include <vector>

#include "DynArray.h"
#include "ui/divine/KSharedData.h"
#include "ui/klib/CD.h"
#include "ui/pvp/KPvpChallengeReport.h"
#include "ui/pvp/KPvpRankRecord.h"

class AbstractData;
class DataInputStream;

class KPvpData : public KSharedData<KPvpData> {
  public:
    static constexpr int kMainType = 101;
    static constexpr int kReportCountMax = 10;

    // One player the player may challenge, as the server lists them.
    class Player {
      public:
        virtual ~Player() = default;
        virtual int getId() const { return m_nId; }
        virtual void setId(int id) { m_nId = id; }
        virtual std::string getName() const { return m_strName; }  // UTF-8
        virtual void setName(const std::string& name) { m_strName = name; }
        virtual int getLevel() const { return m_nLevel; }
        virtual void setLevel(int level) { m_nLevel = level; }
        virtual int getPower() const { return m_nPower; }
        virtual void setPower(int power) { m_nPower = power; }
        virtual int getJob() const { return m_nJob; }
        virtual void setJob(int job) { m_nJob = job; }
        virtual int getRanking() const { return m_nRanking; }
        virtual void setRanking(int ranking) { m_nRanking = ranking; }
        virtual int getGold() const { return m_nGold; }
        virtual void setGold(int gold) { m_nGold = gold; }
        virtual int getFaith() const { return m_nFaith; }
        virtual void setFaith(int faith) { m_nFaith = faith; }

        // id, name, level, job (byte), power, ranking, gold, faith; false
        // when the record runs past the end.
        bool load(DataInputStream* in);

      private:
        int m_nId = -1;
        std::string m_strName;
        int m_nLevel = 0;
        int m_nJob = 0;
        int m_nPower = 0;
        int m_nRanking = 0;
        int m_nGold = 0;
        int m_nFaith = 0;
    };

    // The outcome of one challenge (no message fills it).
    class ChallengeResult {
      public:
        virtual ~ChallengeResult() = default;
        virtual int getSrcId() const { return m_nSrcId; }
        virtual void setSrcId(int id) { m_nSrcId = id; }
        virtual int getSrcRank() const { return m_nSrcRank; }
        virtual void setSrcRank(int rank) { m_nSrcRank = rank; }
        virtual int getDstId() const { return m_nDstId; }
        virtual void setDstId(int id) { m_nDstId = id; }
        virtual int getDstRank() const { return m_nDstRank; }
        virtual void setDstRank(int rank) { m_nDstRank = rank; }

      private:
        int m_nSrcId = -1;
        int m_nSrcRank = 0;
        int m_nDstId = -1;
        int m_nDstRank = 0;
    };

    // The arena record.
    class Info {
      public:
        virtual ~Info() = default;
        virtual bool getHasAward() const { return hasAward; }
        virtual void setHasAward(bool value) { hasAward = value; }
        virtual int getCurRank() const { return curRank; }
        virtual void setCurRank(int value) { curRank = value; }
        virtual int getBattlePower() const { return battlePower; }
        virtual void setBattlePower(int value) { battlePower = value; }
        virtual int getHighestRank() const { return highestRank; }
        virtual void setHighestRank(int value) { highestRank = value; }
        virtual int getAwardGold() const { return awardGold; }
        virtual void setAwardGold(int value) { awardGold = value; }
        virtual int getAwardFaith() const { return awardFaith; }
        virtual void setAwardFaith(int value) { awardFaith = value; }
        virtual int getAwardToken() const { return awardToken; }
        virtual void setAwardToken(int value) { awardToken = value; }
        virtual int getSuccessiveWin() const { return successiveWin; }
        virtual void setSuccessiveWin(int value) { successiveWin = value; }
        virtual int getTotalWin() const { return totalWin; }
        virtual void setTotalWin(int value) { totalWin = value; }
        virtual int getLastRanking() const { return lastRanking; }
        virtual void setLastRanking(int value) { lastRanking = value; }
        virtual KTOVRA::CountDown& getTakeAwardTime() { return takeAwardTime; }
        virtual void setTakeAwardTime(const KTOVRA::CountDown& value) { takeAwardTime = value; }
        virtual int getChallengePrice() const { return challengePrice; }
        virtual void setChallengePrice(int value) { challengePrice = value; }
        virtual KTOVRA::CD& getCD() { return CD; }
        virtual void setCD(const KTOVRA::CD& value) { CD = value; }
        virtual int getCanChallengeTimes() const { return canChallengeTimes; }
        virtual void setCanChallengeTimes(int value) { canChallengeTimes = value; }
        virtual bool getCanChallenge() const { return canChallenge; }
        virtual void setCanChallenge(bool value) { canChallenge = value; }
        virtual KPvpChallengeReport& getChallengeReport() { return challengeReport; }
        virtual void setChallengeReport(const KPvpChallengeReport& value) { challengeReport = value; }
        virtual std::vector<Player>& getOtherPlayers() { return otherPlayers; }
        virtual void setOtherPlayers(const std::vector<Player>& value) { otherPlayers = value; }
        virtual ChallengeResult& getLastChallengeResult() { return lastChallengeResult; }
        virtual void setLastChallengeResult(const ChallengeResult& value) { lastChallengeResult = value; }
        virtual KPvpRankRecord& getSpecifiedPlayerRecord() { return specifiedPlayerRecord; }
        virtual void setSpecifiedPlayerRecord(const KPvpRankRecord& value) { specifiedPlayerRecord = value; }
        virtual std::string& getPlayerNameUseForFind() { return playerNameUseForFind; }
        virtual void setPlayerNameUseForFind(const std::string& value) { playerNameUseForFind = value; }
        virtual bool getIsMaintain() const { return isMaintain; }
        virtual void setIsMaintain(bool value) { isMaintain = value; }

        // Nothing: the ranking rows are not kept.
        void clearRankRecords() {}

      private:
        bool hasAward = false;
        int curRank = 0;
        int battlePower = 0;
        int highestRank = 0;
        int awardGold = 0;
        int awardFaith = 0;
        int awardToken = 0;
        int successiveWin = 0;
        int totalWin = 0;
        int lastRanking = 0;
        KTOVRA::CountDown takeAwardTime;
        int challengePrice = 0;
        KTOVRA::CD CD;
        int canChallengeTimes = 0;
        bool canChallenge = false;
        KPvpChallengeReport challengeReport;
        std::vector<Player> otherPlayers;
        ChallengeResult lastChallengeResult;
        KPvpRankRecord specifiedPlayerRecord;
        std::string playerNameUseForFind;
        bool isMaintain = false;
    };

    // With false: the shared instance, one more hold counted for the caller
    // (made on first use). With true: forgets the shared instance and gives
    // null. release() drops a hold (KSharedData).
    static KPvpData* retainData(bool reset) { return retainShared(reset); }

    virtual Info& getArenaInfo() { return m_tInfo; }
    virtual void setArenaInfo(const Info& info) { m_tInfo = info; }

    // Applies one arena message to the record; false for every message.
    bool onReceiveData(AbstractData* message);

    // The arena requests, sent without the reply watch. The cool-down two
    // give -1 when no message was made.
    static void sARENA_RequestPlayerArenaDetail();
    static void sARENA_RequestPlayerArenaReport();
    static void sARENA_ArenaChallenge(int id);
    static void sARENA_ReceiveArenaReward();
    static void sARENA_RequestArenaChallenge();
    static int sARENA_RequestArenaCD();
    static int sARENA_ResetArenaCD();
    static void sARENA_BuyChallengeNum(int count);
    static void sARENA_RequestRankingReward(int rank);

    // Replaces the challengers by the count records read from bytes: whole
    // records only, none for a negative count.
    void loadOtherPlayers(int count, const DynArray<signed char>& bytes);

  private:
    friend class KSharedData<KPvpData>;
    KPvpData();

    Info m_tInfo;
};
