// What the first page and the loading page share.
#pragma once

#include "engine/scene/Geometry.h"

class qorScale2Sprite;
class qorUiProgessBar;
namespace engine {
class Node;
}

namespace CQStartPage {

// A bar of the loading pictures, background and bar stretched to the lengths,
// in its fake self-running progress from 0.
qorUiProgessBar* createBar(float backgroundLength, float barLength);
// In a release build, or while the login data has no area server, the DNS
// document's area server becomes the login data's.
void takeAreaServerFromDns();
// The first-page image, turned by -90 degrees, at the centre of the window.
void addStartImage(engine::Node* parent);

struct FramedBar {
    qorScale2Sprite* frame = nullptr;
    qorUiProgessBar* bar = nullptr;
};
// The loading frame (564 long) centred at the point, the short bar on its top
// edge and the shine above the bar, all added to the parent; a piece whose
// picture is missing is left out.
FramedBar addFramedBar(engine::Node* parent, const engine::Point& at);

}  // namespace CQStartPage
