/*
 * Reduces both kinds of amount record to one multiplication, so 2.5 points of an attribute give
 * 2.5 times its per-point stats.
 */
#include "definitions/stats/AttributeExtension.h"

#include "definitions/stats/Attribute.h"

CharacterStats AttributeExtension::GetStats(const Attribute* attribute, float level) {
  if (!attribute) return {};
  return attribute->statsIncreaseEachLevel * level;
}

CharacterStats AttributeExtension::GetStats(const AttributeAmount& attributeAmount) {
  return GetStats(attributeAmount.attribute, attributeAmount.amount);
}

CharacterStats AttributeExtension::GetStats(const AttributeIncremental& attributeIncremental, int16_t level) {
  // An entry without attribute ends here, before its amount is evaluated.
  if (!attributeIncremental.attribute) return {};
  return GetStats(attributeIncremental.attribute, attributeIncremental.amount.GetAmount(level));
}
