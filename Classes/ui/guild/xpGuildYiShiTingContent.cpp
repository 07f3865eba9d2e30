/*
 * Builds the pages of a guild hall panel from server replies: an information page on tab 0, and
 * lists of members, positions and applicants on the tabs numbered by ListKind. A page reply is
 * dropped unless its tab is current; otherwise clearPage empties m_pPageBg and the page is built
 * anew, with list rows going into a scroll layer that is kept from page to page. Row buttons carry
 * an index into the arrays stored from the last list reply, so those arrays and the rows must
 * change together. Clicks open popups or send requests, and the replies to those bring the new
 * state. Rights are read again when a button is clicked and when the role's guild changes, which
 * also closes popups no longer allowed.
 */
#include "ui/guild/xpGuildYiShiTingContent.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "COMMUNITY.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Notifications.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/Role.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpNotifyDlgBox.h"
#include "ui/guild/KGuildData.h"
#include "ui/guild/xpGuildShareData.h"
#include "ui/guild/xpGuildYiShiTing.h"
#include "ui/guild/xpGuildYiShiTingEnterNotice.h"
#include "ui/guild/xpGuildYiShiTingOperJob.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/kCommon.h"

namespace {

// What the hall's popups act for, read when the role's guild or position changes.
bool inGuild() {
    // Guild ids start at 1; gCOMMUNITY_ExitCommunityOk sets the id to 0, which makes this and the
    // three checks below false.
    return TOVRA::Role::shareRole()->m_nGuildId >= 1;
}
// These checks are plain functions without arguments so that m_tPopups can keep one with each
// popup and ask it again later, when closeDisallowed runs.
bool mayWriteNotice() {
    return inGuild() && xpGuildShareData::shareXpGuildShareData()->canModifyGuildNotice();
}
bool mayOperJob() {
    return inGuild() && xpGuildShareData::shareXpGuildShareData()->canOperJob();
}
bool mayApprove() {
    return inGuild() && xpGuildShareData::shareXpGuildShareData()->canOperRegister();
}

const char* const kHallName = "xpGuildYiShiTing";
const char* const kBannerImage = "ui/guild/n_gonghui11.png";
const char* const kBarImage = "ui/guild/n_gonghui14_01.png";
const char* const kFillImage = "ui/guild/n_gonghui14_02.png";
const char* const kDeclarationPanelImage = "ui/guild/n_gonghui12.png";
const char* const kDeclarationTitleImage = "ui/guild/n_gonghui13.png";
const char* const kListFrameImage = "ui/n_gongyong/n_jiemian15.png";
const char* const kListHeaderImage = "ui/guild/n_gonghui3.png";
const char* const kStripeImage = "ui/guild/n_gonghui2.png";
const char* const kNextPageImage = "ui/guild/n_gonghui16.png";
const char* const kPreviousPageImage = "ui/guild/n_gonghui19.png";
const char* const kRowButtonImage = "ui/kuaisurukou/n_kuaisurukou05.png";
const char* const kVipBadgeImage = "ui/vip/n_vip1.png";
const char* const kExperienceFont = "ui/n_fnt_font/xinxi6.fnt";
const char* const kInfoButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kRowButtonFont = "ui/n_fnt_font/anniu3.fnt";
const char* const kTitleFont = "ui/n_fnt_font/xinxi1.fnt";

const engine::Color3 kGuildNameColour(254, 254, 254);
const engine::Color3 kFigureColour(145, 192, 240);
const engine::Color3 kHintColour(211, 110, 70);
const engine::Color3 kDeclarationColour(251, 203, 120);
const engine::Color3 kCellColour(61, 42, 2);
const engine::Color3 kOnlineColour(150, 0, 0);
const float kFigureFontSize = 24;
const float kCellFontSize = 18;
const int kDeclarationWidth = 490;
const float kDeclarationFontSize = 20;
const float kListY = 60;
const engine::Size kListClip(600, 387);
// Centre of each column, used for the titles in header coordinates and for the cells in row
// coordinates. Header and rows are both centred in the frame, so titles stand over their cells as
// long as the header picture is as wide as kRowWidth.
const float kColumnX[6] = {45, 135, 238, 305, 384, 495};
const float kInfoButtonGap = 165;
const float kPageButtonGap = 200;

// The column titles of each list, GBK.
const char* const kTitles[3][6] = {
    {"vip", "昵称", "职位", "战力", "贡献", "登录时间"},
    {"vip", "昵称", "职位", "战力", "贡献", "操作"},
    {"vip", "昵称", "职业", "等级", "战力", "操作"},
};

// A label in the Chinese font.
engine::TtfLabel* figureLabel(engine::Node* parent, const std::string& text, float size,
                              const engine::Color3& colour, const engine::Point& anchor,
                              const engine::Point& at) {
    return KTOVRA::addLabel(parent, text, qorUtil::getFontNameChinese(), size, colour, anchor, at);
}

// The rows a reply of parallel arrays gives: its shortest array (a null one counts as empty).
int commonLength(const char* reply, std::initializer_list<int> lengths) {
    // -1 marks that no length has been seen yet, so the first one is taken as it is. Lengths 10,
    // 8, 10 give 8 rows and a log line; 5 and -1 give 0 rows, also logged; an empty list gives 0
    // without a log.
    int rows = -1;
    int longest = 0;
    for (int length : lengths) {
        const int counted = std::max(0, length);
        rows = rows < 0 ? counted : std::min(rows, counted);
        longest = std::max(longest, counted);
    }
    rows = std::max(rows, 0);
    // The longest length differs from the shortest as soon as one array is out of step, so this
    // one comparison finds a mismatch anywhere in the list.
    if (longest != rows)
        engine::log("xpGuildYiShiTingContent: %s arrays of unequal lengths, %d rows", reply, rows);
    return rows;
}

// 556 x experience / next experience, within the bar; empty without a next level.
float fillLength(int experience, int nextExperience) {
    // Also keeps the division below from dividing by zero.
    if (nextExperience <= 0 || experience <= 0) return 0;
    // Widened before multiplying, because 556 x 4,000,000 already exceeds a 32-bit int. Experience
    // 300 of 1200 gives 139; 900 of 600 gives 834, which the next step caps at 556.
    const int64_t length =
        static_cast<int64_t>(xpGuildYiShiTingContent::kExperienceFillLength) * experience / nextExperience;
    return static_cast<float>(
        std::min<int64_t>(length, static_cast<int64_t>(xpGuildYiShiTingContent::kExperienceFillLength)));
}

// Reads an element by value, or gives the fallback for an index below 0 or past the end, so a
// stale or unset index never reaches the array. T is deduced from both the array and the fallback,
// so the two must agree exactly: std::string() for names, not "".
template <typename T>
T at(const DynArray<T>& values, int index, T fallback) {
    return index >= 0 && index < values.length() ? values[index] : fallback;
}

}  // namespace

