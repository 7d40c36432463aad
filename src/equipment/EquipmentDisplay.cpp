/*
 * Gives the equipment screens two kinds of free function: lookups over records and DataManager's
 * lists, which answer absence with nullopt or null, and display steps, which write widgets and
 * skip absent ones. The slot number ties several of them together: WornSlotOf derives it from a
 * type, BaseLabel picks a label by it and WornPiece uses it as an index. No state is kept between
 * calls.
 */
#include "equipment/EquipmentDisplay.h"

#include <array>

#include "data/DataManager.h"

namespace equipment {

namespace {
// The position is the slot number, so Armor is 2. BaseLabel's pairs and the indexing of
// listCharacterEquip depend on this order.
constexpr std::array<std::string_view, 6> kWornTypes{"Sword",  "Glove",  "Armor",
                                                     "Shield", "Helmet", "Boot"};
}  // namespace

std::optional<int> WornSlotOf(const std::optional<std::string>& type) {
  if (!type) return std::nullopt;
  for (size_t i = 0; i < kWornTypes.size(); ++i)
    if (*type == kWornTypes[i]) return static_cast<int>(i);
  return std::nullopt;
}

// An empty optional compares unequal to each literal, so an absent quality ends at nullopt like an
// unknown one.
std::optional<eng::Color> QualityColor(const std::optional<std::string>& quality) {
  if (quality == "普通") return kWhite;
  if (quality == "稀有") return kGreen;
  if (quality == "史诗") return eng::Color{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
  return std::nullopt;
}

std::string BaseLabel(int slot) {
  if (slot == 0 || slot == 1) return "攻击力";
  if (slot == 2 || slot == 3) return "防御力";
  if (slot == 4 || slot == 5) return "生命值";
  return {};
}

// Advances one whole character per round: with count 2, a text of four three-byte characters is
// cut after byte 6. Text with fewer characters than count comes back whole.
std::string FirstCodePoints(std::string_view text, size_t count) {
  size_t end = 0;
  for (size_t taken = 0; end < text.size() && taken < count; ++taken) {
    ++end;  // past the lead byte, then past its continuation bytes
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(text.substr(0, end));
}

void Show(const eng::Ref<eng::Text>& text, std::string value, std::optional<eng::Color> color) {
  eng::Text* t = text.get();
  if (t == nullptr) return;
  t->text = std::move(value);
  if (color) t->color = *color;
}

void SetShown(const eng::Component* widget, bool shown) {
  if (widget != nullptr) widget->gameObject().SetActive(shown);
}

void SetMarker(const eng::Ref<eng::Button>& button, bool shown) {
  if (const eng::Button* b = button.get())
    if (eng::GameObject* select = b->gameObject().Find("Select")) select->SetActive(shown);
}

void ShowAppraisedExtras(const DataGood& piece, const eng::Ref<eng::Text> (&no)[3],
                         const TextList& lines, std::string_view between) {
  int shown = -1;
  if (piece.equip品质 == "普通") shown = 1;
  if (piece.equip品质 == "稀有") shown = 2;
  if (piece.equip品质 == "史诗") shown = 3;
  // An unknown quality keeps shown at -1, and the three widgets stay as they were. For "稀有" shown
  // is 2, so no[0] and no[1] appear and no[2] is hidden.
  if (shown >= 0)
    for (int i = 0; i < 3; ++i) SetShown(no[i].get(), i < shown);
  // Every line is reset before any extra is written, so text from a piece shown earlier cannot
  // remain on a line this one does not fill. The early return below relies on it too.
  for (const auto& line : lines) Show(line, "附加属性:无", kGrey);
  if (!piece.list附加属性) return;
  const auto& extras = *piece.list附加属性;
  // Bounded by both sizes, so surplus extras are not shown; a null extra leaves its line at the
  // grey text.
  for (size_t i = 0; i < extras.size() && i < lines.size(); ++i) {
    if (!extras[i]) continue;
    Show(lines[i],
         OrEmpty(extras[i]->type) + std::string(between) + std::to_string(extras[i]->attribute),
         kGreen);
  }
}

void ShowGemStages(const DataGood& piece, const TextList& lines, bool appraised) {
  const int32_t stages = piece.level / 10;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The comparison is signed so that a negative level hides all lines; as an unsigned number it
    // would be huge and show them.
    SetShown(lines[i].get(), static_cast<int64_t>(i) < stages);
    if (appraised)
      Show(lines[i], std::to_string(i + 1) + "级宝石:未镶嵌", kWhite);
    else
      Show(lines[i], "未鉴定", kRed);
  }
  if (!piece.listGem) return;
  const auto& gems = *piece.listGem;
  // Writes text only and leaves visibility alone, so a gem beyond the stage count lands on a line
  // that stays hidden.
  for (size_t i = 0; i < gems.size() && i < lines.size(); ++i) {
    if (!gems[i]) continue;
    Show(lines[i], std::to_string(gems[i]->level) + "级" + OrEmpty(gems[i]->type) + ":  +" +
                       std::to_string(gems[i]->attribute));
  }
}

void ShowQuality(const DataGood& piece, const eng::Ref<eng::Text>& line) {
  eng::Text* t = line.get();
  if (t == nullptr) return;
  if (const auto color = QualityColor(piece.equip品质)) t->color = *color;
  SetShown(t, true);
  t->text = OrEmpty(piece.equip品质);
}

std::optional<int32_t> PlayerLevel() {
  const DataManager* data = DataManager::Instance.get();
  // Only the first entry counts as the player; an empty list and a null first entry are both
  // treated as no player.
  if (data == nullptr || data->listPlayer.empty() || !data->listPlayer[0]) return std::nullopt;
  return data->listPlayer[0]->level;
}

DataGoodPtr EntryAt(const DataGoodList* list, int index) {
  if (list == nullptr || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
  return (*list)[static_cast<size_t>(index)];
}

std::optional<size_t> IndexOf(const DataGoodList& list, const DataGoodPtr& record) {
  // Without this check a null record would match the first null entry of the list.
  if (!record) return std::nullopt;
  // Compares the pointers and not the contents, so two gems with the same name and level remain
  // distinct.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == record) return i;
  return std::nullopt;
}

std::optional<size_t> FindAgainOrHide(eng::GameObject& popup, const DataGoodList* list,
                                      const DataGoodPtr& record) {
  std::optional<size_t> index = list != nullptr ? IndexOf(*list, record) : std::nullopt;
  if (!index) popup.SetActive(false);
  return index;
}

std::shared_ptr<const eng::Sprite> SpriteNamed(std::string_view name) {
  const DataManager* data = DataManager::Instance.get();
  if (data == nullptr) return nullptr;
  for (const auto& sprite : data->arraySprite)
    if (sprite && sprite->name == name) return sprite;
  return nullptr;
}

bool IsGemOf(const DataGoodPtr& gem, std::string_view name, int64_t level) {
  return gem && gem->name && *gem->name == name && gem->level == level;
}

// Stops at limit, so it answers "are there at least this many" and is not a total: five matches
// with the default limit return 2.
size_t CountGems(const DataGoodList& list, std::string_view name, int64_t level, size_t limit) {
  size_t found = 0;
  for (const auto& gem : list)
    if (IsGemOf(gem, name, level) && ++found >= limit) break;
  return found;
}

std::optional<size_t> FirstGemOf(const DataGoodList& list, std::string_view name, int64_t level) {
  for (size_t i = 0; i < list.size(); ++i)
    if (IsGemOf(list[i], name, level)) return i;
  return std::nullopt;
}

DataGoodPtr WornPiece(int slot) {
  const DataManager* data = DataManager::Instance.get();
  if (data == nullptr || slot < 0 || static_cast<size_t>(slot) >= data->listCharacterEquip.size())
    return nullptr;
  return data->listCharacterEquip[static_cast<size_t>(slot)];
}

int32_t FilledStages(const DataGood& piece) {
  // This is the list's length, so a null entry counts as a filled stage.
  return piece.listGem ? static_cast<int32_t>(piece.listGem->size()) : 0;
}

}  // namespace equipment
