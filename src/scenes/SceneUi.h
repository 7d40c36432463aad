#pragma once
// Small builders for the widgets of the scene sections.
#include <string>

#include "platform/Ui.h"
#include "platform/World.h"

namespace scene_ui {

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
