/*
 * Makes mercenary cards from a server stream in two forms, one for the gallery and one for
 * recruiting. Each creator reads into locals, checks the stream, and only then stores the values,
 * requests the pictures and builds the view. Pictures arrive through downloadRes_itemIcon_CB,
 * where the user data given with the request tells which place they fill. Both forms have a
 * portrait holder, but only the recruit form has a background and a button, so the recruit methods
 * test for these.
 */
#include "ui/yongbing/xpYongBingKaPai.h"

#include "DataInputStream.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/xpYongBingZhaoMu.h"

namespace {
const char* const kIconFrame = "ui/beibao/n_beibao02_03.png";
const char* const kRecruitBackground = "ui/yongbing/ui_ybzm08.png";
const char* const kRecruitButton = "ui/yongbing/ui_ybzm02.png";
const char* const kRecruitDisabled = "ui/yongbing/ui_ybzm12.png";
const char* const kRecruitedMark = "ui/yongbing/ui_ybzm11.png";
const char* const kPlate = "ui/kuang/ui_kuang25.png";
const char* const kNameFont = "ui/n_fnt_font/xinxi7.fnt";
const engine::Color3 kText(232, 230, 211);
}  // namespace

// The size set here is a starting value; initYongBingInZhaoMu later replaces it with the size of
// its background.
xpYongBingKaPai* xpYongBingKaPai::create() {
    xpYongBingKaPai* card = qorNewInitedLayer<xpYongBingKaPai>();
    if (card != nullptr) card->setContentSize(engine::Size(kWidth, kHeight));
    return card;
}

// The frame for the special skill's icon exists from the start and is held by the card's own
// reference, as no method here adds it to a parent. The empty substitute is given 84 x 84, so an
// icon is still centred, at (42, 42).
xpYongBingKaPai::xpYongBingKaPai() {
    m_pIconFrame = engine::Sprite::create(kIconFrame);
    if (m_pIconFrame == nullptr) {
        m_pIconFrame = engine::Sprite::create();
        m_pIconFrame->setContentSize(engine::Size(84, 84));
    }
    m_pIconFrame->retain();
}

xpYongBingKaPai::~xpYongBingKaPai() {
    // Repeated from cleanup for a card that is destroyed without having been cleaned up.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    m_pIconFrame->release();
}

// Withdraws the requests as soon as the card is cleaned up, not just at its destruction: other
// references may keep the card alive, and a late picture should not be built into it.
void xpYongBingKaPai::cleanup() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::Layer::cleanup();
}

// The id picks the file, while userData comes back in the shared callback as kPicture or
// kSpecialIcon.
void xpYongBingKaPai::requestFile(int id, int userData) {
    qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(id), this,
                                                     rescallfunc_selector(&xpYongBingKaPai::downloadRes_itemIcon_CB),
                                                     userData, 0);
}

// Reads two integers, four strings, an integer and three strings, in that order. On false the
// card's members are untouched, but the stream has moved on.
bool xpYongBingKaPai::createYongBingKaInTuJian(DataInputStream* in) {
    if (in == nullptr) return false;
    const int id = in->readInt();
    const int picture = in->readInt();
    std::string fields[6];
    fields[0] = in->readString();  // name
    fields[1] = in->readString();  // job
    fields[2] = in->readString();  // special skill
    fields[3] = in->readString();  // its description
    const int icon = in->readInt();
    fields[4] = in->readString();  // introduction
    std::string meet = in->readString();
    std::string recruit = in->readString();
    // Checked once after the last read and before the first member is written, so a cut record
    // cannot leave the card half filled.
    if (in->isOverRead()) {
        engine::log("xpYongBingKaPai: a gallery card ends early; it is dropped");
        return false;
    }
    cardId = id;
    pictureId = picture;
    cardName = fields[0];
    cardJob = fields[1];
    specialName = fields[2];
    specialDesc = fields[3];
    specialIconId = icon;
    intro = fields[4];
    meetConditions = meet;
    recruitConditions = recruit;
    requestFile(pictureId, kPicture);
    requestFile(specialIconId, kSpecialIcon);
    // The card's id doubles as its node tag, so a parent can find the card with getChildByTag.
    setTag(cardId);
    initYongBingInTuJian();
    return true;
}

