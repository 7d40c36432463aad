/*
 * Works out where widgets lie on the screen and turns pointer and wheel events into clicks, slider
 * values and scrolling. Rectangles flow down from the canvas at the root: each parent places its
 * children through its layout or their own anchors, and hit tests walk the same placement code, so
 * a click lands where the widget is laid out. Between events the system remembers the pressed
 * widget, the scroll view under the press and whether a drag has begun; a release clicks only if
 * no drag took place.
 */
#include "platform/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/World.h"

namespace eng {

namespace {
// Keeps one throwing listener from stopping the others: the exception is logged and the caller's
// loop goes on to the next listener.
template <class F>
void SafeCall(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Debug::Log(std::string("script error in a ") + what + " listener: " + e.what());
  } catch (...) {
    Debug::Log(std::string("script error in a ") + what + " listener: unknown exception");
  }
}

// Does not look at interactable, so a disabled control still takes the hit and the press does not
// pass to what lies behind it.
bool IsClickable(const GameObject& o) {
  return o.GetComponent<Button>() || o.GetComponent<Toggle>() || o.GetComponent<Slider>();
}

bool IsScrollView(const GameObject& o) { return o.GetComponent<ScrollView>() != nullptr; }

// The nearest object at or above `o` for which `is` holds, or null.
GameObject* NearestUp(const GameObject* o, bool (*is)(const GameObject&)) {
  for (; o; o = o->parent())
    if (is(*o)) return const_cast<GameObject*>(o);
  return nullptr;
}

// A scroll view takes the pointer over all its rectangle, so that it can be dragged.
bool IsRaycastTarget(const GameObject& o) {
  if (const Image* img = o.GetComponent<Image>(); img && img->raycastTarget) return true;
  if (IsScrollView(o)) return true;
  return IsClickable(o);
}

// Each match overwrites top, and a parent is tested before its children. A child therefore wins
// over its parent, and a later sibling over an earlier one. The caller passes the same top for
// several trees, so later trees win as well.
void HitTree(const GameObject& o, const Rect& r, Vec2 p, const GameObject*& top) {
  if (IsRaycastTarget(o) && r.Contains(p)) top = &o;
  // A scroll view's children count only inside its rectangle.
  if (IsScrollView(o) && !r.Contains(p)) return;
  UiSystem::ForEachChildRect(o, r,
                             [&](const GameObject& c, const Rect& cr) { HitTree(c, cr, p, top); });
}
}  // namespace

Rect RectTransform::Resolve(const Rect& parent) const {
  const float ax0 = parent.x + anchorMin.x * parent.w, ay0 = parent.y + anchorMin.y * parent.h;
  const float ax1 = parent.x + anchorMax.x * parent.w, ay1 = parent.y + anchorMax.y * parent.h;
  // sizeDelta is added to the span between the anchors. With both anchors at 0.5 the span is 0 and
  // the size is sizeDelta itself: in a 1080 wide parent, a width of 100 with pivot 0.5 gives x =
  // 540 - 50 = 490. With anchors 0 and 1 it is the difference from the parent's size.
  const float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
  // Reference point: the anchors' box at the pivot.
  const float rx = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
  const float ry = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
  return {rx - pivot.x * w, ry - pivot.y * h, w, h};
}

// NaN is tested first because std::clamp would hand it back unchanged.
void Image::SetFillAmount(float f) { fill_ = std::isnan(f) ? 0.f : std::clamp(f, 0.f, 1.f); }

void Button::Click() {
  const auto listeners = listeners_;  // a listener may bind more
  for (const auto& fn : listeners) SafeCall("button", fn);
}

void Toggle::Notify(bool on) {
  const auto listeners = listeners_;
  for (const auto& fn : listeners) SafeCall("toggle", [&] { fn(on); });
}

void Toggle::SetIsOn(bool on) {
  if (on_ == on) return;
  if (on) {
    if (ToggleGroup* g = group.get()) {
      // The other members go off while this toggle is still off, so their listeners run at a
      // moment when it does not yet read as on. The loop goes by index because a listener may add
      // members and make the vector reallocate.
      for (size_t i = 0; i < g->members.size(); ++i) {
        Toggle* t = g->members[i].get();
        if (t && t != this && t->on_) {
          t->on_ = false;
          t->Notify(false);
        }
      }
    }
  }
  on_ = on;
  Notify(on);
}

