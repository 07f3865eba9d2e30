/*
 * Shows a map with nodes standing on it, scrolls it after a focus node and orders the nodes by how
 * low they stand. Nodes added by addNodeByMS or addNodeByCC get an entry in m_pSortList, and
 * update first re-centres on a moved focus, then has sortNode turn the entries into child depths.
 * Objects handed over through pushObj become children without an entry. The conversions between
 * the two spaces rest on the map height stored by attachMap, so a map has to be attached before
 * nodes are placed.
 */
#include "scene/qorAppSceneLayer.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "qor/base/qorSetting.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorSptMap.h"
#include "scene/qorAppSceneSortNode.h"

namespace {

// Off in a release setting; else on when "showDebugInfo" begins with '1'.
bool readDebugFlag() {
    qorSetting* setting = qorSetting::sharedQorSetting();
    const char* release = setting->getValue("release");
    // atoi gives 0 for text that does not start with a number, so a value such as "yes" does not
    // count as a release setting.
    if (release != nullptr && std::atoi(release) != 0) return false;
    const char* show = setting->getValue("showDebugInfo");
    return show != nullptr && show[0] == '1';
}

}  // namespace

qorAppSceneLayer::qorAppSceneLayer() : m_tLastFocusPos(-1, -1) {
    // The created array is autoreleased, so the layer takes its own reference and gives it back in
    // the destructor.
    m_pSortList = engine::Array::createWithCapacity(32);
    m_pSortList->retain();
    m_bDebug = readDebugFlag();
}

qorAppSceneLayer::~qorAppSceneLayer() {
    // Detaching also clears the map's pointer back to this layer, so a map that outlives the layer
    // does not call into it.
    detachCurMap();
    detachCurFocus();
    m_pSortList->release();
    if (m_pDebugLabel != nullptr) m_pDebugLabel->release();
}

qorAppSceneLayer* qorAppSceneLayer::create() {
    qorAppSceneLayer* layer = new qorAppSceneLayer();
    layer->autorelease();
    return layer;
}

void qorAppSceneLayer::attachMap(const char* fileName, bool unused) {
    (void)unused;
    // The old map goes before the new one is loaded, which is why a failed load leaves the layer
    // with none.
    detachCurMap();
    qorSptMap* map = qorSptMap::create(fileName);
    if (map == nullptr) {
        engine::log("qorAppSceneLayer: no map from %s", fileName != nullptr ? fileName : "(null)");
        return;
    }
    map->setIObjOpr(this);
    map->retain();
    m_pSptMap = map;
    map->setShowColInfo(false);
    m_fMapPixelHeight = map->getMapSizeByPixel().height;
    // Map y runs down from the top edge, and that edge lies at the full map height in the layer's
    // upward y.
    map->setPosition(0, m_fMapPixelHeight);
    addChild(map, 0);
}

void qorAppSceneLayer::detachCurMap() {
    if (m_pSptMap == nullptr) return;
    // The layer's own reference keeps the map alive past its removal as a child, so its callback
    // pointer can still be cleared before the release.
    removeChild(m_pSptMap, true);
    m_pSptMap->setIObjOpr(nullptr);
    m_pSptMap->release();
    m_pSptMap = nullptr;
}

void qorAppSceneLayer::attachFocus(engine::Node* node) {
    // Retained before the old focus is released; otherwise attaching the current focus again could
    // free it in between.
    if (node != nullptr) node->retain();
    detachCurFocus();
    m_pFocus = node;
    makeFocusInCenter();
}

void qorAppSceneLayer::detachCurFocus() {
    if (m_pFocus == nullptr) return;
    m_pFocus->release();
    m_pFocus = nullptr;
}

// The same subtraction works both ways: on a map 1000 high, map y 300 becomes layer y 700, and 700
// becomes 300 again.
float qorAppSceneLayer::msConvertToCCS_y(float y) const { return m_pSptMap != nullptr ? m_fMapPixelHeight - y : 0; }

