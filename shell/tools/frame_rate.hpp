#pragma once
// Frame rates for the tools' overlays.

namespace TheGame::Scripts {

/// Frames per second at a frame time: 1 / frameTime, or 0 where that has no
/// finite value (a frame time of 0 or below, or not finite, or so small that
/// its inverse overflows).
float FrameRate(float frameTime);

}  // namespace TheGame::Scripts
