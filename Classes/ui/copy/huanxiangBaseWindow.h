// The frame both illusion copy windows share: an optional large background,
// the frame picture, the title "幻象之森", an optional back button and the
// close button. Its buttons report to the base-window delegate with the
// window's tag; the windows reach their owner only through the three delegates.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class MenuItemSprite;
class Object;
class Sprite;
}  // namespace engine
class IHuanxiangBTDelegate;
class IHuanxiangBaseWindowDelegate;
class IHuanxianComDelegate;

class huanxiangBaseWindow : public qorUiTouchLayer {
  public:
    static constexpr const char* kBackgroundImage = "ui/jineng/n_jineng2.png";
    static constexpr const char* kFrameImage = "ui/n_gongyong/n_jiemian01.png";
    static constexpr const char* kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
    static constexpr const char* kBackImage = "ui/n_gongyong/n_jiemian08.png";
    static constexpr const char* kCloseImage = "ui/n_gongyong/n_jiemian07.png";

    virtual IHuanxiangBaseWindowDelegate* getBaseWindowsDelegate() const { return m_pBaseWindowsDelegate; }
    virtual void setBaseWindowsDelegate(IHuanxiangBaseWindowDelegate* delegate) {
        m_pBaseWindowsDelegate = delegate;
    }
    virtual IHuanxiangBTDelegate* getBTDelegate() const { return m_pBTDelegate; }
    virtual void setBTDelegate(IHuanxiangBTDelegate* delegate) { m_pBTDelegate = delegate; }
    virtual IHuanxianComDelegate* getComDelegate() const { return m_pComDelegate; }
    virtual void setComDelegate(IHuanxianComDelegate* delegate) { m_pComDelegate = delegate; }
    // Read when the frame is built.
    virtual void setIsNeedBackButton(bool need) { m_bIsNeedBackButton = need; }
    virtual void setIsNeedBg(bool need) { m_bIsNeedBg = need; }
    // The base-window delegate's onClose / onBack with this window's tag; nothing without one.
    virtual void onClose(engine::Object* item);
    virtual void onBack(engine::Object* item);

    // Builds the frame, centred on the window's position.
    void initComponent();
    // Enables or disables the back button when there is one.
    void setBackItemEnable(bool enable);

    engine::Sprite* getFrame() const { return m_pFrame; }
    engine::MenuItemSprite* getBackItem() const { return m_pBackItem; }
    engine::MenuItemSprite* getCloseItem() const { return m_pCloseItem; }

  protected:
    huanxiangBaseWindow() = default;

  private:
    IHuanxiangBaseWindowDelegate* m_pBaseWindowsDelegate = nullptr;
    IHuanxiangBTDelegate* m_pBTDelegate = nullptr;
    IHuanxianComDelegate* m_pComDelegate = nullptr;
    bool m_bIsNeedBackButton = false;
    bool m_bIsNeedBg = true;
    engine::MenuItemSprite* m_pBackItem = nullptr;
    engine::MenuItemSprite* m_pCloseItem = nullptr;
    engine::Sprite* m_pFrame = nullptr;
};
