/*
 * Draws one progress state as a dial. setShineLevel clamps the state, then passes it to the middle
 * constellation, the four plates and the pips, and turns the needle when the plate changes. Lit
 * stars are split by six: the quotient picks the plate and map, the remainder the pips and the
 * stars shown. Every create runs a private init and deletes the half-built object on failure, so a
 * non-null result has passed its init. The current map and the previous plate index persist
 * between updates, so the result of a call depends on the one before it.
 */
#include "ui/skill/xpXingYuLevelUpdateManagement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "gameunit/Role.h"
#include "platform/WUtil.h"
#include "qor/sptMap/AnimatePlayer.h"

namespace {

// 180 divided by pi: atan2 and acos give radians, while the rotation actions here are fed degrees.
constexpr float kDegreesPerRadian = 57.29578f;
// Added on every side of a line's clip box. Without it a vertical or horizontal segment would get
// a box of zero width or height; with it, dx = 0 still leaves a width of 20.
constexpr float kLineMargin = 10;

// The six stars of every map of every job group, group by group, map by map.
const engine::Point kStarMap[96] = {
    // job group 0
    {93, 265},
    {179, 212},
    {242, 353},
    {312, 305},
    {308, 217},
    {447, 199},
    {90, 167},
    {165, 224},
    {205, 339},
    {345, 210},
    {414, 325},
    {307, 358},
    {386, 363},
    {388, 277},
    {309, 192},
    {264, 349},
    {147, 301},
    {165, 207},
    {150, 250},
    {180, 344},
    {282, 368},
    {366, 316},
    {326, 191},
    {257, 280},
    // job group 1
    {209, 373},
    {307, 359},
    {142, 278},
    {146, 188},
    {270, 259},
    {363, 191},
    {160, 169},
    {266, 232},
    {374, 270},
    {257, 206},
    {175, 272},
    {205, 364},
    {139, 371},
    {213, 321},
    {318, 323},
    {128, 268},
    {223, 201},
    {388, 187},
    {150, 345},
    {234, 310},
    {262, 373},
    {172, 212},
    {377, 273},
    {300, 194},
    // job group 2
    {198, 197},
    {308, 188},
    {287, 278},
    {390, 326},
    {291, 363},
    {136, 302},
    {127, 335},
    {134, 228},
    {228, 186},
    {367, 251},
    {311, 358},
    {261, 277},
    {188, 376},
    {206, 316},
    {126, 240},
    {237, 194},
    {408, 192},
    {302, 285},
    {188, 377},
    {137, 275},
    {237, 188},
    {336, 214},
    {430, 187},
    {394, 322},
    // job group 3
    {383, 306},
    {299, 363},
    {187, 353},
    {135, 364},
    {175, 170},
    {270, 264},
    {331, 202},
    {400, 293},
    {325, 376},
    {270, 273},
    {146, 321},
    {128, 217},
    {170, 359},
    {147, 255},
    {217, 190},
    {363, 187},
    {418, 347},
    {298, 311},
    {121, 251},
    {191, 184},
    {403, 225},
    {310, 295},
    {274, 381},
    {231, 295},
};

// This table, the title fonts and the rows of the plate fonts are indexed straight from
// xpXingYuJobGroup, whose result stays within 0..3. A wider group range needs more entries in all
// of them, and in the star map too.
const char* const kTotems[4] = {"ui/xingyu/ui_xy09.png", "ui/xingyu/ui_xy11.png", "ui/xingyu/ui_xy08.png",
                                "ui/xingyu/ui_xy12.png"};
const char* const kTitleFonts[4] = {"ui/fnt_font/xy_bm.fnt", "ui/fnt_font/xy_fh.fnt", "ui/fnt_font/xy_ys.fnt",
                                    "ui/fnt_font/xy_cl.fnt"};
// Rows are job groups, columns are plate indices. The rows run a, c, d, b, so the letter in a file
// name does not follow the group number.
const char* const kPlateFonts[4][4] = {
    {"ui/fnt_font/a1.fnt", "ui/fnt_font/a2.fnt", "ui/fnt_font/a3.fnt", "ui/fnt_font/a4.fnt"},
    {"ui/fnt_font/c1.fnt", "ui/fnt_font/c2.fnt", "ui/fnt_font/c3.fnt", "ui/fnt_font/c4.fnt"},
    {"ui/fnt_font/d1.fnt", "ui/fnt_font/d2.fnt", "ui/fnt_font/d3.fnt", "ui/fnt_font/d4.fnt"},
    {"ui/fnt_font/b1.fnt", "ui/fnt_font/b2.fnt", "ui/fnt_font/b3.fnt", "ui/fnt_font/b4.fnt"},
};
const char* const kShineImages[4] = {"ui/xingyu/ui_xy04.png", "ui/xingyu/ui_xy05.png",
                                     "ui/xingyu/ui_xy06.png", "ui/xingyu/ui_xy07.png"};
const engine::Point kShinePositions[4] = {{9, 0}, {62, 62}, {176, 61}, {261, 0}};
// Centres of the plate numbers, by plate index. They also feed getRotateAngle through each plate's
// stored label position, so moving an entry changes how far the needle swings.
const engine::Point kLabelPositions[4] = {{45, 41}, {127, 105}, {230, 107}, {308, 37}};
const engine::Point kPipPositions[5] = {{98, 18}, {125, 45}, {179, 66}, {229, 47}, {260, 19}};

// Read afresh on each call. The star map follows the job at the time it is loaded, whereas the
// totem and the fonts are picked once, when their blocks are built.
int roleJob() {
    return TOVRA::Role::shareRole()->m_nJob;
}

// Falls back to the name as given when no full path is found. Returns null if the player cannot be
// created, which callers treat differently: a line goes on without its animation, a star makes the
// whole block fail.
TOVRA::AnimatePlayer* loopingAnimation(const char* file) {
    const char* path = WUtil::GetAllFilePath(file);
    TOVRA::AnimatePlayer* animation = TOVRA::AnimatePlayer::create(path != nullptr ? path : file);
    if (animation == nullptr) return nullptr;
    animation->setLoop(1);
    animation->setAnimateIndex(0);
    return animation;
}

}  // namespace

