/*
 * Picks a promotion at random, prepares its clip behind the hidden panel and runs the button's
 * blink. LoadCrossPromoData fills the list, then LoadCrossPromo removes the retired entries and
 * starts a display; hiding the panel or pressing its button starts the next one. Preparing ends in
 * AttachDisplay, either at once or from Update after a wait. Update must keep running for both the
 * wait and the blink.
 */
#include "services/ZCrossPromo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/interfaces/AddressOpener.h"
#include "platform/overlays/VideoPlayer.h"
#include "services/CrossPromoRecords.h"
#include "services/PromoMedia.h"

void ZCrossPromo::LoadCrossPromo() {
  if (objCrossPromoGroup) objCrossPromoGroup->SetActive(false);
  const rv::PrefStore& prefs = engine().prefs();
  // Runs from the last entry to the first, so erasing one shifts only entries already visited.
  for (size_t i = listOfCrossPromos.size(); i-- > 0;)
    if (prefs.HasKey(listOfCrossPromos[i].name)) listOfCrossPromos.erase(listOfCrossPromos.begin() + i);
  // Whatever ran for the last pick stops, even when nothing is left to prepare.
  attachPending_ = false;
  attached_ = false;
  blinking_ = false;
  if (listOfCrossPromos.empty()) return;
  PrepareDisplay();
  blinking_ = true;
  blinkSub_ = false;
  blinkAt_ = engine().time().time + kBlinkStep;
  if (buttonUI) buttonUI->color = curCrossPromo.mainColor;
}

void ZCrossPromo::EnsureMedia() {
  bool same = media_.size() == listOfCrossPromos.size();
  // Names are compared position by position, because media_ and the list are read with the same
  // index. When they match, the cached media stays, even if other media has since been registered
  // under those names.
  for (size_t i = 0; same && i < media_.size(); ++i) same = media_[i].name == listOfCrossPromos[i].name;
  if (same) return;
  media_.clear();
  for (const CrossPromoData& d : listOfCrossPromos)
    media_.push_back(
        {d.name, PromoMedia::Clip("CrossPromo/Videos/" + d.name), PromoMedia::Icon("CrossPromo/Icons/" + d.name)});
}

void ZCrossPromo::PrepareDisplay() {
  EnsureMedia();
  // The list must not be empty, which LoadCrossPromo has checked, and the result must stay below
  // its size, as it indexes the list directly.
  current_ = static_cast<size_t>(engine().random().Range(0, static_cast<int>(listOfCrossPromos.size())));
  // A copy, so the displayed promotion stays valid when its entry is later erased from the list.
  curCrossPromo = listOfCrossPromos[current_];
  if (textTitle) textTitle->text = curCrossPromo.title;
  if (textDescription) textDescription->text = curCrossPromo.description;
  if (buttonUI) buttonUI->color = curCrossPromo.mainColor;
  // Without a player there is nothing to wait for, so the icon is set straight away.
  if (!videoPlayer) {
    AttachDisplay();
    return;
  }
  videoPlayer->SetClip(media_[current_].clip);
  videoPlayer->Prepare();
  // A clip that is not ready gets one second, once; then it is attached ready or not.
  if (videoPlayer->isPrepared()) {
    AttachDisplay();
  } else {
    attachPending_ = true;
    // Prepared at 20.0 s, a slow clip is attached in the first update at or after 21.0 s.
    attachAt_ = engine().time().time + kPrepareWait;
  }
}

void ZCrossPromo::AttachDisplay() {
  if (videoPlayer) videoPlayer->SetOutput(rawImage);
  if (gameIcon) gameIcon->sprite = current_ < media_.size() ? media_[current_].icon : std::nullopt;
  attached_ = true;
  // Playback starts when the panel shows: a hidden panel plays nothing (and the player, who
  // may be holding a shot while it is prepared, pays nothing for it).
  if (videoPlayer && (!objCrossPromoGroup || objCrossPromoGroup->activeInHierarchy())) videoPlayer->Play();
}

void ZCrossPromo::Update() {
  const double now = engine().time().time;
  if (attachPending_ && now >= attachAt_) {
    attachPending_ = false;
    AttachDisplay();
  }
  if (!blinking_ || now < blinkAt_) return;
  // The next change is counted from now, not from the missed due time: due at 10.0 but reached at
  // 10.3, the next comes at 10.8. A long frame therefore gives one change, not several.
  blinkAt_ = now + kBlinkStep;
  blinkSub_ = !blinkSub_;
  if (buttonUI) buttonUI->color = blinkSub_ ? curCrossPromo.subColor : curCrossPromo.mainColor;
}

void ZCrossPromo::ShowCrossPromo(bool p_showButton) {
  if (p_showButton) {
    if (objCrossPromoGroup) objCrossPromoGroup->SetActive(true);
    // Covers a clip attached while the panel was hidden. If it is still waiting, AttachDisplay
    // starts playback later, once the panel is active.
    if (attached_ && videoPlayer && !videoPlayer->isPlaying()) videoPlayer->Play();
    return;
  }
  if (objCrossPromoGroup) objCrossPromoGroup->SetActive(false);
  LoadCrossPromo();
}

void ZCrossPromo::Button_CallBack() {
  rv::log::Debug("CB: {}", curCrossPromo.name);
  // LoadCrossPromo looks for this key and drops the entry. It is written and flushed before the
  // store link takes the player out of the game.
  engine().prefs().SetInt(curCrossPromo.name, 1);
  engine().prefs().Flush();
  // The link must be opened before the panel is hidden, since hiding prepares the next promotion
  // and overwrites curCrossPromo.
  rv::platform::AddressOpener::Get().Open(curCrossPromo.androidLink);
  ShowCrossPromo(false);
  LoadCrossPromo();
}

void ZCrossPromo::LoadCrossPromoData() {
  std::vector<std::string> errors;
  // The new list still includes retired promotions; they go at the next LoadCrossPromo.
  listOfCrossPromos = CrossPromoRecords::LoadAll(engine().resources(), &errors);
  for (const std::string& e : errors) rv::log::Error("{}", e);
}
