#pragma once
#include <cstdint>
#include <optional>

/// What the services ask of the game: coins, the shop, the modes and the screens they open.
/// The game scene implements it and registers itself for the loaded scene; the services never
/// see the game's own classes.
class GameLink {
 public:
  /// The game registered for the loaded scene, or nullptr (none, or it went with its scene).
  /// Not owned by the caller.
  static GameLink* Current();
  /// Registers `game` (not owned) for the loaded scene; nullptr clears it.
  static void Register(GameLink* game);

  /// Adds `amount` coins to the balance (stored at once).
  virtual void AddCoins(int32_t amount, bool playSound) = 0;
  /// Whether the ball shop is the screen now.
  virtual bool IsInShop() const = 0;
  /// Opens the gift unlock; with every ball owned it stays put.
  virtual void UnlockNewItem() = 0;
  /// Fills the shop's grid for browsing (the shop panel is shown by the caller).
  virtual void SetupShop() = 0;
  /// The next mode (false) or the one before (true).
  virtual void ChangeMode(bool p_changeByReverse) = 0;
  /// The current mode's leaderboard screen.
  virtual void OpenLeaderboard() = 0;
  /// Shows the game's no-connection notice.
  virtual void ShowNoInternet() = 0;
  /// How far the screen's notch pushes the top of a panel down (canvas units), when the
  /// screen has one.
  virtual std::optional<float> NotchOffset() const = 0;

 protected:
  ~GameLink() = default;
};
