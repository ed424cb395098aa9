/*
 * Assembles the arrow game as two separate inactive trees, a canvas with texts and frame and a
 * world with scenery, finish line, bow, birds, arrows and effects, and wires both into one
 * ArrowGameScene. BuildArrowGame sets the order: sounds first, then the world, then the screen,
 * then the clip lookups. Child places an object in its parent's units and Look adds a sprite to
 * it; the larger builders are made from these two. Birds and the finish line report to the same
 * m_keeper, and birds also hold the loose arrows' root, so that root has to exist before them.
 */
#include "scene/minigames/ArrowsBuilder.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/arrows/ArrowGameScene.h"
#include "minigames/arrows/WingFlap.h"
#include "minigames/crowd/Bird.h"
#include "minigames/crowd/BirdChecker.h"
#include "scene/minigames/MiniGameFrameBuilder.h"
#include "scene/shell/UiKit.h"

namespace rv::scene::minigames {
namespace {
using kit::At;
using namespace kit::anchor;
using G = ArrowGameScene;

// The play lies far from the court so that neither world touches the other.
constexpr Vec3 kWorldAt{60000.f, 60000.f, 0.f};  // scene units
// Multiplied by kPlayScale for the camera, and used unscaled to size the sky, which has to overlap
// the view.
constexpr float kViewHalfHeight = 8.89f;          // play units: the reference screen's half height
constexpr int kBirdPool = 10;                     // lanes plus falling birds
constexpr int kArrowPool = 28;
// Each dot is 5 % fainter than the one before, so a count above 20 would add dots with no opacity
// left.
constexpr int kAimDots = 14;
constexpr int kPopups = 4;
// Between the body picture's half width (0.5) and half height (0.41), so the circle fits the drawn
// oval closely.
constexpr float kBirdRadius = 0.45f;              // play units
constexpr float kArrowLength = 1.1f;
// World texts are drawn at their size times their scale: sized in scene units and scaled
// back to play units, they stay sharp.
constexpr float kTextScale = 1.f / G::kPlayScale;
constexpr float kChantSize = 27.f;                // scene units: the chant's letters
constexpr size_t kChantCapacity = 32;             // the longest chant fits without a new buffer
// Top edge of the ground strip; the hills are placed from it too, so moving it moves the whole
// landscape.
constexpr float kGroundY = -6.3f;
constexpr float kHintAbove = 560.f;               // canvas units from the bottom

// Drawing order in the play.
enum Order : int { kSky = -30, kHills = -25, kGround = -20, kFinish = 4, kArrow = 9, kBird = 10, kBubble = 20,
                   // Composite looks use the numbers after their base: a bird takes 10 to 15, its
                   // bubble 20 and 21, the bow 28 to 33. Keep these gaps when adding an entry, or
                   // parts of one object will draw between parts of another.
                   kAim = 28, kBow = 30, kBursts = 35, kPopup = 40 };

const Color kAccent = Color::Hex(0xFFB347);
const Color kWood = Color::Hex(0x8B5A2B);
const Color kShaft = Color::Hex(0xD9B26F);
const Color kPoint = Color::Hex(0xC9D1D9);
const Color kFletch = Color::Hex(0xE5484D);
// One colour a team (0-8), bright against the sky.
const Color kTeams[] = {Color::Hex(0x2ECC71), Color::Hex(0x3B82F6), Color::Hex(0xF59E0B),
                        Color::Hex(0x111827), Color::Hex(0xEF4444), Color::Hex(0x8B5CF6),
                        Color::Hex(0xF43F5E), Color::Hex(0x7F1D1D), Color::Hex(0xEAB308)};

// The position and the angle (degrees, about z) are local to the parent, so under the world they
// are play units and inherit its scale.
GameObject* Child(Engine& e, GameObject* parent, const std::string& name, Vec2 at, float angle = 0.f) {
  GameObject* o = e.CreateObject(name, parent);
  o->transform().SetLocalPosition({at.x, at.y, 0.f});
  if (angle != 0.f) o->transform().SetLocalEulerAngles({0.f, 0.f, angle});
  return o;
}

// Returns the renderer rather than the object, so callers that need the object go through
// gameObject().
SpriteRenderer* Look(Engine& e, GameObject* parent, const std::string& name, const Sprite& s, Vec2 size, Vec2 at,
                     int order, float angle = 0.f, Color tint = Color::White()) {
  return Child(e, parent, name, at, angle)->AddComponent<SpriteRenderer>(s, size, order, tint);
}

// Points up when unturned: -90 degrees aims it along +x, 90 along -x and 180 down.
Sprite Triangle(Color c) {
  Sprite s;
  s.shape = Sprite::Shape::Triangle;
  s.colorA = c;
  return s;
}

// An arrow's look along +x with its point at the origin.
void ArrowLook(Engine& e, GameObject* arrow, int order) {
  // The shaft is 0.98 long and centred at -0.61, so it runs from -1.1, the arrow's tail, to -0.12,
  // leaving room for the head.
  Look(e, arrow, "Shaft", Sprite::Solid(kShaft), {kArrowLength - 0.12f, 0.06f}, {-(kArrowLength + 0.12f) * 0.5f, 0.f}, order);
  // Width and height are given before the turn, so the 0.2 lies along the arrow and the head
  // overlaps the shaft's front end by 0.06, leaving no gap.
  Look(e, arrow, "Point", Triangle(kPoint), {0.16f, 0.2f}, {-0.08f, 0.f}, order + 1, -90.f);
  for (float side : {1.f, -1.f})
    Look(e, arrow, "Fletch", Triangle(kFletch), {0.14f, 0.26f}, {-kArrowLength + 0.1f, 0.06f * side}, order, 90.f);
}

// One pooled arrow. The body, the trigger and the tag sit on the same root object, while the look
// is made of children without colliders.
GameObject* BuildArrow(Engine& e, GameObject* parent) {
  GameObject* a = e.CreateObject("Arrow", parent);
  a->SetTag("Arrow");
  Rigidbody2DDef body;
  body.freezeRotation = true;  // the game turns it along its flight
  a->AddComponent<Rigidbody2D>(body);
  BoxCollider2DDef box;
  // Size and offset together cover x from -0.3 to 0, the front end only, so the shaft and feathers
  // trailing behind do not count as a touch.
  box.size = {0.3f, 0.16f};
  box.offset = {-0.15f, 0.f};
  // A trigger reports the overlap without pushing the bird or stopping the arrow.
  box.isTrigger = true;
  a->AddComponent<BoxCollider2D>(box);
  ArrowLook(e, a, kArrow);
  a->SetActive(false);
  return a;
}

// One pooled bird, returned as the set of parts the game needs to reach directly. The index only
// shifts the wing beat. The bird keeps pointers into the game, so the game object has to outlive
// it.
ArrowTarget BuildBird(Engine& e, GameObject* parent, GameObject* looseArrows, ArrowGameScene* game, int index) {
  GameObject* o = e.CreateObject("ArrowBird", parent);
  Rigidbody2DDef body;
  // Without gravity a live bird keeps its height.
  body.gravityScale = 0.f;
  body.mass = 1.f;  // its fall's pushes are sized for this; the collider goes off when it dies
  auto* rb = o->AddComponent<Rigidbody2D>(body);
  CircleCollider2DDef circle;
  circle.radius = kBirdRadius;
  auto* cc = o->AddComponent<CircleCollider2D>(circle);

  ArrowTarget t;
  t.body = rb;
  t.circle = cc;
  Look(e, o, "Tail", Triangle(Color::Hex(0x374151)), {0.34f, 0.36f}, {-0.5f, 0.06f}, kBird, 90.f);
  // The body is plain white, and the belly and wing over it are translucent white and black, so
  // they read as lighter and darker shades of whatever colour the body is given.
  t.picture = Look(e, o, "Body", Sprite::Disc(Color::White()), {1.f, 0.82f}, {0.f, 0.f}, kBird + 1);
  Look(e, o, "Belly", Sprite::Disc(Color(1.f, 1.f, 1.f, 0.55f)), {0.58f, 0.38f}, {0.08f, -0.16f}, kBird + 2);
  GameObject* wing = Child(e, o, "Wing", {-0.12f, 0.02f});
  auto* wingLook = wing->AddComponent<SpriteRenderer>(Sprite::Disc(Color(0.f, 0.f, 0.f, 0.3f)), Vec2{0.56f, 0.5f}, kBird + 3);
  // Puts the wing's origin near its lower edge, so that a turn or a stretch of the wing object
  // works from there and not from the middle.
  wingLook->pivot = {0.5f, 0.1f};
  auto* flap = wing->AddComponent<WingFlap>();
  // Staggers the pool so that the wings do not beat in step: bird 0 gets 0, bird 9 gets 0.63.
  flap->m_phase = 0.07f * static_cast<float>(index);
  Look(e, o, "Eye", Sprite::Disc(Color::White()), {0.22f, 0.22f}, {0.26f, 0.16f}, kBird + 3);
  Look(e, o, "Pupil", Sprite::Disc(Color::Hex(0x111111)), {0.11f, 0.11f}, {0.3f, 0.16f}, kBird + 4);
  Look(e, o, "Beak", Triangle(Color::Hex(0xF97316)), {0.22f, 0.24f}, {0.52f, 0.06f}, kBird + 2, -90.f);
  // An empty marker with no look or collider; it only gives the bird the head's position.
  GameObject* head = Child(e, o, "Head", G::kHeadAt);

  // The chant in a speech bubble above it; the bubble's width follows the chant.
  GameObject* bubble = Child(e, o, "ChantBubble", {0.f, 0.98f});
  t.bubble = bubble;
  // The sprite's 256 by 64 texture has the same 4:1 shape as the starting size of 2 by 0.5, so the
  // corners start out round.
  t.bubbleSprite = bubble->AddComponent<SpriteRenderer>(Sprite::Rounded(Color::White(), 0.45f, 256, 64), Vec2{2.f, 0.5f}, kBubble);
  // Reaches up to -0.21 while the bubble ends at -0.25, and shares its colour and order, so the
  // seam does not show.
  Look(e, bubble, "BubbleTail", Triangle(Color::White()), {0.22f, 0.2f}, {-0.1f, -0.31f}, kBubble, 180.f);
  GameObject* chantObject = Child(e, bubble, "Chant", {0.f, 0.f});
  // The world's scale and this one cancel out, so the letters are drawn at kChantSize scene units.
  chantObject->transform().SetLocalScale({kTextScale, kTextScale, 1.f});
  auto* chant = chantObject->AddComponent<TextLabel>("", kChantSize, Color::Hex(0x1F2937), kBubble + 1);
  chant->bold = true;
  chant->text.reserve(kChantCapacity);
  // Offsets run -0.2, 0, 0.2 and so on, which centres a row of three; another count needs another
  // starting offset. The row lies just under the collider, whose lowest point is at -0.45.
  for (size_t i = 0; i < t.pips.size(); ++i) {
    t.pips[i] = Look(e, o, "HitPoint", Sprite::Disc(Color::Hex(0xFDE047)), {0.15f, 0.15f},
                     {-0.2f + 0.2f * static_cast<float>(i), -0.6f}, kBird + 5)
                    ->gameObject();
    t.pips[i]->SetActive(false);
  }

  auto* bird = o->AddComponent<Bird>();
  bird->m_report = &game->m_keeper;
  // The address of the list itself, not of an element, so it stays valid when the list grows.
  bird->m_listBirds = &game->m_listBirds;
  bird->m_objectRootArrows = looseArrows;
  bird->m_animator = flap;
  bird->m_textChant = chant;
  bird->m_rootHeadshot = head;
  t.bird = bird;
  o->SetActive(false);
  return t;
}

// The bow, turned by the game to its aim: the arc, the string's halves and the waiting arrow.
void BuildBow(Engine& e, GameObject* world, ArrowGameScene* game) {
  // Hangs on the world and not on the bow, so the stand stays upright while the bow turns.
  Look(e, world, "BowStand", Sprite::Rounded(Color::Hex(0x5B3A1E), 0.3f, 64, 128), {0.5f, 1.3f},
       {G::kBowAt.x, G::kBowAt.y - 0.85f}, kBow - 2);
  // Starts turned by 90 degrees, so the bow's own +x, the direction of the shot, points up.
  GameObject* bow = Child(e, world, "Bow", G::kBowAt, 90.f);
  game->m_objectBow = bow;
  Sprite arc;
  arc.shape = Sprite::Shape::Arc;
  arc.colorA = kWood;
  arc.thickness = 0.16f;
  // The arc is symmetric about the bow's +x, so the wood bulges towards the target and its open
  // side faces the archer.
  arc.arcFrom = -G::kBowHalfArc;
  arc.arcTo = G::kBowHalfArc;
  arc.texWidth = arc.texHeight = 128;
  bow->AddComponent<SpriteRenderer>(arc, Vec2{G::kBowRadius * 2.f, G::kBowRadius * 2.f}, kBow);
  // Both halves are one unit long and lie unplaced at the bow's centre; at that length an x scale
  // reads directly as the length in play units.
  for (size_t i = 0; i < game->m_listStrings.size(); ++i)
    game->m_listStrings[i] = Look(e, bow, "String", Sprite::Solid(Color::Hex(0xF5F5F4)), {1.f, 0.035f}, {}, kBow + 1)->gameObject();
  // Two levels on purpose: the outer object is the one the game gets, and at zero it means a
  // string at rest. The fixed offset to the arrow's point stays on the inner one.
  GameObject* nocked = Child(e, bow, "NockedArrow", {});
  // The straight string crosses the bow's axis at radius * cos(half arc), with the arc turned from
  // degrees to radians. Adding the arrow's length puts the point there and the tail on the string.
  // For a radius of 1 and a half arc of 60 degrees that would be 0.5 + 1.1 = 1.6.
  GameObject* look = Child(e, nocked, "NockedLook", {G::kBowRadius * std::cos(G::kBowHalfArc / 57.29578f) + kArrowLength, 0.f});
  ArrowLook(e, look, kBow + 2);
  game->m_objectNocked = nocked;
  for (int i = 0; i < kAimDots; ++i) {
    // Opacity falls along the path from 0.9 at the first dot to 0.9 * 0.35 = 0.315 at the
    // fourteenth.
    const float fade = 1.f - 0.05f * static_cast<float>(i);
    GameObject* dot = Look(e, world, "AimDot", Sprite::Disc(Color::White()), {0.13f, 0.13f}, {}, kAim, 0.f,
                           Color(1.f, 1.f, 1.f, 0.9f * fade))
                          ->gameObject();
    dot->SetActive(false);
    game->m_listAimDots.push_back(dot);
  }
}

void BuildScenery(Engine& e, GameObject* world) {
  // The view is 17.78 units high and the sky 21.78, so 2 units stick out above and below.
  Look(e, world, "Sky", Sprite::VerticalGradient(Color::Hex(0x60A5FA), Color::Hex(0xDBEAFE)), {60.f, 2 * kViewHalfHeight + 4.f},
       {0.f, 0.f}, kSky);
  Look(e, world, "Sun", Sprite::Glow(Color::Hex(0xFFF7AE)), {3.2f, 3.2f}, {-3.1f, 5.6f}, kSky + 1);
  // The disc's top reaches -2.7; its lower half is covered by the ground strip, which has a higher
  // order, so only a hill shape remains.
  Look(e, world, "HillFar", Sprite::Disc(Color::Hex(0x86C98A)), {16.f, 6.f}, {-4.f, kGroundY + 0.6f}, kHills);
  Look(e, world, "HillNear", Sprite::Disc(Color::Hex(0x5FB365)), {14.f, 5.f}, {5.f, kGroundY + 0.2f}, kHills + 1);
  Look(e, world, "Ground", Sprite::VerticalGradient(Color::Hex(0x4C9A52), Color::Hex(0x2F6B35)), {60.f, 6.f},
       {0.f, kGroundY - 3.f}, kGround);
}

void BuildFinish(Engine& e, GameObject* world, ArrowGameScene* game) {
  GameObject* line = Child(e, world, "FinishLine", {G::kFinishX, 2.1f});
  Sprite stripes;
  stripes.shape = Sprite::Shape::Stripes;
  stripes.colorA = Color::White();
  // The second stripe colour is fully transparent, which makes the gaps between the dashes.
  stripes.colorB = Color(1.f, 1.f, 1.f, 0.f);
  stripes.count = 18;
  stripes.texWidth = 256;
  stripes.texHeight = 16;
  // A dashed post: the stripes run across a turned strip.
  GameObject* post = Child(e, line, "FinishPost", {}, 90.f);
  game->m_spriteFinish = post->AddComponent<SpriteRenderer>(stripes, Vec2{9.4f, 0.14f}, kFinish);
  // Only the post, not the whole line: the trigger and the checker sit on its parent, so switching
  // the post off leaves the detection running.
  game->m_objectFinish = post;
  Look(e, line, "FinishFlag", Sprite::Rounded(Color::Hex(0xE5484D), 0.2f, 128, 64), {0.7f, 0.45f}, {-0.35f, 4.1f}, kFinish);
  // Right-aligned just left of the line, so the word grows away from the post.
  GameObject* captionObject = Child(e, line, "FinishCaption", {-0.12f, -5.f});
  captionObject->transform().SetLocalScale({kTextScale, kTextScale, 1.f});
  auto* caption = captionObject->AddComponent<TextLabel>("FINISH", 30.f, Color::White(), kFinish);
  caption->align = TextAlign::Right;
  caption->bold = true;
  caption->shadowColor = Color(0, 0, 0, 0.4f);
  BoxCollider2DDef box;
  // Taller than the drawn post: it spans y from -4.9 to 9.1, past the top of the view at 8.89, so
  // a bird cannot fly over it on screen.
  box.size = {0.2f, 14.f};
  box.isTrigger = true;
  line->AddComponent<BoxCollider2D>(box);
  line->AddComponent<BirdChecker>()->m_report = &game->m_keeper;
}

// An emitter for one size of burst, with speed as its lowest and highest start speed. Nothing is
// emitted here.
ParticleEmitter* Feathers(Engine& e, GameObject* world, int count, Vec2 speed) {
  ParticleEmitterDef d;
  // Room for three full bursts at once, for example 66 particles for a burst of 22, so quick hits
  // in a row do not starve each other.
  d.maxParticles = count * 3;
  d.startSpeed = speed;
  d.startLifetime = {0.4f, 0.9f};
  d.startSize = {9.f, 20.f};
  d.endSizeFactor = 0.6f;
  d.startRotation = {0.f, 360.f};
  d.angularVelocity = {-360.f, 360.f};
  d.gravityModifier = 0.35f;
  d.drag = 1.5f;
  d.shape = ParticleEmitterDef::Shape::Circle;
  d.radius = 20.f;
  d.sprite = Sprite::Disc(Color::White(), 32);
  d.startColorA = Color::White();
  d.startColorB = Color::Hex(0xFDE68A);
  return Child(e, world, "Feathers", {})->AddComponent<ParticleEmitter>(d, kBursts);
}

}  // namespace

ArrowGameScene* BuildArrowGame(Engine& engine) {
  // Has to come before the lookups at the end, which would not find the arrow clips otherwise.
  SynthesizeArrowSounds(engine);
  Canvas* canvas = ui::CreateCanvas(engine, "ArrowGameScene", kMiniGameCanvasOrder);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);  // filled while inactive; the game manager shows it
  auto* game = root->AddComponent<ArrowGameScene>();

