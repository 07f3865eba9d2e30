// The layer a tile map is shown on, with everything that stands on the map.
// It keeps its focus (normally the role) in the middle of the screen by
// moving itself and the map's view window, converts between map space
// (origin top left, y down) and its own space (origin bottom left, y up),
// and gives every registered node a depth from its map y once a frame, so
// that what stands lower is drawn in front.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Geometry.h"
#include "qor/sptMap/IqorSptMapObjOpr.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class TtfLabel;
}  // namespace engine
class qorSptMap;

class qorAppSceneLayer : public qorUiTouchLayer, public IqorSptMapObjOpr {
  public:
    static qorAppSceneLayer* create();
    ~qorAppSceneLayer() override;

    // Replaces the map by the one of the file; without a readable file the
    // layer is left without a map. The flag is not used.
    void attachMap(const char* fileName, bool unused = false);
    void detachCurMap();
    qorSptMap* getSptMap() const { return m_pSptMap; }

    // Retains the node (null allowed) and centres it at once.
    void attachFocus(engine::Node* node);
    void detachCurFocus();
    engine::Node* getFocus() const { return m_pFocus; }

    // y converts as map pixel height - y; 0 while no map is attached.
    float msConvertToCCS_x(float x) const { return x; }
    float msConvertToCCS_y(float y) const;
    engine::Point msConvertToCCS(float x, float y) const;
    float ccsConvertToMS_x(float x) const { return x; }
    float ccsConvertToMS_y(float y) const;
    engine::Point ccsConvertToMS(float x, float y) const;

    // Adds a node at a map-space (MS) or layer-space (CC) point and registers
    // it for depth sorting with the offset. Null does nothing.
    void addNodeByMS(engine::Node* node, float x, float y, float ySortAdd);
    void addNodeByCC(engine::Node* node, float x, float y, float ySortAdd);
    // Removes the node with clean-up and its first entry, if any.
    void removeNode(engine::Node* node);
    // The new offset of the node's first entry; nothing for an unregistered node.
    void setTargetSortAdd(engine::Node* node, float ySortAdd);

    // One depth pass over the registered nodes, in registration order.
    void sortNode();
    // One centring pass of the focus.
    void makeFocusInCenter();
    // Re-centres when the focus moved since the last centring, then sorts.
    void update(float dt) override;

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;

    // Map objects handed in and out by the map.
    void pushObj(engine::Node* node) override;
    void popObj(engine::Node* node) override;

    engine::Array* getSortList() const { return m_pSortList; }
    bool isDebug() const { return m_bDebug; }
    engine::TtfLabel* getDebugLabel() const { return m_pDebugLabel; }

  private:
    qorAppSceneLayer();
    void debug_adjustTouch(engine::Touch* touch);
    int findEntry(engine::Node* node) const;

    engine::Array* m_pSortList;
    std::vector<std::pair<engine::Node*, int>> m_vDepths;  // sortNode's, kept for its capacity
    qorSptMap* m_pSptMap = nullptr;
    engine::Node* m_pFocus = nullptr;
    engine::Point m_tLastFocusPos;
    bool m_bDebug = false;
    engine::TtfLabel* m_pDebugLabel = nullptr;
    float m_fMapPixelHeight = 0;
};
