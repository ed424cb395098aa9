/*
 * Draws the wallet's balance, price and fill on the counters and the bar. Values are read from the
 * wallet at each call, so the wallet has to change before these methods run. A gain shows in two
 * steps: the gain colour at once, then a callback tied to the bar picks the colour from the
 * balance at that later moment.
 */
#include "shell/CoinBar.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ZAudioMgr.h"
#include "shell/CoinWallet.h"

namespace {
void PlayClip(const rv::AudioClip* clip) {
  if (!clip) return;
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(clip);
}
}  // namespace

void CoinBar::ShowCount(bool both) const {
  const std::string s = std::to_string(wallet_.balance) + "/" + std::to_string(wallet_.Price()) + suffix;
  if (counter) counter->text = s;
  if (both && counter2) counter2->text = s;
}

void CoinBar::Chime() const { PlayClip(coinClip); }

void CoinBar::SetLength() const {
  if (!bar) return;
  // A balance of 12 against a price of 50 gives an x scale of 0.24; Fill caps it at 1.
  bar->transform().SetLocalScale({wallet_.Fill(), kHeightScale, 1.f});
}

void CoinBar::SetColor(rv::Color c) const {
  if (!bar) return;
  if (auto* img = bar->GetComponent<rv::Image>()) img->color = c;
}

void CoinBar::ColorByBalance() const { SetColor(wallet_.CanAfford(wallet_.Price()) ? full : filling); }

void CoinBar::ShowGain(int32_t amount) {
  if (!bar) return;
  rv::TweenSystem& tweens = bar->engine().tweens();
  // A gain of 6 grows the bar over 0.6 s; a gain of 5 sets it at once and recolours it after 0.2
  // s.
  if (amount >= kBigGain) {
    tweens.Scale(bar, {wallet_.Fill(), kHeightScale, 1.f}, kGrowSeconds)
        .SetEase(rv::Ease::InCubic)
        .SetOnComplete([this] {
          PlayClip(fullClip);
          ColorByBalance();
        });
    PlayClip(gainClip);
    SetColor(gain);
  } else {
    SetLength();
    SetColor(gain);
    // A plain delayed call on the bar: transitions of the scene do not cancel it.
    tweens.DelayedCall(kGainSeconds, [this] { ColorByBalance(); }, bar);
  }
}

void CoinBar::ShowPayment() const {
  SetLength();
  SetColor(spent);
}
