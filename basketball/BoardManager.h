#pragma once
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/PoseWatch.h"
#include "foundation/ZSingleton.h"

namespace rv {
class Collider2D;
class GameObject;
struct AudioClip;
}  // namespace rv

/// The hoop of the court: ring with net, backboard, the two trigger zones the ball reads
/// ("Entrance" above the ring, "Exit" under it) and a floor shadow. On the hoop's root object,
/// which the modes place, scale and turn to (0, 270, 0) themselves. Placed in the scene, never
/// created by code; owned by its object, every pointer field is scene data held without
/// ownership. A second BoardManager (the accuracy court's drifting basket) sets m_isMainHoop
/// false; Instance() always resolves to the main hoop.
class BoardManager : public ZSingleton<BoardManager> {
 public:
  // ---- scene data, in declaration order -------------------------------------------------------
  rv::GameObject* m_objEnterNet = nullptr;       ///< upper trigger zone, tagged "Entrance"
  rv::GameObject* m_objExitNet = nullptr;        ///< lower trigger zone, tagged "Exit"
  rv::GameObject* m_objBoard = nullptr;          ///< backboard: visual and its own collider ("Board")
  rv::GameObject* m_objBoardCollider = nullptr;  ///< a further backboard collider object ("Board")
  rv::GameObject* m_objShadow = nullptr;         ///< floor shadow (under a parent that only lifts it:
                                                 ///< y by floor − kShadowFloorTop, no turn or scale)
  rv::GameObject* m_objNet = nullptr;            ///< the net's visual
  const rv::AudioClip* m_audioSwoosh = nullptr;  ///< net swing sound
  bool m_isAnimating = false;                    ///< only ResetBoardState writes it
  bool m_isMainHoop = true;                      ///< false on a hoop Instance() must not return
  rv::Collider2D* m_boardCollider = nullptr;     ///< m_objBoard's collider (on it or a child;
                                                 ///< found at creation when unset)

  // ---- constants ------------------------------------------------------------------------------
  static constexpr rv::Vec3 kNetRestScale{1.18f, 0.53f, 1.f};
  static constexpr rv::Vec3 kNetSwingScale{0.7f, 0.9f, 0.8f};
  static constexpr float kNetSwingLeg = 0.15f;   ///< seconds each way (out and back once)
  static constexpr float kGlideX = 30.f;         ///< "X": local x between x and x − 30
  static constexpr float kGlideYFromX = 70.f;    ///< "Y": local y between y and x − 70
  static constexpr float kGlideZY = 30.f;        ///< "Z": y by −30 ...
  static constexpr float kGlideZX = 40.f;        ///< ... and x by −40 together

  // Backboard poses (local to the hoop root; the shadow's are local to its own parent).
  static constexpr rv::Vec3 kBoardRotation{0, 0, 0};
  static constexpr rv::Vec3 kBoardPosition{0, -0.03f, -0.12f};
  /// The floor the shadow poses lie on (their y, −82, is 8 units above it); the shadow's parent
  /// lifts them onto the court's own floor.
  static constexpr float kShadowFloorTop = -90.f;
  static constexpr rv::Vec3 kShadowPosition{123, -82, 0.8f};
  static constexpr rv::Vec3 kShadowRotation{0, 270, 0};
  static constexpr rv::Vec3 kBoardlessRotation{0, -90, 0};
  static constexpr rv::Vec3 kBoardlessPosition{0.15f, -0.03f, 0.05f};
  static constexpr rv::Vec3 kBoardlessShadowPosition{118, -82, 5.7f};
  static constexpr rv::Vec3 kBoardlessShadowRotation{0, 180, 0};

  /// The main hoop of the running engine (nullptr when the scene has none).
  static BoardManager* Instance();
  /// Every hoop of the running engine (the main one and the drifting basket), in creation
  /// order; a ball looks for baskets through them. At most kMaxHoops.
  static std::span<BoardManager* const> Live();
  static constexpr size_t kMaxHoops = 4;

  // ---- operations -----------------------------------------------------------------------------
  /// Known state: glide cancelled, both zones on, net at rest, backboard present.
  void EnableBoard();
  /// Both zones off: no basket can be scored.
  void DisableBoard();
  /// Net tweens cancelled, net at its rest scale.
  void ResetNet();
  /// Net swing (0.3 s, out and back once) and the swoosh sound.
  void AnimateNet();
  /// Glide "X", "Y" or "Z" with `p_animationSpeed` seconds per leg (ping-pong, linear,
  /// endless); any other text (or none) stops the hoop where it is.
  void AnimateBoard(std::string_view p_direction, float p_animationSpeed);
  /// Applies the boardless or the backboard pose.
  void IsBoardless(bool p_isBoardless);
  void UpdateTransform(rv::Vec3 p_position);  ///< hoop's local position
  void UpdateScale(rv::Vec3 p_scale);         ///< hoop's local scale
  void ResetBoardState() { m_isAnimating = false; }

  // ---- lifecycle ------------------------------------------------------------------------------
  void Awake() override;
  void LateUpdate() override;  ///< shadow under the hoop
  void OnDestroy() override;

 private:
  rv::PoseWatch watch_;  // the hoop's world x, composed again only after a write on its chain
  float hoopX_ = 0;
};
