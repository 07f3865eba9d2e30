/*
 * Shows the suggestions a server reply carries, sorted into tabs, and opens the screen or action
 * that a chosen one names. Entering registers the handler and sends the request; the reply refills
 * the suggestions, tab titles and notes, rebuilds the tab column and selects the first tab.
 * Selecting a tab rebuilds the right list and the note panel from that stored data. The widgets
 * come from a layout file and are looked up by name at each use, and a method whose widget is
 * absent simply returns.
 */
#include "ui/activity/KAssistantLayer.h"

#include <cstring>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "PLAYER.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorScreenRegistry.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/JUpnDownArrow.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/copy/xpCopyEntrance.h"
#include "ui/klib/DownloadImage.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRALayoutButton.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/klib/KUiSmallWidgets.h"
#include "ui/klib/kComFatigueDlg.h"
#include "ui/role/xpBeiBao.h"

// Shared by all instances and kept after the screen closes, so it may hold an index from an
// earlier list; -1 means no tab yet.
int KAssistantLayer::s_nLastSelectedTab = -1;

namespace {

constexpr int kSendAssistantSubType = 120;
const char* const kTabImage = "ui/n_gongyong/n_jiemian34.png";
const char* const kTabSelectedImage = "ui/assistant/nui_xiaozhushou5.png";
const char* const kSeparatorImage = "ui/assistant/nui_xiaozhushou4.png";
const char* const kEnterImage = "ui/n_gongyong/n_jiemian27.png";
const char* const kEnterFont = "ui/n_fnt_font/anniu1.fnt";
const engine::Color3 kTabColour(127, 127, 119);
const engine::Color3 kTabSelectedColour(254, 254, 254);
const engine::Color3 kTitleColour(255, 153, 0);
const engine::Color3 kDescriptionColour(232, 230, 211);
const engine::Color3 kNoteColour(2, 242, 2);

// Screens a suggestion never opens: the start and login road, the world and
// its heads-up layer, battles, plots, the older and developer screens, those
// that need what only their opener has, and the assistant itself.
const char* const kNotFromSuggestions[] = {
    "CQLoginLayer",
    "CQFPLayer",
    "CQSelectServerLayer",
    "CQFPLoadResource",
    "CQAccountManage",
    "KServerSelectLayer",
    "SceneLoader",
    "CQMainSceneLayer",
    "qorBattleUI",
    "qorBattlePrewarLayer",
    "KPvpVsPanel",
    "qorPlotLayer",
    "MainMenu",
    "ChatUI",
    "EventMenu",
    "SearchTaskBtn",
    "SystemMenuUI",
    "TestHyperTextLayer",
    "TestNewScrollLayer",
    "TestLoadingLayer",
    "TestOtherLayer",
    "EditBoxTest",
    "xpOtherRenWu",
    "xpRoleLevelPropertyShow",
    "xpCopyEntrance",
    "huanxiangLayer",
    "KDivineCardBriefLayer",
    "xpBeiBaoSellAll",
    "KAssistantLayer",
};

// The outline has the fill's colour, which thickens the letters. Null when the label cannot be
// made.
engine::TtfLabel* tabLabel(const std::string& text, const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), KTOVRA::defaultFont(), 30);
    if (label == nullptr) return nullptr;
    label->setFontFillColor(colour);
    label->enableStroke(colour, 1.5f);
    return label;
}

// A tab's selected look is two extra children, a picture and a title in another colour, switched
// together. The plain back with its own title is never hidden.
void setLookVisible(engine::Node* item, bool visible) {
    if (item == nullptr) return;
    for (int tag : {KAssistantLayer::kTabLookTag, KAssistantLayer::kTabTitleTag}) {
        if (engine::Node* look = item->getChildByTag(tag)) look->setVisible(visible);
    }
}

}  // namespace

// ---- the record -----------------------------------------------------------------------

bool KAssistantItemInfo::load(DataInputStream& in) {
    // The reads follow the order of the fields in the stream, so moving one shifts all that come
    // after it. Overrun is tested once at the end; after a false the fields must not be used.
    id = in.readInt();
    title = in.readString();
    iconId = in.readInt();
    description = in.readString();
    tabMask = in.readShort();
    gotoTarget = in.readString();
    extra = in.readInt();
    return !in.isOverRead();
}

// ---- the screen -----------------------------------------------------------------------

KAssistantLayer* KAssistantLayer::create() {
    return qorNewInitedLayer<KAssistantLayer>();
}

