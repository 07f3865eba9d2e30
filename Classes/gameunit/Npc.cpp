/*
 * Builds an NPC from a map or dungeon copy record and runs its display in two stages. A load reads
 * the whole record, starts the figure's download and puts up a placeholder with icon and speech
 * bubble; downloadFinishNotify() later removes the placeholder, moves those children to the
 * figure's height and adds name, shadow and adornments. The stages find each other's children by
 * tag, so the tags must match. One touched NPC is shared by the whole process and is what
 * keyPressed() acts on.
 */
#include "gameunit/Npc.h"

#include <algorithm>

#include "DataInputStream.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/NpcPlugAniMgr.h"
#include "gameunit/NpcPlugAniQueue.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "lib/brewlib/System.h"
#include "platform/WUtil.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "scene/qorBriefDes.h"

namespace TOVRA {

namespace {

const char* const kTaskMarkerFile = "animate/renwu/renwu.ani";
const char* const kShadowFile = "animate/npcshadow.png";
const char* const kCircleFile = "mofa_z.ccbi";
const char* const kBossMarkerFile = "animate/npcEffect/bossbiaoji/bossbiaoji.ani";
const char* const kSmallMarkerFile = "animate/npcEffect/xiaoguaibiaoji/xiaoguaibiaoji.ani";
const size_t kFuncNameMax = 64;
const float kCopyTileSize = 64;

std::string fullPath(const char* pName) {
    const char* pFull = WUtil::GetAllFilePath(pName);
    // The lookup can give null, which a std::string must not be built from, so a failed lookup
    // becomes an empty path that callers test for.
    return pFull != nullptr ? pFull : "";
}

}  // namespace

Npc* Npc::touchingNpc = nullptr;
bool Npc::showConnection = false;
DynArray<int> Npc::NPC_TASKSTATE;
int Npc::headerLvWidth = 15;
int Npc::masterHeaderLvWidth = 15;
int Npc::bossHeaderLvWidth = 15;
int Npc::quateWidth = 15;

void Npc::setTouchingNpc(Npc* pNpc) {
    // The static pointer holds a reference, so the touched NPC stays alive even when the map has
    // dropped it, until another one or null is set.
    assignRetained(touchingNpc, pNpc);
}

Npc* Npc::create() {
    auto* pNpc = new Npc();
    pNpc->autorelease();
    return pNpc;
}

Npc::Npc()
    : m_nPortraitId(0),
      m_bFlagA(false),
      m_bFlagB(false),
      m_cPackedFlags(0),
      m_cTaskState(-1),
      m_tBirthPoint(0, 0),
      m_fCollectColdTime(0),
      m_nValueA(0),
      m_nValueB(0),
      m_sValueA(20),
      m_sValueB(6),
      m_nTouchTime(0),
      m_fValueA(0),
      m_fValueB(0),
      m_pNpcNotifyTarget(nullptr),
      m_pNpcNotifyFunc(nullptr),
      m_bIsCanAutoAttack(true),
      m_nGroupId(0),
      m_pPlugAniMgr(NpcPlugAniMgr::create()),
      m_bIsDie(false),
      m_nOverlayColour(0) {
    m_cClassType = kNpc;
    // Balanced by the release in the destructor; destroy() leaves the manager alone.
    m_pPlugAniMgr->retain();
}

Npc::~Npc() {
    destroy();
    m_pPlugAniMgr->release();
}

void Npc::setNpcNotifyTarget(engine::Object* pTarget) {
    assignRetained(m_pNpcNotifyTarget, pTarget);
}

// ---- records ----

int Npc::variedSpeed(int nBase) {
    const int r = qorUtil::random(0, 2);
    if (qorUtil::random(0, 2) == 0 || nBase < 2) return nBase + r;
    return nBase - r;
}

bool Npc::load(DataInputStream* pIn, const engine::Size& tTileSize) {
    if (pIn == nullptr) return false;
    setIsDie(false);
    setID(pIn->readInt());
    m_strName = pIn->readUTF();
    m_nFigureId = pIn->readShort();
    setIwcoFullPath(qorNetResMgr::getIWcoPathById(m_nFigureId));
    setIconID(m_nFigureId);
    m_nPortraitId = pIn->readInt();
    setAniScaleClass(float(pIn->readByte()));
    setGroupID(pIn->readByte());
    m_nOverlayColour = pIn->readInt();
    const int nTileX = pIn->readByte();
    const int nTileY = pIn->readByte();
    // The half tile puts the NPC in the middle of its tile: column 3 on tiles 64 wide gives 3.5 *
    // 64 = 224.
    const int nPixelX = int((nTileX + 0.5) * tTileSize.width);
    const int nPixelY = int((nTileY + 0.5) * tTileSize.height);
    m_tBirthPoint = engine::Point(float(nPixelX), float(nPixelY));
    setPosition(static_cast<short>(nPixelX), static_cast<short>(nPixelY), tTileSize);
    const int nFirstIndex = pIn->readByte();
    m_cCamp = pIn->readByte();
    m_nFlags = pIn->readInt();
    // Bits 1 to 3 of the flags hold the sub kind: flags 0x0A shifted right by one is 5, and the
    // mask keeps 5.
    m_cSubKind = static_cast<signed char>((m_nFlags >> 1) & 7);
    m_nLevel = pIn->readByte();
    // A speed below 1 counts as the slowest one: a unit of speed 0 or less
    // would never reach its way points.
    m_nBaseMoveSpeed = std::max(int(pIn->readByte()), 1);
    m_nMoveSpeed = variedSpeed(m_nBaseMoveSpeed);
    const int nPoints = pIn->readByte();
    for (int i = 0; i < nPoints; ++i) {
        const signed char cX = pIn->readByte();
        const signed char cY = pIn->readByte();
        // A point read past the end is not real data, so it is not added; the check after the last
        // field then fails the load. A count of zero or less adds no points.
        if (pIn->isOverRead()) break;
        addWayPoint(cX, cY);
    }
    m_bActive = true;
    m_cKindFlags = pIn->readByte();
    m_fCollectColdTime = float(pIn->readInt());
    m_cRecordByte = pIn->readByte();
    m_strSpeech = pIn->readUTF();
    // Checked before the figure is started, so a record cut short begins no download and shows no
    // placeholder.
    if (pIn->isOverRead()) return false;
    startFigure(nFirstIndex, m_nOverlayColour != 0);
    // Must come before showDownloadBefore(), which picks the icon by the function name split off
    // here.
    splitFuncName();
    m_fValueA = 0;
    m_fValueB = 0;
    m_cTaskState = -1;
    showDownloadBefore();
    return true;
}

bool Npc::load(SmartPointer<DataInputStream>& pIn, const engine::Size& tTileSize) {
    return load(pIn.Ptr(), tTileSize);
}

// Reads a shorter layout than load(): the figure id is an int instead of a short, and there are no
// camp, flags, speed or way points, so those members keep their values. The name is not split
// either.
bool Npc::loadCopy(DataInputStream* pIn) {
    if (pIn == nullptr) return false;
    setIsDie(false);
    setID(pIn->readInt());
    m_strName = pIn->readUTF();
    m_nFigureId = pIn->readInt();
    setIwcoFullPath(qorNetResMgr::getIWcoPathById(m_nFigureId));
    setAniScaleClass(float(pIn->readByte()));
    const signed char cTileX = static_cast<signed char>(pIn->readShort());
    const signed char cTileY = static_cast<signed char>(pIn->readShort());
    const engine::Size tTile(kCopyTileSize, kCopyTileSize);
    const int nPixelX = int((cTileX + 0.5) * tTile.width);
    const int nPixelY = int((cTileY + 0.5) * tTile.height);
    m_tBirthPoint = engine::Point(float(nPixelX), float(nPixelY));
    setPosition(static_cast<short>(nPixelX), static_cast<short>(nPixelY), tTile);
    const int nFirstIndex = pIn->readByte();
    m_strSpeech = pIn->readUTF();
    if (pIn->isOverRead()) return false;
    startFigure(nFirstIndex, false);
    m_cTaskState = -1;
    showDownloadBefore();
    return true;
}

bool Npc::loadCopy(SmartPointer<DataInputStream>& pIn) {
    return loadCopy(pIn.Ptr());
}

void Npc::startFigure(int nFirstIndex, bool bOverlay) {
    createAnimatePlayer_byDonwloadRes(this, sptanicallfunc_selector(&Npc::downloadFinishNotify));
    AnimatePlayer* pBody = getBodyPlayer();
    if (pBody == nullptr) return;
    if (bOverlay) {
        // The colour is unpacked from the lowest byte up, each byte scaled to 0..1: 0x800000FF
        // gives 1, 0, 0 and about 0.5.
        const unsigned int u = static_cast<unsigned int>(m_nOverlayColour);
        pBody->overlayColor(engine::Color4F((u & 0xFF) / 255.0f, ((u >> 8) & 0xFF) / 255.0f,
                                            ((u >> 16) & 0xFF) / 255.0f, ((u >> 24) & 0xFF) / 255.0f));
    }
    pBody->setIsToolIndex(true);
    pBody->setAnimateIndexOnly(nFirstIndex);
}

void Npc::splitFuncName() {
    const int nAt = m_strName.indexOf(String("&"));
    if (nAt < 0) return;
    // The function name is cut out first because the next statement shortens m_strName.
    // "Guard&shop" becomes the name "Guard" and the function name "shop".
    m_strFuncName = m_strName.substring(nAt + 1);
    m_strName = m_strName.substring(0, nAt);
}

// The result is put into a path under ui/npcfunc/, so it has to be a single file name. "shop"
// comes back unchanged, while "a/b", "..", a control character or more than 64 bytes gives an
// empty string, which the caller takes as no icon.
std::string Npc::funcIconName(const String& strFuncName) {
    const std::string strName = strFuncName.getStlString();
    if (strName.empty() || strName.size() > kFuncNameMax || strName == "." || strName == "..") return "";
    for (const char c : strName) {
        // As a signed char, a byte of 0x80 or more would be negative and count as a control
        // character; unsigned, the bytes of UTF-8 names pass.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '/' || c == '\\') return "";
    }
    return strName;
}

// ---- display ----

void Npc::showDownloadBefore() {
    if (isSceneObj()) return;
    // The placeholder's value sets the height of everything above it: 100 puts icon, bubble and
    // task marker at 78. downloadFinishNotify() places them again for the real figure.
    const int h = addTmpMan();
    if (m_strFuncName.length() > 0) {
        const std::string strIcon = funcIconName(m_strFuncName);
        if (strIcon.empty()) {
            engine::log("Npc %d: the function name is not a plain file name; no icon", m_nId);
        } else {
            const std::string strPath = fullPath(("ui/npcfunc/" + strIcon + ".png").c_str());
            if (!strPath.empty() && engine::Files::getInstance().isFileExist(strPath)) {
                engine::Sprite* pIcon = engine::Sprite::create(strPath);
                if (pIcon != nullptr) {
                    pIcon->setPositionY(float(h - 22));
                    addChild(pIcon, kZEmote, kTagNpcFunc);
                }
            }
        }
    }
    if (m_strSpeech.length() > 0) {
        qorBriefDes* pBubble = qorBriefDes::create(m_strSpeech.cstr());
        if (pBubble != nullptr) {
            pBubble->setPositionY(float(h - 22));
            addChild(pBubble, kZEmote, kTagNpcTalk);
        }
    }
    if (m_pEmotePlayer != nullptr) m_pEmotePlayer->setPositionY(float(h - 22));
}

void Npc::downloadFinishNotify() {
    removeTmpMan();
    adjustAniScale();
    // The icon and bubble may be absent, so each is looked up by its tag before it is moved.
    if (engine::Node* pIcon = getChildByTag(kTagNpcFunc)) pIcon->setPositionY(float(getBriefHeight() + 22));
    if (m_strSpeech.length() > 0) {
        if (engine::Node* pBubble = getChildByTag(kTagNpcTalk))
            pBubble->setPositionY(float(getBriefHeight()));
    }
    if (m_pEmotePlayer != nullptr) m_pEmotePlayer->setPositionY(float(getTaskStateHeight()));
    if (!isSceneObj()) showName();
    if (m_pNpcNotifyTarget != nullptr) {
        engine::Object* pTarget = m_pNpcNotifyTarget;
        // Both objects are held during the call, since the callback may drop other references to
        // them. Clearing the stored target afterwards makes the notice a single one: a new target
        // must be set to be told again.
        pTarget->retain();
        retain();
        if (m_pNpcNotifyFunc != nullptr) (pTarget->*m_pNpcNotifyFunc)(this);
        setNpcNotifyTarget(nullptr);
        pTarget->release();
        release();
    }
    // Scenery and NPCs in a world boss copy end here, without shadow or adornments.
    if (isSceneObj() || qorSharedData::sharedData()->isCopyTypeWorldBoss()) return;
    if (engine::Sprite* pShadow = engine::Sprite::create(kShadowFile)) addChild(pShadow, -1);
    if (qorSharedData::sharedData()->getMapType() == 1) {
        // The queues are filled before they are attached to this NPC. Group 100 gets the boss
        // marker, any other group the small one.
        plugAniInit(m_nGroupId == kBossGroup);
        m_pPlugAniMgr->getFrontAniQueue()->attachAni(this);
        m_pPlugAniMgr->getBackAniQueue()->attachAni(this);
    }
}

// Turns a task state into the animation index within the marker file. Index 0 is valid, for state
// 3, so callers must test for a negative result and not for zero.
int Npc::getWenHaoIndexByTaskState(int nState) {
    switch (nState) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 3:
            return 0;
        default:
            return -1;
    }
}

