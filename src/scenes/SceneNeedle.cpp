// The needle mini-game "Canvas/NeedlePanel", inactive at the start: an opaque
// screen over everything, with the start screen "StartPanel" and the game
// screen "GamePanel" (the turning circle, the needle positions, the score and
// the practice exit), and the needle template.
//
// Under the screen canvas a world unit is a reference pixel and world (0, 0)
// the screen's centre: the circle's centre is 200 above it, needles wait at
// 400 below and are created at 600 below, 200 beyond the wait, so that a new
// needle's head never touches the one just shot.
#include "needle/Needle_Circle_Ctr.h"
#include "needle/Needle_Ctr.h"
#include "needle/Needle_Game_Ctr.h"
#include "needle/Needle_Head_Ctr.h"
#include "needle/Needle_Start_Ctr.h"
#include "platform/Picture.h"
#include "platform/Triggers2D.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

using namespace scene_ui;

constexpr eng::Color kBackground{0.07f, 0.09f, 0.12f, 1.f};
constexpr eng::Color kCircleColor{0.86f, 0.3f, 0.24f, 1.f};
constexpr eng::Color kMarkColor{0.98f, 0.85f, 0.7f, 1.f};
constexpr eng::Color kNeedleColor{0.92f, 0.92f, 0.95f, 1.f};
constexpr eng::Color kHeadColor{0.3f, 0.75f, 0.95f, 1.f};
constexpr eng::Vec2 kButtonSize{520.f, 150.f};
constexpr float kCircleRadius = 110.f;
constexpr float kNeedleLength = 170.f;
constexpr float kHeadRadius = 16.f;

// Places `o` with its centre `at` from the parent's centre.
void PlaceCentred(eng::GameObject& o, eng::Vec2 at, eng::Vec2 size) {
  AddRect(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
}

// A button "name" centred at `at` from the parent's centre, its caption in a child "Text".
eng::Button& BuildButton(eng::World& world, eng::GameObject& parent, const char* name,
                         const char* caption, eng::Vec2 at, eng::Vec2 size) {
  eng::Button& button = AddButton(world, parent, name, caption, 56);
  PlaceCentred(button.gameObject(), at, size);
  return button;
}

// A text "name" of `size`, centred at `at` from the parent's centre.
eng::Text& BuildText(eng::World& world, eng::GameObject& parent, const char* name,
                     const char* content, eng::Vec2 at, eng::Vec2 size, int fontSize) {
  eng::Text& text = AddText(world, parent, name, content, fontSize);
  PlaceCentred(text.gameObject(), at, size);
  return text;
}

eng::Picture& AddShape(eng::GameObject& o, eng::Picture::Shape shape, eng::Vec2 size,
                       eng::Vec2 pivot, eng::Color color) {
  auto& picture = o.AddComponent<eng::Picture>();
  picture.shape = shape;
  picture.size = size;
  picture.pivot = pivot;
  picture.color = color;
  return picture;
}

void BuildStartPanel(eng::World& world, eng::GameObject& root) {
  eng::GameObject& start = world.CreateObject("StartPanel", &root);
  start.AddComponent<eng::RectTransform>().Stretch();
  eng::Text& title =
      BuildText(world, start, "Text标题", "见缝插针", {0.f, 560.f}, {900.f, 160.f}, 110);
  title.color = kTitleColor;
  BuildText(world, start, "Text历史最高分", "历史最高分:0", {0.f, 330.f}, {900.f, 100.f}, 64);
  BuildButton(world, start, "Button练习模式", "练习模式", {0.f, 90.f}, kButtonSize);
  BuildButton(world, start, "Button竞技模式", "竞技模式", {0.f, -120.f}, kButtonSize);
  BuildButton(world, start, "Button退出游戏", "退出游戏", {0.f, -330.f}, kButtonSize);
  start.AddComponent<Needle_Start_Ctr>();
}

// The needle: its root is the head's centre, the bar runs 170 up local +y
// into the circle; the head is a trigger tagged "Head".
eng::GameObject& BuildNeedleTemplate(eng::World& world) {
  eng::GameObject& needle = world.CreateTemplate("Needle");
  AddShape(needle, eng::Picture::Shape::Bar, {8.f, kNeedleLength}, {0.5f, 0.f}, kNeedleColor);
  needle.AddComponent<Needle_Ctr>();
  eng::GameObject& head = world.CreateObject("Head", &needle);
  head.tag = "Head";
  head.AddComponent<eng::CircleCollider2D>().radius = kHeadRadius;
  head.AddComponent<Needle_Head_Ctr>();
  AddShape(head, eng::Picture::Shape::Circle, {2.f * kHeadRadius, 2.f * kHeadRadius}, {0.5f, 0.5f},
           kHeadColor);
  return needle;
}

void BuildGamePanel(eng::World& world, eng::GameObject& root) {
  eng::GameObject& game = world.CreateObject("GamePanel", &root);
  game.AddComponent<eng::RectTransform>().Stretch();
  game.SetActive(false);

  BuildText(world, game, "Text得分", "得分", {0.f, 800.f}, {600.f, 80.f}, 56).color = kTitleColor;
  eng::Text& score = BuildText(world, game, "TextScore", "0", {0.f, 680.f}, {600.f, 150.f}, 120);
  eng::Button& exit =
      BuildButton(world, game, "Button退出练习", "退出练习", {0.f, -820.f}, {400.f, 130.f});

  eng::GameObject& holder = world.CreateObject("Circle", &game);
  holder.localPosition = {0.f, 200.f, 0.f};
  eng::GameObject& circle = world.CreateObject("Circle", &holder);
  circle.AddComponent<Needle_Circle_Ctr>();
  AddShape(circle, eng::Picture::Shape::Circle, {2.f * kCircleRadius, 2.f * kCircleRadius},
           {0.5f, 0.5f}, kCircleColor)
      .marks = 3;
  circle.GetComponent<eng::Picture>()->markColor = kMarkColor;

  eng::GameObject& positions = world.CreateObject("NeedlePosition", &game);
  eng::GameObject& startPoint = world.CreateObject("StartPoint", &positions);
  startPoint.localPosition = {0.f, -400.f, 0.f};
  eng::GameObject& spawnPoint = world.CreateObject("SpawnPoint", &positions);
  spawnPoint.localPosition = {0.f, -600.f, 0.f};

  auto& ctr = game.AddComponent<Needle_Game_Ctr>();
  ctr.spawnTf = spawnPoint.ref();
  ctr.startTf = startPoint.ref();
  ctr.needleGo = BuildNeedleTemplate(world).ref();
  ctr.textScore = eng::RefOf(&score);
  ctr.bt退出练习 = eng::RefOf(&exit);
  ctr.modeCurrent = "模式未选";
}

}  // namespace

void BuildNeedleSection(eng::World& world, MainSceneContext& ctx) {
  if (ctx.canvas == nullptr) return;
  eng::GameObject& root = world.CreateObject("NeedlePanel", ctx.canvas);
  root.AddComponent<eng::RectTransform>().Stretch();
  root.AddComponent<eng::Image>().color =
      kBackground;  // takes the pointer: nothing under it is clicked
  root.SetActive(false);
  BuildStartPanel(world, root);
  BuildGamePanel(world, root);
}
