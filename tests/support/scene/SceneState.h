// The map scene's shared state back at its start: no copy, no battle master, no task
// banners or plots waiting, no guide page, the role at its starting scene value.
#pragma once

namespace scenesupport {

void resetSharedSceneState();

}  // namespace scenesupport