KAssistantLayer::~KAssistantLayer() {
    // onExit does this as well; here it covers a layer that is destroyed without leaving the stage
    // first, so that the connection does not keep a pointer to it.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

bool KAssistantLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    // The layer passes itself as the maker of special nodes, so createNodeWithJson runs while
    // m_pRoot is still unset and must not call findNode.
    m_pRoot = KCCLayout::addCentredLayout(this, kLayoutFile, this);
    if (m_pRoot == nullptr) engine::log("KAssistantLayer: the layout %s cannot be built", kLayoutFile);
    return m_pRoot != nullptr;
}

void KAssistantLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    setNetProtocolCallback(true);
    // Sent after the handler is in place, so the reply cannot miss it.
    sPLAYER_GetAssistant();
}

void KAssistantLayer::onExit() {
    setNetProtocolCallback(false);
    qorUiScreenLayer::onExit();
}

void KAssistantLayer::update(float dt) {
    m_tDisableTouch.runtime(dt);
    // Polled on each frame: the lists are asked where they stand, so scrolling needs no callback
    // here.
    updateUiArrow();
}

// Makes the nodes that need this class's own types or callbacks. Null for the other names leaves
// them to the layout, which is where the lists and the note panel come from.
engine::Node* KAssistantLayer::createNodeWithJson(KSpineJson& widget, bool& /*descend*/) {
    const KSpineJson options = widget.getItem("options");
    const std::string name = options.getItemString("name", "");
    if (name == "exitBn") {
        engine::MenuItem* item = KTOVRA::createButtonForKCCLayout(
            widget, engine::ObjectCallback(this, &KAssistantLayer::onClickExitButton));
        KTOVRA::setMenuItemSpriteSizeScale(item, 2.0f);
        return item;
    }
    if (name == "leftListArrow" || name == "rightListArrow") {
        JUpnDownArrow* arrow = JUpnDownArrow::create();
        if (arrow == nullptr) return nullptr;
        // The layout's options may set a size of their own, so the arrow's size, worked out from
        // its picture, is saved here and put back after them.
        const engine::Size own = arrow->getContentSize();
        KCCLayout::initNodeWithJson(arrow, options);
        arrow->setContentSize(own);
        return arrow;
    }
    return nullptr;
}

engine::Node* KAssistantLayer::findNode(const char* name) const {
    return KCCLayout::findNodeByName(m_pRoot, name);
}

// ---- messages -------------------------------------------------------------------------

void KAssistantLayer::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (on) {
        net->registerHandleSegment(handlesegment_selector(&KAssistantLayer::netProtocolCallback), this,
                                   kPlayerMainType, 0);
    } else {
        net->unRegisterHandleSegment(this);
    }
}

void KAssistantLayer::sPLAYER_GetAssistant() {
    auto* request = new PLAYER_GetAssistant();
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

bool KAssistantLayer::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == kPlayerMainType && message->getSubType() == kSendAssistantSubType) {
        auto* reply = dynamic_cast<PLAYER_SendAssistant*>(message);
        if (reply == nullptr) return false;
        gPLAYER_SendAssistant(reply);
        return true;
    }
    // An error reply lifts the touch block but is not taken, so other handlers still see it.
    if (KTOVRA::isProtocolError(message)) m_tDisableTouch.setDisable(0);
    return false;
}

void KAssistantLayer::gPLAYER_SendAssistant(PLAYER_SendAssistant* message) {
    // Each reply replaces everything, so pointers from getItemInfoById do not outlive the next
    // one.
    m_vItemInfos.clear();
    DynArray<signed char> bytes = message->getAssistant();
    // Without suggestion bytes the list stays empty, but the tabs and their notes are still built
    // below.
    if (!bytes.isNull()) {
        ByteArrayInputStream source(bytes);
        DataInputStream in(&source, false);
        const int count = in.readShort();
        // A negative count gives no turn at all, and a count larger than the data ends with the
        // stream.
        for (int i = 0; i < count && !in.isOverRead(); ++i) {
            KAssistantItemInfo info;
            // The record that ran out is dropped; those read before it stay.
            if (!info.load(in)) {
                engine::log("KAssistantLayer: suggestion %d of %d runs past the end; the list ends there", i,
                            count);
                break;
            }
            m_vItemInfos.push_back(info);
        }
        in.close();
        source.close();
    }

    m_vTabTitles.clear();
    m_vTabNotes.clear();
    const DynArray<std::string> titles = message->getTabTitle();
    for (int i = 0; i < titles.length(); ++i) {
        std::string title;
        std::string note;
        // One string carries both texts, the tab's title before the & and its note after it. The
        // two vectors grow in step, so a tab index fits both.
        KUi::splitString(titles[i], "&", title, note, false);
        m_vTabTitles.push_back(qorServerText::cutName(title));
        m_vTabNotes.push_back(qorServerText::cut(note));
    }

    // Has to run before a tab is selected, because selecting lights up an item of this list.
    initUiLeftList();
    if (!m_vTabTitles.empty()) {
        // The click handler reads nothing but the sender's tag, so a bare node with tag 0 selects
        // the first tab along the same path as a tap.
        engine::Node* first = engine::Node::create();
        first->setTag(0);
        onClickLeftListItem(first);
    } else {
        // No tab: the suggestions and the note of the last reply go with its tabs.
        m_nSelectedTab = -1;
        // With the index at -1 this call and the next one clear their widgets and add nothing.
        initUiRightList();
        initUiNotePanel();
    }
}

