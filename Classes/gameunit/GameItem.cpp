#include "gameunit/GameItem.h"

#include <map>
#include <set>
#include <vector>

#include "DataInputStream.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "gameunit/ItemPrice.h"
#include "gameunit/assignRetained.h"
#include "platform/WUtil.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"

namespace TOVRA {

namespace {

const char* const kCountFont = "ui/fnt_font/shuzi01.fnt";

// The process-wide tables of the item display.
struct ItemTables {
    std::map<int, int> iconRequests;
    engine::Dictionary* iconSets = nullptr;  // icon id -> image set, kept for the process
    std::map<int64_t, String> descs;
    std::set<int64_t> descRequests;
};

ItemTables& tables() {
    static ItemTables s_tables;
    return s_tables;
}

}  // namespace

GameItem* GameItem::create() {
    GameItem* item = new GameItem();
    item->autorelease();
    return item;
}

GameItem* GameItem::create(GameItem* other) {
    GameItem* item = new GameItem(other);
    item->autorelease();
    return item;
}

GameItem::GameItem() = default;

GameItem::GameItem(const GameItem* other) : engine::Object() {
    if (other == nullptr) return;
    m_nMakeId = other->m_nMakeId;
    m_nCount = other->m_nCount;
    m_strName = other->m_strName;
    m_nKind = other->m_nKind;
    m_cQuality = other->m_cQuality;
    m_nValueC = other->m_nValueC;
    m_cTradeFlags = other->m_cTradeFlags;
    m_strExtraText = other->m_strExtraText;
    m_strDesc = other->m_strDesc;
    m_nIconId = other->m_nIconId;
    m_nItemId = other->m_nItemId;
    m_nLookType = other->m_nLookType;
    m_cPriceType = other->m_cPriceType;
    m_nSpareWord2 = other->m_nSpareWord2;
    m_nStallCount = other->m_nStallCount;
    m_nBagIndex = other->m_nBagIndex;
    m_nSpareWord3 = other->m_nSpareWord3;
}

GameItem::~GameItem() {
    setIconSprite(nullptr);
    setPriceList(nullptr);
}

bool GameItem::load(DataInputStream* in) {
    if (in == nullptr) return false;
    m_nMakeId = in->readInt();
    m_nCount = in->readShort();
    m_cValueA = in->readByte();
    m_cValueB = in->readByte();
    m_nValueD = in->readInt();
    m_strName = in->readUTF();
    m_nKind = in->readByte();
    m_uUseFlags = static_cast<unsigned short>(in->readShort());
    m_nValueE = in->readShort();
    m_nRequiredLevel = in->readShort();
    m_nBattlePower = in->readInt();
    m_nJobMask = in->readInt();
    m_nValueF = in->readShort();
    m_cQuality = in->readByte();
    m_nStallPrice = in->readInt();
    m_nSellPrice = in->readInt();
    m_nValueC = in->readShort();
    m_cTradeFlags = in->readByte();
    m_strExtraText = in->readUTF();
    m_strDesc = in->readUTF();
    m_nIconId = in->readInt();
    registerIconDownload();
    m_nItemId = in->readInt();
    m_cSlot = in->readByte();
    m_nLookType = in->readShort();
    if (in->readInt() == -1) {
        in->readByte();
        const int count = in->readByte();
        engine::Array* prices =
            engine::Array::createWithCapacity(count > 0 ? static_cast<unsigned int>(count) : 0);
        for (int i = 0; i < count; ++i) {
            ItemPrice* price = ItemPrice::create();
            price->load(in);
            if (in->isOverRead()) break;
            prices->addObject(price);
        }
        setPriceList(prices);
    }
    m_cValueG = in->readByte();
    m_cPalette = in->readByte();
    m_bFlagH = in->readBoolean();
    m_strExtraString = in->readString();
    m_nMatingInfoId = in->readInt();
    m_nMatingNeedMoney = in->readInt();
    m_nStrengthenLevel = in->readInt();
    return !in->isOverRead();
}

bool GameItem::load(SmartPointer<DataInputStream>& in) {
    return load(in.Ptr());
}

void GameItem::registerIconDownload() {
    qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(m_nIconId), this,
                                                     rescallfunc_selector(&GameItem::downloadRes_itemIcon_CB),
                                                     m_nMakeId, 0);
}

