// One entry of the talent replacement list: a talent's icon, name and
// description, what replacing costs and the replace button. Pressing replace
// checks the star sand owned, then asks for confirmation or offers to buy
// what is missing; a confirmation goes to the entry's sender.
#pragma once

#include "engine/sprite/Sprite.h"

namespace engine {
class MenuItemSprite;
class Object;
}  // namespace engine
class xpNotifyBox;
class xpTianFuChang;
class xpTianFuDes;

class xpTianFuSprite : public engine::Sprite {
  public:
    static constexpr int kRingTag = 20;
    static constexpr const char* kBuyButtonImage = "ui/gongyong/ui_g01.png";
    static constexpr const char* kButtonFont = "ui/fnt_font/dan.fnt";

    // An entry on the image; null when it does not load. Autoreleased.
    static xpTianFuSprite* create(const char* imageFile);
    // Cancels its icon callbacks and its box listening; lets go of the prompt and the record.
    ~xpTianFuSprite() override;
    // Leaving with clean-up cancels the icon callbacks.
    void cleanup() override;

    // Keeps the three and builds the entry: the icon asked for, the cost and the replace button.
    void setTainFuInfo(xpTianFuDes* tianFu, engine::Object* target,
                       void (engine::Object::*selector)(engine::Object*));
    void setButtonEnable(bool enable);

    void onReplace(engine::Object* sender);
    // The confirmation box's answer: 2 hands the replace button to the sender.
    void confirmReplace(int value);
    // The shortage prompt on the screen.
    void initBuyMessage();
    void onConfirm(engine::Object* sender);
    void onCancle(engine::Object* sender);
    void downloadRes_itemIcon_CB(const char* fullPath, const char* name, int userData);

    virtual xpTianFuDes* getTianFu() const { return m_pTianFu; }
    // Retains the new record and lets go of the old one.
    virtual void setTianFu(xpTianFuDes* tianFu);
    virtual engine::Object* getSender() const { return m_pSender; }
    virtual void setSender(engine::Object* sender) { m_pSender = sender; }
    typedef void (engine::Object::*Selector)(engine::Object*);
    virtual Selector getSelector() const { return m_pSelector; }
    virtual void setSelector(Selector selector) { m_pSelector = selector; }

    void setParentScreen(xpTianFuChang* screen) { m_pParentScreen = screen; }
    xpTianFuChang* getParentScreen() const { return m_pParentScreen; }
    engine::MenuItemSprite* getReplaceButton() const { return m_pReplaceButton; }
    xpNotifyBox* getBuyBox() const { return m_pBuyBox; }

  private:
    xpTianFuSprite() = default;
    void dropBuyBox();

    // Retained: a list taken down before its entries (or an icon arriving late) still finds it.
    xpTianFuDes* m_pTianFu = nullptr;
    engine::MenuItemSprite* m_pReplaceButton = nullptr;
    engine::Object* m_pSender = nullptr;
    Selector m_pSelector = nullptr;
    xpNotifyBox* m_pBuyBox = nullptr;  // retained while shown
    xpTianFuChang* m_pParentScreen = nullptr;
};
