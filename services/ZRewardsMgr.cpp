/*
 * Decides which reward offer to show, shows it and pays for it. Start loads one countdown per
 * offer from its record and Update runs them down; an offer is due at zero or below.
 * ShowRewardSuccess and ShowReward pick a due offer, restart timers and call ShowOffer, which sets
 * m_currentRewardType and m_currentRewardValue. ActionButton acts on that type, and coins arrive
 * through GrantNow: at once, after a finished video, or when focus changes after a page was
 * opened. Completed social offers are remembered in the preference store.
 */
#include "services/ZRewardsMgr.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZGameMgr.h"
#include "platform/interfaces/VideoAdsService.h"
#include "services/GameLink.h"
#include "services/ZAnalytics.h"
#include "services/ZCrossPromo.h"
#include "services/ZFollowUsMgr.h"
#include "services/ZRateUsMgr.h"

namespace keys = rv::game::keys;

// A social offer: its record, its timer, the key that remembers its completion, the page it
// opens and the event its completion reports.
struct ZRewardsMgr::Offer {
  REWARD_TYPES type;
  // Pointers to members rather than to objects, so one static table serves any instance:
  // this->*o.record and this->*o.timer reach the fields of the manager in use.
  ZRewardData ZRewardsMgr::*record;
  float ZRewardsMgr::*timer;
  const char* completionKey;  // nullptr: never completed
  // Null for the video offer, which ActionButton starts through StartRewardedVideo.
  void (*open)();
  void (*reportCompletion)();
};

namespace {
constexpr const char* kDailyKey = keys::kRewardDaily;
constexpr const char* kVersionKey = keys::kUpdateVersion;

// Without a game manager this is 0, which withholds the rating offer: a stored 0 already satisfies
// the ">= UpdateNumber()" test.
int32_t UpdateNumber() { return ZGameMgr::instance ? ZGameMgr::instance->UPDATE_NUMBER : 0; }

// A video offer waits until the service has a video to play: offered earlier, a tap could
// only answer with the no-connection notice.
bool VideoReady() { return rv::platform::VideoAdsService::Get().IsReady(ZRewardsMgr::kRewardedPlacement); }
rv::PrefStore& Prefs() { return rv::Engine::Get().prefs(); }
ZAnalytics& Analytics() { return *ZAnalytics::Instance(); }

// Runs f on the follow-us manager, or skips it when there is none, so the table's entries need no
// null test of their own.
template <class F>
void WithFollowUs(F f) {
  if (ZFollowUsMgr* m = ZFollowUsMgr::Instance()) f(*m);
}
}  // namespace

