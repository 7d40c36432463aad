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

// A full-page screen of the bag, hidden, opaque so the page under it takes no click.
eng::GameObject& BuildScreen(eng::World& world, eng::GameObject& bag, const char* name,
                             const char* title) {
  eng::GameObject& screen = world.CreateObject(name, &bag);
  screen.AddComponent<eng::RectTransform>().Stretch();
  screen.AddComponent<eng::Image>().color = kPageColor;
  AddLine(world, screen, "标题", 0, title);
  AddCloseButton(world, screen, eng::kReferenceWidth);
  screen.SetActive(false);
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
  eng::GameObject& label = world.CreateObject("Text", &button);
  AddRect(label, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 14.f}, {0.f, 40.f});
  auto& text = label.AddComponent<eng::Text>();
  text.text = caption;
  text.fontSize = 30;
  AddMarker(world, button);
  return button.AddComponent<eng::Button>();
}

// A row of children laid out by a grid of `columns`, `top` below the parent's top.
eng::GameObject& BuildRow(eng::World& world, eng::GameObject& parent, const char* name, float top,
                          eng::Vec2 cell, int columns, float height) {
  eng::GameObject& row = world.CreateObject(name, &parent);
  AddRect(row, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -top}, {0.f, height});
  auto& grid = row.AddComponent<eng::GridLayout>();
  grid.cellSize = cell;
  grid.spacing = {20.f, 20.f};
  grid.paddingLeft = 30.f;
  grid.columnCount = columns;
  return row;
}

// A gem place of the synthesis confirm: a box with "Icon" and "Level".
void AddGemPlace(eng::World& world, eng::GameObject& parent, const char* name, float x) {
  eng::GameObject& place = world.CreateObject(name, &parent);
  AddRect(place, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {x, -100.f}, {200.f, 200.f});
  place.AddComponent<eng::Image>().color = kSlotColor;
  AddIcon(world, place, nullptr, 40.f).raycastTarget = false;
  eng::GameObject& level = world.CreateObject("Level", &place);
  AddRect(level, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 6.f}, {-16.f, 40.f});
  auto& text = level.AddComponent<eng::Text>();
  text.fontSize = 30;
  text.align = eng::Text::Align::Right;
}

// A success panel "name" over the screen's middle: a message and 确定, which hides it.
void BuildSuccessPanel(eng::World& world, eng::GameObject& screen, const char* name,
                       const char* message) {
  eng::GameObject& panel = world.CreateObject(name, &screen);
  AddRect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600.f, 360.f});
  panel.AddComponent<eng::Image>().color = kPopupColor;
  AddLine(world, panel, "Text", 1, message).get()->align = eng::Text::Align::Center;
  eng::Button& ok = AddButton(world, panel, "确定", {190.f, 30.f}, {220.f, 100.f}, "确定");
  ok.AddListener([target = panel.ref()] {
    if (eng::GameObject* o = target.get()) o->SetActive(false);
  });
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
  confirm.AddComponent<eng::Image>().color = kPopupColor;
  AddLine(world, confirm, "合成费用", 0);
  AddGemPlace(world, confirm, "1号位置", 40.f);
  AddGemPlace(world, confirm, "2号位置", 350.f);
  AddGemPlace(world, confirm, "最终结果", 660.f);
  for (const auto& [name, text, x] :
       {std::tuple{"加号", "+", 240.f}, std::tuple{"等号", "=", 550.f}}) {
    eng::GameObject& sign = world.CreateObject(name, &confirm);
    AddRect(sign, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {x, -170.f}, {110.f, 60.f});
    sign.AddComponent<eng::Text>().text = text;
  }
  AddButton(world, confirm, "Button合成", {340.f, 30.f}, {220.f, 100.f}, "合成");
  confirm.AddComponent<最终合成Panel>();
  confirm.SetActive(false);
  BuildSuccessPanel(world, screen, "合成成功Panel", "合成成功");
  return screen;
}

eng::GameObject& Build镶嵌Panel(eng::World& world, eng::GameObject& bag,
                                const SpriteList& sprites) {
  eng::GameObject& screen = BuildScreen(world, bag, "镶嵌Panel", "宝石镶嵌");
  auto& panel = screen.AddComponent<镶嵌Panel>();
  constexpr std::array<std::pair<const char*, const char*>, 6> kSlots{{{"Sword", "双刃剑"},
                                                                       {"Glove", "护手"},
                                                                       {"Armor", "护甲"},
                                                                       {"Shield", "盾"},
                                                                       {"Helmet", "头盔"},
                                                                       {"Boot", "鞋子"}}};
  // The slot buttons are children of the screen itself, in one row.
  SpriteList slotPictures;
  for (size_t i = 0; i < kSlots.size(); ++i) {
    const auto& [type, caption] = kSlots[i];
    eng::Button& b = AddChoice(world, screen, type, caption, {150.f, 170.f});
    auto* rect = b.gameObject().GetComponent<eng::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.f, 1.f};
    rect->anchoredPosition = {30.f + 172.f * static_cast<float>(i), -110.f};
    auto picture = Named(sprites, std::string(caption) + "_10级");
    AddIcon(world, b.gameObject(), picture, 50.f);
    slotPictures.push_back(picture);
    panel.listEquip.push_back(eng::RefOf(&b));
  }
  eng::GameObject& hint = world.CreateObject("装备提示", &screen);
  AddRect(hint, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -310.f}, {0.f, 60.f});
  hint.AddComponent<eng::Text>().fontSize = kFontSize;
  hint.AddComponent<装备提示>();
  panel.text装备提示 = hint.GetRef<eng::Text>();
  panel.textGem提示_已镶嵌 = AddLine(world, screen, "已镶嵌", 6);
  panel.textGem提示_应镶嵌 = AddLine(world, screen, "应镶嵌", 7);
  panel.textGem提示Num = AddLine(world, screen, "宝石提示", 8);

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
  confirm.AddComponent<eng::Image>().color = kPopupColor;
  auto& final = confirm.AddComponent<最终镶嵌Panel>();
  for (const auto& [name, x] : {std::pair{"EquipIcon", 60.f}, std::pair{"GemIcon", 340.f}}) {
    eng::GameObject& icon = world.CreateObject(name, &confirm);
    AddRect(icon, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {x, -30.f}, {200.f, 200.f});
    (std::string(name) == "EquipIcon" ? final.imageEquipIcon : final.imageGemIcon) =
        eng::RefOf(&AddPicture(icon, {1.f, 1.f, 1.f, 1.f}));
  }
  eng::GameObject& caption = world.CreateObject("等级", &confirm);
  AddRect(caption, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {560.f, -110.f}, {120.f, 50.f});
  caption.AddComponent<eng::Text>().text = "等级";
  eng::GameObject& level = world.CreateObject("GemLevel", &confirm);
  AddRect(level, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {560.f, -170.f}, {120.f, 50.f});
  final.textGemLevel = eng::RefOf(&level.AddComponent<eng::Text>());
  final.bt镶嵌 =
      eng::RefOf(&AddButton(world, confirm, "镶嵌", {240.f, 30.f}, {220.f, 100.f}, "镶嵌"));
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
  eng::GameObject& button = world.CreateObject(name, &bag);
  AddRect(button, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {30.f + 240.f * float(index), -20.f},
          {220.f, 90.f});
  button.AddComponent<eng::Image>().color = kButtonColor;
  AddLabel(world, button, "Text", name, kFontSize);
  return button.AddComponent<eng::Button>();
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
  bag.AddComponent<eng::Image>().color = kPageColor;  // opaque: the page takes the pointer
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