int xpXingYuJobGroup(int job) {
    // Integer division forms the groups: job 9 gives 9 / 4 = 2 and job 15 gives 3, while 16 or -1
    // falls back to 0.
    return job >= 0 && job <= 15 ? job / 4 : 0;
}

// ---- line ----

xpXingYuLineDesc* xpXingYuLineDesc::create(const engine::Point& head, const engine::Point& tail) {
    auto* line = new xpXingYuLineDesc();
    if (!line->init()) {
        delete line;
        return nullptr;
    }
    line->initLine(head, tail);
    line->autorelease();
    return line;
}

// Works in coordinates relative to the head, since the node itself is placed there. Clip box and
// angle are computed once from the two points, so changing the points later through the setters
// does not reshape the line.
void xpXingYuLineDesc::initLine(const engine::Point& head, const engine::Point& tail) {
    m_tHeadPoint = head;
    m_tTailPoint = tail;
    m_pAnimation = loopingAnimation(kAnimation);
    if (m_pAnimation != nullptr) {
        m_pAnimation->setPosition(engine::Point(0, 0));
        addChild(m_pAnimation);
    }
    setEnableClip(true);
    const float dx = tail.x - head.x;
    const float dy = tail.y - head.y;
    // The box starts at the lower-left corner of the segment, whichever way it runs. From (93,
    // 265) to (179, 212), dx = 86 and dy = -53, so the clip starts at (-10, -63) and measures 106
    // by 73.
    setClipPosition(engine::Point(std::min(0.0f, dx) - kLineMargin, std::min(0.0f, dy) - kLineMargin));
    setClipContentSize(engine::Size(std::fabs(dx) + 2 * kLineMargin, std::fabs(dy) + 2 * kLineMargin));
    setAnchorPoint(engine::Point(0, 0));
    setPosition(head);
    if (m_pAnimation != nullptr) {
        // atan2 counts counter-clockwise and the rotation clockwise, hence the minus sign below.
        // For dx = 86 and dy = -53 the angle is about -31.6, so the animation turns by +31.6
        // degrees and points down to the right.
        const float degrees = std::atan2(dy, dx) * kDegreesPerRadian;
        m_pAnimation->runAction(engine::RotateBy::create(0.1f, -degrees));
    }
    setDisplay(false, false);
}

