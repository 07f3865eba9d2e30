/*
 * Draws one of three pages into a single clipped scroll layer: the notice with its links, an
 * entry's task rows, or the gift-code page. Each page builder first calls clearPage, then stacks
 * its blocks downwards with a running y, and finally lets the scroll layer measure the result. On
 * the task page the player task id ties things together: it is the button's tag, by which a claim
 * finds its record and a status push finds its button. Touches arrive here and are passed on to
 * two virtual menus, one for reward cells and one for buttons, so that a drag can be told from a
 * tap.
 */
#include "ui/activity/xpActivityContent.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "DAILYTASK.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/GameItem.h"
#include "platform/WUtil.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/xpActivity.h"
#include "ui/activity/xpActivityEnterCode.h"
#include "ui/activity/xpActivityTaskDesc.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpBeiBaoGeDes.h"

namespace {

const engine::Color3 kPaleText(232, 230, 211);
const engine::Color3 kLinkColour(150, 0, 0);
constexpr float kLinkRim = 1.5f;
const engine::Color3 kHeadColour(255, 217, 64);
const engine::Color3 kColumnColour(255, 153, 0);
const engine::Color3 kBlack(0, 0, 0);
// Distances on the page: kLeft and kIndent are left edges for text, kGap is the space left under a
// bar, a row or a text block of the task page.
constexpr float kLeft = 14;
constexpr float kIndent = 35;
constexpr float kGap = 8;

// Clamps before narrowing to short, so a large amount stays at the limit instead of wrapping:
// 40000 becomes 32767, where a bare cast would give -25536.
short countOf(int count) {
    return static_cast<short>(std::clamp(count, -32768, 32767));
}

// Entries [from, from + n) of the array, as far as it reaches.
template <typename T>
DynArray<T> slice(const DynArray<T>& all, int from, int n) {
    // The result may be shorter than n and is never padded. With 5 entries, from 3 and n 4, end is
    // 5 and entries 3 and 4 are copied; with from 6 the difference is -1 and the result is empty.
    // Slices of parallel arrays can therefore differ in length.
    const int end = std::min(all.length(), from + n);
    const int length = std::max(0, end - from);
    DynArray<T> out(length);
    for (int i = 0; i < length; ++i) out[i] = all[from + i];
    return out;
}

// Reads one entry, or gives the fallback when the index lies outside the array, so a reply with a
// short array still yields a usable record.
template <typename T>
T at(const DynArray<T>& all, int i, T fallback) {
    return i >= 0 && i < all.length() ? all[i] : fallback;
}

// Only web addresses go to the shell's browser: the addresses come from the server.
bool isWebAddress(const std::string& url) {
    std::string head = url.substr(0, 8);
    // The parameter is unsigned char because tolower is undefined for the negative values a plain
    // char can hold, for example from UTF-8 text.
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

}  // namespace

xpActivityContent* xpActivityContent::create() {
    xpActivityContent* content = new xpActivityContent();
    if (!content->initContent()) {
        delete content;
        return nullptr;
    }
    content->autorelease();
    return content;
}

bool xpActivityContent::initContent() {
    if (!init()) return false;
    setTouchEnabled(true, false);
    // The two menus and the two arrays are not children of any node, so they are retained here and
    // released in the destructor. The scroll layer needs no retain, because addChild keeps it.
    m_pCellMenu = xpUiVirtualMenu::create();
    m_pCellMenu->retain();
    m_pButtonMenu = xpUiVirtualMenu::create();
    m_pButtonMenu->setVirtualMenuTag(xpUiVirtualMenu::kModeButton);
    m_pButtonMenu->retain();
    m_pTaskDescs = engine::Array::create();
    m_pTaskDescs->retain();
    m_pButtons = engine::Array::create();
    m_pButtons->retain();

    m_pScrollLayer = qorUiScrollLayer::create();
    m_pScrollLayer->setTouchEnabled(true, false);
    m_pScrollLayer->setPosition(352, 5);
    m_pScrollLayer->setClipPosition(engine::Point(0, 0));
    m_pScrollLayer->setClipContentSize(engine::Size(kClipWidth, kClipHeight));
    m_pScrollLayer->setScrollType(0);
    addChild(m_pScrollLayer);
    return true;
}

// The pointers are checked because create deletes the object when initContent gives up before
// making them.
xpActivityContent::~xpActivityContent() {
    if (m_pCellMenu != nullptr) m_pCellMenu->release();
    if (m_pButtonMenu != nullptr) m_pButtonMenu->release();
    if (m_pTaskDescs != nullptr) m_pTaskDescs->release();
    if (m_pButtons != nullptr) m_pButtons->release();
}

// Must run before a page is built, or the rows and buttons of the previous one would remain.
// Resetting the entry id makes later status pushes for the old entry miss, and m_pTodayButton is
// cleared because the button it points to is being dropped.
void xpActivityContent::clearPage() {
    m_pButtons->removeAllObjects();
    m_pTaskDescs->removeAllObjects();
    m_pScrollLayer->removeAllChildrenWithCleanup(true);
    m_nShownEntryId = -1;
    m_pTodayButton = nullptr;
}

// Places a text block with its top at y and moves y below it for the next block. With y at 400, a
// block 60 high and a gap of 20, the caller goes on at 320.
void xpActivityContent::addText(const std::string& text, int width, float x, float& y, const engine::Color3& colour,
                                float gap) {
    qorHyperTextLayer* block =
        qorHyperTextLayer::create(text.c_str(), width, qorUtil::getFontNameChinese(), 18, false);
    block->setTextColor(colour);
    block->setPosition(x, y);
    m_pScrollLayer->addChild(block);
    const engine::Size size = block->getContentSize();
    // The sign of the reported height is dropped, so the step down is right for either sign. The
    // block is then given a negative height, matching the way it hangs below its position.
    const float h = std::fabs(size.height);
    block->setContentSize(engine::Size(size.width, -h));
    y = y - h - gap;
}

// ---- the notice page ----------------------------------------------------------

void xpActivityContent::gDAILYTASK_SendPublicNoticeUrl(DAILYTASK_SendPublicNoticeUrl* notice) {
    if (notice == nullptr) return;
    clearPage();
    float y = kClipHeight - 8;
    addText(notice->getContent(), static_cast<int>(kClipWidth - 60), 30, y, kPaleText, 20);
    // The addresses are kept in a member because a click comes long after this reply has been
    // handled; the texts are needed only while the labels are made.
    m_tNoticeUrls = notice->getUrl();
    const DynArray<std::string> texts = notice->getText();
    for (int i = 0; i < texts.length(); ++i) {
        engine::TtfLabel* label = engine::TtfLabel::create(texts[i].c_str(), qorUtil::getFontNameChinese(), 18);
        if (label == nullptr) continue;
        // The dark red of a link alone would sink into the page's dark backdrop: a rim of the
        // page's pale text colour keeps its letters readable (drawn into the text, so that no
        // tint darkens the rim with the letters).
        label->setFontFillColor(kLinkColour);
        label->enableStroke(kPaleText, kLinkRim);
        engine::MenuItemLabel* item =
            engine::MenuItemLabel::create(label, this, &xpActivityContent::onClickPublicNoticeUrl);
        item->setAnchorPoint(engine::Point(0, 0));
        item->setPosition(0, 0);
        // The tag is the link's index in m_tNoticeUrls. It comes from the loop, not from a count
        // of links made, so if the label for text 1 fails, texts 0 and 2 still open addresses 0
        // and 2.
        item->setTag(i);
        engine::Menu* menu = engine::Menu::create();
        menu->addChild(item);
        // As big as its link, so that the page is measured by what it shows.
        menu->setContentSize(item->getContentSize());
        menu->setPosition(30, y);
        m_pScrollLayer->addChild(menu);
        y = y - item->getContentSize().height - 20;
    }
    // Measuring has to come after the last block is added, since it works from the children
    // present.
    m_pScrollLayer->autoCalContentSize();
}

void xpActivityContent::onClickPublicNoticeUrl(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    const int i = item->getTag();
    // The reply may hold fewer addresses than texts. With three texts and two addresses, the third
    // link has tag 2 and a click on it does nothing.
    if (i < 0 || i >= m_tNoticeUrls.length()) return;
    const std::string url = m_tNoticeUrls[i];
    if (!isWebAddress(url)) {
        engine::log("xpActivityContent: link %d is not a web address; not opened", i);
        return;
    }
    WUtil::openURL(url.c_str());
}

// ---- the task page --------------------------------------------------------------

void xpActivityContent::addSection(const char* title, float& y) {
    // Without the bar image the whole heading is left out and y stays where it was, so the next
    // block closes the gap.
    engine::Sprite* bar = engine::Sprite::create(kHeadImage);
    if (bar == nullptr) return;
    bar->setAnchorPoint(engine::Point(0, 1));
    bar->setPosition(0, y);
    m_pScrollLayer->addChild(bar);
    const float h = bar->getContentSize().height;
    KTOVRA::addLabel(bar, qorUtil::atu_rtBuf(title), qorUtil::getFontNameChinese(), 22, kHeadColour,
                     engine::Point(0, 0.5f), engine::Point(kLeft, h / 2));
    y = y - h - kGap;
}

// Makes one of two buttons: the one for today only tells the player that the target is not
// reached, the other sends the claim. The caller must still set anchor, position and tag and enter
// it in the array and the menu. The result can be null.
engine::MenuItemSprite* xpActivityContent::createClaimButton(bool today) {
    const char* image = today ? kTodayImage : kClaimImage;
    engine::ObjectCallback action =
        today ? engine::ObjectCallback(this, &xpActivityContent::onClickDownItemTenReward)
              : engine::ObjectCallback(this, &xpActivityContent::onClickDownItem);
    return CQCommonClass::createMenuItemForButton(image, image, image,
                                                  qorUtil::atu_rtBuf(today ? "今日目标" : "领取奖励"),
                                                  today ? kTodayFont : kClaimFont, action, true, 2, 2);
}

// Adds both marks hidden; the tags let the row builder and updateMenuItemState find them later.
// Call it only after the button has been positioned, because the marks are placed from its x.
void xpActivityContent::addMarks(engine::MenuItemSprite* button) {
    const float bh = button->getContentSize().height;
    const struct {
        const char* image;
        int tag;
    } marks[] = {{kCollectedImage, kCollectedTag}, {kMissedImage, kMissedTag}};
    for (const auto& mark : marks) {
        engine::Sprite* sprite = engine::Sprite::create(mark.image);
        if (sprite == nullptr) continue;
        sprite->setAnchorPoint(engine::Point(0, 0.5f));
        // The mark is a child of the button but belongs at the row's left edge. For a button at x
        // 428 it is put at -428, which is 0 in the row.
        sprite->setPosition(-button->getPositionX(), bh / 2);
        sprite->setVisible(false);
        button->addChild(sprite, 0, mark.tag);
    }
}

// Turns the reply into one record per task, then draws one row per record. The reward items of all
// tasks lie in flat arrays, one task after the other: with item counts 2 and 1, the first task
// takes entries 0 and 1 and the second takes entry 2.
void xpActivityContent::initTaskContent(DAILYTASK_SendDailyTaskInfo* info) {
    if (info == nullptr) return;
    clearPage();
    m_nShownEntryId = info->getEntryId();
    const char* font = qorUtil::getFontNameChinese();

    const DynArray<int> taskIds = info->getPlayerTaskId();
    const DynArray<int> statuses = info->getTaskStatus();
    const DynArray<std::string> targets = info->getTargetText();
    const DynArray<int> itemCounts = info->getItemCount();
    const DynArray<int> itemIds = info->getItemId();
    const DynArray<std::string> itemNames = info->getItemName();
    const DynArray<int> itemIcons = info->getItemIcon();
    const DynArray<int> counts = info->getCount();
    const DynArray<unsigned char> optionals = info->getOptional();
    const DynArray<int> prompts = info->getPrompt();
    const DynArray<std::string> contents = info->getContent();
    const DynArray<std::string> jumpNames = info->getJumpName();
    const DynArray<std::string> jumpDescs = info->getJumpDesc();
    const DynArray<std::string> scripts = info->getTaskScript();
    // The longest item array bounds the running index, so items are not lost just because one of
    // the arrays is short. The 0 keeps the bound from going below zero.
    const int longest = std::max({itemIds.length(), itemNames.length(), itemIcons.length(), counts.length(),
                                  optionals.length(), 0});

    // The records: no task past the end of the arrays that every task needs.
    const int tasks = std::max(0, std::min({info->getTaskCount(), taskIds.length(), statuses.length(),
                                            targets.length(), itemCounts.length()}));
    int next = 0;  // the running index over the reward items of all tasks
    for (int i = 0; i < tasks; ++i) {
        xpActivityTaskDesc* record = xpActivityTaskDesc::create();
        record->setEntryId(info->getEntryId());
        record->setPlayerTaskId(taskIds[i]);
        record->setTaskStatus(statuses[i]);
        record->setTargetText(targets[i]);
        // No more items than the arrays hold, so a huge count costs nothing.
        const int n = std::clamp(itemCounts[i], 0, std::max(0, longest - next));
        record->setItemCount(DynArray<int>(n));
        if (n > 0) {
            record->setItemId(slice(itemIds, next, n));
            record->setItemName(slice(itemNames, next, n));
            record->setItemIcon(slice(itemIcons, next, n));
            record->setCount(slice(counts, next, n));
            record->setOptional(slice(optionals, next, n));
            next += n;
        } else {
            // Empty arrays are set explicitly, so the row code reads a length of 0 and draws no
            // cells; the running index stays where it is.
            record->setItemId(DynArray<int>(0));
            record->setItemName(DynArray<std::string>(0));
            record->setItemIcon(DynArray<int>(0));
            record->setCount(DynArray<int>(0));
            record->setOptional(DynArray<unsigned char>(0));
        }
        // These five arrays did not limit the number of tasks, so each is read with a fallback.
        // With three tasks and one prompt, the second and third task get 0.
        record->setPrompt(at(prompts, i, 0));
        record->setContent(at(contents, i, std::string()));
        record->setJumpName(at(jumpNames, i, std::string()));
        record->setJumpDesc(at(jumpDescs, i, std::string()));
        record->setTaskScript(at(scripts, i, std::string()));
        // Records are added in task order without gaps, so a record's position equals its task
        // index. The comparison with today's index in the row loop depends on that.
        m_pTaskDescs->addObject(record);
    }

    // The head and the column titles.
    float y = kClipHeight - 8;
    if (engine::Sprite* head = engine::Sprite::create(kHeadImage)) {
        head->setAnchorPoint(engine::Point(0, 1));
        head->setPosition(0, y);
        m_pScrollLayer->addChild(head);
        const float h = head->getContentSize().height;
        KTOVRA::addLabel(head, qorUtil::atu_rtBuf("活动奖励"), font, 22, kHeadColour, engine::Point(0, 0.5f),
                         engine::Point(20, h / 2));
        y = y - h - kGap;
    }
    const char* const columns[] = {"领取条件", "奖励内容", "操作"};
    const float columnX[] = {112, 300, 475};
    float titleHeight = 0;
    for (int c = 0; c < 3; ++c) {
        engine::TtfLabel* title = KTOVRA::addLabel(m_pScrollLayer, qorUtil::atu_rtBuf(columns[c]), font, 20,
                                                   kColumnColour, engine::Point(0.5f, 0),
                                                   engine::Point(columnX[c], y - 22));
        if (title != nullptr) titleHeight = title->getContentSize().height;
    }
    if (engine::Sprite* divider = engine::Sprite::create(kDividerImage)) {
        divider->setAnchorPoint(engine::Point(0.5f, 1));
        divider->setPosition(kClipWidth / 2, y - 25);
        m_pScrollLayer->addChild(divider);
    }
    y = y - titleHeight - 20;

    // One row per task.
    float rowHeight = 0;
    // This sprite is made only to read the row height from the image; it is not added to the page.
    if (qorScale2Sprite* measure = qorScale2Sprite::create(kRowImage, 0)) rowHeight = measure->getContentSize().height;
    // An index into the rows, compared with j below, not a task id.
    const int today = info->getTenRewardDay();
    for (int j = 0; j < static_cast<int>(m_pTaskDescs->count()); ++j) {
        auto* record = static_cast<xpActivityTaskDesc*>(m_pTaskDescs->objectAtIndex(j));
        const float h = rowHeight;
        engine::Node* row = engine::Node::create();
        row->setAnchorPoint(engine::Point(0.5f, 1));
        row->setContentSize(engine::Size(kRowWidth, h));
        row->setPosition(kClipWidth / 2, y);
        m_pScrollLayer->addChild(row);

        // The text wraps at 160, so from x 14 it ends at 174 at the latest, short of the reward
        // strip that starts at 200.
        qorHyperTextLayer* target =
            qorHyperTextLayer::create(qorServerText::cut(record->getTargetText()).c_str(), 160, font, 16, false);
        target->setTextColor(kPaleText);
        target->setPosition(kLeft, h - 15);
        row->addChild(target);

        // Each row has its own small scroll layer, so a long line of rewards can be slid within
        // its 200 units and does not run under the button at 428.
        qorUiScrollLayer* strip = qorUiScrollLayer::create();
        strip->setTouchEnabled(true, false);
        strip->setPosition(200, 0);
        strip->setClipPosition(engine::Point(0, 0));
        strip->setClipContentSize(engine::Size(200, h));
        strip->setScrollType(1);
        row->addChild(strip);
        const DynArray<int> ids = record->getItemId();
        const DynArray<std::string> names = record->getItemName();
        const DynArray<int> icons = record->getItemIcon();
        const DynArray<int> amounts = record->getCount();
        // The slices can differ in length, so only items present in all four arrays get a cell: 3
        // ids with 2 icons give 2 cells.
        const int cells = std::max(0, std::min({ids.length(), names.length(), icons.length(), amounts.length()}));
        float x = 200;
        for (int k = 0; k < cells; ++k) {
            // The item is built from the reply just for this cell: it gives the cell something to
            // draw, and a tap on the cell reads its id.
            TOVRA::GameItem* item = TOVRA::GameItem::create();
            item->m_nItemId = ids[k];
            item->m_nMakeId = ids[k];
            item->m_nIconId = icons[k];
            item->setCount(countOf(amounts[k]));
            item->m_strName = names[k];
            xpBeiBaoGeDes* cell = xpBeiBaoGeDes::create(kCellImage);
            if (cell == nullptr) continue;
            // Entering the cell in the shared cell menu is what lets touchBegan select it; the
            // cell does not handle the tap by itself here.
            cell->setqorUiVirtualMenu(m_pCellMenu);
            cell->setGeZiToOwn(item, false);
            cell->setAnchorPoint(engine::Point(0, 0.5f));
            cell->setPosition(x, h / 2);
            cell->setScale(kCellScale);
            strip->addChild(cell);
            // Rounding down keeps the next cell on a whole coordinate: from 200, a scaled width of
            // 70.4 plus 2 gives 272.
            x = std::floor(x + kCellScale * cell->getContentSize().width + 2);
        }
        strip->autoCalContentSize();

        const int s = record->getTaskStatus();
        // Both conditions are needed. If today's task already has status 2, it gets the normal
        // claim button instead.
        const bool isToday = s == 1 && j == today;
        engine::MenuItemSprite* button = createClaimButton(isToday);
        if (button != nullptr) {
            const float bh = button->getContentSize().height;
            button->setAnchorPoint(engine::Point(0, 0));
            button->setPosition(428, h / 2 - bh / 2);
            // The player task id as tag links this button to its record and to later status
            // pushes, so it has to be set before either can work.
            button->setTag(record->getPlayerTaskId());
            m_pButtons->addObject(button);
            m_pButtonMenu->addItem(button);
            row->addChild(button);
            addMarks(button);
            // With today at 2 and every status 1, rows 0 and 1 are disabled with the missed mark,
            // row 2 is enabled and row 3 is disabled without a mark. Status 2 enables the claim on
            // any row, status 3 shows the collected mark and disables the button. Any other status
            // enables only today's row.
            bool enabled = false;
            int mark = 0;
            if (s == 1) {
                enabled = isToday;
                if (j < today) mark = kMissedTag;
            } else if (s == 2) {
                enabled = true;
            } else if (s == 3) {
                mark = kCollectedTag;
            } else {
                enabled = j == today;
            }
            button->setEnabled(enabled);
            if (mark != 0) {
                if (engine::Node* shown = button->getChildByTag(mark)) shown->setVisible(true);
            }
            // Remembered so that a later status 2 can swap this button for a claim button. At most
            // one row has today's index.
            if (isToday) m_pTodayButton = button;
        }
        y = y - h - kGap;
    }

    addSection("活动时间", y);
    addText(qorUtil::atu_rtStr("截止日期:") + info->getTaskTime() + "\n" + qorUtil::atu_rtStr("领取日期:") +
                info->getRewardTime(),
            static_cast<int>(kClipWidth - 90), kLeft, y, kPaleText, kGap);
    addSection("活动内容", y);
    addText(info->getTaskDesc(), static_cast<int>(kClipWidth - 90), kIndent, y, kPaleText, kGap);
    addSection("活动提示", y);
    addText(info->getTipDesc(), static_cast<int>(kClipWidth - 90), kIndent, y, kPaleText, kGap);
    m_pScrollLayer->autoCalContentSize();
}

void xpActivityContent::gDAILYTASK_StatusChanged(DAILYTASK_StatusChanged* change) {
    if (change == nullptr) return;
    engine::log("entryId:");
    engine::log("%d", change->getEntryId());
    engine::log("taskId:");
    engine::log("%d", change->getTaskId());
    engine::log("status:");
    engine::log("%d", change->getStatus());
    // A push for another entry names a task that is not on this page.
    if (change->getEntryId() != m_nShownEntryId) return;
    updateMenuItemState(change->getTaskId(), change->getStatus());
}

// Changes the button only; the record keeps the status it was built with, so it should not be read
// as the current one. An unknown task id is ignored, and the first button with the tag is taken.
void xpActivityContent::updateMenuItemState(int taskId, int status) {
    engine::MenuItemSprite* button = nullptr;
    int index = -1;
    for (int i = 0; i < static_cast<int>(m_pButtons->count()); ++i) {
        auto* candidate = static_cast<engine::MenuItemSprite*>(m_pButtons->objectAtIndex(i));
        if (candidate->getTag() == taskId) {
            button = candidate;
            index = i;
            break;
        }
    }
    if (button == nullptr) return;
    // Today's target reached: its button becomes the claim button in its place.
    if (status == 2 && button == m_pTodayButton) {
        engine::MenuItemSprite* claim = createClaimButton(false);
        engine::Node* row = button->getParent();
        if (claim != nullptr && row != nullptr) {
            claim->setAnchorPoint(engine::Point(0, 0));
            // The new button is centred on the old one's height. An old button at y 30 and 60 high
            // has its middle at 60, so a claim button 40 high goes to y 40.
            claim->setPosition(428, button->getPositionY() + button->getContentSize().height / 2 -
                                        claim->getContentSize().height / 2);
            claim->setTag(taskId);
            addMarks(claim);
            // The claim button takes over the same slot and tag, so the next push for this task
            // finds it. The old button must be read before it is removed from the row; from then
            // on only the new one is used.
            m_pButtons->replaceObjectAtIndex(index, claim);
            m_pButtonMenu->addItem(claim);
            button->removeFromParent();  // off the stage: the menu hits it no more
            row->addChild(claim);
            button = claim;
        }
        m_pTodayButton = nullptr;
    }
    // A task going from status 2 to 3 is first enabled without the mark, then disabled with it.
    // The missed mark is not changed here.
    if (engine::Node* collected = button->getChildByTag(kCollectedTag)) collected->setVisible(status == 3);
    button->setEnabled(status == 2);
}

// The sender is matched to its record by tag, so the claim sends that task's own items. The button
// keeps its state until the server's status push arrives.
void xpActivityContent::onClickDownItem(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    const int tag = button->getTag();
    for (engine::Object* object : *m_pTaskDescs) {
        auto* record = static_cast<xpActivityTaskDesc*>(object);
        if (record->getPlayerTaskId() == tag) xpActivity::rDAILYTASK_CommitDailyTask(record);
    }
}

void xpActivityContent::onClickDownItemTenReward(engine::Object* /*sender*/) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtBuf("还未到达目标!"), 1);
}