// The table's order is the priority, since FirstDueSuccessOffer returns the first match. It is
// built on the first call and shared afterwards. The index is not checked and must lie in
// 0..kSuccessOffers - 1.
const ZRewardsMgr::Offer& ZRewardsMgr::SuccessOffer(int i) {
  static const Offer kOffers[kSuccessOffers] = {
      {REWARD_TYPES::RATEUS, &ZRewardsMgr::m_rewardRateUs, &ZRewardsMgr::m_currentRateUsTime, keys::kRewardRateUs,
       [] {
         if (ZRateUsMgr* m = ZRateUsMgr::Instance()) m->RateUs();
       },
       [] { Analytics().SendRateUsComplete(); }},
      {REWARD_TYPES::LIKEUS, &ZRewardsMgr::m_rewardLikeUs, &ZRewardsMgr::m_currentLikeUsTime, keys::kRewardLikeUs,
       [] { WithFollowUs([](ZFollowUsMgr& m) { m.LikeUs(); }); }, [] { Analytics().SendLikeUsComplete(); }},
      {REWARD_TYPES::SUBSCRIBE, &ZRewardsMgr::m_rewardSubscribe, &ZRewardsMgr::m_currentSubscribeTime,
       keys::kRewardSubscribe, [] { WithFollowUs([](ZFollowUsMgr& m) { m.Subscribe(); }); },
       [] { Analytics().SendSubscribeComplete(); }},
      {REWARD_TYPES::FOLLOW_TWITCH, &ZRewardsMgr::m_rewardFollowTwitch, &ZRewardsMgr::m_currentFollowTwitchTime,
       keys::kRewardFollowTwitch, [] { WithFollowUs([](ZFollowUsMgr& m) { m.FollowTwitch(); }); },
       [] { Analytics().SendFollowTwitchComplete(); }},
      {REWARD_TYPES::FOLLOW_INSTAGRAM, &ZRewardsMgr::m_rewardFollowInstagram,
       &ZRewardsMgr::m_currentFollowInstagramTime, keys::kRewardFollowInstagram,
       [] { WithFollowUs([](ZFollowUsMgr& m) { m.FollowInstagram(); }); },
       [] { Analytics().SendFollowInstagramComplete(); }},
      {REWARD_TYPES::MOREGAMES, &ZRewardsMgr::m_rewardMoreGames, &ZRewardsMgr::m_currentMoreGamesTime,
       keys::kRewardMoreGames, [] { WithFollowUs([](ZFollowUsMgr& m) { m.MoreGames(); }); },
       [] { Analytics().SendMoreGamesComplete(); }},
      {REWARD_TYPES::FOLLOWUS, &ZRewardsMgr::m_rewardFollowUs, &ZRewardsMgr::m_currentFollowUsTime, keys::kRewardFollowUs,
       [] { WithFollowUs([](ZFollowUsMgr& m) { m.FollowUs(); }); }, [] { Analytics().SendFollowUsComplete(); }},
      {REWARD_TYPES::WATCHVIDEO, &ZRewardsMgr::m_rewardWatchVideo, &ZRewardsMgr::m_currentIncentifiedAdsTime,
       nullptr, nullptr, nullptr},
  };
  return kOffers[i];
}

// ---- lifecycle ---------------------------------------------------------------------------

void ZRewardsMgr::Awake() { instance = this; }

void ZRewardsMgr::OnDestroy() {
  // Clears the pointer only if it still refers to this object, so destroying a replaced manager
  // does not disconnect its successor.
  if (instance == this) instance = nullptr;
}

void ZRewardsMgr::Start() {
  instance = this;
  rv::PrefStore& prefs = Prefs();
  // Gives each completion key a stored 0, meaning not completed. Existing values are kept; the
  // video offer has no key and is skipped.
  for (int i = 0; i < kSuccessOffers; ++i)
    if (const char* key = SuccessOffer(i).completionKey; key && !prefs.HasKey(key)) prefs.SetInt(key, 0);
  if (!prefs.HasKey(kVersionKey)) {
    // Players who rated or visited the games page under an older version are asked again.
    prefs.SetInt(kVersionKey, 1);
    prefs.SetInt(keys::kRewardRateUs, 0);
    prefs.SetInt(keys::kRewardMoreGames, 0);
  }
  // Written only when missing, so later launches keep the first stored time. It is then read back
  // through ParseDate, which gives new and old players the same path; text that does not parse
  // leaves m_loadedDate as it was.
  if (!prefs.HasKey(kDailyKey)) prefs.SetString(kDailyKey, FormatDate(std::time(nullptr)));
  const std::string stored = prefs.GetString(kDailyKey);
  if (std::optional<std::time_t> loaded = ParseDate(stored)) {
    m_loadedDate = *loaded;
    rv::log::Debug("LoadedTime: {}", stored);
  }
  auto initial = [](const ZRewardData& r) { return static_cast<float>(r.timeInitial); };
  m_currentIncentifiedAdsTime = initial(m_rewardWatchVideo);
  m_currentRateUsTime = initial(m_rewardRateUs);
  m_currentLikeUsTime = initial(m_rewardLikeUs);
  m_currentMoreGamesTime = initial(m_rewardMoreGames);
  m_currentFollowUsTime = initial(m_rewardFollowUs);
  m_currentSubscribeTime = initial(m_rewardSubscribe);
  m_currentFollowTwitchTime = initial(m_rewardFollowTwitch);
  m_currentFollowInstagramTime = initial(m_rewardFollowInstagram);
  m_currentShareTime = initial(m_rewardShare);
  m_currentLeaderboardTime = initial(m_rewardLeaderboard);
  m_currentShopTime = initial(m_rewardShop);
  m_currentChangeModeTime = initial(m_rewardChangeMode);
  // The free-coins countdown takes its times from the daily record, here and in ShowRewardSuccess.
  m_currentFreeCoinsTime = initial(m_rewardDaily);
  m_currentCrossPromoTime = initial(m_rewardCrossPromo);
  m_startInterrupt = false;
  if (ZCrossPromo* promo = ZCrossPromo::Instance()) promo->LoadCrossPromo();
}