float qorAppSceneLayer::ccsConvertToMS_y(float y) const { return m_pSptMap != nullptr ? m_fMapPixelHeight - y : 0; }

engine::Point qorAppSceneLayer::msConvertToCCS(float x, float y) const {
    return engine::Point(msConvertToCCS_x(x), msConvertToCCS_y(y));
}

engine::Point qorAppSceneLayer::ccsConvertToMS(float x, float y) const {
    return engine::Point(ccsConvertToMS_x(x), ccsConvertToMS_y(y));
}

void qorAppSceneLayer::addNodeByMS(engine::Node* node, float x, float y, float ySortAdd) {
    if (node == nullptr) return;
    node->setPosition(msConvertToCCS(x, y));
    // This first depth leaves ySortAdd out; the next sortNode replaces it with the full value.
    addChild(node, static_cast<int>(y));
    qorAppSceneSortNode* entry = qorAppSceneSortNode::create();
    entry->initWithNode(node, ySortAdd);
    m_pSortList->addObject(entry);
}

void qorAppSceneLayer::addNodeByCC(engine::Node* node, float x, float y, float ySortAdd) {
    // Goes through map space, and addNodeByMS converts back, so a given y survives only while a
    // map is attached; without one it becomes 0.
    addNodeByMS(node, x, ccsConvertToMS_y(y), ySortAdd);
}

int qorAppSceneLayer::findEntry(engine::Node* node) const {
    for (unsigned int i = 0; i < m_pSortList->count(); ++i) {
        auto* entry = static_cast<qorAppSceneSortNode*>(m_pSortList->objectAtIndex(i));
        if (entry->getAttachNode() == node) return static_cast<int>(i);
    }
    return -1;
}

void qorAppSceneLayer::removeNode(engine::Node* node) {
    if (node == nullptr) return;
    node->removeFromParentAndCleanup(true);
    // The entry's reference keeps a registered node alive after it has left its parent. Removing
    // the entry may free the node, so this comes last.
    int index = findEntry(node);
    if (index >= 0) m_pSortList->removeObjectAtIndex(static_cast<unsigned int>(index));
}

void qorAppSceneLayer::setTargetSortAdd(engine::Node* node, float ySortAdd) {
    int index = findEntry(node);
    if (index < 0) return;
    static_cast<qorAppSceneSortNode*>(m_pSortList->objectAtIndex(static_cast<unsigned int>(index)))
        ->setYSortAdd(ySortAdd);
}

void qorAppSceneLayer::sortNode() {
    // Every unit's depth first, then the children sorted once; the list keeps its room from frame
    // to frame.
    std::vector<std::pair<engine::Node*, int>>& depths = m_vDepths;
    depths.clear();
    depths.reserve(m_pSortList->count());
    for (engine::Object* object : m_pSortList->objects()) {
        auto* entry = static_cast<qorAppSceneSortNode*>(object);
        engine::Node* node = entry->getAttachNode();
        // A node taken out of the layer by other means keeps its entry until removeNode.
        if (node == nullptr || node->getParent() != this) continue;
        // On a map 1000 high, a node at layer y 400 with offset 20 gets depth 600 + 20 = 620, and
        // one at layer y 300 without offset gets 700 and is drawn in front. The cast drops
        // fractions, so nodes less than a pixel apart can share a depth.
        depths.emplace_back(node,
                            static_cast<int>(entry->getYSortAdd() + ccsConvertToMS_y(node->getPositionY())));
    }
    reorderChildren(depths);
    sortAllChildren();
}

