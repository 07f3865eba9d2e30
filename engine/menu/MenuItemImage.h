// A sprite menu item built from image files, or empty (create()) with images
// set later; with no images a content size still makes a hit area.
#pragma once

#include <string>

#include "engine/menu/MenuItemSprite.h"

namespace engine {

class SpriteFrame;

class MenuItemImage : public MenuItemSprite {
  public:
    static MenuItemImage* create();
    // Null when the normal image cannot be loaded.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = std::string(),
                                 const ObjectCallback& callback = ObjectCallback());
    template <typename T, typename C>
    static MenuItemImage* create(const std::string& normal, const std::string& selected, T* target,
                                 void (C::*selector)(Object*)) {
        return create(normal, selected, std::string(), ObjectCallback(target, selector));
    }
    template <typename T, typename C>
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, T* target, void (C::*selector)(Object*)) {
        return create(normal, selected, disabled, ObjectCallback(target, selector));
    }

    bool initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled,
                       const ObjectCallback& callback);
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

}  // namespace engine
