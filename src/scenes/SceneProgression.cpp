// The progression screens under "Canvas/中部显示Panel", each inactive at the
// start: "角色Panel" (worn slots, figures, level-up), "修炼Panel" (two
// training tracks), "心法Panel" and "招式Panel" (entry toggles and one upgrade
// button), "兑换Panel" (the gem exchange); and the upgrade popup
// "Canvas/升级提示" that rises over them.
#include <array>
#include <string>
#include <vector>

#include "progression/ShopPanel.h"
#include "progression/修炼Panel.h"
#include "progression/兑换Panel.h"
#include "progression/升级提示.h"
#include "progression/心法Panel.h"
#include "progression/招式Panel.h"
#include "progression/角色Panel.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

using scene_ui::AddLabel;
using scene_ui::AddPicture;
using scene_ui::AddRect;

constexpr eng::Color kScreenColor{0.11f, 0.1f, 0.09f, 1.f};
constexpr eng::Color kCardColor{0.19f, 0.16f, 0.14f, 1.f};
constexpr eng::Color kSlotColor{0.28f, 0.24f, 0.2f, 1.f};
constexpr eng::Color kButtonColor{0.55f, 0.36f, 0.2f, 1.f};
constexpr eng::Color kToggleColor{0.24f, 0.2f, 0.17f, 1.f};
constexpr eng::Color kLabelColor{0.78f, 0.74f, 0.66f, 1.f};
constexpr eng::Color kTitleColor{1.f, 0.86f, 0.5f, 1.f};
constexpr int kTextSize = 40;
constexpr int kTitleSize = 48;
constexpr float kRowHeight = 70.f;
constexpr float kPopupStartY = 400.f;  // centre of the popup, from the canvas bottom

eng::Ref<eng::Text> TextRef(eng::Text& text) { return eng::RefOf(&text); }

// A screen filling the middle area on an opaque background that takes the
// pointer, so nothing under it is clicked; inactive at the start.
eng::GameObject& BuildScreen(eng::World& world, eng::GameObject& middle, const char* name) {
  eng::GameObject& screen = world.CreateObject(name, &middle);
  screen.AddComponent<eng::RectTransform>().Stretch();
  screen.AddComponent<eng::Image>().color = kScreenColor;
  screen.SetActive(false);
  return screen;
}

// A panel of width `w` and height `h` hung `top` pixels below the parent's top.
eng::GameObject& BuildCard(eng::World& world, eng::GameObject& parent, const char* name, float top,
                           eng::Vec2 size) {
  eng::GameObject& card = world.CreateObject(name, &parent);
  AddRect(card, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -top}, size);
  AddPicture(card, kCardColor);
  return card;
}

// A text "name" at the parent's top, `top` below it and `left` from the left edge.
eng::Text& BuildText(eng::World& world, eng::GameObject& parent, const char* name,
                     std::string content, eng::Vec2 at, eng::Vec2 size,
                     eng::Text::Align align = eng::Text::Align::Left, int fontSize = kTextSize) {
  eng::GameObject& o = world.CreateObject(name, &parent);
  AddRect(o, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {at.x, -at.y}, size);
  auto& text = o.AddComponent<eng::Text>();
  text.text = std::move(content);
  text.fontSize = fontSize;
  text.align = align;
  return text;
}

// A row "name" of width `w`: its "Label" on the left, its "Value" on the right.
struct Row {
  eng::Text* label;
  eng::Text* value;
};
Row BuildRow(eng::World& world, eng::GameObject& parent, const char* name, std::string label,
             eng::Vec2 at, float w, float labelWidth) {
  eng::GameObject& row = world.CreateObject(name, &parent);
  AddRect(row, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {at.x, -at.y}, {w, kRowHeight});
  eng::Text& l = BuildText(world, row, "Label", std::move(label), {0.f, 0.f},
                           {labelWidth, kRowHeight}, eng::Text::Align::Right);
  l.color = kLabelColor;
  eng::Text& v = BuildText(world, row, "Value", "0", {labelWidth + 20.f, 0.f},
                           {w - labelWidth - 20.f, kRowHeight});
  return {&l, &v};
}