// The clipping calls must bracket the inherited visit, which draws the animation child; drawing
// outside the pair would not be cut to the box set in initLine.
void xpXingYuLineDesc::visit() {
    visitBefore(this, isTransformDirty());
    engine::TintNode::visit();
    visitAfter();
}

void xpXingYuLineDesc::setDisplay(bool show, bool fade) {
    // Opacity drops to 0 before the fade starts, so that the line does not flash at full strength.
    // Without the fade, opacity is left as it was and just the visibility changes.
    if (show && fade) {
        setOpacity(0);
        runAction(engine::FadeTo::create(0.8f, 255));
    }
    setVisible(show);
}

// ---- main block ----

engine::Point xpXingYuMainBlock::starPoint(int group, int map, int star) {
    // Out-of-range arguments are pulled to the nearest valid entry, so the index below stays
    // within 0..95. Group 2, map 1, star 3 gives 6 + 48 + 3 = 57, the point (367, 251).
    group = std::clamp(group, 0, 3);
    map = std::clamp(map, 0, kMaps - 1);
    star = std::clamp(star, 0, kStars - 1);
    return kStarMap[map * 6 + group * 24 + star];
}

xpXingYuMainBlock* xpXingYuMainBlock::create() {
    auto* block = new xpXingYuMainBlock();
    if (!block->init() || !block->initStarNode()) {
        delete block;
        return nullptr;
    }
    block->autorelease();
    return block;
}

xpXingYuMainBlock::~xpXingYuMainBlock() {
    // Balances the retain calls in initStarNode. The pointers are still null when create deletes a
    // block whose init failed before the arrays were made.
    if (m_pLineArray != nullptr) m_pLineArray->release();
    if (m_pStarArray != nullptr) m_pStarArray->release();
}

int xpXingYuMainBlock::getMapIndexByRoleJob(int job) {
    return xpXingYuJobGroup(job);
}
const char* xpXingYuMainBlock::getAnimalStarByRoleJob(int job) {
    return kTotems[xpXingYuJobGroup(job)];
}
const char* xpXingYuMainBlock::getTitleBMFontByRoleJob(int job) {
    return kTitleFonts[xpXingYuJobGroup(job)];
}

// Builds the parts that live as long as the block: six stars, two copies of the totem and the
// title. The lines are left to setStarMap, because they depend on the map. On a false return,
// create deletes the block and the destructor releases the arrays.
bool xpXingYuMainBlock::initStarNode() {
    m_pLineArray = engine::Array::createWithCapacity(kLines);
    // The factory's array is kept beyond the current frame by this retain; the destructor gives it
    // back.
    m_pLineArray->retain();
    m_pStarArray = engine::Array::createWithCapacity(kStars);
    m_pStarArray->retain();
    for (int i = 0; i < kStars; ++i) {
        // The sixth star has its own animation and full scale; the first five share one at 0.6.
        TOVRA::AnimatePlayer* star = loopingAnimation(i < kStars - 1 ? kStarAnimation : kLastStarAnimation);
        if (star == nullptr) return false;
        star->setScale(i < kStars - 1 ? 0.6f : 1.0f);
        star->setVisible(false);
        // Depth 1 keeps the stars above the lines, which setStarMap adds at depth 0.
        addChild(star, 1);
        m_pStarArray->addObject(star);
    }
    const int job = roleJob();
    // Both sprites use the same image at the same place: the second stays still as a backdrop
    // while the first is scaled and faded by setStarAnimalImage.
    m_pAnimalImage2 = engine::Sprite::create(getAnimalStarByRoleJob(job));
    m_pAnimalImage = engine::Sprite::create(getAnimalStarByRoleJob(job));
    if (m_pAnimalImage == nullptr || m_pAnimalImage2 == nullptr) return false;
    for (engine::Sprite* totem : {m_pAnimalImage2, m_pAnimalImage}) {
        totem->setAnchorPoint(engine::Point(0.5f, 0.5f));
        totem->setPosition(totemPosition());
        totem->setVisible(false);
        addChild(totem);
    }
    m_pStarTitleBMFont = engine::BitmapFontLabel::create("1", getTitleBMFontByRoleJob(job));
    if (m_pStarTitleBMFont == nullptr) return false;
    m_pStarTitleBMFont->setAnchorPoint(engine::Point(0.5f, 1));
    m_pStarTitleBMFont->setPosition(titlePosition());
    addChild(m_pStarTitleBMFont, kTitleZ);
    return true;
}

