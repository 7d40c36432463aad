/*
 * Runs the tap loop of the needle game: a tap shoots the waiting needle and creates the next one,
 * landed needles report through ScoreAdd and touching heads through GameOver. Game over and the
 * exit button share one reset, which hides this panel and returns to the start screen.
 */
#include "needle/Needle_Game_Ctr.h"

#include "needle/Needle_Ctr.h"
#include "needle/Needle_Start_Ctr.h"
#include "platform/Settings.h"
#include "platform/World.h"

eng::Ref<Needle_Game_Ctr> Needle_Game_Ctr::Find(const eng::World& world) {
  const eng::GameObject* panel = world.FindPath(kPath);
  return eng::RefOf(panel ? panel->GetComponent<Needle_Game_Ctr>() : nullptr);
}

void Needle_Game_Ctr::Awake() {
  startPanel = eng::RefOf(world().FindPath("Canvas/NeedlePanel/StartPanel"));
  if (eng::Button* bt = bt退出练习.get()) {
    bt->AddListener([self = SelfRef(this)] {
      if (Needle_Game_Ctr* game = self.get()) game->OnButton退出练习();
    });
  }
}

void Needle_Game_Ctr::InitData(const std::string& typeMode) {
  // A new game's data starts here, the game-over flag with it, so that a game
  // ends only once however many contacts report it.
  isGameOver = false;
  modeCurrent = typeMode;
  score历史最高分 = 0;
  if (eng::Button* bt = bt退出练习.get()) bt->gameObject().SetActive(typeMode == "练习模式");
  CreateNeedle();
}

void Needle_Game_Ctr::CreateNeedle() {
  const eng::GameObject* prefab = needleGo.get();
  if (prefab == nullptr) return;
  eng::GameObject* needle = world().Instantiate(*prefab, spawnTf.get());
  if (needle == nullptr) return;
  neddleCurrent = needle->ref();
  listGo.push_back(needle->ref());
}

void Needle_Game_Ctr::Update() {
  if (isGameOver || !world().input().GetMouseButtonDown() || modeCurrent == "模式未选") return;
  // Shoot comes before CreateNeedle, which replaces neddleCurrent with the new needle.
  if (eng::GameObject* needle = neddleCurrent.get())
    if (Needle_Ctr* ctr = needle->GetComponent<Needle_Ctr>()) ctr->Shoot();
  CreateNeedle();
}

void Needle_Game_Ctr::ScoreAdd() {
  score += 1;
  score历史最高分 += 1;
  if (eng::Text* text = textScore.get()) text->text = std::to_string(score);
}

void Needle_Game_Ctr::GameOver() {
  if (isGameOver) return;
  isGameOver = true;
  if (eng::SettingsStore* store = world().settings) {
    // Without a stored value even a count of 0 is saved; afterwards only a higher one is, so with
    // 12 stored, 12 changes nothing and 13 replaces it.
    if (!store->HasKey(kBestKey) || score历史最高分 > store->GetInt(kBestKey)) {
      store->SetInt(kBestKey, score历史最高分);
      store->Save();
    }
  }
  // Runs after the save because the start screen reads the best score back from the settings
  // store.
  重玩逻辑();
}

void Needle_Game_Ctr::OnButton退出练习() { 重玩逻辑(); }

void Needle_Game_Ctr::重玩逻辑() {
  gameObject().SetActive(false);
  if (eng::GameObject* start = startPanel.get()) start->SetActive(true);
  // The list holds the waiting needle as well as those in flight or stuck to the circle.
  for (const auto& needle : listGo) world().Destroy(needle);
  listGo.clear();
  score = 0;
  if (eng::Text* text = textScore.get()) text->text = std::to_string(score);
  if (eng::GameObject* start = startPanel.get())
    if (Needle_Start_Ctr* screen = start->GetComponent<Needle_Start_Ctr>()) screen->历史最高分();
}
