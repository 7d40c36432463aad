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

using namespace scene_ui;

// One top-bar field: the caption "Label" saying what is counted, and the
// counter "Text" beside it.
void AddCounter(eng::World& world, eng::GameObject& bar, const char* name, float anchorX,
                eng::Color captionColor) {
  eng::GameObject& field = world.CreateObject(name, &bar);
  AddRect(field, {anchorX, 0.f}, {anchorX + 0.5f, 1.f}, {0.5f, 0.5f}, {}, {-30.f, -16.f});
  eng::Text& label = AddText(world, field, "Label", name, 40, eng::Text::Align::Right);
  AddRect(label.gameObject(), {0.f, 0.f}, {0.45f, 1.f}, {0.5f, 0.5f}, {}, {});
  label.color = captionColor;
  eng::Text& text = AddText(world, field, "Text", "0", 48, eng::Text::Align::Left);
  AddRect(text.gameObject(), {0.5f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {});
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
  AddMiddlePanelRect(home);  // the tab band below stays free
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
