// The home screen's message log "信息显示Panel": a stack of lines and the
// clear button "清空".
#include "battle/信息显示Panel.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

using scene_ui::AddLabel;
using scene_ui::AddPicture;
using scene_ui::AddRect;

constexpr float kLineHeight = 48.f;

// One log line: the text widget sits on the line's root object.
eng::GameObject& BuildLineTemplate(eng::World& world) {
  eng::GameObject& line = world.CreateTemplate("Item首页信息显示");
  AddRect(line, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {}, {0.f, kLineHeight});
  auto& text = line.AddComponent<eng::Text>();
  text.fontSize = 36;
  text.align = eng::Text::Align::Left;
  return line;
}

// Lines stack from the top, above the clear button.
eng::GameObject& BuildLayout(eng::World& world, eng::GameObject& panel) {
  eng::GameObject& layout = world.CreateObject("Layout", &panel);
  AddRect(layout, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 38.f}, {-30.f, -105.f});
  auto& stack = layout.AddComponent<eng::VerticalLayout>();
  stack.spacing = 6.f;
  stack.childHeight = kLineHeight;
  layout.AddComponent<eng::ScrollView>();  // the newest lines stay in view until scrolled back
  return layout;
}

eng::Button& BuildClearButton(eng::World& world, eng::GameObject& panel) {
  eng::GameObject& button = world.CreateObject("清空", &panel);
  AddRect(button, {1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}, {-15.f, 15.f}, {150.f, 66.f});
  button.AddComponent<eng::Image>().color = {0.45f, 0.3f, 0.2f, 1.f};
  AddLabel(world, button, "Text", "清空", 36);
  return button.AddComponent<eng::Button>();
}

}  // namespace

void BuildLogSection(eng::World& world, MainSceneContext& ctx) {
  eng::GameObject* home = ctx.homePanel ? ctx.homePanel : ctx.canvas;
  if (home == nullptr) return;
  eng::GameObject& panel = world.CreateObject("信息显示Panel", home);
  // Below the fighters' feet, so the damage digits rising over their heads
  // never cross a line of text.
  AddRect(panel, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 10.f}, {-60.f, 380.f});
  AddPicture(panel, {0.f, 0.f, 0.f, 0.35f});

  auto& log = panel.AddComponent<信息显示Panel>();
  log.tfLayout = BuildLayout(world, panel).ref();
  log.bt清空 = eng::RefOf(&BuildClearButton(world, panel));
  log.prefabItem首页信息显示 = BuildLineTemplate(world).ref();
  ctx.log = &panel;
}
