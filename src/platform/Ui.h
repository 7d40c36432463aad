#pragma once
// UI widgets (no drawing here; front ends draw them) and the pointer-to-click
// path. Canvas space is pixels of a portrait reference screen, origin at the
// bottom-left, y up.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace eng {

struct Sprite;

// The portrait reference screen every screen canvas is laid out on, in canvas
// pixels; front ends scale it to their output.
inline constexpr float kReferenceWidth = 1080.f;
inline constexpr float kReferenceHeight = 1920.f;

struct Rect {
  float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// Root of a UI tree. A screen canvas covers the reference screen; a world
// canvas (the damage popups' "CanvasDamage") lives in the scene and maps one
// canvas unit to `unitsPerPixel` world units, whatever the world scale.
class Canvas : public Script<Canvas> {
 public:
  float width = kReferenceWidth;
  float height = kReferenceHeight;
  bool worldSpace = false;
  float unitsPerPixel = 0.01f;
};

// Position and size of a widget inside its parent's rectangle.
class RectTransform : public Script<RectTransform> {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition{};  // pivot offset from the anchor reference point
  Vec2 sizeDelta{100.f, 100.f};
  Vec2 pivot{0.5f, 0.5f};
  // Fills the parent.
  void Stretch() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    sizeDelta = {0.f, 0.f};
    anchoredPosition = {0.f, 0.f};
  }
  Rect Resolve(const Rect& parent) const;
};

class Image : public Script<Image> {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color{};
  bool raycastTarget = true;
  bool filled = false;  // horizontal fill from the left by fillAmount
  float fillAmount() const { return fill_; }
  // Clamped to [0, 1]; NaN counts as 0.
  void SetFillAmount(float f);

 private:
  float fill_ = 1.f;
};

class Text : public Script<Text> {
 public:
  enum class Align { Left, Center, Right };
  std::string text;
  Color color{};
  int fontSize = 42;
  Align align = Align::Center;
};

// Listener lists are not copied with a template: scripts bind theirs at creation.
class Button : public Script<Button> {
 public:
  Button() = default;
  Button(const Button& o) : Script(o), interactable(o.interactable) {}
  bool interactable = true;
  void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  // Runs the listeners in binding order (a listener may hide the button).
  void Click();
  size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<std::function<void()>> listeners_;
};

class Toggle;

class ToggleGroup : public Script<ToggleGroup> {
 public:
  bool allowSwitchOff = false;
  std::vector<Ref<Toggle>> members;
};

class Toggle : public Script<Toggle> {
 public:
  Toggle() = default;
  Toggle(const Toggle& o) : Script(o), interactable(o.interactable), group(o.group), on_(o.on_) {}
  bool interactable = true;  // a disabled toggle ignores clicks
  Ref<ToggleGroup> group;

  bool isOn() const { return on_; }
  // By code: notifies synchronously, only on change. In a group, turning one
  // on first turns the other on members off (each notifies false).
  void SetIsOn(bool on);
  // Scene set-up: no notification.
  void SetIsOnWithoutNotify(bool on) { on_ = on; }
  // Joins a group (no notification).
  void SetGroup(Ref<ToggleGroup> g, Ref<Toggle> self);
  void AddListener(std::function<void(bool)> fn) { listeners_.push_back(std::move(fn)); }
  // A user click: turns an off toggle on; on an on toggle, turns it off unless
  // its group forbids all-off.
  void OnUserClick();

 private:
  void Notify(bool on);
  bool on_ = false;
  std::vector<std::function<void(bool)>> listeners_;
};

class Slider : public Script<Slider> {
 public:
  Slider() = default;
  Slider(const Slider& o)
      : Script(o),
        minValue(o.minValue),
        maxValue(o.maxValue),
        interactable(o.interactable),
        value_(o.value_) {}
  float minValue = 0.f;
  float maxValue = 1.f;
  bool interactable = true;
  float value() const { return value_; }
  // Clamps to [min, max]; notifies only when the clamped value differs. NaN is ignored.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void AddListener(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }

 private:
  float Clamp(float v) const;
  float value_ = 0.f;
  std::vector<std::function<void(float)>> listeners_;
};

// Stacks active children from the top, in child order (the message log).
class VerticalLayout : public Script<VerticalLayout> {
 public:
  float spacing = 4.f;
  float paddingTop = 0.f;
  float paddingLeft = 0.f;
  float paddingRight = 0.f;
  float childHeight = 40.f;  // used for children without a RectTransform
};

