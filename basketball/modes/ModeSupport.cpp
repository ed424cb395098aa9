/*
 * Gives the ball modes their shared steps: taking a pooled ball onto a spot, placing the main hoop
 * and closing a basket. The functions keep no state of their own and reach the engine, the pool
 * and the hoop through global instances. A missing report, spot or hoop is tolerated: a default is
 * used or the step is skipped.
 */
#include "basketball/modes/ModeSupport.h"

#include "basketball/BoardManager.h"
#include "basketball/SBBall.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ZObjectMgr.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/RunReport.h"

namespace modes {

std::string BallTemplateName(const RunReport* report, const std::string& current) {
  return report ? report->BallTemplateName(current) : current;
}

double Now() { return rv::Engine::Get().time().time; }

std::string TableFile(const std::string& table) {
  auto path = rv::Engine::Get().resources().Locate(table);
  return path ? path->string() : std::string("not found");
}

int SelectedLook(const RunReport* report, const SBBall& ball) {
  const int selected = report ? report->SafeItem() : 0;
  // A selection beyond this ball's looks falls back to look 0: with 5 looks, 4 is kept and 5 gives
  // 0.
  return selected < ball.BallTypeCount() ? selected : 0;
}

SBBall* TakeBallOnto(const RunReport* report, const std::string& templateName, const rv::GameObject* spot,
                     bool cancelTweens) {
  const rv::Vec3 at = spot ? spot->transform().position() : rv::Vec3{};
  rv::GameObject* obj = ZObjectMgr::Instance()->Spawn2D(templateName, at.xy());
  if (!obj) return nullptr;
  // Spawn2D places the copy in its pool parent's frame; the spot is a world position.
  obj->transform().SetPosition({at.x, at.y, obj->transform().position().z});
  auto* ball = obj->GetComponent<SBBall>();
  if (!ball) return nullptr;
  // Cancelled ahead of the reset, so that a tween left from the ball's last use cannot go on
  // changing what the reset restores.
  if (cancelTweens) rv::Engine::Get().tweens().CancelAll(obj);
  ball->ResetBall();
  ball->EnableBall(SelectedLook(report, *ball));
  return ball;
}

void PlaceMainHoop(rv::Vec3 position, float scale) {
  BoardManager* hoop = BoardManager::Instance();
  if (!hoop) return;
  rv::Transform& t = hoop->transform();
  t.SetPosition(position);
  t.SetEulerAngles(kHoopFacing);
  t.SetLocalScale({scale, scale, scale});
  hoop->EnableBoard();
}

void AfterBasket(FDGamesceneInstance& mode, float waitSeconds, std::function<void()> next) {
  mode.UpdateAttempts(0);
  if (RunReport* report = mode.report()) report->PostScoreToLeaderboards();
  if (BoardManager* hoop = BoardManager::Instance()) hoop->AnimateNet();
  rv::GameObject* self = mode.gameObject();
  rv::TweenSystem& tweens = mode.engine().tweens();
  // Cancelling must come first, or it would cancel the wait as well. The tween scales the object
  // to the scale it already has, so it serves purely as a timer.
  tweens.CancelAll(self);
  tweens.Scale(self, self->transform().localScale(), waitSeconds).SetOnComplete(std::move(next));
}

}  // namespace modes
