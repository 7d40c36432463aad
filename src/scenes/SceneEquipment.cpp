// The equipment screens under "Canvas/中部显示Panel": the bag page
// "KnapsackPanel" (tabs, the 32-slot grid, the item popups under it) and the
// worn-item popup "已穿戴Panel" beside it. The bag opens on its equipment
// tab; the two equipment popups sit side by side below the tabs. Beside the
// tabs, 合成 and 镶嵌 open the gem synthesis and inlay screens over the page.
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "equipment/GemPanel.h"
#include "equipment/ItemGood.h"
#include "equipment/KnapsackPanel.h"
#include "equipment/合成Panel.h"
#include "equipment/已穿戴Panel.h"
#include "equipment/招式心法Panel.h"
#include "equipment/最终合成Panel.h"
#include "equipment/最终镶嵌Panel.h"
#include "equipment/未穿戴Panel.h"
#include "equipment/装备提示.h"
#include "equipment/镶嵌Panel.h"
#include "platform/Resources.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

using namespace scene_ui;

constexpr int kFontSize = 36;
constexpr eng::Vec2 kButtonSize{220.f, 100.f};
constexpr float kLineHeight = 58.f;
constexpr float kLineStep = 64.f;
// The tabs' band at the top of the bag page: the tabs 40 below the top, as the
// first row of the other screens.
constexpr float kTabRowTop = 40.f;
constexpr float kTabRowHeight = 180.f;
// The popups sit on the grid's first row, below the tab band and above the
// page's bottom edge; the worn popup also clears the character screen's row
// of worn slots, where it opens too.
constexpr float kPopupTop = 210.f;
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
  popup.AddComponent<eng::Image>().color = kPanelColor;
  popup.SetActive(false);
  return popup;
}

// Line `row` of a popup: a left-aligned text across the popup's width.
eng::Ref<eng::Text> AddLine(eng::World& world, eng::GameObject& popup, std::string name, int row,
                            std::string text = {}) {
  eng::Text& line =
      AddText(world, popup, std::move(name), std::move(text), kFontSize, eng::Text::Align::Left);
  AddRect(line.gameObject(), {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f},
          {0.f, -30.f - kLineStep * float(row)}, {-48.f, kLineHeight});
  return eng::RefOf(&line);
}

