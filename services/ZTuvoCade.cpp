/*
 * Opens and closes the panel and keeps its game list in step with what is installed. Initialize is
 * the way in: its first call builds the parallel lists TuvoGameList and TuvoGameListBtn, later
 * calls only re-test the installed state. Entry i belongs to button i, and each StoreCheck relies
 * on that when it reports back, frames later, through ChangeGameValue. PanelTransitionSequence
 * clears m_isInteractable as a slide starts and sets it again once an opening is far enough along;
 * LoadApp and ButtonCallback ignore presses until then.
 */
#include "services/ZTuvoCade.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/PanelScene.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZGameMgr.h"
#include "platform/interfaces/AddressOpener.h"
#include "platform/interfaces/PackageManager.h"
#include "platform/interfaces/StoreLinks.h"
#include "platform/interfaces/WebClient.h"
#include "services/BundledGames.h"
#include "services/GameLink.h"
#include "services/TuvoCadeBtn.h"

// The flag keeps no bool of its own. It reads the scene object each time, so it cannot disagree
// with a direct SetPanelEnabled call.
ZTuvoCade::PanelFlag::operator bool() const { return owner_->IsPanelEnabled(); }

ZTuvoCade::PanelFlag& ZTuvoCade::PanelFlag::operator=(bool on) {
  owner_->SetPanelEnabled(on);
  return *this;
}

void ZTuvoCade::Awake() {
  SetRaycasterEnabled(false);
  SetPanelEnabled(false);
  m_isInteractable = false;
}

bool ZTuvoCade::IsPanelEnabled() const { return m_RaycastBlockerObj && m_RaycastBlockerObj->activeSelf(); }

void ZTuvoCade::SetPanelEnabled(bool on) {
  PanelScene::Show(m_objScreen, on);
  if (m_RaycastBlockerObj) m_RaycastBlockerObj->SetActive(on);
  if (GameRoot) GameRoot->SetActive(on);
}

void ZTuvoCade::SetRaycasterEnabled(bool on) {
  if (!m_GraphicRaycaster) return;
  m_GraphicRaycaster->blocksRaycasts = on;
  m_GraphicRaycaster->interactable = on;
}

void ZTuvoCade::PlayClip(const rv::AudioClip* clip) const {
  if (!clip) return;
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(clip);
}

// One file entry is taken off for the own game, which BuildList leaves out; the empty check keeps
// a missing file from giving -1. With 12 file entries and 2 bundled games the result is 12 - 1 + 2
// = 13.
int32_t ZTuvoCade::ListedGames() const {
  const int32_t fromFile = m_GamesJsonData.empty() ? 0 : static_cast<int32_t>(m_GamesJsonData.size()) - 1;
  return fromFile + m_bundledCount;
}

void ZTuvoCade::Initialize() {
  SetPanelEnabled(true);
  PlayClip(audioButton);
  if (!m_isInit) {
    BuildList();
    const GameLink* game = GameLink::Current();
    if (const std::optional<float> offset = game ? game->NotchOffset() : std::nullopt) {
      const float notch = *offset;
      if (m_TopBarRect) m_TopBarRect->SetAnchoredPosition(m_TopBarRect->anchoredPosition() - rv::Vec2{0, notch});
      if (m_GamesRegionRect) {
        // The region's upper-right corner moves to (0, -notch) from its anchors; the lower
        // left stays where it is.
        rv::RectTransform& r = *m_GamesRegionRect;
        // Anchored position minus size times pivot is the lower left corner. Example with pivot
        // (0.5, 0.5), position (0, 0), sizeDelta (0, -100) and notch 40: the corner is (0, 50),
        // the new size is (0, -40 - 50) = (0, -90), and the new position is (0, 50 - 45) = (0, 5).
        const rv::Vec2 lowerLeft = r.anchoredPosition() - rv::Vec2{r.sizeDelta.x * r.pivot.x, r.sizeDelta.y * r.pivot.y};
        const rv::Vec2 upperRight{0, -notch};
        r.sizeDelta = upperRight - lowerLeft;
        r.SetAnchoredPosition(lowerLeft + rv::Vec2{r.sizeDelta.x * r.pivot.x, r.sizeDelta.y * r.pivot.y});
      }
    }
    // Set once, so the notch shift above is not added again at the next opening.
    m_isInit = true;
  } else {
    RefreshInstalledGames();
  }
  // Presses may arrive from here on, but they have no effect until the slide below sets
  // m_isInteractable.
  SetRaycasterEnabled(true);
  if (m_ScrollRect) m_ScrollRect->SetVerticalNormalizedPosition(1.f);
  if (Text_totalGamesDownload) Text_totalGamesDownload->text = fmt::format("{}/{}", TotalAppsInstalled, ListedGames());
  if (FeaturedGame) {
    FeaturedGame->gameObject()->SetActive(m_hasFeatured);
    if (m_hasFeatured) FeaturedGame->Initialize(currentFeatured);
  }
  PanelTransitionSequence(true);
}

