/*
 * Two tables of fixed chants share one lookup, Pick, which checks team and draw before it indexes.
 * The caller supplies the random draw, so the same arguments give the same text.
 */
#include "minigames/crowd/CrowdChants.h"

namespace crowdchants {
namespace {

using Row = std::string_view[4];  // draws 0, 1, 2, then 3 and 4

// The row index is the team number, and the two tables order their rows differently: row 1 here
// holds the chants of row 6 in kBird. A team number for one table must not be used with the other.
constexpr Row kRunner[kTeams] = {
    {"Animo!", "Go Go Green!", "Fight!", "Animo!"},
    {"Go Go Go", "Soar High!", "Falcons!", "Lets go win this fight!"},
    {"Go Go Go", "Cheer!", "Lets Go!", "Bulldogs!"},
    {"Tamaraw!", "Animo Cheers!", "Tamaraw!", "Power!"},
    {"Bitter is Better", "Dont worry im strong", "#hugot!", "Its Complicated"},
    {"Go Fight", "Animo", "Go Fight", "Lions!"},
    {"Go Fight", "Warriors!", "Go Go Go!", "Go Fight Red and White!"},
    {"Fight!", "Shout and Cheer!", "Hey hey!", "Maroons!"},
    {"Fight!", "Go Fight!", "Victory!", "Charge!"},
};

constexpr Row kBird[kTeams] = {
    {"One Big Fight!", "Fight Blue and White!", "Go Blue Eagle!", "One Big Fight!"},
    {"Fight!", "Shout and Cheer!", "Hey hey!", "Maroons!"},
    {"Fight!", "Go Fight!", "Victory!", "Charge!"},
    {"Black gold black white!", "Animo Cheers!", "Tamaraw!", "Power!"},
    {"Go Fight", "Warriors!", "Go Go Go!", "Go Fight Red and White!"},
    {"Go Go Go", "Cheer!", "Lets Go!", "Bulldogs!"},
    {"Go Go Go", "Soar High!", "Falcons!", "Lets go win this fight!"},
    {"Bitter is Better", "Dont worry im strong", "#hugot!", "Its Complicated"},
    {"Go Fight", "Animo", "Go Fight", "Lions!"},
};

// The result points into string literals, so it stays valid after the call.
std::string_view Pick(const Row* table, int32_t team, int32_t draw) {
  if (team < 0 || team >= kTeams || draw < 0 || draw >= kDraws) return {};
  // Draws 3 and 4 both read the last column, which an even draw therefore picks twice as often as
  // each other column.
  return table[team][draw < 3 ? draw : 3];
}

}  // namespace

std::string_view Runner(int32_t team, int32_t draw) { return Pick(kRunner, team, draw); }
std::string_view Bird(int32_t team, int32_t draw) { return Pick(kBird, team, draw); }

}  // namespace crowdchants