xpGuildYiShiTingContent* xpGuildYiShiTingContent::create() {
    // Two-step construction: the page is deleted if init fails, otherwise initComponent makes the
    // layers that the touch handlers and page builders use without null checks. The result is
    // autoreleased, so the caller has to add it to a parent or retain it.
    xpGuildYiShiTingContent* page = new xpGuildYiShiTingContent();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setTouchEnabled(true, false);
    page->initComponent();
    page->autorelease();
    return page;
}

xpGuildYiShiTingContent::xpGuildYiShiTingContent() = default;

xpGuildYiShiTingContent::~xpGuildYiShiTingContent() {
    // onClickQuitGuild hands this page to the message box as its listener; without the cancel, an
    // answer given later would call a page that no longer exists.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    // Each release pairs with a retain in onClickRegister or initComponent. The null checks matter
    // when create deletes a page whose init failed, before initComponent has run.
    if (m_pRegisterBox != nullptr) m_pRegisterBox->release();
    if (m_pScrollLayer != nullptr) m_pScrollLayer->release();
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->release();
}

void xpGuildYiShiTingContent::initComponent() {
    // The virtual menu takes the touches for buttons inside the scrolling list. It is nobody's
    // child here, so this retain is what keeps it alive.
    m_pVirtualMenu = qorUiVirtualMenu::create();
    m_pVirtualMenu->retain();
    m_pPageBg = engine::Sprite::create(kPageBgImage);
    // A missing picture leaves an empty sprite instead of null, since every page is built on
    // m_pPageBg without checking it.
    if (m_pPageBg == nullptr) m_pPageBg = engine::Sprite::create();
    m_pPageBg->setAnchorPoint(engine::Point(0, 0));
    m_pPageBg->setPosition(0, 0);
    addChild(m_pPageBg);
    setContentSize(m_pPageBg->getContentSize());
    // The scroll layer gets no parent yet: buildListFrame adds it to each new list frame and
    // clearPage takes it out again. The retain keeps it alive between those two, when no parent
    // holds it.
    m_pScrollLayer = qorUiScrollLayer::create();
    m_pScrollLayer->retain();
    m_pScrollLayer->setTouchEnabled(true, false);
    m_pScrollLayer->setPosition(0, kListY);
    m_pScrollLayer->setClipPosition(engine::Point(0, 0));
    m_pScrollLayer->setClipContentSize(kListClip);
    m_pScrollLayer->setScrollType(0);
}

void xpGuildYiShiTingContent::onEnter() {
    qorUiTouchLayer::onEnter();
    // Paired with removeObserver in onExit, so the page hears of guild changes only while it is on
    // stage.
    engine::Notifications::getInstance().addObserver(this, &xpGuildYiShiTingContent::onRoleGuildChanged,
                                                     KGuildData::kRoleGuildChanged, nullptr);
}

void xpGuildYiShiTingContent::onExit() {
    engine::Notifications::getInstance().removeObserver(this, KGuildData::kRoleGuildChanged);
    // The approval box and the popups hang on the shared root layer, not below this page, so they
    // would stay on screen after it left if they were not closed here.
    closeRegisterBox();
    m_tPopups.closeAll();
    qorUiTouchLayer::onExit();
}

void xpGuildYiShiTingContent::closeRegisterBox() {
    if (m_pRegisterBox == nullptr) return;
    // The box may have left its parent already, hence the check. The reference taken in
    // onClickRegister keeps the pointer valid through the removal and until the release below.
    if (m_pRegisterBox->getParent() != nullptr) m_pRegisterBox->removeFromParent();
    m_pRegisterBox->release();
    m_pRegisterBox = nullptr;
}

void xpGuildYiShiTingContent::onRoleGuildChanged(engine::Object* sender) {
    (void)sender;
    // Popups in m_tPopups were opened with their own check, mayWriteNotice or mayOperJob. The
    // approval box is held separately, so it needs its own test on the next line.
    m_tPopups.closeDisallowed();
    if (!mayApprove()) closeRegisterBox();
    refreshRights();
}

bool xpGuildYiShiTingContent::isCurrentTab(int tab) const {
    // Tab 0 is the information page; the other values are compared with ListKind.
    return xpGuildShareData::shareXpGuildShareData()->m_nCurTab == tab;
}

// ---- touches ----

bool xpGuildYiShiTingContent::touchBegan(engine::Touch* touch) {
    m_bTouchMoved = false;
    // The row menu gets only touches that start inside the visible part of the list, while the
    // list is on stage. Without this, a row scrolled out of the clip rectangle could still be
    // pressed. The rectangle is in the scroll layer's own coordinates, so the touch is converted
    // to them.
    if (touch != nullptr && m_pScrollLayer->isRunning() &&
        m_pScrollLayer->getClipRect().containsPoint(m_pScrollLayer->convertTouchToNodeSpace(touch))) {
        m_pVirtualMenu->touchBegan(touch);
    }
    // The touch is claimed even outside the list, so its later move and end events come to this
    // page as well.
    return true;
}

