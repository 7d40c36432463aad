#pragma once
// Rules and display steps shared by the equipment screens: the worn slot of a
// piece's type, the quality colours, and the lines that the bag-item detail
// screen and the worn-item popup fill the same way.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataGood.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace equipment {

inline constexpr eng::Color kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr eng::Color kRed{1.f, 0.f, 0.f, 1.f};
inline constexpr eng::Color kGreen{0.f, 1.f, 0.f, 1.f};
inline constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

inline constexpr std::string_view k新手装 = "新手装";
inline constexpr std::string_view k正常掉落 = "正常掉落";

using TextList = std::vector<eng::Ref<eng::Text>>;

// Worn slot of an equipment type ("Sword" 0 … "Boot" 5); nullopt for any other.
std::optional<int> WornSlotOf(const std::optional<std::string>& type);

// The display colour of a quality; nullopt for anything but the three.
std::optional<eng::Color> QualityColor(const std::optional<std::string>& quality);

// The base attribute's label by the worn slot's group; empty outside 0 … 5.
std::string BaseLabel(int slot);

// An absent string shows as empty text.
inline std::string OrEmpty(const std::optional<std::string>& s) { return s.value_or(""); }

// Up to `count` leading code points of UTF-8 text (a byte cut would break a character).
std::string FirstCodePoints(std::string_view text, size_t count);

// Writes a text widget (an absent one is skipped); the colour only when given.
void Show(const eng::Ref<eng::Text>& text, std::string value,
          std::optional<eng::Color> color = std::nullopt);
// Shows or hides the object of a text or button widget.
void SetShown(const eng::Component* widget, bool shown);
// Shows or hides the "Select" marker child of a choice button.
void SetMarker(const eng::Ref<eng::Button>& button, bool shown);

// Extra-attribute lines of an appraised piece: the quality decides which of
// No1 … No3 show ("普通" one, "稀有" two, "史诗" three, anything else leaves
// them); every line of `lines` reads "附加属性:无" in grey, then extra i
// writes line i in green, as kind + `between` + value.
void ShowAppraisedExtras(const DataGood& piece, const eng::Ref<eng::Text> (&no)[3],
                         const TextList& lines, std::string_view between);

// Gem stage lines: line i shows while i < level / 10 with `empty(i)` as its
// text and colour; then inlaid gem i writes line i as level + "级" + type +
// ":  +" + value, keeping that colour.
void ShowGemStages(const DataGood& piece, const TextList& lines, bool appraised);

// The quality line of an appraised piece: coloured by the quality (anything
// else keeps its colour), shown, with the quality as its text.
void ShowQuality(const DataGood& piece, const eng::Ref<eng::Text>& line);

// The player's level, or nullopt without a player record.
std::optional<int32_t> PlayerLevel();

// Entry `index` of `list`, or null when the list is unset, the index is out of
// range or the entry is absent.
DataGoodPtr EntryAt(const DataGoodList* list, int index);

// Index of `record` in `list` by identity, or nullopt when it is gone.
std::optional<size_t> IndexOf(const DataGoodList& list, const DataGoodPtr& record);
// A popup's record looked up again, since the list may have changed under the
// open popup (a wear, an inlay, a synthesis): its index in `list`, or nullopt,
// with `popup` hidden, when it is gone or there is no list.
std::optional<size_t> FindAgainOrHide(eng::GameObject& popup, const DataGoodList* list,
                                      const DataGoodPtr& record);

// The first sprite of DataManager.arraySprite named `name`, or null.
std::shared_ptr<const eng::Sprite> SpriteNamed(std::string_view name);

// A gem record named `name` at `level` (an absent record or name matches nothing).
bool IsGemOf(const DataGoodPtr& gem, std::string_view name, int64_t level);
// How many gems of `list` match, counting up to `limit`.
size_t CountGems(const DataGoodList& list, std::string_view name, int64_t level, size_t limit = 2);
// The index of the first matching gem of `list`, or nullopt.
std::optional<size_t> FirstGemOf(const DataGoodList& list, std::string_view name, int64_t level);

// The piece worn in `slot`, or null for an empty or missing slot.
DataGoodPtr WornPiece(int slot);
// The gem stages a piece has filled: its inlaid gems (an absent list is none).
int32_t FilledStages(const DataGood& piece);

}  // namespace equipment
