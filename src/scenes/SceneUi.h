#pragma once
// Small builders for the widgets of the scene sections, and the palette and
// sizes the screens between fights share.
#include <array>
#include <cstddef>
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

// The palette of the screens between fights.
inline constexpr eng::Color kScreenColor{0.12f, 0.1f, 0.09f, 1.f};  // opaque screen backgrounds
inline constexpr eng::Color kPanelColor{0.21f, 0.18f, 0.15f, 1.f};  // cards and popups on a screen
inline constexpr eng::Color kSlotColor{0.28f, 0.24f, 0.2f, 1.f};    // item slots and choice boxes
inline constexpr eng::Color kButtonColor{0.55f, 0.36f, 0.2f, 1.f};
inline constexpr eng::Color kToggleColor{0.3f, 0.23f, 0.17f, 1.f};  // tabs and entry toggles
inline constexpr eng::Color kTitleColor{1.f, 0.86f, 0.5f, 1.f};     // headings
inline constexpr eng::Color kDimColor{0.78f, 0.74f, 0.66f, 1.f};    // captions and hints
inline constexpr eng::Color kLockWordColor{1.f, 0.8f, 0.35f, 1.f};  // what opens a locked control
inline constexpr int kBodyFontSize = 42;                            // plain texts
inline constexpr int kButtonFontSize = 40;
inline constexpr int kTitleFontSize = 48;

// The six worn slots in the order of the worn list: the type the scripts know
// them by and the caption the player reads. Screens show them side by side
// across the canvas, slot i centred WornSlotX(i) from the centre.
struct WornSlot {
  const char* type;
  const char* caption;
};
inline constexpr std::array<WornSlot, 6> kWornSlots{{{"Sword", "武器"},
                                                     {"Glove", "护手"},
                                                     {"Armor", "铠甲"},
                                                     {"Shield", "盾牌"},
                                                     {"Helmet", "头盔"},
                                                     {"Boot", "靴子"}}};
inline constexpr float kWornSlotWidth = 150.f;
inline constexpr float kWornSlotGap = 20.f;
inline constexpr float WornSlotX(std::size_t i) {
  return (static_cast<float>(i) - 2.5f) * (kWornSlotWidth + kWornSlotGap);
}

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

// A child "name" with a text and no place yet: the caller adds its rect.
eng::Text& AddText(eng::World& world, eng::GameObject& parent, std::string name, std::string text,
                   int fontSize, eng::Text::Align align = eng::Text::Align::Center);

// A button "name" on kButtonColor with its caption in a child "Text"; the
// caller places it.
eng::Button& AddButton(eng::World& world, eng::GameObject& parent, std::string name,
                       std::string caption, int fontSize = kButtonFontSize);

// A toggle "name" on kToggleColor, joined to `group`, with its caption in a
// child `labelName`; the caller places it.
eng::Toggle& AddToggle(eng::World& world, eng::GameObject& parent, std::string name,
                       std::string caption, int fontSize, eng::ToggleGroup& group,
                       std::string labelName = "Text");

// A screen "name" filling its parent on an opaque kScreenColor background that
// takes the pointer, so nothing under it is clicked; inactive at the start.
eng::GameObject& AddScreen(eng::World& world, eng::GameObject& parent, std::string name);

// The heading "标题" of a screen, centred across its top.
eng::Text& AddTitle(eng::World& world, eng::GameObject& screen, std::string title);

// The scene's own closing of a popup: a click on `button` hides `target`.
void HideOnClick(eng::Button& button, eng::GameObject& target);

}  // namespace scene_ui