void xpGuildYiShiTingContent::touchMoved(engine::Touch* touch) {
    m_pVirtualMenu->touchMoved(touch);
    // One move event of whatever distance marks the touch as a drag until the next touchBegan.
    m_bTouchMoved = true;
}

void xpGuildYiShiTingContent::touchEnded(engine::Touch* touch) {
    // Stored before the menu gets the event, because a name item clicked through it runs
    // onClickPlayerName, which passes this point on.
    if (touch != nullptr) m_ptTouchEnd = touch->getLocation();
    // After a drag the menu hears of the cancel before the end, so that scrolling the list is not
    // taken as a click on the row under the finger.
    if (m_bTouchMoved) m_pVirtualMenu->touchCancelled(touch);
    m_pVirtualMenu->touchEnded(touch);
}

void xpGuildYiShiTingContent::touchCancelled(engine::Touch* touch) {
    (void)touch;
}

// ---- pages ----

void xpGuildYiShiTingContent::clearPage() {
    // Menu entries and row buttons are dropped before the nodes they refer to are destroyed below;
    // a touch or refreshRights would otherwise reach dead buttons.
    m_pVirtualMenu->removeAllItem(false);
    m_vRowButtons.clear();
    // The list leaves first, so that its own scrolling is not cleaned up with the page.
    if (m_pScrollLayer->getParent() != nullptr) m_pScrollLayer->removeFromParentAndCleanup(false);
    // The rows are removed separately, because the scroll layer has just left the page and
    // clearing m_pPageBg no longer reaches them.
    m_pScrollLayer->removeAllChildrenWithCleanup(true);
    m_pPageBg->removeAllChildrenWithCleanup(true);
    // These pointed into the page just destroyed. Null tells updateMoney and
    // gCOMMUNITY_ModifyDeclarationOk that there is nothing to update, and it is what a button slot
    // keeps when creating its button fails.
    m_pDeclarationText = nullptr;
    m_pMoneyLabel = nullptr;
    m_pExperienceFill = nullptr;
    m_pModifyButton = m_pMailButton = m_pQuitButton = nullptr;
    m_pNextButton = m_pPreviousButton = nullptr;
    m_pListFrame = nullptr;
}

