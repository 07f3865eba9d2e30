// Types of the older drawing interface, which appear only in the animate
// player's kept signatures; drawing is the engine's now.
#pragma once

namespace TOVRA {

class IdgAnimate {};

class Graphics {};

}  // namespace TOVRA