// Joining changes no on state: members that were set on beforehand stay on until another one is
// turned on.
void Toggle::SetGroup(Ref<ToggleGroup> g, Ref<Toggle> self) {
  group = std::move(g);
  if (ToggleGroup* grp = group.get()) grp->members.push_back(std::move(self));
}

void Toggle::OnUserClick() {
  if (!interactable) return;
  if (!on_) {
    SetIsOn(true);
    return;
  }
  // Only user clicks are held to this rule; code calling SetIsOn(false) can still leave the whole
  // group off.
  if (ToggleGroup* g = group.get(); g && !g->allowSwitchOff) return;
  SetIsOn(false);
}

float Slider::Clamp(float v) const {
  // std::clamp requires lo <= hi, so the bounds are ordered first. A slider with minValue 10 and
  // maxValue 0 is clamped to 0..10.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  return std::clamp(v, lo, hi);
}

void Slider::SetValue(float v) {
  if (std::isnan(v)) return;
  const float c = Clamp(v);
  if (c == value_) return;
  value_ = c;
  const auto listeners = listeners_;
  // Listeners get c rather than value_, so one that sets the slider again does not change what the
  // rest of this round receive.
  for (const auto& fn : listeners) SafeCall("slider", [&] { fn(c); });
}

void Slider::SetValueWithoutNotify(float v) {
  if (!std::isnan(v)) value_ = Clamp(v);
}

float ScrollView::Offset(float maxOffset) const {
  const float max = std::max(0.f, maxOffset);
  // While following, the stored offset_ is ignored and the end is recomputed from the current
  // stack, which keeps the view at the end as children are added.
  return follow_ ? max : std::clamp(offset_, 0.f, max);
}

void ScrollView::ScrollBy(float dy, float maxOffset) {
  if (!std::isfinite(dy)) return;
  const float max = std::max(0.f, maxOffset);
  // Starts from Offset(max), not offset_, which may be stale while following. With max 300 and
  // following, dy -90 gives 210 and stops following; a further +90 gives 300 and follows again. If
  // everything fits, max is 0 and the view goes on following.
  offset_ = std::clamp(Offset(max) + dy, 0.f, max);
  follow_ = offset_ >= max;
}

// Only the topmost ancestor is asked for a Canvas; one lower in the tree is not considered.
const GameObject* UiSystem::ScreenCanvasRoot(const GameObject& o) {
  const GameObject* r = &o;
  while (r->parent()) r = r->parent();
  const Canvas* c = r->GetComponent<Canvas>();
  return c && !c->worldSpace ? r : nullptr;
}

std::optional<Rect> UiSystem::ScreenRect(const GameObject& o) {
  if (o.parent() == nullptr) {
    const Canvas* c = o.GetComponent<Canvas>();
    if (!c || c->worldSpace) return std::nullopt;
    return Rect{0.f, 0.f, c->width, c->height};
  }
  // Recurses up to the root and resolves rectangles on the way back, so a missing or world canvas
  // at the root leaves the whole tree without a screen rectangle.
  const std::optional<Rect> pr = ScreenRect(*o.parent());
  if (!pr) return std::nullopt;
  return ChildRect(o, *pr);
}

Rect UiSystem::ChildRect(const GameObject& o, const Rect& pr) {
  const GameObject* parent = o.parent();
  const RectTransform* rt = o.GetComponent<RectTransform>();
  if (parent == nullptr) return rt ? rt->Resolve(pr) : pr;
  std::optional<Rect> found;
  // Runs the parent's whole layout to find one child, because its place depends on the siblings
  // before it. To visit all children, call ForEachChildRect once instead.
  ForEachChildRect(*parent, pr, [&](const GameObject& c, const Rect& r) {
    if (&c == &o) found = r;
  });
  if (found) return *found;
  // Inactive or removed: outside any layout, at its own rect transform.
  return Offset(o, rt ? rt->Resolve(pr) : pr);
}