void GameItem::refresh(GameItem*& other) {
    if (other == nullptr || other == this) return;
    m_nMakeId = other->m_nMakeId;
    m_nCount = other->m_nCount;
    m_cValueA = other->m_cValueA;
    m_cValueB = other->m_cValueB;
    m_nValueD = other->m_nValueD;
    m_strName = other->m_strName;
    m_nKind = other->m_nKind;
    m_uUseFlags = other->m_uUseFlags;
    m_nValueE = other->m_nValueE;
    m_nRequiredLevel = other->m_nRequiredLevel;
    m_nBattlePower = other->m_nBattlePower;
    m_nJobMask = other->m_nJobMask;
    m_nValueF = other->m_nValueF;
    m_cQuality = other->m_cQuality;
    m_nStallPrice = other->m_nStallPrice;
    m_nSellPrice = other->m_nSellPrice;
    m_nValueC = other->m_nValueC;
    m_cTradeFlags = other->m_cTradeFlags;
    m_strExtraText = other->m_strExtraText;
    m_strDesc = other->m_strDesc;
    m_nIconId = other->m_nIconId;
    m_nItemId = other->m_nItemId;
    m_cSlot = other->m_cSlot;
    m_nLookType = other->m_nLookType;
    m_cValueG = other->m_cValueG;
    m_bFlagH = other->m_bFlagH;
}

GameItem& GameItem::operator=(const GameItem& other) {
    if (&other == this) return *this;
    m_nReserved = other.m_nReserved;
    m_nCount = other.m_nCount;
    m_cValueA = other.m_cValueA;
    m_cValueB = other.m_cValueB;
    m_cSlot = other.m_cSlot;
    m_nValueC = other.m_nValueC;
    m_cTradeFlags = other.m_cTradeFlags;
    m_nLookType = other.m_nLookType;
    m_cPalette = other.m_cPalette;
    m_nKind = other.m_nKind;
    m_nStrengthenLevel = other.m_nStrengthenLevel;
    m_cQuality = other.m_cQuality;
    m_nValueD = other.m_nValueD;
    m_nSellPrice = other.m_nSellPrice;
    m_nMakeId = other.m_nMakeId;
    m_nItemId = other.m_nItemId;
    for (int i = 0; i < 8; ++i) m_arrTipWords[i] = other.m_arrTipWords[i];
    m_nStallPrice = other.m_nStallPrice;
    m_nIconId = other.m_nIconId;
    m_arrSpareWords[0] = other.m_arrSpareWords[0];
    m_arrSpareWords[1] = other.m_arrSpareWords[1];
    m_strName = other.m_strName;
    m_strDesc = other.m_strDesc;
    m_strExtraText = other.m_strExtraText;
    m_uUseFlags = other.m_uUseFlags;
    m_nValueE = other.m_nValueE;
    m_nRequiredLevel = other.m_nRequiredLevel;
    m_nJobMask = other.m_nJobMask;
    m_nValueF = other.m_nValueF;
    m_cValueG = other.m_cValueG;
    m_bIconRequested = other.m_bIconRequested;
    m_bInfoRequested = other.m_bInfoRequested;
    m_pItemTip = other.m_pItemTip;
    setPriceList(other.m_pPriceList);
    m_cPriceType = other.m_cPriceType;
    m_nSpareWord2 = other.m_nSpareWord2;
    m_nStallCount = other.m_nStallCount;
    m_nBagIndex = other.m_nBagIndex;
    m_nSpareWord3 = other.m_nSpareWord3;
    m_bFlagH = other.m_bFlagH;
    m_nBattlePower = other.m_nBattlePower;
    m_strExtraString = other.m_strExtraString;
    m_strIconFilePath = other.m_strIconFilePath;
    setIconSprite(other.m_pIconSprite);
    m_uIconReady = other.m_uIconReady;
    m_nMatingInfoId = other.m_nMatingInfoId;
    m_nMatingNeedMoney = other.m_nMatingNeedMoney;
    return *this;
}

int GameItem::getUseTarget() const {
    if ((m_uUseFlags & 0x4) != 0) return 4;
    if ((m_uUseFlags & 0x10) != 0) return 16;
    return static_cast<short>(m_uUseFlags & ~0x40);
}

void GameItem::updateTip(int a, int b, int c, int d, int e) {
    m_arrTipWords[2] = d;
    m_arrTipWords[3] = e;
    m_arrTipWords[4] = a;
    m_arrTipWords[5] = b;
    m_arrTipWords[6] = 16;
    m_arrTipWords[7] = c;
}

void GameItem::requestInfo() {
    if (m_strDesc.length() == 0 && !m_bInfoRequested) {
        requestInfo(m_nKind == 0 ? 1 : 0, m_nMakeId, m_nItemId);
        m_bInfoRequested = true;
    }
}

