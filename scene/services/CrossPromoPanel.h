#pragma once

class ZCrossPromo;

namespace rv {
class GameObject;
}

namespace rv::scene {

/// The cross-promotion panel on the game's canvas: the holder "CrossPromo" (always active,
/// it carries ZCrossPromo and the video player) and the panel "CrossPromoGroup" with the
/// preview, the icon, the texts and the button "btn_crosspromo". The promotions are read
/// from "CrossPromo/Data".
ZCrossPromo* BuildCrossPromoPanel(GameObject* canvas);

}  // namespace rv::scene