// The timers are not clamped, so an offer that falls due stays due until something restarts its
// timer. A record left at kNever does not count down at all: floats near 1,000,000,000 are 64
// apart, so subtracting a frame's fraction of a second rounds back to the same value.
void ZRewardsMgr::Update() {
  const float dt = engine().time().deltaTime;
  // Named one by one rather than looped over pointers, so the compiler counts the neighbouring
  // fields down together.
  m_currentIncentifiedAdsTime -= dt;
  m_currentRateUsTime -= dt;
  m_currentLikeUsTime -= dt;
  m_currentMoreGamesTime -= dt;
  m_currentFollowUsTime -= dt;
  m_currentSubscribeTime -= dt;
  m_currentFollowTwitchTime -= dt;
  m_currentFollowInstagramTime -= dt;
  m_currentShareTime -= dt;
  m_currentLeaderboardTime -= dt;
  m_currentShopTime -= dt;
  m_currentChangeModeTime -= dt;
  m_currentFreeCoinsTime -= dt;
  m_currentCrossPromoTime -= dt;
}

// ---- choosing an offer ---------------------------------------------------------------------

bool ZRewardsMgr::CrossPromoDue() const {
  // The timer is tested first, so the promo is asked only once its time has come.
  if (m_currentCrossPromoTime > 0.f) return false;
  ZCrossPromo* promo = ZCrossPromo::Instance();
  return promo && promo->CanShowCrossPromo();
}

// Returns the first offer in table order whose timer has run out and whose own condition holds, or
// nullptr. It changes nothing, so WillShowRewardSuccess can ask the same question ahead of
// ShowRewardSuccess.
const ZRewardsMgr::Offer* ZRewardsMgr::FirstDueSuccessOffer() const {
  const rv::PrefStore& prefs = Prefs();
  for (int i = 0; i < kSuccessOffers; ++i) {
    const Offer& o = SuccessOffer(i);
    if (this->*o.timer > 0.f) continue;
    if (o.type == REWARD_TYPES::WATCHVIDEO) {
      if (!VideoReady()) continue;
    } else if (o.type == REWARD_TYPES::RATEUS) {
      // Rating is tied to the update number rather than done once for good: with 3 stored, update
      // 3 skips the offer and update 4 brings it back.
      if (prefs.GetInt(o.completionKey) >= UpdateNumber()) continue;
    } else if (o.completionKey && prefs.GetInt(o.completionKey) > 0) {
      continue;
    }
    return &o;
  }
  return nullptr;
}

bool ZRewardsMgr::WillShowRewardSuccess() const { return CrossPromoDue() || FirstDueSuccessOffer(); }

