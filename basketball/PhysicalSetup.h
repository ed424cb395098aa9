#pragma once
// The physical set-up of the basketball court: ball body, hoop colliders and zones, floor and
// world gravity. Scene units throughout (100 units = 1 m in the simulation), seconds, mass in
// the engine's mass units. The scene builders (scene/basketball/) read these Defs; the shot
// checker builds the same objects through them, so what it simulates is what is played.
//
// Shot model: a mode throws with force = hold seconds × (Fx, Fy). The ball gets
// Δv = force × Time::kFixedDeltaTime ÷ mass, so its launch speed is
//   v = hold × (Fx, Fy) × 0.02 / BallPhysicsDef::mass          (units/s)
// and it then falls with g = CourtPhysicsDef::gravity × BallPhysicsDef::gravityScale.
// With the defaults: v = hold × (Fx, Fy) / 235 and g = 981 units/s² (9.81 m/s²: a shot falls
// as a real one does). The ball's 20 units (0.2 m) are about half the inner width of a ring
// at the level mode's scale (42 units), and the mass puts the court spots' baskets at holds
// of about 0.8 to 1 s, a natural press.

/// The playing ball's body and collider.
struct BallPhysicsDef {
  float radius = 10.f;        ///< scene units, as flying (at SBBall::kHeldScale)
  float mass = 4.7f;          ///< overrides the collider density
  float gravityScale = 9.81f; ///< × the world gravity (100 in every mode but a level's own)
  float drag = 0.f;           ///< linear damping, 1/s (0: throws are exact parabolas)
  float angularDrag = 0.05f;  ///< 1/s
  float friction = 0.25f;     ///< ball surface; contacts use the geometric mean
  float bounciness = 0.35f;   ///< ball surface; contacts use the larger of the two
};

/// The hoop's colliders and zones, in the hoop root's local units: every length is
/// multiplied by the hoop's scale (the modes set 90 … 130). x grows towards the backboard;
/// 0 is the root, which the modes place (the ring's middle sits at ringX × scale from it).
struct HoopPhysicsDef {
  float ringX = -0.176f;         ///< middle of the ring
  float ringY = 0.f;             ///< height of the ring
  float ringInnerWidth = 0.42f;  ///< between the two rim points' centres
  float rimRadius = 0.012f;      ///< each rim point is a circle ("Ring")
  float rimBounciness = 0.25f;   ///< soft rims: near misses roll in more often
  float rimFriction = 0.2f;
  // The backboard ("Board") is a box on the board object, which the poses of BoardManager
  // place at (+0.12, −0.03) from the root.
  float boardWidth = 0.105f;
  float boardHeight = 0.62f;
  float boardCentreY = 0.25f;    ///< above the board object's origin
  float boardBounciness = 0.35f;
  float boardFriction = 0.3f;
  // The rim bracket between the back rim and the board (the further "Board" collider).
  float bracketHeight = 0.02f;
  float bracketY = -0.02f;
  // The net ("Net"): two walls from the rim points down and in to a bottom opening the ball
  // drops out of, and across that opening a drop-through bar, so nothing comes up into the
  // net from below and nothing leaves it through the side. The opening stays wider than the
  // ball at the smallest hoop scale of the tables (90).
  float netDepth = 0.36f;            ///< below the ring
  float netBottomHalfWidth = 0.17f;  ///< wall centres at the bottom
  float netThickness = 0.02f;
  float netFriction = 0.3f;
  float netBounciness = 0.f;
  // Zones: the ball's centre must cross the middle line of "Entrance" (just above the ring,
  // across its opening) and then of "Exit" (inside the net), both downward (BasketLine).
  float entranceY = 0.06f;
  float entranceWidth = 0.39f;
  float entranceHeight = 0.04f;
  float exitY = -0.2f;
  float exitWidth = 0.3f;
  float exitHeight = 0.03f;
};

/// The floor ("Die") and the world.
struct CourtPhysicsDef {
  float floorTop = -251.f;         ///< scene y of the floor's surface: 3.05 m under a ring at
                                   ///< y 54 (the court modes'), 1.82 m under a held ball at −68.8
  float floorHalfWidth = 4000.f;   ///< scene units each side of x = 0
  float floorThickness = 200.f;
  float floorBounciness = 0.55f;
  float floorFriction = 0.5f;
  float gravity = 100.f;           ///< world gravity (0, −gravity), units/s²; the level
                                   ///< table's "Gravity" column replaces it (100 = normal)
  float bounceThreshold = 40.f;    ///< units/s: slower approaches do not bounce
  /// The play area: a ball in flight that leaves it can never come back (nothing beyond the
  /// hoop or behind the spots to bounce off), so its shot is over. Scene units.
  float playLeft = -600.f;
  float playRight = 600.f;
  float playTop = 3000.f;
};
