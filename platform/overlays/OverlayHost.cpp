#include "platform/overlays/OverlayHost.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace rv::platform {

// Drives the host from the frame loop and tells it when the engine takes its object away.
class OverlayHost::Ticker final : public Component {
 public:
  OverlayHost* host = nullptr;
  void Update() override {
    if (host) host->RunFrame();
  }
  void OnDestroy() override {
    if (host) host->Detached();
  }
};

OverlayHost::OverlayHost(std::string objectName, int sortOrder)
    : name_(std::move(objectName)), sortOrder_(sortOrder) {}

OverlayHost::~OverlayHost() {
  if (!attached()) return;
  ticker_->host = nullptr;
  Engine::Get().Destroy(root_);
  root_ = nullptr;
  ticker_ = nullptr;
}

void OverlayHost::Sync() {
  if (generation_ == Engine::Generation()) return;
  generation_ = Engine::Generation();
  // The old engine deleted its objects; only forget them.
  root_ = nullptr;
  ticker_ = nullptr;
  posted_.clear();
  if (onDetached_) onDetached_();
  if (onNewRun_) onNewRun_();
}

bool OverlayHost::attached() const {
  return root_ && Engine::TryGet() && generation_ == Engine::Generation() && !root_->destroyed();
}

GameObject* OverlayHost::Root() {
  Sync();
  if (attached()) return root_;
  Engine& engine = Engine::Get();
  root_ = engine.CreateObject(name_);
  root_->SetDontDestroyOnLoad(true);
  root_->AddComponent<Canvas>()->SetSortOrder(sortOrder_);
  ticker_ = root_->AddComponent<Ticker>();
  ticker_->host = this;
  return root_;
}

void OverlayHost::Post(double delaySeconds, std::function<void()> fn) {
  Root();  // the ticker must exist to run it
  posted_.push_back({Now() + std::max(0.0, delaySeconds), ticks_, nextOrder_++, std::move(fn)});
}

double OverlayHost::Now() {
  Engine* e = Engine::TryGet();
  return e ? e->time().unscaledTime : 0.0;
}

void OverlayHost::RunFrame() {
  const uint64_t tick = ticks_++;
  if (tick_) tick_();
  if (posted_.empty()) return;
  const double now = Now();
  due_.clear();
  size_t kept = 0;
  for (size_t i = 0; i < posted_.size(); ++i) {
    Posted& p = posted_[i];
    if (p.due <= now && p.postedTick <= tick)
      due_.push_back(std::move(p));
    else if (kept != i)
      posted_[kept++] = std::move(p);
    else
      ++kept;
  }
  posted_.resize(kept);
  std::sort(due_.begin(), due_.end(), [](const Posted& a, const Posted& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  // A call may post more (they wait for a later frame) or end the host's run.
  std::vector<Posted> running;
  running.swap(due_);
  const uint64_t generation = generation_;
  for (Posted& p : running) {
    if (generation != generation_ || !root_) break;
    if (p.fn) p.fn();
  }
  running.clear();
  if (due_.empty()) due_.swap(running);  // keep the scratch's capacity
}

void OverlayHost::Detached() {
  root_ = nullptr;
  ticker_ = nullptr;
  posted_.clear();
  if (onDetached_) onDetached_();
}

}  // namespace rv::platform
