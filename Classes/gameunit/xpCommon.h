// Static appliers of what the server pushes: the elements of the item
// message (attributes, bag, bank, worn and mercenary equipment, counts,
// texts) and the other pushed messages, written into the role singleton or
// shown; and four small builders the screens share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "lib/brewlib/DynArray.h"
#include "qor/speAction/qorSpeAction.h"

class AbstractData;
class DAILYTASK_GetDailyTaskStatusOk;
class MAIL_NewMailNotify;
class MERCENARY_NewMercenary;
class MERCENARY_RefreshMercenaryBuff;
class PLAYER_EquipmentResult;
class REWARD_RewardResult;
class SKILL_SkillUpdate;
class TRADE_BuyResult;
class TRADE_VipDetail;

namespace engine {
class Node;
class Object;
}  // namespace engine
namespace TOVRA {
class AnimatePlayer;
class GameItem;
}  // namespace TOVRA

class xpCommon {
  public:
    // ---- elements of the item message (kind byte first) ----
    // An entry that runs past the element's end is dropped with the rest of
    // the element (logged); the entries read whole before it are applied.
    // Attribute changes: "id, value" pairs (a text for id 69).
    static void getProperty(DynArray<signed char>& element);
    // New bag items at their index; those that entered the bag are marked
    // when better than what is worn.
    static void getItem(DynArray<signed char>& element);
    // Bag removals by index, each against the bag left by the ones before.
    static void removeItem(DynArray<signed char>& element);
    // Count changes of bag or bank entries whose kind and item id match.
    static void getItemUpdate(DynArray<signed char>& element);
    // New bank items at their index.
    static void getBankItem(DynArray<signed char>& element);
    // Worn equipment, each under its slot.
    static void getEquipment(DynArray<signed char>& element);
    // Worn pieces replaced by the new record of the same make id.
    static void getEquipmentChg(DynArray<signed char>& element);
    // The bag item, else the bank item, of the record's make id and kind
    // takes the new record.
    static void resetItem(DynArray<signed char>& element);
    // Attribute changes of one mercenary; dropped when the role has none of that id.
    static void getMercenaryproperty(DynArray<signed char>& element);
    // The mercenary's worn pieces replaced by new records of the same make id.
    static void getMerenaryEquipmentChg(DynArray<signed char>& element);
    // The element's texts joined by "\n"; empty without any.
    static std::string getItemString(DynArray<signed char>& element);

    // ---- element readers for screens that apply some kinds themselves ----
    // One entry of a count-change element.
    struct ItemCountChange {
        signed char store;  // 0 the bag, else the bank
        int32_t itemId;
        signed char kind;
        int16_t index;
        int16_t count;
    };
    // The (item record, int32 index) entries of a new-item element, each
    // whole one handed to use; the same bounds as the appliers above.
    static void readIndexedItems(DynArray<signed char>& element,
                                 const std::function<void(TOVRA::GameItem*, int)>& use);
    // The entries of a count-change element, each whole one handed to use.
    static void readItemUpdates(DynArray<signed char>& element,
                                const std::function<void(const ItemCountChange&)>& use);

    // ---- other pushed messages ----
    static void gREWARD_RewardResult(REWARD_RewardResult* msg);
    static void gDAILYTASK_GetDailyTaskStatusOk(DAILYTASK_GetDailyTaskStatusOk* msg);
    static void takeOnOffEquipmentResult(PLAYER_EquipmentResult* msg);
    // Sub types 3, 31, 32, 51, 98 and 106 of the player module: true when taken.
    static bool handlePlayerMsg(AbstractData* msg);
    static void gTRADE_BuyResult(TRADE_BuyResult* msg);
    static void gTRADE_VipDetail(TRADE_VipDetail* msg);
    static void gMAIL_NewMailNotify(MAIL_NewMailNotify* msg);
    // Appends the mercenary, or replaces the held one of its id in place
    // (its line-up flag kept), and shows the new-mercenary popup.
    static void gMERCENARY_NewMercenary(MERCENARY_NewMercenary* msg);
    static void gMERCENARY_RefreshMercenaryBuff(MERCENARY_RefreshMercenaryBuff* msg);
    static void updateMerSkill(SKILL_SkillUpdate* msg);

    // ---- builders ----
    // Diamonds to clear a cool-down: one fee per started unit (a negative
    // time or fee counts as 0); kNoClearFee, with a log line, for a unit of 0
    // or below, which gives no price.
    static constexpr int kNoClearFee = -1;
    static int getClearFee(int remaining, int unit, int feePerUnit);
    // Flies the node from the window's centre on the root layer; the
    // selector of the target runs when the flight ends.
    static void addMutilDisplayNode(engine::Node* node, engine::Object* target, SEL_SpeActionFunc selector);
    // The count badge: an empty node below 1, "n" above 9.
    static engine::Node* createItemMarkNumNode(int count);
    // The looping ring (ringStyle) or position mark of a battle state.
    static TOVRA::AnimatePlayer* createBattleCyleAni(int state, bool ringStyle);

    // Queues a floating notice effect of the text (UTF-8) with the show type
    // (0 any screen, 1 the world scene); nothing for an empty text.
    static void pushSpeNotify(const std::string& text, short showType);

    xpCommon() = default;
    ~xpCommon() = default;
};
