/*
 * Switches looks by hiding every one and then showing the chosen one, so it doesn't depend on
 * which was active before.
 */
#include "shell/PropBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void PropBall::EnableBall(int32_t p_ball) {
  if (p_ball < 0 || p_ball >= BallTypeCount()) {
    rv::log::Warn("ball look {} does not exist ({} looks)", p_ball, BallTypeCount());
    // A bad index leaves the look and m_activeBall as they were.
    return;
  }
  m_activeBall = p_ball;
  for (BallType& t : m_listOfBallTypes)
    if (t.Obj) t.Obj->SetActive(false);
  if (rv::GameObject* obj = m_listOfBallTypes[static_cast<size_t>(p_ball)].Obj) obj->SetActive(true);
}
