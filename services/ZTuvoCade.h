#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ZSingleton.h"
#include "services/TagProperties.h"
#include "services/TuvoCadeGameData.h"
#include "services/TuvocadeData.h"

namespace rv {
struct AudioClip;
class CanvasGroup;
class GameObject;
struct Prefab;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace rv
class TuvoCadeBtn;

/// The full-screen panel of the maker's other games: a featured game on top and a grid of
/// game buttons, each with a badge while its game is not installed, and a counter of the
/// installed ones. Pressing a game opens it when installed, its store page otherwise. The
/// list comes from "TuvoCade/GameData" and is built at the first opening; then each game not
/// installed is looked up in the store, and a game the store does not know (404) is greyed
/// out. The panel slides in from below and out again.
///
/// The component must sit on an object that stays active while the panel is closed (the
/// store checks run there), not on its screen; add it to an inactive object, fill the scene
/// data, then activate it. Interface references are scene data owned by the engine, not owned here.
class ZTuvoCade : public ZSingleton<ZTuvoCade> {
 public:
  static constexpr float kSlideDistance = 750.f;      ///< canvas units below the screen
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kInteractableAfter = 0.35f;  ///< seconds into a slide
  static constexpr float kStoreCheckTimeout = 10.f;   ///< seconds
  static constexpr int32_t kBundledTag = 1;           ///< badge style of a bundled game (never shown: installed)

  /// Reads like a bool and takes a bool: the input blocker's active state; setting it
  /// switches the blocker and GameRoot together.
  class PanelFlag {
   public:
    explicit PanelFlag(ZTuvoCade* owner) : owner_(owner) {}
    PanelFlag(const PanelFlag&) = delete;
    PanelFlag& operator=(const PanelFlag&) = delete;
    operator bool() const;
    PanelFlag& operator=(bool on);

   private:
    ZTuvoCade* owner_;
  };

  // ---- scene data ----------------------------------------------------------------------------
  const rv::AudioClip* audioButton = nullptr;
  const rv::AudioClip* audioCloseBtn = nullptr;
  rv::GameObject* TuvoBackground = nullptr;
  /// The panel screen (a PanelScene) the panel is drawn on: opened and closed with it.
  rv::GameObject* m_objScreen = nullptr;
  std::vector<TagProperties> m_TagProperties;   ///< badge styles by tag
  rv::GameObject* m_RaycastBlockerObj = nullptr;
  rv::GameObject* GameRoot = nullptr;           ///< slides
  rv::GameObject* GameListCanvas = nullptr;     ///< parent of the grid's buttons
  const rv::Prefab* PrefabBtn = nullptr;        ///< template of a grid button (carries a TuvoCadeBtn)
  TuvoCadeBtn* FeaturedGame = nullptr;
  rv::Text* Text_totalGamesDownload = nullptr;
  rv::CanvasGroup* m_GraphicRaycaster = nullptr;  ///< the panel's input: blocks raycasts while enabled
  rv::ScrollRect* m_ScrollRect = nullptr;
  rv::RectTransform* m_TopBarRect = nullptr;
  rv::RectTransform* m_GamesRegionRect = nullptr;
  float m_storeCheckTimeout = kStoreCheckTimeout;

  // ---- state ------------------------------------------------------------------------------
  std::vector<TuvocadeData> TuvoGameList;           ///< the grid's games (tag not 0), file order
  std::vector<TuvoCadeBtn*> TuvoGameListBtn;        ///< their buttons
  std::vector<TuvoCadeGameData::Entry> m_GamesJsonData;
  int32_t TotalAppsInstalled = 0;                   ///< found installed when the list was built
  TuvocadeData currentFeatured;
  bool m_hasFeatured = false;
  int32_t m_bundledCount = 0;                       ///< bundled games at the head of TuvoGameList
  bool m_isInit = false;
  bool m_isInteractable = false;
  PanelFlag PanelEnabled{this};

  /// A fresh panel is closed, and takes no input.
  void Awake() override;

  /// Opens the panel: builds the list the first time, refreshes the badges later.
  void Initialize();
  /// 0 closes the panel while it takes input; other indices do nothing.
  void ButtonCallback(int32_t _getIndex);
  /// Starts the installed game or opens its store page, then closes the panel at once.
  void LoadApp(std::string_view p_bundleID);
  /// The package manager has something to start for the package.
  bool IsAppInstalled(std::string_view p_bundleID);
  /// IsAppInstalled for a whole list with one look at what is installed.
  std::vector<bool> AreAppsInstalled(const std::vector<std::string_view>& p_bundleIDs);
  /// Re-tests every listed game's installed state and refreshes the badges (not the counter).
  void RefreshInstalledGames();
  /// Gives grid entry `p_idx` the tag `p_tag` and re-initialises its button.
  void ChangeGameValue(int32_t p_idx, int32_t p_tag, std::string_view bundleId);

  bool IsPanelEnabled() const;
  void SetPanelEnabled(bool on);
  /// The games listed besides the own game, as the counter shows them.
  int32_t ListedGames() const;

 private:
  void BuildList();
  void PanelTransitionSequence(bool _toTransitionIn);
  void SetRaycasterEnabled(bool on);
  rv::Sequence StoreCheck(std::string bundleId, int32_t index);
  void PlayClip(const rv::AudioClip* clip) const;
};