// A due cross promotion comes before the table's offers. It restarts only its own timer and has
// its own display, so neither ShowOffer nor Pulse runs for it.
void ZRewardsMgr::ShowRewardSuccess() {
  if (CrossPromoDue()) {
    m_currentCrossPromoTime = static_cast<float>(m_rewardCrossPromo.timeReccuring);
    // The instance needs no test here, because CrossPromoDue has just returned true and does so
    // only when one exists.
    ZCrossPromo::Instance()->ShowCrossPromo(true);
    m_currentRewardType = REWARD_TYPES::CROSS_PROMO;
    return;
  }
  const Offer* chosen = FirstDueSuccessOffer();
  if (!chosen) return;
  // Showing one offer restarts the timers of all of them, so the others that were due do not
  // follow straight after it.
  for (int i = 0; i < kSuccessOffers; ++i) {
    const Offer& o = SuccessOffer(i);
    this->*o.timer = static_cast<float>((this->*o.record).timeReccuring);
  }
  m_currentFreeCoinsTime = static_cast<float>(m_rewardDaily.timeReccuring);
  // Must come after the loop, which would otherwise overwrite the bonus. With a timeReccuring of
  // 300 the chosen offer restarts at 300 + kTimerBonus, the others at their plain values.
  this->*chosen->timer = static_cast<float>((this->*chosen->record).timeReccuring + kTimerBonus);
  ShowOffer(this->*chosen->record, chosen->type);
  Pulse();
}

// Tries video, leaderboard and mode change in that order and shows at most one. Only the chosen
// timer restarts, so another due offer can appear on the next call. A due video that is not ready
// gives way to the next branch.
void ZRewardsMgr::ShowReward() {
  if (m_currentIncentifiedAdsTime <= 0.f && VideoReady()) {
    m_currentIncentifiedAdsTime = static_cast<float>(m_rewardWatchVideo.timeReccuring + kTimerBonus);
    ShowOffer(m_rewardWatchVideo, REWARD_TYPES::WATCHVIDEO);
  } else if (m_currentLeaderboardTime <= 0.f) {
    m_currentLeaderboardTime = static_cast<float>(m_rewardLeaderboard.timeReccuring);
    ShowOffer(m_rewardLeaderboard, REWARD_TYPES::LEADERBOARD);
  } else if (m_currentChangeModeTime <= 0.f) {
    m_currentChangeModeTime = static_cast<float>(m_rewardChangeMode.timeReccuring);
    ShowOffer(m_rewardChangeMode, REWARD_TYPES::CHANGEMODE);
  } else {
    return;
  }
  Pulse();
}

bool ZRewardsMgr::WillShowReward() const {
  return m_currentIncentifiedAdsTime <= 0.f || m_currentFreeCoinsTime <= 0.f || m_currentLeaderboardTime <= 0.f ||
         m_currentChangeModeTime <= 0.f;
}

// Ignores the timer and any stored completion, and leaves the timer running as it was.
void ZRewardsMgr::ForcedShowRewardSuccess() {
  ShowOffer(m_rewardFollowInstagram, REWARD_TYPES::FOLLOW_INSTAGRAM);
  Pulse();
}

// With force the button comes up even while the timer is running, and the timer restarts in either
// case.
void ZRewardsMgr::ShowShopButton(bool force) {
  if (m_currentShopTime > 0.f && !force) return;
  m_currentShopTime = static_cast<float>(m_rewardShop.timeReccuring);
  m_currentRewardType = REWARD_TYPES::SHOP;
  // Passing gameObject() ties the delayed call to this object. The game is looked up when the
  // delay ends, not when it starts, because it may have gone or entered the shop in between.
  engine().tweens().DelayedCall(kShopUnlockDelay, [this] {
    GameLink* game = GameLink::Current();
    if (!game || game->IsInShop()) return;
    PlayButton();
    game->UnlockNewItem();
  }, gameObject());
}

// ---- showing ---------------------------------------------------------------------------------

