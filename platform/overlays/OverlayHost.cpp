#include "platform/overlays/OverlayHost.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace rv::platform {

// Drives the host from the frame loop and tells it when the engine takes its object away.
// `host` is cleared when the host serves another run or goes: the object is then inert.
class OverlayHost::Ticker final : public Component {
 public:
  OverlayHost* host = nullptr;
  const OverlayHost* key = nullptr;  // whose entry in the run's list, never dereferenced
  void Update() override {
    if (host) host->RunFrame();
  }
  void OnDestroy() override;
};

// The hosts an engine's run has met, with the ticker each has in it (null: none now).
struct OverlayHost::Runs {
  struct Entry {
    const OverlayHost* host;
    Ticker* ticker;
  };
  std::vector<Entry> entries;

  Entry* Find(const OverlayHost* h) {
    for (Entry& e : entries)
      if (e.host == h) return &e;
    return nullptr;
  }
};

void OverlayHost::Ticker::OnDestroy() {
  if (Runs::Entry* e = engine().RunState<Runs>().Find(key); e && e->ticker == this) e->ticker = nullptr;
  if (host) host->Detached();
}

OverlayHost::OverlayHost(std::string objectName, int sortOrder)
    : name_(std::move(objectName)), sortOrder_(sortOrder) {}

OverlayHost::~OverlayHost() {
  // A ticker left in a run still going (an engine this one was made inside) stays inert.
  if (ticker_) ticker_->host = nullptr;
  Engine* engine = Engine::TryGet();
  if (!engine || engine != engine_) return;
  std::erase_if(engine->RunState<Runs>().entries, [this](const Runs::Entry& e) { return e.host == this; });
  if (root_ && !root_->destroyed()) engine->Destroy(root_);
  root_ = nullptr;
  ticker_ = nullptr;
}

void OverlayHost::Sync() {
  Engine* engine = Engine::TryGet();
  if (!engine) return;
  Runs& runs = engine->RunState<Runs>();
  if (engine_ == engine && runs.Find(this)) return;
  TakeUp(*engine, runs);
}

void OverlayHost::TakeUp(Engine& engine, Runs& runs) {
  // What the host kept belongs to the other run: an object there (its engine still going,
  // since a gone engine's ticker has detached) is left inert, the rest forgotten.
  if (ticker_) ticker_->host = nullptr;
  root_ = nullptr;
  ticker_ = nullptr;
  posted_.clear();
  Runs::Entry* entry = runs.Find(this);
  if (!entry) {
    runs.entries.push_back({this, nullptr});
  } else if (Ticker* left = entry->ticker) {
    // Back in a run served before another engine took the host: its old object goes.
    entry->ticker = nullptr;
    left->host = nullptr;
    engine.Destroy(left->gameObject());
  }
  engine_ = &engine;
  ++runsTakenUp_;
  if (onDetached_) onDetached_();
  if (onNewRun_) onNewRun_();
}

bool OverlayHost::attached() const {
  // A root is only kept while its engine runs: the engine's teardown detaches it.
  return root_ && engine_ == Engine::TryGet() && !root_->destroyed();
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
  ticker_->key = this;
  if (Runs::Entry* entry = engine.RunState<Runs>().Find(this)) entry->ticker = ticker_;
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
  const uint64_t run = runsTakenUp_;
  for (Posted& p : running) {
    if (run != runsTakenUp_ || !root_) break;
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
