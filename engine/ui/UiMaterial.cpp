/*
 * Keeps properties in the first count_ slots of a fixed array and finds them by a linear name
 * search, so slots from count_ on are not consulted.
 */
#include "engine/ui/UiMaterial.h"

#include "engine/core/Log.h"

namespace rv {

void UiMaterial::SetFloat(std::string_view name, float value) {
  for (int i = 0; i < count_; ++i)
    if (entries_[static_cast<size_t>(i)].name == name) {
      entries_[static_cast<size_t>(i)].value = value;
      return;
    }
  // Reached only when the name is new, so a full record still accepts new values for the names it
  // holds.
  if (count_ == kMaxProperties) {
    log::Warn("material property '{}' dropped: at most {} per graphic", name, kMaxProperties);
    return;
  }
  entries_[static_cast<size_t>(count_)].name.assign(name);
  entries_[static_cast<size_t>(count_)].value = value;
  ++count_;
}

float UiMaterial::GetFloat(std::string_view name, float fallback) const {
  for (int i = 0; i < count_; ++i)
    if (entries_[static_cast<size_t>(i)].name == name) return entries_[static_cast<size_t>(i)].value;
  return fallback;
}

bool UiMaterial::HasProperty(std::string_view name) const {
  for (int i = 0; i < count_; ++i)
    if (entries_[static_cast<size_t>(i)].name == name) return true;
  return false;
}

}  // namespace rv
