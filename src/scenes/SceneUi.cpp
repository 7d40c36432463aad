/*
 * Assembles the shared widgets out of child objects and components. The builders move their
 * strings into the object they create under the given parent and hand back the part the caller
 * goes on to set up. Text, buttons and toggles are left without a rectangle, while screens and
 * titles get theirs here.
 */
#include "scenes/SceneUi.h"

#include <utility>

namespace scene_ui {

eng::Text& AddText(eng::World& world, eng::GameObject& parent, std::string name, std::string text,
                   int fontSize, eng::Text::Align align) {
  eng::GameObject& o = world.CreateObject(std::move(name), &parent);
  auto& label = o.AddComponent<eng::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.align = align;
  return label;
}

eng::Button& AddButton(eng::World& world, eng::GameObject& parent, std::string name,
                       std::string caption, int fontSize) {
  eng::GameObject& o = world.CreateObject(std::move(name), &parent);
  o.AddComponent<eng::Image>().color = kButtonColor;
  AddLabel(world, o, "Text", std::move(caption), fontSize);
  return o.AddComponent<eng::Button>();
}

eng::Toggle& AddToggle(eng::World& world, eng::GameObject& parent, std::string name,
                       std::string caption, int fontSize, eng::ToggleGroup& group,
                       std::string labelName) {
  eng::GameObject& o = world.CreateObject(std::move(name), &parent);
  o.AddComponent<eng::Image>().color = kToggleColor;
  AddLabel(world, o, std::move(labelName), std::move(caption), fontSize);
  auto& toggle = o.AddComponent<eng::Toggle>();
  // Joining takes the toggle's own reference as well as the group's, so it has to follow
  // AddComponent.
  toggle.SetGroup(eng::RefOf(&group), eng::RefOf(&toggle));
  return toggle;
}

eng::GameObject& AddScreen(eng::World& world, eng::GameObject& parent, std::string name) {
  eng::GameObject& screen = world.CreateObject(std::move(name), &parent);
  screen.AddComponent<eng::RectTransform>().Stretch();
  screen.AddComponent<eng::Image>().color = kScreenColor;
  screen.SetActive(false);
  return screen;
}

eng::Text& AddTitle(eng::World& world, eng::GameObject& screen, std::string title) {
  eng::Text& heading = AddText(world, screen, "标题", std::move(title), kTitleFontSize);
  heading.color = kTitleColor;
  // Full width at the top edge, 14 units down and 72 high: the heading covers 14 to 86 below the
  // screen's top.
  AddRect(heading.gameObject(), {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -14.f}, {0.f, 72.f});
  return heading;
}

void HideOnClick(eng::Button& button, eng::GameObject& target) {
  // The listener keeps a reference and looks it up at each click, so a click after the target is
  // gone does nothing.
  button.AddListener([ref = target.ref()] {
    if (eng::GameObject* o = ref.get()) o->SetActive(false);
  });
}

}  // namespace scene_ui