// A button "name" with its caption, its bottom-left corner `position` from its parent's.
eng::Button& BuildButton(eng::World& world, eng::GameObject& parent, const char* name,
                         const char* caption, eng::Vec2 position) {
  eng::Button& button = AddButton(world, parent, name, caption);
  AddRect(button.gameObject(), {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, position, kButtonSize);
  return button;
}

// The close button "关闭" at the popup's bottom right: hides the popup.
void AddCloseButton(eng::World& world, eng::GameObject& popup, float width) {
  HideOnClick(BuildButton(world, popup, "关闭", "关闭", {width - 24.f - kButtonSize.x, 24.f}),
              popup);
}

// The lines an item popup shows: its heading `title`, name, quality, price,
// base attribute, the three extra lines (also the extras' list), the six gem
// stages.
template <class Panel>
void AddItemLines(eng::World& world, eng::GameObject& popup, Panel& panel, const char* title) {
  AddLine(world, popup, "标题", 0, title);
  panel.textName = AddLine(world, popup, "Name", 1);
  panel.text品质 = AddLine(world, popup, "品质", 2);
  panel.text售价 = AddLine(world, popup, "售价", 3);
  int row = 4;
  panel.text基础属性 = AddLine(world, popup, "基础属性", row++);
  panel.textAttribute附加No1 = AddLine(world, popup, "附加属性1", row++);
  panel.textAttribute附加No2 = AddLine(world, popup, "附加属性2", row++);
  panel.textAttribute附加No3 = AddLine(world, popup, "附加属性3", row++);
  panel.list附加属性 = {panel.textAttribute附加No1, panel.textAttribute附加No2,
                        panel.textAttribute附加No3};
  for (int i = 0; i < 6; ++i)
    panel.listGem.push_back(AddLine(world, popup, "宝石" + std::to_string(i + 1), row++));
}

void Build未穿戴Panel(eng::World& world, eng::GameObject& bag, eng::GameObject& worn) {
  constexpr float x = (kPopupWidth + kPopupMargin) / 2.f;
  eng::GameObject& popup = BuildPopup(world, bag, "未穿戴Panel", x, {kPopupWidth, kPopupHeight});
  auto& panel = popup.AddComponent<未穿戴Panel>();
  panel.go已穿戴Panel = worn.ref();
  AddItemLines(world, popup, panel, "背包装备");

  // Two rows of buttons at the bottom; the fee line lies on the appraise
  // button, so it hides with it.
  eng::Button& appraise = BuildButton(world, popup, "鉴定", "鉴定", {24.f, 148.f});
  eng::Text& fee = AddText(world, appraise.gameObject(), "鉴定费用", "", 30);
  AddRect(fee.gameObject(), {0.f, 1.f}, {1.f, 1.f}, {0.5f, 0.f}, {0.f, 4.f}, {40.f, 44.f});
  panel.text鉴定费用 = eng::RefOf(&fee);
  panel.bt鉴定 = eng::RefOf(&appraise);
  panel.bt穿戴 = eng::RefOf(
      &BuildButton(world, popup, "穿戴", "穿戴", {kPopupWidth - 24.f - kButtonSize.x, 148.f}));
  panel.bt出售 = eng::RefOf(&BuildButton(world, popup, "出售", "出售", {24.f, 24.f}));
  AddCloseButton(world, popup, kPopupWidth);
}

eng::GameObject& Build已穿戴Panel(eng::World& world, eng::GameObject& middle) {
  constexpr float x = -(kPopupWidth + kPopupMargin) / 2.f;
  eng::GameObject& popup = BuildPopup(world, middle, "已穿戴Panel", x, {kPopupWidth, kPopupHeight});
  auto& panel = popup.AddComponent<已穿戴Panel>();
  AddItemLines(world, popup, panel, "已穿戴");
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
  panel.bt出售 = eng::RefOf(&BuildButton(world, popup, "出售", "出售", {24.f, 24.f}));
  AddCloseButton(world, popup, size.x);
}

void Build招式心法Panel(eng::World& world, eng::GameObject& bag) {
  eng::GameObject& popup = BuildPopup(world, bag, "招式心法Panel", 0.f, {600.f, 200.f});
  auto& panel = popup.AddComponent<招式心法Panel>();
  panel.textName = AddLine(world, popup, "Name", 0);
  panel.textLevel = AddLine(world, popup, "等级", 1);
}

// Place `index` from the left in the bag's row of tabs and tab buttons.
void PlaceInTabRow(eng::GameObject& o, int index) {
  AddRect(o, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {30.f + 240.f * float(index), -kTabRowTop},
          {220.f, 90.f});
}

// A tab toggle of the bag's tab group, `index` places from the left.
eng::Toggle& AddTab(eng::World& world, eng::GameObject& bag, eng::ToggleGroup& group,
                    const char* name, int index) {
  eng::Toggle& toggle = AddToggle(world, bag, name, name, kFontSize, group);
  PlaceInTabRow(toggle.gameObject(), index);
  return toggle;
}

// The text "Level" in the bottom-right corner of an item box.
void AddLevelCorner(eng::World& world, eng::GameObject& box) {
  eng::Text& text = AddText(world, box, "Level", "", 30, eng::Text::Align::Right);
  AddRect(text.gameObject(), {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 6.f}, {-16.f, 40.f});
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
  AddLevelCorner(world, slot);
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

// ---- Gem synthesis and inlay ----------------------------------------------

using SpriteList = std::vector<std::shared_ptr<const eng::Sprite>>;

constexpr std::array<const char*, 9> kGemKinds{"攻击宝石", "防御宝石", "生命宝石",
                                               "暴击宝石", "命中宝石", "破击宝石",
                                               "抗暴宝石", "闪避宝石", "格挡宝石"};
constexpr eng::Color kMarkerColor{1.f, 0.8f, 0.3f, 1.f};

std::shared_ptr<const eng::Sprite> Named(const SpriteList& sprites, const std::string& name) {
  for (const auto& sprite : sprites)
    if (sprite && sprite->name == name) return sprite;
  return nullptr;
}

// A full-page screen of the bag with its heading and close button, hidden,
// opaque so the page under it takes no click.
eng::GameObject& BuildScreen(eng::World& world, eng::GameObject& bag, const char* name,
                             const char* title) {
  eng::GameObject& screen = AddScreen(world, bag, name);
  AddTitle(world, screen, title);
  AddCloseButton(world, screen, eng::kReferenceWidth);
  return screen;
}

// The "Select" marker of a choice button: a bar along its bottom, no pointer.
void AddMarker(eng::World& world, eng::GameObject& button) {
  eng::GameObject& select = world.CreateObject("Select", &button);
  AddRect(select, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {}, {0.f, 12.f});
  AddPicture(select, kMarkerColor);
  select.SetActive(false);
}

// An image "Icon" filling most of `parent`, with a sprite, no pointer.
eng::Image& AddIcon(eng::World& world, eng::GameObject& parent,
                    std::shared_ptr<const eng::Sprite> sprite, float inset) {
  eng::GameObject& icon = world.CreateObject("Icon", &parent);
  AddRect(icon, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 10.f}, {-inset, -inset - 20.f});
  eng::Image& image = AddPicture(icon, {1.f, 1.f, 1.f, 1.f});
  image.sprite = std::move(sprite);
  return image;
}

// A choice button "name" of a row or grid, with its caption and marker.
eng::Button& AddChoice(eng::World& world, eng::GameObject& parent, const std::string& name,
                       const std::string& caption, eng::Vec2 size) {
  eng::GameObject& button = world.CreateObject(name, &parent);
  button.AddComponent<eng::RectTransform>().sizeDelta = size;
  button.AddComponent<eng::Image>().color = kSlotColor;
  eng::Text& text = AddText(world, button, "Text", caption, 30);
  AddRect(text.gameObject(), {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 14.f}, {0.f, 40.f});
  AddMarker(world, button);
  return button.AddComponent<eng::Button>();
}

// A row of children laid out by a grid of `columns`, `top` below the parent's
// top, centred across the page.
eng::GameObject& BuildRow(eng::World& world, eng::GameObject& parent, const char* name, float top,
                          eng::Vec2 cell, int columns, float height) {
  constexpr float kSpacing = 20.f;
  eng::GameObject& row = world.CreateObject(name, &parent);
  AddRect(row, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -top}, {0.f, height});
  auto& grid = row.AddComponent<eng::GridLayout>();
  grid.cellSize = cell;
  grid.spacing = {kSpacing, kSpacing};
  const float width = float(columns) * cell.x + float(columns - 1) * kSpacing;
  grid.paddingLeft = (eng::kReferenceWidth - width) / 2.f;
  grid.columnCount = columns;
  return row;
}

