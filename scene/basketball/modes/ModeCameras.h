#pragma once

namespace rv::scene {

struct BasketballPlayParts;

/// Gives every basketball mode its camera record (the level mode one per "Camera" index of its
/// table), framed from the spots, hoops and throws the modes and their tables use, and each row
/// of the two table modes its own framing (AimedShotMode::m_listOfRowCameras). The tables are
/// read through the engine's resources; without them a table mode frames its first spot.
void FrameModeCameras(const BasketballPlayParts& parts);

}  // namespace rv::scene
