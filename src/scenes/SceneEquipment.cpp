// The equipment screens under "Canvas/中部显示Panel": the bag page
// "KnapsackPanel" (tabs, the 32-slot grid, the item popups under it) and the
// worn-item popup "已穿戴Panel" beside it. The bag opens on its equipment
// tab; the two equipment popups sit side by side below the tabs.
#include <string>

#include "equipment/GemPanel.h"
#include "equipment/ItemGood.h"
#include "equipment/KnapsackPanel.h"
#include "equipment/已穿戴Panel.h"
#include "equipment/招式心法Panel.h"
#include "equipment/未穿戴Panel.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

using scene_ui::AddLabel;
using scene_ui::AddPicture;
using scene_ui::AddRect;

constexpr eng::Color kPageColor{0.13f, 0.11f, 0.10f, 1.f};
constexpr eng::Color kPopupColor{0.22f, 0.19f, 0.16f, 1.f};
constexpr eng::Color kButtonColor{0.45f, 0.3f, 0.2f, 1.f};
constexpr eng::Color kTabColor{0.3f, 0.24f, 0.19f, 1.f};
constexpr eng::Color kSlotColor{0.28f, 0.24f, 0.2f, 1.f};

constexpr int kFontSize = 36;
constexpr float kLineHeight = 58.f;
constexpr float kLineStep = 64.f;
constexpr float kTabRowHeight = 130.f;  // the tabs' band at the top of the bag page
// The popups sit below the tab band and above the page's bottom edge.
constexpr float kPopupTop = 150.f;
constexpr float kPopupHeight = 1250.f;
constexpr float kPopupWidth = 520.f;
constexpr float kPopupMargin = 13.f;

// Grid: six columns of 150-pixel slots fill the page's width.
constexpr int kColumns = 6;
constexpr float kCell = 150.f;
constexpr float kGap = 24.f;
constexpr float kGridPadding = 30.f;

// A popup panel under `parent`, its top kPopupTop below the parent's top,
// `x` from the parent's centre; it takes the pointer so nothing under it does.
eng::GameObject& BuildPopup(eng::World& world, eng::GameObject& parent, const char* name, float x,
                            eng::Vec2 size) {
  eng::GameObject& popup = world.CreateObject(name, &parent);
  AddRect(popup, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {x, -kPopupTop}, size);
  popup.AddComponent<eng::Image>().color = kPopupColor;
  popup.SetActive(false);
  return popup;
}

// Line `row` of a popup: a left-aligned text across the popup's width.
eng::Ref<eng::Text> AddLine(eng::World& world, eng::GameObject& popup, std::string name, int row,
                            std::string text = {}) {
  eng::GameObject& line = world.CreateObject(std::move(name), &popup);
  AddRect(line, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -30.f - kLineStep * float(row)},
          {-48.f, kLineHeight});
  auto& label = line.AddComponent<eng::Text>();
  label.text = std::move(text);
  label.fontSize = kFontSize;
  label.align = eng::Text::Align::Left;
  return eng::RefOf(&label);
}

// A button "name" with a label, placed from the bottom-left of its parent.
eng::Button& AddButton(eng::World& world, eng::GameObject& parent, const char* name,
                       eng::Vec2 position, eng::Vec2 size, const char* label) {
  eng::GameObject& button = world.CreateObject(name, &parent);
  AddRect(button, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, position, size);
  button.AddComponent<eng::Image>().color = kButtonColor;
  AddLabel(world, button, "Text", label, kFontSize);
  return button.AddComponent<eng::Button>();
}

// The close button "关闭" at the popup's bottom right: hides the popup.
void AddCloseButton(eng::World& world, eng::GameObject& popup, float width) {
  eng::Button& close =
      AddButton(world, popup, "关闭", {width - 24.f - 220.f, 24.f}, {220.f, 100.f}, "关闭");
  close.AddListener([target = popup.ref()] {
    if (eng::GameObject* o = target.get()) o->SetActive(false);
  });
}

