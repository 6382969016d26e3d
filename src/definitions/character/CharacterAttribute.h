#pragma once

#include <cstdint>
#include <memory>

class Attribute;

// Points put into one attribute; the attribute is resolved again when `dataId` changed.
class CharacterAttribute {
 public:
  int32_t dataId = 0;
  int16_t amount = 0;

  CharacterAttribute() = default;

  static const CharacterAttribute& Empty();
  static std::shared_ptr<CharacterAttribute> Create(const Attribute& attribute, int16_t amount);
  static std::shared_ptr<CharacterAttribute> Create(int32_t dataId, int16_t amount);

  void MakeCache() const;
  Attribute* GetAttribute() const;

 private:
  mutable int32_t dirtyDataId_ = 0;
  mutable Attribute* cacheAttribute_ = nullptr;
};

using CharacterAttributePtr = std::shared_ptr<CharacterAttribute>;