void ZRewardsMgr::ShowOffer(const ZRewardData& data, REWARD_TYPES type) {
  // The panel has to be active before TintCycle starts further down, because the cycle ends as
  // soon as it finds the panel inactive.
  if (m_objectButtons) m_objectButtons->SetActive(true);
  if (m_imageIcon) m_imageIcon->sprite = data.icon;
  if (m_imageButton) m_imageButton->color = data.baseColor;
  const bool hasValue = data.rewardValue > 0;
  // With a rewardValue of 50 the main text is "EARN +50" and the second line carries the name.
  // With 0 the name moves to the main text and the second line gets the fixed phrase.
  if (m_text) m_text->text = hasValue ? "EARN +" + std::to_string(data.rewardValue) : data.displayName;
  if (m_textDisplay) m_textDisplay->text = hasValue ? data.displayName : "ITS AWESOME";
  m_colorBase = data.baseColor;
  m_colorHighlight = data.highlightColor;
  m_currentRewardData = data;
  m_currentRewardType = type;

  // Switches on the record's own type, not on the type argument, so the record decides the amount
  // while the argument decides what a press does.
  switch (data.types) {
    case REWARD_TYPES::FREECOINS: {
      const int r = engine().random().Range(5, 25);
      // Rounds the draw up to a multiple of 5, with 10 as the least: 7 gives 10, 13 gives 15 and
      // 21 gives 25.
      m_currentRewardValue = r <= 10 ? 10 : r <= 15 ? 15 : r <= 20 ? 20 : 25;
      if (m_text) m_text->text = "EARN +" + std::to_string(m_currentRewardValue);
      break;
    }
    case REWARD_TYPES::WATCHVIDEO:
      // The fixed amount replaces the record's rewardValue, and the text set above is rewritten to
      // match what will be paid.
      m_currentRewardValue = kWatchVideoCoins;
      if (m_text) m_text->text = "EARN +" + std::to_string(kWatchVideoCoins);
      break;
    default: m_currentRewardValue = data.rewardValue; break;
  }
  // A new offer replaces the tint cycle of the one before.
  StartSequence(TintCycle(++tintCycle_));
}

// Alternates the button between its two colours, base first. Each run keeps the number it was
// started with; a newer offer raises tintCycle_, so an older run stops at its next wake-up and two
// cycles do not fight over the colour.
rv::Sequence ZRewardsMgr::TintCycle(uint32_t cycle) {
  for (bool highlight = false;; highlight = !highlight) {
    if (cycle != tintCycle_ || !m_objectButtons || !m_objectButtons->activeSelf()) co_return;
    if (m_imageButton) m_imageButton->color = highlight ? m_colorHighlight : m_colorBase;
    co_await rv::WaitSeconds{kTintStep};
  }
}

void ZRewardsMgr::Pulse() {
  if (!m_objectButtons) return;
  rv::TweenSystem& tweens = engine().tweens();
  // Cancelling first and then setting the scale gives each pulse the same start, even when the
  // previous one was cut off halfway.
  tweens.CancelAll(m_objectButtons);
  m_objectButtons->transform().SetLocalScale({kPulseFrom, kPulseFrom, kPulseFrom});
  tweens.ScaleUniform(m_objectButtons, kPulseTo, kPulseSeconds).SetEase(rv::Ease::InOutCubic).SetLoopPingPong(2);
}

// ---- the press ---------------------------------------------------------------------------------

void ZRewardsMgr::CloseOffer() {
  if (!m_objectButtons) return;
  engine().tweens().CancelAll(m_objectButtons);
  // Hiding the panel also ends the tint cycle, which checks activeSelf each time it wakes.
  m_objectButtons->SetActive(false);
  PlayButton();
}