// This record is shorter than the gallery's: two integers, three strings and a flag. The view must
// be built before the button, which hangs on the background made there and takes the stored cardId
// as its tag.
bool xpYongBingKaPai::createYongBingKaInZhaoMu(DataInputStream* in, engine::Object* target) {
    if (in == nullptr) return false;
    const int id = in->readInt();
    const int picture = in->readInt();
    std::string readName = in->readString();
    std::string readJob = in->readString();
    std::string readSpecial = in->readString();
    const bool recruited = in->readBoolean();
    if (in->isOverRead()) {
        engine::log("xpYongBingKaPai: a recruit card ends early; it is dropped");
        return false;
    }
    cardId = id;
    pictureId = picture;
    cardName = readName;
    cardJob = readJob;
    specialName = readSpecial;
    // The flag is only stored here; the mark on the picture is placed by setAlreadyZhaoMu.
    m_bRecruited = recruited;
    requestFile(pictureId, kPicture);
    setTag(cardId);
    initYongBingInZhaoMu();
    setZhaoMuAnNiu(target);
    return true;
}

// Prepares just an empty holder in the middle of the card. The portrait, with the name on its
// plate, comes in when the download arrives; the other texts are kept as members.
void xpYongBingKaPai::initYongBingInTuJian() {
    setContentSize(engine::Size(kWidth, kHeight));
    m_bInRecruit = false;
    m_pPortraitHolder = engine::Node::create();
    m_pPortraitHolder->setAnchorPoint(engine::Point(0, 0));
    m_pPortraitHolder->setPosition(kWidth / 2, kHeight / 2);
    addChild(m_pPortraitHolder);
}

void xpYongBingKaPai::initYongBingInZhaoMu() {
    m_pBackground = engine::Sprite::create(kRecruitBackground);
    // The empty substitute is given the card's size, so the places worked out from the background
    // stay usable.
    if (m_pBackground == nullptr) {
        m_pBackground = engine::Sprite::create();
        m_pBackground->setContentSize(engine::Size(kWidth, kHeight));
    }
    m_pBackground->setAnchorPoint(engine::Point(0, 0));
    m_pBackground->setPosition(0, 0);
    addChild(m_pBackground, 0, 1);
    m_bInRecruit = true;
    const engine::Size size = m_pBackground->getContentSize();
    m_pPortraitHolder = engine::Node::create();
    m_pPortraitHolder->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pPortraitHolder->setPosition(size.width / 2, size.height / 2);
    m_pBackground->addChild(m_pPortraitHolder);

    const char* font = qorUtil::getFontNameChinese();
    float y = 115;
    const engine::Point anchor(0, 1);
    if (engine::TtfLabel* nameLine = KTOVRA::addLabel(this, qorUtil::atu_rtStr("名字 ") + qorServerText::cutName(cardName), font, 20, kText,
                                                      anchor, engine::Point(19, y))) {
        y -= nameLine->getContentSize().height + 10;
    }
    if (engine::TtfLabel* special =
            KTOVRA::addLabel(this, qorUtil::atu_rtStr("绝技 "), font, 20, kText, anchor, engine::Point(19, y))) {
        qorHyperTextLayer* name =
            qorHyperTextLayer::create(qorServerText::cut(specialName).c_str(), 200, font, 20, false);
        name->setTextColor(kText);
        // The name begins where its caption ends: a caption 50 wide puts it at x 69.
        name->setPosition(19 + special->getContentSize().width, y);
        addChild(name);
        y -= special->getContentSize().height + 10;
    }
    KTOVRA::addLabel(this, qorUtil::atu_rtStr("职业 ") + qorServerText::cutName(cardJob), font, 20, kText, anchor, engine::Point(19, y));
    setContentSize(size);
}