const GameObject* UiSystem::TopTarget(const World& world, Vec2 p) {
  const GameObject* top = nullptr;
  for (const auto& r : world.roots()) {
    if (!r->alive() || !r->activeSelf() || !ScreenCanvasRoot(*r)) continue;
    if (const auto rect = ScreenRect(*r)) HitTree(*r, *rect, p, top);
  }
  return top;
}

Rect UiSystem::Offset(const GameObject& o, Rect r) {
  r.x += o.localPosition.x;
  r.y += o.localPosition.y;
  return r;
}

namespace {

using PlaceFn = std::function<void(const GameObject&, const Rect&)>;

bool Shown(const GameObject& c) { return c.alive() && c.activeSelf(); }

// Height of one child in a vertical stack: its own rectangle's, else the layout's child height.
float StackedHeight(const GameObject& c, const VerticalLayout& lay) {
  const RectTransform* crt = c.GetComponent<RectTransform>();
  return crt ? crt->sizeDelta.y : lay.childHeight;
}

// Children stacked downwards from the top padding, each as high as its own
// rectangle (or the layout's child height), moved by the scroll offset.
void PlaceVertical(const GameObject& parent, const Rect& pr, const VerticalLayout& lay,
                   float scrolled, const PlaceFn& fn) {
  // y points up, so the top edge is y + h and a positive scroll lifts the stack. For a parent at y
  // 0, 400 high, with padding 10 and no scroll, top is 390; a 40 high child sits at y 350, and
  // with spacing 4 the next one starts at 346.
  float top = pr.y + pr.h - lay.paddingTop + scrolled;
  const float x = pr.x + lay.paddingLeft;
  const float w = pr.w - lay.paddingLeft - lay.paddingRight;
  for (const auto& c : parent.children()) {
    if (!Shown(*c)) continue;
    const float h = StackedHeight(*c, lay);
    fn(*c, Rect{x, top - h, w, h});
    top -= h + lay.spacing;
  }
}

// Children side by side, the row centred in the parent, each centred vertically.
void PlaceHorizontal(const GameObject& parent, const Rect& pr, const HorizontalLayout& lay,
                     const PlaceFn& fn) {
  const auto width = [&](const GameObject& c) {
    const RectTransform* crt = c.GetComponent<RectTransform>();
    return crt ? crt->sizeDelta.x : lay.childWidth;
  };
  // The row's full width is needed before the first child can be placed. Three children of 40 with
  // spacing 10 take 140, so in a parent 300 wide the row starts 80 from its left edge.
  float total = 0.f;
  int count = 0;
  for (const auto& c : parent.children()) {
    if (!Shown(*c)) continue;
    total += width(*c);
    ++count;
  }
  if (count > 1) total += lay.spacing * static_cast<float>(count - 1);
  float x = pr.x + (pr.w - total) * 0.5f;
  for (const auto& c : parent.children()) {
    if (!Shown(*c)) continue;
    const float w = width(*c);
    const RectTransform* crt = c->GetComponent<RectTransform>();
    const float h = crt ? crt->sizeDelta.y : pr.h;
    fn(*c, Rect{x, pr.y + (pr.h - h) * 0.5f, w, h});
    x += w + lay.spacing;
  }
}

// Children in cells, row by row from the top left.
void PlaceGrid(const GameObject& parent, const Rect& pr, const GridLayout& lay, const PlaceFn& fn) {
  // At least one column, since the count is a divisor below.
  const int columns = std::max(lay.columnCount, 1);
  const float left = pr.x + lay.paddingLeft;
  const float top = pr.y + pr.h - lay.paddingTop;
  int i = 0;
  for (const auto& c : parent.children()) {
    if (!Shown(*c)) continue;
    // i counts shown children only, so hidden ones leave no empty cell. With 3 columns, i = 4
    // falls in column 1, row 1.
    const int col = i % columns, row = i / columns;
    ++i;
    const float x = left + static_cast<float>(col) * (lay.cellSize.x + lay.spacing.x);
    const float y = top - static_cast<float>(row) * (lay.cellSize.y + lay.spacing.y);
    fn(*c, Rect{x, y - lay.cellSize.y, lay.cellSize.x, lay.cellSize.y});
  }
}

}  // namespace

