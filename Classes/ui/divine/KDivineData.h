// The shared data of star-card divination: the card catalogue, today's star
// (four cards the server fixes for the day, with the replacement price), the
// divination cool-down, the player's hand with its award and the jackpot
// pool. It sends every divination request and reads every divination reply
// the screens hand it; it has no handler of its own and never consumes a
// message. One instance while some divination screen holds it.
#pragma once

#include <string>
#include <vector>

#include "DynArray.h"
#include "ui/divine/KSharedData.h"
#include "ui/klib/CD.h"

class AbstractData;
class DataInputStream;

class KDivineData : public KSharedData<KDivineData> {
  public:
    static constexpr int kMainType = 103;
    static constexpr int kCardCount = 4;
    // Indexes of today's star (todayDivineInfo) after the four card ids.
    static constexpr int kFreeReplaceTimes = 4;
    static constexpr int kReplaceFee = 5;

    // One star card of the catalogue.
    struct Card {
        unsigned char type = 0;  // 1 to 4
        unsigned char camp = 0;  // 1 the gods, 2 the devils
        int id = -1;
        std::string name;  // UTF-8, as sent
        int imageId = -1;  // the portrait and the name plate
        int headId = -1;

        // "[camp/type/name]" for display; an unknown camp or type gives an empty word.
        std::string getCardDes() const;
    };

    // The player's hand.
    struct RoleInfo {
        RoleInfo() { init(); }
        // Counts 0, no cards, draw flag 2, no card turned down, no
        // replacement yet; the award lists stay as they are.
        void init();
        // The three lists become copies of the arrays (a null array: empty).
        void loadAward(const DynArray<int>& ids, const DynArray<std::string>& names, const DynArray<int>& desc);

        int totalTimes = 0;
        int dayTimes = 0;
        int maxTimes = 0;
        int cards[kCardCount] = {-1, -1, -1, -1};  // -1: no card dealt
        signed char drawFlag = 2;
        int backFlags[kCardCount] = {0, 0, 0, 0};  // bit 0: the card shows its back (the screens' marks)
        int replaceTimes = 0;
        std::vector<int> awardId;            // [0] the gold, then item ids
        std::vector<std::string> awardName;  // UTF-8, by awardId's index
        std::vector<int> awardDesc;          // kind (0 same type, else same card), matching cards, a third value
    };

    // With false: the shared instance, one more hold counted for the caller
    // (made on first use). With true: forgets the shared instance and gives
    // null. release() drops a hold; holdThroughSwitch() keeps the data
    // through a switch of screens (KSharedData).
    static KDivineData* retainDivineData(bool reset) { return retainShared(reset); }

    int getTokenPool() const { return m_nTokenPool; }
    std::vector<Card>* getCardSet() { return &m_vCardSet; }
    // The four card ids of today's star, then the free replacements and the replacement fee.
    int* getTodayDivineInfo() { return m_arrTodayDivineInfo; }
    KTOVRA::CD* getCD() { return &m_tCD; }
    RoleInfo* getRoleInfo() { return &m_tRoleInfo; }
    int getNextFatigue() const { return m_nNextFatigue; }

    // The first catalogue card with the id into out; false (out unchanged) when none has it.
    bool getCardById(Card& out, int id) const;
    // The positions at which the hand holds today's card (0 to 4); a position
    // without a card never matches.
    int getMatchDayStarCardCount() const;

    // ---- requests, each waiting for its reply: -1 when nothing was sent,
    // else what the connection's sendRequest answered (1: no connection) ----
    int sSTARCARD_RequestStarCards();
    int sSTARCARD_RequestPoolConsume();
    int sSTARCARD_RequestDayStarCard();
    int sSTARCARD_RequestDivine(const int ids[kCardCount]);
    int sSTARCARD_RequestRedraw();
    int sSTARCARD_RequestDivineCD();
    int sSTARCARD_ResetDivineCD();
    int sSTARCARD_RequestPlayerStarCard();
    int sSTARCARD_RequestReplace(const int ids[kCardCount]);

    // Reads the divination replies (main type 103) into the data; always false.
    bool onReceiveData(AbstractData* message);

    void gSTARCARD_ResponseStarCards(AbstractData* message);
    void gSTARCARD_UpdatePoolConsume(AbstractData* message);
    void gSTARCARD_ResponseDayStarCard(AbstractData* message);
    void gSTARCARD_ResponseDivine(AbstractData* message);
    void gSTARCARD_ResponseRedraw(AbstractData* message);
    void gSTARCARD_UpdateDivineCD(AbstractData* message);
    void gSTARCARD_ResponsePlayerStarCard(AbstractData* message);
    void gSTARCARD_ResponseReplace(AbstractData* message);
    void gSTARCARD_NotifyDayStarCard(AbstractData* message);

    // Empties the catalogue, then reads up to count cards from the bytes: a
    // negative count reads nothing, a card cut short ends the catalogue.
    void loadCardSet(int count, const DynArray<signed char>& bytes);
    // One card record: camp, type, id, name, image id, head id. False when it
    // ran past the end (or the stream is null).
    static bool initCardWithData(Card& card, DataInputStream* in);

  private:
    friend class KSharedData<KDivineData>;
    KDivineData() = default;
    // The four cards and the award of a hand reply (103/8, 103/15, 103/17).
    template <typename Reply>
    void takeHand(const Reply& reply);

    int m_nTokenPool = 0;
    std::vector<Card> m_vCardSet;
    int m_arrTodayDivineInfo[kCardCount + 2] = {-1, -1, -1, -1, 0, 0};
    KTOVRA::CD m_tCD;
    RoleInfo m_tRoleInfo;
    int m_nNextFatigue = 0;
};