// A button "name" with its caption, placed by `at` (top-left, below the parent's top-left).
eng::Button& BuildButton(eng::World& world, eng::GameObject& parent, const char* name,
                         const char* caption, eng::Vec2 at, eng::Vec2 size) {
  eng::GameObject& o = world.CreateObject(name, &parent);
  AddRect(o, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {at.x, -at.y}, size);
  o.AddComponent<eng::Image>().color = kButtonColor;
  AddLabel(world, o, "Text", caption, kTextSize);
  return o.AddComponent<eng::Button>();
}

// A button centred horizontally, `top` below the parent's top.
eng::Button& BuildCentredButton(eng::World& world, eng::GameObject& parent, const char* name,
                                const char* caption, float top, eng::Vec2 size) {
  eng::GameObject& o = world.CreateObject(name, &parent);
  AddRect(o, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -top}, size);
  o.AddComponent<eng::Image>().color = kButtonColor;
  AddLabel(world, o, "Text", caption, kTextSize);
  return o.AddComponent<eng::Button>();
}

// ---- 角色Panel --------------------------------------------------------------

void BuildCharacterSlots(eng::World& world, eng::GameObject& screen, 角色Panel& panel) {
  constexpr std::array<std::pair<const char*, const char*>, 6> kSlots{{{"Sword", "武器"},
                                                                       {"Glove", "护手"},
                                                                       {"Armor", "铠甲"},
                                                                       {"Shield", "盾牌"},
                                                                       {"Helmet", "头盔"},
                                                                       {"Boot", "靴子"}}};
  constexpr float kSize = 150.f, kGap = 20.f;
  const float left = -(6.f * kSize + 5.f * kGap) / 2.f + kSize / 2.f;
  for (size_t i = 0; i < kSlots.size(); ++i) {
    eng::GameObject& slot = world.CreateObject(kSlots[i].first, &screen);
    AddRect(slot, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f},
            {left + static_cast<float>(i) * (kSize + kGap), -40.f}, {kSize, kSize});
    slot.AddComponent<eng::Image>().color = kSlotColor;
    slot.AddComponent<eng::Button>();
    eng::Text& normal = AddLabel(world, slot, "Normal", kSlots[i].second, kTextSize);
    normal.color = kLabelColor;
    eng::GameObject& icon = world.CreateObject("Icon", &slot);
    AddRect(icon, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {-20.f, -20.f});
    AddPicture(icon, {1.f, 1.f, 1.f, 1.f});
    icon.SetActive(false);
    panel.listEquipGo.push_back(slot.ref());
  }
}

void BuildCharacterScreen(eng::World& world, eng::GameObject& middle, MainSceneContext& ctx) {
  eng::GameObject& screen = BuildScreen(world, middle, "角色Panel");
  auto& panel = screen.AddComponent<角色Panel>();
  BuildCharacterSlots(world, screen, panel);

  eng::GameObject& card =
      BuildCard(world, screen, "属性", 230.f, {1000.f, 6.f * kRowHeight + 60.f});
  struct Figure {
    const char* name;
    const char* label;
    eng::Ref<eng::Text> 角色Panel::*field;
  };
  const std::array<Figure, 12> figures{{{"等级", "等级:", &角色Panel::textLevel},
                                        {"经验", "经验:", &角色Panel::textExp},
                                        {"升级经验", "升级所需:", &角色Panel::textExpNeed},
                                        {"生命", "生命:", &角色Panel::textHp},
                                        {"攻击", "攻击:", &角色Panel::textAt},
                                        {"防御", "防御:", &角色Panel::textDf},
                                        {"暴击率", "暴击率:", &角色Panel::text暴击率},
                                        {"命中率", "命中率:", &角色Panel::text命中率},
                                        {"破击率", "破击率:", &角色Panel::text破击率},
                                        {"抗暴率", "抗暴率:", &角色Panel::text抗暴率},
                                        {"闪避率", "闪避率:", &角色Panel::text闪避率},
                                        {"格挡率", "格挡率:", &角色Panel::text格挡率}}};
  for (size_t i = 0; i < figures.size(); ++i) {
    const float x = i < 6 ? 20.f : 510.f;
    const float y = 30.f + static_cast<float>(i % 6) * kRowHeight;
    const Row row = BuildRow(world, card, figures[i].name, figures[i].label, {x, y}, 470.f, 200.f);
    panel.*(figures[i].field) = TextRef(*row.value);
  }
  eng::Button& upgrade = BuildCentredButton(world, screen, "升级", "升级",
                                            230.f + 6.f * kRowHeight + 110.f, {360.f, 110.f});
  upgrade.gameObject().SetActive(false);  // shown while a level-up is allowed
  panel.btUpgrade = eng::RefOf(&upgrade);
  ctx.characterPanel = &screen;
}