void UiSystem::ForEachChildRect(const GameObject& parent, const Rect& pr, const PlaceFn& place) {
  // Wraps the callback so that every placement path adds the child's local position. It is added
  // after placing, so moving one child does not shift its siblings.
  const auto fn = [&](const GameObject& c, const Rect& r) { place(c, Offset(c, r)); };
  // The first layout found decides: vertical, then horizontal, then grid. Without one, each child
  // resolves its own anchors.
  if (const VerticalLayout* lay = parent.GetComponent<VerticalLayout>()) {
    const ScrollView* view = parent.GetComponent<ScrollView>();
    const float scrolled =
        view ? view->Offset(std::max(0.f, StackHeight(parent, *lay) - pr.h)) : 0.f;
    return PlaceVertical(parent, pr, *lay, scrolled, fn);
  }
  if (const HorizontalLayout* lay = parent.GetComponent<HorizontalLayout>())
    return PlaceHorizontal(parent, pr, *lay, fn);
  if (const GridLayout* lay = parent.GetComponent<GridLayout>())
    return PlaceGrid(parent, pr, *lay, fn);
  for (const auto& c : parent.children()) {
    if (!Shown(*c)) continue;
    const RectTransform* crt = c->GetComponent<RectTransform>();
    fn(*c, crt ? crt->Resolve(pr) : pr);
  }
}

void UiSystem::ForEachShownChildRect(const GameObject& parent, const Rect& pr,
                                     const PlaceFn& place) {
  const VerticalLayout* lay = parent.GetComponent<VerticalLayout>();
  const ScrollView* view = parent.GetComponent<ScrollView>();
  if (lay == nullptr || view == nullptr || !view->following())
    return ForEachChildRect(parent, pr, place);
  // Scrolled, the last child ends at the bottom: stack up from there until the
  // top is passed. When the children run out first, nothing is scrolled.
  const auto& children = parent.children();
  const float x = pr.x + lay->paddingLeft;
  const float w = pr.w - lay->paddingLeft - lay->paddingRight;
  std::vector<std::pair<const GameObject*, Rect>> tail;  // last first
  // Starts with the top padding and adds spacing between children only, to match StackHeight. In a
  // view 100 high with no padding, children of 40 and spacing 4 bring it to 40, 84, then 128, so
  // the walk stops after three, placed at y 0, 44 and 88.
  float extent = lay->paddingTop;
  float y = pr.y;
  bool overflows = false;
  for (size_t i = children.size(); i-- > 0;) {
    const GameObject& c = *children[i];
    if (!Shown(c)) continue;
    const float h = StackedHeight(c, *lay);
    if (!tail.empty()) extent += lay->spacing;
    extent += h;
    tail.emplace_back(&c, Rect{x, y, w, h});
    y += h + lay->spacing;
    if (extent > pr.h) {
      overflows = true;
      break;
    }
  }
  if (!overflows) return ForEachChildRect(parent, pr, place);
  // The tail was gathered from the last child, so it is walked backwards to call place in child
  // order.
  for (size_t k = tail.size(); k-- > 0;)
    place(*tail[k].first, Offset(*tail[k].first, tail[k].second));
}

GameObject* UiSystem::HitTest(const World& world, Vec2 p) {
  // The event goes to the nearest clickable widget at or above the top target.
  return NearestUp(TopTarget(world, p), &IsClickable);
}

GameObject* UiSystem::ScrollViewAt(const World& world, Vec2 p) {
  return NearestUp(TopTarget(world, p), &IsScrollView);
}

// Uses the same StackHeight as the layout, so the scroll limit and the placed children agree. Zero
// also covers an object with no vertical layout or no screen rectangle.
float UiSystem::MaxScroll(const GameObject& view) {
  const VerticalLayout* lay = view.GetComponent<VerticalLayout>();
  const std::optional<Rect> r = ScreenRect(view);
  if (!lay || !r) return 0.f;
  return std::max(0.f, StackHeight(view, *lay) - r->h);
}