void xpGuildYiShiTingContent::gCOMMUNITY_EnterCommunityOk(COMMUNITY_EnterCommunityOk* message) {
    if (message == nullptr) return;
    // Comes before the tab check because row buttons of a list may be showing when this reply
    // arrives.
    refreshRights();
    if (!isCurrentTab(0)) return;
    clearPage();
    // A reference to the shared record, so the assignment below is what updateMoney later reads.
    KGuildData::GuildInfo& guild = KGuildData::getRoleGuildInfo();
    guild.money = message->getMoney();
    m_strDeclaration = message->getDeclaration();
    const engine::Size bg = m_pPageBg->getContentSize();

    if (engine::Sprite* banner = KTOVRA::placeSprite(m_pPageBg, kBannerImage, engine::Point(0.5f, 1),
                                                     engine::Point(bg.width / 2, bg.height - 10))) {
        const engine::Size b = banner->getContentSize();
        // Cut to a whole number so the text sits on whole units: a height of 180.5 gives 118, not
        // 118.5. The four figures form two columns at x 25 and 351 and two lines, at y0 and 31
        // below it.
        const float y0 = static_cast<float>(static_cast<int>(b.height - 62));
        figureLabel(banner, qorServerText::cutName(message->getCommunityName()), kFigureFontSize, kGuildNameColour,
                    engine::Point(0.5f, 1), engine::Point(b.width / 2, b.height - 17));
        figureLabel(banner, qorUtil::atu_rtStr("公会会长:") + qorServerText::cutName(message->getPresidentName()), kFigureFontSize,
                    kFigureColour, engine::Point(0, 1), engine::Point(25, y0));
        figureLabel(banner,
                    qorUtil::atu_rtStr("公会人数:") + std::to_string(message->getMemberCount()) + "/" +
                        std::to_string(message->getTotalMember()),
                    kFigureFontSize, kFigureColour, engine::Point(0, 1), engine::Point(351, y0));
        figureLabel(
            banner,
            qorUtil::atu_rtStr("公会等级:") + std::to_string(message->getLevel()) + qorUtil::atu_rtStr("级"),
            kFigureFontSize, kFigureColour, engine::Point(0, 1), engine::Point(25, y0 - 31));
        m_pMoneyLabel =
            figureLabel(banner, qorUtil::atu_rtStr("公会资金:") + std::to_string(guild.money),
                        kFigureFontSize, kFigureColour, engine::Point(0, 1), engine::Point(351, y0 - 31));

        if (qorScale2Sprite* bar = qorScale2Sprite::create(kBarImage, qorScale2Sprite::kHorizontal)) {
            bar->setLength(kExperienceBarLength);
            bar->setAnchorPoint(engine::Point(0.5f, 0));
            bar->setPosition(b.width / 2, 7);
            banner->addChild(bar);
            const engine::Size barSize = bar->getContentSize();
            const float length = fillLength(message->getExperience(), message->getNextExperience());
            // With no experience or no next level no fill is made: the bar stays empty and
            // m_pExperienceFill stays null.
            if (length > 0) {
                if (qorScale2Sprite* fill =
                        qorScale2Sprite::create(kFillImage, qorScale2Sprite::kHorizontal)) {
                    fill->setLength(length);
                    fill->setAnchorPoint(engine::Point(0, 0.5f));
                    // Starts 3 in from the bar's left end and grows to the right, as the anchor is
                    // on the fill's left edge.
                    fill->setPosition(3, barSize.height / 2);
                    bar->addChild(fill);
                    m_pExperienceFill = fill;
                }
            }
            // The separator is a full-width slash written as UTF-8, unlike the GBK literals that
            // go through atu_rtStr. Up to C++17 a u8 literal is plain char; from C++20 it is
            // char8_t and this concatenation would not compile.
            const std::string figures = std::to_string(message->getExperience()) + u8"\uff0f" +
                                        std::to_string(message->getNextExperience());
            if (engine::BitmapFontLabel* text =
                    engine::BitmapFontLabel::create(figures.c_str(), kExperienceFont)) {
                text->setAnchorPoint(engine::Point(0.5f, 0.5f));
                text->setPosition(barSize.width / 2, barSize.height / 2);
                // Order 1 keeps the figures above the fill, which is added with the default order.
                bar->addChild(text, 1);
            }
        }
    }
    figureLabel(m_pPageBg, qorUtil::atu_rtStr("公会经验值只能通过公会成员完成【冒险任务】获取！"),
                kCellFontSize, kHintColour, engine::Point(0, 1), engine::Point(17, bg.height - 176));
    if (engine::Sprite* panel = KTOVRA::placeSprite(m_pPageBg, kDeclarationPanelImage, engine::Point(0.5f, 1),
                                                    engine::Point(bg.width / 2, bg.height - 204))) {
        const engine::Size p = panel->getContentSize();
        KTOVRA::placeSprite(panel, kDeclarationTitleImage, engine::Point(0.5f, 1),
                            engine::Point(p.width / 2, p.height - 10));
        // Only the shown text passes through cut; m_strDeclaration keeps the declaration as it was
        // received.
        qorHyperTextLayer* text =
            qorHyperTextLayer::create(qorServerText::cut(m_strDeclaration).c_str(), kDeclarationWidth,
                                      qorUtil::getFontNameChinese(), kDeclarationFontSize, false);
        text->setTextColor(kDeclarationColour);
        text->setAnchorPoint(engine::Point(0, 0));
        text->setPosition(45, p.height - 90);
        panel->addChild(text);
        m_pDeclarationText = text;
    }

    const struct {
        const char* caption;  // GBK
        void (xpGuildYiShiTingContent::*callback)(engine::Object*);
        float x;
        // Where the finished item is stored. It points at a member, so the loop below can fill
        // three different members.
        engine::MenuItemSprite** slot;
    } buttons[] = {
        {"修改宣言", &xpGuildYiShiTingContent::onClickModifyGuild, bg.width / 2 - kInfoButtonGap,
         &m_pModifyButton},
        {"公会邮件", &xpGuildYiShiTingContent::onClickGuildMail, bg.width / 2, &m_pMailButton},
        {"退出公会", &xpGuildYiShiTingContent::onClickQuitGuild, bg.width / 2 + kInfoButtonGap,
         &m_pQuitButton},
    };
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 12);
    m_pPageBg->addChild(menu);
    const char* picture = KTOVRA::getResSmallButton();
    for (const auto& button : buttons) {
        // One picture serves all three states, so the button looks the same whether normal,
        // pressed or disabled.
        engine::MenuItemSprite* item = CQCommonClass::createMenuItemForButton(
            picture, picture, picture, qorUtil::atu_rtBuf(button.caption), kInfoButtonFont,
            engine::ObjectCallback(this, button.callback), true, 1, 2);
        if (item == nullptr) continue;
        item->setAnchorPoint(engine::Point(0.5f, 0));
        item->setPosition(button.x, 0);
        menu->addChild(item);
        *button.slot = item;
    }
    const xpGuildShareData* rights = xpGuildShareData::shareXpGuildShareData();
    const bool mayWrite = rights->canModifyGuildNotice();
    const bool mayQuit = rights->canQuitGuild();
    // Changing the declaration and sending guild mail hang on the same right, as do the popups
    // behind them, which openEntry opens with mayWriteNotice. A button without the right is both
    // hidden and disabled.
    for (engine::MenuItemSprite* item : {m_pModifyButton, m_pMailButton}) {
        if (item != nullptr && !mayWrite) {
            item->setVisible(false);
            item->setEnabled(false);
        }
    }
    if (m_pQuitButton != nullptr && !mayQuit) {
        m_pQuitButton->setVisible(false);
        m_pQuitButton->setEnabled(false);
    }
}

engine::TtfLabel* xpGuildYiShiTingContent::cellLabel(const std::string& text) const {
    // May return null when the label cannot be made; the callers check for it or pass it to place
    // in addRow, which skips null cells.
    engine::TtfLabel* label =
        engine::TtfLabel::create(qorServerText::cutName(text).c_str(), qorUtil::getFontNameChinese(), kCellFontSize);
    if (label != nullptr) label->setColor(kCellColour);
    return label;
}

// Makes the frame and header of a list and puts the scroll layer into it. Call it after clearPage,
// when the scroll layer has no parent, and before addRow, which reads m_pListFrame.
engine::Sprite* xpGuildYiShiTingContent::buildListFrame(ListKind kind) {
    const engine::Size bg = m_pPageBg->getContentSize();
    engine::Sprite* frame = KTOVRA::placeSprite(m_pPageBg, kListFrameImage, engine::Point(0.5f, 0.5f),
                                                engine::Point(bg.width / 2, bg.height / 2));
    if (frame == nullptr) {
        // An empty frame as large as the background stands in for a missing picture, so the
        // callers can use the result without a null check and the rows still have a size to be
        // placed by.
        frame = engine::Sprite::create();
        frame->setContentSize(bg);
        frame->setPosition(bg.width / 2, bg.height / 2);
        m_pPageBg->addChild(frame);
    }
    m_pListFrame = frame;
    frame->addChild(m_pScrollLayer);
    const engine::Size f = frame->getContentSize();
    if (engine::Sprite* header = KTOVRA::placeSprite(frame, kListHeaderImage, engine::Point(0.5f, 1),
                                                     engine::Point(f.width / 2, f.height))) {
        const float y = header->getContentSize().height / 2 - 4;
        for (int column = 0; column < 6; ++column) {
            engine::BitmapFontLabel* title =
                engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(kTitles[kind - 1][column]), kTitleFont);
            if (title == nullptr) continue;
            title->setAnchorPoint(engine::Point(0.5f, 0.5f));
            title->setPosition(kColumnX[column], y);
            header->addChild(title);
        }
    }
    return frame;
}

