/*
 * Builds one task entry in two stages. Creation retains the task, sizes the entry from its goal
 * states and adds the background and buttons; loadText, run later by the owning layer, hangs the
 * name, goals and rewards under one node that can be thrown away and made again. Each button sits
 * in the entry and in the shared button list, and its tag carries task id, kind and button index,
 * from which the layer's click handler finds the task.
 */
#include "ui/task/qorAppTaskItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Task.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorUtil.h"
#include "scene/qorFntBtSpriteCreate.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/task/qorAppTaskTag.h"

namespace {

constexpr const char* kBackground = "ui/activity/n_huodong06.png";
constexpr const char* kTitlePlate = "ui/task/n_renwu2.png";
constexpr const char* kButtonNormal = "ui/n_gongyong/n_jiemian20.png";
constexpr const char* kButtonSelected = "ui/n_gongyong/n_jiemian23.png";
constexpr const char* kButtonFont = "ui/n_fnt_font/anniu1.fnt";
constexpr const char* kFontGroup = "任务";
constexpr int kRandomTaskStyle = 5;
constexpr int kButtonX = qorAppTaskItem::kWidth - 82 - 24;
const engine::Color3 kRewardColour(51, 12, 6);

// One row of text: key picks the font in the kFontGroup settings, offsetX shifts it from the left
// margin of 16 (a title at -10 starts at x 6), and title draws it on the plate instead of wrapping
// it.
struct Line {
    std::string text;
    const char* key;
    float offsetX;
    bool title;
};

// An empty face or a size of zero or less falls back to the Chinese font and 18. loadText measures
// with the same fallbacks, so change both together or lines will wrap at the wrong width. The
// anchor is the top left corner.
engine::TtfLabel* labelIn(const std::string& text, const qorFontSetting& font) {
    const char* face = font.getFontType()[0] != '\0' ? font.getFontType() : qorUtil::getFontNameChinese();
    engine::TtfLabel* label =
        engine::TtfLabel::create(text.c_str(), face, font.getFontSize() > 0 ? font.getFontSize() : 18);
    label->setColor(font.getFontColor());
    label->setAnchorPoint(engine::Point(0, 1));
    return label;
}

}  // namespace

