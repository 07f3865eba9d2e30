// The error display layer above every screen: each frame it shows the next
// queued floating text and the next queued message box of the notice
// manager, and it carries the counted busy spinner.
#pragma once

#include "engine/scene/Layer.h"

class CQNotifyMsg;
class uiCircleLoading;

class ErrShowLayer : public engine::Layer {
  public:
    static ErrShowLayer* create();
    ErrShowLayer();
    // Releases both notices and the spinner.
    ~ErrShowLayer() override;

    // Schedule the update and register with the notice manager; onExit undoes both.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual bool getStringOnlyDoneMsg() const { return m_bStringOnlyDoneMsg; }
    virtual void setStringOnlyDoneMsg(bool done) { m_bStringOnlyDoneMsg = done; }
    virtual bool getMessageBoxDoneMsg() const { return m_bMessageBoxDoneMsg; }
    virtual void setMessageBoxDoneMsg(bool done) { m_bMessageBoxDoneMsg = done; }
    virtual CQNotifyMsg* getNotifyMsgString() const { return m_pNotifyMsgString; }
    // Retains the new notice and releases the old one.
    virtual void setNotifyMsgString(CQNotifyMsg* msg);
    virtual CQNotifyMsg* getNotifyMsgBox() const { return m_pNotifyMsgBox; }
    virtual void setNotifyMsgBox(CQNotifyMsg* msg);
    virtual bool getErrShowLayerIng() const { return m_bErrShowLayerIng; }
    virtual void setErrShowLayerIng(bool showing) { m_bErrShowLayerIng = showing; }

    // The busy spinner: one more wait / one wait less / none left.
    void showCircleLoading();
    void closeCircleLoading();
    void closeAllCircleLoading();
    // The spinner, once created; null before.
    uiCircleLoading* getCircleLoading() const { return m_pCircleLoading; }

    // Takes the message box on show off the layer without an answer; the next one may show.
    void takeDownMessageBox();

    // The notices on screen forget this listener; queued ones keep it.
    void cancleCurrentListen(engine::Object* listener);

    // The floating text has faded out.
    void onMsgStringDoneCallBack();
    // The box's answer: 1 OK, 2 cancel, 4 close.
    void onMsgBoxDoneCallback(int button);

    static constexpr int kZOrder = 127999;
    static constexpr int kStringTag = 16;

  private:
    void updateShowTypeOnly();
    void updateMessageBox();
    // The spinner timed out by itself while the layer still counted it as up.
    void onCircleLoadingOverTime();

    bool m_bStringOnlyDoneMsg = true;
    bool m_bMessageBoxDoneMsg = true;
    CQNotifyMsg* m_pNotifyMsgString = nullptr;    // retained
    CQNotifyMsg* m_pNotifyMsgBox = nullptr;       // retained
    uiCircleLoading* m_pCircleLoading = nullptr;  // retained
    bool m_bErrShowLayerIng = false;
};
