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

using namespace scene_ui;

constexpr int kTextSize = 40;
constexpr float kRowHeight = 70.f;
constexpr float kPopupStartY = 400.f;  // centre of the popup, from the canvas bottom

eng::Ref<eng::Text> TextRef(eng::Text& text) { return eng::RefOf(&text); }

// Places `o` by its top-left corner, `at` right of and below the parent's top-left.
void PlaceTopLeft(eng::GameObject& o, eng::Vec2 at, eng::Vec2 size) {
  AddRect(o, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {at.x, -at.y}, size);
}

// Places `o` centred across its parent, its top `top` below the parent's top.
void PlaceTopCentre(eng::GameObject& o, float top, eng::Vec2 size) {
  AddRect(o, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -top}, size);
}

// A panel of `size` hung `top` pixels below the parent's top, centred.
eng::GameObject& BuildCard(eng::World& world, eng::GameObject& parent, const char* name, float top,
                           eng::Vec2 size) {
  eng::GameObject& card = world.CreateObject(name, &parent);
  PlaceTopCentre(card, top, size);
  AddPicture(card, kPanelColor);
  return card;
}

// A text "name" with its top-left corner at `at` below the parent's top-left.
eng::Text& BuildText(eng::World& world, eng::GameObject& parent, const char* name,
                     std::string content, eng::Vec2 at, eng::Vec2 size,
                     eng::Text::Align align = eng::Text::Align::Left, int fontSize = kTextSize) {
  eng::Text& text = AddText(world, parent, name, std::move(content), fontSize, align);
  PlaceTopLeft(text.gameObject(), at, size);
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
  l.color = kDimColor;
  eng::Text& v = BuildText(world, row, "Value", "0", {labelWidth + 20.f, 0.f},
                           {w - labelWidth - 20.f, kRowHeight});
  return {&l, &v};
}

// A button "name" with its caption, placed by `at` (top-left, below the parent's top-left).
eng::Button& BuildButton(eng::World& world, eng::GameObject& parent, const char* name,
                         const char* caption, eng::Vec2 at, eng::Vec2 size) {
  eng::Button& button = AddButton(world, parent, name, caption);
  PlaceTopLeft(button.gameObject(), at, size);
  return button;
}

// A button centred horizontally, `top` below the parent's top; hidden until
// the screen's script shows it (while its action is allowed).
eng::Ref<eng::Button> BuildActionButton(eng::World& world, eng::GameObject& parent,
                                        const char* name, float top) {
  eng::Button& button = AddButton(world, parent, name, name);
  PlaceTopCentre(button.gameObject(), top, {360.f, 110.f});
  button.gameObject().SetActive(false);
  return eng::RefOf(&button);
}

// A card with its heading "Title" along its top.
eng::GameObject& BuildTitledCard(eng::World& world, eng::GameObject& parent, const char* name,
                                 float top, eng::Vec2 size, std::string title,
                                 eng::Text::Align align) {
  eng::GameObject& card = BuildCard(world, parent, name, top, size);
  BuildText(world, card, "Title", std::move(title), {40.f, 20.f}, {size.x - 80.f, 80.f}, align,
            kTitleFontSize)
      .color = kTitleColor;
  return card;
}

// ---- 角色Panel --------------------------------------------------------------

void BuildCharacterSlots(eng::World& world, eng::GameObject& screen, 角色Panel& panel) {
  for (size_t i = 0; i < kWornSlots.size(); ++i) {
    eng::GameObject& slot = world.CreateObject(kWornSlots[i].type, &screen);
    AddRect(slot, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {WornSlotX(i), -40.f},
            {kWornSlotWidth, kWornSlotWidth});
    slot.AddComponent<eng::Image>().color = kSlotColor;
    slot.AddComponent<eng::Button>();
    eng::Text& normal = AddLabel(world, slot, "Normal", kWornSlots[i].caption, kTextSize);
    normal.color = kDimColor;
    eng::GameObject& icon = world.CreateObject("Icon", &slot);
    AddRect(icon, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {-20.f, -20.f});
    AddPicture(icon, {1.f, 1.f, 1.f, 1.f});
    icon.SetActive(false);
    panel.listEquipGo.push_back(slot.ref());
  }
}

