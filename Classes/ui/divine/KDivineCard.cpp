/*
 * Draws a card's back or face into a frame node and turns it over with a two-part orbit. The state
 * is either a resting side or kTurning; while it is kTurning, setState and setTurnOverAction
 * ignore new requests until onSetCardState ends the turn. Each drawing rebuilds the frame node's
 * children from the card's data, so nothing is kept between the sides.
 */
#include "ui/divine/KDivineCard.h"

#include <cstdio>

#include "engine/actions/Call.h"
#include "engine/actions/Orbit.h"
#include "engine/actions/Sequence.h"
#include "engine/sprite/Sprite.h"
#include "ui/klib/DownloadImage.h"
#include "ui/klib/KTOVRA.h"

namespace {

// How each portrait fits the card's window, by image id: the scale in
// percent and the window's origin in displayed pixels.
struct PortraitFit {
    int imageId;
    int scale;
    int x, y;
};
// Order is free, as fitOf takes the first match. An entry with an id of 0 or less would end the
// search and hide those after it.
const PortraitFit kPortraitFits[] = {
    {2305, 100, 28, 10}, {2005, 90, 2, 32},  {2010, 75, 17, 19}, {2022, 90, 0, 21},  {2012, 75, 25, 10},
    {2018, 75, 0, 47},   {2301, 90, 6, 1},   {2007, 75, 60, 7},  {2304, 75, 0, 20},  {2017, 80, 13, 0},
    {2016, 90, 30, 0},   {2015, 75, 36, 17}, {2011, 80, 17, 7},  {2300, 75, 32, 9},  {2302, 90, 2, 11},
    {2013, 75, 15, 10},  {2307, 75, 63, 17}, {2029, 75, 34, 11}, {2008, 90, 21, 35}, {2009, 75, 33, 27},
    {2019, 80, 64, 17},  {2006, 80, 21, 36},
};
// The portrait window's size in displayed pixels.
constexpr float kWindowWidth = 183;
constexpr float kWindowHeight = 204;

const PortraitFit* fitOf(int imageId) {
    for (const PortraitFit& fit : kPortraitFits) {
        if (fit.imageId <= 0) break;  // the table's end
        if (fit.imageId == imageId) return &fit;
    }
    return nullptr;
}

// The card pictures, numbered as their files are.
std::string picture(const char* format, int number) {
    // The longest format with an 11-character number makes 44 characters, so the paths fit.
    char file[64];
    std::snprintf(file, sizeof file, format, number);
    return file;
}

}  // namespace