TOVRA::AnimatePlayer* xpXingYuMainBlock::starAt(int i) const {
    if (i < 0 || i >= static_cast<int>(m_pStarArray->count())) return nullptr;
    return static_cast<TOVRA::AnimatePlayer*>(m_pStarArray->objectAtIndex(i));
}

xpXingYuLineDesc* xpXingYuMainBlock::lineAt(int i) const {
    if (i < 0 || i >= static_cast<int>(m_pLineArray->count())) return nullptr;
    return static_cast<xpXingYuLineDesc*>(m_pLineArray->objectAtIndex(i));
}

// Turns the state into a totem mode, a map and a number of stars to show. With lit = 8, q = 1 and
// r = 2, so two stars of map 1 are due.
void xpXingYuMainBlock::updateMainBlcok(int level, int lit, int exp, unsigned char clicked) {
    const int q = lit / 6;
    const int r = lit % 6;
    // A remainder of 0 after at least one full map means that the map has just been completed, so
    // all six stars stay on show: lit = 12 shows 6, while lit = 0 shows none.
    int shown = (r == 0 && q > 0) ? 6 : r;
    // Two states replace the constellation with the totem: all 24 stars lit with progress beyond
    // them (mode 2), and a level above 0 with no star lit yet (mode 3).
    if ((lit == 24 && exp > 0) || (lit == 0 && level > 0)) {
        setStarAnimalImage(lit == 0 && level > 0 ? 3 : 2);
        shown = 0;
    } else {
        // Mode 1 plays after a click that left no partial progress. A full 24 with exp at 0 is
        // excluded and keeps the totem hidden.
        setStarAnimalImage(clicked != 0 && exp == 0 && lit != 24 ? 1 : 0);
    }
    // lit = 24 gives q = 4, one past the last map, so it is held at map 3.
    const int map = std::min(q, kMaps - 1);
    // A loaded map is swapped when the first star of another one is due. Going from lit = 5 to 6
    // makes map 1, yet shown is 6, so the finished map 0 remains; lit = 7 makes shown 1 and loads
    // map 1.
    if (m_nMapIndex == -1 || (m_nMapIndex != map && shown == 1)) setStarMap(map);
    // Has to follow setStarMap, which hides the stars and replaces the lines that are switched on
    // here.
    setStarShine(shown);
    if (level < 1) {
        m_pStarTitleBMFont->setVisible(false);
    } else {
        m_pStarTitleBMFont->setVisible(true);
        m_pStarTitleBMFont->setString(std::to_string(level).c_str());
    }
}

// Stars are reused and merely moved, but lines are rebuilt, since their clip box and angle are
// fixed when they are made. Everything is hidden afterwards until setStarShine runs.
void xpXingYuMainBlock::setStarMap(int map) {
    const int group = getMapIndexByRoleJob(roleJob());
    map = std::clamp(map, 0, kMaps - 1);
    m_nMapIndex = map;
    for (int i = 0; i < kStars; ++i) {
        TOVRA::AnimatePlayer* star = starAt(i);
        star->setVisible(false);
        star->setPosition(starPoint(group, map, i));
    }
    // Lines are detached from the block before the array is emptied. In the reverse order the loop
    // would find nothing, and the old lines would stay on screen as children.
    for (unsigned int i = 0; i < m_pLineArray->count(); ++i)
        static_cast<engine::Node*>(m_pLineArray->objectAtIndex(i))->removeFromParentAndCleanup(true);
    m_pLineArray->removeAllObjects();
    // Line k joins star k to star k + 1, so five lines link six stars; setStarShine relies on this
    // pairing.
    for (int k = 0; k < kLines; ++k) {
        xpXingYuLineDesc* line =
            xpXingYuLineDesc::create(starPoint(group, map, k), starPoint(group, map, k + 1));
        if (line == nullptr) continue;
        addChild(line, 0);
        m_pLineArray->addObject(line);
    }
}

