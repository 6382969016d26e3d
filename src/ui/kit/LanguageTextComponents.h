#pragma once

// Components placed ahead of time on texts that name what they show in the chosen language. Here
// they only carry that data: every visible text is written by its window from the translation
// manager, and none of these looks up or changes a text.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/kit/TextWrapper.h"

class BaseGameData;

namespace Varkendel {

class UILanguageText : public Engine::Behaviour {
 public:
  std::string dataKey;
  std::string defaultText;
  std::string languageKey;

  template <class V>
  void Fields(V& v) {
    v("dataKey", dataKey);
    v("defaultText", defaultText);
    v("languageKey", languageKey);
  }

  // The text on this object, looked up once.
  Engine::Text* TextControl() {
    if (!textControl_) textControl_ = GetGameObject().GetComponent<Engine::Text>();
    return textControl_.Get();
  }

 private:
  Engine::Ref<Engine::Text> textControl_;
};

class TextSetterByGameDataTitle : public Engine::Behaviour {
 public:
  BaseGameData* gameData = nullptr;
  Engine::Ref<TextWrapper> textWrapper;
  std::string currentLanguageKey;

  template <class V>
  void Fields(V& v) {
    v("gameData", gameData);
    v("textWrapper", textWrapper);
  }
};

class TextSetterByGameDataDescription : public Engine::Behaviour {
 public:
  BaseGameData* gameData = nullptr;
  Engine::Ref<TextWrapper> textWrapper;
  std::string currentLanguageKey;

  template <class V>
  void Fields(V& v) {
    v("gameData", gameData);
    v("textWrapper", textWrapper);
  }
};

// The key a locale text is looked up by; it has no content in this game.
struct UILocaleKeySetting {
  template <class V>
  void Fields(V&) {}
};

class TextSetterByLocaleKey : public Engine::Behaviour {
 public:
  UILocaleKeySetting localeKeySetting;
  std::string defaultText;
  Engine::Ref<TextWrapper> textWrapper;
  std::string currentLanguageKey;

  template <class V>
  void Fields(V& v) {
    v("defaultText", defaultText);
    v("textWrapper", textWrapper);
  }
};

class OnClickChangeLanguage : public Engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

class OnToggleChangeLanguage : public Engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace Varkendel