// Hides the offer and any cross promotion first, then acts on m_currentRewardType. Opening a page
// pays nothing yet: that branch only arms m_startInterrupt, and OnApplicationFocus settles the
// reward.
void ZRewardsMgr::ActionButton() {
  rv::log::Debug("ActionButton");
  if (m_objectButtons) m_objectButtons->SetActive(false);
  if (ZCrossPromo* promo = ZCrossPromo::Instance()) promo->ShowCrossPromo(false);
  PlayButton();
  switch (m_currentRewardType) {
    case REWARD_TYPES::SHOP:
      if (m_objectShop) m_objectShop->SetActive(true);
      if (GameLink* game = GameLink::Current()) game->SetupShop();
      Analytics().SendShopComplete();
      break;
    case REWARD_TYPES::SHARE:
      WithFollowUs([](ZFollowUsMgr& m) { m.Share(); });
      Analytics().SendShareComplete();
      break;
    case REWARD_TYPES::WATCHVIDEO: StartRewardedVideo(); break;
    case REWARD_TYPES::LEADERBOARD:
      if (ZGameMgr::instance && ZGameMgr::instance->isOnline) {
        if (GameLink* game = GameLink::Current()) game->OpenLeaderboard();
      } else {
        ShowNoInternet();
      }
      break;
    case REWARD_TYPES::CHANGEMODE:
      if (GameLink* game = GameLink::Current()) game->ChangeMode(false);
      break;
    case REWARD_TYPES::FREECOINS: GrantNow(); break;
    case REWARD_TYPES::RATEUS:
    case REWARD_TYPES::MOREGAMES:
    case REWARD_TYPES::LIKEUS:
    case REWARD_TYPES::FOLLOWUS:
    case REWARD_TYPES::FOLLOW_TWITCH:
    case REWARD_TYPES::FOLLOW_INSTAGRAM:
    case REWARD_TYPES::SUBSCRIBE:
      // Finds the page by type instead of by position, so reordering the table changes the
      // priority but not what a press opens.
      for (int i = 0; i < kSuccessOffers; ++i)
        if (SuccessOffer(i).type == m_currentRewardType && SuccessOffer(i).open) SuccessOffer(i).open();
      // Records that a page visit is pending. Without it OnApplicationFocus returns early, with no
      // coins and no stored completion.
      m_startInterrupt = true;
      if (ZGameMgr::instance) ZGameMgr::instance->m_startInterrupt = true;
      break;
    case REWARD_TYPES::DAILYREWARD:
    case REWARD_TYPES::CROSS_PROMO: break;
  }
}

void ZRewardsMgr::ShowShop() {
  if (m_objectShop) m_objectShop->SetActive(true);
}

// Settles a pending page visit. The flag's value is ignored, and any focus change does nothing
// unless m_startInterrupt is set; clearing it keeps later changes from paying again.
void ZRewardsMgr::OnApplicationFocus(bool) {
  rv::log::Debug("OnApplicationFocus");
  if (!m_startInterrupt) return;
  if (m_currentRewardValue > 0) GrantReward();
  m_startInterrupt = false;
  for (int i = 0; i < kSuccessOffers; ++i) {
    const Offer& o = SuccessOffer(i);
    if (o.type != m_currentRewardType || !o.completionKey) continue;
    // Kept even when the coins were refused for want of a connection.
    Prefs().SetInt(o.completionKey, UpdateNumber());
    // Writes the completion out at once instead of leaving it for a later save.
    Prefs().Flush();
    if (o.reportCompletion) o.reportCompletion();
  }
}

void ZRewardsMgr::StartRewardedVideo() {
  rv::platform::VideoAdsService& video = rv::platform::VideoAdsService::Get();
  // Tested again at the press, since readiness may have changed while the offer was on screen.
  if (!video.IsReady(kRewardedPlacement)) {
    ShowNoInternet();
    return;
  }
  video.Show(kRewardedPlacement, [](rv::platform::ShowResult r) {
    // Only a video watched to the end pays. The callback captures nothing and looks the manager up
    // again, because it may have been destroyed while the video played.
    if (r != rv::platform::ShowResult::Finished || !ZRewardsMgr::instance) return;
    ZRewardsMgr::instance->GrantReward();
    Analytics().SendEarnComplete();
  });
}

