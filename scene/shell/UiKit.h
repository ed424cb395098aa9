#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiFactory.h"

namespace rv {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace rv
class PanelScene;

// Small builders the shell's screens share: the game's palette and its button and panel
// styles. Every object belongs to the engine.
namespace rv::scene::kit {

namespace color {
inline constexpr Color kPanel = Color(0.06f, 0.08f, 0.14f, 0.92f);
inline constexpr Color kDim = Color(0.f, 0.f, 0.f, 0.55f);
inline constexpr Color kPrimary = Color::Hex(0xff7a1a);   ///< play, unlock
inline constexpr Color kSecondary = Color::Hex(0x2f7fe0); ///< shop, modes
inline constexpr Color kNeutral = Color::Hex(0x2b3a5c);   ///< arrows, close
inline constexpr Color kGold = Color::Hex(0xffc928);
inline constexpr Color kText = Color::White();
inline constexpr Color kShadow = Color(0.f, 0.f, 0.f, 0.6f);
}  // namespace color

/// Anchor points of an element's parent (x right, y up; 0..1).
namespace anchor {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1.f};
inline constexpr Vec2 kTopLeft{0.f, 1.f};
inline constexpr Vec2 kTopRight{1.f, 1.f};
inline constexpr Vec2 kLeft{0.f, 0.5f};
inline constexpr Vec2 kBottom{0.5f, 0.f};
inline constexpr Vec2 kBottomLeft{0.f, 0.f};
}  // namespace anchor

/// Anchors and pivot at `anchor`, offset `pos`, size `size` (canvas units, y up).
ui::RectDef At(std::string name, Vec2 anchor, Vec2 pos, Vec2 size);
/// An empty element filling `parent`; `active` false hides it from the start.
GameObject* Group(GameObject* parent, std::string name, bool active = true);
/// A rounded button with a label and a drop shadow that looks pressed while held
/// (ButtonWithShadow, ButtonInteractionObj); `onClick` runs on every click.
Button* LabelButton(GameObject* parent, const ui::RectDef& def, Color color, const std::string& label, float fontSize,
                    std::function<void()> onClick);
/// A LabelButton that also reports to its screen (the ZGameScene on its canvas) by name.
Button* ScreenButton(GameObject* parent, const ui::RectDef& def, Color color, const std::string& label, float fontSize,
                     std::function<void()> onClick);
/// A panel screen on a canvas of its own at sort order `order`, named `name`, closed; the
/// canvas is the screen's object. Register it with the game manager to switch it there.
PanelScene* PanelScreen(Engine& engine, const std::string& name, int order);
/// A button of the panel `screen`: a LabelButton reporting to it by name, which runs
/// `action` when it is clicked.
Button* PanelButton(PanelScene* screen, GameObject* parent, const ui::RectDef& def, Color color,
                    const std::string& label, float fontSize, std::function<void()> action);
/// A full-screen dimmed panel with a rounded card of `cardSize` in the middle; returns the
/// card. The panel is the card's parent.
GameObject* ModalCard(GameObject* parent, const std::string& name, Vec2 cardSize, bool active);
/// A text with a drop shadow.
Text* ShadowText(GameObject* parent, const ui::RectDef& def, std::string text, float fontSize, Color color,
                 bool bold = true);

}  // namespace rv::scene::kit
