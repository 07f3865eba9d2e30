// The feature prompt. The queue prompt (type 0) lives on the shared root
// layer above every screen: it queues the server's suggestions (20/122) and
// shows them one at a time at the lower right, each for 0.8 s in, 3 s held
// and 0.8 s out, with an enter-now button that opens the suggested screen,
// only while nothing more important is on screen. The menu marker (type 2,
// held by xpTipToTargetManagement) is the item the function icon menu shows
// among its icons; the same message sets or clears it. Nothing of this runs
// in review mode.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
}
class AbstractData;
class OPERATION_TipTo;
class qorUiVirtualMenu;

// One prompt: the message's target, text, icon id and kind, and the node that
// receives the icon picture once its file is there.
class xpTipToDesc : public engine::Object {
  public:
    // An empty record with an empty icon node, autoreleased.
    static xpTipToDesc* create();
    // Cancels the pending icon request and releases the icon node.
    ~xpTipToDesc() override;

    // Copies the message's fields and asks for the icon file.
    void initDesc(OPERATION_TipTo* message);
    // The icon file is there: a sprite of it, anchored at (0, 0), goes into the
    // icon node, which takes its size. A failed download changes nothing.
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int iconId);

    signed char getTarget() const { return m_cTarget; }
    const std::string& getMessage() const { return m_strMessage; }
    int getIconId() const { return m_nIconId; }
    signed char getKind() const { return m_cKind; }
    engine::Node* getIconNode() const { return m_pIconNode; }

  private:
    xpTipToDesc();

    signed char m_cTarget = 0;
    std::string m_strMessage;
    int m_nIconId = 0;
    signed char m_cKind = 0;
    engine::Node* m_pIconNode;  // retained
};

class xpTipTo : public qorUiTouchLayer {
  public:
    static constexpr int kQueueType = 0;
    static constexpr int kMarkerType = 2;
    static constexpr int kMainType = 20;
    static constexpr int kSubType = 122;
    static constexpr int kPanelTag = 0;
    static constexpr int kButtonTag = 1;
    static constexpr int kPanelWidth = 202;
    static constexpr int kPanelHeight = 208;
    static constexpr int kTouchPriority = -132;

    // Registers the message handler (main type 20, priority 0), then builds
    // the layer; autoreleased, or null when the initialisation fails.
    static xpTipTo* create();
    // Unregisters the handler.
    ~xpTipTo() override;

    virtual int getType() const { return m_nType; }
    virtual void setType(int type) { m_nType = type; }

    // True when the message was consumed (see the class comment).
    bool handleSegmentFunc(AbstractData* message);
    // Appends a prompt to the queue; the count grows by one.
    void addTipTo(OPERATION_TipTo* message);
    void addTipTo(xpTipToDesc* record);

    // Shows the record in a new panel and fades it in.
    void setTipToNode(xpTipToDesc* record);
    void appearAction();
    void disappearAction();
    // Closes the panel; the count drops by one, not below 0.
    void nextNode();
    // The marker's look from a marker message.
    void setTargetTipTo(OPERATION_TipTo* message);
    // The enter-now button: opens the current record's target.
    void onTagItem(engine::Object* sender);

    // The queue prompt's per-frame step: shows the next prompt when nothing blocks.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // Targeted at priority -132, not swallowing; claimed only while a prompt shows.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    engine::Array* getQueue() const { return m_pQueue; }
    int getCount() const { return m_nCount; }
    xpTipToDesc* getCurrentDesc() const { return m_pCurDesc; }
    qorUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }

    // A prompt panel is on show.
    static bool m_bShowing;

  private:
    xpTipTo() = default;
    void initData();
    void setCurrentDesc(xpTipToDesc* record);

    int m_nType = kQueueType;
    qorUiVirtualMenu* m_pVirtualMenu = nullptr;  // retained
    engine::Array* m_pQueue = nullptr;           // retained, oldest first
    int m_nCount = 0;
    xpTipToDesc* m_pCurDesc = nullptr;  // retained
};
