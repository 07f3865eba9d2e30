// A small modal dialog asking for one line of text. Its look comes from an
// own layout file: the elements named "editNode", "yesButton" and
// "exitButton" become the edit box and the two buttons, typed elements are
// drawn as they are. Yes hands the typed text to the callback and closes;
// the first answer, yes or exit, is the only one.
// While open it claims every touch that begins on the screen.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/ui/EditBoxDelegate.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KSpineJson.h"

namespace engine {
class EditBox;
}
class qorUiVirtualMenu;

class KInputDlg : public qorUiTouchLayer, public engine::EditBoxDelegate {
  public:
    using TextCallback = engine::Callback<std::string>;
    static constexpr int kYesButtonTag = 0x2000000;
    static constexpr int kMaxLength = 32;

    // Null when the layer cannot be made.
    static KInputDlg* create();
    KInputDlg();
    ~KInputDlg() override;

    int initData();
    void uninitData();
    // Reads the layout now (it is built when the dialog enters the stage); -1
    // and nothing changed when the file is missing or not JSON.
    virtual int setParam(const char* file, const TextCallback& callback);
    template <typename T, typename C>
    int setParam(const char* file, T* target, void (C::*fn)(std::string)) {
        return setParam(file, TextCallback(target, fn));
    }
    virtual void editBoxReturn(engine::EditBox* box);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void returned(engine::EditBox* box) override { editBoxReturn(box); }

    void onClickYesButton(engine::Object* sender);
    void onClickExitButton(engine::Object* sender);

    engine::EditBox* getEditBox() const { return m_pEditBox; }
    qorUiVirtualMenu* getButtonMenu() const { return m_pButtonMenu; }

  private:
    // Builds the widgets from the layout; -1 when it has none or stopped at a nameless element.
    int initUi();
    // The first answer (yes or exit) disables both buttons; false for any later one.
    bool takeAnswer();

    engine::EditBox* m_pEditBox = nullptr;        // a child
    TextCallback m_fnCallback;                    // target not retained
    qorUiVirtualMenu* m_pButtonMenu = nullptr;    // retained
    bool m_bDataReady = false;
    KSpineJson m_tLayout;                         // owned
    bool m_bHasCloseButton = false;
    bool m_bAnswered = false;
};
