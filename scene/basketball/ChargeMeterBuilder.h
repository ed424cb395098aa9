#pragma once

namespace rv {
class Engine;
}  // namespace rv
class ChargeMeter;

namespace rv::scene {

/// The charge meter of the play, in the world: its bar (frame, band and fill, shown under the
/// held ball) and its miss word under the spot, so neither lies over the interface strips,
/// the hoop or the shot line. Owned by the engine.
ChargeMeter* BuildChargeMeter(Engine& engine);

}  // namespace rv::scene