// Makes the vertical layout on the same object a scrolled viewport (the
// message log): its children are drawn and hit only inside its rectangle,
// and the stack is shifted by the scroll offset. The pointer dragged over it
// and the mouse wheel scroll it. It keeps the stack's end (the newest child)
// in view until the player scrolls away from the end, and follows it again
// once he scrolls back to the end.
class ScrollView : public Script<ScrollView> {
 public:
  float wheelStep = 90.f;      // canvas pixels per wheel notch
  float dragThreshold = 16.f;  // a press that moves further is a drag, not a click

  bool following() const { return follow_; }
  // Distance the stack is scrolled up from its start, in [0, maxOffset]
  // (maxOffset: how much taller the stack is than the view).
  float Offset(float maxOffset) const;
  // Scrolls by dy canvas pixels (positive shows later children), kept in
  // [0, maxOffset]; ending at maxOffset follows the end, else it stops following.
  void ScrollBy(float dy, float maxOffset);

 private:
  float offset_ = 0.f;
  bool follow_ = true;
};

// Lays active children side by side in child order, the row centred in the
// parent (the digits of a damage popup).
class HorizontalLayout : public Script<HorizontalLayout> {
 public:
  float spacing = 0.f;
  float childWidth = 40.f;  // used for children without a RectTransform
};

// Places active children in cells of `cellSize`, row by row from the top
// left in child order, `columnCount` to a row (at least one), inside the
// padding. Cells ignore the children's own rect transforms.
class GridLayout : public Script<GridLayout> {
 public:
  Vec2 cellSize{100.f, 100.f};
  Vec2 spacing{};  // x between columns, y between rows
  float paddingLeft = 0.f;
  float paddingTop = 0.f;
  int columnCount = 1;
};

// Screen rectangles, hit tests and the click path.
class UiSystem {
 public:
  // Frame step 2: a click fires on pointer release over the widget that took
  // the press, unless the pointer dragged a scroll view in between.
  void ProcessPointer(World& world, const std::vector<PointerEvent>& events);
  // Frame step 2: each wheel event scrolls the topmost scroll view under it.
  void ProcessWheel(World& world, const std::vector<WheelEvent>& events);
  // The topmost shown scroll view whose rectangle holds p, or null.
  static GameObject* ScrollViewAt(const World& world, Vec2 p);
  // How much taller the scroll view's stack is than its rectangle (0 if it fits).
  static float MaxScroll(const GameObject& view);
  // Rectangle in canvas pixels of an object under a screen canvas.
  static std::optional<Rect> ScreenRect(const GameObject& o);
  // Rectangle of child `o` inside its parent's rectangle: the parent's layout
  // places it when the parent has one, else its own rect transform; then the
  // transform's local position (x, y in canvas pixels) moves it, and its
  // children with it.
  static Rect ChildRect(const GameObject& o, const Rect& parent);
  // Calls fn(child, rect) for each alive, active child of `parent`, in child
  // order, with its rectangle inside the parent's rectangle `pr` (as
  // ChildRect gives it). One pass over the children, so walking a long layout
  // stays linear.
  static void ForEachChildRect(const GameObject& parent, const Rect& pr,
                               const std::function<void(const GameObject&, const Rect&)>& fn);
  // The same for drawing: a scroll view following its end (a VerticalLayout
  // with a ScrollView whose children overflow it) yields only the children that reach into its
  // rectangle, found from its end, so a long stack costs what it shows, not
  // what it holds. Any other parent yields every child, as above.
  static void ForEachShownChildRect(const GameObject& parent, const Rect& pr,
                                    const std::function<void(const GameObject&, const Rect&)>& fn);
  // The clickable widget (button, toggle, slider) under p, topmost first.
  static GameObject* HitTest(const World& world, Vec2 p);
  // The object with a screen Canvas at the root of o's tree, or null.
  static const GameObject* ScreenCanvasRoot(const GameObject& o);

 private:
  // `r` moved by o's local position.
  static Rect Offset(const GameObject& o, Rect r);
  // The topmost pointer target (raycast image, control or scroll view) under p.
  static const GameObject* TopTarget(const World& world, Vec2 p);
  // Height of the stack of parent's shown children with their spacing and padding.
  static float StackHeight(const GameObject& parent, const VerticalLayout& lay);
  // A held pointer at p: scrolls the pressed scroll view once it is a drag.
  void DragTo(Vec2 p);
  Ref<GameObject> pressed_;
  Ref<GameObject> dragView_;  // the scroll view under the press
  Vec2 dragLast_{};
  bool dragging_ = false;
};

}  // namespace eng
