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
constexpr eng::Color kBackground{0.2f, 0.15f, 0.11f, 1.f};

// One log line: the text widget sits on the line's root object.
eng::GameObject& BuildLineTemplate(eng::World& world) {
  eng::GameObject& line = world.CreateTemplate("Item首页信息显示");
  AddRect(line, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {}, {0.f, kLineHeight});
  auto& text = line.AddComponent<eng::Text>();
  text.fontSize = 36;
  text.align = eng::Text::Align::Left;
  return line;
}

constexpr float kInset = 15.f;
constexpr eng::Vec2 kClearButtonSize{150.f, 66.f};

// Lines stack from the top, left of the clear button (five lines in view).
eng::GameObject& BuildLayout(eng::World& world, eng::GameObject& panel) {
  eng::GameObject& layout = world.CreateObject("Layout", &panel);
  const float right = kClearButtonSize.x + 2.f * kInset;
  AddRect(layout, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {(kInset - right) / 2.f, 0.f},
          {-(kInset + right), -2.f * kInset});
  auto& stack = layout.AddComponent<eng::VerticalLayout>();
  stack.spacing = 6.f;
  stack.childHeight = kLineHeight;
  layout.AddComponent<eng::ScrollView>();  // the newest lines stay in view until scrolled back
  return layout;
}

eng::Button& BuildClearButton(eng::World& world, eng::GameObject& panel) {
  eng::GameObject& button = world.CreateObject("清空", &panel);
  AddRect(button, {1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}, {-kInset, kInset}, kClearButtonSize);
  button.AddComponent<eng::Image>().color = {0.45f, 0.3f, 0.2f, 1.f};
  AddLabel(world, button, "Text", "清空", 36);
  return button.AddComponent<eng::Button>();
}

}  // namespace

void BuildLogSection(eng::World& world, MainSceneContext& ctx) {
  eng::GameObject* home = ctx.homePanel ? ctx.homePanel : ctx.canvas;
  if (home == nullptr) return;
  eng::GameObject& panel = world.CreateObject("信息显示Panel", home);
  // In its band below the fighters' feet; opaque, so that nothing of the
  // field (drawn under the screen) ever shows over a line.
  AddRect(panel, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, scene_ui::kLogBottom},
          {-60.f, scene_ui::kLogHeight});
  AddPicture(panel, kBackground);

  auto& log = panel.AddComponent<信息显示Panel>();
  log.tfLayout = BuildLayout(world, panel).ref();
  log.bt清空 = eng::RefOf(&BuildClearButton(world, panel));
  log.prefabItem首页信息显示 = BuildLineTemplate(world).ref();
  ctx.log = &panel;
}
