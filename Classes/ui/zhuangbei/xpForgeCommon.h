// What the forging tabs share: the success animation over a piece with its
// sound, the two attribute rows of a detail (now and after), and a detail's
// strengthen level written into the side panel's selected piece.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"
#include "qor/sptMap/qorSptAniSprite.h"

class xpZhuangBei;

namespace TOVRA {
class AnimatePlayer;
class GameItem;
}  // namespace TOVRA
namespace engine {
class Node;
class Object;
class TtfLabel;
}  // namespace engine

class xpForgeCommon {
  public:
    static constexpr const char* kAnimation = "animate/2015/2015.ani";
    static constexpr const char* kSound = "sound/yinxiao5.mp3";

    // The success animation, once, half size, centred at the point of the
    // parent (z 10), hidden; null without its file.
    static TOVRA::AnimatePlayer* createSuccessAnimation(engine::Node* parent, const engine::Point& at);
    // Shows it from its start, plays it once with the end callback and plays the sound.
    static void playSuccess(TOVRA::AnimatePlayer* animation, engine::Object* target, SEL_SptAniCallFunc end);
    // Stops and hides a play (its end callback holds the target until then).
    static void stopSuccess(TOVRA::AnimatePlayer* animation);
    // Row 0 and 1, columns name, now and after: "name&now;name&now" and
    // "after;after..." (line 0 the first row, the last further line the
    // second); a line now of other than two parts is left out. Empties first.
    static void fillAttributeRows(engine::TtfLabel* const rows[2][3], const std::string& now, const std::string& next);
    // The side panel's selected piece when it is the make id's, with the
    // strengthen level written into it; null otherwise.
    static TOVRA::GameItem* applyLevelToSelected(xpZhuangBei* screen, int makeId, int level);
    // The colour of the item's grade in the font pool's "装备颜色".
    static engine::Color3 gradeColour(const TOVRA::GameItem* item);

    // A paged bag's indicator: a layer as wide as its dots, dot i tagged i at
    // (i x (dot width + 12), 0), the marker tagged markerTag centred on dot 0.
    static engine::Node* createPageIndicator(int pages, int markerTag);
    // The marker moves in 0.2 s to the centre of the page's dot; nothing for
    // page -1 or a page without a dot.
    static void movePageMarker(engine::Node* indicator, int page, int markerTag);

  private:
    xpForgeCommon() = delete;
};