void xpXingYuMainBlock::setStarShine(int n) {
    m_nShineIndex = n;
    for (unsigned int i = 0; i < m_pLineArray->count(); ++i)
        lineAt(static_cast<int>(i))->setDisplay(false, false);
    for (int i = 0; i < kStars; ++i) starAt(i)->setVisible(false);
    if (n <= 0) return;
    TOVRA::AnimatePlayer* first = starAt(0);
    first->setVisible(true);
    // The first star has no line leading to it and is not reached by the loop below, so its fade
    // is handled here.
    if (n == 1) {
        first->setOpacity(0);
        first->runAction(engine::FadeTo::create(0.6f, 255));
    }
    for (int i = 1; i < n && i < kStars; ++i) {
        if (xpXingYuLineDesc* line = lineAt(i - 1)) line->setDisplay(true, n == i + 1);
        TOVRA::AnimatePlayer* star = starAt(i);
        star->setVisible(true);
        if (n == i + 1) {
            star->setOpacity(0);
            star->runAction(engine::FadeTo::create(0.8f, 255));
        }
    }
}

// Stops running actions and resets scale and visibility before choosing a mode, because modes 2
// and 3 repeat forever and would otherwise carry on into the next one.
void xpXingYuMainBlock::setStarAnimalImage(int mode) {
    m_nAnimalMode = mode;
    m_pAnimalImage->stopAllActions();
    m_pAnimalImage2->stopAllActions();
    m_pAnimalImage->setScale(1);
    m_pAnimalImage->setVisible(true);
    m_pAnimalImage2->setVisible(false);
    switch (mode) {
        case 0:
            m_pAnimalImage->setVisible(false);
            break;
        case 3:
            m_pAnimalImage2->setVisible(true);
            // The actions run side by side. The pulse takes 0.5 + 0.2 = 0.7 s, and the 0.7 s delay
            // stretches the 0.5 s fade-out to the same length, so both loops stay in step over the
            // still copy until the next mode is set.
            m_pAnimalImage->runAction(engine::FadeIn::create(0.5f));
            m_pAnimalImage->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.2f, 1))));
            m_pAnimalImage->runAction(engine::RepeatForever::create(
                engine::Spawn::create(engine::FadeOut::create(0.5f), engine::Delay::create(0.7f))));
            break;
        case 2:
            // Starts from invisible, then swings between opacity 100 and 20 in a four-second
            // cycle. The still copy stays hidden, or it would cover up the dimming.
            m_pAnimalImage->setOpacity(0);
            m_pAnimalImage->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeTo::create(2, 100), engine::FadeTo::create(2, 20))));
            break;
        case 1:
            m_pAnimalImage2->setVisible(true);
            m_pAnimalImage->runAction(engine::FadeIn::create(0.5f));
            // A single pulse; after 0.7 s the callback hides both sprites, so this mode ends by
            // itself. The matching fade-out below runs over the same 0.7 s.
            m_pAnimalImage->runAction(engine::Sequence::create(
                engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.2f, 1),
                engine::Call::create(this, &xpXingYuMainBlock::animalImageActionDown)));
            m_pAnimalImage->runAction(
                engine::Spawn::create(engine::FadeOut::create(0.5f), engine::Delay::create(0.7f)));
            break;
        default:
            break;
    }
}

// Ends mode 1 by clearing leftover actions and hiding both copies. The recorded mode remains 1
// until setStarAnimalImage runs again.
void xpXingYuMainBlock::animalImageActionDown() {
    m_pAnimalImage->stopAllActions();
    m_pAnimalImage->setVisible(false);
    m_pAnimalImage2->setVisible(false);
}

// ---- outer block ----