void BuildCharacterScreen(eng::World& world, eng::GameObject& middle, MainSceneContext& ctx) {
  eng::GameObject& screen = AddScreen(world, middle, "角色Panel");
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
  panel.btUpgrade = BuildActionButton(world, screen, "升级", 230.f + 6.f * kRowHeight + 110.f);
  ctx.characterPanel = &screen;
}

// ---- 修炼Panel ----------------------------------------------------------------

// The fields of 修炼Panel one track fills.
struct TrackFields {
  eng::Ref<eng::Text> 修炼Panel::*level;
  eng::Ref<eng::Text> 修炼Panel::*cap;
  eng::Ref<eng::Text> 修炼Panel::*exp;
  eng::Ref<eng::Text> 修炼Panel::*money;
  eng::Ref<eng::Button> 修炼Panel::*button;
};

// The card "name" of one track, its title the same as its name.
void BuildTrack(eng::World& world, eng::GameObject& screen, 修炼Panel& panel, const char* name,
                float top, const TrackFields& f) {
  eng::GameObject& card =
      BuildTitledCard(world, screen, name, top, {1000.f, 420.f}, name, eng::Text::Align::Left);
  panel.*f.level =
      TextRef(BuildText(world, card, "等级", "当前等级:0", {40.f, 110.f}, {600.f, 70.f}));
  panel.*f.cap =
      TextRef(BuildText(world, card, "上限", "修练上限:0", {40.f, 180.f}, {600.f, 70.f}));
  panel.*f.exp = TextRef(BuildText(world, card, "经验", "经验:0/0", {40.f, 250.f}, {600.f, 70.f}));
  panel.*f.money =
      TextRef(BuildText(world, card, "银两", "消耗银两:0", {40.f, 320.f}, {600.f, 70.f}));
  eng::Button& button = BuildButton(world, card, "修炼", "修炼", {690.f, 155.f}, {260.f, 110.f});
  button.gameObject().SetActive(false);  // shown while a press is allowed
  panel.*f.button = eng::RefOf(&button);
}

void BuildTrainingScreen(eng::World& world, eng::GameObject& middle, MainSceneContext& ctx) {
  eng::GameObject& screen = AddScreen(world, middle, "修炼Panel");
  auto& panel = screen.AddComponent<修炼Panel>();
  BuildTrack(world, screen, panel, "攻击修炼", 40.f,
             {&修炼Panel::textAttackLevel, &修炼Panel::textAttack修炼上限,
              &修炼Panel::textAttackExp, &修炼Panel::textAttackMoney, &修炼Panel::btAttack});
  BuildTrack(world, screen, panel, "防御修炼", 500.f,
             {&修炼Panel::textDefenceLevel, &修炼Panel::textDefence修炼上限,
              &修炼Panel::textDefenceExp, &修炼Panel::textDefenceMoney, &修炼Panel::btDefence});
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
    eng::Toggle& toggle = AddToggle(world, screen, names[i], names[i], 36, group, "Label");
    AddRect(toggle.gameObject(), {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 1.f},
            {-500.f + static_cast<float>(i) * (w + kGap), -40.f}, {w, 100.f});
    if (i == 0) toggle.SetIsOnWithoutNotify(true);
    panel.listToggle.push_back(eng::RefOf(&toggle));
  }
}

