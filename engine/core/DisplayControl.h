#pragma once

namespace rv {

/// The window's full-screen switch as the game sees it. The window implements it and hands
/// itself to the engine while it is open; a headless run has none.
class DisplayControl {
 public:
  virtual ~DisplayControl() = default;
  virtual bool fullscreen() const = 0;
  /// Full screen (a borderless window the size of the display) or the saved window.
  virtual void SetFullscreen(bool on) = 0;
};

}  // namespace rv