// One request object is reused for every tap, so the id and the type are set anew before it is
// sent.
void xpActivityContent::touchRewardItem(int itemId) {
    m_tItemShowPtl.setItemId(itemId);
    m_tItemShowPtl.setItemType(1);
    m_tItemShowPtl.request();
}

// ---- the gift-code page ---------------------------------------------------------

void xpActivityContent::initCodeContent() {
    clearPage();
    float y = kClipHeight - 8;
    // The lambda holds y by reference, so each heading moves the same running y that addText uses.
    // If the strip cannot be made, the heading is left out and y does not change.
    const auto bar = [this, &y](const char* title) {
        qorScale2Sprite* strip = qorScale2Sprite::create(kBarImage, 0);
        if (strip == nullptr) return;
        strip->setLength(kRowWidth);
        strip->setAnchorPoint(engine::Point(0.5f, 1));
        strip->setPosition(kClipWidth / 2, y);
        m_pScrollLayer->addChild(strip);
        const float h = strip->getContentSize().height;
        if (engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(title), kSectionFont)) {
            label->setAnchorPoint(engine::Point(0, 0.5f));
            label->setPosition(20, h / 2);
            strip->addChild(label);
        }
        y = y - h - 15;
    };
    const struct {
        const char* title;
        const char* text;
    } sections[] = {{"活动时间", "永久有效"},
                    {"活动内容", "输入礼包码，即可领取对应礼包"},
                    {"活动提示", "兑换成功的礼包将直接发放到背包中，请注意查收"}};
    for (const auto& section : sections) {
        bar(section.title);
        addText(qorUtil::atu_rtBuf(section.text), static_cast<int>(kClipWidth - 90), 45, y, kBlack, 15);
    }
    bar("活动奖励");
    const char* const columns[] = {"领取条件", "奖励内容", "操作"};
    const float columnX[] = {112, 300, 475};
    float titleHeight = 0;
    for (int c = 0; c < 3; ++c) {
        engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(columns[c]), kSectionFont);
        if (title == nullptr) continue;
        title->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // The titles are anchored at their middle here, so y is their centre line; on the task
        // page it is measured to their lower edge.
        title->setPosition(columnX[c], y);
        m_pScrollLayer->addChild(title);
        titleHeight = title->getContentSize().height;
    }
    y = y - titleHeight - 5;
    if (xpActivityEnterCode* input = xpActivityEnterCode::create()) {
        input->setPosition(2, y - 75);
        m_pScrollLayer->addChild(input);
    }
    m_pScrollLayer->autoCalContentSize();
}

