#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {

class Text;

// Shows a term's translation in a text (the one on its object unless `target` is set).
class LocalizedText : public Behaviour {
 public:
  Ref<Text> target;

  template <class V>
  void Fields(V& v) {
    v("term", term_);
  }

  const std::string& Term() const { return term_; }
  // Stores the term and writes its translation at once.
  void SetTerm(std::string term);
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string term_;
  Event<>::Handle languageHandle_ = 0;
};

}  // namespace Engine
