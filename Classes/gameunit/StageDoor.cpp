/*
 * Builds a door node from one stream record: load reads the fields, turns the tile position into
 * pixels and attaches a looping animation once the record has proved whole. The animation player
 * is a child of the node and is also retained here. The touch rectangle is measured through that
 * player and is empty while there is none.
 */
#include "gameunit/StageDoor.h"

#include "DataInputStream.h"
#include "platform/WUtil.h"
#include "qor/sptMap/AnimatePlayer.h"

namespace TOVRA {

StageDoor* StageDoor::create() {
    auto* pDoor = new StageDoor();
    if (!pDoor->init()) {
        // The door is not autoreleased yet, so the reference from new is given up by hand.
        pDoor->release();
        return nullptr;
    }
    pDoor->autorelease();
    return pDoor;
}

StageDoor::~StageDoor() {
    if (m_pDoorPlayer != nullptr) m_pDoorPlayer->release();
}

bool StageDoor::load(DataInputStream* pIn, const engine::Size& tTileSize) {
    if (pIn == nullptr) return false;
    m_nId = pIn->readInt();
    const int nTileX = pIn->readShort();
    const int nTileY = pIn->readShort();
    // Fractions are cut off: tile 3 at width 32.5 gives 97. The node's own position, which
    // getOutRect uses, is not set here.
    m_sPixelX = static_cast<short>(int(nTileX * tTileSize.width));
    m_sPixelY = static_cast<short>(int(nTileY * tTileSize.height));
    m_sValueA = pIn->readShort();
    m_strName = pIn->readUTF();
    m_sValueB = pIn->readShort();
    m_sValueC = pIn->readShort();
    m_cValueD = pIn->readByte();
    m_strAniName = pIn->readUTF();
    m_bHasAniName = m_strAniName.length() > 0;
    // Checked before the animation is built, so a cut-off record adds no player.
    if (pIn->isOverRead()) return false;
    createAniPlayer();
    return true;
}

bool StageDoor::load(SmartPointer<DataInputStream>& pIn, const engine::Size& tTileSize) {
    return load(pIn.Ptr(), tTileSize);
}

void StageDoor::createAniPlayer() {
    const char* pPath = WUtil::GetAllFilePath("animate/csm/csm.ani");
    AnimatePlayer* pPlayer = pPath != nullptr ? AnimatePlayer::create(pPath) : nullptr;
    if (pPlayer == nullptr) return;
    if (m_pDoorPlayer != nullptr) {
        // The old player goes only after the new one exists, and the reference held here keeps it
        // alive while it is detached.
        m_pDoorPlayer->removeFromParentAndCleanup(true);
        m_pDoorPlayer->release();
    }
    pPlayer->retain();
    m_pDoorPlayer = pPlayer;
    pPlayer->setLoop(1);
    pPlayer->setAnimateIndex(0);
    addChild(pPlayer);
}

engine::Rect StageDoor::getOutRect() {
    if (m_pDoorPlayer == nullptr) return engine::Rect(0, 0, 0, 0);
    engine::Rect tRect = m_pDoorPlayer->getOutRect();
    tRect.origin.x += getPosition().x;
    tRect.origin.y += getPosition().y;
    return tRect;
}

int StageDoor::getRedrawTiles() {
    return getCoverTiles(16 * m_sPixelX - getWidth() / 2 + 8, 16 * (m_sPixelY + 1));
}

}  // namespace TOVRA
