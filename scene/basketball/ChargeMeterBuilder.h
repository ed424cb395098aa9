#pragma once

namespace rv {
class Engine;
class GameObject;
}  // namespace rv
class ChargeMeter;

namespace rv::scene {

/// The charge meter of the play: its bar in the world (frame, band and fill, shown under the
/// held ball) and its miss word on `canvas` in the hint strip, so neither lies over the
/// interface strips, the hoop or the shot line. Owned by the engine.
ChargeMeter* BuildChargeMeter(Engine& engine, GameObject* canvas);

}  // namespace rv::scene
