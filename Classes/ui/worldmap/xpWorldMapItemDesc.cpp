/*
 * Makes one city entry in two steps: create supplies a button without images and puts it in the
 * menu, then setInfo adds icon, tag and name plate if the city is open to the role. The opened
 * flag stays false on every return before the icon has loaded, which tells the caller whether to
 * show the entry. The button is a child of the entry, but the plate goes to a separate layer that
 * must share the coordinates of the entry's parent.
 */
#include "ui/worldmap/xpWorldMapItemDesc.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/speAction/qorSpeShader.h"
#include "qor/speAction/qorSpeSprite.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/worldmap/xpWorldMapSetting.h"

namespace {

constexpr float kPlateLength = 115.0f;
constexpr float kPlateGap = 5.0f;

}  // namespace

xpWorldMapItemDesc* xpWorldMapItemDesc::create(qorUiVirtualMenu* menu, const engine::ObjectCallback& handler,
                                               engine::Node* nameNode) {
    xpWorldMapItemDesc* entry = new xpWorldMapItemDesc();
    entry->init();
    entry->autorelease();
    entry->m_pNameNode = nameNode;
    entry->m_pButton = engine::MenuItemSprite::create(nullptr, nullptr, nullptr, handler);
    // The button has no parent node until setInfo adds it to the entry, so this reference keeps it
    // alive until the destructor.
    entry->m_pButton->retain();
    if (menu != nullptr) menu->addItem(entry->m_pButton);
    return entry;
}

xpWorldMapItemDesc::~xpWorldMapItemDesc() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    if (m_pButton != nullptr) m_pButton->release();
}

bool xpWorldMapItemDesc::isPlainFileName(const std::string& name) {
    // Keeps the path built in setInfo inside the ui/worldmap folder: "gate.png" passes,
    // "../gate.png" and "a/gate.png" do not. Two dots in a row are refused anywhere, so "a..png"
    // fails as well.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

void xpWorldMapItemDesc::setInfo(xpWorldMapSetting* city) {
    m_bOpened = false;
    if (city == nullptr) return;
    const int progress = city->getProgress();
    // The table reader gives -1 for a missing number, so a city without a progress value stays
    // closed. With a value of 5, a role at 4 does not see the city and a role at 5 does.
    if (progress == -1 || TOVRA::Role::shareRole()->m_nMainTaskProgress < progress) return;
    const std::string icon = city->getCityIconId();
    if (!isPlainFileName(icon)) {
        engine::log("world map: city %d not shown, its icon \"%s\" is not a plain file name",
                    city->getCityId(), icon.c_str());
        return;
    }
    const std::string iconPath = "ui/worldmap/" + icon;
    engine::Sprite* normal = engine::Sprite::create(iconPath);
    if (normal == nullptr) {
        engine::log("world map: city %d not shown, its icon %s does not load", city->getCityId(),
                    iconPath.c_str());
        return;
    }
    m_bOpened = true;
    // Must come before the plate is placed, as the plate's position is worked out from the
    // entry's.
    setPosition(city->getCityPosition());

    m_pButton->setNormalImage(normal);
    if (qorSpeSprite* selected = qorSpeSprite::create(iconPath)) {
        selected->setShaderType(qorSpeShader::kLightShader);
        m_pButton->setSelectedImage(selected);
    }
    // The screen's click handler finds the city again by this tag.
    m_pButton->setTag(city->getCityId());
    CQCommonClass::addjustMenuItem(m_pButton);
    m_pButton->setAnchorPoint(engine::Point(0, 0));
    if (m_pButton->getParent() == nullptr) addChild(m_pButton);

    // The size is taken before the button is enlarged below, since the plate must be centred on
    // the icon alone.
    const engine::Size button = m_pButton->getContentSize();
    qorScale2Sprite* plate =
        qorScale2Sprite::create("ui/worldmap/ui_sjdt17.png", qorScale2Sprite::kHorizontal);
    // The entry is already opened at this point, so without a plate the city still shows, only
    // without its name.
    if (plate == nullptr) return;
    plate->setLength(kPlateLength);
    plate->setAnchorPoint(engine::Point(0.5f, 0));
    // An icon 80 by 60 at (200, 100) puts the plate's bottom centre at (240, 165).
    plate->setPosition(
        engine::Point(getPosition().x + button.width / 2, getPosition().y + button.height + kPlateGap));
    if (m_pNameNode != nullptr) m_pNameNode->addChild(plate);

    const engine::Size plateSize = plate->getContentSize();
    // With that icon and a plate 115 by 20, the button becomes 115 wide and 60 + 20 + 5 = 85 high.
    m_pButton->setContentSize(
        engine::Size(std::max(button.width, plateSize.width), button.height + plateSize.height + kPlateGap));

    const std::string name = city->getCityName();
    if (engine::BitmapFontLabel* label =
            engine::BitmapFontLabel::create(name.c_str(), "ui/n_fnt_font/xinxi16.fnt")) {
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        label->setPosition(engine::Point(plateSize.width / 2, plateSize.height / 2));
        plate->addChild(label);
    }
}

void xpWorldMapItemDesc::downloadRes_itemIcon_CB(const char* /*fullPath*/, const char* /*path*/,
                                                 int /*userData*/) {}
