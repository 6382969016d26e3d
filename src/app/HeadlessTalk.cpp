#include "app/HeadlessTalk.h"

#include <iomanip>
#include <sstream>

#include "app/HeadlessSteps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "entities/npc/GameNpcEntity.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "screens/character/UINpcDialogMenu.h"
#include "screens/character/UINpcSellItem.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/items/UICharacterItem.h"
#include "systems/player/PlayerManager.h"
#include "ui/kit/TextWrapper.h"

namespace GameAssets::Scripts::Data {

namespace {

const std::string kDialog = "GamePlayUi/NpcDialog";
const std::string kMenus = kDialog + "/Menu/MenuList";
const std::string kGoods = kDialog + "/Shop/Goods";
// Metres from the NPC's middle where the character stops to talk: short of its body, and well
// inside the reach the host measures (the conversation distance and a buffer, to the body).
constexpr float kTalkingReach = 1.5f;
constexpr int32_t kMaxAnswerFrames = 150;

std::string Where(const Engine::Vector3& p) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << "(" << p.x << ", " << p.z << ")";
  return out.str();
}

std::string TextOf(const Engine::Ref<Varkendel::TextWrapper>& text) { return text ? text->Text() : std::string(); }

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

// The shown rows of the list at `path` that carry a `Row`, in order.
template <class Row>
std::vector<Row*> ShownRows(const Engine::UiDriver& ui, const std::string& path) {
  std::vector<Row*> rows;
  Engine::GameObject* list = ui.TryFind(path);
  if (!list) return rows;
  for (Engine::Transform* child : list->GetTransform().Children())
    if (auto* row = child->GetGameObject().GetComponent<Row>(); row && child->GetGameObject().ActiveSelf())
      rows.push_back(row);
  return rows;
}

// The open world's NPC nearest to `from`.
Varkendel::GameNpcEntity* NearestNpc(Engine::World& world, const Engine::Vector3& from) {
  Varkendel::GameNpcEntity* nearest = nullptr;
  for (Varkendel::GameNpcEntity* npc : world.FindObjectsOfType<Varkendel::GameNpcEntity>())
    if (!nearest || Engine::Vector3::Distance(npc->GetTransform().Position(), from) <
                        Engine::Vector3::Distance(nearest->GetTransform().Position(), from))
      nearest = npc;
  return nearest;
}

}  // namespace

HeadlessTalk::Result HeadlessTalk::RunFromOpenWorld(Engine::World& world,
                                                    const std::function<void(const std::string&)>& print) {
  Engine::World::Scope scope(world);
  Result result;
  HeadlessSteps road(world, result.steps, result.error, "NPC not talked to: ", kStep, print);
  Managers::PlayerManager* player = Managers::PlayerManager::Instance();
  Varkendel::CharacterEntity* character = player ? player->PlayerCharacter() : nullptr;
  Varkendel::BasePlayerCharacterEntity* own = character ? character->AsPlayerCharacterEntity() : nullptr;
  if (!own) {
    road.Fail("there is no player character");
    return result;
  }
  Varkendel::GameNpcEntity* npc = NearestNpc(world, own->GetTransform().Position());
  if (!npc) {
    road.Fail("the open world has no NPC");
    return result;
  }
  result.npc = npc->Title();
  const Engine::Vector3 at = npc->GetTransform().Position();

  // The walk up to the NPC, as the keys would move the figure.
  const auto away = [&] {
    Engine::Vector3 d = at - own->GetTransform().Position();
    d.y = 0;
    return d;
  };
  if (away().magnitude() > kMaxWalkMetres) {
    // A saved character may stand anywhere in the open world; the road walks only the few steps
    // from the spawn point, and goes on without the talk from farther away.
    result.skipped = true;
    road.Step("Talk: " + result.npc + " at " + Where(at) + " is " +
              std::to_string(static_cast<int32_t>(away().magnitude())) + " m away; the road goes on without it");
    return result;
  }
  int32_t frames = 0;
  for (; frames < kMaxWalkFrames && away().magnitude() > kTalkingReach; ++frames) {
    own->KeyMovement(away().normalized(), Varkendel::MovementState::Forward);
    world.Step(kStep);
  }
  own->StopMove();
  world.Step(kStep);
  if (away().magnitude() > kTalkingReach) {
    road.Fail("the character did not reach " + result.npc + " (" + Where(own->GetTransform().Position()) + ")");
    return result;
  }
  road.Step("Talk: walked up to " + result.npc + " at " + Where(at) + " after " + std::to_string(frames) + " frames");

  Engine::UiDriver ui(world);
  const auto dialogShown = [&] {
    return world.Single<Avatar::UI::Scenes::GamePlayUi>() != nullptr && ui.IsActive(kDialog) &&
           !ShownRows<Varkendel::UINpcDialogMenu>(ui, kMenus).empty();
  };
  if (!own->CallServerNpcActivate(npc->ObjectId()) || !road.FramesUntil(dialogShown, kMaxAnswerFrames)) {
    road.Fail("the NPC dialog did not open");
    return result;
  }
  result.description = ui.ReadText(kDialog + "/Description");
  Varkendel::UINpcDialogMenu* chosen = nullptr;
  for (Varkendel::UINpcDialogMenu* row : ShownRows<Varkendel::UINpcDialogMenu>(ui, kMenus)) {
    result.menus.push_back(TextOf(row->uiTextTitle));
    if (result.menus.back() == kMenuEntry) chosen = row;
  }
  road.Step("Talk: " + ui.ReadText(kDialog + "/Title") + " says \"" + result.description +
            "\"; its menu: " + Joined(result.menus));
  if (!chosen) {
    road.Fail("the greeting has no entry '" + std::string(kMenuEntry) + "'");
    return result;
  }
  // The row's button, pressed where it lies on the screen; a row of the template has the
  // template's name, so it is named by its place first.
  chosen->GetGameObject().SetName("Chosen");
  ui.Click(kMenus + "/Chosen");
  const auto goodsShown = [&] {
    return ui.IsActive(kDialog + "/Shop") && !ShownRows<Varkendel::UINpcSellItem>(ui, kGoods).empty();
  };
  if (!road.FramesUntil(goodsShown, kMaxAnswerFrames)) {
    road.Fail("choosing '" + std::string(kMenuEntry) + "' showed no shop");
    return result;
  }
  for (Varkendel::UINpcSellItem* row : ShownRows<Varkendel::UINpcSellItem>(ui, kGoods)) {
    Engine::GameObject* card = row->uiCharacterItem.Get();
    auto* item = card ? card->GetComponent<Varkendel::UICharacterItem>() : nullptr;
    result.goods.push_back((item ? TextOf(item->uiTextTitle) : std::string("?")) + " (" + TextOf(row->uiTextSellPrice) +
                           ")");
  }
  road.Step("Talk: chose '" + std::string(kMenuEntry) + "': the shop \"" + ui.ReadText(kDialog + "/Description") +
            "\" sells " + Joined(result.goods));
  ui.Click(kDialog + "/Close");
  if (!road.FramesUntil([&] { return !ui.IsActive(kDialog); }, kMaxAnswerFrames)) {
    road.Fail("the NPC dialog did not close");
    return result;
  }
  road.Step("Talk: the dialog closed");
  return result;
}

}  // namespace GameAssets::Scripts::Data
