#include "ui/base/CQCommonClass.h"

#include "engine/base/String.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeShader.h"
#include "qor/speAction/qorSpeSprite.h"
#include "ui/base/xpCCMenuItemSprite.h"

namespace {

const float kPressedScale = 1.1f;
const float kChineseCaptionSize = 30;

bool hasPath(const char* path) {
    return path != nullptr && path[0] != '\0';
}

engine::Sprite* createPicture(const char* path) {
    return hasPath(path) ? engine::Sprite::create(path) : nullptr;
}

// The selected picture is a shader sprite; the pressed look puts the light
// program on it alone, at 1.1.
engine::Sprite* createSelectedPicture(const char* path, bool light) {
    if (!hasPath(path)) return nullptr;
    qorSpeSprite* picture = qorSpeSprite::create(path);
    if (picture == nullptr || !light) return picture;
    picture->setShaderType(qorSpeShader::kLightShader);
    picture->setScale(kPressedScale);
    return picture;
}

engine::Sprite* createLightPicture(const char* path) {
    return createSelectedPicture(path, true);
}

engine::Point centreOf(const engine::Node* picture, int offsetY) {
    const engine::Size& size = picture->getContentSize();
    return engine::Point(size.width / 2, size.height / 2 + offsetY);
}

// A node laid on a picture always sits in an empty sprite of no size, at its origin.
void addInContainer(engine::Node* picture, engine::Node* node, int offsetY) {
    if (picture == nullptr || node == nullptr) return;
    engine::Sprite* container = engine::Sprite::create();
    container->addChild(node);
    container->setPosition(centreOf(picture, offsetY));
    picture->addChild(container, 0);
}

void addFntCaption(engine::Node* picture, const char* text, const char* fontFile, int extraAdvance, int offsetY) {
    if (picture == nullptr || !hasPath(fontFile)) return;
    addInContainer(picture, engine::BitmapFontLabel::create(text != nullptr ? text : "", fontFile, extraAdvance),
                   offsetY);
}

// A TTF caption in a container of the label's size, centred on the picture.
void addTtfCaption(engine::Node* picture, const std::string& text, const char* fontName, float fontSize,
                   const engine::Color3& colour) {
    if (picture == nullptr) return;
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), fontName, fontSize);
    if (label == nullptr) return;
    label->setColor(colour);
    engine::Sprite* container = engine::Sprite::create();
    container->setContentSize(label->getContentSize());
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(label->getContentSize().width / 2, label->getContentSize().height / 2);
    container->addChild(label);
    container->setPosition(centreOf(picture, 0));
    picture->addChild(container, 0);
}

void addOverlay(engine::Node* picture, const char* overlay, int offsetY) {
    if (picture == nullptr) return;
    engine::Sprite* sprite = createPicture(overlay);
    if (sprite == nullptr) return;
    sprite->setPosition(centreOf(picture, offsetY));
    picture->addChild(sprite, 0);
}

engine::MenuItemSprite* makeItem(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                 const engine::ObjectCallback& callback, bool grey, bool centre = true) {
    engine::MenuItemSprite* item = grey ? xpCCMenuItemSprite::create(normal, selected, disabled, callback)
                                        : engine::MenuItemSprite::create(normal, selected, disabled, callback);
    if (centre) CQCommonClass::addjustMenuItem(item);
    return item;
}

}  // namespace

engine::MenuItemSprite* CQCommonClass::createMenuItem(const char* normal, const char* selected,
                                                      const char* overlay, const engine::ObjectCallback& callback,
                                                      int scaleType) {
    engine::Sprite* normalPicture = createPicture(normal);
    engine::Sprite* selectedPicture = createPicture(selected);
    if (selectedPicture != nullptr) {
        if (scaleType == 1) selectedPicture->setScale(1.2f);
        if (scaleType == 2) selectedPicture->setScale(0.8f);
    }
    for (engine::Sprite* picture : {normalPicture, selectedPicture}) addOverlay(picture, overlay, 0);
    return makeItem(normalPicture, selectedPicture, nullptr, callback, false);
}

engine::MenuItemSprite* CQCommonClass::createMenuItemByFnt(const char* normal, const char* selected,
                                                           const char* text, const char* fontFile,
                                                           const engine::ObjectCallback& callback,
                                                           const char* selectedFontFile) {
    engine::Sprite* normalPicture = createPicture(normal);
    engine::Sprite* selectedPicture = createPicture(selected);
    if (hasPath(fontFile)) {
        int spacing = qorUtil::getFntOffsetX(fontFile);
        addFntCaption(normalPicture, text, fontFile, spacing, 0);
        if (hasPath(selectedFontFile)) {
            addFntCaption(selectedPicture, text, selectedFontFile, spacing, 0);
        } else {
            addFntCaption(selectedPicture, text, fontFile, 0, 0);
        }
    }
    return makeItem(normalPicture, selectedPicture, nullptr, callback, false, false);
}