// With duplicate ids the first suggestion wins. Null when none has the id.
const KAssistantItemInfo* KAssistantLayer::getItemInfoById(int id) const {
    for (const KAssistantItemInfo& info : m_vItemInfos) {
        if (info.id == id) return &info;
    }
    return nullptr;
}

// ---- the lists ------------------------------------------------------------------------

void KAssistantLayer::initUiLeftList() {
    auto* list = dynamic_cast<KUiListBox*>(findNode("leftList"));
    if (list == nullptr) return;
    list->removeAllItems();
    const engine::Size tabSize(kTabWidth, kTabHeight);
    for (size_t i = 0; i < m_vTabTitles.size(); ++i) {
        engine::MenuItem* item =
            engine::MenuItem::create(engine::ObjectCallback(this, &KAssistantLayer::onClickLeftListItem));
        item->setContentSize(tabSize);
        // The tag is the tab's index, which onClickLeftListItem turns into the selection.
        item->setTag(static_cast<int>(i));
        if (engine::NineSliceSprite* back = KCocoUi::create9Sprite(kTabImage, static_cast<int>(kTabWidth),
                                                                   static_cast<int>(kTabHeight), 0, 0)) {
            back->setPosition(kTabWidth / 2, kTabHeight / 2);
            item->addChild(back);
            if (engine::TtfLabel* title = tabLabel(m_vTabTitles[i], kTabColour)) {
                title->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
                back->addChild(title);
            }
        }
        if (engine::NineSliceSprite* look = KCocoUi::create9Sprite(kTabSelectedImage, 206, 55, 0, 0)) {
            look->setPosition(kTabWidth / 2, kTabHeight / 2);
            // Built hidden; updateUiLeftListItem shows the look of the selected tab.
            look->setVisible(false);
            item->addChild(look, -1, kTabLookTag);
        }
        if (engine::TtfLabel* title = tabLabel(m_vTabTitles[i], kTabSelectedColour)) {
            title->setPosition(kTabWidth / 2, kTabHeight / 2);
            title->setVisible(false);
            item->addChild(title, 0, kTabTitleTag);
        }
        list->addItem(item);
    }
    // Spreads kTabsFitting tabs over the list's height, however many there are. If 5 tabs of 60
    // were to fit a height of 340, the gap would be (340 - 300) / 4 = 10.
    const int padding =
        static_cast<int>((list->getContentSize().height - kTabsFitting * kTabHeight) / (kTabsFitting - 1));
    list->alignItemWithPadding(padding, 0);
}

void KAssistantLayer::onClickLeftListItem(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    const int tab = node->getTag();
    // The index is used on the titles and notes, so a tag outside the current tabs changes
    // nothing.
    if (tab < 0 || tab >= static_cast<int>(m_vTabTitles.size())) return;
    // Set first, as the three calls below all read it.
    m_nSelectedTab = tab;
    updateUiLeftListItem();
    initUiRightList();
    initUiNotePanel();
}

void KAssistantLayer::updateUiLeftListItem() {
    auto* list = dynamic_cast<KUiListBox*>(findNode("leftList"));
    if (list == nullptr) return;
    const std::vector<engine::Node*>* items = list->getItems();
    const int count = items != nullptr ? static_cast<int>(items->size()) : 0;
    // The shared index may come from another list: only an index of this one counts.
    if (s_nLastSelectedTab >= 0 && s_nLastSelectedTab < count)
        setLookVisible((*items)[s_nLastSelectedTab], false);
    // Comes after the old tab is switched off: when the same tab is chosen again, as with the
    // first tab of a new reply, it goes off and then on and ends lit.
    if (m_nSelectedTab >= 0 && m_nSelectedTab < count) setLookVisible((*items)[m_nSelectedTab], true);
    s_nLastSelectedTab = m_nSelectedTab;
}