// ---- touches ----------------------------------------------------------------------

bool xpActivityContent::touchBegan(engine::Touch* touch) {
    // The drag flag is reset before anything else, so a drag from the previous touch cannot turn
    // this tap into a move.
    m_bTouchMoved = false;
    if (touch == nullptr) return true;
    m_tTouchBeginPoint = touch->getLocation();
    // Rows scrolled out of view still exist outside the clip area. Both the point and the
    // rectangle are in the scroll layer's space, and only a touch inside it reaches the menus.
    if (m_pScrollLayer->getClipRect().containsPoint(m_pScrollLayer->convertTouchToNodeSpace(touch))) {
        m_pCellMenu->touchBegan(touch);
        m_pButtonMenu->touchBegan(touch);
    }
    return true;
}

void xpActivityContent::touchMoved(engine::Touch* touch) {
    if (touch == nullptr) return;
    // Squared lengths are compared, which saves a root: a move of 3 by 4 counts as 25. Once set,
    // the flag stays set until the next touch begins, even if the finger returns to its start.
    if ((touch->getLocation() - m_tTouchBeginPoint).lengthSq() > kTapDistanceSq) m_bTouchMoved = true;
    // The button menu hears of moves only once the touch counts as a drag, so a slightly unsteady
    // finger does not disturb the pressed button.
    if (m_bTouchMoved) m_pButtonMenu->touchMoved(touch);
}

void xpActivityContent::touchEnded(engine::Touch* touch) {
    if (!m_bTouchMoved) {
        // A selected cell counts only when the touch was not a drag. The selection is cleared
        // before the cell menu gets its own touchEnded below, so the tap is dealt with here and
        // not a second time by the menu.
        if (engine::MenuItem* item = m_pCellMenu->getSelectedItem()) {
            xpBeiBaoGeDes* cell = xpBeiBaoGeDes::getGeZiOf(item);
            if (cell != nullptr && cell->getGameItem() != nullptr) touchRewardItem(cell->getGameItem()->getItemId());
            m_pCellMenu->cleanSelectedItem();
        }
    }
    m_pButtonMenu->touchEnded(touch);
    m_pCellMenu->touchEnded(touch);
}

void xpActivityContent::touchCancelled(engine::Touch* /*touch*/) {}