// Without the normal or selected picture, or without a background, no button is made and
// m_pRecruitButton stays null. A target that is not the recruit screen still gives a button, with
// an empty callback.
void xpYongBingKaPai::setZhaoMuAnNiu(engine::Object* target) {
    engine::Sprite* normal = engine::Sprite::create(kRecruitButton);
    engine::Sprite* selected = engine::Sprite::create(kRecruitButton);
    engine::Sprite* disabled = engine::Sprite::create(kRecruitDisabled);
    if (normal == nullptr || selected == nullptr || m_pBackground == nullptr) return;
    engine::ObjectCallback callback;
    if (auto* screen = dynamic_cast<xpYongBingZhaoMu*>(target)) {
        callback = engine::ObjectCallback(screen, &xpYongBingZhaoMu::onClickZhaoMu);
    }
    m_pRecruitButton = engine::MenuItemSprite::create(normal, selected, disabled, callback);
    // Lets a handler that receives the item as its sender read the card's id from it.
    m_pRecruitButton->setTag(cardId);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(m_pBackground->getContentSize().width - 65, 70);
    menu->addChild(m_pRecruitButton);
    m_pBackground->addChild(menu);
}

// A recruited card keeps its colours and the others turn grey, so for a card just recruited
// setAlreadyZhaoMu must run first. Nothing in this class turns the button or the colours back.
void xpYongBingKaPai::setZhaoMuAnNiuDisenabled() {
    if (m_pRecruitButton != nullptr) m_pRecruitButton->setEnabled(false);
    if (!m_bRecruited && m_pBackground != nullptr) {
        qorSpeShader::sharedSpeShader()->setShaderType(m_pBackground, false, qorSpeShader::kGrayShader);
    }
    m_bRecruitDisabled = true;
}

// The flag is set before the background is tested, so the state is kept even where no mark can be
// drawn. The mark's top right corner lies 5 in from the background's.
void xpYongBingKaPai::setAlreadyZhaoMu() {
    m_bRecruited = true;
    if (m_pBackground == nullptr) return;
    const engine::Size& size = m_pBackground->getContentSize();
    KTOVRA::placeSprite(m_pBackground, kRecruitedMark, engine::Point(1, 1),
                        engine::Point(size.width - 5, size.height - 5));
}

// A null path or a picture that cannot be loaded leaves what is on show unchanged.
void xpYongBingKaPai::downloadRes_itemIcon_CB(const char* fullPath, const char* /*path*/, int userData) {
    if (fullPath == nullptr) return;
    engine::Sprite* sprite = engine::Sprite::create(fullPath);
    if (sprite == nullptr) return;
    if (userData == kPicture && m_pPortraitHolder != nullptr) {
        // Cleared first, so a newer portrait replaces the old one instead of lying over it.
        m_pPortraitHolder->removeAllChildrenWithCleanup(true);
        const engine::Size& size = sprite->getContentSize();
        // The plate is a child of the portrait, and the name a child of the plate, so all three
        // are removed together. The plate is centred on the portrait's width, 10 above its lower
        // edge: a portrait 200 wide gives (100, 10).
        if (engine::Sprite* plate =
                KTOVRA::placeSprite(sprite, kPlate, engine::Point(0.5f, 0), engine::Point(size.width / 2, 10))) {
            if (engine::BitmapFontLabel* name = engine::BitmapFontLabel::create(cardName.c_str(), kNameFont)) {
                const engine::Size& plateSize = plate->getContentSize();
                name->setPosition(plateSize.width / 2, plateSize.height / 2);
                plate->addChild(name);
            }
        }
        m_pPortraitHolder->addChild(sprite);
    } else if (userData == kSpecialIcon) {
        // The constructor always leaves a frame here, so no null test is needed, unlike the holder
        // above, which exists only after one of the two creators has run.
        m_pIconFrame->removeAllChildrenWithCleanup(true);
        const engine::Size& size = m_pIconFrame->getContentSize();
        sprite->setPosition(size.width / 2, size.height / 2);
        m_pIconFrame->addChild(sprite);
    }
}