const char* const* xpXingYuOuterBlock::getFontPathByRoleJob(int job) {
    // Returns the group's whole row, so the caller must index it with a plate number in 0..3.
    return kPlateFonts[xpXingYuJobGroup(job)];
}
const char* xpXingYuOuterBlock::shineImageOf(int index) {
    return kShineImages[std::clamp(index, 0, 3)];
}
engine::Point xpXingYuOuterBlock::shinePositionOf(int index) {
    return kShinePositions[std::clamp(index, 0, 3)];
}
engine::Point xpXingYuOuterBlock::labelPositionOf(int index) {
    return kLabelPositions[std::clamp(index, 0, 3)];
}

xpXingYuOuterBlock* xpXingYuOuterBlock::create(int index) {
    auto* block = new xpXingYuOuterBlock();
    if (!block->init() || !block->initOuterBlock(index)) {
        delete block;
        return nullptr;
    }
    block->autorelease();
    return block;
}

bool xpXingYuOuterBlock::initOuterBlock(int index) {
    // Rejected rather than clamped, because the index later selects a font from the row without a
    // further check.
    if (index < 0 || index > 3) return false;
    m_nIndex = index;
    m_pShineImage = engine::Sprite::create(shineImageOf(index));
    if (m_pShineImage == nullptr) return false;
    m_pShineImage->setAnchorPoint(engine::Point(0, 0));
    m_pShineImage->setPosition(shinePositionOf(index));
    m_pShineImage->setVisible(false);
    addChild(m_pShineImage);
    m_pImageBMFont = engine::BitmapFontLabel::create("1", getFontPathByRoleJob(roleJob())[index]);
    if (m_pImageBMFont == nullptr) return false;
    m_pImageBMFont->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pImageBMFont->setPosition(labelPositionOf(index));
    // Remembered so that getRotateAngle can aim the needle at the middle of this plate's number.
    m_tImageBMFontPosition = m_pImageBMFont->getPosition();
    addChild(m_pImageBMFont);
    return true;
}

void xpXingYuOuterBlock::setBlockLevel(int level) {
    m_pImageBMFont->setString(std::to_string(level).c_str());
    m_nLevelColor = level;
}

void xpXingYuOuterBlock::setBlockShineState(bool on) {
    m_bShine = on;
    // Fades in just when the glow goes from hidden to shown, so repeated updates on the same plate
    // do not restart it. The test must come before setVisible, which would make it false.
    if (on && !m_pShineImage->isVisible()) m_pShineImage->runAction(engine::FadeIn::create(1.5f));
    m_pShineImage->setVisible(on);
}

// ---- inner block ----

engine::Point xpXingYuLnnerBlock::pipPosition(int i) {
    return kPipPositions[std::clamp(i, 0, kPips - 1)];
}

xpXingYuLnnerBlock* xpXingYuLnnerBlock::create() {
    auto* block = new xpXingYuLnnerBlock();
    if (!block->init() || !block->initLnnerBlock()) {
        delete block;
        return nullptr;
    }
    block->autorelease();
    return block;
}

xpXingYuLnnerBlock::~xpXingYuLnnerBlock() {
    if (m_pUnlitLabels != nullptr) m_pUnlitLabels->release();
    if (m_pLitLabels != nullptr) m_pLitLabels->release();
}

// Each pip is a pair of labels with the same number and place. The unlit one stays visible, and
// lighting a pip means showing its lit twin.
bool xpXingYuLnnerBlock::initLnnerBlock() {
    m_pUnlitLabels = engine::Array::createWithCapacity(kPips);
    m_pUnlitLabels->retain();
    m_pLitLabels = engine::Array::createWithCapacity(kPips);
    m_pLitLabels->retain();
    for (int i = 0; i < kPips; ++i) {
        const std::string text = std::to_string(i + 1);
        engine::BitmapFontLabel* unlit = engine::BitmapFontLabel::create(text.c_str(), kUnlitFont);
        engine::BitmapFontLabel* lit = engine::BitmapFontLabel::create(text.c_str(), kLitFont);
        if (unlit == nullptr || lit == nullptr) return false;
        for (engine::BitmapFontLabel* label : {unlit, lit}) {
            label->setAnchorPoint(engine::Point(0.5f, 0.5f));
            label->setPosition(pipPosition(i));
            addChild(label);
        }
        lit->setVisible(false);
        m_pUnlitLabels->addObject(unlit);
        m_pLitLabels->addObject(lit);
    }
    return true;
}

