/*
 * Builds the crowd minigame as two trees: a canvas screen with the stage, the controls, the score
 * labels and the variant chooser, and a separate play root holding the physics bodies of the bird
 * and the runners. The bodies carry no sprites: a CrowdStage component on the canvas draws them,
 * reaching them through the game. BuildCrowdGame makes the game component first, because the
 * helpers store their objects in it and the bodies point at its m_keeper. It also registers the
 * dropping as a prefab, which the bird refers to by name.
 */
#include "scene/minigames/CrowdBuilder.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ZButton.h"
#include "minigames/crowd/CrowdGameScene.h"
#include "minigames/crowd/CrowdStage.h"
#include "minigames/crowd/CrowdWaves.h"
#include "minigames/crowd/KpCharacter.h"
#include "minigames/crowd/KpEnemy.h"
#include "scene/minigames/MiniGameFrameBuilder.h"
#include "scene/shell/UiKit.h"

namespace rv::scene::minigames {
namespace {
using kit::At;
using namespace kit::anchor;

// The prefab is registered as "Prefabs/" plus this name, while the bird is given the bare name.
// Both come from this constant, so they cannot drift apart.
constexpr const char* kDroppingTemplate = "CrowdDropping";
// Box2D never lets two shapes with the same negative group collide. Runners and droppings have
// different groups, so the groups do not stop a dropping from hitting a runner. Giving both the
// same number would.
constexpr int16_t kRunnerGroup = -1;  // runners pass through each other
constexpr int16_t kBirdGroup = -2;    // the bird and its droppings never touch
constexpr Vec2 kRunnerBox{0.8f, 1.6f};  // play units: the drawn figure's body
constexpr float kBirdRadius = 0.4f;
// After that scale the box is 0.36 * 0.7 = 0.252 play units wide.
constexpr float kDroppingSize = 0.36f;  // before the pool's 0.7 scale
constexpr size_t kChantCapacity = 32;   // no cheer is longer: setting one never allocates
const Color kAccent = Color::Hex(0xFFD166);

// Shared by the three kinds of body. Runners and the bird get no gravity and a frozen rotation, so
// they do not fall or tip over; a dropping gets full gravity and may tumble.
GameObject* Body(Engine& e, const std::string& name, GameObject* parent, float gravityScale, bool freeze) {
  GameObject* o = e.CreateObject(name, parent);
  Rigidbody2DDef d;
  d.gravityScale = gravityScale;
  d.freezeRotation = freeze;
  o->AddComponent<Rigidbody2D>(d);
  return o;
}

// The factory behind the registered prefab, so it makes an object without a parent. The "Player"
// tag sits on the dropping and not on the bird, which is given no tag here.
GameObject* Dropping(Engine& e) {
  GameObject* o = Body(e, kDroppingTemplate, nullptr, 1.f, false);
  o->SetTag("Player");
  BoxCollider2DDef box;
  box.size = {kDroppingSize, kDroppingSize};
  box.group = kBirdGroup;
  o->AddComponent<BoxCollider2D>(box);
  return o;
}

// Makes one pooled runner, complete but switched off. Its picture parts are empty objects whose
// state the stage can read. The runner keeps a pointer into the game component, which must
// therefore outlive it.
KpEnemy* BuildRunner(Engine& e, GameObject* root, int index, CrowdGameScene* game) {
  GameObject* o = Body(e, "CrowdRunner" + std::to_string(index), root, 0.f, true);
  o->SetTag("Enemy");
  BoxCollider2DDef box;
  box.size = kRunnerBox;
  box.group = kRunnerGroup;
  o->AddComponent<BoxCollider2D>(box);
  auto* runner = o->AddComponent<KpEnemy>();
  runner->m_report = &game->m_keeper;
  runner->m_audioDie = e.clips().Get("pop");
  runner->m_objectPicture = e.CreateObject("Picture", o);
  // The stage draws the chant; the label holds its text only.
  GameObject* chant = e.CreateObject("Chant", o);
  auto* label = chant->AddComponent<TextLabel>("", 0.4f);
  // Reserving once lets a later cheer of up to 32 characters reuse the same buffer.
  label->text.reserve(kChantCapacity);
  label->SetEnabled(false);
  runner->m_textChant = label;
  runner->m_objectUmbrella = e.CreateObject("Umbrella", runner->m_objectPicture);
  runner->m_objectSkateboard = e.CreateObject("Skateboard", runner->m_objectPicture);
  runner->m_objectPlackard = e.CreateObject("Placard", runner->m_objectPicture);
  runner->m_objectBird = e.CreateObject("Griphon", runner->m_objectPicture);
  // Set before the runner is switched off, so a runner taken from the pool already has a valid
  // state.
  runner->SetAnimState(static_cast<int32_t>(KPENEMY_ANIM_STATES::RUNNING));
  // The droppings that stick to it: one, and one its umbrella caught until the pool takes it back.
  o->ReserveChildren(o->children().size() + 2);
  // Comes last, after the child list has room for 2 + 2 = 4 entries: Picture and Chant, plus the
  // two droppings. The umbrella, skateboard, placard and bird hang under Picture and do not count.
  o->SetActive(false);
  return runner;
}

// The droppings' parent is a sibling of the bird, so droppings in the air do not move along with
// it.
KpCharacter* BuildBird(Engine& e, GameObject* root, CrowdGameScene* game) {
  GameObject* o = Body(e, "CrowdBird", root, 0.f, true);
  o->transform().SetLocalPosition({0.f, CrowdGameScene::kBirdStartY, 0.f});
  CircleCollider2DDef circle;
  circle.radius = kBirdRadius;
  circle.group = kBirdGroup;
  o->AddComponent<CircleCollider2D>(circle);
  auto* bird = o->AddComponent<KpCharacter>();
  bird->m_report = &game->m_keeper;
  ClipLibrary& clips = e.clips();
  bird->m_audioSwoosh = clips.Get("whoosh");
  bird->m_poopTemplate = kDroppingTemplate;
  bird->m_rootPoop = e.CreateObject("CrowdDroppings", root);
  bird->m_objectHairRoot = e.CreateObject("Vent", o);
  // This point lies 0.35 below the centre, inside the bird's circle of radius 0.4. A dropping that
  // starts here overlaps the bird, and the shared group keeps the two from pushing each other
  // apart.
  bird->m_objectHairRoot->transform().SetLocalPosition({0.f, -0.35f, 0.f});
  bird->m_sfxPoopSpawn.m_listAudio = {clips.Get("flap")};
  bird->m_sfxPoopDie.m_listAudio = {clips.Get("board_thud")};
  return bird;
}

Text* Label(GameObject* parent, const ui::RectDef& def, float size, Color c = Color::White()) {
  Text* t = kit::ShadowText(parent, def, "", size, c);
  // Labels let presses through, so text lying over a button or the sky does not swallow a tap.
  t->raycastTarget = false;
  return t;
}

// The start screen: a button per variant with its name, what it is and its best.
GameObject* BuildChooser(GameObject* root, CrowdGameScene* game) {
  GameObject* chooser = kit::Group(root, "CrowdChooser", false);
  Image* dim = ui::CreateImage(chooser, At("CrowdChooserDim", kCentre, {}, {0, 0}), Color(0.f, 0.f, 0.f, 0.45f));
  dim->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  Label(chooser, At("CrowdTitle", kTop, {0, -150}, {680, 90}), 64.f, kAccent)->text = "CHANTING CROWD";
  Label(chooser, At("CrowdSubtitle", kTop, {0, -218}, {680, 44}), 28.f, Color(1, 1, 1, 0.85f))->text =
      "CHOOSE HOW TO PLAY";
  // Rows are 136 apart and the buttons 118 high, leaving a gap of 18. The third variant is at -300
  // - 2 * 136 = -572.
  constexpr float kRowHeight = 136.f, kFirstRow = -300.f;
  for (int32_t v = 0; v < crowdwaves::kVariants; ++v) {
    const crowdwaves::VariantInfo& info = crowdwaves::Info(v);
    const Color face = v == static_cast<int32_t>(CROWD_VARIANT::PRACTICE) ? kit::color::kNeutral : kit::color::kSecondary;
    // The name comes from the game's own table, so kVariantButtons needs an entry for each
    // variant, as do the two arrays filled below.
    Button* b = kit::LabelButton(chooser, At(std::string(CrowdGameScene::kVariantButtons[static_cast<size_t>(v)]), kTop,
                                             {0, kFirstRow - kRowHeight * static_cast<float>(v)}, {620, 118}),
                                 face, "", 30.f, nullptr);
    b->gameObject()->AddComponent<ZButton>();
    GameObject* g = b->gameObject();
    Text* name = Label(g, At("VariantName", kTopLeft, {30, -14}, {380, 52}), 42.f);
    name->text = std::string(info.name);
    name->alignment = TextAlign::Left;
    Text* blurb = Label(g, At("VariantBlurb", kTopLeft, {30, -70}, {560, 36}), 22.f, Color(1, 1, 1, 0.85f));
    blurb->text = std::string(info.blurb);
    blurb->alignment = TextAlign::Left;
    blurb->bold = false;
    Text* best = Label(g, At("VariantBest", kTopRight, {-26, -16}, {200, 44}), 28.f, kit::color::kGold);
    best->alignment = TextAlign::Right;
    game->m_textVariantBest[static_cast<size_t>(v)] = best;
    Image* mark = ui::CreateImage(g, At("VariantLast", kLeft, {-10, 0}, {14, 80}), kAccent,
                                  Sprite::Rounded(Color::White(), 0.5f, 14, 80));
    mark->raycastTarget = false;
    game->m_objectVariantMark[static_cast<size_t>(v)] = mark->gameObject();
  }
  return chooser;
}
}  // namespace

// Registers the prefab, then builds the screen from back to front: stage, sky button, score
// labels, controls, chooser, frame. What is created later lies on top and gets a press first, so
// the sky button must stay ahead of the other controls.
CrowdGameScene* BuildCrowdGame(Engine& engine) {
  engine.resources().RegisterPrefab(std::string("Prefabs/") + kDroppingTemplate, [](Engine& e) { return Dropping(e); });

  Canvas* canvas = ui::CreateCanvas(engine, "CrowdGameScene", kMiniGameCanvasOrder);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);
  auto* game = root->AddComponent<CrowdGameScene>();