void KAssistantLayer::initUiRightList() {
    auto* list = dynamic_cast<KUiScrollLayer*>(findNode("rightList"));
    if (list == nullptr) return;
    list->removeAllNodes();
    const int tabs = static_cast<int>(m_vTabTitles.size());
    if (m_nSelectedTab < 0 || m_nSelectedTab >= tabs) return;
    // The mask counts from the last tab, which has the lowest bit. With four tabs the first has
    // shift 3 and bit 8, the last has bit 1, and a mask of 9 puts a suggestion under both.
    const int shift = tabs - 1 - m_nSelectedTab;
    // Shifting a 32-bit value by 32 or more is undefined, so tabs that far from the end get no bit
    // and match nothing.
    const unsigned int bit = shift < 32 ? (1u << shift) : 0u;
    // Entries hang from their top left corner and run downwards from 0: the second is at minus one
    // entry height, the third at minus two.
    float y = 0;
    int shown = 0;
    for (const KAssistantItemInfo& info : m_vItemInfos) {
        // Going through unsigned short keeps a negative mask to its 16 bits: -1 becomes 65535 and
        // does not fill the upper half.
        if ((static_cast<unsigned int>(static_cast<unsigned short>(info.tabMask)) & bit) == 0) continue;
        engine::MenuItem* entry = engine::MenuItem::create();
        entry->setContentSize(engine::Size(kEntryWidth, kEntryHeight));
        entry->setTag(info.id);
        entry->setAnchorPoint(engine::Point(0, 1));
        entry->setPosition(0, y);
        list->addNode(entry);
        // The line sits on the entry's upper edge, so the first entry shown has none. The test
        // uses the number shown, as skipped suggestions take no place.
        if (shown > 0) {
            if (engine::Sprite* separator = engine::Sprite::create(kSeparatorImage)) {
                separator->setPosition(kEntryWidth / 2, kEntryHeight);
                entry->addChild(separator);
            }
        }
        KTOVRA::DownloadImage* icon = KTOVRA::DownloadImage::create(info.iconId, 1.0f, nullptr, false);
        icon->setPosition(80, kEntryHeight / 2);
        entry->addChild(icon);
        // The icon's centre is at 80, so the text starts at 160, as far to the right of the centre
        // as the entry's edge is to the left.
        const float textX = icon->getPositionX() * 2;
        if (engine::TtfLabel* title =
                engine::TtfLabel::create(qorServerText::cutName(info.title).c_str(), KTOVRA::defaultFont(), 24)) {
            title->setColor(kTitleColour);
            title->setAnchorPoint(engine::Point(0, 0.5f));
            title->setPosition(textX, 81);
            entry->addChild(title);
        }
        KChatJsonNode* description = KChatJsonNode::create(320, 8, 18, kDescriptionColour);
        description->initWithString(qorServerText::cut(info.description));
        // Anchored at the top, so longer text grows downwards, away from the title.
        description->setAnchorPoint(engine::Point(0, 1));
        description->setPosition(textX, 62);
        entry->addChild(description);

        KUiContainerMenu* menu = KUiContainerMenu::create();
        menu->setContainer(list);
        menu->setPosition(0, 0);
        engine::MenuItemSprite* enter = CQCommonClass::createMenuItemByFnt(
            kEnterImage, kEnterImage, qorUtil::atu_rtBuf("进入"), kEnterFont,
            engine::ObjectCallback(this, &KAssistantLayer::onClickEnterButton), nullptr);
        if (enter != nullptr) {
            // Carries the suggestion's id and not its row, so the click finds the right record
            // under any tab.
            enter->setTag(info.id);
            enter->setAnchorPoint(engine::Point(0.5f, 0.5f));
            // Measured after the text is set. The button is centred in the space left over: if the
            // description ended at 480 in an entry 640 wide, it would stand at 560.
            const float descriptionRight = description->getPositionX() + description->getContentSize().width;
            enter->setPosition((descriptionRight + kEntryWidth) / 2, kEntryHeight / 2);
            menu->addChild(enter);
        }
        entry->addChild(menu);
        y -= kEntryHeight;
        ++shown;
    }
    // Called once, after the last entry is in.
    list->fixNodes();
}

