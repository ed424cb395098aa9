/*
 * Builds the bottle-flip minigame as two separate object trees: a canvas root with the labels, the
 * hold button and the course chooser, and a course root with the physics bodies, the sprites and a
 * camera of its own. The BottleFlipGame component is made early, because the helpers write what
 * they create into its fields or its m_placer, and the bottle keeps a pointer to its m_keeper. The
 * sounds must exist before the course is built, since the drone and the bottle fetch clips by
 * name. Lengths under the course root are play units, which the root's scale turns into world
 * units.
 */
#include "scene/minigames/BottleBuilder.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ZButton.h"
#include "minigames/bottle/BottleCourse.h"
#include "minigames/bottle/BottleFlipGame.h"
#include "minigames/bottle/BottleThrow.h"
#include "minigames/bottle/CameraLavaMode.h"
#include "minigames/bottle/DroneController.h"
#include "minigames/bottle/FidgetSpinnerPlatform.h"
#include "minigames/bottle/PlatformObject.h"
#include "minigames/bottle/PlatformSpinning.h"
#include "minigames/bottle/WaterBottle.h"
#include "minigames/bottle/WaterBottleChecker.h"
#include "minigames/bottle/WindManager.h"
#include "scene/minigames/MiniGameFrameBuilder.h"
#include "scene/shell/UiKit.h"