engine::BitmapFontLabel* xpXingYuLnnerBlock::litLabel(int i) const {
    if (i < 0 || i >= static_cast<int>(m_pLitLabels->count())) return nullptr;
    return static_cast<engine::BitmapFontLabel*>(m_pLitLabels->objectAtIndex(i));
}

engine::BitmapFontLabel* xpXingYuLnnerBlock::unlitLabel(int i) const {
    if (i < 0 || i >= static_cast<int>(m_pUnlitLabels->count())) return nullptr;
    return static_cast<engine::BitmapFontLabel*>(m_pUnlitLabels->objectAtIndex(i));
}

// With n = 3, pips 0 to 2 show their lit label, and pip 2 grows from nothing to 1.3 and settles at
// 1 within 0.3 s. With n = 0 no index matches n - 1, so all lit labels are hidden and nothing
// animates.
void xpXingYuLnnerBlock::setShineIndex(int n) {
    for (int i = 0; i < kPips; ++i) {
        engine::BitmapFontLabel* lit = litLabel(i);
        lit->setVisible(i < n);
        if (i == n - 1) {
            lit->setScale(0);
            lit->runAction(engine::Spawn::create(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.3f),
                                                                          engine::ScaleTo::create(0.2f, 1)),
                                                 engine::FadeIn::create(0.4f)));
        }
    }
}

// ---- dial ----

xpXingYuLevelUpdateManagement* xpXingYuLevelUpdateManagement::create(const char* file) {
    auto* dial = new xpXingYuLevelUpdateManagement();
    // The order matters: a null name is caught before loading, and the image must be loaded before
    // initManagementNode, which centres its parts by the content size.
    if (file == nullptr || !dial->initWithFile(file) || !dial->initManagementNode()) {
        delete dial;
        return nullptr;
    }
    dial->autorelease();
    return dial;
}

// Creates every part and checks them all before attaching the first, so a failure leaves no partly
// filled dial to handle.
bool xpXingYuLevelUpdateManagement::initManagementNode() {
    const engine::Size size = getContentSize();
    m_pMainBlock = xpXingYuMainBlock::create();
    m_pDialPlate = engine::Sprite::create(kDialPlate);
    m_pNeedle = engine::Sprite::create(kNeedle);
    m_pInnerBlock = xpXingYuLnnerBlock::create();
    m_pBlockFrame = engine::Node::create();
    if (m_pMainBlock == nullptr || m_pDialPlate == nullptr || m_pNeedle == nullptr ||
        m_pInnerBlock == nullptr || m_pBlockFrame == nullptr)
        return false;
    for (int i = 0; i < kPlates; ++i) {
        m_pOuterBlocks[i] = xpXingYuOuterBlock::create(i);
        if (m_pOuterBlocks[i] == nullptr) return false;
    }
    m_pMainBlock->setContentSize(size);
    m_pMainBlock->setPosition(engine::Point(0, 0));
    addChild(m_pMainBlock);

    // The frame has the dial plate's size, anchor and position, so both share one coordinate
    // space. getRotateAngle depends on that: it compares the needle's place on the plate with
    // label positions inside the frame.
    m_pBlockFrame->setAnchorPoint(engine::Point(0.5f, 0));
    m_pBlockFrame->setPosition(engine::Point(size.width / 2, 0));
    m_pBlockFrame->setContentSize(m_pDialPlate->getContentSize());
    addChild(m_pBlockFrame);
    for (int i = 0; i < kPlates; ++i) {
        m_pOuterBlocks[i]->setAnchorPoint(engine::Point(0, 0));
        m_pOuterBlocks[i]->setPosition(engine::Point(0, 0));
        m_pBlockFrame->addChild(m_pOuterBlocks[i]);
    }
    m_pOuterBlocks[0]->setSelected(true);
    m_pInnerBlock->setAnchorPoint(engine::Point(0, 0));
    m_pInnerBlock->setPosition(engine::Point(0, 0));
    m_pBlockFrame->addChild(m_pInnerBlock);

    m_pDialPlate->setAnchorPoint(engine::Point(0.5f, 0));
    m_pDialPlate->setPosition(engine::Point(size.width / 2, 0));
    addChild(m_pDialPlate);
    const engine::Size needle = m_pNeedle->getContentSize();
    // Converts a pivot of 122 by 20 points inside the needle image into the fractions an anchor
    // takes; an image of zero width or height gets 0 instead of a division by zero.
    m_pNeedle->setAnchorPoint(
        engine::Point(needle.width > 0 ? 122 / needle.width : 0, needle.height > 0 ? 20 / needle.height : 0));
    m_pNeedle->setPosition(needlePosition());
    m_pDialPlate->addChild(m_pNeedle);
    return true;
}