engine::MenuItemSprite* CQCommonClass::createMenuItemForButton(const char* normal, const char* selected,
                                                               const char* disabled, const char* text,
                                                               const char* fontFile,
                                                               const engine::ObjectCallback& callback,
                                                               bool grey, int captionOffsetY, int light) {
    engine::Sprite* normalPicture = createPicture(normal);
    engine::Sprite* selectedPicture = createSelectedPicture(selected, light != 0);
    engine::Sprite* disabledPicture = createPicture(disabled);
    if (hasPath(fontFile)) {
        int offsetY = captionOffsetY != 0 ? captionOffsetY : qorUtil::getButtonLabelOffsetY(normal);
        int spacing = qorUtil::getFntOffsetX(fontFile);
        for (engine::Sprite* picture : {normalPicture, selectedPicture, disabledPicture})
            addFntCaption(picture, text, fontFile, spacing, offsetY);
    }
    return makeItem(normalPicture, selectedPicture, disabledPicture, callback, grey);
}

engine::MenuItemSprite* CQCommonClass::createMenuItemForButton(const char* normal, const char* selected,
                                                               const char* disabled, const char* overlay,
                                                               const engine::ObjectCallback& callback,
                                                               bool grey, int overlayOffsetY) {
    engine::Sprite* normalPicture = createPicture(normal);
    engine::Sprite* selectedPicture = createLightPicture(selected);
    engine::Sprite* disabledPicture = createPicture(disabled);
    for (engine::Sprite* picture : {normalPicture, selectedPicture, disabledPicture})
        addOverlay(picture, overlay, overlayOffsetY);
    return makeItem(normalPicture, selectedPicture, disabledPicture, callback, grey);
}

engine::MenuItemSprite* CQCommonClass::createMenuItemForButton(const char* normal, const char* selected,
                                                               const char* disabled, const std::string& text,
                                                               const char* fontName, float fontSize,
                                                               const engine::Color3& colour,
                                                               const engine::ObjectCallback& callback) {
    engine::Sprite* normalPicture = createPicture(normal);
    engine::Sprite* selectedPicture = createLightPicture(selected);
    engine::Sprite* disabledPicture = createPicture(disabled);
    if (!text.empty()) {
        for (engine::Sprite* picture : {normalPicture, selectedPicture, disabledPicture})
            addTtfCaption(picture, text, fontName, fontSize, colour);
    }
    return makeItem(normalPicture, selectedPicture, disabledPicture, callback, false);
}

engine::MenuItemSprite* CQCommonClass::createMenuItemForButton(const char* normal, const char* selected,
                                                               const char* disabled, const std::string& text,
                                                               const engine::ObjectCallback& callback) {
    return createMenuItemForButton(normal, selected, disabled, text, qorUtil::getFontNameChinese(),
                                   kChineseCaptionSize, engine::Color3(255, 255, 255), callback);
}

engine::MenuItemSprite* CQCommonClass::qorCreateMenuItemForButton(ICQCommonNodeCreate* factory,
                                                                  const engine::ObjectCallback& callback,
                                                                  bool grey) {
    if (factory == nullptr) return nullptr;
    engine::Node* normal = factory->createNorNode();
    engine::Node* selected = factory->createSelNode();
    engine::Node* disabled = factory->createDisNode();
    return makeItem(normal, selected, disabled, callback, grey);
}

void CQCommonClass::addjustMenuItem(engine::MenuItemSprite* item) {
    fixSpritePosInMenuItemSprite(item);
}

void CQCommonClass::fixSpritePosInMenuItemSprite(engine::MenuItemSprite* item) {
    if (item == nullptr) return;
    const engine::Size& area = item->getContentSize();
    for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        if (image == nullptr) continue;
        float w = image->getContentSize().width * image->getScaleX();
        float h = image->getContentSize().height * image->getScaleY();
        image->setPosition((area.width - w) / 2, (area.height - h) / 2);
    }
}

const char* CQCommonClass::decimalToString(int value) {
    engine::String* text = nullptr;
    if (value > 99999999) {
        text = engine::String::createWithFormat(qorUtil::atu_rtBuf("%d亿"), value / 100000000);
    } else if (value > 999999) {
        text = engine::String::createWithFormat(qorUtil::atu_rtBuf("%d万"), value / 10000);
    } else {
        text = engine::String::createWithFormat("%d", value);
    }
    return text->getCString();
}

bool CQCommonClass::isLetterNumber(const std::string& text) {
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
        bool digit = byte >= '0' && byte <= '9';
        if (!letter && !digit) return false;
    }
    return true;
}

CQCommonNodeCreate::CQCommonNodeCreate(const char* normal, const char* selected, const char* disabled,
                                       int overlayOffsetY)
    : m_nOverlayOffsetY(overlayOffsetY),
      m_strNormal(normal != nullptr ? normal : ""),
      m_strSelected(selected != nullptr ? selected : ""),
      m_strDisabled(disabled != nullptr ? disabled : "") {}

engine::Node* CQCommonNodeCreate::withCaption(engine::Node* picture) {
    if (picture != nullptr && m_pSurTTFCreateDelegate != nullptr)
        addInContainer(picture, m_pSurTTFCreateDelegate->createSurTTFNode(), m_nOverlayOffsetY);
    return picture;
}

engine::Node* CQCommonNodeCreate::createNorNode() {
    return withCaption(createPicture(m_strNormal.c_str()));
}

engine::Node* CQCommonNodeCreate::createSelNode() {
    if (m_strSelected.empty()) return nullptr;
    return withCaption(createLightPicture(m_strSelected.c_str()));
}

engine::Node* CQCommonNodeCreate::createDisNode() {
    if (m_strDisabled.empty()) return nullptr;
    return withCaption(createPicture(m_strDisabled.c_str()));
}
