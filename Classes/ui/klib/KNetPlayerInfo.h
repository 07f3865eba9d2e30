// Another player's details: asks the server for them by player id and decodes
// the answer (basic data and attributes, buffs, skills, equipment by slot,
// battle mercenaries) into public fields that the role screens read, then
// calls back the object that asked. It listens for the player messages from
// its construction until it is released through this class, uninit or destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"

class AbstractData;
class DataInputStream;
namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class KNetPlayerInfo : public engine::Object {
  public:
    // One skill row of the answer, held by value.
    struct _newPlayerSkill {
        _newPlayerSkill() = default;
        _newPlayerSkill(const _newPlayerSkill& other) = default;
        _newPlayerSkill& operator=(const _newPlayerSkill& other) = default;
        std::string name;
        int iconId = 0;
        std::string description;
        int level = 0;
    };
    static constexpr int kAttributeCount = 36;

    // New, constructed, autoreleased.
    static KNetPlayerInfo* create();
    KNetPlayerInfo();
    ~KNetPlayerInfo() override;

    // With a non-zero flag uninit() first; then listens and clears the request and the callback.
    int init(int reset);
    void uninit();
    void registerProtocolCallback(int on);
    // The function gets this object once the details have arrived.
    void setReceiveEndCB(const engine::ObjectCallback& callback) { m_pfnReceiveEnd = callback; }
    template <typename T, typename C>
    void setReceiveEndCB(T* target, void (C::*fn)(engine::Object*)) {
        setReceiveEndCB(engine::ObjectCallback(target, fn));
    }
    engine::Object* getReceiveTarget() const { return m_pfnReceiveEnd.target(); }

    // Sends 21/43 for the player, marked for a reply, and waits for that
    // player's details; -1 when no message could be made.
    int requestNetPlayerInfo(int playerId);
    // The network handler: takes the answer for the player asked for while
    // the request is pending; another player's answer is passed on.
    bool onReceiveRemoteData(AbstractData* message);
    // The job's name (UTF-8); outside 0..15 as job 0.
    std::string getJob() const;

    // Stops listening at once, then the engine's release. It shadows the
    // engine's (non-virtual) release: only a release through this type stops
    // the listening, not one by the autorelease pool or a container.
    void release();

    // Fields, read directly by the role screens.
    int m_nPlayerId = 0;
    bool m_bRequesting = false;
    int m_nAskedId = 0;  // the player of the pending request
    std::string m_strName;
    int m_nInfoByte1 = 0;
    int m_nInfoByte2 = 0;
    int m_nJob = 0;
    int m_nPower = 0;
    int m_nLevel = 0;
    int m_nInfoInt = 0;
    std::string m_strInfoText;
    int m_arrAttributes[kAttributeCount] = {};
    engine::Array* m_arrBuffs = nullptr;           // of TOVRA::Buff, owned
    engine::Array* m_arrMercenaries = nullptr;     // of xpYongBingDes, owned
    engine::Dictionary* m_dictEquipment = nullptr; // slot byte -> TOVRA::Equipment, owned
    std::vector<_newPlayerSkill> m_vecSkills;

  private:
    engine::ObjectCallback m_pfnReceiveEnd;  // target not retained
};