// Appends to the lists and adds to the counters without clearing them, so it must run once only;
// m_isInit in Initialize sees to that.
void ZTuvoCade::BuildList() {
  // The games that ship inside this one come first: installed, and opened in this window.
  for (const BundledGames::Game& g : BundledGames::All()) {
    TuvoGameList.push_back({g.bundleId, g.gameName, true, kBundledTag});
    ++TotalAppsInstalled;
    ++m_bundledCount;
  }
  const std::string file = std::string(TuvoCadeGameData::kResource) + ".json";
  std::optional<std::string> text = engine().resources().LoadText(TuvoCadeGameData::kResource);
  if (text) {
    TuvoCadeGameData::Result data = TuvoCadeGameData::Parse(*text, file);
    for (const std::string& e : data.errors) rv::log::Error("{}", e);
    m_GamesJsonData = std::move(data.entries);
  } else {
    rv::log::Error("{}: not found; the panel lists only the bundled games", file);
  }
  const std::string own = rv::platform::PackageManager::Get().OwnPackageName();
  std::vector<std::string_view> ids;
  // This filter and the one in the loop below must stay the same: installed holds one result per
  // id collected here, and next advances only for entries that pass.
  for (const TuvoCadeGameData::Entry& e : m_GamesJsonData)
    if (e.bundleId != own && !BundledGames::Find(e.bundleId)) ids.push_back(e.bundleId);
  const std::vector<bool> installed = AreAppsInstalled(ids);
  size_t next = 0;
  for (const TuvoCadeGameData::Entry& e : m_GamesJsonData) {
    if (e.bundleId == own || BundledGames::Find(e.bundleId)) continue;
    TuvocadeData d{e.bundleId, e.gameName, installed[next++], e.tag};
    if (d.isInstalled) ++TotalAppsInstalled;
    // The featured game stays out of the grid list but is already counted as installed above. If
    // several entries carry the featured tag, the last one wins.
    if (d.Tag != TuvocadeData::kFeaturedTag) {
      TuvoGameList.push_back(std::move(d));
    } else {
      currentFeatured = std::move(d);
      m_hasFeatured = true;
    }
  }
  for (const TuvocadeData& d : TuvoGameList) {
    rv::GameObject* copy = PrefabBtn ? engine().Instantiate(PrefabBtn) : nullptr;
    TuvoCadeBtn* btn = copy ? copy->GetComponent<TuvoCadeBtn>() : nullptr;
    if (!btn) {
      rv::log::Error("sibling games: the button template makes no TuvoCadeBtn; {} is not listed", d.GameName);
      if (copy) engine().Destroy(copy);
      continue;
    }
    copy->SetParent(GameListCanvas, false);
    copy->SetActive(true);
    btn->Initialize(d);
    TuvoGameListBtn.push_back(btn);
  }
  // Entries without a button are dropped, so indices match.
  if (TuvoGameListBtn.size() != TuvoGameList.size()) TuvoGameList.resize(TuvoGameListBtn.size());
  for (size_t i = 0; i < TuvoGameList.size(); ++i) {
    TuvoGameListBtn[i]->Initialize(TuvoGameList[i]);
    // Store checks start only after the lists have their final size, because each one keeps its
    // index across frames.
    if (!TuvoGameList[i].isInstalled) StartSequence(StoreCheck(TuvoGameList[i].BundleId, static_cast<int32_t>(i)));
  }
}

// The id is taken by value because the coroutine outlives the call that started it. Only a 404
// marks the game unavailable; every other response code, whatever its cause, counts as found.
rv::Sequence ZTuvoCade::StoreCheck(std::string bundleId, int32_t index) {
  std::optional<std::string> address = rv::platform::StoreLinks::DetailsPage(bundleId);
  if (!address) co_return;
  std::shared_ptr<const rv::platform::WebRequest> request =
      rv::platform::WebClient::Get().Get(*address, m_storeCheckTimeout);
  while (!request->isDone()) co_await rv::NextFrame{};
  rv::log::Debug("response: {}_{}_{}", request->responseCode(), request->url(), index);
  const int32_t tag = request->responseCode() == 404 ? TuvocadeData::kUnavailableTag : TuvocadeData::kFoundInStoreTag;
  ChangeGameValue(index, tag, bundleId);
}

void ZTuvoCade::ChangeGameValue(int32_t p_idx, int32_t p_tag, std::string_view) {
  if (p_idx < 0 || static_cast<size_t>(p_idx) >= TuvoGameList.size()) return;
  TuvoGameList[static_cast<size_t>(p_idx)].Tag = p_tag;
  TuvoGameListBtn[static_cast<size_t>(p_idx)]->Initialize(TuvoGameList[static_cast<size_t>(p_idx)]);
}

