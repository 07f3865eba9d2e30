/*
 * Reads a mercenary's recruit details from a stream and draws them as a panel with figure,
 * introduction, attributes, skill, material and conditions. loadRecruitDetails parses everything
 * first, then takes over the new details, prepares the figure, asks for the skill icon and lets
 * initMercenaryPannel rebuild the children. The figure holder and the two skill frames are
 * retained by the panel and survive a rebuild, while the other children are made afresh. Icons
 * arrive through a callback and are matched to a frame by id. When only the bag changes,
 * updateItemCount refreshes the material line and the recruit button without a rebuild.
 */
#include "ui/yongbing/xpYongBingZhaoMuObjDesc.h"

#include <cstdint>
#include <cstdio>

#include "DataInputStream.h"
#include "MERCENARY.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/CAnimateNode.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/xpYongBingZhaoMu.h"

namespace {
const char* const kBackground = "ui/n_gongyong/n_jiemian24.png";
const char* const kBox = "ui/n_gongyong/n_jiemian25.png";
const char* const kFigureFrame = "ui/yongbing/nui_zhaomu05.png";
const char* const kShadow = "animate/heroShade.png";
const char* const kAttributePanel = "ui/yongbing/nui_zhaomu01.png";
const char* const kSkillFrame = "ui/beibao/n_beibao02_03.png";
const char* const kButton = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kConditionHeader = "ui/yongbing/nui_zhaomu02.png";
const engine::Color3 kLight(232, 230, 211);
const engine::Color3 kGold(255, 217, 61);
const engine::Color3 kSkillGreen(2, 242, 2);
const engine::Color3 kMaterial(255, 153, 0);
const float kStroke = 1.2f;
const int kIconTag = 1;

// getChildByTag returns one child at a time, so the loop runs until none has the tag; children
// without the tag stay.
void removeIconsOf(engine::Node* frame) {
    while (engine::Node* icon = frame->getChildByTag(kIconTag)) icon->removeFromParentAndCleanup(true);
}

const char* font() {
    return qorUtil::getFontNameChinese();
}

engine::TtfLabel* label(engine::Node* parent, const std::string& text, float size, const engine::Color3& colour,
                        const engine::Point& anchor, const engine::Point& at) {
    return KTOVRA::addLabel(parent, text, font(), size, colour, anchor, at);
}

// A gold title with its stroke.
engine::TtfLabel* goldTitle(engine::Node* parent, const char* gbk, const engine::Point& at) {
    engine::TtfLabel* title = label(parent, qorUtil::atu_rtStr(gbk), 20, kGold, engine::Point(0.5f, 0.5f), at);
    if (title != nullptr) title->enableStroke(kGold, kStroke);
    return title;
}

qorHyperTextLayer* richText(engine::Node* parent, const std::string& text, int width, float size,
                            const engine::Color3& colour, const engine::Point& anchor, const engine::Point& at) {
    // Hanging below its origin, the first line at the top. The texts are the server's
    // (the recruit's extra, introduction, skill and conditions): cut to the one bound.
    qorHyperTextLayer* rich = qorHyperTextLayer::create(qorServerText::cut(text).c_str(), width, font(), size, false);
    rich->setTextColor(colour);
    rich->setAnchorPoint(anchor);
    rich->setPosition(at);
    parent->addChild(rich);
    return rich;
}

// A scale-9 box of the size; an empty node of it when the picture is missing.
engine::Node* box(engine::Node* parent, const engine::Size& size, const engine::Point& anchor,
                  const engine::Point& at) {
    engine::Node* node = engine::NineSliceSprite::create(kBox);
    // A plain node takes over when the picture is missing, so callers get a node of the requested
    // size either way and need no null check.
    if (node == nullptr) node = engine::Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    node->setPosition(at);
    parent->addChild(node);
    return node;
}

// The frame is returned with a reference for the panel, which its destructor releases. The 84 by
// 84 fallback keeps the layout working: the skill text is placed at frame width + 20, here 104,
// and the icon at the centre, here (42, 42).
engine::Sprite* frameSprite() {
    engine::Sprite* frame = engine::Sprite::create(kSkillFrame);
    if (frame == nullptr) {
        frame = engine::Sprite::create();
        frame->setContentSize(engine::Size(84, 84));
    }
    frame->retain();
    return frame;
}

}  // namespace

xpYongBingZhaoMuObjDesc* xpYongBingZhaoMuObjDesc::create(xpYongBingZhaoMu* owner) {
    xpYongBingZhaoMuObjDesc* panel = new xpYongBingZhaoMuObjDesc();
    if (!panel->initPanel(owner)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// The kept nodes get a reference that does not depend on a parent, so taking them out of an old
// build does not destroy them. They exist before initPanel runs, so the destructor can release
// them even when that fails.
xpYongBingZhaoMuObjDesc::xpYongBingZhaoMuObjDesc() {
    m_pFigureHolder = engine::Node::create();
    m_pFigureHolder->retain();
    m_pSkillFrame = frameSprite();
    m_pOtherSkillFrame = frameSprite();
}

// The callback is withdrawn first, so that no icon answer can reach a panel whose frames are
// already released. The three releases match the references taken in the constructor.
xpYongBingZhaoMuObjDesc::~xpYongBingZhaoMuObjDesc() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    m_pFigureHolder->release();
    m_pSkillFrame->release();
    m_pOtherSkillFrame->release();
}

bool xpYongBingZhaoMuObjDesc::initPanel(xpYongBingZhaoMu* owner) {
    if (!init()) return false;
    m_pOwner = owner;
    return true;
}

void xpYongBingZhaoMuObjDesc::onEnter() {
    qorUiTouchLayer::onEnter();
}

void xpYongBingZhaoMuObjDesc::onExit() {
    qorUiTouchLayer::onExit();
}

// Removal with cleanup also ends the pending icon requests; a panel taken out without cleanup
// still receives them.
void xpYongBingZhaoMuObjDesc::cleanup() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    qorUiTouchLayer::cleanup();
}

// ---- reading ---------------------------------------------------------------------------

bool xpYongBingZhaoMuObjDesc::readRecruitDetails(DataInputStream* in, Details& out) {
    if (in == nullptr) return false;
    // Everything goes into a local first, so out keeps its old value when the stream is null or
    // ends early. The order of the reads is the field order of the message and has to match the
    // sender's.
    Details read;
    read.aniId = in->readInt();
    read.skillName = in->readString();
    read.skillDesc = in->readString();
    read.skillIconId = in->readInt();
    read.intro = in->readString();
    read.condition1 = qorUtil::atu_rtStr("1.") + in->readString();
    read.condition2 = qorUtil::atu_rtStr("2.") + in->readString();
    read.materialItemId = in->readInt();
    read.materialCount = in->readShort();
    read.materialName = in->readString();
    read.attrText1 = in->readString();
    read.attrText2 = in->readString();
    read.attrText3 = in->readString();
    read.attrText4 = in->readString();
    if (in->isOverRead()) return false;
    out = read;
    return true;
}

bool xpYongBingZhaoMuObjDesc::loadRecruitDetails(DataInputStream* in) {
    Details read;
    if (!readRecruitDetails(in, read)) {
        engine::log("xpYongBingZhaoMuObjDesc: the details of %d end early; nothing is rebuilt", merId);
        return false;
    }
    m_tDetails = read;
    // The holder leaves the old build here; the panel's own reference keeps it and the figure
    // frame inside it alive for reuse.
    if (m_pFigureHolder->getParent() != nullptr) m_pFigureHolder->removeFromParentAndCleanup(true);
    // Made once and kept in the holder; later loads only swap the figure inside it.
    if (m_pFigureFrame == nullptr) {
        m_pFigureFrame = engine::Sprite::create(kFigureFrame);
        if (m_pFigureFrame == nullptr) {
            m_pFigureFrame = engine::Sprite::create();
            m_pFigureFrame->setContentSize(engine::Size(180, 260));
        }
        m_pFigureFrame->setAnchorPoint(engine::Point(0.5f, 1));
        // With a holder size of 0 by 0, as a new node has, this gives (0, 0): the frame hangs from
        // the holder's origin by its top centre.
        const engine::Size& holder = m_pFigureHolder->getContentSize();
        m_pFigureFrame->setPosition(holder.width / 2, holder.height);
        m_pFigureHolder->addChild(m_pFigureFrame);
    }
    if (engine::Node* previous = m_pFigureFrame->getChildByTag(kFigureTag)) {
        previous->removeFromParentAndCleanup(true);
    }
    KTOVRA::CAnimateNode* figure = KTOVRA::CAnimateNode::create();
    if (figure != nullptr) {
        figure->initWithVal(m_tDetails.aniId, 1);
        figure->setTag(kFigureTag);
        figure->setScale(1.3f);
        figure->setAnchorPoint(engine::Point(0.5f, 0));
        figure->setPosition(m_pFigureFrame->getContentSize().width / 2, 30);
        m_pFigureFrame->addChild(figure);
        if (engine::Sprite* shadow = KTOVRA::placeSprite(figure, kShadow, engine::Point(0.5f, 0.5f),
                                                         engine::Point(0, 7), -1)) {
            // The figure's own scale applies on top: 1.3 times 1.2 shows the shadow at 1.56 times
            // its picture size.
            shadow->setScale(1.2f);
        }
    }
    // An id of -1 means there is no icon to fetch.
    if (m_tDetails.skillIconId != -1) requestIcon(m_tDetails.skillIconId);
    initMercenaryPannel();
    return true;
}

// The id is also passed as user data; downloadRes_itemIcon_CB gets it back and chooses the frame
// by it.
void xpYongBingZhaoMuObjDesc::requestIcon(int id) {
    qorNetResMgr::sharedResMgr()->upDateRes_register(
        qorNetResMgr::getIconPathById(id), this,
        rescallfunc_selector(&xpYongBingZhaoMuObjDesc::downloadRes_itemIcon_CB), id, 0);
}

// ---- building --------------------------------------------------------------------------

void xpYongBingZhaoMuObjDesc::initMercenaryPannel() {
    // The kept nodes leave the old build before it goes.
    if (m_pFigureHolder->getParent() != nullptr) m_pFigureHolder->removeFromParentAndCleanup(false);
    // Taken out without cleanup because buildAttributes adds it again; left inside, it would be
    // cleaned up with the old children.
    if (m_pSkillFrame->getParent() != nullptr) m_pSkillFrame->removeFromParentAndCleanup(false);
    removeAllChildrenWithCleanup(true);
    if (m_pOwner != nullptr) m_pOwner->getPanelMenu()->removeAllItem(false);
    m_pSkillFrame->removeAllChildrenWithCleanup(true);
    m_pOtherSkillFrame->removeAllChildrenWithCleanup(true);
    // These pointed at children just removed. As null they make updateItemCount skip the line and
    // the button until new ones exist.
    m_pRecruitButton = nullptr;
    m_pMaterialLine = nullptr;
    for (engine::TtfLabel*& attribute : m_arrAttributes) attribute = nullptr;

    engine::Sprite* background = engine::Sprite::create(kBackground);
    if (background == nullptr) {
        background = engine::Sprite::create();
        background->setContentSize(engine::Size(560, 540));
    }
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(0, 0);
    addChild(background);
    const float top = background->getContentSize().height;
    setContentSize(background->getContentSize());

    buildFigure(background, top);
    engine::TtfLabel* nameLabel =
        label(background, qorServerText::cutName(name), 20, kLight, engine::Point(0, 1), engine::Point(210, top - 20));
    // The extra text starts where the name ends: a name 60 wide puts it at x 270.
    const float nameWidth = nameLabel != nullptr ? nameLabel->getContentSize().width : 0;
    richText(background, nameExtra, 200, 18, kLight, engine::Point(0, 0), engine::Point(210 + nameWidth, top - 20));
    buildAttributes(background, top, 198);
    buildConditions(background);
    // Comes last because it sets the enabled state of the recruit button, which buildAttributes
    // has just made.
    updateItemCount();
}

void xpYongBingZhaoMuObjDesc::buildFigure(engine::Node* background, float top) {
    engine::Node* figureBox = box(background, engine::Size(198, 292), engine::Point(0, 1), engine::Point(12, top - 10));
    const engine::Size& boxSize = figureBox->getContentSize();
    m_pFigureHolder->setAnchorPoint(engine::Point(0.5f, 1));
    m_pFigureHolder->setPosition(boxSize.width / 2 - 1, boxSize.height - 4);
    figureBox->addChild(m_pFigureHolder);

    // The figure box reaches from top - 10 down to top - 302, so starting at top - 304 leaves a
    // gap of 2. With a top of 540 this box spans 236 down to 127 and stays above the conditions
    // box, whose upper edge is at 12 + 96 = 108.
    engine::Node* introBox =
        box(background, engine::Size(198, 109), engine::Point(0, 1), engine::Point(12, top - boxSize.height - 12));
    const engine::Size& introSize = introBox->getContentSize();
    richText(introBox, m_tDetails.intro, 190, 16, kLight, engine::Point(0.5f, 0),
             engine::Point(introSize.width / 2, introSize.height - 10));
}

void xpYongBingZhaoMuObjDesc::buildAttributes(engine::Node* background, float top, float figureWidth) {
    engine::Sprite* panel = engine::Sprite::create(kAttributePanel);
    if (panel == nullptr) {
        panel = engine::Sprite::create();
        panel->setContentSize(engine::Size(330, 380));
    }
    panel->setAnchorPoint(engine::Point(0, 1));
    panel->setPosition(figureWidth + 10, top - 47);
    background->addChild(panel);
    const float w = panel->getContentSize().width;
    const float h = panel->getContentSize().height;
    // Cut to a whole number, so centred items do not sit at a fractional x: a panel 331 wide gives
    // 165, not 165.5.
    const float c = static_cast<float>(static_cast<int>(w / 2));

    goldTitle(panel, "属性", engine::Point(c, h - 16));
    // The order is not numeric: paired with the places below, the left column shows 1 above 4 and
    // the right column 3 above 2.
    const std::string* texts[] = {&m_tDetails.attrText1, &m_tDetails.attrText4, &m_tDetails.attrText3,
                                  &m_tDetails.attrText2};
    // In a 330 by 380 panel the columns start at x 70 and 205 and the rows stand at y 325 and 298.
    const engine::Point places[] = {{70, h - 55}, {70, h - 82}, {w / 2 + 40, h - 55}, {w / 2 + 40, h - 82}};
    for (int i = 0; i < 4; ++i) {
        m_arrAttributes[i] = label(panel, qorServerText::cut(*texts[i]), 18, kLight, engine::Point(0, 0), places[i]);
    }

    goldTitle(panel, "技能", engine::Point(c, h - 108));
    m_pSkillFrame->setAnchorPoint(engine::Point(0, 0));
    m_pSkillFrame->setPosition(10, 162);
    panel->addChild(m_pSkillFrame);
    const float frameWidth = m_pSkillFrame->getContentSize().width;
    label(panel, qorServerText::cutName(m_tDetails.skillName), 20, kSkillGreen, engine::Point(0, 0), engine::Point(frameWidth + 20, 210));
    richText(panel, m_tDetails.skillDesc, 220, 16, kLight, engine::Point(0, 0), engine::Point(frameWidth + 20, 207));

    m_pMaterialLine = label(panel, materialText(GetMerterialItemCountInBag()), 18, kMaterial,
                            engine::Point(0.5f, 0), engine::Point(c, 90));

    m_pRecruitButton = CQCommonClass::createMenuItemForButton(
        kButton, kButton, kButton, qorUtil::atu_rtBuf("招募"), kButtonFont,
        engine::ObjectCallback(this, &xpYongBingZhaoMuObjDesc::onClickZhaoMu), true, 0, 1);
    if (m_pRecruitButton != nullptr) {
        m_pRecruitButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pRecruitButton->setPosition(0, 0);
        engine::Menu* menu = engine::Menu::create();
        // The menu carries the position and the button sits at its origin; in a panel 330 wide
        // that is (165, 45).
        menu->setPosition(c, 45);
        menu->addChild(m_pRecruitButton);
        panel->addChild(menu);
    }
}

void xpYongBingZhaoMuObjDesc::buildConditions(engine::Node* background) {
    engine::Node* conditions = box(background, engine::Size(515, 96), engine::Point(0, 0), engine::Point(12, 12));
    const engine::Size& size = conditions->getContentSize();
    if (engine::Sprite* header = KTOVRA::placeSprite(conditions, kConditionHeader, engine::Point(0.5f, 1),
                                                     engine::Point(size.width / 2, size.height - 4))) {
        const engine::Size& headerSize = header->getContentSize();
        goldTitle(header, "结识招募", engine::Point(headerSize.width / 2, headerSize.height / 2));
    }
    // The leading "1." and "2." are already part of the texts, put there by readRecruitDetails.
    richText(conditions, m_tDetails.condition1, 490, 16, kLight, engine::Point(0, 0), engine::Point(20, 55));
    richText(conditions, m_tDetails.condition2, 490, 16, kLight, engine::Point(0, 0), engine::Point(20, 33));
}

std::string xpYongBingZhaoMuObjDesc::materialText(int inBag) const {
    // Room for the longest case: a bag count of up to 10 digits, a slash, a short of up to 6
    // characters and the two brackets. With 3 in the bag and 5 needed, the name is followed by 3/5
    // in brackets.
    char counts[48];
    std::snprintf(counts, sizeof(counts), qorUtil::atu_rtBuf("（%d/%d）"), inBag,
                  static_cast<int>(m_tDetails.materialCount));
    return m_tDetails.materialName + counts;
}

// ---- material --------------------------------------------------------------------------

int xpYongBingZhaoMuObjDesc::GetMerterialItemCountInBag() const {
    // Summed in 64 bits over all stacks, then clamped to the range 0 to INT32_MAX: two stacks of
    // 2000000000 add up to 4000000000 and are reported as 2147483647.
    int64_t sum = 0;
    engine::Array* items = TOVRA::Role::shareRole()->findItems(m_tDetails.materialItemId);
    for (engine::Object* object : *items) sum += static_cast<TOVRA::GameItem*>(object)->getCount();
    if (sum > INT32_MAX) sum = INT32_MAX;
    if (sum < 0) sum = 0;
    return static_cast<int>(sum);
}

// Counts once and uses the number for both the text and the button, so the two agree. With 5
// needed, 4 in the bag disables the button and 5 enables it; a need of 0 enables it even with an
// empty bag.
void xpYongBingZhaoMuObjDesc::updateItemCount() {
    const int inBag = GetMerterialItemCountInBag();
    if (m_pMaterialLine != nullptr) m_pMaterialLine->setString(materialText(inBag).c_str());
    if (m_pRecruitButton != nullptr) m_pRecruitButton->setEnabled(inBag >= m_tDetails.materialCount);
}

// ---- requests --------------------------------------------------------------------------

void xpYongBingZhaoMuObjDesc::onClickZhaoMu(engine::Object* /*sender*/) {
    rMERCENARY_RecruitMercenary(merId);
}