namespace rv::scene::minigames {
namespace {
using kit::At;
using namespace kit::anchor;

// The course lies far below the court, so neither sees the other.
constexpr Vec3 kCourseAt{0.f, -60000.f, 0.f};  // world units
// Half of the camera's view, so the screen shows 18 play units from top to bottom. The sky's
// height is derived from it too.
constexpr float kViewHalfHeight = 9.f;          // play units
constexpr float kLavaWidth = 200.f, kLavaHeight = 20.f;  // play units
// Used for both the collider and the sprite of a spinner shelf, so what is drawn is what the
// bottle can land on.
constexpr Vec2 kShelfSize{2.1f, 0.36f};         // play units
constexpr int kArcDots = 15;
constexpr int kLeaves = 10;

const Color kSkyTop = Color::Hex(0x8FD3FF);
const Color kSkyBottom = Color::Hex(0xFDE2C4);
const Color kAccent = Color::Hex(0x5AC8FA);
const Color kSlab = Color::Hex(0x3E4A61);
const Color kSlabTop = Color::Hex(0x7BD389);
const Color kPillar = Color::Hex(0x2A3347);

// Returns the renderer so that callers can still change its pivot or blend mode. Higher orders are
// drawn in front: sky -50, floor 6, pillars 7 and 8, platforms 10 and 11, coins 12 to 14, spinner
// 14 to 18, bottle 20 to 23, leaves 26, lava 29 to 31, smoke 35, arc dots 40. Lava ranks above the
// bottle, so a bottle that sinks into it is hidden. A new sprite has to be fitted into this
// ladder.
SpriteRenderer* Draw(GameObject* o, const Sprite& s, Vec2 size, int order, Color tint = Color::White()) {
  return o->AddComponent<SpriteRenderer>(s, size, order, tint);
}

// The position is local to the parent, so it is scaled along with it. Left out, it puts the child
// on the parent's origin.
GameObject* Child(Engine& e, const char* name, GameObject* parent, Vec3 at = {}) {
  GameObject* o = e.CreateObject(name, parent);
  o->transform().SetLocalPosition(at);
  return o;
}

// The bottle: clear plastic with the water low inside, a cap and a label band; the solid box
// and a slightly smaller sensor.
WaterBottle* BuildBottle(Engine& e, GameObject* course, BottleFlipGame* game) {
  const Vec2 size = BottleThrow::kSize;
  GameObject* o = Child(e, "WaterBottle", course);
  Rigidbody2DDef bd;
  // Gravity does not move a kinematic body, so the bottle stays where it is put for as long as its
  // body has this type.
  bd.type = BodyType::Kinematic;
  bd.mass = BottleThrow::kMass;
  bd.angularDrag = BottleThrow::kAngularDrag;
  o->AddComponent<Rigidbody2D>(bd);
  BoxCollider2DDef box;
  box.size = size;
  box.material = {BottleThrow::kFriction, 0.f};
  o->AddComponent<BoxCollider2D>(box);
  auto* bottle = o->AddComponent<WaterBottle>();
  // This points into the game component itself, so the game must outlive the bottle's use of it.
  bottle->m_report = &game->m_keeper;

  GameObject* sensor = Child(e, "BottleSensor", o);
  BoxCollider2DDef sense;
  // The trigger box ends 0.03 inside the solid box at each side and 0.05 inside it at the top and
  // the bottom. Being a trigger, it detects overlaps without pushing anything.
  sense.size = {size.x - 0.06f, size.y - 0.1f};
  sense.isTrigger = true;
  sensor->AddComponent<BoxCollider2D>(sense);
  sensor->AddComponent<WaterBottleChecker>();

  // Water first, so the glass is drawn over it.
  const float waterH = size.y * 0.36f;
  // The added 0.04 lifts the water off the bottle's bottom edge. For a bottle 1 unit high the
  // water would be 0.36 high and centred at -0.28, so it would span -0.46 to -0.10; the surface
  // strip below is centred on that upper edge.
  Draw(Child(e, "BottleWater", o, {0.f, -size.y * 0.5f + waterH * 0.5f + 0.04f, 0.f}),
       Sprite::Rounded(Color::White(), 0.25f, 64, 96), {size.x - 0.08f, waterH}, 20, Color(0.16f, 0.5f, 0.95f, 0.85f));
  Draw(Child(e, "BottleSurface", o, {0.f, -size.y * 0.5f + waterH + 0.04f, 0.f}), Sprite::Solid(Color::White()),
       {size.x - 0.1f, 0.05f}, 21, Color(0.75f, 0.92f, 1.f, 0.9f));
  Draw(Child(e, "BottleGlass", o), Sprite::Rounded(Color::White(), 0.32f, 64, 160), size, 22,
       Color(0.78f, 0.93f, 1.f, 0.32f));
  Draw(Child(e, "BottleShine", o, {-size.x * 0.27f, 0.1f, 0.f}), Sprite::Rounded(Color::White(), 0.5f, 16, 128),
       {0.07f, size.y * 0.6f}, 23, Color(1.f, 1.f, 1.f, 0.55f));
  Draw(Child(e, "BottleLabel", o, {0.f, 0.12f, 0.f}), Sprite::Solid(Color::White()), {size.x + 0.01f, 0.26f}, 23,
       Color(0.95f, 0.35f, 0.3f, 0.9f));
  // The neck reaches from 0.02 below the bottle's top edge to 0.12 above it, and the cap from 0.10
  // to 0.22 above it, so the parts overlap and leave no gap. Neither has a collider: the solid box
  // ends at the top of the glass.
  Draw(Child(e, "BottleNeck", o, {0.f, size.y * 0.5f + 0.05f, 0.f}), Sprite::Rounded(Color::White(), 0.3f, 32, 32),
       {size.x * 0.5f, 0.14f}, 22, Color(0.78f, 0.93f, 1.f, 0.45f));
  Draw(Child(e, "BottleCap", o, {0.f, size.y * 0.5f + 0.16f, 0.f}), Sprite::Rounded(Color::White(), 0.3f, 32, 32),
       {size.x * 0.46f, 0.12f}, 23, Color::Hex(0x1E6FD9));
  return bottle;
}

// One numbered platform of the pool: slab, pillar, number, coin, the stepped cycle.
PlatformObject* BuildPlatform(Engine& e, GameObject* course, BottleCoursePlacer& placer) {
  GameObject* o = Child(e, "Platform", course);
  BoxCollider2DDef box;
  // The collider and the slab sprite share this size, and the pillar is a fraction of the same
  // width. A change of width has to reach all three, or the bottle lands on something other than
  // what is drawn.
  box.size = {BottleCourse::kStartWidth, BottleCourse::kThickness};
  box.material = {BottleThrow::kPlatformFriction, 0.f};
  o->AddComponent<BoxCollider2D>(box);
  auto* p = o->AddComponent<PlatformObject>();
  o->AddComponent<PlatformSpinning>();
  GameObject* pillar = Child(e, "PlatformPillar", o, {0.f, -BottleCourse::kThickness * 0.5f, 0.f});
  SpriteRenderer* column = Draw(pillar, Sprite::VerticalGradient(kPillar, kPillar.WithAlpha(0.f)),
                                {BottleCourse::kStartWidth * 0.62f, 9.f}, 8);
  // With the pivot at the middle of the top edge, the column hangs down 9 units from the slab's
  // underside, fading out on the way, and a new height would leave its top in place.
  column->pivot = {0.5f, 1.f};
  SpriteRenderer* slab = Draw(o, Sprite::Rounded(Color::White(), 0.3f, 128, 24),
                              {BottleCourse::kStartWidth, BottleCourse::kThickness}, 10, kSlab);
  GameObject* grass = Child(e, "PlatformTop", o, {0.f, BottleCourse::kThickness * 0.32f, 0.f});
  Draw(grass, Sprite::Rounded(Color::White(), 0.5f, 128, 12), {BottleCourse::kStartWidth * 0.95f, 0.12f}, 11, kSlabTop);
  // Texts are rastered at their size in world units: the label is scaled back to world units
  // so its glyphs are rastered at the size they are shown.
  GameObject* number = Child(e, "PlatformNumber", o, {0.f, -BottleCoursePlacer::kNumberBelow, 0.f});
  // The course scales by 100 and this scales by 1/100, so the label's net scale is 1. Its font
  // size of 0.5 * 100 = 50 is then 50 world units, which is half a play unit.
  number->transform().SetLocalScale({1.f / kBottlePlayScale, 1.f / kBottlePlayScale, 1.f});
  auto* label = number->AddComponent<TextLabel>("0", 0.5f * kBottlePlayScale, Color(1.f, 1.f, 1.f, 0.85f), 11);
  label->bold = true;
  GameObject* coin = Child(e, "Coin", o, {0.f, BottleCoursePlacer::kCoinAbove, 0.f});
  coin->SetTag("Coin");
  CircleCollider2DDef ring;
  // The drawn disc has a radius of 0.21, so the coin can be touched 0.07 outside its visible edge.
  // As a trigger it does not deflect the bottle.
  ring.radius = 0.28f;
  ring.isTrigger = true;
  coin->AddComponent<CircleCollider2D>(ring);
  // The glow and the disc are two renderers on the same object, told apart by their order alone.
  Draw(coin, Sprite::Glow(Color::Hex(0xFFE58A)), {0.9f, 0.9f}, 12, Color(1.f, 1.f, 1.f, 0.6f));
  Draw(coin, Sprite::Disc(Color::Hex(0xFFC928)), {0.42f, 0.42f}, 13);
  Draw(Child(e, "CoinMark", coin), Sprite::RingOf(Color::Hex(0xE59E0B), 0.25f), {0.3f, 0.3f}, 14);
  // The four lists are filled together, and the caller then appends the platform itself, so one
  // index means the same platform in all five. Skipping a push for one platform would shift the
  // entries of those after it.
  placer.m_listCoins.push_back(coin);
  placer.m_listLabels.push_back(label);
  placer.m_listSlabs.push_back(slab);
  placer.m_listPillars.push_back(column);
  return p;
}

// The three-shelf spinner: a hub with three arms, the shelves kept level at their ends, each
// with its marker as its first child.
FidgetSpinnerPlatform* BuildSpinner(Engine& e, GameObject* course, BottleCoursePlacer& placer) {
  // The stand is a sibling of the spinner, not its child, so turning the spinner does not tilt the
  // pillar. The placer gets its own pointer to it, because moving the spinner does not move the
  // stand either.
  GameObject* hub = Child(e, "SpinnerStand", course, {0.f, 0.f, 0.f});
  Draw(hub, Sprite::VerticalGradient(kPillar, kPillar.WithAlpha(0.f)), {0.5f, 9.f}, 7)->pivot = {0.5f, 1.f};
  placer.m_objectSpinnerHub = hub;
  GameObject* o = Child(e, "FidgetSpinner", course);
  auto* spinner = o->AddComponent<FidgetSpinnerPlatform>();
  // The arms are 120 degrees apart, measured anticlockwise from the right: Shelf1 hangs straight
  // down, Shelf2 is at the upper right and Shelf3 at the upper left.
  const float angles[3] = {270.f, 30.f, 150.f};
  const char* names[3] = {"Shelf1", "Shelf2", "Shelf3"};
  GameObject* shelves[3] = {};
  for (int n = 0; n < 3; ++n) {
    GameObject* arm = Child(e, "SpinnerArm", o);
    arm->transform().SetLocalEulerAngles({0.f, 0.f, angles[n]});
    // Shifted by half its length along the turned arm, the bar runs from the hub's centre out to
    // the shelf's centre.
    Draw(Child(e, "SpinnerArmBar", arm, {BottleCoursePlacer::kSpinnerRadius * 0.5f, 0.f, 0.f}),
         Sprite::Rounded(Color::White(), 0.5f, 128, 16), {BottleCoursePlacer::kSpinnerRadius, 0.22f}, 14, Color::Hex(0x94A3B8));
    // The shelf is placed by sine and cosine under the spinner instead of under the turned arm, so
    // it does not inherit the arm's angle and starts level. With radius R, 270 degrees gives (0,
    // -R) and 30 degrees gives about (0.87R, 0.5R).
    const float a = angles[n] * 3.14159265f / 180.f;
    GameObject* shelf = Child(e, names[n], o,
                              {std::cos(a) * BottleCoursePlacer::kSpinnerRadius, std::sin(a) * BottleCoursePlacer::kSpinnerRadius, 0.f});
    GameObject* marker = Child(e, "ShelfMarker", shelf, {0.f, 0.55f, 0.f});
    Draw(marker, Sprite::Glow(Color::Hex(0xFFE066)), {2.6f, 1.2f}, 15, Color(1.f, 1.f, 1.f, 0.8f));
    BoxCollider2DDef box;
    box.size = kShelfSize;
    box.material = {BottleThrow::kPlatformFriction, 0.f};
    shelf->AddComponent<BoxCollider2D>(box);
    // Shelf1, the lowest one, gets number 0 and the other two get 1.
    shelf->AddComponent<PlatformObject>()->currentNumber = n == 0 ? 0 : 1;
    Draw(shelf, Sprite::Rounded(Color::White(), 0.4f, 128, 24), kShelfSize, 16, n == 0 ? Color::Hex(0xF472B6) : n == 1 ? Color::Hex(0x60A5FA) : Color::Hex(0x34D399));
    shelves[n] = shelf;
  }
  Draw(Child(e, "SpinnerHub", o), Sprite::Disc(Color::Hex(0xE2E8F0)), {1.1f, 1.1f}, 17);
  Draw(Child(e, "SpinnerHubCap", o), Sprite::Disc(Color::Hex(0x475569)), {0.45f, 0.45f}, 18);
  // The order matters: m_Platform1 is the shelf built at 270 degrees with number 0.
  spinner->m_Platform1 = shelves[0];
  spinner->m_Platform2 = shelves[1];
  spinner->m_Platform3 = shelves[2];
  return spinner;
}

// The drone: a flying platform with two rotors and its number, under an anchor that scales
// its flight (its own units, heights −10 to 31) down to the course's.
void BuildDrone(Engine& e, GameObject* course, BottleCoursePlacer& placer) {
  constexpr float kAnchorScale = 0.1f;
  // Sizes and offsets below are multiplied by this factor of 10 to cancel the anchor's 0.1. The
  // mast offset of 0.8 becomes 8 drone units, which shows as 0.8 play units again. A length added
  // without it would come out ten times too small.
  const float k = 1.f / kAnchorScale;  // drone units per play unit
  const Vec2 size = BottleCoursePlacer::kDroneSize;
  GameObject* anchor = Child(e, "DroneAnchor", course);
  anchor->transform().SetLocalScale({kAnchorScale, kAnchorScale, 1.f});
  // The anchor starts switched off, which hides the drone and keeps its collider out of play until
  // the anchor is activated.
  anchor->SetActive(false);
  GameObject* o = Child(e, "Drone", anchor);
  Rigidbody2DDef bd;
  bd.type = BodyType::Kinematic;
  bd.gravityScale = 0.f;
  o->AddComponent<Rigidbody2D>(bd);
  BoxCollider2DDef box;
  box.size = {size.x * k, size.y * k};
  box.material = {BottleThrow::kPlatformFriction, 0.f};
  o->AddComponent<BoxCollider2D>(box);
  o->AddComponent<PlatformObject>();
  auto* drone = o->AddComponent<DroneController>();
  // This lookup is one reason why the sounds have to be synthesized before the course is built.
  drone->m_hitSfx = e.clips().Get("bottle_thud");
  Draw(o, Sprite::Rounded(Color::White(), 0.45f, 128, 24), {size.x * k, size.y * k}, 10, Color::Hex(0x334155));
  Draw(Child(e, "DroneLight", o, {0.f, -0.05f * k, 0.f}), Sprite::Glow(Color::Hex(0x38BDF8)), {0.6f * k, 0.35f * k}, 11);
  for (float side : {-1.f, 1.f}) {
    GameObject* mast = Child(e, "DroneMast", o, {side * 0.8f * k, 0.3f * k, 0.f});
    Draw(mast, Sprite::Solid(Color::White()), {0.08f * k, 0.3f * k}, 9, Color::Hex(0x475569));
    Draw(Child(e, "DroneRotor", mast, {0.f, 0.16f * k, 0.f}), Sprite::Rounded(Color::White(), 0.5f, 64, 12),
         {0.9f * k, 0.08f * k}, 12, Color(0.8f, 0.85f, 0.9f, 0.7f));
  }
  GameObject* number = Child(e, "DroneNumber", o, {0.f, -0.55f * k, 0.f});
  // The label undoes both scales above it: 100 * 0.1 = 10, so it is scaled by 1/10. Its size of 45
  // world units then shows as 0.45 play units.
  number->transform().SetLocalScale({1.f / (kAnchorScale * kBottlePlayScale) , 1.f / (kAnchorScale * kBottlePlayScale), 1.f});
  placer.m_textDroneNumber = number->AddComponent<TextLabel>("0", 0.45f * kBottlePlayScale, Color(1.f, 1.f, 1.f, 0.9f), 11);
  placer.m_textDroneNumber->bold = true;
  placer.m_drone = drone;
  placer.m_objectDroneAnchor = anchor;
  // Handed over so that the placer can convert between course and drone units with the same factor
  // the anchor was built with.
  placer.m_droneAnchorScale = kAnchorScale;
}

// Switches the course root off first, then fills it. The lava and the smoke are made before the
// bottle, which is given pointers to both.
void BuildCourse(Engine& e, BottleFlipGame* game) {
  GameObject* course = e.CreateObject("BottleCourse");
  course->SetActive(false);
  course->transform().SetPosition(kCourseAt);
  // From here on, a local length of 1 is 100 world units. Depth keeps a scale of 1, so the
  // camera's z of -10 stays -10.
  course->transform().SetLocalScale({kBottlePlayScale, kBottlePlayScale, 1.f});
  game->m_objectCourse = course;

  GameObject* camObj = Child(e, "BottleCamera", course, {0.f, 3.f, -10.f});
  auto* cam = camObj->AddComponent<Camera>();
  // The view size is set in world units, hence the factor: 9 * 100 = 900. With the camera at
  // height 3, the view spans play heights -6 to 12.
  cam->orthographicSize = kViewHalfHeight * kBottlePlayScale;
  cam->backgroundColor = kSkyTop;
  game->m_camera = cam;

  GameObject* sky = Child(e, "BottleSky", course);
  // The sky is 20 units high against a view of 18, so it covers the screen with 1 unit to spare
  // above and below while it is centred on the camera. It is not a child of the camera and does
  // not follow it by itself.
  Draw(sky, Sprite::VerticalGradient(kSkyTop, kSkyBottom), {40.f, 2.f * kViewHalfHeight + 2.f}, -50);
  Draw(Child(e, "BottleSun", sky, {3.5f, 5.5f, 0.f}), Sprite::Glow(Color::Hex(0xFFF3B0)), {4.f, 4.f}, -49);
  game->m_objectBackdrop = sky;

  GameObject* lava = Child(e, "Lava", course, {0.f, CameraLavaMode::kLavaStartY, 0.f});
  lava->SetTag("Lava");
  BoxCollider2DDef lavaBox;
  lavaBox.size = {kLavaWidth, kLavaHeight};
  lava->AddComponent<BoxCollider2D>(lavaBox);
  Draw(lava, Sprite::VerticalGradient(Color::Hex(0xFF8A1F), Color::Hex(0x7A0A0A)), {kLavaWidth, kLavaHeight}, 30);
  // The crust is centred on the lava's upper edge, 10 units above the lava object's origin.
  Draw(Child(e, "LavaCrust", lava, {0.f, kLavaHeight * 0.5f, 0.f}), Sprite::Rounded(Color::White(), 0.5f, 256, 16),
       {kLavaWidth, 0.3f}, 31, Color::Hex(0xFFD166));
  game->m_objectLava = lava;
  // The lava's position is its centre, so its surface is that height plus this 10: a centre at -15
  // puts the surface at -5.
  game->m_lavaHalfHeight = kLavaHeight * 0.5f;
  GameObject* glow = Child(e, "LavaGlow", course);
  SpriteRenderer* halo = Draw(glow, Sprite::VerticalGradient(Color::Hex(0xFF5A1F).WithAlpha(0.f), Color::Hex(0xFF7A1A)),
                              {kLavaWidth, 4.f}, 29, Color(1.f, 1.f, 1.f, 0.45f));
  // The pivot at the bottom edge makes the halo rise 4 units from its object's position. Its
  // gradient is strongest there and fades to nothing at the top.
  halo->pivot = {0.5f, 0.f};
  halo->blend = BlendMode::Additive;
  game->m_objectGlow = glow;

  GameObject* floor = Child(e, "BottleFloor", course);
  // The tag differs from the lava's, so a contact with the floor can be told from one with the
  // lava.
  floor->SetTag("Die");
  BoxCollider2DDef floorBox;
  floorBox.size = {200.f, 2.f};
  floor->AddComponent<BoxCollider2D>(floorBox);
  Draw(floor, Sprite::Solid(Color::White()), {200.f, 2.f}, 6, Color::Hex(0x1F2937));
  game->m_objectFloor = floor;

  // Added to the camera's object once the lava exists, because it needs the lava as its
  // m_floorObject.
  auto* lavaCam = camObj->AddComponent<CameraLavaMode>();
  lavaCam->m_floorObject = lava;
  game->m_cameraLava = lavaCam;

  BottleCoursePlacer& placer = game->m_placer;
  placer.m_objectCourse = course;
  // BuildPlatform fills the placer's other lists before its result is appended here, so all of
  // them end up with kPlatformPool entries in the same order.
  for (int i = 0; i < BottleCoursePlacer::kPlatformPool; ++i) placer.m_listPlatforms.push_back(BuildPlatform(e, course, placer));
  placer.m_spinner = BuildSpinner(e, course, placer);
  BuildDrone(e, course, placer);

  GameObject* wind = Child(e, "Wind", course);
  game->m_wind = wind->AddComponent<WindManager>();
  for (int i = 0; i < kLeaves; ++i) {
    // Spreads the leaves evenly, 1.4 units apart, from -7 for the first to 5.6 for the tenth.
    const float x = -7.f + 14.f * static_cast<float>(i) / kLeaves;
    // Scatters the heights without a random source, so the layout is the same each time: the
    // remainders run 0, 4, 8, 1, 5 and so on, giving -4, -0.4, 3.2, -3.1, 0.5. Ten leaves get ten
    // different heights between -4 and 5.
    const float y = -4.f + static_cast<float>((i * 37) % 11) * 0.9f;
    GameObject* leaf = Child(e, "Leaf", wind, {x, y, 0.f});
    game->m_listLeaves.push_back(Draw(leaf, Sprite::Rounded(Color::White(), 0.5f, 32, 16), {0.32f, 0.14f}, 26,
                                      i % 2 ? Color::Hex(0x65A30D) : Color::Hex(0xD97706)));
    // Each leaf is switched off by itself while its parent stays on, so activating the parent
    // alone does not show it.
    leaf->SetActive(false);
  }
  game->m_wind->m_objectLeaves = wind;

  GameObject* arc = Child(e, "PowerArc", course);
  for (int i = 0; i < kArcDots; ++i)
    game->m_listArcDots.push_back(Draw(Child(e, "PowerDot", arc), Sprite::Disc(Color::White(), 32), {0.2f, 0.2f}, 40));
  game->m_objectArc = arc;

  GameObject* smoke = Child(e, "BottleSmoke", course);
  Draw(smoke, Sprite::Glow(Color(0.35f, 0.35f, 0.38f, 0.9f)), {2.4f, 2.4f}, 35);
  smoke->SetActive(false);

  WaterBottle* bottle = BuildBottle(e, course, game);
  bottle->m_objectDie = lava;
  bottle->m_objectSmokeParticle = smoke;
  bottle->m_audioDieBurn = e.clips().Get("bottle_burn");
  game->m_bottle = bottle;
}

// The text starts empty; the game fills it through the pointer the caller stores.
Text* Label(GameObject* parent, const ui::RectDef& def, float size, Color c = Color::White()) {
  return kit::ShadowText(parent, def, "", size, c);
}

// The course chooser: one button a course with its best.
void BuildChooser(GameObject* root, BottleFlipGame* game) {
  GameObject* card = kit::ModalCard(root, "BottleChooser", {620, 900}, false);
  // ModalCard returns the inner card. Its parent is stored as the chooser's root, so that
  // switching it takes the card and what lies around it together.
  game->m_rootChooser = &card->transform().parent()->gameObject();
  kit::ShadowText(card, At("ChooserTitle", kTop, {0, -60}, {560, 70}), "CHOOSE A COURSE", 46.f, kAccent);
  for (size_t i = 0; i < BottleFlipGame::kVariants.size(); ++i) {
    // The button's name carries the position i, while its caption shows the course number v. The
    // two need not be equal, so do not use one for the other.
    const int32_t v = BottleFlipGame::kVariants[i];
    // Rows are 100 apart and the buttons 84 high, which leaves a gap of 16. The third row is at
    // -350.
    const float y = -150.f - 100.f * static_cast<float>(i);
    Button* b = kit::LabelButton(card, At("btn_bottle_variant_" + std::to_string(i), kTop, {-70, y}, {380, 84}),
                                 v == WaterBottle::kModeLava ? kit::color::kPrimary : kit::color::kSecondary,
                                 std::to_string(v) + "  " + BottleFlipGame::VariantName(v), 32.f, nullptr);
    b->gameObject()->AddComponent<ZButton>();
    Text* best = kit::ShadowText(card, At("ChooserBest", kTop, {200, y}, {170, 60}), "BEST 0", 28.f, kit::color::kGold);
    // Indexed by position in kVariants, not by course number, so the array needs at least as many
    // entries as kVariants.
    game->m_textChooserBest[i] = best;
  }
}
}  // namespace

// The order of the calls counts: sounds first, then the game component, then the hold button under
// the other controls, then the frame, whose top bar is searched for afterwards. The returned game
// belongs to a screen that is still switched off, and so is its course.
BottleFlipGame* BuildBottleGame(Engine& engine) {
  SynthesizeBottleSounds(engine);
  Canvas* canvas = ui::CreateCanvas(engine, "BottleFlipGame", kMiniGameCanvasOrder);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);
  auto* game = root->AddComponent<BottleFlipGame>();
  game->m_gameName = "bottle";

