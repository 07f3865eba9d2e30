// One item as the client knows it (bag, bank, shop, task goal or reward, the
// display of a price), read from the server's big-endian item record. It
// fetches its icon through the resource manager and describes itself to the
// screens: icon node with count, description text and shop price.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "lib/brewlib/SmartPointer.h"
#include "lib/brewlib/String.h"

class DataInputStream;

namespace engine {
class Array;
class Sprite;
}  // namespace engine

namespace TOVRA {

class GameItem : public engine::Object {
  public:
    // A new empty item, autoreleased.
    static GameItem* create();
    // A new item with the identity and shop fields of other (make id, count,
    // name, kind, quality, value c, trade flags, extra text, description,
    // icon id, item id, look type, price type and the three spare counters);
    // no price list, no icon request. Autoreleased; empty for a null other.
    static GameItem* create(GameItem* other);

    GameItem();
    explicit GameItem(const GameItem* other);
    ~GameItem() override;

    // Reads one item record and registers the icon download at once. True
    // when the record was read whole (the stream never ran past its end).
    bool load(DataInputStream* in);
    bool load(SmartPointer<DataInputStream>& in);

    // Copies the record fields of other into this item; palette, strengthen
    // level, prices, icon state, mating values, grid and stall fields and the
    // requested flags stay. No icon request.
    void refresh(GameItem*& other);

    // Copies every field; the price list and icon sprite are shared, each
    // item holding its own reference.
    GameItem& operator=(const GameItem& other);

    int getItemType() const { return m_nKind; }
    int getItemId() const { return m_nItemId; }
    void setItemId(int itemId) { m_nItemId = itemId; }
    // The stack count.
    short getCount() const { return m_nCount; }
    void setCount(short count) { m_nCount = count; }

    bool canSellToNpc() const { return (m_cTradeFlags & 1) != 0; }
    bool canTradeWithPlayer() const { return (m_cTradeFlags & 1) != 0; }
    bool canUseSelf() const { return (m_uUseFlags & 1) != 0; }
    bool canuseBattle() const { return (m_uUseFlags & 0x40) != 0; }
    bool canMercenaryUse() const { return (m_uUseFlags & 0x200) != 0; }
    // 4 with bit 2 of the use flags, else 16 with bit 4, else the flags
    // without bit 6 as a signed 16-bit value.
    int getUseTarget() const;

    void setPriceType(signed char type) { m_cPriceType = type; }
    void setStallPrice(int price) { m_nStallPrice = price; }
    void setStallCount(int count) { m_nStallCount = count; }
    void setBagIndex(int index) { m_nBagIndex = index; }
    // Words three to eight of the tip: d, e, a, b, 16, c.
    void updateTip(int a, int b, int c, int d, int e);

    SmartPointer<String> getItemTip() const { return m_pItemTip; }
    String getItemInfo() const { return String(); }
    // The prices read with the record (TOVRA::ItemPrice), or null.
    engine::Array* getPriceList() const { return m_pPriceList; }
    engine::Sprite* getIconSprite() const { return m_pIconSprite; }
    const std::string& getIconFilePath() const { return m_strIconFilePath; }

    // Asks for the description once while there is none (the hook sends nothing).
    void requestInfo();
    // Asks for the icon once unless the icon id is -1.
    void requestIcon();
    // Request and drawing hooks of the item display; none sends or draws anything.
    void requestInfo(unsigned char equipment, int makeId, int itemId);
    void requestDesc(unsigned char equipment, int makeId, int itemId, unsigned char again);
    int requestIcon(int iconId);
    void drawIcon() {}
    void drawTip() {}
    void updateTip() {}
    void maintainItemIcon() {}

