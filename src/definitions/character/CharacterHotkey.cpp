/*
 * Supplies the one shared hotkey record that emptiness tests recognise by address.
 */
#include "definitions/character/CharacterHotkey.h"

const CharacterHotkey& CharacterHotkey::Empty() {
  static const CharacterHotkey empty;
  return empty;
}
