// Builders of nodes from the game's own ".ui.json" layout files, searches of
// node trees by tag or tag type, touch tests, the nine-slice factory of the K
// screens and two debug aids. A node's layout tag is type << 24 | index.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Geometry.h"
#include "ui/klib/KSpineJson.h"

namespace engine {
class DrawNode;
class Node;
class NineSliceSprite;
class TtfLabel;
}  // namespace engine
class qorUiVirtualMenu;

class KCocoUi {
  public:
    // The outline node drawNodeBoxBase adds carries this tag.
    static constexpr int kBoxTag = static_cast<int>(0x80000000u);

    // The parsed file, owned by the caller (dispose it); empty when missing or not JSON.
    static KSpineJson createJsonWithFile(const char* path);
    // Position, anchor, size (both non-zero) and layout tag; -1 for a null argument.
    static int initNodeByJson(engine::Node* node, const KSpineJson& element);
    // "sprite", "label", "9sprite" or "qorMessageBoxBg"; null otherwise.
    static engine::Node* createStaticTypeNodeByJson(const char* typeName, const KSpineJson& element);

    static engine::Node* createSpriteByJson(const KSpineJson& element);
    static engine::Node* createLabelByJson(const KSpineJson& element);
    static engine::Node* createLabelAtlasByJson(const KSpineJson& element);
    static engine::Node* createLabelBMFontByJson(const KSpineJson& element);
    static engine::Node* createLabelTTFByJson(const KSpineJson& element);
    static engine::Node* create9SpriteByJson(const KSpineJson& element);
    static engine::Node* createQorMessageBoxBgByJson(const KSpineJson& element);
    static engine::Node* createNodeByJson(const KSpineJson& element);
    static engine::Node* createCQCButtonByJson(const KSpineJson& element,
                                               const engine::ObjectCallback& callback);
    static engine::Node* createQorRadioButton(const KSpineJson& element,
                                              const engine::ObjectCallback& callback);

    // Insets of rx, ry (below 1: a quarter of the picture), stretched to
    // width x height (below 1: the picture's); null when the picture does not load.
    static engine::NineSliceSprite* create9Sprite(const char* file, int width, int height, int rx, int ry);

    // The first node with the tag, the root included; null when none.
    static engine::Node* findNodeByTag(engine::Node* root, int tag, bool depthFirst);
    static engine::Node* findNodeByTagBreadthFirst(engine::Node* root, int tag);
    static engine::Node* findNodeByTagDepthFirst(engine::Node* root, int tag);
    // Appends, breadth first, every node whose tag >> 24 equals the type.
    static void findNodesByType(engine::Node* root, int type, std::vector<engine::Node*>& nodes);
    // Drops from the menu the items tagged like the nodes of that type.
    static void removeItemsByTypeFromQorVirtualMenu(engine::Node* root, int type, qorUiVirtualMenu* menu);

    // Visible itself and holding the point in its content rectangle, edges included.
    static bool isNodeTouched(const engine::Point& worldPoint, engine::Node* node);
    static void addChildrenOffset(engine::Node* node, const engine::Point& offset);

    // Debug outlines: tag -1 every node, 0 nodes with a layout type, else that tag.
    static void drawNodeBox(engine::Node* node, int tag, bool recursive);
    static void drawNodeBoxBase(engine::Node* node, int radius);

    // Key-state record of two tables of 256 bytes.
    class KKKey {
      public:
        KKKey();
        virtual ~KKKey() = default;
        unsigned char getKey(int code) const;
        virtual void update() {}

      private:
        unsigned char m_aKeys[256];
        unsigned char m_aLastKeys[256];
    };

    // Layout inspector: outlines and reports a rectangle given by two world points.
    class KKAssit {
      public:
        KKAssit() = default;
        virtual ~KKAssit();
        int initData(bool reset);
        void uninitData();
        void attachNode(engine::Node* node);
        void drawBox();
        void showBoxInfo();
        virtual void update() {}
        virtual void updateTouchPoint() {}
        virtual void updateAttachNode(engine::Node* node) { (void)node; }
        void setPoints(const engine::Point& first, const engine::Point& second) {
            m_tPoint1 = first;
            m_tPoint2 = second;
        }
        engine::DrawNode* getDrawNode() const { return m_pDrawNode; }
        engine::TtfLabel* getLabel() const { return m_pLabel; }
        engine::Node* getRoot() const { return m_pRoot; }

      private:
        // left, bottom, right, top of the two points in the node's space.
        void rectIn(engine::Node* node, float& left, float& bottom, float& right, float& top) const;

        engine::Node* m_pAttachNode = nullptr;  // not held
        engine::Node* m_pRoot = nullptr;        // not held
        engine::DrawNode* m_pDrawNode = nullptr;
        engine::TtfLabel* m_pLabel = nullptr;
        engine::Point m_tPoint1;
        engine::Point m_tPoint2;
    };
};
