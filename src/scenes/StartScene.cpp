/*
 * Creates the sign-in controller first, then the canvas with its widgets, and last joins them by
 * references. The login and start scripts point to the controller, and the controller points back
 * to both button objects, so that wiring waits until all of them exist. The login button, the
 * start button and the loading text lie on one rectangle, and the build leaves just the login
 * button active among them.
 */
#include "scenes/StartScene.h"

#include "platform/Ui.h"
#include "scenes/SceneUi.h"
#include "startup/ButtonPlatform登录.h"
#include "startup/GameStar.h"
#include "startup/LoadPanel.h"
#include "startup/PlatformLoginController.h"

namespace {

using scene_ui::AddButton;
using scene_ui::AddLabel;
using scene_ui::AddPicture;
using scene_ui::AddRect;

// This colour and the next share their names with entries of the scene_ui palette but hold other
// values. The using lines above bring in functions only, so the plain names here mean these two.
constexpr eng::Color kTitleColor{0.93f, 0.8f, 0.5f, 1.f};
constexpr eng::Color kButtonColor{0.55f, 0.2f, 0.15f, 1.f};
constexpr eng::Vec2 kButtonSize{560.f, 150.f};
constexpr float kButtonY = -360.f;  // below the centre

// A button "name" with its caption, centred `y` above the canvas centre.
eng::Button& BuildButton(eng::World& world, eng::GameObject& canvas, const char* name,
                         const char* caption, float y) {
  eng::Button& button = AddButton(world, canvas, name, caption, 64);
  AddRect(button.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, y}, kButtonSize);
  // AddButton has already painted the image with the shared button colour, and this replaces it.
  // The lookup finds an image because AddButton adds one.
  button.gameObject().GetComponent<eng::Image>()->color = kButtonColor;
  return button;
}

eng::GameObject& BuildCanvas(eng::World& world) {
  eng::GameObject& canvas = world.CreateObject("Canvas");
  auto& screen = canvas.AddComponent<eng::Canvas>();
  screen.width = eng::kReferenceWidth;
  screen.height = eng::kReferenceHeight;
  canvas.AddComponent<eng::RectTransform>().Stretch();

  eng::GameObject& background = world.CreateObject("背景", &canvas);
  background.AddComponent<eng::RectTransform>().Stretch();
  AddPicture(background, scene_ui::kScreenColor);

  eng::GameObject& title = world.CreateObject("标题", &canvas);
  AddRect(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 360.f}, {900.f, 260.f});
  auto& titleText = title.AddComponent<eng::Text>();
  titleText.text = "剑客";
  titleText.fontSize = 200;
  titleText.color = kTitleColor;
  return canvas;
}

// Never shown: the main scene loads at once.
void BuildLoadPanel(eng::World& world, eng::GameObject& canvas) {
  eng::GameObject& panel = world.CreateObject("LoadPanel", &canvas);
  // As wide as the canvas less 160 units, so 920 on the 1080 reference, and 160 to 320 above the
  // bottom edge. The buttons end at 960 - 360 - 75 = 525 above that edge, so the panel stays clear
  // of them.
  AddRect(panel, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 160.f}, {-160.f, 160.f});
  auto& loadPanel = panel.AddComponent<LoadPanel>();
  eng::GameObject& slider = world.CreateObject("Slider", &panel);
  AddRect(slider, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {}, {0.f, 40.f});
  loadPanel.loadSlider = eng::RefOf(&slider.AddComponent<eng::Slider>());
  loadPanel.loadText = eng::RefOf(&AddLabel(world, panel, "Text", "0%", 48));
  panel.SetActive(false);
}

}  // namespace

void BuildStartScene(eng::World& world) {
  eng::GameObject& controllerObject = world.CreateObject("PlatformLoginController");
  auto& controller = controllerObject.AddComponent<PlatformLoginController>();

  eng::GameObject& canvas = BuildCanvas(world);

  eng::Button& login = BuildButton(world, canvas, "ButtonPlatform登录", "登录", kButtonY);
  login.gameObject().AddComponent<ButtonPlatform登录>().loginController = eng::RefOf(&controller);

  eng::Button& start = BuildButton(world, canvas, "GameStar", "开始游戏", kButtonY);
  auto& gameStar = start.gameObject().AddComponent<GameStar>();

  eng::GameObject& loading = world.CreateObject("加载中", &canvas);
  // Same centre and size as both buttons, so the text can stand in for the start button without a
  // shift on the screen.
  AddRect(loading, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, kButtonY}, kButtonSize);
  auto& loadingText = loading.AddComponent<eng::Text>();
  loadingText.text = "加载中…";
  loadingText.fontSize = 64;

  BuildLoadPanel(world, canvas);

  gameStar.btStar = eng::RefOf(&start);
  gameStar.goText加载中 = loading.ref();
  gameStar.loginController = eng::RefOf(&controller);
  controller.loginGo = login.gameObject().ref();
  controller.gameStarGo = start.gameObject().ref();

  // As loaded: the login button shows; the start button and the loading text wait.
  start.gameObject().SetActive(false);
  loading.SetActive(false);
}
