// The confirmation before a mercenary or role skill is learnt or replaced:
// the question, the item learning costs (its icon, its name and how many of
// it the bag holds) and the yes, no and close buttons, built from its own
// layout file when it enters the stage. Yes with the item in the bag (or for
// a skill that needs none) answers 2, no answers 3, close answers nothing;
// each closes the dialog, and only the first answer counts. While open it
// claims every touch that begins on the screen.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "ui/base/qorUiMenuScreenLayer.h"

namespace TOVRA {
class GameItem;
class Skill;
}  // namespace TOVRA
class AbstractData;

class KMercenarySkillSpendDialog : public qorUiMenuScreenLayer {
  public:
    using ResultCallback = engine::Callback<int>;
    static constexpr const char* kLayoutFile = "ui/yongbing/KMercenarySkillSpendDialog.ui.json";
    static constexpr int kResultYes = 2;
    static constexpr int kResultNo = 3;
    static constexpr int kYesButtonTag = 0x2000000;
    static constexpr int kIconTag = 0x1000000;

    // Null when the layer cannot be made.
    static KMercenarySkillSpendDialog* create();
    ~KMercenarySkillSpendDialog() override;

    // The question (UTF-8), the skill whose learning item is shown, and who
    // hears the answer (held until the dialog leaves the stage).
    void setParam(const std::string& text, TOVRA::Skill* skill, const ResultCallback& callback);
    template <typename T, typename C>
    void setParam(const std::string& text, TOVRA::Skill* skill, T* target, void (C::*fn)(int)) {
        setParam(text, skill, ResultCallback(target, fn));
    }

    // Retains the new skill and releases the old one.
    virtual TOVRA::Skill* getSkill() const { return m_skill; }
    virtual void setSkill(TOVRA::Skill* skill);

    // Builds the content from the layout; a layout it cannot use removes the dialog.
    void onEnter() override;
    // Lets go of the skill, the answer's target and the download callbacks.
    void onExit() override;
    // A button may close the dialog: it lives to the end of the frame.
    void touchEnded(engine::Touch* touch) override;

    void onClickYesButton(engine::Object* sender);
    void onClickNoButton(engine::Object* sender);
    // Closes without an answer.
    void onClickExitButton(engine::Object* sender);
    // The hidden buy button: the buy dialog for the learning item.
    void onClickBuyButton(engine::Object* sender);
    // A purchase: the item area shows the new count.
    void onResumeFromBuyDialog(TOVRA::GameItem* item);
    // The message box of a missing item closed; nothing follows.
    void onResumeFromInquiryBuyDialog(int answer);
    // Nothing registers it: false.
    bool onReceiveRemoteData(AbstractData* message);
    // The node of that tag under the item area shows the file.
    void onIconDownloaded(const char* fullPath, const char* path, int tag);
    // The yes button is enabled exactly when learning may go ahead.
    void updateYesButton();
    // Removes the dialog with clean-up.
    void exitActionCallback();

    engine::Node* getSpendNode() const { return m_spendNode; }
    const std::string& getText() const { return m_text; }

  private:
    KMercenarySkillSpendDialog();
    void initData();
    // -1 when the layout cannot be used.
    int initUi();
    void uninitUi();
    // The learning item's icon, name and count in the item area.
    void initSpendUi();
    // A skill is set and needs no item (a negative item id) or the bag holds one.
    bool canLearn() const;
    // The first answer (or close) disables the buttons and closes; false for a later one.
    bool takeAnswer();
    void close();

    TOVRA::Skill* m_skill = nullptr;  // retained
    ResultCallback m_callback;        // its target retained while set
    std::string m_text;
    engine::Node* m_spendNode = nullptr;  // a child
    bool m_bAnswered = false;
};
