// The bag's costs: a refresh of 32 pieces and of 32 gems, and the save of a
// full game (32 pieces, 32 gems, six worn pieces with gems inlaid) as text,
// to the file, and back from the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGame.h"
#include "data/DataManager.h"
#include "data/RecordJson.h"
#include "equipment/KnapsackPanel.h"

namespace {

constexpr const char* kTypes[6] = {"Sword", "Glove", "Armor", "Shield", "Helmet", "Boot"};

DataGoodPtr AppraisedPiece(int i) {
  auto piece = std::make_shared<DataGood>(
      kTypes[i % 6], std::string("双刃剑_") + std::to_string(10 * (1 + i % 6)) + "级", 900, 120,
      10 * (1 + i % 6), true, false, DataGemList{}, "稀有",
      Data附加属性List{std::make_shared<Data附加属性>("攻击力", 80),
                       std::make_shared<Data附加属性>("闪避率", 20)},
      std::vector<int32_t>{200, 0, 0, 0, 0, 0, 0, 20, 0}, "正常掉落");
  for (int g = 0; g < 1 + i % 6; ++g)
    piece->listGem->push_back(std::make_shared<DataGem>("攻击宝石", g + 1, 40, true));
  return piece;
}

// A booted game whose bag holds 32 pieces, 32 gems and six worn pieces.
class FullBag {
 public:
  FullBag() {
    if (!game_.ok()) {
      error_ = game_.error();
      return;
    }
    DataManager& data = *DataManager::Instance;
    data.listEquip.clear();
    data.listGem.clear();
    for (int i = 0; i < 32; ++i) {
      data.listEquip.push_back(AppraisedPiece(i));
      data.listGem.push_back(std::make_shared<DataGood>("Gem", "攻击宝石", 500, 40, 1, false));
    }
    for (int i = 0; i < 6; ++i) data.listCharacterEquip[static_cast<size_t>(i)] = AppraisedPiece(i);
    eng::GameObject* page = game_.world().FindPath("Canvas/中部显示Panel/KnapsackPanel");
    if (page == nullptr) {
      error_ = "no bag page";
      return;
    }
    page->SetActive(true);
    bag_ = page->GetComponent<KnapsackPanel>();
  }

  bool ok() const { return bag_ != nullptr; }
  const std::string& error() const { return error_; }
  KnapsackPanel& bag() { return *bag_; }
  DataManager& data() { return *DataManager::Instance; }
  std::filesystem::path savePath() const { return game_.dataDir() / "save.json"; }

 private:
  BenchGame game_;
  KnapsackPanel* bag_ = nullptr;
  std::string error_;
};

void BM_BagRefresh32Pieces(benchmark::State& state) {
  FullBag game;
  if (!game.ok()) return state.SkipWithError(game.error().c_str());
  for (auto _ : state) game.bag().RefreshUI(game.data().listEquip);
}
BENCHMARK(BM_BagRefresh32Pieces)->Unit(benchmark::kMicrosecond);

void BM_BagRefresh32Gems(benchmark::State& state) {
  FullBag game;
  if (!game.ok()) return state.SkipWithError(game.error().c_str());
  for (auto _ : state) game.bag().RefreshUI(game.data().listGem);
}
BENCHMARK(BM_BagRefresh32Gems)->Unit(benchmark::kMicrosecond);

// The save's text: the eight lists as JSON, written out.
void BM_FullSaveText(benchmark::State& state) {
  FullBag game;
  if (!game.ok()) return state.SkipWithError(game.error().c_str());
  for (auto _ : state) {
    std::string text = game.data().SaveObject().dump();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FullSaveText)->Unit(benchmark::kMicrosecond);

// The save as the app pause writes it: text and one atomic file replace.
void BM_FullSaveToFile(benchmark::State& state) {
  FullBag game;
  if (!game.ok()) return state.SkipWithError(game.error().c_str());
  for (auto _ : state) game.data().OnApplicationPause(true);
}
BENCHMARK(BM_FullSaveToFile)->Unit(benchmark::kMicrosecond);

// The load of the bag and worn lists from that file.
void BM_FullLoadFromFile(benchmark::State& state) {
  FullBag game;
  if (!game.ok()) return state.SkipWithError(game.error().c_str());
  game.data().OnApplicationPause(true);
  for (auto _ : state) {
    std::ifstream in(game.savePath(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const nlohmann::json object = nlohmann::json::parse(text);
    DataGoodList equip, gems, worn;
    std::string error;
    const bool ok = ListFromJson(object["listEquip"], equip, &error) &&
                    ListFromJson(object["listGem"], gems, &error) &&
                    ListFromJson(object["listCharacterEquip"], worn, &error);
    if (!ok || equip.size() != 32 || gems.size() != 32) return state.SkipWithError("bad load");
    benchmark::DoNotOptimize(worn);
  }
}
BENCHMARK(BM_FullLoadFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace
