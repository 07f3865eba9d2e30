/*
 * Builds one clickable row of the recruit list from the data of a detail panel. create does the
 * whole wiring: button, icon holder, download request, badge and three text lines. The head icon
 * arrives through downloadRes_itemIcon_CB, which fills the holder. The resource manager is given
 * this object as callback target, so cleanup and the destructor both withdraw it. The panel is
 * read only while the row is built; later changes to it do not reach the row.
 */
#include "ui/yongbing/xpYongBingZhaoMuListItem.h"

#include <string>

#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/xpYongBingZhaoMuObjDesc.h"

namespace {
const char* const kNormalImage = "ui/yongbing/n_yongbing05.png";
const char* const kSelectedMark = "ui/yongbing/n_yongbing04.png";
const char* const kBadge = "ui/yongbing/nui_zhaomu03.png";
const engine::Color3 kText(51, 12, 6);
const engine::Point kSelectedMarkPlace(84, -1);
const engine::Point kIconPlace(20, 14);
const engine::Point kFramePlace(-15, -15);
const float kTextX = 92;
const float kFirstLineY = 55;
const float kLineStep = 20;
}  // namespace

xpYongBingZhaoMuListItem* xpYongBingZhaoMuListItem::create(xpYongBingZhaoMuObjDesc* panel,
                                                           const engine::ObjectCallback& callback,
                                                           xpUiVirtualMenu* menu, unsigned char known) {
    xpYongBingZhaoMuListItem* item = new xpYongBingZhaoMuListItem();
    // The null test comes first, so initCommon never runs without a panel. A failed entry is not
    // yet autoreleased and can be deleted directly.
    if (panel == nullptr || !item->init() || !item->initCommon(panel, callback, menu, known)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

xpYongBingZhaoMuListItem::~xpYongBingZhaoMuListItem() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
}

void xpYongBingZhaoMuListItem::cleanup() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::Node::cleanup();
}

bool xpYongBingZhaoMuListItem::initCommon(xpYongBingZhaoMuObjDesc* panel, const engine::ObjectCallback& callback,
                                          xpUiVirtualMenu* menu, unsigned char known) {
    // Set before the download is requested, because the icon callback picks the frame and the
    // shader by it.
    m_cKnown = known;
    engine::Sprite* normal = engine::Sprite::create(kNormalImage);
    engine::Sprite* selected = engine::Sprite::create(kNormalImage);
    // Leaving here comes before the button joins the menu and before the icon is requested, so a
    // failed entry leaves neither behind.
    if (normal == nullptr || selected == nullptr) return false;
    KTOVRA::placeSprite(selected, kSelectedMark, engine::Point(0, 0), kSelectedMarkPlace);
    m_pButton = engine::MenuItemSprite::create(normal, selected, nullptr, callback);
    m_pButton->setTag(panel->merId);
    m_pButton->setAnchorPoint(engine::Point(0, 0));
    m_pButton->setPosition(0, 0);
    addChild(m_pButton);
    if (menu != nullptr) menu->addItem(m_pButton);

    m_pIconHolder = engine::Node::create();
    m_pIconHolder->setAnchorPoint(engine::Point(0, 0));
    m_pIconHolder->setPosition(kIconPlace);
    m_pButton->addChild(m_pIconHolder);
    qorNetResMgr::sharedResMgr()->upDateRes_register(
        qorNetResMgr::getIconPathById(panel->iconId), this,
        rescallfunc_selector(&xpYongBingZhaoMuListItem::downloadRes_itemIcon_CB), panel->iconId, 0);

    const engine::Size& size = m_pButton->getContentSize();
    // Hung by its upper right corner, 10 inside the button's: on a 200 by 80 button that is (190,
    // 70).
    m_pBadge = KTOVRA::placeSprite(m_pButton, kBadge, engine::Point(1, 1),
                                   engine::Point(size.width - 10, size.height - 10));
    if (m_pBadge != nullptr) m_pBadge->setVisible(panel->marked);

    const std::string lines[] = {qorUtil::atu_rtStr("名字:") + panel->name, qorUtil::atu_rtStr("职业:") + panel->job,
                                 qorUtil::atu_rtStr("招募:") + panel->getDetails().materialName};
    // The three lines stand at y 55, 35 and 15.
    float y = kFirstLineY;
    for (const std::string& line : lines) {
        KTOVRA::addLabel(m_pButton, line, qorUtil::getFontNameChinese(), 18, kText, engine::Point(0, 0),
                         engine::Point(kTextX, y));
        y -= kLineStep;
    }
    setContentSize(normal->getContentSize());
    return true;
}

void xpYongBingZhaoMuListItem::downloadRes_itemIcon_CB(const char* fullPath, const char* /*path*/,
                                                       int /*userData*/) {
    if (fullPath == nullptr || m_pIconHolder == nullptr) return;
    // Emptying the holder first makes a repeated answer replace the icon and frame instead of
    // stacking them.
    m_pIconHolder->removeAllChildrenWithCleanup(true);
    engine::Sprite* icon = KTOVRA::placeSprite(m_pIconHolder, fullPath, engine::Point(0, 0), engine::Point(0, 0));
    // Added after the icon, so the frame is drawn over it.
    KTOVRA::placeSprite(m_pIconHolder, m_cKnown != 0 ? kKnownFrame : kUnknownFrame, engine::Point(0, 0),
                        kFramePlace);
    // Only the icon is greyed; the frame of an unknown kind is a picture of its own.
    if (icon != nullptr && m_cKnown == 0) {
        qorSpeShader::sharedSpeShader()->setShaderType(icon, false, qorSpeShader::kGrayShader);
    }
}
