// One adventure task as the task list gives it, and the card that shows it on
// the adventure hall's task page: the quality number, the task type's picture
// with the award multiplier's badge, two text lines in the quality's colour
// and the button of the next step (accept, finish now for diamonds, take the
// award). A running task counts down on its card and turns finished by itself
// when its time is up.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class BitmapFontLabel;
class MenuItemSprite;
class Object;
class TtfLabel;
}  // namespace engine

struct _GuildMaoXianTaskDesc {
    int typeId = 0;  // 1 to 6: the picture and the number's font
    int taskId = 0;
    std::string taskName;
    signed char qualityType = 0;  // 1 to 5: the number shown and the lines' colour
    int multiple = 0;             // 2 to 5 show a badge
    signed char state = 0;        // 0 offered, 1 running, 2 finished
    int finishTime = 0;           // seconds a running task still needs from the filling
    int contribute = 0;
    signed char rewardType = 0;  // 1 experience, 2 training points, 3 faith
    int rewardValue = 0;
    int finishToken = 0;  // diamonds of finishing at once
};

class xpGuildMaoXianTaskDesc : public engine::Node {
  public:
    static constexpr int kStateOffered = 0;
    static constexpr int kStateRunning = 1;
    static constexpr int kStateFinished = 2;

    // The card at position 0 to 3 of the page, empty until filled; null when it cannot be made.
    static xpGuildMaoXianTaskDesc* create(int index);
    // Forgets itself as the listener of its finish-now question.
    ~xpGuildMaoXianTaskDesc() override;

    // The card made anew from a copy of the task. A type, quality or award
    // kind outside its table leaves its piece out: no picture and no number,
    // white lines, no award name.
    void initCommon(const _GuildMaoXianTaskDesc& task);

    void onEnter() override;
    void onExit() override;
    // A running task's countdown on line 2; at 0 the card shows the task finished.
    void update(float dt) override;

    // By the task's state: accept it, ask before finishing it for diamonds, take its award.
    void onClickItem(engine::Object* sender);
    // 2 (OK) finishes the task now.
    void onConfirmLiJiWanCheng(int result);

    int getIndex() const { return m_nIndex; }
    const _GuildMaoXianTaskDesc& getTask() const { return m_taskDesc; }
    int getRemainTime() const { return m_nRemainTime; }
    engine::BitmapFontLabel* getQualityLabel() const { return m_pQualityLabel; }
    engine::TtfLabel* getLine1Label() const { return m_pLine1Label; }
    engine::TtfLabel* getLine2Label() const { return m_pLine2Label; }
    // The action button; null before the first filling.
    engine::MenuItemSprite* getButton() const { return m_pButton; }

  private:
    explicit xpGuildMaoXianTaskDesc(int index) : m_nIndex(index) {}

    int m_nIndex;
    engine::BitmapFontLabel* m_pQualityLabel = nullptr;  // a descendant
    engine::TtfLabel* m_pLine1Label = nullptr;           // a descendant
    engine::TtfLabel* m_pLine2Label = nullptr;           // a descendant
    engine::MenuItemSprite* m_pButton = nullptr;         // a descendant
    _GuildMaoXianTaskDesc m_taskDesc;
    int m_nDuration = 0;
    int m_nRemainTime = 0;
    double m_dFillTime = 0;
    int m_nAskedTaskId = 0;  // the task of the last finish-now question
};
