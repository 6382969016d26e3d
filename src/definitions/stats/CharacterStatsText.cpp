// The text form of a stats record, as the character windows show it.

#include <string>
#include <string_view>

#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/ITextTarget.h"
#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "engine/util/NumberText.h"

namespace {

// A composite format with one argument: "{0}" is the argument, "{{" and "}}" are braces.
std::string FormatOne(std::string_view format, const std::string& arg) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    // Near the end of the format, compare takes the shorter tail, which can't equal "{0}", so
    // nothing is read past the end. With the argument 5, "{{{0}}}" gives "{5}": the first pair
    // becomes a brace, the placeholder follows, then the closing pair.
    if (format.compare(i, 3, "{0}") == 0) {
      out += arg;
      i += 2;
    } else if ((format[i] == '{' || format[i] == '}') && i + 1 < format.size() && format[i + 1] == format[i]) {
      out += format[i];
      ++i;
    } else {
      // A brace that is neither doubled nor part of "{0}" is copied as it stands.
      out += format[i];
    }
  }
  return out;
}

// One row of GetText's table. Its format pointer refers to a local of GetText, so a row must not
// outlive that call.
struct Line {
  float value;  // before scaling
  float scale;
  float rateScale;
  int decimals;
  int rateDecimals;
  const std::string* format;
  ITextTarget* target;
};

}  // namespace

CharacterStats::TextFormats CharacterStats::TextFormats::Translated() {
  const Engine::World* world = Engine::World::CurrentOrNull();
  const Engine::Localization* texts = world ? world->FindService<Engine::Localization>() : nullptr;
  auto get = [&](const char* term) { return texts ? texts->GetTranslation(term) : std::string(term); };
  using T = TextTerms;
  // Filled by position, so the order has to follow the members of TextFormats, where weightLimit
  // and slotLimit come before moveSpeed. Two swapped strings would still compile.
  return {get(T::hp),         get(T::mp),        get(T::accuracy),     get(T::evasion),     get(T::criRate),
          get(T::criDmgRate), get(T::blockRate), get(T::blockDmgRate), get(T::weightLimit), get(T::slotLimit),
          get(T::moveSpeed),  get(T::atkSpeed),  get(T::stamina),      get(T::food),        get(T::water)};
}

std::string CharacterStats::GetText(const CharacterStats& data, bool isRate, bool isBonus, const TextTargets& targets) {
  const TextFormats formats = TextFormats::Translated();
  // The row order is the order of the lines in the text. A criRate of 0.05 is shown as 5 normally,
  // and a criRate of 0.0005 as 5 when isRate picks the rate scale.
  const Line lines[] = {
      {data.hp, 1, 100, 0, 2, &formats.hp, targets.hp},
      {data.mp, 1, 100, 0, 2, &formats.mp, targets.mp},
      {data.accuracy, 1, 100, 0, 2, &formats.accuracy, targets.accuracy},
      {data.evasion, 1, 100, 0, 2, &formats.evasion, targets.evasion},
      {data.criRate, 100, 10000, 2, 2, &formats.criRate, targets.criRate},
      {data.criDmgRate, 100, 10000, 2, 2, &formats.criDmgRate, targets.criDmgRate},
      {data.blockRate, 100, 10000, 2, 2, &formats.blockRate, targets.blockRate},
      {data.blockDmgRate, 100, 10000, 2, 2, &formats.blockDmgRate, targets.blockDmgRate},
      {data.weightLimit, 1, 100, 2, 2, &formats.weightLimit, targets.weightLimit},
      {data.slotLimit, 1, 100, 0, 2, &formats.slotLimit, targets.slotLimit},
      {data.moveSpeed, 1, 100, 2, 2, &formats.moveSpeed, targets.moveSpeed},
      {data.atkSpeed, 1, 100, 2, 2, &formats.atkSpeed, targets.atkSpeed},
      {data.stamina, 1, 100, 0, 2, &formats.stamina, targets.stamina},
      {data.food, 1, 100, 0, 2, &formats.food, targets.food},
      {data.water, 1, 100, 0, 2, &formats.water, targets.water},
  };
  std::string result;
  for (const Line& line : lines) {
    const float shown = line.value * (isRate ? line.rateScale : line.scale);
    std::string number = Engine::NumberText::Spaced(shown, isRate ? line.rateDecimals : line.decimals);
    // Zero gets the plus sign too; a negative number gets no sign added here.
    if (isBonus && shown >= 0) number = "+" + number;
    const std::string text = FormatOne(*line.format, number);
    // Tests the unscaled, unrounded value, so a tiny value that rounds to zero still adds its
    // line.
    if (line.value != 0) {
      if (!result.empty()) result += "\n";
      result += text;
    }
    // Outside the zero check, so a target doesn't keep the line of the stats shown before.
    if (line.target) line.target->SetText(text);
  }
  return result;
}

std::string CharacterStats::GetText(const CharacterStats& data, bool isRate, bool isBonus) {
  return GetText(data, isRate, isBonus, TextTargets{});
}