// The lines a piece shows, from `row` on: base attribute, the three extra
// lines (also the extras' list), the six gem stages.
template <class Panel>
int AddPieceLines(eng::World& world, eng::GameObject& popup, Panel& panel, int row) {
  panel.text基础属性 = AddLine(world, popup, "基础属性", row++);
  panel.textAttribute附加No1 = AddLine(world, popup, "附加属性1", row++);
  panel.textAttribute附加No2 = AddLine(world, popup, "附加属性2", row++);
  panel.textAttribute附加No3 = AddLine(world, popup, "附加属性3", row++);
  panel.list附加属性 = {panel.textAttribute附加No1, panel.textAttribute附加No2,
                        panel.textAttribute附加No3};
  for (int i = 0; i < 6; ++i)
    panel.listGem.push_back(AddLine(world, popup, "宝石" + std::to_string(i + 1), row++));
  return row;
}

void Build未穿戴Panel(eng::World& world, eng::GameObject& bag, eng::GameObject& worn) {
  constexpr float x = (kPopupWidth + kPopupMargin) / 2.f;
  eng::GameObject& popup = BuildPopup(world, bag, "未穿戴Panel", x, {kPopupWidth, kPopupHeight});
  auto& panel = popup.AddComponent<未穿戴Panel>();
  panel.go已穿戴Panel = worn.ref();
  AddLine(world, popup, "标题", 0, "背包装备");
  panel.textName = AddLine(world, popup, "Name", 1);
  panel.text品质 = AddLine(world, popup, "品质", 2);
  panel.text售价 = AddLine(world, popup, "售价", 3);
  AddPieceLines(world, popup, panel, 4);

  // Two rows of buttons at the bottom; the fee line lies on the appraise
  // button, so it hides with it.
  eng::Button& appraise = AddButton(world, popup, "鉴定", {24.f, 148.f}, {220.f, 100.f}, "鉴定");
  eng::GameObject& fee = world.CreateObject("鉴定费用", &appraise.gameObject());
  AddRect(fee, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 0.f}, {0.f, 4.f}, {40.f, 44.f});
  fee.AddComponent<eng::Text>().fontSize = 30;
  panel.text鉴定费用 = fee.GetRef<eng::Text>();
  panel.bt鉴定 = eng::RefOf(&appraise);
  panel.bt穿戴 = eng::RefOf(&AddButton(world, popup, "穿戴", {kPopupWidth - 24.f - 220.f, 148.f},
                                       {220.f, 100.f}, "穿戴"));
  panel.bt出售 = eng::RefOf(&AddButton(world, popup, "出售", {24.f, 24.f}, {220.f, 100.f}, "出售"));
  AddCloseButton(world, popup, kPopupWidth);
}

eng::GameObject& Build已穿戴Panel(eng::World& world, eng::GameObject& middle) {
  constexpr float x = -(kPopupWidth + kPopupMargin) / 2.f;
  eng::GameObject& popup = BuildPopup(world, middle, "已穿戴Panel", x, {kPopupWidth, kPopupHeight});
  auto& panel = popup.AddComponent<已穿戴Panel>();
  AddLine(world, popup, "标题", 0, "已穿戴");
  panel.textName = AddLine(world, popup, "Name", 1);
  panel.text品质 = AddLine(world, popup, "品质", 2);
  panel.text售价 = AddLine(world, popup, "售价", 3);
  AddPieceLines(world, popup, panel, 4);
  AddCloseButton(world, popup, kPopupWidth);
  return popup;
}

void BuildGemPanel(eng::World& world, eng::GameObject& bag) {
  constexpr eng::Vec2 size{600.f, 480.f};
  eng::GameObject& popup = BuildPopup(world, bag, "GemPanel", 0.f, size);
  auto& panel = popup.AddComponent<GemPanel>();
  panel.textName = AddLine(world, popup, "Name", 0);
  panel.textMoney = AddLine(world, popup, "售价", 1);
  panel.textLevel = AddLine(world, popup, "等级", 2);
  panel.textAttribute = AddLine(world, popup, "属性", 3);
  panel.bt出售 = eng::RefOf(&AddButton(world, popup, "出售", {24.f, 24.f}, {220.f, 100.f}, "出售"));
  AddCloseButton(world, popup, size.x);
}