  // ---- the play ----
  // Inactive before it is filled: the arrows' and birds' bodies are made when the game first
  // plays, so a basketball run's physics step does not walk the pools.
  GameObject* world = engine.CreateObject("ArrowWorld");
  world->SetActive(false);
  world->transform().SetPosition(kWorldAt);
  world->transform().SetLocalScale({G::kPlayScale, G::kPlayScale, 1.f});
  // The world is a top-level object, not a child of the canvas, so showing the canvas does not
  // show it; the game switches it through this pointer.
  game->m_rootWorld = world;
  GameObject* eye = Child(engine, world, "ArrowCamera", {});
  auto* camera = eye->AddComponent<Camera>();
  // The size is given in scene units, hence the factor, although the camera sits inside the scaled
  // world.
  camera->orthographicSize = kViewHalfHeight * G::kPlayScale;
  camera->backgroundColor = Color::Hex(0x93C5FD);
  game->m_camera = camera;
  BuildScenery(engine, world);
  BuildFinish(engine, world, game);
  GameObject* arrows = Child(engine, world, "LooseArrows", {});
  game->m_objectRootArrows = arrows;
  // The arrows hang under their own root, so they do not move with the bow or with a bird.
  for (int i = 0; i < kArrowPool; ++i) game->m_listArrowPool.push_back(BuildArrow(engine, arrows));
  GameObject* birds = Child(engine, world, "Birds", {});
  for (int i = 0; i < kBirdPool; ++i) game->m_listTargets.push_back(BuildBird(engine, birds, arrows, game, i));
  // Room for the whole pool, so adding birds during play does not allocate.
  game->m_listBirds.reserve(kBirdPool);
  BuildBow(engine, world, game);
  game->m_burstHit = Feathers(engine, world, 8, {150.f, 320.f});
  game->m_burstKill = Feathers(engine, world, 22, {220.f, 520.f});
  for (int i = 0; i < kPopups; ++i) {
    GameObject* popup = Child(engine, world, "ScorePopup", {});
    popup->transform().SetLocalScale({kTextScale, kTextScale, 1.f});
    auto* label = popup->AddComponent<TextLabel>("", 44.f, Color::Hex(0xFDE047), kPopup);
    label->bold = true;
    label->shadowColor = Color(0.f, 0.f, 0.f, 0.5f);
    label->gameObject()->SetActive(false);
    game->m_listPopups.push_back(label);
  }
  // The position in this list is the team number, so the order of kTeams matters.
  game->m_listTeamColors.assign(std::begin(kTeams), std::end(kTeams));

