/*
 * Fills one sibling-game button from its data record and handles its press. Initialize stores the
 * record and then refreshes the badge, whose style comes from the panel's list, indexed by the
 * record's tag. A press hands the stored bundle identifier back to the panel. Scene references
 * that are not set are skipped.
 */
#include "services/TuvoCadeBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/PromoMedia.h"
#include "services/TuvoCadeBtnTag.h"
#include "services/ZTuvoCade.h"

void TuvoCadeBtn::Initialize(const TuvocadeData& p_data) {
  // Nothing here sets the colour or the interactable state back, so a later call with another tag
  // leaves the button grey and disabled.
  if (p_data.Tag == TuvocadeData::kUnavailableTag) {
    if (m_ButtonComponent) m_ButtonComponent->SetInteractable(false);
    if (m_ImageComponent) m_ImageComponent->color = kGrey;
  }
  data = p_data;
  if (m_ImageComponent) m_ImageComponent->sprite = PromoMedia::Icon("TuvoCade/Icons/" + data.GameName);
  if (m_TextName) m_TextName->text = DisplayName(data.GameName);
  gameObject()->SetName("btn_tuvo_" + data.GameName);
  RefreshGameButtonData();
}

std::string TuvoCadeBtn::DisplayName(const std::string& gameName) {
  std::string out;
  for (size_t i = 0; i < gameName.size(); ++i) {
    const char c = gameName[i];
    // A space goes in only between a lowercase ASCII letter and an uppercase one: "SkyHopper"
    // splits at "yH", while "ABCGame" and "Game2Go" stay whole.
    if (i > 0 && c >= 'A' && c <= 'Z' && gameName[i - 1] >= 'a' && gameName[i - 1] <= 'z') out += ' ';
    out += c;
  }
  return out;
}

void TuvoCadeBtn::RefreshGameButtonData() {
  if (!gameTag) return;
  gameTag->gameObject()->SetActive(!data.isInstalled);
  // Tags 0 and -1 keep the badge visible with the look it already has. Stopping here also keeps
  // negative tags away from the cast to size_t below.
  if (data.isInstalled || data.Tag <= 0) return;
  ZTuvoCade* panel = ZTuvoCade::Instance();
  if (!panel) return;
  const auto& styles = panel->m_TagProperties;
  // With four styles, tags 1 to 3 are usable; tag 4 logs the warning and leaves the badge shown
  // but not restyled.
  if (static_cast<size_t>(data.Tag) >= styles.size()) {
    rv::log::Warn("sibling games: {} has tag {}, but there are only {} badge styles", data.GameName, data.Tag,
                  styles.size());
    return;
  }
  gameTag->Initialize(styles[static_cast<size_t>(data.Tag)]);
}

void TuvoCadeBtn::ButtonPressed() {
  if (ZTuvoCade* panel = ZTuvoCade::Instance()) panel->LoadApp(data.BundleId);
}