void KAssistantLayer::initUiNotePanel() {
    engine::Node* panel = findNode("notePanel");
    if (panel == nullptr) return;
    // Cleared before the index is tested, so the old note goes even when no tab is selected.
    panel->removeAllChildrenWithCleanup(true);
    if (m_nSelectedTab < 0 || m_nSelectedTab >= static_cast<int>(m_vTabNotes.size())) return;
    if (engine::TtfLabel* note =
            engine::TtfLabel::create(m_vTabNotes[m_nSelectedTab].c_str(), KTOVRA::defaultFont(), 18)) {
        note->setColor(kNoteColour);
        note->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
        panel->addChild(note);
    }
}

void KAssistantLayer::updateUiArrow() {
    auto* leftList = dynamic_cast<KUiListBox*>(findNode("leftList"));
    auto* leftArrow = dynamic_cast<JUpnDownArrow*>(findNode("leftListArrow"));
    if (leftList == nullptr || leftArrow == nullptr) return;
    const bool leftHead = leftList->getAlreadyHead() != 0;
    const bool leftTail = leftList->getAlreadyTail() != 0;
    leftArrow->setVisible(!(leftHead && leftTail));
    // Builds the value HideTarArrow expects: 1 at the start hides the up arrow, 2 at the end hides
    // the down arrow, and 0 in between shows both. A list at both ends at once has nothing to
    // scroll, so the whole widget is hidden.
    leftArrow->HideTarArrow((leftHead ? 1 : 0) + (leftTail ? 2 : 0));

    auto* rightList = dynamic_cast<KUiScrollLayer*>(findNode("rightList"));
    auto* rightArrow = dynamic_cast<JUpnDownArrow*>(findNode("rightListArrow"));
    if (rightList == nullptr || rightArrow == nullptr) return;
    const bool rightHead = rightList->getAlreadyHead();
    const bool rightTail = rightList->getAlreadyTail();
    rightArrow->setVisible(!(rightHead && rightTail));
    rightArrow->HideTarArrow((rightHead ? 1 : 0) + (rightTail ? 2 : 0));
}

// ---- buttons --------------------------------------------------------------------------

bool KAssistantLayer::isFeatureScreen(const std::string& name) {
    // The exclusions are tested first, so they win even over a name that the registry holds.
    for (const char* excluded : kNotFromSuggestions) {
        if (name == excluded) return false;
    }
    for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
        if (name == screen.name) return true;
    }
    // Names that are still pending in the registry are accepted like the ready ones.
    for (const char* pending : qorScreenRegistry::pendingScreens()) {
        if (name == pending) return true;
    }
    return false;
}

void KAssistantLayer::onClickEnterButton(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    // Looked up by id at the time of the click; a button whose suggestion is no longer stored does
    // nothing.
    const KAssistantItemInfo* info = getItemInfoById(button->getTag());
    if (info == nullptr) return;
    // The screen goes now: keep what the suggestion says.
    const std::string target = info->gotoTarget;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // Closed before the target opens, and for every target, even an unknown one. The code after
    // this reads no member, since the layer may be gone; keep it so when adding a case.
    manager->popLayerAtOnce(kName, true);
    // These names stand for actions and not for screens, so they are compared before the registry
    // is asked.
    if (target == "KAssistantGotoEliteCopy") {
        xpCopyEntrance::rINSTANCE_GetChapterCopies(200, 1);
    } else if (target == "KAssistantGotoAddStrength") {
        kComFatigueDlg::sTRADE_BuyFatigue(0);
    } else if (target == "KAssistantGotoCopy") {
        // Nothing further: the assistant only closes.
    } else if (target == "KAssistantGotoStar") {
        xpBeiBao::openXingYu();
    } else if (target == "KAssistantGotoTrain") {
        xpBeiBao::openPeiYang();
    } else if (isFeatureScreen(target)) {
        manager->pushLayer(target.c_str(), 0, true);
    } else {
        // The target is text from the server, so a name outside the known screens is logged and
        // not pushed.
        engine::log("KAssistantLayer: \"%s\" names no screen a suggestion opens", target.c_str());
    }
}

void KAssistantLayer::onClickExitButton(engine::Object* /*sender*/) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // Makes the main scene visible again before this layer leaves, so that it is there to be seen
    // behind it.
    manager->setLayerVisable("CQMainSceneLayer", true);
    manager->popLayer(kName, true);
}