// Entry point for each state change. The constellation, plates and pips are refreshed on every
// call, the needle just when the plate differs from the last one.
void xpXingYuLevelUpdateManagement::setShineLevel(int level, int lit, int exp, unsigned char clicked) {
    // The server's bytes may say anything: the table has maps for 0..24 lit stars only.
    level = std::max(level, 0);
    lit = std::clamp(lit, 0, 24);
    m_pMainBlock->updateMainBlcok(level, lit, exp, clicked);
    setOuterBlockShineCount(level, lit / 6);
    setLnnerBlockShineIndex(lit % 6);
    // lit = 24 would give plate 4, which does not exist, so the needle rests on plate 3.
    // setOuterBlockShineCount still receives 4 and takes it as all plates done.
    m_nCurPlateIndex = lit == 24 ? 3 : lit / 6;
    if (m_nCurPlateIndex > 3 || m_nCurPlateIndex == m_nPrevPlateIndex) return;
    // The turn is relative to where the needle stands, so the angle is measured from the previous
    // plate. The previous index may be updated only after this, or the angle would come out as 0.
    m_pNeedle->runAction(engine::Sequence::create(
        engine::EaseElasticOut::create(engine::RotateBy::create(kNeedleSeconds, getRotateAngle())),
        engine::Call::create(this, &xpXingYuLevelUpdateManagement::bellRotateFinish)));
    m_nPrevPlateIndex = m_nCurPlateIndex;
}

float xpXingYuLevelUpdateManagement::getRotateAngle() const {
    const engine::Point p = needlePosition();
    const engine::Point a = m_pOuterBlocks[std::clamp(m_nPrevPlateIndex, 0, 3)]->getImageBMFontPosition();
    const engine::Point b = m_pOuterBlocks[std::clamp(m_nCurPlateIndex, 0, 3)]->getImageBMFontPosition();
    const float ax = a.x - p.x, ay = a.y - p.y, bx = b.x - p.x, by = b.y - p.y;
    const float la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la <= 0 || lb <= 0) return 0;
    // Rounding can push the quotient slightly beyond 1, where acos returns NaN; the clamp prevents
    // that.
    const float cosine = std::clamp((ax * bx + ay * by) / (la * lb), -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * kDegreesPerRadian;
    // acos gives no direction, so the sign comes from the plate order: a higher index turns
    // clockwise. This holds while the plates run left to right above the pivot; the widest swing,
    // 0 to 3, is about 158 degrees.
    return m_nCurPlateIndex > m_nPrevPlateIndex ? degrees : -degrees;
}

void xpXingYuLevelUpdateManagement::bellRotateFinish() {}

// Plates before the current one already carry the next level. At level 2 with plate = 2 the
// numbers read 3, 3, 2, 2 and plate 2 glows; with plate = 4 all read 3 and all glow.
void xpXingYuLevelUpdateManagement::setOuterBlockShineCount(int level, int plate) {
    for (int i = 0; i < kPlates; ++i) {
        m_pOuterBlocks[i]->setBlockLevel(i < plate ? level + 1 : level);
        m_pOuterBlocks[i]->setBlockShineState(i == plate || plate == 4);
    }
}

void xpXingYuLevelUpdateManagement::setLnnerBlockShineIndex(int n) {
    // Gets lit % 6, so n runs from 0 to 5, matching the five pips; completing a sixth star turns
    // them all off again.
    m_pInnerBlock->setShineIndex(n);
}
