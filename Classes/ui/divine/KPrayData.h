// The shared data of temple prayer: the day's temples and rites, the
// player's prayer counts and weekly contribution, the last prayer's gains,
// the prayer cool-down and the weekly contribution ranking. It sends every
// prayer request and reads every prayer reply the screens hand it; it has no
// handler of its own and never consumes a message. One instance while some
// prayer screen holds it.
#pragma once

#include <string>
#include <vector>

#include "DynArray.h"
#include "ui/divine/KSharedData.h"
#include "ui/klib/CD.h"

class AbstractData;
class DataInputStream;

class KPrayData : public KSharedData<KPrayData> {
  public:
    static constexpr int kMainType = 104;
    static constexpr int kTempleCount = 3;
    static constexpr int kRiteCount = 5;

    // The state of the day. Temples are indexes 0 to 2 here, ids 1 to 3 on
    // the wire; prayTemple is an id (negative: none fixed yet).
    struct Data {
        int miracleTemple = -1;
        int templeAwardIconId = 0;
        std::string templeAwardName;  // UTF-8, as sent
        int totalTimes = 0;
        int dayTimes = 0;
        int maxTimes = 0;
        int weekContribution[kTempleCount] = {0, 0, 0};
        int lastPrayTemple = -1;
        int lastDrawFlag = 3;  // 0: a chest waits to be claimed
        int prayTemple = -1;
        int prayStyle = 0;
        int weekRanking = 0;
        int lastWeekRanking = 0;
        int nextToken = 0;
        int nextFatigue = 0;
        int selectedTemple = -1;
        int selectedRite = 0;
        int faithPoints = 0;
        int contributionPoints = 0;
        int effectId = 0;
        int extraFaithPoints = 0;
        int extraContributionPoints = 0;
        std::string message;  // UTF-8, as sent
        KTOVRA::CD prayCD;
        KTOVRA::CountDown comeDown;
    };

    // One rite of the day: what a prayer with it costs and yields.
    class Rite : public engine::Object {
      public:
        Rite() = default;
        Rite(const Rite& other);
        Rite& operator=(const Rite& other);
        ~Rite() override = default;

        virtual int getId() const { return m_nId; }
        virtual void setId(int id) { m_nId = id; }
        virtual std::string getName() const { return m_strName; }
        virtual void setName(const std::string& name) { m_strName = name; }
        virtual int getGold() const { return m_nGold; }
        virtual void setGold(int gold) { m_nGold = gold; }
        virtual int getItemId() const { return m_nItemId; }
        virtual void setItemId(int itemId) { m_nItemId = itemId; }
        virtual int getResourceId() const { return m_nResourceId; }
        virtual void setResourceId(int resourceId) { m_nResourceId = resourceId; }
        virtual std::string getResourceName() const { return m_strResourceName; }
        virtual void setResourceName(const std::string& name) { m_strResourceName = name; }
        virtual int getFaithPoint() const { return m_nFaithPoint; }
        virtual void setFaithPoint(int points) { m_nFaithPoint = points; }
        virtual int getContribution() const { return m_nContribution; }
        virtual void setContribution(int points) { m_nContribution = points; }
        virtual int getVipLimit() const { return m_nVipLimit; }
        virtual void setVipLimit(int level) { m_nVipLimit = level; }

        // One rite record: byte id, name, gold, item id, resource id,
        // resource name, faith, contribution, VIP level. False when it ran
        // past the end (or the stream is null).
        bool load(DataInputStream* in);

      private:
        int m_nId = -1;
        std::string m_strName;
        int m_nGold = 0;
        int m_nItemId = 0;
        int m_nResourceId = 0;
        std::string m_strResourceName;
        int m_nFaithPoint = 0;
        int m_nContribution = 0;
        int m_nVipLimit = 0;
    };

