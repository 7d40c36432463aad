/*
 * Connects the start panel's buttons to one handler that tells them apart by a type string, and
 * shows the stored best score. Choosing a mode swaps the start panel for the game panel and hands
 * the mode to the controller, which later calls back to refresh the score.
 */
#include "needle/Needle_Start_Ctr.h"

#include "needle/Needle_Game_Ctr.h"
#include "platform/Settings.h"
#include "platform/World.h"

namespace {

// Gives an absent reference when the panel, the named object or its Button is missing; binding
// then skips that button.
eng::Ref<eng::Button> ButtonAt(eng::GameObject* panel, const char* name) {
  eng::GameObject* o = panel ? panel->Find(name) : nullptr;
  return eng::RefOf(o ? o->GetComponent<eng::Button>() : nullptr);
}

}  // namespace

void Needle_Start_Ctr::Awake() {
  eng::GameObject* start = world().FindPath("Canvas/NeedlePanel/StartPanel");
  startPanel = eng::RefOf(start);
  gamePanel = eng::RefOf(world().FindPath(Needle_Game_Ctr::kPath));
  needle_Game_Ctr = Needle_Game_Ctr::Find(world());
  eng::GameObject* text = start ? start->Find("Text历史最高分") : nullptr;
  text历史最高分 = eng::RefOf(text ? text->GetComponent<eng::Text>() : nullptr);
  bt练习模式 = ButtonAt(start, "Button练习模式");
  bt竞技模式 = ButtonAt(start, "Button竞技模式");
  bt退出游戏 = ButtonAt(start, "Button退出游戏");

  const auto bind = [self = SelfRef(this)](const eng::Ref<eng::Button>& button, const char* type) {
    if (eng::Button* bt = button.get()) {
      // `type` is kept as a bare pointer, so bind must be given string literals, which live as
      // long as the program.
      bt->AddListener([self, type] {
        if (Needle_Start_Ctr* screen = self.get()) screen->OnButtonClick(type);
      });
    }
  };
  bind(bt练习模式, "练习模式");
  bind(bt竞技模式, "竞技模式");
  bind(bt退出游戏, "退出游戏");
  历史最高分();
}

void Needle_Start_Ctr::历史最高分() {
  const eng::SettingsStore* store = world().settings;
  const int best = store ? store->GetInt(Needle_Game_Ctr::kBestKey, 0) : 0;
  if (eng::Text* text = text历史最高分.get()) text->text = "历史最高分:" + std::to_string(best);
}

void Needle_Start_Ctr::OnButtonClick(const std::string& type) {
  if (type == "练习模式" || type == "竞技模式") {
    if (eng::GameObject* start = startPanel.get()) start->SetActive(false);
    if (eng::GameObject* game = gamePanel.get()) game->SetActive(true);
    if (Needle_Game_Ctr* game = needle_Game_Ctr.get()) game->InitData(type);
  } else if (type == "退出游戏") {
    // Hides the parent, which by the paths used here holds the game panel too.
    if (eng::GameObject* start = startPanel.get())
      if (eng::GameObject* parent = start->parent()) parent->SetActive(false);
  }
}