// Pays only while online; otherwise the notice appears and the coins are not kept for later. The
// payment waits kGrantDelay, and GrantNow reads the amount and type when that delay ends.
void ZRewardsMgr::GrantReward() {
  if (!ZGameMgr::instance || !ZGameMgr::instance->isOnline) {
    ShowNoInternet();
    return;
  }
  engine().tweens().DelayedCall(kGrantDelay, [this] { GrantNow(); }, gameObject());
}

void ZRewardsMgr::GrantNow() {
  const int32_t amount = m_currentRewardValue;
  // The event name joins "reward" and the type's name, for example "rewardWATCHVIDEO".
  Analytics().SendEarnCoinsEvent(std::string("reward") + RewardTypeName(m_currentRewardType), amount);
  if (GameLink* game = GameLink::Current()) game->AddCoins(amount, false);
  if (m_objectGetCash) m_objectGetCash->SetActive(true);
  if (m_textEarned) m_textEarned->text = "+" + std::to_string(amount);
  PlayButton();
  // The coins are already added by this point; a missing popup only skips the animation.
  if (!m_objectGetCash) return;
  rv::TweenSystem& tweens = engine().tweens();
  // A pulse still running is cut short; the next one starts from the popup's own size.
  if (!cashRestScale_) cashRestScale_ = m_objectGetCash->transform().localScale();
  tweens.CancelAll(m_objectGetCash);
  m_objectGetCash->transform().SetLocalScale(*cashRestScale_);
  // The target is measured from the stored rest size, not the current one, so repeated grants do
  // not make the popup grow step by step.
  const rv::Vec3 to = *cashRestScale_ + rv::Vec3{kCashPulseGrowth, kCashPulseGrowth, kCashPulseGrowth};
  tweens.Scale(m_objectGetCash, to, kPulseSeconds).SetEase(rv::Ease::InOutCubic).SetLoopPingPong(2);
}

// ---- helpers -----------------------------------------------------------------------------------

void ZRewardsMgr::PlayButton() const {
  if (!m_audioButton) return;
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(m_audioButton);
}

void ZRewardsMgr::ShowNoInternet() const {
  if (GameLink* game = GameLink::Current()) game->ShowNoInternet();
}

// Refreshes m_currentDate, then returns only the minutes part of the time left until 24 hours
// after m_loadedDate. With 5,430 s left that is 90 whole minutes, and 90 % 60 gives 30.
int32_t ZRewardsMgr::GetTimeDifference() {
  m_currentDate = std::time(nullptr);
  constexpr std::time_t kDay = 24 * 60 * 60;
  const auto span = static_cast<int64_t>(m_loadedDate + kDay - m_currentDate);
  return static_cast<int32_t>((span / 60) % 60);
}

// Writes the layout ParseDate reads, so the two formats must change together.
std::string ZRewardsMgr::FormatDate(std::time_t localTime) {
  return rv::wallclock::Format(localTime, "%Y-%m-%dT%H:%M:%S");
}

// Reads a local time in FormatDate's layout, or returns nothing if the text does not fit.
std::optional<std::time_t> ZRewardsMgr::ParseDate(std::string_view text) {
  std::tm tm{};
  int consumed = 0;
  const std::string s(text);
  // %n stores how many characters were read and is not counted in the result, so success is 6.
  // Comparing that length with the string's rejects trailing text.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                  &tm.tm_min, &tm.tm_sec, &consumed) != 6 ||
      consumed != static_cast<int>(s.size()))
    return std::nullopt;
  // Checked by hand because mktime would carry an excess over rather than refuse it, turning month
  // 13 into January of the next year. Second 60 is allowed for a leap second.
  if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
      tm.tm_sec > 60)
    return std::nullopt;
  // std::tm counts years from 1900 and months from 0, so year 2000 becomes 100 and month 3 becomes
  // 2. The -1 for tm_isdst lets mktime work out daylight saving itself.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return t;
}
