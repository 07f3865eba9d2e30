// The screen manager: creates every screen by its class name, keeps the open
// screens and their order, applies queued opens and closes on the next tick,
// enforces the registry's relations, mutex groups and single screens, and owns
// the one scene and its root layer.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "qor/base/qorLayerInfoNode.h"

namespace engine {
class Array;
class Dictionary;
class Layer;
class Node;
class Scene;
}  // namespace engine
class qorLayerOperatorRecord;
class qorSysGameLayer;

class qorGameMgr : public engine::Object {
  public:
    // The one manager. The first call also creates the network connection
    // object, the scene and the root layer.
    static qorGameMgr* sharedGameMgr();
    // Fills the registry and prepares the services the screens need first; once, at launch.
    static void registerGameLayerRelation();

    virtual bool getIsGotoFirstLayer() const { return m_bIsGotoFirstLayer; }
    // The next tick closes every screen and queues the login screen.
    virtual void setIsGotoFirstLayer(bool flag) { m_bIsGotoFirstLayer = flag; }

    engine::Scene* getSharedScene() const { return m_pScene; }
    qorSysGameLayer* getSharedLayer() const { return m_pSysGameLayer; }

    // --- registry ---------------------------------------------------------------
    // False (first creator kept) when the name is already registered.
    bool registerLayerCreateFunc(const std::string& name, SEL_CreateLayerFunc createFunc);
    void unRegisterLayerCeateFunc(const std::string& name);
    // False when the name is not registered; an equal relation is stored once.
    bool setLayerRelation(const std::string& name, const std::string& relatedName, int kind);
    void setLayerSingle(const std::string& name, bool single);
    void pushMutex(const std::string& group, const std::string& name);
    void popMutex(const std::string& group, const std::string& name);
    // Some group holds both names (also when they are the same name).
    bool isMutex(const std::string& nameA, const std::string& nameB) const;
    // The record of a registered name, or null.
    qorLayerInfoNode* getLayerInfo(const std::string& name) const;
    // Registered names in registration order.
    std::vector<std::string> getRegisteredNames() const;
    // The members of a group in insertion order (empty for an unknown group).
    std::vector<std::string> getMutexMembers(const std::string& group) const;

    // --- opening and closing ------------------------------------------------------
    // Queued for the next tick; always true.
    bool pushLayer(const std::string& name, int zOrder, bool fade);
    void popLayer(const std::string& name, bool fade);
    bool pushLayerAtOnce(const std::string& name, int zOrder, bool fade);
    void popLayerAtOnce(const std::string& name, bool fade);
    // Stops the sound, removes every unprotected child of the root layer now and
    // queues a pop of every registered name for the next tick.
    void popAllLayer();

    // --- queries --------------------------------------------------------------------
    // The layer the name designates (the newest open instance), or null.
    engine::Layer* getLayer(const std::string& name) const;
    // The last opened screen's name, or null when none is open.
    const char* getForegroundLayerName() const;
    const std::list<std::string>& getLayerOrder() const { return m_lstLayerOrder; }
    // Open instances under the name.
    unsigned int getLayerInstanceCount(const std::string& name) const;
    unsigned int getQueuedOperatorCount() const;
    // The queued openings and closings (qorLayerOperatorRecord), oldest first.
    engine::Array* getOperatorArr() const { return m_pOperatorArr; }
    void setLayerVisable(const std::string& name, bool visible);
    int getTickTimes() const;

    // Hides every open screen the name relates to with type 2.
    void layerOperatorManuRelation(const std::string& name);

    // Opening: scale 0 -> 1.1 -> 1.0 in 0.3 s with a 0.4 s fade-in.
    void fadeIn(engine::Node* node);
    // Closing: scale to 1.1 and fade out in 0.2 s, then removal; the unused
    // textures are dropped on the next tick, once the node is gone.
    void fadeOut(engine::Node* node);
    void removeUnUseTexture();

    // Once per frame, from the root layer's tick.
    void tick();

    // Forgets every screen, registration, group and queued operation and takes
    // the screens off the root layer (tests and shutdown).
    void reset();

    qorGameMgr(const qorGameMgr&) = delete;
    qorGameMgr& operator=(const qorGameMgr&) = delete;

  private:
    qorGameMgr();
    ~qorGameMgr() override;
    void firstUse();

    void applyRecord(qorLayerOperatorRecord* record);
    void pushOperation(const std::string& name, int zOrder, bool fade);
    void popOperation(const std::string& name, bool fade);
    // Closes the newest open instance under the name; nothing when not open.
    void closeLayer(const std::string& name, bool fade);
    void fadeOutEnded(engine::Node* node);
    engine::Array* openInstances(const std::string& name) const;

    bool m_bIsGotoFirstLayer = false;
    bool m_bFirstUse = true;
    bool m_bTextureCleanUpDue = false;           // a fade-out ended
    engine::Scene* m_pScene = nullptr;           // retained
    qorSysGameLayer* m_pSysGameLayer = nullptr;  // retained
    engine::Dictionary* m_pLayerInfoDict;        // name -> qorLayerInfoNode
    engine::Dictionary* m_pLayerDict;            // name -> Array of open instances, oldest first
    std::list<std::string> m_lstLayerOrder;      // open names, oldest first
    engine::Array* m_pOperatorArr;               // of qorLayerOperatorRecord
    engine::Dictionary* m_pMutexDict;            // group -> qorStrListObj
};

// The no-argument creator of a screen class, as the registry stores it.
template <typename T>
engine::Layer* qorCreateLayer() {
    return T::create();
}

// The body of the create() of a screen class with a separate initialisation:
// constructs and initialises the screen and returns it autoreleased, or
// deletes it and returns null when the initialisation fails.
template <typename T>
T* qorNewInitedLayer() {
    T* layer = new T();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The body of the create() of a screen class whose constructor builds it whole.
template <typename T>
T* qorNewBuiltLayer() {
    T* layer = new T();
    layer->autorelease();
    return layer;
}