// A gem place of the synthesis confirm: a box with "Icon" and "Level".
void AddGemPlace(eng::World& world, eng::GameObject& parent, const char* name, float x) {
  eng::GameObject& place = world.CreateObject(name, &parent);
  AddRect(place, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {x, -100.f}, {200.f, 200.f});
  place.AddComponent<eng::Image>().color = kSlotColor;
  AddIcon(world, place, nullptr, 40.f).raycastTarget = false;
  AddLevelCorner(world, place);
}

// A success panel "name" over the screen's middle: a message and 确定, which hides it.
void BuildSuccessPanel(eng::World& world, eng::GameObject& screen, const char* name,
                       const char* message) {
  eng::GameObject& panel = world.CreateObject(name, &screen);
  AddRect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600.f, 360.f});
  panel.AddComponent<eng::Image>().color = kPanelColor;
  AddLine(world, panel, "Text", 1, message).get()->align = eng::Text::Align::Center;
  HideOnClick(BuildButton(world, panel, "确定", "确定", {190.f, 30.f}), panel);
  panel.SetActive(false);
}

eng::GameObject& Build合成Panel(eng::World& world, eng::GameObject& bag,
                                const SpriteList& sprites) {
  eng::GameObject& screen = BuildScreen(world, bag, "合成Panel", "宝石合成");
  auto& panel = screen.AddComponent<合成Panel>();
  eng::GameObject& kinds = BuildRow(world, screen, "宝石选择", 110.f, {180.f, 180.f}, 5, 380.f);
  for (const char* kind : kGemKinds) {
    eng::Button& b = AddChoice(world, kinds, kind, kind, {180.f, 180.f});
    AddIcon(world, b.gameObject(), Named(sprites, kind), 60.f);
    panel.list宝石选择.push_back(eng::RefOf(&b));
  }
  eng::GameObject& levels =
      BuildRow(world, screen, "级别选择Panel", 520.f, {180.f, 110.f}, 5, 110.f);
  for (int level = 2; level <= 6; ++level) {
    eng::Button& b = AddChoice(world, levels, std::to_string(level), std::to_string(level) + "级",
                               {180.f, 110.f});
    panel.list级别选择.push_back(eng::RefOf(&b));
  }
  levels.SetActive(false);
  eng::GameObject& hint = world.CreateObject("提示Panel", &screen);
  AddRect(hint, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -650.f}, {0.f, 70.f});
  AddLabel(world, hint, "TextContent", "选择宝石", kFontSize);

  eng::GameObject& confirm = world.CreateObject("最终合成Panel", &screen);
  AddRect(confirm, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -740.f}, {900.f, 500.f});
  confirm.AddComponent<eng::Image>().color = kPanelColor;
  AddLine(world, confirm, "合成费用", 0);
  AddGemPlace(world, confirm, "1号位置", 40.f);
  AddGemPlace(world, confirm, "2号位置", 350.f);
  AddGemPlace(world, confirm, "最终结果", 660.f);
  for (const auto& [name, text, x] :
       {std::tuple{"加号", "+", 240.f}, std::tuple{"等号", "=", 550.f}}) {
    eng::Text& sign = AddText(world, confirm, name, text, kBodyFontSize);
    AddRect(sign.gameObject(), {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {x, -170.f}, {110.f, 60.f});
  }
  BuildButton(world, confirm, "Button合成", "合成", {340.f, 30.f});
  confirm.AddComponent<最终合成Panel>();
  confirm.SetActive(false);
  BuildSuccessPanel(world, screen, "合成成功Panel", "合成成功");
  return screen;
}