// The badge with its number, or "--" for a level of 0 or below. The content size is set by hand
// because a plain node does not take it from its children, and the centre anchor needs it to
// centre the cell in its column.
engine::Node* xpGuildYiShiTingContent::vipCell(int vip) const {
    engine::Node* cell = engine::Node::create();
    cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (vip > 0) {
        // The digits' picture is named from the number alone, so it stays in "ui/vip/".
        char digits[48];
        // Level 7 gives "ui/vip/n_vip2_7.png". Even a ten-digit number needs just 29 characters
        // with the ending zero, so the buffer holds every int.
        std::snprintf(digits, sizeof digits, "ui/vip/n_vip2_%d.png", vip);
        engine::Sprite* badge = engine::Sprite::create(kVipBadgeImage);
        engine::Sprite* number = engine::Sprite::create(digits);
        const engine::Size first = badge != nullptr ? badge->getContentSize() : engine::Size();
        float width = first.width;
        if (badge != nullptr) {
            badge->setAnchorPoint(engine::Point(0, 0));
            badge->setPosition(0, 0);
            cell->addChild(badge);
        }
        if (number != nullptr) {
            number->setAnchorPoint(engine::Point(0, 0));
            // The number overlaps the badge by 10: with a badge 40 wide it starts at x 30.
            number->setPosition(first.width - 10, 0);
            cell->addChild(number);
            width += number->getContentSize().width;
        }
        cell->setContentSize(engine::Size(width, first.height));
        return cell;
    }
    if (engine::TtfLabel* none = cellLabel("--")) {
        none->setAnchorPoint(engine::Point(0, 0));
        none->setPosition(0, 0);
        cell->addChild(none);
        cell->setContentSize(none->getContentSize());
    }
    return cell;
}

// Makes the name a clickable item that onClickPlayerName answers. It goes into the virtual menu
// for its touches, and addRow also makes it a child of the row so that it is drawn and scrolls
// along.
engine::Node* xpGuildYiShiTingContent::nameCell(const std::string& name, int index) {
    engine::TtfLabel* label = cellLabel(name);
    engine::Node* area = engine::Node::create();
    if (label != nullptr) {
        const engine::Size size = label->getContentSize();
        // The touch area is three times the label in both directions, with the label in its
        // middle: a 40 x 20 name gets 120 x 60 and sits at 60, 30.
        area->setContentSize(engine::Size(size.width * 3, size.height * 3));
        label->setPosition(size.width * 3 / 2, size.height * 3 / 2);
        area->addChild(label);
    }
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        area, nullptr, nullptr, engine::ObjectCallback(this, &xpGuildYiShiTingContent::onClickPlayerName));
    // The index is stored negated, so row 2 has tag -2; onClickPlayerName turns the sign back.
    // Both places have to change together.
    item->setTag(-index);
    m_pVirtualMenu->addItem(item);
    return item;
}

// Serves the two lists with an action: positions call onClickJob, applicants onClickRegister. The
// kind picks caption, callback and right together, so they cannot get mixed.
engine::MenuItemSprite* xpGuildYiShiTingContent::rowButton(ListKind kind, int index) {
    const bool jobs = kind == kPositionList;
    const xpGuildShareData* rights = xpGuildShareData::shareXpGuildShareData();
    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        kRowButtonImage, kRowButtonImage, kRowButtonImage, qorUtil::atu_rtBuf(jobs ? "职位调整" : "入会审批"),
        kRowButtonFont,
        jobs ? engine::ObjectCallback(this, &xpGuildYiShiTingContent::onClickJob)
             : engine::ObjectCallback(this, &xpGuildYiShiTingContent::onClickRegister),
        true, 1, 2);
    if (button == nullptr) return nullptr;
    button->setAnchorPoint(engine::Point(0.5f, 0));
    // The index in the stored reply arrays, not the place on screen; the two differ once a row has
    // been skipped.
    button->setTag(index);
    button->setEnabled(jobs ? rights->canOperJob() : rights->canOperRegister());
    m_pVirtualMenu->addItem(button);
    // The flag records which right governs the button, so refreshRights can test it again without
    // knowing the list.
    m_vRowButtons.emplace_back(button, jobs);
    return button;
}

void xpGuildYiShiTingContent::refreshRights() {
    // Enables or disables the existing row buttons by the present rights, without rebuilding the
    // list. On a page without row buttons the loop has nothing to do.
    const xpGuildShareData* rights = xpGuildShareData::shareXpGuildShareData();
    for (const auto& [button, jobs] : m_vRowButtons) {
        button->setEnabled(jobs ? rights->canOperJob() : rights->canOperRegister());
    }
}