void GameItem::requestIcon() {
    if (m_nIconId != -1 && !m_bIconRequested) {
        if (requestIcon(m_nIconId) != 0) m_bIconRequested = true;
    }
}

void GameItem::requestInfo(unsigned char, int, int) {}

void GameItem::requestDesc(unsigned char, int, int, unsigned char) {}

int GameItem::requestIcon(int) {
    return 1;
}

engine::Sprite* GameItem::getItemNode(bool showCount) {
    engine::Sprite* node = engine::Sprite::create();
    node->setCascadeOpacityEnabled(true);
    if (m_pIconSprite != nullptr && m_pIconSprite->getTexture() != nullptr) {
        engine::Texture* texture = m_pIconSprite->getTexture();
        const engine::Size& size = texture->getContentSize();
        node->initWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
    }
    if (showCount && m_nCount > 1 && m_nKind != 0) {
        engine::BitmapFontLabel* label =
            engine::BitmapFontLabel::create(std::to_string(m_nCount).c_str(), kCountFont);
        if (label != nullptr) {
            label->setCascadeOpacityEnabled(true);
            label->setAnchorPoint(engine::Point(1, 0));
            label->setPosition(node->getContentSize().width - 1, 2);
            node->addChild(label);
        }
    }
    return node;
}

std::string GameItem::getItemDesc() {
    std::vector<std::string> pieces;
    WUtil::stringSplit(m_strDesc.getStlString(), '#', pieces);
    return pieces.empty() ? std::string() : pieces.back();
}

std::string GameItem::getStorePriceStr() {
    if (m_pPriceList == nullptr) return std::string();
    for (engine::Object* object : *m_pPriceList) {
        const ItemPrice* price = static_cast<const ItemPrice*>(object);
        if (price->m_nKind != m_cPriceType) continue;
        switch (price->m_nKind) {
            case 5:
                return qorUtil::atu_rtBuf("价格: ") + qorUtil::intTostring(price->m_nAmount) +
                       price->m_strCurrencyName;
            case 1:
                return price->m_strItemName.getStlString() + ": " + qorUtil::intTostring(price->m_nAmount);
            case 4:
                return qorUtil::atu_rtBuf("价格: ") + qorUtil::intTostring(price->m_nAmount) +
                       qorUtil::atu_rtBuf("钻石");
            default:
                return std::string();
        }
    }
    return std::string();
}

void GameItem::downloadRes_itemIcon_CB(const char* path, const char* name, int userData) {
    (void)name;
    (void)userData;
    if (path == nullptr) return;
    m_uIconReady = 1;
    m_strIconFilePath = path;
    setIconSprite(engine::Sprite::create(m_strIconFilePath));
}

void GameItem::setIconSprite(engine::Sprite* sprite) {
    assignRetained(m_pIconSprite, sprite);
}

void GameItem::setPriceList(engine::Array* prices) {
    assignRetained(m_pPriceList, prices);
}

int GameItem::RequestItemIcon_get(int iconId) {
    const std::map<int, int>& requests = tables().iconRequests;
    const auto found = requests.find(iconId);
    return found != requests.end() ? found->second : 0;
}

void GameItem::RequestItemIcon_put(int iconId, int value) {
    tables().iconRequests[iconId] = value;
}

engine::Object* GameItem::ItemIcon_get(int iconId) {
    engine::Dictionary* sets = tables().iconSets;
    return sets != nullptr ? sets->objectForKey(iconId) : nullptr;
}

void GameItem::updateIcon(engine::Object* imageSet, int iconId) {
    ItemTables& all = tables();
    all.iconRequests.erase(iconId);
    if (imageSet == nullptr) return;
    if (all.iconSets == nullptr) all.iconSets = new engine::Dictionary();
    all.iconSets->setObject(imageSet, iconId);
}

void GameItem::updateDesc(const String& text, int64_t unused, int64_t key) {
    (void)unused;
    ItemTables& all = tables();
    all.descRequests.erase(key);
    all.descs[key] = text;
}

String GameItem::ItemDesc_get(int64_t key) {
    const std::map<int64_t, String>& descs = tables().descs;
    const auto found = descs.find(key);
    return found != descs.end() ? found->second : String();
}

void GameItem::RequestItemDesc_put(int64_t key) {
    tables().descRequests.insert(key);
}

bool GameItem::RequestItemDesc_has(int64_t key) {
    return tables().descRequests.count(key) != 0;
}

}  // namespace TOVRA