eng::GameObject& Build镶嵌Panel(eng::World& world, eng::GameObject& bag,
                                const SpriteList& sprites) {
  eng::GameObject& screen = BuildScreen(world, bag, "镶嵌Panel", "宝石镶嵌");
  auto& panel = screen.AddComponent<镶嵌Panel>();
  // The level-10 picture of each slot's piece, in the order of kWornSlots.
  constexpr std::array<const char*, 6> kPieces{"双刃剑", "护手", "护甲", "盾", "头盔", "鞋子"};
  // The slot buttons are children of the screen itself, in one row.
  SpriteList slotPictures;
  for (size_t i = 0; i < kWornSlots.size(); ++i) {
    const auto& [type, caption] = kWornSlots[i];
    eng::Button& b = AddChoice(world, screen, type, caption, {kWornSlotWidth, 170.f});
    auto* rect = b.gameObject().GetComponent<eng::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1.f};
    rect->anchoredPosition = {WornSlotX(i), -110.f};
    auto picture = Named(sprites, std::string(kPieces[i]) + "_10级");
    AddIcon(world, b.gameObject(), picture, 50.f);
    slotPictures.push_back(picture);
    panel.listEquip.push_back(eng::RefOf(&b));
  }
  eng::GameObject& hint = AddText(world, screen, "装备提示", "", kFontSize).gameObject();
  AddRect(hint, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -310.f}, {0.f, 60.f});
  hint.AddComponent<装备提示>();
  panel.text装备提示 = hint.GetRef<eng::Text>();
  panel.textGem提示_已镶嵌 = AddLine(world, screen, "已镶嵌", 6);
  panel.textGem提示_应镶嵌 = AddLine(world, screen, "应镶嵌", 7);
  panel.textGem提示Num = AddLine(world, screen, "宝石提示", 8);
  // Centred, as the hint line above them and the rows of choices.
  for (const auto& line :
       {panel.textGem提示_已镶嵌, panel.textGem提示_应镶嵌, panel.textGem提示Num})
    line->align = eng::Text::Align::Center;

  eng::GameObject& gems = BuildRow(world, screen, "宝石选择Panel", 620.f, {180.f, 180.f}, 2, 180.f);
  for (int i = 0; i < 2; ++i) {
    eng::Button& b = AddChoice(world, gems, i == 0 ? "1号宝石" : "2号宝石",
                               i == 0 ? "1号宝石" : "2号宝石", {180.f, 180.f});
    eng::Image& icon = AddIcon(world, b.gameObject(), nullptr, 60.f);
    (i == 0 ? panel.iconNo1 : panel.iconNo2) = eng::RefOf(&icon);
    panel.listGem.push_back(eng::RefOf(&b));
  }
  panel.go宝石选择Panel = gems.ref();
  gems.SetActive(false);
  const auto sprite = [&](const char* kind) { return Named(sprites, kind); };
  panel.sprite攻击宝石 = sprite("攻击宝石");
  panel.sprite防御宝石 = sprite("防御宝石");
  panel.sprite生命宝石 = sprite("生命宝石");
  panel.sprite暴击宝石 = sprite("暴击宝石");
  panel.sprite命中宝石 = sprite("命中宝石");
  panel.sprite破击宝石 = sprite("破击宝石");
  panel.sprite抗暴宝石 = sprite("抗暴宝石");
  panel.sprite闪避宝石 = sprite("闪避宝石");
  panel.sprite格挡宝石 = sprite("格挡宝石");

  eng::GameObject& confirm = world.CreateObject("最终镶嵌Panel", &screen);
  AddRect(confirm, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -840.f}, {700.f, 420.f});
  confirm.AddComponent<eng::Image>().color = kPanelColor;
  auto& final = confirm.AddComponent<最终镶嵌Panel>();
  for (const auto& [name, x] : {std::pair{"EquipIcon", 60.f}, std::pair{"GemIcon", 340.f}}) {
    eng::GameObject& icon = world.CreateObject(name, &confirm);
    AddRect(icon, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {x, -30.f}, {200.f, 200.f});
    (std::string(name) == "EquipIcon" ? final.imageEquipIcon : final.imageGemIcon) =
        eng::RefOf(&AddPicture(icon, {1.f, 1.f, 1.f, 1.f}));
  }
  eng::Text& caption = AddText(world, confirm, "等级", "等级", kBodyFontSize);
  AddRect(caption.gameObject(), {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {560.f, -110.f}, {120.f, 50.f});
  eng::Text& level = AddText(world, confirm, "GemLevel", "", kBodyFontSize);
  AddRect(level.gameObject(), {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {560.f, -170.f}, {120.f, 50.f});
  final.textGemLevel = eng::RefOf(&level);
  final.bt镶嵌 = eng::RefOf(&BuildButton(world, confirm, "镶嵌", "镶嵌", {240.f, 30.f}));
  final.listSprite = slotPictures;
  final.panel镶嵌 = eng::RefOf(&panel);
  panel.go最终镶嵌Panel = confirm.ref();
  confirm.SetActive(false);
  BuildSuccessPanel(world, screen, "镶嵌成功Panel", "镶嵌成功");
  final.go镶嵌成功Panel = eng::RefOf(screen.Find("镶嵌成功Panel"));
  // As after InitUI: the hint line and the three texts hidden.
  for (eng::GameObject* o :
       {&hint, &panel.textGem提示_已镶嵌->gameObject(), &panel.textGem提示_应镶嵌->gameObject(),
        &panel.textGem提示Num->gameObject()})
    o->SetActive(false);
  return screen;
}

// A button "name" beside the bag's tabs, `index` places from the left.
eng::Button& AddTabButton(eng::World& world, eng::GameObject& bag, const char* name, int index) {
  eng::Button& button = AddButton(world, bag, name, name, kFontSize);
  PlaceInTabRow(button.gameObject(), index);
  return button;
}

// The open button's listener: the item popups hide, `screen` shows with its
// confirm and success panel hidden, then resets.
template <class Screen>
void BindOpen(eng::Button& button, eng::GameObject& screen, const char* confirm,
              const char* success, std::vector<eng::Ref<eng::GameObject>> popups) {
  button.AddListener([popups = std::move(popups), target = screen.ref(),
                      confirm = std::string(confirm), success = std::string(success)] {
    for (const auto& popup : popups)
      if (eng::GameObject* o = popup.get()) o->SetActive(false);
    eng::GameObject* s = target.get();
    if (s == nullptr) return;
    s->SetActive(true);
    for (const std::string& child : {confirm, success})
      if (eng::GameObject* o = s->Find(child)) o->SetActive(false);
    if (Screen* script = s->GetComponent<Screen>()) script->InitUI();
  });
}

}  // namespace