// ---- 修炼Panel ----------------------------------------------------------------

struct TrackTexts {
  eng::Ref<eng::Text> level, cap, exp, money;
  eng::Ref<eng::Button> button;
};

TrackTexts BuildTrack(eng::World& world, eng::GameObject& screen, const char* name,
                      const char* title, float top) {
  eng::GameObject& card = BuildCard(world, screen, name, top, {1000.f, 420.f});
  BuildText(world, card, "Title", title, {40.f, 20.f}, {600.f, 70.f}, eng::Text::Align::Left,
            kTitleSize)
      .color = kTitleColor;
  TrackTexts t;
  t.level = TextRef(BuildText(world, card, "等级", "当前等级:0", {40.f, 110.f}, {600.f, 70.f}));
  t.cap = TextRef(BuildText(world, card, "上限", "修练上限:0", {40.f, 180.f}, {600.f, 70.f}));
  t.exp = TextRef(BuildText(world, card, "经验", "经验:0/0", {40.f, 250.f}, {600.f, 70.f}));
  t.money = TextRef(BuildText(world, card, "银两", "消耗银两:0", {40.f, 320.f}, {600.f, 70.f}));
  eng::Button& button = BuildButton(world, card, "修炼", "修炼", {690.f, 155.f}, {260.f, 110.f});
  button.gameObject().SetActive(false);  // shown while a press is allowed
  t.button = eng::RefOf(&button);
  return t;
}

void BuildTrainingScreen(eng::World& world, eng::GameObject& middle, MainSceneContext& ctx) {
  eng::GameObject& screen = BuildScreen(world, middle, "修炼Panel");
  auto& panel = screen.AddComponent<修炼Panel>();
  const TrackTexts attack = BuildTrack(world, screen, "攻击修炼", "攻击修炼", 40.f);
  panel.textAttackLevel = attack.level;
  panel.textAttack修炼上限 = attack.cap;
  panel.textAttackExp = attack.exp;
  panel.textAttackMoney = attack.money;
  panel.btAttack = attack.button;
  const TrackTexts defence = BuildTrack(world, screen, "防御修炼", "防御修炼", 500.f);
  panel.textDefenceLevel = defence.level;
  panel.textDefence修炼上限 = defence.cap;
  panel.textDefenceExp = defence.exp;
  panel.textDefenceMoney = defence.money;
  panel.btDefence = defence.button;
  ctx.trainingPanel = &screen;
}

// ---- 心法Panel and 招式Panel --------------------------------------------------

// One toggle per entry, side by side in one exclusive group on the screen;
// the first starts on.
void BuildEntryToggles(eng::World& world, eng::GameObject& screen, TechniquePanel& panel,
                       const std::vector<const char*>& names) {
  auto& group = screen.AddComponent<eng::ToggleGroup>();
  group.allowSwitchOff = false;
  const auto count = static_cast<float>(names.size());
  constexpr float kGap = 12.f;
  const float w = (1000.f - (count - 1.f) * kGap) / count;
  for (size_t i = 0; i < names.size(); ++i) {
    eng::GameObject& o = world.CreateObject(names[i], &screen);
    AddRect(o, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 1.f},
            {-500.f + static_cast<float>(i) * (w + kGap), -40.f}, {w, 100.f});
    o.AddComponent<eng::Image>().color = kToggleColor;
    AddLabel(world, o, "Label", names[i], 36);
    auto& toggle = o.AddComponent<eng::Toggle>();
    toggle.SetGroup(eng::RefOf(&group), eng::RefOf(&toggle));
    if (i == 0) toggle.SetIsOnWithoutNotify(true);
    panel.listToggle.push_back(eng::RefOf(&toggle));
  }
}

