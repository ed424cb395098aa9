/*
 * Works on the rack by list index and passes over null entries; a score of zero or less shows
 * every ball.
 */
#include "basketball/BallContainer.h"

#include "basketball/SBBall.h"
#include "engine/core/GameObject.h"

void BallContainer::Initialize(int32_t p_ballType) {
  for (rv::GameObject* b : m_listOfBalls)
    if (b)
      if (auto* ball = b->GetComponent<SBBall>()) ball->EnableBall(p_ballType);
}

void BallContainer::UpdateBall(int32_t p_score) {
  for (size_t i = 0; i < m_listOfBalls.size(); ++i)
    if (m_listOfBalls[i]) m_listOfBalls[i]->SetActive(static_cast<int32_t>(i) >= p_score);
}