  // The whole screen is the throw; the controls over it take their own presses.
  Button* hold = ui::CreateButton(root, At("btn_game", kCentre, {}, {0, 0}), Color::Clear(), std::nullopt);
  // The definition gives a size of zero; the stretch is what makes the button cover the screen.
  hold->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  // Without a clip here, the press that starts a charge makes no button sound.
  hold->gameObject()->AddComponent<ZButton>()->m_audioSFX = nullptr;

  game->m_textScore = Label(root, At("BottleScore", kTop, {0, -170}, {400, 120}), 110.f);
  game->m_textBest = Label(root, At("BottleBest", kTop, {0, -300}, {400, 44}), 30.f, kit::color::kGold);
  game->m_textCourse = Label(root, At("BottleCourseName", kTop, {0, -340}, {500, 40}), 26.f, Color(1.f, 1.f, 1.f, 0.85f));
  game->m_textWind = Label(root, At("BottleWind", kTop, {0, -384}, {400, 44}), 30.f, Color::Hex(0xECFCCB));
  game->m_textMessage = Label(root, At("BottleMessage", kCentre, {0, 200}, {600, 80}), 56.f, kit::color::kGold);

  // The chooser under the frame, so the top bar's home stays in reach.
  BuildChooser(root, game);
  BuildMiniGameFrame(root, game, {"BOTTLE FLIP", kAccent, "HOLD TO CHARGE, LET GO TO FLIP", false, 230.f});
  // The course chooser, from the top bar.
  GameObject* bar = nullptr;
  // This has to come after the frame is built, since the bar is looked up by name among the root's
  // direct children. Should several match, the last one wins.
  for (GameObject* c : root->children())
    if (c->name() == "MiniGameTopBar") bar = c;
  // Without a top bar the course button is left out and the rest of the screen is still built.
  if (bar) {
    Button* course = kit::LabelButton(bar, At("btn_bottle_course", {1.f, 0.5f}, {-20, 0}, {170, 70}), kit::color::kNeutral,
                                      "COURSE", 28.f, nullptr);
    course->gameObject()->AddComponent<ZButton>();
  }

  ClipLibrary& clips = engine.clips();
  game->m_audioThrow = clips.Get("bottle_throw");
  game->m_audioSplash = clips.Get("bottle_splash");
  game->m_audioThud = clips.Get("bottle_thud");
  BuildCourse(engine, game);
  return game;
}

}  // namespace rv::scene::minigames