void xpYongBingZhaoMuObjDesc::rMERCENARY_RecruitMercenary(int id) {
    MERCENARY_RecruitMercenary* request = new MERCENARY_RecruitMercenary();
    request->setMerId(id);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void xpYongBingZhaoMuObjDesc::onClickRefresh(engine::Object* /*sender*/) {
    const int cost = m_pOwner != nullptr ? m_pOwner->getRefreshGoldCost() : 0;
    // Gold is checked here only for type 0; other types are sent without a check. At a cost of
    // 100, 99 gold brings the notice and sends nothing, while 100 sends the request. Without an
    // owner the cost counts as 0.
    if (m_nRefreshType == 0 && TOVRA::Role::shareRole()->m_nGold < cost) {
        NotifyManager::shareNotifyManager()->SendNotifyMsg(
            qorUtil::atu_rtStr("金币不足，快去“星象卡牌”试试运气！"), 1);
        return;
    }
    // The type travels as a signed char, so tags used as types have to stay within -128 to 127.
    xpYongBingZhaoMu::rMERCENARY_RefreshSelectMercenarySkill(static_cast<signed char>(m_nRefreshType), merId);
}

void xpYongBingZhaoMuObjDesc::onClickRefreshType(engine::Object* sender) {
    // The clicked node's tag becomes the type used by the next onClickRefresh; a sender that is
    // not a node leaves the choice as it was.
    if (auto* node = dynamic_cast<engine::Node*>(sender)) m_nRefreshType = node->getTag();
}

// ---- skills ----------------------------------------------------------------------------

void xpYongBingZhaoMuObjDesc::updateSkillInfo(const std::string& skillName, int skillIconId,
                                              const std::string& desc) {
    m_strOtherSkillName = skillName;
    // Stored before the request, because an arriving icon is matched against this id.
    m_nOtherSkillIconId = skillIconId;
    m_strOtherSkillDesc = desc;
    if (skillIconId != -1) requestIcon(skillIconId);
    m_pOtherSkillFrame->removeAllChildrenWithCleanup(true);
    // For -1 the frame stays empty, as the previous skill's icon and texts have just been removed.
    if (skillIconId == -1) return;
    label(m_pOtherSkillFrame, qorServerText::cutName(skillName), 24, kMaterial, engine::Point(0, 0), engine::Point(95, 5));
    richText(m_pOtherSkillFrame, qorUtil::atu_rtStr("【效果】") + desc, 242, 18, kLight, engine::Point(0, 0),
             engine::Point(0, -4));
}

// userData is the icon id given to requestIcon. If the skill changed from icon 7 to icon 9 in the
// meantime, a late answer for 7 no longer matches that frame; when it fits neither frame, the
// sprite is dropped.
void xpYongBingZhaoMuObjDesc::downloadRes_itemIcon_CB(const char* fullPath, const char* /*path*/, int userData) {
    if (fullPath == nullptr) return;
    engine::Sprite* icon = engine::Sprite::create(fullPath);
    // The old icon is removed only once the new sprite exists, so a picture that cannot be loaded
    // leaves the frame as it was.
    if (icon == nullptr) return;
    // A frame shows one icon, however many requests of it were pending.
    if (userData == m_tDetails.skillIconId) {
        removeIconsOf(m_pSkillFrame);
        const engine::Size& size = m_pSkillFrame->getContentSize();
        icon->setPosition(size.width / 2, size.height / 2);
        m_pSkillFrame->addChild(icon, 0, kIconTag);
    } else if (userData == m_nOtherSkillIconId) {
        removeIconsOf(m_pOtherSkillFrame);
        const engine::Size& size = m_pOtherSkillFrame->getContentSize();
        icon->setPosition(size.width / 2, size.height / 2 + 1);
        m_pOtherSkillFrame->addChild(icon, 0, kIconTag);
    }
}