// Lays out one row with its top edge at y. index points into the stored arrays and becomes the tag
// of the row's items; number, counted from 1, serves only to choose the stripe.
void xpGuildYiShiTingContent::addRow(ListKind kind, int index, int number, float y, const Row& row) {
    engine::Node* line = engine::Node::create();
    line->setContentSize(engine::Size(kRowWidth, kRowHeight));
    line->setAnchorPoint(engine::Point(0.5f, 1));
    line->setPosition(m_pListFrame->getContentSize().width / 2, y);
    m_pScrollLayer->addChild(line);
    const float middle = static_cast<float>(static_cast<int>(kRowHeight / 2));
    // Every second number gets a stripe, so index 3, with number 4, has one. It is added before
    // the cells and thus lies behind them.
    if (number % 2 == 0) {
        if (engine::NineSliceSprite* stripe = qorUtil::create9Sprite(kStripeImage)) {
            stripe->setContentSize(engine::Size(kRowWidth, kRowHeight));
            stripe->setAnchorPoint(engine::Point(0, 0));
            stripe->setPosition(0, 0);
            line->addChild(stripe);
        }
    }
    // Puts a cell at the middle of its column, and leaves the place empty for a cell that could
    // not be made.
    const auto place = [&](engine::Node* cell, int column) {
        if (cell == nullptr) return;
        cell->setPosition(kColumnX[column], middle);
        line->addChild(cell);
    };
    place(vipCell(row.vip), 0);
    place(nameCell(row.name, index), 1);
    // The three texts fill columns 2 to 4, after the badge and the name; column 5 is either the
    // login text or a button.
    for (int column = 0; column < 3; ++column) place(cellLabel(row.columns[column]), column + 2);
    if (kind == kMemberList) {
        engine::TtfLabel* last = cellLabel(row.last);
        if (last != nullptr && row.online) last->setColor(kOnlineColour);
        place(last, 5);
        return;
    }
    if (engine::MenuItemSprite* button = rowButton(kind, index)) {
        // The button's anchor is on its bottom edge, so half its height is taken off: with the
        // middle at 30 and a button 40 high it starts at 10.
        button->setPosition(kColumnX[5], middle - button->getContentSize().height / 2);
        line->addChild(button);
    }
}

// Pages count from 1: page 1 of 3 shows just the next button, page 3 of 3 just the previous one,
// and 1 of 1 neither. onClickNextPrePage does no range check of its own, so it relies on this
// choice.
void xpGuildYiShiTingContent::addPaging(engine::Sprite* frame, int page, int pages) {
    const float w = frame->getContentSize().width;
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 5);
    frame->addChild(menu);
    const struct {
        const char* picture;
        int tag;
        float x;
        bool shown;
        engine::MenuItemSprite** slot;
    } buttons[] = {
        {kNextPageImage, kNextPageTag, w / 2 + kPageButtonGap, page < pages, &m_pNextButton},
        {kPreviousPageImage, kPreviousPageTag, w / 2 - kPageButtonGap, page > 1, &m_pPreviousButton},
    };
    for (const auto& button : buttons) {
        engine::MenuItemSprite* item = CQCommonClass::createMenuItemForButton(
            button.picture, button.picture, nullptr, static_cast<const char*>(nullptr),
            engine::ObjectCallback(this, &xpGuildYiShiTingContent::onClickNextPrePage), false, 0);
        if (item == nullptr) continue;
        item->setTag(button.tag);
        item->setAnchorPoint(engine::Point(0.5f, 0));
        item->setPosition(button.x, 0);
        item->setEnabled(button.shown);
        item->setVisible(button.shown);
        menu->addChild(item);
        *button.slot = item;
    }
}

// Common start of the two lists built from this message: clears the old page, stores the arrays
// the click handlers look up by index, and returns how many rows may be read. Callers check the
// tab first, since the old page is gone afterwards.
int xpGuildYiShiTingContent::takeMemberList(COMMUNITY_SendCommunityMemberList* message) {
    clearPage();
    m_arrPlayerName = message->getPlayerName();
    m_arrPosition = message->getPosition();
    m_arrPlayerId = message->getPlayerId();
    // Rank, level and job are counted although no column shows them, so a short array among those
    // also cuts the rows. Up to the returned count, each of these arrays can be indexed without a
    // further check.
    return commonLength(
        "32/11", {m_arrPlayerName.length(), m_arrPosition.length(), m_arrPlayerId.length(),
                  message->getPlayerContribution().length(), message->getOnLine().length(),
                  message->getOnLineState().length(), message->getVip().length(),
                  message->getBattlePower().length(), message->getRank().length(), message->getLevel().length(),
                  message->getJob().length()});
}

void xpGuildYiShiTingContent::gCOMMUNITY_SendCommunityMemberList(COMMUNITY_SendCommunityMemberList* message) {
    if (message == nullptr || !isCurrentTab(kMemberList)) return;
    const int rows = takeMemberList(message);
    const DynArray<int>& contributions = message->getPlayerContribution();
    const DynArray<unsigned char>& online = message->getOnLine();
    const DynArray<std::string>& states = message->getOnLineState();
    const DynArray<int>& vips = message->getVip();
    const DynArray<int>& powers = message->getBattlePower();
    engine::Sprite* frame = buildListFrame(kMemberList);
    // The first row begins 55 below the frame's top: a frame 500 high gives 445, and each row then
    // moves down by kRowHeight.
    float y = static_cast<float>(static_cast<int>(frame->getContentSize().height - 55));
    const xpGuildShareData* hall = xpGuildShareData::shareXpGuildShareData();
    for (int i = 0; i < rows; ++i) {
        Row row;
        row.vip = vips[i];
        row.name = m_arrPlayerName[i];
        row.columns[0] = qorUtil::atu_rtStr(hall->getGuildJob(m_arrPosition[i]).c_str());
        row.columns[1] = std::to_string(powers[i]);
        row.columns[2] = std::to_string(contributions[i]);
        row.last = states[i];
        row.online = online[i] != 0;
        addRow(kMemberList, i, i + 1, y, row);
        y -= kRowHeight;
    }
    // Has to follow the loop, as the size is worked out from the rows that have been added.
    m_pScrollLayer->autoCalContentSize();
    // The page number comes from the reply, not from the click, so it matches the list being
    // shown. Paging and gCOMMUNITY_ChangePositionOk start from it.
    xpGuildShareData::shareXpGuildShareData()->m_nCurPage = message->getPageNumber();
    addPaging(frame, message->getPageNumber(), message->getTotalNumber());
}

