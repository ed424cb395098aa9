/*
 * Turns the state of one pointer into enter, exit, down, up, click, drag and scroll calls on
 * interface objects. Process finds the object under the pointer, then runs hover or press, drag,
 * release and wheel in that order. Each step looks up the hierarchy for the nearest object with a
 * fitting handler and sends the event to all its fitting components. The shared PointerEventData
 * remembers the targets between frames, so Forget has to clear an object from it before its
 * pointer goes stale.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

namespace rv {

namespace {

enum class Want { Any, Press, Drag, Scroll };

bool Wants(const PointerHandler& h, Want w) {
  switch (w) {
    case Want::Any: return true;
    case Want::Press: return h.HandlesPress();
    case Want::Drag: return h.HandlesDrag();
    case Want::Scroll: return h.HandlesScroll();
  }
  return false;
}

// The handler that component `c` is, if it is one.
PointerHandler* HandlerOf(Component* c) {
  // The kind bit is tested first to spare most components the dynamic_cast.
  return c->kinds() & kKindPointerHandler ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

bool HasHandler(const GameObject& g, Want w) {
  if (!(g.componentKinds() & kKindPointerHandler)) return false;
  for (auto& c : g.components())
    if (auto* h = HandlerOf(c.get()); h && c->enabled() && Wants(*h, w)) return true;
  return false;
}

// Only enabled handlers count, so a disabled component lets the search go on to the ancestors.
GameObject* FindHandler(GameObject* hit, Want w) {
  for (GameObject* o = hit; o; o = o->parent())
    if (HasHandler(*o, w)) return o;
  return nullptr;
}

// An object whose Selectable is not interactable takes no events at all.
bool Accepts(const GameObject* g) {
  if (!g || g->destroyed() || !g->activeInHierarchy()) return false;
  const Selectable* s = g->GetComponent<Selectable>();
  return !s || !s->enabled() || s->IsInteractable();
}

template <class Fn>
void Send(GameObject* g, Want w, Fn&& fn) {
  if (!g || !(g->componentKinds() & kKindPointerHandler)) return;
  const auto& comps = g->components();
  // Index and size are read anew each round, so no iterator can go stale if a handler adds
  // components.
  for (size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    auto* h = HandlerOf(c);
    if (!h || !c->enabled() || !Wants(*h, w)) continue;
    if (g->destroyed() || !g->activeInHierarchy()) return;  // a handler closed the panel
    fn(*h);
  }
}

bool IsAncestorOrSelf(const GameObject* a, const GameObject* of) {
  for (const GameObject* o = of; o; o = o->parent())
    if (o == a) return true;
  return false;
}

}  // namespace

const PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
  // There is only pointer 0, and it has no data until the first press since the module was
  // enabled.
  return pointerId == 0 && hasData_ ? &pointer_ : nullptr;
}

void StandaloneInputModule::OnEnable() {
  engine().input().SetInputModule(this);
  EventSystem* es = gameObject()->GetComponent<EventSystem>();
  if (!es) es = EventSystem::current();
  if (es) es->SetCurrentInputModule(this);
}

void StandaloneInputModule::OnDisable() {
  // Another module may have taken over meanwhile, so each registration is cleared only if it still
  // names this one.
  if (engine().input().inputModule() == this) engine().input().SetInputModule(nullptr);
  if (EventSystem* es = EventSystem::current(); es && es->currentInputModule() == this)
    es->SetCurrentInputModule(nullptr);
  if (auto* es = gameObject()->GetComponent<EventSystem>(); es && es->currentInputModule() == this)
    es->SetCurrentInputModule(nullptr);
  // Not told about destructions while disabled: start afresh.
  pointer_ = PointerEventData{};
  hasData_ = false;
  hoverKnown_ = false;
}

// Drops the object without sending it any event. Losing the hovered object also forces a new
// raycast in the next Process, even with a still pointer.
void StandaloneInputModule::Forget(const GameObject* g) {
  PointerEventData& d = pointer_;
  if (d.pointerEnter == g) {
    d.pointerEnter = nullptr;
    hoverKnown_ = false;
  }
  if (d.pointerPress == g) d.pointerPress = nullptr;
  if (d.rawPointerPress == g) d.rawPointerPress = nullptr;
  if (d.pointerDrag == g) {
    d.pointerDrag = nullptr;
    d.dragging = false;
  }
}

void StandaloneInputModule::Process() {
  Input& in = engine().input();
  // The raycast must meet this frame's layout.
  Canvas::ForceUpdateCanvases();
  PointerEventData& d = pointer_;
  const Vec2 pos = in.pointerPosition();
  d.delta = pos - d.position;
  d.position = pos;
  const bool down = in.GetPointerDown(), up = in.GetPointerUp();
  // A pointer that stayed still, without a press or release, keeps hovering what it hovered:
  // the walk over the whole interface is skipped. An element that slides under a still
  // cursor is entered on the next move or press.
  GameObject* hit = d.pointerEnter;
  if (down || up || !hoverKnown_ || d.delta.x != 0.f || d.delta.y != 0.f) {
    const Raycaster* rc = in.raycaster();
    hit = rc ? rc->Raycast(pos) : nullptr;
    hoverKnown_ = true;
  }
  // A press and release with the pointer no longer held is a quick tap instead, and takes the
  // normal path below: Press, then Release in the same call.
  if (down && up && in.GetPointer()) {
    // Released and pressed again within one frame: the old press ends first.
    Release(hit);
    Press(hit);
    return;
  }
  if (down)
    Press(hit);
  else
    Hover(hit);
  if (in.GetPointer()) Drag();
  if (up) Release(hit);
  if (const Vec2 wheel = in.scrollDelta(); wheel.x != 0.f || wheel.y != 0.f) Scroll(hit, wheel);
}

void StandaloneInputModule::Scroll(GameObject* hit, Vec2 wheel) {
  // The nearest scroll handler is the only candidate: if it does not accept events, the wheel is
  // not passed to one further up.
  GameObject* target = FindHandler(hit, Want::Scroll);
  if (!Accepts(target)) return;
  pointer_.scrollDelta = wheel;
  Send(target, Want::Scroll, [&](PointerHandler& h) { h.OnScroll(pointer_); });
  // Cleared so that later events do not carry an old wheel step.
  pointer_.scrollDelta = {};
}

void StandaloneInputModule::Hover(GameObject* hit) {
  PointerEventData& d = pointer_;
  GameObject* old = d.pointerEnter;
  if (old == hit) return;
  d.pointerEnter = hit;
  // Ancestors common to both objects get neither event. Moving from button A to button B in one
  // panel sends exit to A and enter to B, and nothing to the panel. A null hit shares nothing, so
  // the whole old chain is left.
  for (GameObject* o = old; o; o = o->parent())
    if (!IsAncestorOrSelf(o, hit)) Send(o, Want::Any, [&](PointerHandler& h) { h.OnPointerExit(d); });
  for (GameObject* o = hit; o; o = o->parent())
    if (!IsAncestorOrSelf(o, old)) Send(o, Want::Any, [&](PointerHandler& h) { h.OnPointerEnter(d); });
}

void StandaloneInputModule::Press(GameObject* hit) {
  PointerEventData& d = pointer_;
  hasData_ = true;
  // Enter must come before down: a Selectable shows as pressed only with both flags set.
  Hover(hit);
  d.pressPosition = d.position;
  // The jump to the press position is not part of a drag.
  d.delta = {};
  d.eligibleForClick = true;
  d.dragging = false;
  d.rawPointerPress = hit;
  GameObject* press = FindHandler(hit, Want::Press);
  // A button that is not interactable swallows the press; no ancestor gets it instead.
  if (!Accepts(press)) press = nullptr;
  // Looked up apart from the press target: on a button in a scroll view the button takes the press
  // and the view the drag.
  GameObject* drag = FindHandler(hit, Want::Drag);
  if (!Accepts(drag)) drag = nullptr;
  d.pointerPress = press;
  d.pointerDrag = drag;
  engine().input().SetSelected(press ? press : hit);
  Send(press, Want::Press, [&](PointerHandler& h) { h.OnPointerDown(d); });
}

void StandaloneInputModule::Drag() {
  PointerEventData& d = pointer_;
  if (!d.pointerDrag) return;
  if (!d.dragging) {
    // Measured in a straight line from the press, so small jitter leaves a click intact.
    if ((d.position - d.pressPosition).Length() < EventSystem::kDragThresholdPx) return;
    d.dragging = true;
    GameObject* drag = d.pointerDrag;
    Send(drag, Want::Drag, [&](PointerHandler& h) { h.OnBeginDrag(d); });
    // The drag takes the press over. The target gets its up event now, and with the fields cleared
    // Release sends it neither a second one nor a click. An object that handles both keeps its
    // press and can still be clicked.
    if (d.pointerPress && d.pointerPress != drag) {
      GameObject* press = d.pointerPress;
      d.pointerPress = nullptr;
      d.eligibleForClick = false;
      Send(press, Want::Press, [&](PointerHandler& h) { h.OnPointerUp(d); });
    }
    // The field is read again because Forget may have cleared it while the handlers ran; Send
    // ignores null.
    Send(d.pointerDrag, Want::Drag, [&](PointerHandler& h) { h.OnDrag(d); });
    return;
  }
  if (d.delta.x != 0.f || d.delta.y != 0.f)
    Send(d.pointerDrag, Want::Drag, [&](PointerHandler& h) { h.OnDrag(d); });
}

void StandaloneInputModule::Release(GameObject* hit) {
  PointerEventData& d = pointer_;
  GameObject* press = d.pointerPress;
  // The release need not hit the same object, only one whose nearest press handler is the pressed
  // one, such as another child of the button. This is settled before the up handlers can change
  // the hierarchy.
  const bool click = press && d.eligibleForClick && FindHandler(hit, Want::Press) == press;
  // The press is over before the handlers run: they see no held pointer.
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.eligibleForClick = false;
  Send(press, Want::Press, [&](PointerHandler& h) { h.OnPointerUp(d); });
  // Asked again here, as the up handler may have closed or disabled the target.
  if (click && Accepts(press))
    Send(press, Want::Press, [&](PointerHandler& h) { h.OnPointerClick(d); });
  GameObject* drag = d.pointerDrag;
  // A drag that never passed the threshold had no begin event, so it gets no end event.
  const bool wasDragging = d.dragging;
  d.pointerDrag = nullptr;
  d.dragging = false;
  if (wasDragging) Send(drag, Want::Drag, [&](PointerHandler& h) { h.OnEndDrag(d); });
  Hover(hit);
}

}  // namespace rv