// Fails only before a button is made, so the button list never keeps a button of a deleted entry.
// The result is autoreleased: add it to a parent or retain it.
qorAppTaskItem* qorAppTaskItem::create(const engine::ObjectCallback& onButton, qorUiVirtualMenu* buttonList,
                                       TOVRA::Task* task, bool accepted, int kind) {
    qorAppTaskItem* item = new qorAppTaskItem();
    if (!item->initWith(onButton, buttonList, task, accepted, kind)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

qorAppTaskItem::~qorAppTaskItem() {
    if (m_pTask != nullptr) m_pTask->release();
}

// Text, content size and button tags stay those of the former task: the text changes at the next
// loadText, the tags are written only in initWith.
void qorAppTaskItem::setTask(TOVRA::Task* task) {
    TOVRA::assignRetained(m_pTask, task);
}

// Two states give 0.5 x 22 + 200 = 211, five give 277; none, or a null task, gives 167 and is
// raised to 168.
engine::Size qorAppTaskItem::getItemSize(TOVRA::Task* task) {
    const int states = task != nullptr ? static_cast<int>(task->splitDescConditionState().size()) : 0;
    const float height = (states - 2 + 0.5f) * 22 + 200;
    return engine::Size(kWidth, std::max(height, 168.0f));
}

engine::Size qorAppTaskItem::getItemSize() const {
    return getItemSize(m_pTask);
}

bool qorAppTaskItem::initWith(const engine::ObjectCallback& onButton, qorUiVirtualMenu* buttonList,
                              TOVRA::Task* task, bool accepted, int kind) {
    if (task == nullptr || !initWithCallback(engine::ObjectCallback())) return false;
    setTask(task);
    const engine::Size size = getItemSize();
    if (engine::NineSliceSprite* background = KCocoUi::create9Sprite(
            kBackground, static_cast<int>(size.width), static_cast<int>(size.height), 0, 0)) {
        background->setAnchorPoint(engine::Point(0, 0));
        background->setPosition(engine::Point(0, 0));
        addChild(background, -1);
    }

    // The position in this list becomes the button index in the tag, and the layer takes any index
    // other than 0 as abandon, so travel must stay first. m_pButtons has room for two.
    std::vector<std::string> captions = {qorUtil::atu_rtStr("自动寻路")};
    if (accepted && !task->isMainTask()) captions.push_back(qorUtil::atu_rtStr("放弃任务"));
    const int id = task->getTaskId();
    if (!qorAppTaskTag::holdsTaskId(id)) {
        // Its tag would name another task.
        engine::log("task list: task %d has no room in a button tag; its entry gets no buttons", id);
        captions.clear();
    }
    const int count = static_cast<int>(captions.size());
    const float buttonHeight = KTOVRA::getImageSize(kButtonNormal).height;
    // Spreads the buttons evenly with count + 1 gaps, from the bottom up. With height 211 and two
    // buttons 60 high the gap is (211 - 120) / 3 = 30 and the centres lie at 60 and 150. With no
    // captions the divisor is still 1.
    const int gap = static_cast<int>((size.height - buttonHeight * count) / (count + 1));
    int y = static_cast<int>(gap + buttonHeight / 2);
    for (int index = 0; index < count; ++index) {
        if (index > 0) y = static_cast<int>(y + gap + buttonHeight);
        CQCommonNodeCreate factory(kButtonNormal, kButtonSelected, nullptr, 0);
        qorFntBtSpriteCreate caption(captions[static_cast<size_t>(index)].c_str(), kButtonFont);
        factory.setSurTTFCreateDelegate(&caption);
        engine::MenuItemSprite* button = CQCommonClass::qorCreateMenuItemForButton(&factory, onButton, false);
        // A button that fails leaves its slot null while a later one still raises the count, so
        // users of getButtonCount must check for null.
        if (button == nullptr) continue;
        button->setTag(qorAppTaskTag(id, kind, index).toValue());
        button->setPosition(engine::Point(kButtonX, y));
        addChild(button, 1);
        if (buttonList != nullptr) buttonList->addItem(button);
        m_pButtons[index] = button;
        m_nButtonCount = index + 1;
    }
    setContentSize(size);
    return true;
}

engine::MenuItemSprite* qorAppTaskItem::getButton(int index) const {
    return index >= 0 && index < 2 ? m_pButtons[index] : nullptr;
}

void qorAppTaskItem::loadText() {
    if (m_pTextNode != nullptr) {
        m_pTextNode->removeFromParent();
        m_pTextNode = nullptr;
    }
    // Set even when there is no task, so that the layer's per-frame loading does not come back to
    // this entry.
    m_bTextBuilt = true;
    if (m_pTask == nullptr) return;
    m_pTextNode = engine::Node::create();
    addChild(m_pTextNode, 2);

    std::vector<Line> lines;
    // The name and goals are the server's: each is cut to the one bound, and the goals are
    // no more than the bound's lines.
    const std::string name = qorServerText::cutName(m_pTask->m_strName);
    lines.push_back({m_pTask->taskStyleStr() + name, "1", -10, true});
    lines.push_back({qorUtil::atu_rtStr("【任务目标】"), "2", -7, false});
    const std::vector<std::string> goals = m_pTask->splitDescCondition();
    const std::vector<bool> states = m_pTask->splitDescConditionState();
    const bool random = m_pTask->m_nStyle == kRandomTaskStyle;
    for (size_t i = 0; i < goals.size() && i < static_cast<size_t>(qorServerText::kMaxLines); ++i) {
        // Goals and states pair by index; a goal without a state counts as unmet.
        const bool met = i < states.size() && states[i];
        const std::string goal = qorServerText::cut(goals[i]);
        lines.push_back({random ? name + goal : goal, met ? "3" : "4", 0, false});
    }
    lines.push_back({qorUtil::atu_rtStr("【任务奖励】"), "2", -7, false});

    const float x = 16;
    float y = getItemSize().height - 6;
    for (const Line& line : lines) {
        if (line.text.empty()) continue;
        const qorFontSetting font = KTOVRA::getFontSetting(kFontGroup, line.key);
        const char* face = font.getFontType()[0] != '\0' ? font.getFontType() : qorUtil::getFontNameChinese();
        const float fontSize = font.getFontSize() > 0 ? font.getFontSize() : 18;
        const float lineHeight = static_cast<int>(fontSize + 6);
        std::vector<std::string> broken;
        if (qorUtil::calcStringSize(line.text.c_str(), face, fontSize).width >= kTextWidth) {
            broken = qorUtil::calcStringLine(line.text.c_str(), face, fontSize, kTextWidth);
        }
        // Guarantees at least one piece, which broken.front() below relies on.
        if (broken.empty()) broken.push_back(line.text);
        if (line.title) {
            engine::Sprite* plate = engine::Sprite::create(kTitlePlate);
            const float plateHeight = plate != nullptr ? plate->getContentSize().height : lineHeight;
            if (plate != nullptr) {
                plate->setAnchorPoint(engine::Point(0, 1));
                plate->setPosition(engine::Point(x + line.offsetX, y));
                m_pTextNode->addChild(plate);
            }
            // Only the first piece of a long title is shown, centred on the plate: a label 24 high
            // on a plate 40 high starts 8 below the plate's top, and y then drops by 44.
            engine::TtfLabel* label = labelIn(broken.front(), font);
            label->setPosition(
                engine::Point(x + line.offsetX, y - (plateHeight - label->getContentSize().height) / 2));
            m_pTextNode->addChild(label, 1);
            y -= plateHeight + 4;
            continue;
        }
        for (const std::string& piece : broken) {
            engine::TtfLabel* label = labelIn(piece, font);
            label->setPosition(engine::Point(x + line.offsetX, y));
            m_pTextNode->addChild(label, 1);
            y -= lineHeight;
        }
    }

    KSpineJson rewards = m_pTask->toDescPrise();
    if (!rewards.empty() && rewards.getItemCount() > 0) {
        KChatJsonNode* node = KChatJsonNode::create(600, 6, 18, kRewardColour);
        node->setLayoutFlags(KChatJsonNode::kFixLineHeight | KChatJsonNode::kCenterImages);
        node->initWithJson(rewards);
        node->setAnchorPoint(engine::Point(0, 1));
        node->setPosition(engine::Point(16, y - 6));
        m_pTextNode->addChild(node, 1);
    }
    // Disposed of by hand, also when it is empty, so a return added after toDescPrise must do the
    // same.
    rewards.dispose();
}
