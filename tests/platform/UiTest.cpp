/*
 * Checks the state rules of single widgets and the geometry that UiSystem derives from rect
 * transforms and layouts. Each test builds its own World, so nothing passes from one to the next.
 * Toggle, slider and fill tests call the component directly, then compare recorded notifications
 * or the stored value. Rectangles can be read as soon as the objects exist, without running a
 * frame, while clicks are queued as pointer events and need ticks to arrive. In a rectangle x and
 * y are the lower-left corner and y grows upward, so a stack that starts at the top has falling y
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"

using eng::GameObject;
using eng::World;

namespace {

// Three toggles under one ToggleGroup, with toggle 0 on at the start. The listeners capture
// `this`, so a Group must stay where it was built and not be copied or moved.
struct Group {
  World w;
  eng::ToggleGroup* group = nullptr;
  std::vector<eng::Toggle*> toggles;
  std::vector<std::string> calls;

  explicit Group(bool allowOff) {
    GameObject& g = w.CreateObject("group");
    group = &g.AddComponent<eng::ToggleGroup>();
    group->allowSwitchOff = allowOff;
    for (int i = 0; i < 3; ++i) {
      GameObject& o = w.CreateObject("t" + std::to_string(i), &g);
      auto& t = o.AddComponent<eng::Toggle>();
      t.SetGroup(eng::RefOf(group), eng::RefOf(&t));
      // Each notification becomes the toggle's index and its new state, so "0-" means toggle 0
      // went off. Keeping all three in one list makes their relative order testable.
      t.AddListener([this, i](bool on) { calls.push_back(std::to_string(i) + (on ? "+" : "-")); });
      toggles.push_back(&t);
    }
    // Turned on silently, so `calls` starts empty and a test sees just the notifications it
    // causes.
    toggles[0]->SetIsOnWithoutNotify(true);
  }
};

// Anchors and pivot sit at the parent's lower-left corner, so `pos` is the offset of the widget's
// own lower-left corner. In a canvas at the origin, {200, 0} covers x 200 to 300 and y 0 to 50,
// with its centre at (250, 25).
GameObject& Widget(World& w, GameObject& parent, const std::string& name, eng::Vec2 pos) {
  GameObject& o = w.CreateObject(name, &parent);
  auto& rt = o.AddComponent<eng::RectTransform>();
  rt.anchorMin = rt.anchorMax = {0.f, 0.f};
  rt.pivot = {0.f, 0.f};
  rt.anchoredPosition = pos;
  rt.sizeDelta = {100.f, 50.f};
  o.AddComponent<eng::Image>();
  return o;
}

// A press, then its release in the next frame (where the click fires).
void Click(World& w, eng::Vec2 p) {
  w.input().QueuePointer({eng::PointerEvent::Kind::Down, p});
  w.input().QueuePointer({eng::PointerEvent::Kind::Up, p});
  w.Tick(1.f / 60.f);
  w.Tick(1.f / 60.f);
}

}  // namespace

TEST(UiToggle, GroupTurnsOthersOffFirstAndNotifiesOnlyOnChange) {
  Group g(false);
  // Toggle 0 is on here, so the group first switches it off and then toggle 2 reports on: "0-"
  // before "2+". A listener of the new toggle can therefore rely on the old one being off already.
  g.toggles[2]->SetIsOn(true);
  EXPECT_EQ(g.calls, (std::vector<std::string>{"0-", "2+"}));
  g.calls.clear();
  g.toggles[2]->SetIsOn(true);  // no change, no notification
  EXPECT_TRUE(g.calls.empty());
  g.toggles[2]->OnUserClick();  // group forbids all-off: nothing
  EXPECT_TRUE(g.toggles[2]->isOn());
  EXPECT_TRUE(g.calls.empty());
  g.toggles[2]->SetIsOn(false);  // off by code is always honoured
  EXPECT_EQ(g.calls, (std::vector<std::string>{"2-"}));
  // No toggle is on at this point, so a click on toggle 1 would have a change to make; it stays
  // off because it is not interactable.
  g.toggles[1]->interactable = false;
  g.toggles[1]->OnUserClick();
  EXPECT_FALSE(g.toggles[1]->isOn());
}

TEST(UiToggle, GroupThatAllowsAllOffLetsAClickTurnTheOnMemberOff) {
  Group g(true);
  // Clicking the toggle that is on leaves the whole group off. The single "0-" also shows that no
  // other member is switched on in its place.
  g.toggles[0]->OnUserClick();
  EXPECT_FALSE(g.toggles[0]->isOn());
  EXPECT_EQ(g.calls, (std::vector<std::string>{"0-"}));
}

TEST(UiSlider, ClampsAndNotifiesOnlyWhenTheClampedValueDiffers) {
  World w;
  auto& s = w.CreateObject("s").AddComponent<eng::Slider>();
  std::vector<float> seen;
  s.AddListener([&](float v) { seen.push_back(v); });
  s.SetValue(0.5f);
  s.SetValue(2.f);
  s.SetValue(1.5f);  // clamps to 1 again: no change
  // NaN must not reach the listener. NaN never equals itself, so a plain "differs from the old
  // value" test would let it through as a change.
  s.SetValue(NAN);
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.f}));
}

TEST(UiImage, FillAmountIsClampedAndNanCountsAsZero) {
  World w;
  auto& img = w.CreateObject("i").AddComponent<eng::Image>();
  img.SetFillAmount(-3.f);
  EXPECT_EQ(img.fillAmount(), 0.f);
  // Setting 0.25 before the NaN matters: if NaN were ignored the fill would stay at 0.25, so the 0
  // read afterwards proves that it was stored as zero.
  img.SetFillAmount(0.25f);
  EXPECT_EQ(img.fillAmount(), 0.25f);
  img.SetFillAmount(NAN);
  EXPECT_EQ(img.fillAmount(), 0.f);
  img.SetFillAmount(7.f);
  EXPECT_EQ(img.fillAmount(), 1.f);
}

TEST(UiClick, ReleaseOverThePressedWidgetClicksHiddenAndDisabledDoNot) {
  World w;
  GameObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<eng::Canvas>();
  GameObject& a = Widget(w, canvas, "a", {0.f, 0.f});
  GameObject& b = Widget(w, canvas, "b", {200.f, 0.f});
  int clicksA = 0, clicksB = 0;
  auto& ba = a.AddComponent<eng::Button>();
  // Two listeners on one button: the first hides the button, yet the second must still run, so a
  // single click raises clicksA to 2.
  ba.AddListener([&] {
    ++clicksA;
    a.SetActive(false);  // a handler may hide its own button
  });
  ba.AddListener([&] { ++clicksA; });
  b.AddComponent<eng::Button>().AddListener([&] { ++clicksB; });

  Click(w, {50.f, 25.f});
  EXPECT_EQ(clicksA, 2);
  Click(w, {50.f, 25.f});  // hidden now
  EXPECT_EQ(clicksA, 2);

  // Press on b, release on empty space: no click.
  w.input().QueuePointer({eng::PointerEvent::Kind::Down, {250.f, 25.f}});
  // b covers x 200 to 300 and y 0 to 50, so the press lands on it and the release at (500, 500)
  // lands outside.
  w.input().QueuePointer({eng::PointerEvent::Kind::Up, {500.f, 500.f}});
  w.Tick(1.f / 60.f);
  w.Tick(1.f / 60.f);
  EXPECT_EQ(clicksB, 0);
  b.GetComponent<eng::Button>()->interactable = false;
  Click(w, {250.f, 25.f});
  EXPECT_EQ(clicksB, 0);
  // The same point now clicks, which shows that the zero before it came from the interactable flag
  // and not from a missed position.
  b.GetComponent<eng::Button>()->interactable = true;
  Click(w, {250.f, 25.f});
  EXPECT_EQ(clicksB, 1);
}

TEST(UiLayout, VerticalLayoutStacksActiveChildrenFromTheTop) {
  World w;
  GameObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<eng::Canvas>();
  GameObject& log = w.CreateObject("log", &canvas);
  log.AddComponent<eng::RectTransform>().Stretch();
  auto& lay = log.AddComponent<eng::VerticalLayout>();
  lay.spacing = 10.f;
  std::vector<GameObject*> lines;
  for (int i = 0; i < 3; ++i) {
    GameObject& l = w.CreateObject("line", &log);
    l.AddComponent<eng::RectTransform>().sizeDelta = {0.f, 40.f};
    lines.push_back(&l);
  }
  lines[1]->SetActive(false);
  const auto r0 = eng::UiSystem::ScreenRect(*lines[0]);
  const auto r2 = eng::UiSystem::ScreenRect(*lines[2]);
  ASSERT_TRUE(r0 && r2);
  EXPECT_FLOAT_EQ(r0->y, eng::kReferenceHeight - 40.f);
  EXPECT_FLOAT_EQ(r2->y, eng::kReferenceHeight - 90.f);
  // The line's own width delta is 0, so its full width comes from the stack, which is stretched
  // over the canvas.
  EXPECT_FLOAT_EQ(r2->w, eng::kReferenceWidth);
}

TEST(UiLayout, AFollowingStackThatOverflowsKeepsItsLastChildAtTheBottom) {
  World w;
  GameObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<eng::Canvas>();
  GameObject& log = w.CreateObject("log", &canvas);
  auto& rt = log.AddComponent<eng::RectTransform>();
  rt.sizeDelta = {200.f, 100.f};  // centred: y from 910 to 1010
  auto& lay = log.AddComponent<eng::VerticalLayout>();
  lay.spacing = 10.f;
  // The layout and the ScrollView share one object. Two lines need 40 + 10 + 40 = 90 of the 100
  // available, so the stack still starts at the top edge, 1010.
  log.AddComponent<eng::ScrollView>();
  std::vector<GameObject*> lines;
  for (int i = 0; i < 2; ++i) {
    GameObject& l = w.CreateObject("line", &log);
    l.AddComponent<eng::RectTransform>().sizeDelta = {0.f, 40.f};
    lines.push_back(&l);
  }
  EXPECT_FLOAT_EQ(eng::UiSystem::ScreenRect(*lines[0])->y, 970.f);  // fits: from the top
  EXPECT_FLOAT_EQ(eng::UiSystem::ScreenRect(*lines[1])->y, 920.f);
  for (int i = 0; i < 3; ++i) {
    GameObject& l = w.CreateObject("line", &log);
    l.AddComponent<eng::RectTransform>().sizeDelta = {0.f, 40.f};
    lines.push_back(&l);
  }
  EXPECT_FLOAT_EQ(eng::UiSystem::ScreenRect(*lines[4])->y, 910.f);  // 240 tall: scrolled by 140
  EXPECT_FLOAT_EQ(eng::UiSystem::ScreenRect(*lines[3])->y, 960.f);
  EXPECT_FLOAT_EQ(eng::UiSystem::ScreenRect(*lines[0])->y, 1110.f);
}

// Drawing a long following stack walks only what reaches into it, at the
// places the full layout gives; a stack that fits yields every child.
TEST(UiLayout, AScrolledStackYieldsOnlyTheChildrenItShows) {
  World w;
  GameObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<eng::Canvas>();
  GameObject& log = w.CreateObject("log", &canvas);
  log.AddComponent<eng::RectTransform>().sizeDelta = {200.f, 100.f};
  auto& lay = log.AddComponent<eng::VerticalLayout>();
  lay.spacing = 10.f;
  lay.paddingTop = 5.f;
  log.AddComponent<eng::ScrollView>();
  // Runs either walk with the same parent rectangle and records what it yields in order, so that
  // the two results can be compared entry by entry.
  const auto collect = [&](bool shownOnly) {
    std::vector<std::pair<const GameObject*, eng::Rect>> out;
    const auto add = [&](const GameObject& c, const eng::Rect& r) { out.emplace_back(&c, r); };
    const eng::Rect r = *eng::UiSystem::ScreenRect(log);
    if (shownOnly) {
      eng::UiSystem::ForEachShownChildRect(log, r, add);
    } else {
      eng::UiSystem::ForEachChildRect(log, r, add);
    }
    return out;
  };
  for (int i = 0; i < 2; ++i)
    w.CreateObject("line", &log).AddComponent<eng::RectTransform>().sizeDelta = {0.f, 40.f};
  EXPECT_EQ(collect(true).size(), 2u);  // fits: all of them
  for (int i = 0; i < 5000; ++i)
    w.CreateObject("line", &log).AddComponent<eng::RectTransform>().sizeDelta = {0.f, 40.f};
  // The hidden child is far out of view but still counts in the sum: without it the stack is one
  // row of 50 shorter, and the short walk must allow for that.
  log.child(4000)->SetActive(false);
  const auto all = collect(false);
  const auto shown = collect(true);
  ASSERT_EQ(shown.size(), 3u);  // 100 tall: two whole lines and a part of one
  // The shown children are the tail of the full walk, so entry k is matched counting from the end.
  // Positions may differ by 0.01, while sizes must be equal.
  for (size_t k = 0; k < shown.size(); ++k) {
    const auto& [object, rect] = all[all.size() - shown.size() + k];
    EXPECT_EQ(shown[k].first, object);
    EXPECT_NEAR(shown[k].second.y, rect.y, 1e-2f);
    EXPECT_EQ(shown[k].second.h, rect.h);
    EXPECT_EQ(shown[k].second.w, rect.w);
  }
}

TEST(UiLayout, GridPlacesActiveChildrenRowByRowFromTheTopLeft) {
  World w;
  GameObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<eng::Canvas>();
  GameObject& grid = w.CreateObject("Grid", &canvas);
  auto& grt = grid.AddComponent<eng::RectTransform>();
  grt.anchorMin = grt.anchorMax = grt.pivot = {0.f, 0.f};
  grt.anchoredPosition = {100.f, 200.f};
  grt.sizeDelta = {400.f, 300.f};  // top edge at y 500
  auto& lay = grid.AddComponent<eng::GridLayout>();
  lay.cellSize = {50.f, 40.f};
  lay.spacing = {10.f, 5.f};
  lay.paddingLeft = 8.f;
  lay.paddingTop = 6.f;
  lay.columnCount = 3;
  std::vector<GameObject*> cells;
  std::vector<int> clicks(6, 0);
  for (int i = 0; i < 6; ++i) {
    GameObject& c = w.CreateObject("Cell", &grid);
    c.AddComponent<eng::RectTransform>().sizeDelta = {999.f, 999.f};  // the cell decides
    c.AddComponent<eng::Button>().AddListener([&clicks, i] { ++clicks[static_cast<size_t>(i)]; });
    cells.push_back(&c);
  }
  cells[1]->SetActive(false);  // the others close up
  struct Want {
    size_t cell;
    float x, y;
  };
  // The first cell starts at x 100 + 8 = 108 and y 500 - 6 - 40 = 454. Columns step by 50 + 10 and
  // rows by 40 + 5, so with cell 1 hidden, cells 2 and 3 finish the first row and cell 4 opens the
  // second at y 409.
  for (const Want& want : {Want{0, 108.f, 454.f}, Want{2, 168.f, 454.f}, Want{3, 228.f, 454.f},
                           Want{4, 108.f, 409.f}, Want{5, 168.f, 409.f}}) {
    SCOPED_TRACE(want.cell);
    const auto r = eng::UiSystem::ScreenRect(*cells[want.cell]);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->x, want.x);
    EXPECT_FLOAT_EQ(r->y, want.y);
    EXPECT_FLOAT_EQ(r->w, 50.f);
    EXPECT_FLOAT_EQ(r->h, 40.f);
    EXPECT_EQ(eng::UiSystem::HitTest(w, r->center()), cells[want.cell]);
  }
  // The gap between cells takes no click.
  EXPECT_EQ(eng::UiSystem::HitTest(w, {163.f, 470.f}), nullptr);
  // In one column cell 2 is the second active cell, so it drops from the first row to the second.
  lay.columnCount = 0;  // counts as one column
  EXPECT_FLOAT_EQ(eng::UiSystem::ScreenRect(*cells[2])->y, 409.f);
}

TEST(UiLayout, HorizontalLayoutCentresItsRowInChildOrder) {
  World w;
  GameObject& row = w.CreateObject("row");
  auto& lay = row.AddComponent<eng::HorizontalLayout>();
  lay.spacing = 2.f;
  std::vector<GameObject*> digits;
  for (int i = 0; i < 3; ++i) {
    GameObject& d = w.CreateObject("d", &row);
    d.AddComponent<eng::RectTransform>().sizeDelta = {32.f, 48.f};
    digits.push_back(&d);
  }
  // There is no canvas here, so the parent rectangle is passed in directly. The row is 3 * 32 + 2
  // * 2 = 100 wide around x 0 and starts at -50; digit 2 is two steps of 34 further, at 18.
  const eng::Rect parent{-80.f, -24.f, 160.f, 48.f};
  const eng::Rect r0 = eng::UiSystem::ChildRect(*digits[0], parent);
  const eng::Rect r2 = eng::UiSystem::ChildRect(*digits[2], parent);
  EXPECT_FLOAT_EQ(r0.x, -50.f);  // row of 100 centred in 160
  EXPECT_FLOAT_EQ(r2.x, 18.f);
  EXPECT_FLOAT_EQ(r2.y, -24.f);
}

// A widget's local position (canvas pixels) moves it and its children from
// where its rect transform places it, inside a layout too, for the rectangle
// and the hit test alike.
TEST(UiLayout, LocalPositionMovesAWidgetWithItsChildrenForDrawingAndClicks) {
  World w;
  GameObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<eng::Canvas>();
  GameObject& panel = Widget(w, canvas, "panel", {100.f, 100.f});
  GameObject& button = Widget(w, panel, "button", {10.f, 10.f});
  int clicks = 0;
  button.AddComponent<eng::Button>().AddListener([&] { ++clicks; });

  // The button's lower-left corner was at (110, 110), panel plus own offset. Moving the panel
  // alone takes it to (110, 310).
  panel.Translate({0.f, 200.f, 0.f});
  const auto moved = eng::UiSystem::ScreenRect(button);
  ASSERT_TRUE(moved);
  EXPECT_FLOAT_EQ(moved->x, 110.f);
  EXPECT_FLOAT_EQ(moved->y, 310.f);
  Click(w, {120.f, 120.f});  // where it stood before the move
  EXPECT_EQ(clicks, 0);
  Click(w, {120.f, 320.f});
  EXPECT_EQ(clicks, 1);

  // Inside a layout the offset applies on top of the layout's place.
  auto& stack = panel.AddComponent<eng::VerticalLayout>();
  stack.spacing = 0.f;
  // The layout ignores the button's anchored offset of 10 and puts it at the panel's top left,
  // (100, 300). The local position then shifts it to (105, 295).
  button.localPosition = {5.f, -5.f, 0.f};
  const auto inLayout = eng::UiSystem::ScreenRect(button);
  ASSERT_TRUE(inLayout);
  EXPECT_FLOAT_EQ(inLayout->x, 105.f);
  EXPECT_FLOAT_EQ(inLayout->y, 100.f + 200.f + 50.f - 50.f - 5.f);
}