  // The bodies, in play units, far from every other game's.
  // Inactive before it is filled: the pool's bodies are made when the game first plays, so a
  // basketball run's physics step does not walk a dozen disabled runners.
  GameObject* play = engine.CreateObject("CrowdPlay");
  play->SetActive(false);
  play->transform().SetPosition(kCrowdOrigin);
  // Below this root, lengths are play units; the depth is left unscaled.
  play->transform().SetLocalScale({kCrowdPlayScale, kCrowdPlayScale, 1.f});
  game->m_playRoot = play;
  game->m_bird = BuildBird(engine, play, game);
  for (int i = 0; i < CrowdGameScene::kRunners; ++i)
    game->m_runners[static_cast<size_t>(i)].enemy = BuildRunner(engine, play, i, game);

  // The stage draws all of it; the sky under it is the swoop control.
  RectTransform* stageRect = ui::CreateRect(root, At("CrowdStage", kCentre, {}, {0, 0}));
  stageRect->StretchToParent();
  auto* stage = stageRect->gameObject()->AddComponent<CrowdStage>();
  // The stage covers the whole screen but takes no presses, which leaves them to the sky button.
  stage->raycastTarget = false;
  stage->m_game = game;
  game->m_stage = stage;
  Button* sky = ui::CreateButton(root, At("btn_crowd_swoop", kCentre, {}, {0, 0}), Color::Clear(), std::nullopt);
  sky->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  // A swoop press makes no button sound. The bird has its own swoosh clip.
  sky->gameObject()->AddComponent<ZButton>()->m_audioSFX = nullptr;