    // The icon node of grids and lists (autoreleased): the icon picture when
    // it is ready, else an empty sprite; with showCount, a plain item stack
    // above 1 gets its count in the digits font at the lower right.
    virtual engine::Sprite* getItemNode(bool showCount);
    // The last '#' piece of the description; empty without one.
    virtual std::string getItemDesc();
    // The shop price of the item's price type (UTF-8); empty when none matches.
    virtual std::string getStorePriceStr();
    virtual bool getResReady() { return m_uIconReady != 0; }
    virtual void setResReady(unsigned char ready) { m_uIconReady = ready; }
    virtual int getMatingInfoId() { return m_nMatingInfoId; }
    virtual void setMatingInfoId(int id) { m_nMatingInfoId = id; }
    virtual int getMatingNeedMoney() { return m_nMatingNeedMoney; }
    virtual void setMatingNeedMoney(int money) { m_nMatingNeedMoney = money; }
    // The icon file is in the cache: icon ready, its path and a sprite of it
    // (replacing an earlier one). A failed download (null path) changes nothing.
    virtual void downloadRes_itemIcon_CB(const char* path, const char* name, int userData);

    // Process-wide tables: icon requests and image sets by icon id, texts by key.
    static int RequestItemIcon_get(int iconId);
    static void RequestItemIcon_put(int iconId, int value);
    // The image set stored for the icon id, or null.
    static engine::Object* ItemIcon_get(int iconId);
    // Drops the icon id from the requests and keeps imageSet (retained) under it.
    static void updateIcon(engine::Object* imageSet, int iconId);
    // Drops key from the description requests and keeps text under it.
    static void updateDesc(const String& text, int64_t unused, int64_t key);
    static String ItemDesc_get(int64_t key);
    static void RequestItemDesc_put(int64_t key);
    static bool RequestItemDesc_has(int64_t key);

    // The icon path "itemimage/itemImage_<icon id>.png" is registered with
    // the shared resource manager (callback on a later frame, make id as user data).
    void registerIconDownload();

    // Fields, read and written directly by the model and the screens.
    int m_nReserved = 0;
    short m_nCount = 0;
    signed char m_cValueA = 0;
    signed char m_cValueB = 0;
    signed char m_cSlot = 0;
    short m_nValueC = 0;
    signed char m_cTradeFlags = 0;
    short m_nLookType = 0;
    signed char m_cPalette = 0;
    // An item made by hand (a reward, a price, a drop shown by its id and icon) is a plain item,
    // which shows its count; its record, when one is read, says whether it is equipment.
    int m_nKind = -1;
    int m_nStrengthenLevel = 0;
    signed char m_cQuality = 0;
    int m_nValueD = 0;
    int m_nSellPrice = 0;
    int m_nMakeId = 0;
    int m_nItemId = 0;
    int m_arrTipWords[8] = {};
    int m_nStallPrice = 0;
    int m_nIconId = 0;
    int m_arrSpareWords[2] = {};
    String m_strName;
    String m_strDesc;
    String m_strExtraText;
    unsigned short m_uUseFlags = 0;
    short m_nValueE = 0;
    short m_nRequiredLevel = 0;
    int m_nJobMask = 0;
    short m_nValueF = 0;
    signed char m_cValueG = 0;
    bool m_bIconRequested = false;
    bool m_bInfoRequested = false;
    SmartPointer<String> m_pItemTip;
    signed char m_cPriceType = 0;
    int m_nSpareWord2 = 0;
    int m_nStallCount = -1;
    int m_nBagIndex = -1;
    int m_nSpareWord3 = -1;
    bool m_bFlagH = false;
    int m_nBattlePower = 0;
    std::string m_strExtraString;

  protected:
    // Keeps sprite (retained) as the icon picture, releasing the one before.
    void setIconSprite(engine::Sprite* sprite);
    // Keeps prices (retained) as the price list, releasing the one before.
    void setPriceList(engine::Array* prices);

    engine::Array* m_pPriceList = nullptr;  // retained
    std::string m_strIconFilePath;
    engine::Sprite* m_pIconSprite = nullptr;  // retained
    unsigned char m_uIconReady = 0;
    int m_nMatingInfoId = 0;
    int m_nMatingNeedMoney = 0;
};

}  // namespace TOVRA