void Npc::setTaskState(int nState) {
    m_cTaskState = static_cast<signed char>(nState);
    // The old marker goes before the new state is looked at, so a state without a marker, or a
    // marker file that can't be loaded, leaves none showing. The state itself is kept in either
    // case.
    safeDeleteAnimatePlayer(m_pEmotePlayer);
    const int k = getWenHaoIndexByTaskState(nState);
    if (k < 0) return;
    const std::string strPath = fullPath(kTaskMarkerFile);
    AnimatePlayer* pMarker = strPath.empty() ? nullptr : AnimatePlayer::create(strPath);
    if (pMarker == nullptr) return;
    // This reference belongs to m_pEmotePlayer and is separate from the one the child list takes.
    pMarker->retain();
    m_pEmotePlayer = pMarker;
    pMarker->setLoop(1);
    pMarker->setAnimateIndex(k);
    pMarker->setPositionY(float(getTaskStateHeight()));
    addChild(pMarker, kZEmote);
}

// Queues the circle at the NPC's origin and the marker at its brief height, so it should run once
// the figure is ready and scaled, as downloadFinishNotify() does.
void Npc::plugAniInit(bool bIsBoss) {
    m_pPlugAniMgr->getBackAniQueue()->pushAni(engine::Point(0, 0), kCircleFile, -1);
    m_pPlugAniMgr->getFrontAniQueue()->pushAni(engine::Point(0, float(getBriefHeight())),
                                               fullPath(bIsBoss ? kBossMarkerFile : kSmallMarkerFile), 1);
}

