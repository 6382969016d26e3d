/*
 * Turns text into hashes, digests and random ids, formats numbers for display, and edits object
 * hierarchies. The ToBonusString overloads pass through FormatNumber as a double, after which
 * WithPlus adds the sign. SelfAndAncestors and DestroyAll serve the header's removal templates,
 * which list their targets first and destroy them afterwards, so the hierarchy is not changed
 * while it is being walked.
 */
#include "base/utils/GenericUtils.h"

#include <span>
#include <stdexcept>

#include "engine/core/CryptoBatch.h"
#include "engine/core/TextHash.h"
#include "engine/core/Transform.h"
#include "engine/util/Md5.h"
#include "engine/util/NumberText.h"

namespace Varkendel {

int32_t GenericUtils::GenerateHashId(std::string_view utf8) { return Engine::TextHash32(utf8); }

int32_t GenericUtils::GenerateHashId(std::u16string_view units) { return Engine::TextHash32(units); }

int32_t GenericUtils::GenerateHashId(const char* utf8) {
  // Tested before the string_view is built, since building one from a null pointer is undefined.
  // An empty text passes.
  if (!utf8) throw std::invalid_argument("GenerateHashId: the text is null");
  return Engine::TextHash32(std::string_view(utf8));
}

int32_t GenericUtils::GenerateHashId(const char16_t* units) {
  if (!units) throw std::invalid_argument("GenerateHashId: the text is null");
  return Engine::TextHash32(std::u16string_view(units));
}

std::string GenericUtils::GetUniqueId(int32_t length, std::string_view mask) {
  // The divisor below is the mask size minus one, so a one-character mask would mean modulo zero.
  // This test comes before the length test, so a short mask throws even when no characters are
  // wanted.
  if (mask.size() < 2) throw std::out_of_range("GetUniqueId: the mask needs at least two characters");
  // Returns before the cast to size_t, which would turn a negative length into a huge one.
  if (length <= 0) return {};
  // The random bytes are drawn into the id itself, then each is turned into its character.
  std::string id(static_cast<size_t>(length), '\0');
  Engine::CryptoBatch::NonZeroBytes(std::span<uint8_t>(reinterpret_cast<uint8_t*>(id.data()), id.size()));
  // With the default mask the divisor is 61: byte 61 gives index 0 ('a') and byte 255 gives index
  // 11 ('l'). The cast to uint8_t below keeps bytes above 127 from becoming negative where char is
  // signed.
  const size_t divisor = mask.size() - 1;
  for (char& c : id) c = mask[static_cast<uint8_t>(c) % divisor];
  return id;
}

std::string GenericUtils::GetMD5(std::string_view utf8) { return Engine::Md5Hex(utf8); }

int32_t GenericUtils::GetNegativePositive() { return Engine::Random::Value() > 0.5f ? 1 : -1; }

Engine::Color GenericUtils::SetAlpha(Engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

std::string GenericUtils::FormatNumber(double value, bool integral, std::string_view format) {
  if (format.empty()) throw std::invalid_argument("ToBonusString: empty number format");
  const char kind = format[0];
  // -1 marks a format without digits, so "N" falls back to 2 decimals while "N0" really means
  // none.
  int digits = -1;
  if (format.size() > 1) {
    digits = 0;
    for (char c : format.substr(1)) {
      // The limit is tested before the next digit is appended, so 999 is the largest count that
      // gets through and the int cannot overflow.
      if (c < '0' || c > '9' || digits > 99) throw std::invalid_argument("ToBonusString: bad number format");
      digits = digits * 10 + (c - '0');
    }
  }
  switch (kind) {
    case 'N':
    case 'n': return Engine::NumberText::Grouped(value, digits < 0 ? 2 : digits);
    case 'F':
    case 'f': return Engine::NumberText::Fixed(value, digits < 0 ? 2 : digits);
    case 'D':
    case 'd':
      if (!integral) throw std::invalid_argument("ToBonusString: format D needs an integer");
      // The integral callers pass 16-bit or 32-bit values, which a double holds exactly, so
      // casting back loses nothing.
      return Engine::NumberText::Padded(static_cast<int64_t>(value), digits < 0 ? 1 : digits);
    default: throw std::invalid_argument("ToBonusString: unknown number format '" + std::string(format) + "'");
  }
}

namespace {
// The sign is decided from the number before rounding, not from its text: -0.4 gets no plus even
// when formatted with "F0".
std::string WithPlus(bool nonNegative, std::string text) { return nonNegative ? "+" + text : text; }
}  // namespace

std::string GenericUtils::ToBonusString(int16_t value, std::string_view format) {
  return WithPlus(value >= 0, FormatNumber(value, true, format));
}
std::string GenericUtils::ToBonusString(int32_t value, std::string_view format) {
  return WithPlus(value >= 0, FormatNumber(value, true, format));
}
std::string GenericUtils::ToBonusString(float value, std::string_view format) {
  return WithPlus(value >= 0, FormatNumber(value, false, format));
}

void GenericUtils::SetLayerRecursively(Engine::GameObject* object, int32_t layer, bool includeInactive) {
  if (!object) return;
  object->SetLayer(layer);
  for (Engine::Transform* child : object->GetTransform().Children()) {
    Engine::GameObject& go = child->GetGameObject();
    // Skipping an inactive child skips its whole subtree too, active descendants included. The
    // object the call starts from gets the layer even when inactive.
    if (!includeInactive && !go.ActiveSelf()) continue;
    SetLayerRecursively(&go, layer, includeInactive);
  }
}

void GenericUtils::SetChildrenActive(Engine::Transform* transform, bool isActive) {
  if (!transform) return;
  // A copy: activation hooks may reparent children.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::vector<Engine::Transform*> children = transform->Children();
  for (Engine::Transform* child : children) child->GetGameObject().SetActive(isActive);
}

void GenericUtils::RemoveChildren(Engine::Transform* transform) {
  if (!transform) return;
  // A copy: destroying a child may take it out of the list.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::vector<Engine::Transform*> children = transform->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) Engine::Destroy(&(*it)->GetGameObject());
}

// Lists the object first, then each parent up to the root. The object must not be null, which the
// calling templates check. A filtered-out object does not end the walk, so active ancestors above
// it are still listed.
std::vector<Engine::GameObject*> GenericUtils::SelfAndAncestors(Engine::GameObject* object, bool includeInactive) {
  std::vector<Engine::GameObject*> out;
  for (Engine::Transform* t = &object->GetTransform(); t; t = t->Parent()) {
    Engine::GameObject& go = t->GetGameObject();
    if (includeInactive || go.ActiveInHierarchy()) out.push_back(&go);
  }
  return out;
}

// The list may name an object twice, when it carries two matching components; the second Get then
// finds it gone.
void GenericUtils::DestroyAll(std::vector<Engine::Ref<Engine::GameObject>>& objects) {
  // Through Refs: destroying a parent first takes its children with it.
  for (auto& ref : objects)
    if (Engine::GameObject* go = ref.Get()) Engine::DestroyImmediate(go);
}

}  // namespace Varkendel
