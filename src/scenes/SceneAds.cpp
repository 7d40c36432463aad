// The ad service "AdManager" (kept across scene loads) and the home screen's
// ad panel "广告Panel": the rewarded-video button "btReward" and the
// interstitial button "btFull", each with its count label. Both buttons load
// hidden: AdManager shows one when its ad is ready.
//
// The panel is a band under the health bars with one column at each edge of
// the screen, the video on the left and the interstitial on the right: the
// middle stays free for the fighters and their rising damage digits.
#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

using scene_ui::AddButton;
using scene_ui::AddRect;
using scene_ui::AddText;

constexpr float kTop = 300.f;  // from the home screen's top: under the health bars
constexpr float kEdge = 24.f;
constexpr float kColumnWidth = 272.f;
constexpr float kButtonHeight = 84.f;
constexpr float kLabelGap = 8.f;
constexpr float kLabelHeight = 52.f;
constexpr float kCaptionWidth = 72.f;  // the kind's name before the count
constexpr float kCaptionGap = 8.f;
constexpr int kLabelFont = 30;
// Brighter than the screens' buttons: these offer gems for watching an ad.
constexpr eng::Color kAdButtonColor{0.78f, 0.45f, 0.12f, 1.f};

// One column of the panel, anchored at horizontal position `side` (0 left,
// 1 right): the button, and under it the kind's name and its count label.
eng::Button& BuildColumn(eng::World& world, eng::GameObject& panel, float side,
                         const char* buttonName, const char* caption, const char* kindName,
                         const char* captionName, const char* labelName, eng::Text*& label) {
  const float x = side == 0.f ? kEdge : -kEdge;
  eng::Button& button = AddButton(world, panel, buttonName, caption, 34);
  AddRect(button.gameObject(), {side, 1.f}, {side, 1.f}, {side, 1.f}, {x, 0.f},
          {kColumnWidth, kButtonHeight});
  button.gameObject().GetComponent<eng::Image>()->color = kAdButtonColor;
  button.gameObject().SetActive(false);

  // Side by side under the button: "视频" right-aligned, "次数:N/20" left-aligned.
  const float rowTop = -(kButtonHeight + kLabelGap);
  const float left = side == 0.f ? kEdge : -kEdge - kColumnWidth;
  eng::Text& name =
      AddText(world, panel, captionName, kindName, kLabelFont, eng::Text::Align::Right);
  name.color = scene_ui::kTitleColor;
  AddRect(name.gameObject(), {side, 1.f}, {side, 1.f}, {0.f, 1.f}, {left, rowTop},
          {kCaptionWidth, kLabelHeight});

  label = &AddText(world, panel, labelName, "次数:0/20", kLabelFont, eng::Text::Align::Left);
  AddRect(label->gameObject(), {side, 1.f}, {side, 1.f}, {0.f, 1.f},
          {left + kCaptionWidth + kCaptionGap, rowTop},
          {kColumnWidth - kCaptionWidth - kCaptionGap, kLabelHeight});
  return button;
}

}  // namespace

void BuildAdSection(eng::World& world, MainSceneContext& ctx) {
  eng::GameObject& root = world.CreateObject("AdManager");
  auto& manager = root.AddComponent<AdManager>();
  eng::GameObject* home = ctx.homePanel ? ctx.homePanel : ctx.canvas;
  if (home == nullptr) return;

  // The full width of the home screen; it draws nothing and takes no pointer.
  eng::GameObject& panel = world.CreateObject("广告Panel", home);
  AddRect(panel, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -kTop},
          {0.f, kButtonHeight + kLabelGap + kLabelHeight});
  eng::Text* rewardLabel = nullptr;
  eng::Text* fullLabel = nullptr;
  eng::Button& reward = BuildColumn(world, panel, 0.f, "btReward", "看视频 +50宝石", "视频",
                                    "textReward名称", "textReward次数", rewardLabel);
  eng::Button& full = BuildColumn(world, panel, 1.f, "btFull", "看广告 +20宝石", "广告",
                                  "textFull名称", "textFull次数", fullLabel);

  auto& controller = panel.AddComponent<AdController>();
  controller.btReward = eng::RefOf(&reward);
  controller.textReward次数 = eng::RefOf(rewardLabel);
  controller.btFull = eng::RefOf(&full);
  controller.textFull次数 = eng::RefOf(fullLabel);
  manager.adController = eng::RefOf(&controller);
}
