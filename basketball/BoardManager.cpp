/*
 * Poses, glides and animates the hoops, and keeps the loaded scene's list of them. Awake enters a
 * hoop in the scene state and OnDestroy takes it out, and Live() and Instance() read those same
 * records. Glide tweens are started on the root object and swing tweens on the net object, so each
 * kind is cancelled through its own object. LateUpdate carries the hoop's world x over to the
 * floor shadow.
 */
#include "basketball/BoardManager.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ZAudioMgr.h"

namespace {
struct MainSlot {
  BoardManager* hoop = nullptr;
};
// The main hoop of the loaded scene; it goes with the scene.
MainSlot& Main() { return rv::Engine::Get().SceneState<MainSlot>(); }

struct LiveHoops {
  std::array<BoardManager*, BoardManager::kMaxHoops> hoops{};
  size_t count = 0;
};
// Every hoop of the loaded scene; they go with the scene.
LiveHoops& Hoops() { return rv::Engine::Get().SceneState<LiveHoops>(); }
}  // namespace

std::span<BoardManager* const> BoardManager::Live() {
  LiveHoops& h = Hoops();
  return {h.hoops.data(), h.count};
}

BoardManager* BoardManager::Instance() {
  // Until a main hoop has woken, and again once it is destroyed, the answer comes from the base
  // singleton.
  if (BoardManager* m = Main().hoop) return m;
  return ZSingleton<BoardManager>::Instance();
}

void BoardManager::Awake() {
  // If several main hoops wake in one scene, the last one holds the slot.
  if (m_isMainHoop) Main().hoop = this;
  LiveHoops& h = Hoops();
  if (h.count < h.hoops.size()) {
    h.hoops[h.count++] = this;
  } else {
    rv::log::Warn("BoardManager: more than {} hoops; baskets in '{}' are not seen", h.hoops.size(), gameObject()->name());
  }
  if (!m_boardCollider && m_objBoard) m_boardCollider = m_objBoard->GetComponentInChildren<rv::Collider2D>(true);
}

void BoardManager::OnDestroy() {
  // Clears the slot only if this hoop still holds it, so a main hoop that woke later stays
  // registered.
  if (Main().hoop == this) Main().hoop = nullptr;
  LiveHoops& h = Hoops();
  for (size_t i = 0; i < h.count; ++i) {
    if (h.hoops[i] != this) continue;
    // Moves the later hoops down one place, which keeps creation order without gaps: removing
    // index 1 of 3 moves index 2 to 1 and clears slot 2.
    for (size_t j = i + 1; j < h.count; ++j) h.hoops[j - 1] = h.hoops[j];
    h.hoops[--h.count] = nullptr;
    break;
  }
  ZSingleton<BoardManager>::OnDestroy();
}

void BoardManager::EnableBoard() {
  // This stops a glide but does not move the hoop back; it stays where the glide had brought it.
  engine().tweens().CancelAll(gameObject());
  if (m_objEnterNet) m_objEnterNet->SetActive(true);
  if (m_objExitNet) m_objExitNet->SetActive(true);
  ResetNet();
  IsBoardless(false);
}

void BoardManager::DisableBoard() {
  if (m_objEnterNet) m_objEnterNet->SetActive(false);
  if (m_objExitNet) m_objExitNet->SetActive(false);
}

void BoardManager::ResetNet() {
  if (!m_objNet) return;
  // Cancel first, or a swing still running would write over the rest scale.
  engine().tweens().CancelAll(m_objNet);
  m_objNet->transform().SetLocalScale(kNetRestScale);
}

void BoardManager::AnimateNet() {
  if (m_objNet) {
    rv::TweenSystem& tw = engine().tweens();
    tw.CancelAll(m_objNet);
    // The swing returns to the scale it starts from, so one that interrupts another must start
    // from rest.
    m_objNet->transform().SetLocalScale(kNetRestScale);
    tw.Scale(m_objNet, kNetSwingScale, kNetSwingLeg).SetEase(rv::Ease::OutSine).SetLoopPingPong(2);
  }
  ZAudioMgr::Instance()->PlaySFX(m_audioSwoosh);
}

void BoardManager::AnimateBoard(std::string_view p_direction, float p_animationSpeed) {
  rv::TweenSystem& tw = engine().tweens();
  rv::GameObject* root = gameObject();
  tw.CancelAll(root);
  // The ends are measured from where the hoop stands now, so a call in mid-glide shifts the range;
  // place the hoop first.
  const rv::Vec3 p = transform().localPosition();
  const float d = p_animationSpeed;
  if (p_direction == "X") {
    tw.MoveLocalX(root, p.x - kGlideX, d).SetLoopPingPong();
  } else if (p_direction == "Y") {
    // The far end is measured from the local x: a hoop at x 123 glides down to y 53.
    tw.MoveLocalY(root, p.x - kGlideYFromX, d).SetLoopPingPong();
  } else if (p_direction == "Z") {
    // Both tweens last equally long, so the hoop moves on a straight diagonal: from (100, 50) to
    // (60, 20) and back.
    tw.MoveLocalY(root, p.y - kGlideZY, d).SetLoopPingPong();
    tw.MoveLocalX(root, p.x - kGlideZX, d).SetLoopPingPong();
  }
}

void BoardManager::IsBoardless(bool p_isBoardless) {
  if (m_objBoard) {
    m_objBoard->transform().SetLocalEulerAngles(p_isBoardless ? kBoardlessRotation : kBoardRotation);
    m_objBoard->transform().SetLocalPosition(p_isBoardless ? kBoardlessPosition : kBoardPosition);
  }
  // Turning the backboard away would still leave something to hit, so both of its colliders are
  // switched along with the pose.
  if (m_boardCollider) m_boardCollider->SetEnabled(!p_isBoardless);
  if (m_objBoardCollider) m_objBoardCollider->SetActive(!p_isBoardless);
  if (m_objShadow) {
    m_objShadow->transform().SetLocalPosition(p_isBoardless ? kBoardlessShadowPosition : kShadowPosition);
    m_objShadow->transform().SetLocalEulerAngles(p_isBoardless ? kBoardlessShadowRotation : kShadowRotation);
  }
}

void BoardManager::UpdateTransform(rv::Vec3 p_position) { transform().SetLocalPosition(p_position); }

void BoardManager::UpdateScale(rv::Vec3 p_scale) { transform().SetLocalScale(p_scale); }

void BoardManager::LateUpdate() {
  if (!m_objShadow) return;
  if (watch_.Changed(*gameObject())) hoopX_ = watch_.pose().position.x;
  rv::Transform& s = m_objShadow->transform();
  const rv::Vec3 now = s.localPosition();
  // The parent moves it only up or down: its local x is the world x, and its height stays.
  const rv::Vec3 want{hoopX_, now.y, now.z};
  if (!(want == now)) s.SetLocalPosition(want);
}