  GameObject* hud = kit::Group(root, "CrowdHud", false);
  game->m_rootHud = hud;
  game->m_textScore = Label(hud, At("CrowdScore", kTop, {0, -122}, {300, 84}), 76.f);
  game->m_textBest = Label(hud, At("CrowdBest", kTopRight, {-24, -128}, {220, 44}), 30.f, kit::color::kGold);
  game->m_textBest->alignment = TextAlign::Right;
  game->m_textWave = Label(hud, At("CrowdWave", kTopLeft, {24, -128}, {220, 44}), 30.f);
  game->m_textWave->alignment = TextAlign::Left;
  // The message hangs on the root and not on the score group, so it can be shown while that group
  // is hidden.
  game->m_textMessage = Label(root, At("CrowdMessage", kCentre, {0, 150}, {680, 90}), 60.f, kAccent);

  // The drop button, with what the sky does written beside it. It sits on the left: the run-end
  // card's buttons come up on the right, where a late press of it would land.
  GameObject* controls = kit::Group(root, "CrowdControls", false);
  Text* caption = Label(controls, At("CrowdSwoopCaption", {1.f, 0.f}, {-30, 230}, {420, 44}), 28.f, Color(1, 1, 1, 0.85f));
  caption->text = "TAP THE SKY TO SWOOP";
  caption->alignment = TextAlign::Right;
  game->m_textMessage->bold = true;
  Button* drop = kit::LabelButton(controls, At("btn_crowd_drop", kBottomLeft, {26, 150}, {220, 200}), Color::Hex(0xE76F51),
                                  "DROP", 46.f, nullptr);
  drop->gameObject()->AddComponent<ZButton>()->m_audioSFX = nullptr;
  game->m_rootControls = controls;

  game->m_rootChooser = BuildChooser(root, game);

  BuildMiniGameFrame(root, game, {"CROWD", kAccent, "TAP THE SKY: SWOOP FOR POINTS\nDROP: STOP A RUNNER", false, 960.f});
  // The top bar's right end: back to the start screen.
  if (GameObject* bar = root->FindChild("MiniGameTopBar")) {
    // The bar comes with the frame, so the lookup has to follow BuildMiniGameFrame. If it is not
    // found, the screen simply has no modes button.
    Button* modes = kit::LabelButton(bar, At("btn_crowd_modes", {1.f, 0.5f}, {-20, 0}, {150, 70}), kit::color::kNeutral,
                                     "MODES", 28.f, nullptr);
    modes->gameObject()->AddComponent<ZButton>();
  }

  // These clips are looked up by name and not made here, so the library must already hold them.
  // "pop" serves twice: as the splat here and as each runner's m_audioDie.
  ClipLibrary& clips = engine.clips();
  game->m_audioHit = clips.Get("score");
  game->m_audioCheer = clips.Get("crowd_cheer");
  game->m_audioLose = clips.Get("fail_sting");
  game->m_audioSplat = clips.Get("pop");
  return game;
}

}  // namespace rv::scene::minigames
