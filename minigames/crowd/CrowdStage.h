#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

class CrowdGameScene;

/// Draws the crowd game on its screen: the sky and the cheering stands, the runners' strip,
/// the runners in their team colours with their props and chants in speech bubbles, the crowd
/// bird, the droppings, and the bursts and points the driver asks for. It reads the bodies of
/// its game (play units) each frame and maps kViewWidth play units across its rect, the play
/// y kViewTop at the rect's top. Bursts and points live in fixed arrays: nothing is allocated
/// after set-up. Placed on the screen by the builder; m_game is scene data, not owned.
class CrowdStage : public rv::Graphic {
 public:
  static constexpr float kViewWidth = 15.f;  ///< play units across the rect
  static constexpr float kViewTop = 13.2f;   ///< play y at the rect's top
  static constexpr int32_t kParticles = 160;
  static constexpr int32_t kPopups = 8;

  CrowdGameScene* m_game = nullptr;

  /// `count` specks of `color` flying out from `at` (play units) at up to `speed` units/s.
  void Burst(rv::Vec2 at, rv::Color color, int32_t count, float speed);
  /// "+points" rising from `at`.
  void Popup(rv::Vec2 at, int32_t points);
  /// Specks and points still showing.
  int32_t LiveParticles() const;

  void Update() override;

 protected:
  void DrawShape(rv::UiPainter& p, const rv::Rect& r, const rv::UiFrame& frame, rv::Color c) const override;

 private:
  struct Particle {
    rv::Vec2 at, velocity;
    float life = 0.f, lifetime = 1.f, size = 0.1f;
    rv::Color color;
  };
  struct PopupText {
    rv::Vec2 at;
    float life = 0.f;
    int32_t points = 0;
  };
  std::array<Particle, kParticles> particles_{};
  std::array<PopupText, kPopups> popups_{};
  int32_t nextParticle_ = 0, nextPopup_ = 0;
  float clock_ = 0.f;
};
