#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace rv {

class Graphic;

/// An on/off switch (a check box): a click flips isOn; checkGraphic (the mark, not owned)
/// is shown exactly while on; onValueChanged gets the new value on every change.
class Toggle : public Selectable {
 public:
  Graphic* checkGraphic = nullptr;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Sets the value; listeners run when it changes and `notify` is true.
  void SetIsOn(bool on, bool notify = true);

  void OnPointerClick(const PointerEventData& e) override;
  void OnEnable() override;

 private:
  void ShowGraphic();
  bool isOn_ = false;
};

}  // namespace rv
