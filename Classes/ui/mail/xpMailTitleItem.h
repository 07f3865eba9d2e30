// One mail title of a list page: a stretched plate with an envelope (opened
// once read) and the title; while selected a marker stands at its right.
// Its tag is the mail's id.
#pragma once

#include "engine/menu/MenuItemSprite.h"
#include "ui/mail/xpMailRecords.h"

class xpMailTitleItem : public engine::MenuItemSprite {
  public:
    static constexpr float kWidth = 310;
    static constexpr float kHeight = 75;

    static xpMailTitleItem* create(const engine::ObjectCallback& callback);
    template <typename T, typename C>
    static xpMailTitleItem* create(T* target, void (C::*selector)(engine::Object*)) {
        return create(engine::ObjectCallback(target, selector));
    }

    bool initSpriteItem(const engine::ObjectCallback& callback);
    // Shows the record: the envelope of its read flag and its title; the tag becomes its id.
    void setMallTitleDesc(const _xpMailTitleDesc& desc);
    // The envelope again, opened or closed; the flag is kept in the record.
    void updateTitleIconNode(bool read);

    const _xpMailTitleDesc& getTitleDesc() const { return m_titleDesc; }
    engine::Node* getIconHolder() const { return m_pIconHolder; }

    static constexpr const char* kPlateImage = "ui/activity/n_huodong06.png";
    static constexpr const char* kMarkerImage = "ui/renwushuxing/n_tianfu10.png";
    static constexpr const char* kReadImage = "ui/mall/ui_yxiong03.png";
    static constexpr const char* kUnreadImage = "ui/mall/ui_yxiong02.png";

  private:
    xpMailTitleItem() = default;
    // The envelope of the flag, added to the holder; null when its picture is missing.
    engine::Node* addIcon(bool read);

    _xpMailTitleDesc m_titleDesc;
    engine::Node* m_pIconHolder = nullptr;  // a child
};
