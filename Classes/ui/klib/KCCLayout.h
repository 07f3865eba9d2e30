// The widget-tree layout loader: reads a layout file (a tree of widget
// objects with a class name, options and children) and builds engine nodes
// from it. The screen that loads the file is asked first for every widget and
// may build it itself; what it leaves is built by class name. Screens then
// reach the built nodes by the names the file gives them.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"
#include "ui/klib/KSpineJson.h"

namespace engine {
class Node;
}

// What a screen built from a layout file answers for each widget before the
// loader builds it.
class KCCLayoutDelegate {
  public:
    // A node becomes the widget's node (the loader applies none of its options
    // to it); null lets the loader build it. descend arrives true; clearing it
    // keeps the loader from building the widget's children.
    virtual engine::Node* createNodeWithJson(KSpineJson& widget, bool& descend) = 0;

  protected:
    ~KCCLayoutDelegate() = default;
};

class KCCLayout {
  public:
    KCCLayout() = default;
    KCCLayout(const KCCLayout&) = delete;
    KCCLayout& operator=(const KCCLayout&) = delete;
    // Frees the loaded tree.
    virtual ~KCCLayout();

    // Frees the current tree and parses the file; 0 on success, -1 on failure.
    int loadFile(const char* path);
    void setDelegate(KCCLayoutDelegate* delegate) { m_pDelegate = delegate; }
    KCCLayoutDelegate* getDelegate() const { return m_pDelegate; }
    // The root widget ("widgetTree") of the loaded file with its subtree; null
    // without a tree or a root widget.
    engine::Node* createLayout();
    // loadFile, then the delegate and createLayout; null (the delegate left as
    // it was) when the file does not load.
    engine::Node* createLayoutWithFile(const char* path, KCCLayoutDelegate* delegate);
    // One widget and, unless its delegate said otherwise, its children, each
    // placed from this node's anchor point; null for an empty widget or one
    // that neither the delegate nor its class name builds.
    engine::Node* createNode(KSpineJson& widget);

    // ---- Building one widget by class name, without its children ----
    static engine::Node* createWithJson(KSpineJson& widget);
    // The empty node of the class with the widget's options applied.
    static engine::Node* createImageWithJson(KSpineJson& widget);
    static engine::Node* createLabelWithJson(KSpineJson& widget);
    static engine::Node* createLabelBMFontWithJson(KSpineJson& widget);
    static engine::Node* createLabelAtlasWithJson(KSpineJson& widget);
    static engine::Node* createButtonWithJson(KSpineJson& widget);
    static engine::Node* createScrollViewWithJson(KSpineJson& widget);
    static engine::Node* createListViewWithJson(KSpineJson& widget);
    static engine::Node* createLoadingBarWithJson(KSpineJson& widget);
    static engine::Node* createNodeWithJson(KSpineJson& widget);
    static engine::Node* createCheckBoxWithJson(KSpineJson& widget);

    // ---- Applying options: the class options, then the common ones; -1 and
    // nothing applied for a node of another class or a missing required path.
    // A picture or font that does not load, or an atlas item size of 0, leaves
    // the node empty but placed (-1); a loading bar whose picture does not load
    // is left unplaced. ----
    // Position, anchor, size (unless "ignoreSize"), scale, rotation, tag, z
    // order, visibility and the name as a string user object (when the node
    // has none); -1 for a null node or empty options.
    static int initNodeWithJson(engine::Node* node, const KSpineJson& options);
    static int initImageWithJson(engine::Node* node, const KSpineJson& options);
    static int initScale9WithJson(engine::Node* node, const KSpineJson& options);
    static int initLabelWithJson(engine::Node* node, const KSpineJson& options);
    static int initLabelBMFontWithJson(engine::Node* node, const KSpineJson& options);
    static int initLabelAtlasWithJson(engine::Node* node, const KSpineJson& options);
    static int initButtonWithJson(engine::Node* node, const KSpineJson& options);
    static int initScrollViewWithJson(engine::Node* node, const KSpineJson& options);
    static int initListViewWithJson(engine::Node* node, const KSpineJson& options);
    static int initLoadingBarWithJson(engine::Node* node, const KSpineJson& options);
    static int initCheckBoxWithJson(engine::Node* node, const KSpineJson& options);

    // "fileNameData"."path", or null.
    static const char* getFileNameFromOption(const KSpineJson& options);
    // "colorR", "colorG", "colorB" / "textColorR", "textColorG", "textColorB" (0 each).
    static void getColorFromOption(const KSpineJson& options, engine::Color3& colour);
    static void getTextColorFromOption(const KSpineJson& options, engine::Color3& colour);
    // Breadth first from root (included): the first node whose user object is
    // a string equal to name; null when none.
    static engine::Node* findNodeByName(engine::Node* root, const char* name);
    // A screen built from a layout: the screen placed at the window's centre
    // and the layout of the file, built with the delegate, added as its child;
    // null (nothing added) when the file does not build.
    static engine::Node* addCentredLayout(engine::Node* screen, const char* path,
                                          KCCLayoutDelegate* delegate);

  private:
    KSpineJson m_tTree;                        // owned
    KCCLayoutDelegate* m_pDelegate = nullptr;  // not owned
};