void Npc::plugAniPlay() {
    m_pPlugAniMgr->getBackAniQueue()->playAni();
    m_pPlugAniMgr->getFrontAniQueue()->playAni();
}

// ---- touch and life ----

void Npc::destroy() {
    // Pending callbacks are cancelled before anything is let go, so that a download finishing late
    // does not call into an NPC that is being destroyed.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    if (m_pCartoonPlayer != nullptr) qorNetResMgr::sharedResMgr()->cancleCallBack(m_pCartoonPlayer);
    detachDownload();
    setNotifyTarget(nullptr);
    setNpcNotifyTarget(nullptr);
}

void Npc::keyPressed(int nKey) {
    if (nKey != kKeyTouch || touchingNpc == nullptr) return;
    Npc* pNpc = touchingNpc;
    if (pNpc->isFriend(Role::shareRole())) {
        pNpc->touch();
        return;
    }
    pNpc->savePosition();
    pNpc->setState(kGoBack);
    // The NPC returns faster than it walked, at 4 or more: speed 1 becomes 4 and speed 5 becomes
    // 7.
    pNpc->m_nMoveSpeed = std::max(pNpc->m_nMoveSpeed + 2, 4);
    pNpc->m_nTouchTime = System::currentTimeMillis();
}

// Unpacks bits 0, 1 and 7 of the packed byte: 0x81 sets m_bFlagA and m_bActive and clears
// m_bFlagB. The byte is signed, but bit 7 survives the widening to int, so the mask still finds
// it.
void Npc::parseFlag() {
    m_bFlagA = (m_cPackedFlags & 1) != 0;
    m_bFlagB = (m_cPackedFlags & 2) != 0;
    m_bActive = (m_cPackedFlags & 0x80) != 0;
    m_nValueB = 0;
}

}  // namespace TOVRA