// The card of the picked entry: its name on top, then room for `rows`
// labelled rows; returns the card.
eng::GameObject& BuildEntryCard(eng::World& world, eng::GameObject& screen, TechniquePanel& panel,
                                int rows) {
  eng::GameObject& card =
      BuildCard(world, screen, "详情", 180.f, {1000.f, 130.f + rows * kRowHeight + 30.f});
  eng::Text& name = BuildText(world, card, "名称", "", {0.f, 30.f}, {1000.f, 80.f},
                              eng::Text::Align::Center, kTitleFontSize);
  name.color = kTitleColor;
  panel.textType = TextRef(name);
  return card;
}

float RowTop(int i) { return 130.f + static_cast<float>(i) * kRowHeight; }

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
  eng::GameObject& screen = AddScreen(world, middle, name);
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
  panel.btUpgrade =
      BuildActionButton(world, screen, "升级", 180.f + 130.f + count * kRowHeight + 90.f);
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

// The fields of 兑换Panel one side fills.
struct SideFields {
  eng::Ref<eng::Text> 兑换Panel::*gems;
  eng::Ref<eng::Text> 兑换Panel::*yield;
  eng::Ref<eng::Button> 兑换Panel::*sub;
  eng::Ref<eng::Button> 兑换Panel::*add;
  eng::Ref<eng::Button> 兑换Panel::*confirm;
};

// The card "name" of one side: what it gives for gems ("银两" or "经验").
void BuildSide(eng::World& world, eng::GameObject& screen, 兑换Panel& panel, const char* name,
               float top, const SideFields& f) {
  const std::string yield(name);
  eng::GameObject& card = BuildTitledCard(world, screen, name, top, {1000.f, 440.f},
                                          "宝石兑换" + yield, eng::Text::Align::Center);
  panel.*f.gems =
      TextRef(*BuildRow(world, card, "消耗宝石", "消耗宝石:", {100.f, 120.f}, 800.f, 340.f).value);
  panel.*f.yield = TextRef(
      *BuildRow(world, card, "获得", "获得" + yield + ":", {100.f, 200.f}, 800.f, 340.f).value);
  panel.*f.sub = eng::RefOf(&BuildButton(world, card, "减", "减", {120.f, 300.f}, {200.f, 100.f}));
  panel.*f.add = eng::RefOf(&BuildButton(world, card, "加", "加", {680.f, 300.f}, {200.f, 100.f}));
  panel.*f.confirm =
      eng::RefOf(&BuildButton(world, card, "确认", "确认", {360.f, 300.f}, {280.f, 100.f}));
}

void BuildExchangeScreen(eng::World& world, eng::GameObject& middle, MainSceneContext& ctx) {
  eng::GameObject& screen = AddScreen(world, middle, "兑换Panel");
  auto& panel = screen.AddComponent<兑换Panel>();
  BuildSide(world, screen, panel, "银两", 40.f,
            {&兑换Panel::text消耗GemFor银两, &兑换Panel::text获得银两, &兑换Panel::bt银两减,
             &兑换Panel::bt银两Add, &兑换Panel::bt银两确认});
  BuildSide(world, screen, panel, "经验", 520.f,
            {&兑换Panel::text消耗GemFor经验, &兑换Panel::text获得经验, &兑换Panel::btExp减,
             &兑换Panel::btExpAdd, &兑换Panel::bt经验确认});
  screen.AddComponent<ShopPanel>().itemShop = screen.ref();
  ctx.exchangePanel = &screen;
}

// ---- 升级提示 -----------------------------------------------------------------

// Inactive, a short text on a dark see-through band that takes no pointer
// (unlike the opaque buttons, so it does not read as one). It starts in the
// lower middle area, below the screens' figures and buttons, and its
// 400-pixel rise stays there.
void BuildUpgradePopup(eng::World& world, MainSceneContext& ctx) {
  eng::GameObject& popup = world.CreateObject("升级提示", ctx.canvas);
  AddRect(popup, {0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.5f}, {0.f, kPopupStartY}, {900.f, 100.f});
  AddPicture(popup, {0.f, 0.f, 0.f, 0.7f});
  AddLabel(world, popup, "Text", "升级成功", kTitleFontSize).color = kTitleColor;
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