  // ---- the screen over it ----
  game->m_textScore = kit::ShadowText(root, At("ArrowScore", kTop, {0, -120}, {400, 110}), "0", 96.f, Color::White());
  game->m_textBest = kit::ShadowText(root, At("ArrowBest", kTopRight, {-24, -130}, {220, 44}), "BEST 0", 30.f, kit::color::kGold);
  game->m_textBest->alignment = TextAlign::Right;
  game->m_textWave = kit::ShadowText(root, At("ArrowWave", kTopLeft, {24, -130}, {220, 44}), "WAVE 1", 30.f, Color::White());
  game->m_textWave->alignment = TextAlign::Left;
  game->m_textBanner = kit::ShadowText(root, At("ArrowBanner", kCentre, {0, 120}, {680, 100}), "", 50.f, kAccent);
  game->m_textBanner->gameObject()->SetActive(false);
  BuildMiniGameFrame(root, game, {"ARROWS", kAccent, "DRAG BACK TO AIM,\nLET GO TO SHOOT", false, kHintAbove});

  ClipLibrary& clips = engine.clips();
  // "whoosh", "crowd_cheer" and "fail_sting" are not among the clips SynthesizeArrowSounds adds,
  // so they have to be in the library before this builder runs.
  game->m_audioWhoosh = clips.Get("whoosh");
  game->m_audioHit = clips.Get("arrow_thunk");
  game->m_audioCheer = clips.Get("crowd_cheer");
  game->m_audioHeadshot = clips.Get("arrow_headshot");
  game->m_audioDraw = clips.Get("bow_draw");
  game->m_audioLose = clips.Get("fail_sting");
  game->m_audioWave = clips.Get("arrow_wave");
  return game;
}

}  // namespace rv::scene::minigames
