/*
 * Builds a shade, a panel on it and a fixed pool of text rows once, then refills them for each
 * list. Show writes the title texts, fills as many rows as it has data for, hides the others and
 * activates the root last. Hide and shown() work on the root's active flag alone, so the contents
 * stay in place between uses.
 */
#include "platform/overlays/GameServicesScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BackTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace rv::platform {
namespace {
constexpr Vec2 kPanelSize{660, 1060};  // canvas units
constexpr float kRowHeight = 70;       // canvas units
// Row i is placed at kFirstRowY - i * kRowHeight, so the tenth is at -230 - 9 * 70 = -860 in a
// panel 1060 high. A change to the row count or height has to leave room for the close button at
// the bottom.
constexpr float kFirstRowY = -230;     // from the panel's top, canvas units
const Color kText{0.92f, 0.93f, 0.96f, 1.f};
const Color kDim{0.6f, 0.62f, 0.7f, 1.f};
const Color kAccent = Color::Hex(0x7DD3FC);
}  // namespace

GameServicesScreen::GameServicesScreen(GameObject* canvasRoot, std::function<void()> onClose) {
  Image* shade = ui::CreateImage(canvasRoot, {"GameServicesScreen", {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                 Color(0.f, 0.f, 0.f, 0.75f));
  root_ = shade->gameObject();
  // The shade is created with size zero and gets its real extent here, from its parent.
  root_->GetComponent<RectTransform>()->StretchToParent();
  Image* panelImage =
      ui::CreateImage(root_, {"GameServicesPanel", {0.5f, 0.5f}, {0, 0}, kPanelSize}, Color::Hex(0x1F2433));
  panelImage->raycastTarget = false;  // the shade under it takes the presses
  GameObject* panel = panelImage->gameObject();
  title_ = ui::CreateText(panel, {"GameServicesTitle", {0.5f, 1.f}, {0, -40}, {560, 70}}, "", 48.f, kAccent);
  title_->bold = true;
  subtitle_ = ui::CreateText(panel, {"GameServicesSubtitle", {0.5f, 1.f}, {0, -120}, {600, 44}}, "", 30.f, kDim);
  empty_ = ui::CreateText(panel, {"GameServicesEmpty", {0.5f, 0.5f}, {0, 0}, {600, 60}}, "", 34.f, kDim);
  for (int i = 0; i < kRows; ++i) {
    RectTransform* row = ui::CreateRect(
        panel, {"GameServicesRow" + std::to_string(i), {0.5f, 1.f}, {0, kFirstRowY - i * kRowHeight}, {600, kRowHeight}});
    GameObject* g = row->gameObject();
    RowTexts t{g,
               ui::CreateText(g, {"Left", {0.f, 0.5f}, {0, 0}, {90, kRowHeight}}, "", 32.f, kDim),
               ui::CreateText(g, {"Middle", {0.f, 0.5f}, {100, 0}, {300, kRowHeight}}, "", 34.f, kText),
               ui::CreateText(g, {"Right", {1.f, 0.5f}, {0, 0}, {200, kRowHeight}}, "", 28.f, kDim)};
    t.left->alignment = TextAlign::Left;
    t.middle->alignment = TextAlign::Left;
    t.right->alignment = TextAlign::Right;
    // Exactly kRows entries are stored, in display order; Show and RowText index rows_ by row
    // number and rely on that.
    rows_.push_back(t);
  }
  Button* close = ui::CreateButton(panel, {"btn_services_close", {0.5f, 0.f}, {0, 40}, {280, 90}},
                                   Color::Hex(0x334155), std::nullopt, "CLOSE", 38.f);
  close->onClick.AddListener(std::move(onClose));
  close_ = close->gameObject();
  BackTarget::OnPanel(root_, close);
  root_->SetActive(false);
}

void GameServicesScreen::Show(const std::string& title, const std::string& subtitle,
                              const std::vector<Row>& rows, const std::string& emptyText,
                              const std::string& closeName) {
  title_->text = title;
  subtitle_->text = subtitle;
  // Cleared when there are rows, or the text of an earlier empty list would show behind them.
  empty_->text = rows.empty() ? emptyText : std::string();
  for (int i = 0; i < kRows; ++i) {
    RowTexts& t = rows_[i];
    // With 3 rows of data, rows 0 to 2 are filled and 3 to 9 hidden; data beyond kRows is never
    // read.
    const bool used = i < static_cast<int>(rows.size());
    t.object->SetActive(used);
    if (!used) continue;
    t.left->text = rows[i].left;
    t.middle->text = rows[i].middle;
    t.right->text = rows[i].right;
    // Set in both cases because rows are reused: a row highlighted last time must go back to the
    // plain colour.
    t.middle->color = rows[i].highlight ? kAccent : kText;
  }
  close_->SetName(closeName);
  root_->SetActive(true);
}

void GameServicesScreen::Hide() { root_->SetActive(false); }

bool GameServicesScreen::shown() const { return root_->activeSelf(); }

std::string GameServicesScreen::RowText(int i) const {
  // The range is tested before rows_ is indexed. A hidden row still holds the texts of an earlier
  // Show, so its active flag decides whether they count.
  if (i < 0 || i >= kRows || !rows_[i].object->activeSelf()) return {};
  const RowTexts& t = rows_[i];
  return t.left->text + " | " + t.middle->text + " | " + t.right->text;
}

std::string GameServicesScreen::title() const { return title_->text; }

}  // namespace rv::platform