KDivineCard* KDivineCard::create(const KDivineData::Card& card) {
    KDivineCard* item = new KDivineCard(card);
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool KDivineCard::init() {
    if (!initWithCallback(engine::ObjectCallback())) return false;
    // Drawing and turning act on this child alone, so clearing it leaves the menu item's other
    // children in place. It stays empty until setState draws a side.
    m_pFrameNode = engine::Node::create();
    addChild(m_pFrameNode);
    return true;
}

float KDivineCard::getImageScale(int imageId) {
    const PortraitFit* fit = fitOf(imageId);
    // Percent to factor: 75 gives 0.75. An image id outside the table is shown at full size, with
    // its window at the origin.
    return fit != nullptr ? static_cast<float>(fit->scale) / 100 : 1.0f;
}

engine::Point KDivineCard::getImageCutOffset(int imageId) {
    const PortraitFit* fit = fitOf(imageId);
    return fit != nullptr ? engine::Point(static_cast<float>(fit->x), static_cast<float>(fit->y)) : engine::Point(0, 0);
}

engine::Color3 KDivineCard::getTypeColor(int type) {
    switch (type) {
        case 1: return engine::Color3(0, 255, 0);
        case 2: return engine::Color3(0, 255, 255);
        case 3: return engine::Color3(255, 58, 255);
        case 4: return engine::Color3(255, 168, 0);
        default: return engine::Color3(0, 0, 0);
    }
}

void KDivineCard::setState(int state) {
    if (m_nState == kTurning) return;
    if (state == kTurning) {
        // Passes the side now showing, from which the turn works out its target: a face turns to
        // the back, anything else to the face.
        setTurnOverAction(m_nState);
    } else {
        onSetCardFrame(m_pFrameNode, state);
    }
    m_nState = state;
}

void KDivineCard::onSetCardFrame(engine::Node* frameNode, int side) {
    if (frameNode == nullptr) return;
    // Cleared before the side is checked, so a value that is neither back nor face leaves an empty
    // card. The size is read at each drawing, so one set after init is followed.
    frameNode->removeAllChildrenWithCleanup(true);
    const engine::Size& size = getContentSize();
    frameNode->setPosition(engine::Point(size.width / 2, size.height / 2));
    if (side != kBack && side != kFace) return;
    // Camp 1 uses pictures 2 and 15, other camps 1 and 14.
    const bool gods = m_tCard.camp == 1;
    const std::string baseFile = side == kBack ? kBackImage : picture("ui/divine/n_xingxiangkapai%d.png", gods ? 2 : 1);
    engine::Sprite* base = KTOVRA::placeSprite(frameNode, baseFile.c_str(), engine::Point(0.5f, 0.5f), engine::Point(0, 0));
    if (base == nullptr) return;
    const engine::Size b = base->getContentSize();
    const engine::Point bottom(0.5f, 0);
    const engine::Point centre(0.5f, 0.5f);
    if (side == kBack) {
        KTOVRA::placeSprite(base, "ui/divine/n_xingxiangkapai4.png", bottom, engine::Point(b.width / 2, 10), -1);
        return;
    }
    // The type plate and the portrait lie under the frame and show through its window.
    if (KTOVRA::placeSprite(base, picture("ui/divine/n_xingxiangkapai00%d.png", m_tCard.type).c_str(), bottom,
                            engine::Point(b.width / 2, 10), -2) == nullptr) {
        return;
    }
    const engine::Point cut = getImageCutOffset(m_tCard.imageId);
    // For image 2010 at 75 percent, the 183 by 204 window at (17, 19) covers 244 by 272 pixels of
    // the unscaled picture.
    const engine::Rect window(cut.x, cut.y, kWindowWidth, kWindowHeight);
    // A negative scale: the window is given in displayed pixels.
    KTOVRA::DownloadImage* portrait =
        KTOVRA::DownloadImage::create(m_tCard.imageId, -getImageScale(m_tCard.imageId), &window, false);
    portrait->setAnchorPoint(bottom);
    portrait->setPosition(engine::Point(b.width / 2, 18));
    base->addChild(portrait, -1);
    if (KTOVRA::placeSprite(base, picture("ui/divine/n_xingxiangkapai16_%d.png", m_tCard.imageId).c_str(), centre,
                            engine::Point(b.width / 2, b.height - 52)) == nullptr) {
        return;
    }
    KTOVRA::placeSprite(base, picture("ui/divine/n_xingxiangkapai1%d.png", gods ? 5 : 4).c_str(), centre,
                        engine::Point(b.width / 2, b.height - 20));
}

void KDivineCard::setTurnOverAction(int side) {
    if (m_nState == kTurning) return;
    // Set before the actions start, so a second request during the turn is refused at the check
    // above.
    m_nState = kTurning;
    const bool fromBack = side != kFace;
    m_nTurnTo = fromBack ? kFace : kBack;
    onSetCardFrame(m_pFrameNode, fromBack ? kBack : kFace);
    // A quarter turn about the card's upright axis to edge-on, the other
    // side, and the quarter turn back into the card's plane.
    const float turn = fromBack ? 90.0f : -90.0f;
    m_pFrameNode->stopAllActions();
    // From the back, the angle runs 0 to 90, the face is drawn, and the second orbit runs from -90
    // to 0. Going on from 90 to 180 instead would show the new side mirrored. From the face the
    // signs are reversed.
    m_pFrameNode->runAction(engine::Sequence::create(
        engine::Orbit::create(kHalfTurnSeconds, 1, 0, 0, turn, 0, 0),
        engine::Call::create(this, &KDivineCard::drawTurnedSide),
        engine::Orbit::create(kHalfTurnSeconds, 1, 0, -turn, turn, 0, 0),
        engine::Call::create(this, &KDivineCard::onSetCardState)));
}

void KDivineCard::drawTurnedSide() {
    // Runs between the two orbits, when the card is edge-on and the swap can't be seen.
    onSetCardFrame(m_pFrameNode, m_nTurnTo);
}

void KDivineCard::onSetCardState() {
    // Assigned directly, because setState refuses changes while turning; the new side is already
    // drawn.
    m_nState = m_nTurnTo;
}