void BuildEquipmentSection(eng::World& world, MainSceneContext& ctx) {
  if (ctx.canvas == nullptr) return;
  eng::GameObject& middle = MiddlePanel(world, ctx);

  eng::GameObject& bag = world.CreateObject("KnapsackPanel", &middle);
  bag.AddComponent<eng::RectTransform>().Stretch();
  bag.AddComponent<eng::Image>().color = kScreenColor;  // opaque: takes the pointer
  auto& group = bag.AddComponent<eng::ToggleGroup>();
  eng::Toggle& equipTab = AddTab(world, bag, group, "装备", 0);
  eng::Toggle& gemTab = AddTab(world, bag, group, "宝石", 1);
  eng::Button& openSynthesis = AddTabButton(world, bag, "合成", 2);
  eng::Button& openInlay = AddTabButton(world, bag, "镶嵌", 3);
  eng::GameObject& grid = BuildGrid(world, bag);
  eng::GameObject& worn = Build已穿戴Panel(world, middle);
  Build未穿戴Panel(world, bag, worn);
  BuildGemPanel(world, bag);
  Build招式心法Panel(world, bag);
  const SpriteList sprites = eng::Resources::LoadAllSprites("Sprite");
  eng::GameObject& synthesis = Build合成Panel(world, bag, sprites);
  eng::GameObject& inlay = Build镶嵌Panel(world, bag, sprites);
  const std::vector<eng::Ref<eng::GameObject>> popups{
      worn.ref(), eng::RefOf(bag.Find("未穿戴Panel")), eng::RefOf(bag.Find("招式心法Panel")),
      eng::RefOf(bag.Find("GemPanel"))};
  BindOpen<合成Panel>(openSynthesis, synthesis, "最终合成Panel", "合成成功Panel", popups);
  BindOpen<镶嵌Panel>(openInlay, inlay, "最终镶嵌Panel", "镶嵌成功Panel", popups);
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