void xpGuildYiShiTingContent::gCOMMUNITY_SendCommunityMemberListJob(
    COMMUNITY_SendCommunityMemberList* message) {
    if (message == nullptr || !isCurrentTab(kPositionList)) return;
    const int rows = takeMemberList(message);
    const DynArray<int>& contributions = message->getPlayerContribution();
    const DynArray<int>& vips = message->getVip();
    const DynArray<int>& powers = message->getBattlePower();
    engine::Sprite* frame = buildListFrame(kPositionList);
    float y = static_cast<float>(static_cast<int>(frame->getContentSize().height - 55));
    const int self = TOVRA::Role::shareRole()->getRoleId();
    const xpGuildShareData* hall = xpGuildShareData::shareXpGuildShareData();
    for (int i = 0; i < rows; ++i) {
        // The role's own entry has no row; the stripes still follow the reply's order.
        if (m_arrPlayerId[i] == self) continue;
        Row row;
        row.vip = vips[i];
        row.name = m_arrPlayerName[i];
        row.columns[0] = qorUtil::atu_rtStr(hall->getGuildJob(m_arrPosition[i]).c_str());
        row.columns[1] = std::to_string(powers[i]);
        row.columns[2] = std::to_string(contributions[i]);
        addRow(kPositionList, i, i + 1, y, row);
        y -= kRowHeight;
    }
    m_pScrollLayer->autoCalContentSize();
    xpGuildShareData::shareXpGuildShareData()->m_nCurPage = message->getPageNumber();
    addPaging(frame, message->getPageNumber(), message->getTotalNumber());
}

void xpGuildYiShiTingContent::gCOMMUNITY_SendApprovingMemberList(COMMUNITY_SendApprovingMemberList* message) {
    if (message == nullptr || !isCurrentTab(kApprovalList)) return;
    clearPage();
    // Replaces the ids and names that the approval click looks up. m_arrPosition is left as it
    // was: applicants have no guild position, and onClickRegister reads only id and name.
    m_arrPlayerId = message->getPlayerId();
    m_arrPlayerName = message->getPlayerName();
    const DynArray<int>& levels = message->getPlayerLevel();
    const DynArray<signed char>& jobs = message->getJob();
    const DynArray<int>& vips = message->getVip();
    const DynArray<int>& powers = message->getBattlePower();
    const int rows = commonLength("32/13", {m_arrPlayerId.length(), m_arrPlayerName.length(), levels.length(),
                                            jobs.length(), vips.length(), powers.length()});
    engine::Sprite* frame = buildListFrame(kApprovalList);
    float y = static_cast<float>(static_cast<int>(frame->getContentSize().height - 55));
    for (int i = 0; i < rows; ++i) {
        Row row;
        row.vip = vips[i];
        row.name = m_arrPlayerName[i];
        // This is the character's profession, so the text comes from Role and is used as it is;
        // guild positions in the other lists come from getGuildJob and are converted with
        // atu_rtStr.
        row.columns[0] = TOVRA::Role::getJobName(jobs[i]);
        row.columns[1] = std::to_string(levels[i]);
        row.columns[2] = std::to_string(powers[i]);
        addRow(kApprovalList, i, i + 1, y, row);
        y -= kRowHeight;
    }
    m_pScrollLayer->autoCalContentSize();
}

// ---- other replies ----

void xpGuildYiShiTingContent::gCOMMUNITY_ModifyDeclarationOk(COMMUNITY_ModifyDeclarationOk* message) {
    if (message == nullptr) return;
    m_strDeclaration = message->getDeclaration();
    // The label exists only while the information page is shown. On other tabs just the stored
    // text changes.
    if (m_pDeclarationText != nullptr) m_pDeclarationText->setText(qorServerText::cut(m_strDeclaration).c_str());
}

void xpGuildYiShiTingContent::gCOMMUNITY_ExitCommunityOk() {
    // The id is set to 0 first, so the role already counts as having no guild when the hall
    // closes. popLayer comes last because it may take this page away.
    KGuildData::setRoleGuild(0);
    qorGameMgr::sharedGameMgr()->popLayer(kHallName, true);
}

void xpGuildYiShiTingContent::gCOMMUNITY_SendGroupMailOk() {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("发送公会邮件成功"), 1);
}

void xpGuildYiShiTingContent::gCOMMUNITY_ChangePositionOk() {
    // Asks for the page already shown; the list is rebuilt from the reply, so nothing is patched
    // here.
    xpGuildYiShiTing::rCOMMUNITY_GetCommunityMemberListNew(
        TOVRA::Role::shareRole()->m_nGuildId, xpGuildShareData::shareXpGuildShareData()->m_nCurPage);
}

void xpGuildYiShiTingContent::gCOMMUNITY_ChangePresidentOk() {
    // Sets the role's own position before the list is asked for again, so rights that depend on it
    // are already up to date when the new rows are built.
    KGuildData::setRolePosition(4);
    gCOMMUNITY_ChangePositionOk();
}

void xpGuildYiShiTingContent::gCOMMUNITY_FiredMemberOk() {}

void xpGuildYiShiTingContent::updateMoney() {
    // Shows the money now in the shared guild record, which the caller must have updated
    // beforehand. The label is null until the information page has been built.
    if (!isCurrentTab(0) || m_pMoneyLabel == nullptr) return;
    const std::string text =
        qorUtil::atu_rtStr("公会资金:") + std::to_string(KGuildData::getRoleGuildInfo().money);
    m_pMoneyLabel->setString(text.c_str());
}

