// The core of the main scene: the data manager (first root, so that the game
// state is live before any other script is created), the rules service, the
// screen canvas with the top bar's two counters and the home screen with its
// mode label.
#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "platform/Ui.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

using scene_ui::AddPicture;
using scene_ui::AddRect;
using scene_ui::kTopBarHeight;

// One top-bar field: the caption "Label" saying what is counted, and the
// counter "Text" beside it.
void AddCounter(eng::World& world, eng::GameObject& bar, const char* name, float anchorX,
                eng::Color captionColor) {
  eng::GameObject& field = world.CreateObject(name, &bar);
  AddRect(field, {anchorX, 0.f}, {anchorX + 0.5f, 1.f}, {0.5f, 0.5f}, {}, {-30.f, -16.f});
  eng::GameObject& labelObject = world.CreateObject("Label", &field);
  AddRect(labelObject, {0.f, 0.f}, {0.45f, 1.f}, {0.5f, 0.5f}, {}, {});
  auto& label = labelObject.AddComponent<eng::Text>();
  label.text = name;
  label.fontSize = 40;
  label.color = captionColor;
  label.align = eng::Text::Align::Right;
  eng::GameObject& textObject = world.CreateObject("Text", &field);
  AddRect(textObject, {0.5f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {});
  auto& text = textObject.AddComponent<eng::Text>();
  text.text = "0";
  text.fontSize = 48;
  text.align = eng::Text::Align::Left;
}

void BuildTopBar(eng::World& world, eng::GameObject& canvas) {
  eng::GameObject& bar = world.CreateObject("顶部控制Panel", &canvas);
  AddRect(bar, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {}, {0.f, kTopBarHeight});
  AddPicture(bar, {0.f, 0.f, 0.f, 0.3f});
  AddCounter(world, bar, "银两", 0.f, {0.85f, 0.87f, 0.92f, 1.f});
  AddCounter(world, bar, "宝石", 0.5f, {0.55f, 0.85f, 1.f, 1.f});
}

eng::GameObject& BuildHomePanel(eng::World& world, eng::GameObject& canvas, MainSceneContext& ctx) {
  eng::GameObject& home = world.CreateObject("首页Panel", &canvas);
  scene_ui::AddMiddlePanelRect(home);  // the tab band below stays free
  eng::GameObject& label = world.CreateObject("当前副本", &home);
  AddRect(label, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -16.f}, {600.f, 75.f});
  label.AddComponent<eng::Text>().text = "当前副本:历练";
  ctx.homePanel = &home;
  ctx.homeModeLabel = &label;
  return home;
}

}  // namespace

void BuildCoreSection(eng::World& world, MainSceneContext& ctx) {
  eng::GameObject& dataManager = world.CreateObject("DataManager");
  dataManager.AddComponent<DataManager>();
  ctx.dataManager = &dataManager;

  eng::GameObject& gameManagerObject = world.CreateObject("GameManager");
  auto& gameManager = gameManagerObject.AddComponent<GameManager>();
  gameManager.isGame = true;  // the battle starts with the scene
  ctx.gameManager = &gameManagerObject;

  eng::GameObject& canvas = world.CreateObject("Canvas");
  auto& screen = canvas.AddComponent<eng::Canvas>();
  screen.width = eng::kReferenceWidth;
  screen.height = eng::kReferenceHeight;
  canvas.AddComponent<eng::RectTransform>().Stretch();
  ctx.canvas = &canvas;

  BuildTopBar(world, canvas);
  BuildHomePanel(world, canvas, ctx);
  gameManager.text首页当前副本 = eng::RefOf(ctx.homeModeLabel->GetComponent<eng::Text>());
}
