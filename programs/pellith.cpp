/*
 * Pellith's description has six dispatch entries for seven items, with nullptr for the empty
 * sixth; after_table stays nullptr, so an index past the table returns to the menu.
 */
#include "multiplication_topics.h"
#include "programs.h"

namespace pellith {

const ProgramDescription& Program() {
  static const ProgramDescription program{
      .title = "Pellith",
      .items = {"1　乗法", "2　除法", "3　逆数と除法、分数の乗除", "4　交換、結合、乗除混合",
                "5　練習問題", "6　", "7　終了"},
      .dispatch = {MultiplicationTopic, DivisionTopic, ReciprocalFractionTopic, LawsMixedTopic,
                   MulDivPracticeAnswers, nullptr},
      .teaches = "正の数・負の数の乗法と除法",
  };
  return program;
}

}  // namespace pellith
