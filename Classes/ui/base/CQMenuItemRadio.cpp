#include "ui/base/CQMenuItemRadio.h"

#include "engine/label/TtfLabel.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"

CQMenuItemRadio* CQMenuItemRadio::create(const char* normalImage, const char* selectedImage, const char* text,
                                         const engine::ObjectCallback& callback) {
    CQMenuItemRadio* item = new CQMenuItemRadio();
    if (!item->initWithImageLabel(normalImage, selectedImage, text)) {
        delete item;
        return nullptr;
    }
    item->initWithCallback(callback);
    item->autorelease();
    return item;
}

CQMenuItemRadio::~CQMenuItemRadio() = default;

bool CQMenuItemRadio::initWithImageLabel(const char* normalImage, const char* selectedImage, const char* text) {
    if (normalImage == nullptr || selectedImage == nullptr) return false;
    const float halfWidth = qorUtil::getWinSize().width / 2;
    engine::Sprite* normal = engine::Sprite::create(normalImage);
    engine::Sprite* selected = engine::Sprite::create(selectedImage);
    if (normal == nullptr || selected == nullptr) return false;
    m_pLabel = engine::TtfLabel::create(text != nullptr ? text : "", qorUtil::getFontNameChinese(), 24,
                                        engine::Size(halfWidth, 26), engine::TextAlignment::Left);
    addChild(m_pLabel, 0);

    m_pNormalSprite = normal;
    const float height = normal->getContentSize().height;
    setContentSize(engine::Size(halfWidth, height));
    normal->setAnchorPoint(engine::Point(0, 0.5f));
    normal->setPosition(2, height / 2);
    addChild(normal, 0);

    m_pSelectedSprite = selected;
    selected->setAnchorPoint(engine::Point(0, 0.5f));
    selected->setPosition(2, height / 2);
    addChild(selected, 0);

    m_pLabel->setColor(engine::Color3(0, 0, 0));
    m_pLabel->setAnchorPoint(engine::Point(0, 0.5f));
    m_pLabel->setPosition(normal->getContentSize().width + 2, height / 2);
    unselected();
    return true;
}

void CQMenuItemRadio::showPicture(bool selectedLook) {
    if (m_pSelectedSprite != nullptr) m_pSelectedSprite->setVisible(selectedLook);
    if (m_pNormalSprite != nullptr) m_pNormalSprite->setVisible(!selectedLook);
}

void CQMenuItemRadio::selected() {
    engine::MenuItem::selected();
    showPicture(true);
}

void CQMenuItemRadio::unselected() {
    engine::MenuItem::unselected();
    showPicture(false);
}

void CQMenuItemRadio::setString(const char* text) {
    if (m_pLabel == nullptr) return;
    m_pLabel->setString(text != nullptr ? text : "");
    const engine::Size& picture = m_pNormalSprite->getContentSize();
    setContentSize(engine::Size(picture.width + m_pLabel->getContentSize().width, picture.height));
}
