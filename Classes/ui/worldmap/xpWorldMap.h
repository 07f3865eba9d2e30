// The world map screen: the world picture with every city the role has
// opened, the role's figure on the city of the current map, and a close
// button. Touching a city walks the figure there and enters the city's main
// map; in travel mode the figure walks to the travel's city by itself. The
// screen takes every touch while it is open.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class Node;
class Object;
class Sprite;
}  // namespace engine

namespace TOVRA {
class AnimatePlayer;
}

class qorUiVirtualMenu;
class xpWorldMapSetting;

class xpWorldMap : public qorUiTouchLayer {
  public:
    static constexpr int kCloseMenuTag = 65281;
    // Cities are placed over the map of this id when the role's map belongs to none.
    static constexpr int kFallbackMapId = 576;

    static xpWorldMap* create();
    ~xpWorldMap() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shows the heads-up layer again and closes the screen.
    void onClose(engine::Object* sender);
    // Every city of the table on the picture, then the figure.
    void initWorldMap();
    void initRole();
    void onClickDownCity(engine::Object* sender);
    xpWorldMapSetting* fingCityByCityId(int cityId) const;
    xpWorldMapSetting* fingCityByMapId(int mapId) const;
    // Touch off, close button gone, the figure walks to the destination and
    // the destination map is entered; without figure or destination at once.
    void roleActionMoveToCity();
    // The role on the travel's map and position, travel mode off, the map scene opened.
    void roleActionLoadCityMap();

    // Targeted at -128, swallowing; every touch goes to the city buttons.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    engine::Sprite* getWorldPicture() const { return m_pWorldPicture; }
    engine::Node* getNameLayer() const { return m_pNameLayer; }
    qorUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    TOVRA::AnimatePlayer* getRoleFigure() const { return m_pRole; }
    xpWorldMapSetting* getCurCity() const { return m_pCurCity; }
    xpWorldMapSetting* getDestCity() const { return m_pDestCity; }

  private:
    xpWorldMap() = default;

    qorUiVirtualMenu* m_pVirtualMenu = nullptr;  // retained
    engine::Array* m_pCities = nullptr;          // the table's cities, retained
    engine::Sprite* m_pWorldPicture = nullptr;   // a child
    engine::Node* m_pNameLayer = nullptr;        // a child
    xpWorldMapSetting* m_pCurCity = nullptr;
    xpWorldMapSetting* m_pDestCity = nullptr;
    float m_fFacing = 1.0f;
    TOVRA::AnimatePlayer* m_pRole = nullptr;  // a child of the picture
};
