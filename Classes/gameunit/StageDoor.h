// A door to another map standing on the world map, read from the server's
// door record; its animation and its touch rectangle.
#pragma once

#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"
#include "lib/brewlib/SmartPointer.h"
#include "lib/brewlib/String.h"
#include "qor/sptMap/IdgAnimate.h"

class DataInputStream;

namespace TOVRA {

class AnimatePlayer;

class StageDoor : public engine::Node {
  public:
    static StageDoor* create();
    StageDoor() = default;
    ~StageDoor() override;

    // Reads the record, then builds the door's animation; true when it was
    // read whole (else the stream's over-read flag is set and the caller
    // drops the door).
    bool load(DataInputStream* pIn, const engine::Size& tTileSize);
    bool load(SmartPointer<DataInputStream>& pIn, const engine::Size& tTileSize);
    // The door animation, looping at animation 0, whatever the record names.
    void createAniPlayer();

    // The animation's outline moved by the door's position: its touch rectangle.
    engine::Rect getOutRect();
    int getWidth() const { return 60; }
    int getHeight() const { return 60; }
    int getRedrawTiles();
    int getCoverTiles(int, int) { return 0; }
    void draw(Graphics&) {}
    void drawName(Graphics&) {}
    using engine::Node::draw;

    AnimatePlayer* getDoorPlayer() const { return m_pDoorPlayer; }

    int m_nId = 0;
    short m_sValueA = 0;
    String m_strName;
    String m_strAniName;
    bool m_bHasAniName = false;
    signed char m_cValueD = 0;
    short m_sValueB = 0;
    short m_sValueC = 0;
    short m_sPixelX = 0;
    short m_sPixelY = 0;
    signed char m_cKind = 7;

  private:
    AnimatePlayer* m_pDoorPlayer = nullptr;  // retained
};

}  // namespace TOVRA
