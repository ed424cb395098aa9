#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace rv {
struct AudioClip;
class GameObject;
class Text;
}  // namespace rv

class CoinWallet;

/// The coin counters and the progress bar of the play screen. Both counters read
/// "balance/price" and the suffix ("12/50"); the bar's x scale is how far the balance is
/// towards the next price, coloured by whether it is reached, and it shows a gain or a
/// payment for a moment in colours of its own. Reads the wallet it is made with (which must
/// outlive it). Owned by the coin purse; the game scene names its fields m_objectFullBar,
/// m_textHit, m_textHit2, m_stringSuffix, m_colorFullBarYellow, m_colorFullBarGain,
/// m_colorFullBarFull, m_colorCOinYellow, m_audioCoin, m_audioAddCoinGain and
/// m_audioAddCoinFull. The
/// objects, texts and clips are scene data, not owned; any may be missing.
class CoinBar {
 public:
  static constexpr float kHeightScale = 5.38f;  ///< the bar's fixed y scale
  static constexpr int32_t kBigGain = 6;        ///< coins from which a gain animates the bar
  static constexpr float kGrowSeconds = 0.6f;   ///< the bar's growth on a big gain
  static constexpr float kGainSeconds = 0.2f;   ///< the gain colour stays this long on small gains

  rv::GameObject* bar = nullptr;  ///< carries the bar's Image
  rv::Text* counter = nullptr;    ///< redrawn after every change of balance or price
  rv::Text* counter2 = nullptr;   ///< redrawn only when asked for both
  std::string suffix;             ///< appended to the counters (empty by default)
  rv::Color filling = rv::Color::Hex(0xffc928);  ///< below the price
  rv::Color gain = rv::Color::Hex(0x7cf25a);     ///< just after coins were added
  rv::Color full = rv::Color::Hex(0xff7a1a);     ///< the price is reached
  rv::Color spent = rv::Color::Hex(0xfff07a);    ///< just after a payment
  const rv::AudioClip* coinClip = nullptr;       ///< every change of the balance (Chime)
  const rv::AudioClip* gainClip = nullptr;       ///< while a big gain grows the bar
  const rv::AudioClip* fullClip = nullptr;       ///< when it has grown

  explicit CoinBar(const CoinWallet& wallet) : wallet_(wallet) {}
  CoinBar(const CoinBar&) = delete;
  CoinBar& operator=(const CoinBar&) = delete;

  /// Redraws the first counter, and the second with `both`.
  void ShowCount(bool both) const;
  /// Plays the coin clip.
  void Chime() const;
  /// Sets the bar's length at once.
  void SetLength() const;
  void SetColor(rv::Color c) const;
  /// The filling or the full colour, by the balance against the price.
  void ColorByBalance() const;
  /// `amount` coins were added: from kBigGain on the bar grows over kGrowSeconds (the gain
  /// clip meanwhile, the full clip after); below it the bar is set at once. Either way it
  /// shows the gain colour, then the colour of the balance. The pending steps are tweens on
  /// the bar object, which outlive no bar.
  void ShowGain(int32_t amount);
  /// A payment: the bar's new length in the payment colour.
  void ShowPayment() const;

 private:
  const CoinWallet& wallet_;
};
