/*
 * Almeno's description has seven menu items and six dispatch entries, with nullptr for the empty
 * sixth item; an index past the table falls into BelowZeroTopic.
 */
#include "introduction_topics.h"
#include "programs.h"

namespace almeno {

const ProgramDescription& Program() {
  // A function-local static, built on the first call.
  static const ProgramDescription program{
      .title = "Almeno",
      .items = {"1　0より小さい数", "2　正の数・負の数で量を表すこと", "3　数の大小",
                "4　数直線を使って", "5　練習問題", "6　", "7　終了"},
      .dispatch = {BelowZeroTopic, SignedQuantitiesTopic, OrderAbsoluteValueTopic,
                   NumberLineStepsTopic, OrderingPracticeAnswers, nullptr},
      // The first topic's entry follows the table.
      .after_table = BelowZeroTopic,
      .teaches = "正の数・負の数と数直線、数の大小と絶対値",
  };
  return program;
}

}  // namespace almeno
