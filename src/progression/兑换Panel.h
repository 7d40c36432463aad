#pragma once
// The gem exchange: one gem of the player's count gives 5000 silver (silver
// side) or 5000 experience (experience side). Each side steps a count of gems
// to give with its plus and minus buttons and trades it on confirm.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Object.h"
#include "platform/Ui.h"

class 兑换Panel : public eng::Script<兑换Panel> {
 public:
  static constexpr int64_t kRate = 5000;

  eng::Ref<eng::Text> text消耗GemFor银两;
  eng::Ref<eng::Text> text获得银两;
  eng::Ref<eng::Button> bt银两确认;
  eng::Ref<eng::Button> bt银两Add;
  eng::Ref<eng::Button> bt银两减;
  eng::Ref<eng::Text> text消耗GemFor经验;
  eng::Ref<eng::Text> text获得经验;
  eng::Ref<eng::Button> bt经验确认;
  eng::Ref<eng::Button> btExpAdd;
  eng::Ref<eng::Button> btExp减;

 private:
  int32_t gemCountFor银两 = 0;
  int32_t gemCountForExp = 0;

 public:
  void Awake() override;

  // Both counts back to 0, shown.
  void InitData();

 private:
  void OnButton确认(std::string_view type);
  void OnButton银两(std::string_view type);
  void OnButtonExp(std::string_view type);

  // "加" up to the player's gems and to the largest count whose yield fits in
  // 32 bits; "减" down to 0; anything else keeps the count. Plays UIChose.
  void Step(int32_t& count, std::string_view type, const eng::Ref<eng::Text>& gems,
            const eng::Ref<eng::Text>& yield);
  static void ShowSide(int32_t count, const eng::Ref<eng::Text>& gems,
                       const eng::Ref<eng::Text>& yield);
};
