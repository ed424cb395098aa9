/*
 * Builds a dimmed full-screen layer with a panel on it once, in the constructor, and afterwards
 * only refills and toggles it. Show writes the content into the existing elements before
 * activating the root, so one object serves share after share. The elements are held as plain
 * pointers owned by the engine, so the overlay is usable only while its root lives. Pressing the
 * close button runs the owner's callback and nothing else here, so hiding the sheet is left to a
 * call to Hide.
 */
#include "platform/overlays/ShareSheetOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BackTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/core/Log.h"
#include "platform/overlays/ImageThumbnail.h"

namespace rv::platform {
namespace {
constexpr Vec2 kPanelSize{660, 1120};   // canvas units
constexpr Vec2 kPictureSize{300, 533};  // canvas units: a portrait screen at a quarter of its height
const Color kText{0.92f, 0.93f, 0.96f, 1.f};
const Color kDim{0.6f, 0.62f, 0.7f, 1.f};
const Color kAccent = Color::Hex(0x86EFAC);
constexpr size_t kLineChars = 50;  // what fits the panel at the saved line's size

// Long paths are broken after a '/', so the whole place stays readable.
std::string Wrapped(const std::string& text) {
  std::string out, line;
  auto flush = [&] {
    // The newline goes before a later line rather than after a finished one, so the result never
    // ends in an added blank line.
    if (!out.empty()) out += '\n';
    out += line;
    line.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    line += text[i];
    const bool breakable = text[i] == '/' || text[i] == ' ';
    if ((breakable && line.size() >= kLineChars * 3 / 4) || line.size() >= kLineChars) flush();
  }
  if (!line.empty()) flush();
  return out;
}
}  // namespace

ShareSheetOverlay::ShareSheetOverlay(GameObject* canvasRoot, std::function<void()> onClose) {
  Image* shade = ui::CreateImage(canvasRoot, {"ShareSheet", {0.5f, 0.5f}, {0, 0}, {0, 0}}, Color(0.f, 0.f, 0.f, 0.7f));
  root_ = shade->gameObject();
  root_->GetComponent<RectTransform>()->StretchToParent();
  Image* panelImage = ui::CreateImage(root_, {"SharePanel", {0.5f, 0.5f}, {0, 0}, kPanelSize}, Color::Hex(0x1E293B));
  panelImage->raycastTarget = false;  // the shade under it takes the presses
  GameObject* panel = panelImage->gameObject();
  title_ = ui::CreateText(panel, {"ShareTitle", {0.5f, 1.f}, {0, -30}, {600, 60}}, "", 40.f, kAccent);
  title_->bold = true;
  // The extra 12 units leave a border of 6 on every side of the centred picture.
  Image* frame = ui::CreateImage(panel, {"SharePictureFrame", {0.5f, 1.f}, {0, -110}, kPictureSize + Vec2{12, 12}},
                                 Color(0.f, 0.f, 0.f, 0.5f));
  frame->raycastTarget = false;
  RectTransform* pictureRect =
      ui::CreateRect(frame->gameObject(), {"SharePicture", {0.5f, 0.5f}, {0, 0}, kPictureSize});
  picture_ = pictureRect->gameObject()->AddComponent<ImageThumbnail>();
  noPicture_ = ui::CreateText(frame->gameObject(), {"ShareNoPicture", {0.5f, 0.5f}, {0, 0}, {280, 60}},
                              "No picture", 30.f, kDim);
  subject_ = ui::CreateText(panel, {"ShareSubject", {0.5f, 1.f}, {0, -680}, {600, 50}}, "", 34.f, kText);
  subject_->bold = true;
  text_ = ui::CreateText(panel, {"ShareText", {0.5f, 1.f}, {0, -740}, {600, 90}}, "", 28.f, kText);
  saved_ = ui::CreateText(panel, {"ShareSaved", {0.5f, 1.f}, {0, -830}, {620, 130}}, "", 22.f, kDim);
  Button* close = ui::CreateButton(panel, {"btn_share_close", {0.5f, 0.f}, {0, 40}, {280, 90}}, Color::Hex(0x334155),
                                   std::nullopt, "DONE", 38.f);
  close->onClick.AddListener(std::move(onClose));
  BackTarget::OnPanel(root_, close);
  root_->SetActive(false);
}

void ShareSheetOverlay::Show(const Content& c) {
  title_->text = c.title;
  subject_->text = c.subject.empty() ? "(no subject)" : "Subject: " + c.subject;
  text_->text = c.text.empty() ? "(no text)" : c.text;
  // The unwrapped line is kept apart, because the on-screen text gains line breaks that
  // savedLine() must not return.
  savedText_ = c.savedLine;
  saved_->text = Wrapped(c.savedLine);
  // Clearing first keeps the previous share's picture from staying when this one has no image or
  // its file fails to load. A failed load is only logged: the sheet still opens, with the "No
  // picture" label in the frame.
  picture_->Clear();
  std::string error;
  if (!c.image.empty() && !picture_->Load(c.image, &error)) log::Warn("share sheet: no picture: {}", error);
  noPicture_->gameObject()->SetActive(!picture_->loaded());
  root_->SetActive(true);
}

void ShareSheetOverlay::Hide() { root_->SetActive(false); }
bool ShareSheetOverlay::shown() const { return root_->activeSelf(); }
std::string ShareSheetOverlay::title() const { return title_->text; }
// Returns the text as displayed, so it carries the "Subject: " prefix or reads "(no subject)".
std::string ShareSheetOverlay::subject() const { return subject_->text; }
std::string ShareSheetOverlay::text() const { return text_->text; }
std::string ShareSheetOverlay::savedLine() const { return savedText_; }

}  // namespace rv::platform