// ---- buttons and dialogs ----

void xpGuildYiShiTingContent::onClickModifyGuild(engine::Object* sender) {
    (void)sender;
    openEntry(xpGuildYiShiTingEnterNotice::kDeclaration);
}

void xpGuildYiShiTingContent::onClickGuildMail(engine::Object* sender) {
    (void)sender;
    openEntry(xpGuildYiShiTingEnterNotice::kGroupMail);
}

void xpGuildYiShiTingContent::openEntry(unsigned char kind) {
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    // The popup is opened together with the check it depends on, so onRoleGuildChanged can close
    // it once the role may no longer write notices.
    m_tPopups.open(root, xpGuildYiShiTingEnterNotice::create(kind), &mayWriteNotice);
}

void xpGuildYiShiTingContent::onClickQuitGuild(engine::Object* sender) {
    (void)sender;
    const std::string text =
        qorUtil::atu_rtStr("是否退出<") + KGuildData::getRoleGuildInfo().name + qorUtil::atu_rtStr(">公会");
    // Passes this page as the listener for the answer, which the destructor takes back. Nothing is
    // sent until onConfirmedQuitGuild runs.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        text, 3, this, notifymsg_selector(&xpGuildYiShiTingContent::onConfirmedQuitGuild));
}

void xpGuildYiShiTingContent::onConfirmedQuitGuild(int answer) {
    // Only answer 2 sends the request; anything else leaves all as it was. The guild id changes
    // later, in gCOMMUNITY_ExitCommunityOk.
    if (answer == 2) xpGuildYiShiTing::rCOMMUNITY_ExitCommunity();
}

void xpGuildYiShiTingContent::onClickRegister(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (button == nullptr || root == nullptr) return;
    // The right may have gone since the row was built. The click is then dropped, and
    // refreshRights disables the buttons to match.
    if (!xpGuildShareData::shareXpGuildShareData()->canOperRegister()) {
        refreshRights();
        return;
    }
    // Must be set before the id and the name are looked up, because both lookups go through this
    // index.
    m_nCurOperatingIndex = button->getTag();
    // The answer goes for this applicant, whatever list shows when it comes.
    m_nRegisterPlayerId = getCurOperatingPlayerId();
    const std::string text = "<" + qorServerText::cutName(getCurOperatingPlayerName()) + qorUtil::atu_rtStr(">申请加入公会");
    xpNotifyDlgBox* box =
        xpNotifyDlgBox::create(text, qorUtil::atu_rtStr("同意申请"), qorUtil::atu_rtStr("取消申请"), this,
                               notifymsg_selector(&xpGuildYiShiTingContent::callRegisterBox));
    if (box == nullptr) return;
    // Gives up the reference to an earlier box before taking one on the new box, so that at most
    // one is held; closeRegisterBox and the destructor release it.
    if (m_pRegisterBox != nullptr) m_pRegisterBox->release();
    m_pRegisterBox = box;
    m_pRegisterBox->retain();
    root->addChild(box);
}

void xpGuildYiShiTingContent::callRegisterBox(int tag) {
    // The id is -1 when the index did not fit the stored arrays. The right is tested again because
    // it may have been lost while the box was open.
    if (m_nRegisterPlayerId < 0 || !xpGuildShareData::shareXpGuildShareData()->canOperRegister()) return;
    // Tag 1 sends 1, any other tag sends 0. The id saved at the click is used rather than the
    // index, which could point to someone else after a new list reply.
    xpGuildYiShiTing::rCOMMUNITY_ApproveMember(TOVRA::Role::shareRole()->m_nGuildId, m_nRegisterPlayerId,
                                               tag == 1 ? 1 : 0);
}

void xpGuildYiShiTingContent::onClickJob(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (button == nullptr || root == nullptr) return;
    if (!xpGuildShareData::shareXpGuildShareData()->canOperJob()) {
        refreshRights();
        return;
    }
    // Set before the popup is created: it receives this page, and the getCurOperating methods find
    // the chosen member through this index.
    m_nCurOperatingIndex = button->getTag();
    m_tPopups.open(root, xpGuildYiShiTingOperJob::create(this), &mayOperJob);
}

void xpGuildYiShiTingContent::onClickNextPrePage(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    // Works on a copy: m_nCurPage changes only when the reply arrives. On page 2 the next button
    // asks for 3, and a second click before the reply asks for 3 again.
    int page = xpGuildShareData::shareXpGuildShareData()->m_nCurPage;
    if (button->getTag() == kNextPageTag) ++page;
    if (button->getTag() == kPreviousPageTag) --page;
    xpGuildYiShiTing::rCOMMUNITY_GetCommunityMemberListNew(TOVRA::Role::shareRole()->m_nGuildId, page);
}

void xpGuildYiShiTingContent::onClickPlayerName(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    const int index = -item->getTag();
    // An index outside the arrays gives id -1 and an empty name. The point is a member that
    // touchEnded has just set, so its address stays valid after this call returns.
    kCommon::createPlayerInfoMenu(at(m_arrPlayerId, index, -1), at(m_arrPlayerName, index, std::string()),
                                  &m_ptTouchEnd);
}

int xpGuildYiShiTingContent::getCurOperatingPlayerId() const {
    // Gives -1 when the index is outside the stored array; callRegisterBox takes a negative id as
    // a sign to send nothing.
    return at(m_arrPlayerId, m_nCurOperatingIndex, -1);
}

int xpGuildYiShiTingContent::getCurOperatingPosition() const {
    return at(m_arrPosition, m_nCurOperatingIndex, -1);
}

std::string xpGuildYiShiTingContent::getCurOperatingPlayerName() const {
    return at(m_arrPlayerName, m_nCurOperatingIndex, std::string());
}
