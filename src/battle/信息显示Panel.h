#pragma once
// The home screen's message log: one coloured line per message, until cleared.
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Ui.h"

class 信息显示Panel : public eng::Script<信息显示Panel> {
 private:
  std::vector<eng::Ref<eng::GameObject>> listGo;

 public:
  eng::Ref<eng::GameObject> tfLayout;                // scene
  eng::Ref<eng::GameObject> prefabItem首页信息显示;  // scene template
  eng::Ref<eng::Button> bt清空;                      // scene

  void Awake() override;
  void RefreshUI(const std::string& typeName, const std::string& type提示);
  // Lines shown, oldest first (for tests and the runner's output).
  const std::vector<eng::Ref<eng::GameObject>>& lines() const { return listGo; }

 private:
  void OnButton清空();
};