// The card of the picked entry: its name on top, then labelled rows; returns
// the card. Rows are laid from `firstRow` down.
eng::GameObject& BuildEntryCard(eng::World& world, eng::GameObject& screen, TechniquePanel& panel,
                                int rows) {
  eng::GameObject& card =
      BuildCard(world, screen, "详情", 180.f, {1000.f, 130.f + rows * kRowHeight + 30.f});
  eng::Text& name = BuildText(world, card, "名称", "", {0.f, 30.f}, {1000.f, 80.f},
                              eng::Text::Align::Center, kTitleSize);
  name.color = kTitleColor;
  panel.textType = TextRef(name);
  return card;
}

float RowTop(int i) { return 130.f + static_cast<float>(i) * kRowHeight; }

void BuildUpgradeButton(eng::World& world, eng::GameObject& screen, TechniquePanel& panel,
                        int rows) {
  eng::Button& upgrade = BuildCentredButton(
      world, screen, "升级", "升级", 180.f + 130.f + rows * kRowHeight + 90.f, {360.f, 110.f});
  upgrade.gameObject().SetActive(false);  // shown while an upgrade is allowed
  panel.btUpgrade = eng::RefOf(&upgrade);
}

// A labelled row of the entry card: the text of its value goes to `value`;
// the first row's label is written by the screen too, into `label`.
template <class Panel>
struct EntryRow {
  const char* name;
  const char* label;
  eng::Ref<eng::Text> Panel::*value;
  eng::Ref<eng::Text> Panel::*labelField = nullptr;
};

template <class Panel>
Panel& BuildTechniqueScreen(eng::World& world, eng::GameObject& middle, const char* name,
                            const std::vector<const char*>& entries,
                            const std::vector<EntryRow<Panel>>& rows) {
  eng::GameObject& screen = BuildScreen(world, middle, name);
  auto& panel = screen.AddComponent<Panel>();
  BuildEntryToggles(world, screen, panel, entries);
  const int count = static_cast<int>(rows.size());
  eng::GameObject& card = BuildEntryCard(world, screen, panel, count);
  for (int i = 0; i < count; ++i) {
    const EntryRow<Panel>& r = rows[static_cast<size_t>(i)];
    const Row row = BuildRow(world, card, r.name, r.label, {100.f, RowTop(i)}, 800.f, 340.f);
    panel.*(r.value) = TextRef(*row.value);
    if (r.labelField != nullptr) panel.*(r.labelField) = TextRef(*row.label);
  }
  BuildUpgradeButton(world, screen, panel, count);
  return panel;
}

void BuildArtsScreen(eng::World& world, eng::GameObject& middle, MainSceneContext& ctx) {
  auto& panel = BuildTechniqueScreen<心法Panel>(
      world, middle, "心法Panel",
      {"暴击心法", "命中心法", "破击心法", "抗暴心法", "闪避心法", "格挡心法"},
      {{"属性", "暴击:", &心法Panel::textAttribute, &心法Panel::textAttributeType},
       {"等级", "等级:", &心法Panel::textLevel},
       {"消耗经验", "消耗经验:", &心法Panel::text消耗经验},
       {"消耗银两", "消耗银两:", &心法Panel::text消耗银两}});
  ctx.artsPanel = &panel.gameObject();
}

void BuildMovesScreen(eng::World& world, eng::GameObject& middle, MainSceneContext& ctx) {
  auto& panel = BuildTechniqueScreen<招式Panel>(
      world, middle, "招式Panel", {"挥剑式", "劈剑式", "撩剑式", "破剑式"},
      {{"属性", "攻击力:", &招式Panel::textAttribute, &招式Panel::textTypeAttributeName},
       {"等级", "等级:", &招式Panel::textLevel},
       {"先机值", "先机消耗:", &招式Panel::text先机值},
       {"速度", "出招速度:", &招式Panel::textSkillSpeed},
       {"消耗经验", "消耗经验:", &招式Panel::text消耗经验},
       {"消耗银两", "消耗银两:", &招式Panel::text消耗银两}});
  ctx.movesPanel = &panel.gameObject();
}

// ---- 兑换Panel ----------------------------------------------------------------