// Puts the focus mid-window unless that would show space beyond the map's edge; there the layer
// stops and the focus moves off centre. With a window 800 wide and a map 2000 wide, focus x 1000
// gives layerX 400 - 1000 = -600, x 100 gives 0, and x 1800 gives 800 - 2000 = -1200. A focus
// outside the map is also pulled back to its edge.
void qorAppSceneLayer::makeFocusInCenter() {
    if (m_pFocus == nullptr || m_pSptMap == nullptr) return;
    const engine::Size win = qorUtil::getWinSize();
    const engine::Size map = m_pSptMap->getMapSizeByPixel();
    const engine::Point p = m_pFocus->getPosition();
    const engine::Point half(win.width / 2, win.height / 2);

    float layerX;
    if (p.x < half.x) {
        if (p.x < 0) m_pFocus->setPositionX(0);
        layerX = 0;
    } else if (p.x > map.width - half.x) {
        if (p.x > map.width) m_pFocus->setPositionX(map.width);
        layerX = win.width - map.width;
    } else {
        layerX = half.x - p.x;
    }
    float layerY;
    if (p.y > map.height - half.y) {
        if (p.y > map.height) m_pFocus->setPositionY(map.height);
        layerY = win.height - map.height;
    } else if (p.y < half.y) {
        if (p.y < 0) m_pFocus->setPositionY(0);
        layerY = 0;
    } else {
        layerY = half.y - p.y;
    }
    setPosition(layerX, layerY);
    // Passes the window's top left corner in map space. With a window 800 by 480, a map 1000 high
    // and the layer at (-600, -260), that is (600, 1000 - 740) = (600, 260).
    m_pSptMap->moveMapTo(-layerX, map.height - (win.height - layerY));
}

void qorAppSceneLayer::update(float dt) {
    (void)dt;
    if (m_pFocus != nullptr && m_pSptMap != nullptr) {
        const engine::Point& p = m_pFocus->getPosition();
        if (p.x != m_tLastFocusPos.x || p.y != m_tLastFocusPos.y) {
            makeFocusInCenter();
            // Read again after the centring, which may have pulled the focus back onto the map.
            m_tLastFocusPos = m_pFocus->getPosition();
        }
    }
    // Runs even when the focus stands still, since other nodes may have moved.
    sortNode();
}

void qorAppSceneLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    setTouchEnabled(true, false);
    // Made on the first entry only; the retained label is kept for later entries.
    if (m_bDebug && m_pDebugLabel == nullptr) {
        m_pDebugLabel = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 30);
        if (m_pDebugLabel != nullptr) {
            m_pDebugLabel->retain();
            addChild(m_pDebugLabel, 2);
        }
    }
}

void qorAppSceneLayer::onExit() { qorUiTouchLayer::onExit(); }

bool qorAppSceneLayer::touchBegan(engine::Touch* touch) {
    debug_adjustTouch(touch);
    return true;
}

void qorAppSceneLayer::touchMoved(engine::Touch* touch) { debug_adjustTouch(touch); }

void qorAppSceneLayer::debug_adjustTouch(engine::Touch* touch) {
    if (!m_bDebug || m_pDebugLabel == nullptr || touch == nullptr) return;
    const engine::Point point = convertTouchToNodeSpace(touch);
    m_pDebugLabel->setPosition(point);
    // Shows the touch in map coordinates: on a map 1000 high, a touch at layer (250.7, 400) reads
    // "(250, 600)".
    const engine::Point map = ccsConvertToMS(point.x, point.y);
    char text[48];
    std::snprintf(text, sizeof(text), "(%d, %d)", static_cast<int>(map.x), static_cast<int>(map.y));
    m_pDebugLabel->setString(text);
}

void qorAppSceneLayer::pushObj(engine::Node* node) {
    if (node == nullptr) return;
    // The node arrives with a map-space position. Its y must serve as the depth before the next
    // line overwrites it with the layer position: map y 300 on a map 1000 high gives depth 300 and
    // layer y 700.
    addChild(node, static_cast<int>(node->getPositionY()));
    node->setPosition(msConvertToCCS_x(node->getPositionX()), msConvertToCCS_y(node->getPositionY()));
}

void qorAppSceneLayer::popObj(engine::Node* node) {
    if (node == nullptr) return;
    // The sort list is left alone; sortNode skips the entry of a node that is no longer a child.
    removeChild(node, true);
}
