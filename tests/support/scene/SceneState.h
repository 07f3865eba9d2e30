// The map scene's shared state back at its start: no copy, no battle master, no task
// banners or plots waiting, no guide page, the role at its starting scene value.
#pragma once

namespace scenesupport {

void resetSharedSceneState();

// After a test of the map scene: the role off the stage with its figure gone, the role model
// cleared, the shared state reset, then the decoder, the tile, image and figure pools, the
// texture loader and the audio emptied, in that order.
void releaseSceneModel();

}  // namespace scenesupport