struct SideWidgets {
  eng::Ref<eng::Text> gems, yield;
  eng::Ref<eng::Button> add, sub, confirm;
};

SideWidgets BuildSide(eng::World& world, eng::GameObject& screen, const char* name,
                      const char* title, const char* yieldLabel, float top) {
  eng::GameObject& card = BuildCard(world, screen, name, top, {1000.f, 440.f});
  BuildText(world, card, "Title", title, {0.f, 20.f}, {1000.f, 80.f}, eng::Text::Align::Center,
            kTitleSize)
      .color = kTitleColor;
  SideWidgets s;
  s.gems =
      TextRef(*BuildRow(world, card, "消耗宝石", "消耗宝石:", {100.f, 120.f}, 800.f, 340.f).value);
  s.yield = TextRef(*BuildRow(world, card, "获得", yieldLabel, {100.f, 200.f}, 800.f, 340.f).value);
  s.sub = eng::RefOf(&BuildButton(world, card, "减", "减", {120.f, 300.f}, {200.f, 100.f}));
  s.add = eng::RefOf(&BuildButton(world, card, "加", "加", {680.f, 300.f}, {200.f, 100.f}));
  s.confirm = eng::RefOf(&BuildButton(world, card, "确认", "确认", {360.f, 300.f}, {280.f, 100.f}));
  return s;
}

void BuildExchangeScreen(eng::World& world, eng::GameObject& middle, MainSceneContext& ctx) {
  eng::GameObject& screen = BuildScreen(world, middle, "兑换Panel");
  auto& panel = screen.AddComponent<兑换Panel>();
  const SideWidgets silver = BuildSide(world, screen, "银两", "宝石兑换银两", "获得银两:", 40.f);
  panel.text消耗GemFor银两 = silver.gems;
  panel.text获得银两 = silver.yield;
  panel.bt银两确认 = silver.confirm;
  panel.bt银两Add = silver.add;
  panel.bt银两减 = silver.sub;
  const SideWidgets exp = BuildSide(world, screen, "经验", "宝石兑换经验", "获得经验:", 520.f);
  panel.text消耗GemFor经验 = exp.gems;
  panel.text获得经验 = exp.yield;
  panel.bt经验确认 = exp.confirm;
  panel.btExpAdd = exp.add;
  panel.btExp减 = exp.sub;
  screen.AddComponent<ShopPanel>().itemShop = screen.ref();
  ctx.exchangePanel = &screen;
}

// ---- 升级提示 -----------------------------------------------------------------

// Inactive, a short text on a faint band that takes no pointer. It starts in
// the lower middle area, below the screens' figures and buttons, and its
// 400-pixel rise stays there.
void BuildUpgradePopup(eng::World& world, MainSceneContext& ctx) {
  eng::GameObject& popup = world.CreateObject("升级提示", ctx.canvas);
  AddRect(popup, {0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.5f}, {0.f, kPopupStartY}, {520.f, 100.f});
  AddPicture(popup, {0.42f, 0.26f, 0.1f, 0.9f});
  AddLabel(world, popup, "Text", "升级成功", kTitleSize).color = kTitleColor;
  popup.AddComponent<升级提示>();
  popup.SetActive(false);
  ctx.upgradePopup = &popup;
}

}  // namespace

void BuildProgressionSection(eng::World& world, MainSceneContext& ctx) {
  if (ctx.canvas == nullptr) return;
  eng::GameObject& middle = MiddlePanel(world, ctx);
  BuildCharacterScreen(world, middle, ctx);
  BuildTrainingScreen(world, middle, ctx);
  BuildArtsScreen(world, middle, ctx);
  BuildMovesScreen(world, middle, ctx);
  BuildExchangeScreen(world, middle, ctx);
  // After the screens in the canvas' child order: it draws over them.
  BuildUpgradePopup(world, ctx);
  ctx.characterPanel->GetComponent<角色Panel>()->go升级提示 = eng::RefOf(ctx.upgradePopup);
  ctx.artsPanel->GetComponent<心法Panel>()->go升级提示 = eng::RefOf(ctx.upgradePopup);
  ctx.movesPanel->GetComponent<招式Panel>()->go升级提示 = eng::RefOf(ctx.upgradePopup);
}
