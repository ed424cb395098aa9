#pragma once
#include "engine/core/Component.h"

class RunReport;

/// The arrow game's finish line: a live Bird that reaches it (a solid contact or a trigger)
/// is reset and put away, and the run is lost. Reports to m_report (the mini-game's keeper,
/// handed over at set-up; not owned).
class BirdChecker : public rv::Component {
 public:
  RunReport* m_report = nullptr;

  void OnCollisionEnter2D(const rv::Collision2D& c) override;
  void OnTriggerEnter2D(rv::Collider2D& other) override;

 private:
  void Reached(rv::GameObject* other);
};
