#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"

class DamageElement;

namespace Varkendel {

// The number forms and the shared table rules of the amount views.
class AmountTexts {
 public:
  // "N0" or "N2" with every "," a blank; a bonus puts "+" in front of 0 and more first.
  static std::string Spaced(double value, int decimals, bool asBonus = false);
  // The bonus form of "N0" as it stands (grouped by ",").
  static std::string BonusN0(double value);
  // The game's default damage element, which element pairs without an element stand for.
  static DamageElement* DefaultDamageElement();
  static void Write(TextWrapper* text, const std::string& value) {
    if (text) text->SetText(value);
  }

  // The per-key cache: pairs in order, those without a text skipped, those without a key given
  // `fallback` (skipped when that is null too); a later pair for a key replaces an earlier one.
  template <class Key, class Pair>
  static std::map<Key*, Engine::Ref<TextWrapper>> BuildCache(const std::vector<Pair>& pairs, Key* Pair::*key,
                                                             Key* fallback = nullptr) {
    std::map<Key*, Engine::Ref<TextWrapper>> cache;
    for (const Pair& pair : pairs) {
      if (!pair.uiText.Get()) continue;
      Key* k = pair.*key ? pair.*key : fallback;
      if (!k) continue;
      cache[k] = pair.uiText;
    }
    return cache;
  }

  // Writes the joined text of the lines of the non-zero amounts into `joined` (active only when
  // not empty) and every cached text whose key has an entry its line, also for a zero amount.
  template <class Map, class Cache, class Line, class NonZero>
  static void WriteTable(const Map& data, const Cache& cache, TextWrapper* joined, Line line, NonZero nonZero) {
    std::string all;
    for (const auto& [key, value] : data) {
      if (!key) continue;
      const std::string text = line(*key, value);
      if (nonZero(value)) {
        if (!all.empty()) all += "\n";
        all += text;
      }
      if (auto it = cache.find(key); it != cache.end()) Write(it->second.Get(), text);
    }
    ShowJoined(joined, all);
  }
  static void ShowJoined(TextWrapper* joined, const std::string& all) {
    if (!joined) return;
    joined->GetGameObject().SetActive(!all.empty());
    joined->SetText(all);
  }
  static void HideJoined(TextWrapper* joined) {
    if (joined) joined->GetGameObject().SetActive(false);
  }
};

}  // namespace Varkendel
