// The ad service "AdManager" (kept across scene loads) and the home screen's
// ad panel "广告Panel": the rewarded-video button "btReward" and the
// interstitial button "btFull", each with its count label. Both buttons load
// hidden: AdManager shows one when its ad is ready.
#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

using scene_ui::AddLabel;
using scene_ui::AddRect;

constexpr float kRowHeight = 84.f;
constexpr float kButtonWidth = 290.f;
constexpr float kLabelWidth = 200.f;
constexpr float kGap = 14.f;

// One row of the panel: the button, then its count label to the right.
eng::Button& BuildRow(eng::World& world, eng::GameObject& panel, const char* buttonName,
                      const char* caption, const char* labelName, float top, eng::Text*& label) {
  eng::GameObject& button = world.CreateObject(buttonName, &panel);
  AddRect(button, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {0.f, -top}, {kButtonWidth, kRowHeight});
  button.AddComponent<eng::Image>().color = {0.78f, 0.45f, 0.12f, 1.f};
  AddLabel(world, button, "Text", caption, 34);
  button.SetActive(false);

  eng::GameObject& count = world.CreateObject(labelName, &panel);
  AddRect(count, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {kButtonWidth + kGap, -top},
          {kLabelWidth, kRowHeight});
  label = &count.AddComponent<eng::Text>();
  label->fontSize = 34;
  label->align = eng::Text::Align::Left;
  label->text = "次数:0/20";
  return button.AddComponent<eng::Button>();
}

}  // namespace

void BuildAdSection(eng::World& world, MainSceneContext& ctx) {
  eng::GameObject& root = world.CreateObject("AdManager");
  auto& manager = root.AddComponent<AdManager>();
  eng::GameObject* home = ctx.homePanel ? ctx.homePanel : ctx.canvas;
  if (home == nullptr) return;

  eng::GameObject& panel = world.CreateObject("广告Panel", home);
  // Centred in the open sky under the health bars, above the fighters' heads.
  AddRect(panel, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -340.f},
          {kButtonWidth + kGap + kLabelWidth, 2.f * kRowHeight + kGap});
  eng::Text* rewardLabel = nullptr;
  eng::Text* fullLabel = nullptr;
  eng::Button& reward =
      BuildRow(world, panel, "btReward", "看视频 +50宝石", "textReward次数", 0.f, rewardLabel);
  eng::Button& full = BuildRow(world, panel, "btFull", "看广告 +20宝石", "textFull次数",
                               kRowHeight + kGap, fullLabel);

  auto& controller = panel.AddComponent<AdController>();
  controller.btReward = eng::RefOf(&reward);
  controller.textReward次数 = eng::RefOf(rewardLabel);
  controller.btFull = eng::RefOf(&full);
  controller.textFull次数 = eng::RefOf(fullLabel);
  manager.adController = eng::RefOf(&controller);
}
