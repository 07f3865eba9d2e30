// The depth records of the battle's effect nodes, which live in the map
// layer rather than under their units. The battle screen walks them once a
// frame to place the effects and drop those marked unused.
#pragma once

namespace engine {
class Array;
class Node;
struct Point;
}  // namespace engine
class qorSortNode;

class qorSortNodeMgr {
  public:
    static qorSortNodeMgr* sharedSortNodeMgr();

    // A record at the effect's current position (placed relative to the unit beforehand).
    void addNode(engine::Node* attackNode, engine::Node* myselfNode, int sortAdd);
    // The new place of every record of the effect; the next pass moves it.
    void moveTo(engine::Node* myselfNode, const engine::Point& point);
    // Mark every record of that effect, or of that unit; a null node does nothing.
    void removeByMyselfNode(engine::Node* node);
    void removeByAttackNode(engine::Node* node);
    // Drops the marked records.
    void removeAllUnused();
    // Drops every record.
    void destroy();

    // Of qorSortNode.
    virtual engine::Array* getSortNodeArr() const { return m_pSortNodeArr; }

    qorSortNodeMgr(const qorSortNodeMgr&) = delete;
    qorSortNodeMgr& operator=(const qorSortNodeMgr&) = delete;

  private:
    qorSortNodeMgr();
    virtual ~qorSortNodeMgr();

    engine::Array* m_pSortNodeArr;
};
