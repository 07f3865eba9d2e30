// What the first page and the loading page share.
#pragma once

#include "engine/scene/Geometry.h"

class qorUiProgessBar;

namespace CQStartPage {

// A bar of the loading pictures, background and bar stretched to the lengths,
// in its fake self-running progress from 0.
qorUiProgessBar* createBar(float backgroundLength, float barLength);
// In a release build, or while the login data has no area server, the DNS
// document's area server becomes the login data's.
void takeAreaServerFromDns();

}  // namespace CQStartPage