void Build招式心法Panel(eng::World& world, eng::GameObject& bag) {
  eng::GameObject& popup = BuildPopup(world, bag, "招式心法Panel", 0.f, {600.f, 200.f});
  auto& panel = popup.AddComponent<招式心法Panel>();
  panel.textName = AddLine(world, popup, "Name", 0);
  panel.textLevel = AddLine(world, popup, "等级", 1);
}

// A tab toggle of the bag's tab group, `index` places from the left.
eng::Toggle& AddTab(eng::World& world, eng::GameObject& bag, eng::ToggleGroup& group,
                    const char* name, int index) {
  eng::GameObject& tab = world.CreateObject(name, &bag);
  AddRect(tab, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {30.f + 240.f * float(index), -20.f},
          {220.f, 90.f});
  tab.AddComponent<eng::Image>().color = kTabColor;
  AddLabel(world, tab, "Text", name, kFontSize);
  auto& toggle = tab.AddComponent<eng::Toggle>();
  toggle.SetGroup(eng::RefOf(&group), eng::RefOf(&toggle));
  return toggle;
}

// The slot template: a button with its icon and its level in the corner.
eng::GameObject& BuildSlotTemplate(eng::World& world) {
  eng::GameObject& slot = world.CreateTemplate("ItemGood");
  slot.AddComponent<eng::RectTransform>().sizeDelta = {kCell, kCell};
  slot.AddComponent<eng::Image>().color = kSlotColor;
  slot.AddComponent<eng::Button>();
  eng::GameObject& icon = world.CreateObject("Icon", &slot);
  AddRect(icon, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {-24.f, -24.f});
  AddPicture(icon, {1.f, 1.f, 1.f, 1.f});
  eng::GameObject& level = world.CreateObject("Level", &slot);
  AddRect(level, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 6.f}, {-16.f, 40.f});
  auto& text = level.AddComponent<eng::Text>();
  text.fontSize = 30;
  text.align = eng::Text::Align::Right;
  slot.AddComponent<ItemGood>();
  return slot;
}

eng::GameObject& BuildGrid(eng::World& world, eng::GameObject& bag) {
  eng::GameObject& grid = world.CreateObject("Grid", &bag);
  constexpr float height = kCell * 6.f + kGap * 5.f + kGridPadding;
  AddRect(grid, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -kTabRowHeight}, {0.f, height});
  auto& layout = grid.AddComponent<eng::GridLayout>();
  layout.cellSize = {kCell, kCell};
  layout.spacing = {kGap, kGap};
  layout.paddingLeft = kGridPadding;
  layout.paddingTop = kGridPadding;
  layout.columnCount = kColumns;
  return grid;
}

}  // namespace

void BuildEquipmentSection(eng::World& world, MainSceneContext& ctx) {
  if (ctx.canvas == nullptr) return;
  eng::GameObject& middle = MiddlePanel(world, ctx);

  eng::GameObject& bag = world.CreateObject("KnapsackPanel", &middle);
  bag.AddComponent<eng::RectTransform>().Stretch();
  bag.AddComponent<eng::Image>().color = kPageColor;  // opaque: the page takes the pointer
  auto& group = bag.AddComponent<eng::ToggleGroup>();
  eng::Toggle& equipTab = AddTab(world, bag, group, "装备", 0);
  eng::Toggle& gemTab = AddTab(world, bag, group, "宝石", 1);
  eng::GameObject& grid = BuildGrid(world, bag);
  eng::GameObject& worn = Build已穿戴Panel(world, middle);
  Build未穿戴Panel(world, bag, worn);
  BuildGemPanel(world, bag);
  Build招式心法Panel(world, bag);
  bag.SetActive(false);

  auto& knapsack = bag.AddComponent<KnapsackPanel>();
  knapsack.itemGood = BuildSlotTemplate(world).ref();
  knapsack.tfKnapsack = grid.ref();
  knapsack.go已穿戴Panel = worn.ref();
  knapsack.toggleEquip = eng::RefOf(&equipTab);
  knapsack.toggleGem = eng::RefOf(&gemTab);
  ctx.knapsackPanel = &bag;
  ctx.wornPanel = &worn;
}