float UiSystem::StackHeight(const GameObject& parent, const VerticalLayout& lay) {
  float total = lay.paddingTop;
  int count = 0;
  for (const auto& c : parent.children()) {
    if (!Shown(*c)) continue;
    total += StackedHeight(*c, lay);
    ++count;
  }
  if (count > 1) total += lay.spacing * static_cast<float>(count - 1);
  return total;
}

void UiSystem::ProcessPointer(World& world, const std::vector<PointerEvent>& events) {
  for (const PointerEvent& e : events) {
    if (e.kind == PointerEvent::Kind::Down) {
      // One hit test serves the click and the drag.
      const GameObject* top = TopTarget(world, e.position);
      pressed_ = RefOf(NearestUp(top, &IsClickable));
      dragView_ = RefOf(NearestUp(top, &IsScrollView));
      dragLast_ = e.position;
      dragging_ = false;
      continue;
    }
    if (e.kind == PointerEvent::Kind::Move) {
      DragTo(e.position);
      continue;
    }
    if (e.kind != PointerEvent::Kind::Up) continue;
    // The release point counts as movement too, so a long jump without a Move event in between
    // still becomes a drag and not a click.
    DragTo(e.position);
    GameObject* target = pressed_.get();
    const bool dragged = dragging_;
    // The press state is cleared before any listener runs, and on every release, clicked or not.
    // That is why dragging_ is copied first.
    pressed_.reset();
    dragView_.reset();
    dragging_ = false;
    // The hit test is repeated because the pointer may have left the widget, or something may now
    // cover it.
    if (dragged || !target || HitTest(world, e.position) != target) continue;
    if (Button* b = target->GetComponent<Button>(); b && b->interactable) {
      b->Click();
    } else if (Toggle* t = target->GetComponent<Toggle>()) {
      // No interactable check is needed here, as OnUserClick makes it itself.
      t->OnUserClick();
    } else if (Slider* s = target->GetComponent<Slider>(); s && s->interactable) {
      // The slider is set once, on release, and a zero width is skipped because it is a divisor.
      // For a rectangle at x 100, 200 wide, a release at 150 gives f = 0.25, which is 2.5 on a
      // range of 0 to 10. A reversed range works too.
      if (auto r = ScreenRect(*target); r && r->w > 0.f) {
        const float f = std::clamp((e.position.x - r->x) / r->w, 0.f, 1.f);
        s->SetValue(s->minValue + f * (s->maxValue - s->minValue));
      }
    }
  }
}

void UiSystem::DragTo(Vec2 p) {
  GameObject* o = dragView_.get();
  ScrollView* view = o ? o->GetComponent<ScrollView>() : nullptr;
  if (!view) return;
  // Until the pointer leaves the threshold, the press may still be a click.
  if (!dragging_ && std::fabs(p.y - dragLast_.y) <= view->dragThreshold) return;
  dragging_ = true;
  // The stack moves with the pointer: dragging up shows later children.
  view->ScrollBy(p.y - dragLast_.y, MaxScroll(*o));
  // Moves only once the drag is under way, so the threshold is measured from the press point and
  // the first scroll covers the whole distance. With a threshold of 16 and a press at y 500,
  // moving to 510 does nothing and moving on to 520 scrolls by 20.
  dragLast_ = p;
}

void UiSystem::ProcessWheel(World& world, const std::vector<WheelEvent>& events) {
  for (const WheelEvent& e : events) {
    // Looked up again for each event, since an earlier one may have moved the content. The sign is
    // reversed for ScrollBy: 1 notch with a step of 90 passes -90, towards earlier children.
    GameObject* o = ScrollViewAt(world, e.position);
    if (ScrollView* view = o ? o->GetComponent<ScrollView>() : nullptr)
      view->ScrollBy(-e.notches * view->wheelStep, MaxScroll(*o));
  }
}

}  // namespace eng