    // One row of the weekly contribution ranking.
    struct ContributeRankRecord {
        int roleId = -1;
        int lastWeekRanking = 0;
        int weekRanking = 0;
        std::string name;
        int level = 0;
        std::string guildName;
        int power = 0;
        int weekContribution = 0;

        // Role id, last and this week's rank, name, level, guild name, power,
        // contribution. False when it ran past the end (or the stream is null).
        bool initWithData(DataInputStream* in);
    };

    // The shape of a temple knight record; no message carries one.
    struct KnightRankRecord {
        int id = 0;
        std::string name;
        std::string title;
        std::string guildName;
        int value = 0;
    };

    // With false: the shared instance, one more hold counted for the caller
    // (made on first use). With true: forgets the shared instance and gives
    // null; its holders keep it until they release it. release() drops a
    // hold; holdThroughSwitch() keeps the day through a switch of screens
    // (KSharedData).
    static KPrayData* retainData(bool reset) { return retainShared(reset); }

    Data* getData() { return &m_tData; }
    virtual std::vector<Rite>& getRites() { return m_vRites; }
    std::vector<ContributeRankRecord>& getContributeRankRecords() { return m_vContributeRankRecords; }
    std::vector<KnightRankRecord>& getKnightRankRecords() { return m_vKnightRankRecords; }
    // 0 to 2 becomes the marked temple; any other index is ignored.
    void setSelectedTemple(int index);

    // GBK names of the temples; "" outside 0 to 2.
    static const char* getTempleNameByIndex(int index);
    // UTF-8 names of the rites; "" outside 0 to 4.
    static const char* getRiteNameByIndex(int index);
    // The least VIP level of a rite; -1 outside 0 to 4.
    static int getRiteLeastVipLevel(int index);

    // ---- requests, each waiting for its reply: -1 when nothing was sent,
    // else what the connection's sendRequest answered (1: no connection) ----
    int sTEMPLEPRAY_RequestTemplePray();
    int sTEMPLEPRAY_RequestPlayerPray();
    // The temple index 0 to 2.
    int sTEMPLEPRAY_RequestSelectTemple(int index);
    // The rite index 0 to 4.
    int sTEMPLEPRAY_RequestPray(int rite);
    int sTEMPLEPRAY_RequestTempleReward();
    int sTEMPLEPRAY_RequestPrayCD();
    int sTEMPLEPRAY_ResetPrayCD();
    int sTEMPLEPRAY_RequestRanking();

    // Reads the prayer replies (main type 104) into the data; always false.
    bool onReceiveData(AbstractData* message);

    void gTEMPLEPRAY_ResponseTemplePray(AbstractData* message);
    void gTEMPLEPRAY_ResponsePlayerPray(AbstractData* message);
    void gTEMPLEPRAY_ResponseSelectTemple(AbstractData* message);
    void gTEMPLEPRAY_ResponsePray(AbstractData* message);
    void gTEMPLEPRAY_ResponseTempleReward(AbstractData* message);
    void gTEMPLEPRAY_UpdatePrayCD(AbstractData* message);
    void gTEMPLEPRAY_ResponseRanking(AbstractData* message);
    void gTEMPLEPRAY_NotifyTemplePray(AbstractData* message);
    void gTEMPLEPRAY_PrayFail(AbstractData* message);

    // Empties the rites, then reads up to count of them from the bytes: a
    // negative count reads nothing, a record cut short ends the list.
    void loadRites(int count, const DynArray<signed char>& bytes);
    // The same for the ranking.
    void loadRanking(int count, const DynArray<signed char>& bytes);

    // The temple index the last 104/5 sent (-1 before any).
    int getRequestedTemple() const { return m_nRequestedTemple; }

  private:
    friend class KSharedData<KPrayData>;
    KPrayData() = default;

    Data m_tData;
    std::vector<Rite> m_vRites;
    std::vector<ContributeRankRecord> m_vContributeRankRecords;
    std::vector<KnightRankRecord> m_vKnightRankRecords;
    int m_nRequestedTemple = -1;
};
