#pragma once

class ZRewardsMgr;

namespace rv {
class GameObject;
}

namespace rv::scene {

/// The reward offer's button ("btn_reward": icon, two labels, the tinted face) in the
/// rewards manager's offer group, and the earned-coins popup ("RewardEarned") that hides
/// itself after two seconds. `canvas` is the game's canvas; the offer group (built by the
/// shell, `rewards.m_objectButtons`) is given the button's size and place.
void BuildRewardPanels(GameObject* canvas, ZRewardsMgr& rewards);

}  // namespace rv::scene
