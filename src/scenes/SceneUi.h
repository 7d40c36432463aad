#pragma once
// Small builders for the widgets of the scene sections.
#include <string>

#include "platform/Ui.h"
#include "platform/World.h"

namespace scene_ui {

// The screen's bands on the 1080 x 1920 reference canvas, from the top: the
// top bar with the counters, the middle area "Canvas/中部显示Panel" where the
// screens (bag, character, training, arts, moves, exchange, dungeon, boss)
// go, and the bottom band of the tab bar "Canvas/底部控制Panel" (nine tabs).
inline constexpr float kTopBarHeight = 120.f;
inline constexpr float kTabBarHeight = 200.f;
inline constexpr int kTabCount = 9;
inline constexpr eng::Rect kMiddlePanelRect{0.f, kTabBarHeight, eng::kReferenceWidth,
                                            eng::kReferenceHeight - kTopBarHeight - kTabBarHeight};

inline eng::RectTransform& AddRect(eng::GameObject& o, eng::Vec2 anchorMin, eng::Vec2 anchorMax,
                                   eng::Vec2 pivot, eng::Vec2 position, eng::Vec2 size) {
  auto& rect = o.AddComponent<eng::RectTransform>();
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

// The main camera's view: 16 world units high and 9 wide (the reference
// screen's aspect), so the 15 ground tiles reach past both edges.
inline constexpr float kViewHalfHeight = 8.f;
inline constexpr float kViewAspect = eng::kReferenceWidth / eng::kReferenceHeight;

// The fighters' feet stand 600 canvas pixels above the canvas' bottom (the
// camera looks 3 world units above them, at 120 pixels a unit). The home
// screen's message log keeps its band below them: from kLogBottom above the
// middle area's bottom, kLogHeight high, so its top stays 90 pixels below the
// feet, deeper than a fallen fighter reaches (about 80), and the damage digits
// rising over the heads never reach it.
inline constexpr float kLogBottom = 10.f;
inline constexpr float kLogHeight = 300.f;

// Places a child of the screen canvas on kMiddlePanelRect, stretching with
// the canvas (the bands keep their heights).
inline eng::RectTransform& AddMiddlePanelRect(eng::GameObject& o) {
  return AddRect(o, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f},
                 {0.f, (kTabBarHeight - kTopBarHeight) / 2.f},
                 {0.f, -(kTopBarHeight + kTabBarHeight)});
}

// Places a child of the screen canvas on the bottom band of the tab bar.
inline eng::RectTransform& AddTabBarRect(eng::GameObject& o) {
  return AddRect(o, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {}, {0.f, kTabBarHeight});
}

// An image that only shows: it takes no pointer, so it never covers a button.
inline eng::Image& AddPicture(eng::GameObject& o, eng::Color color) {
  auto& image = o.AddComponent<eng::Image>();
  image.color = color;
  image.raycastTarget = false;
  return image;
}

// A child "name" filling its parent, with a text.
inline eng::Text& AddLabel(eng::World& world, eng::GameObject& parent, std::string name,
                           std::string text, int fontSize) {
  eng::GameObject& o = world.CreateObject(std::move(name), &parent);
  o.AddComponent<eng::RectTransform>().Stretch();
  auto& label = o.AddComponent<eng::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  return label;
}

}  // namespace scene_ui