void ZTuvoCade::RefreshInstalledGames() {
  rv::log::Debug("Refresh!");
  std::vector<std::string_view> ids;
  for (const TuvocadeData& d : TuvoGameList) ids.push_back(d.BundleId);
  const std::vector<bool> installed = AreAppsInstalled(ids);
  for (size_t i = 0; i < TuvoGameList.size(); ++i) {
    TuvoGameList[i].isInstalled = installed[i];
    TuvoGameListBtn[i]->data.isInstalled = TuvoGameList[i].isInstalled;
    TuvoGameListBtn[i]->RefreshGameButtonData();
  }
  // The featured game is not in TuvoGameList, so it is tested apart. Initialize hands this updated
  // copy to its button afterwards.
  if (m_hasFeatured) currentFeatured.isInstalled = IsAppInstalled(currentFeatured.BundleId);
}

std::vector<bool> ZTuvoCade::AreAppsInstalled(const std::vector<std::string_view>& p_bundleIDs) {
  std::vector<bool> installed(p_bundleIDs.size(), false);
  try {
    std::vector<bool> found = rv::platform::PackageManager::Get().HasLaunchIntents(p_bundleIDs);
    // The answer is used only when it has one entry per id; otherwise, as after an exception,
    // every package counts as not installed. Callers can therefore index the result by their own
    // list.
    if (found.size() == p_bundleIDs.size()) installed = std::move(found);
  } catch (...) {
  }
  // Bundled games count as installed whatever the package manager answered, even if it threw.
  for (size_t i = 0; i < p_bundleIDs.size(); ++i)
    if (BundledGames::Find(p_bundleIDs[i])) installed[i] = true;
  return installed;
}

bool ZTuvoCade::IsAppInstalled(std::string_view p_bundleID) {
  if (BundledGames::Find(p_bundleID)) return true;
  try {
    return rv::platform::PackageManager::Get().HasLaunchIntent(p_bundleID);
  } catch (...) {
    return false;
  }
}

void ZTuvoCade::LoadApp(std::string_view p_bundleID) {
  if (!m_isInteractable) return;
  if (const BundledGames::Game* bundled = BundledGames::Find(p_bundleID)) {
    // Its screen replaces the title's in this window.
    if (ZGameMgr::instance) ZGameMgr::instance->ShowScene(bundled->screenName);
  } else {
    try {
      rv::platform::PackageManager& packages = rv::platform::PackageManager::Get();
      // An installed game is launched, otherwise its store link is opened; with neither, nothing
      // opens and the panel still closes below.
      if (packages.HasLaunchIntent(p_bundleID)) {
        packages.Launch(p_bundleID);
      } else if (std::optional<std::string> link = rv::platform::StoreLinks::MarketLink(p_bundleID)) {
        rv::platform::AddressOpener::Get().Open(*link);
      }
    } catch (...) {
      // The platform's failures never reach the player.
    }
  }
  SetRaycasterEnabled(false);
  SetPanelEnabled(false);
  if (TuvoBackground) TuvoBackground->SetActive(false);
}

void ZTuvoCade::ButtonCallback(int32_t _getIndex) {
  if (_getIndex != 0 || !m_isInteractable) return;
  if (TuvoBackground) TuvoBackground->SetActive(false);
  PlayClip(audioCloseBtn);
  PanelTransitionSequence(false);
}

void ZTuvoCade::PanelTransitionSequence(bool _toTransitionIn) {
  // Blocks a second press during the slide, so a closing panel cannot be closed twice.
  m_isInteractable = false;
  if (!GameRoot) return;
  rv::TweenSystem& tweens = engine().tweens();
  const rv::Vec3 p = GameRoot->transform().localPosition();
  // The start position is set outright, whatever an earlier slide left: opening runs y from -750
  // to 0, closing from 0 to -750.
  GameRoot->transform().SetLocalPosition({p.x, _toTransitionIn ? -kSlideDistance : 0.f, 0.f});
  tweens.MoveLocalY(GameRoot, _toTransitionIn ? 0.f : -kSlideDistance, kSlideSeconds).SetEase(rv::Ease::InOutQuart);
  // Fires before the slide ends: 0.35 of 0.5 s is 70 % of the time, where the quartic ease has
  // covered 1 - 8 * 0.3^4, about 94 % of the way. An opening panel takes presses some 49 units
  // short of its place, and a closing one is hidden there.
  tweens.DelayedCall(kInteractableAfter, [this, _toTransitionIn] {
    if (_toTransitionIn) {
      m_isInteractable = true;
      if (TuvoBackground) TuvoBackground->SetActive(true);
    } else {
      SetRaycasterEnabled(false);
      SetPanelEnabled(false);
    }
  }, gameObject());
}
