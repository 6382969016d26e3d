// The guild windows of the shipped HUD over a LAN session: a host (Hero) and two clients, Ann and
// Bob, every gesture through the UI driver. Ann creates a guild with gold and ore, Bob joins from
// her activate menu; Ann edits a role, gives Bob a role, raises a guild skill and uses it, with the
// host's guild record read after each step. The role dialogs' refusals send nothing and stay open.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/SocialSystemSetting.h"
#include "definitions/skills/GuildSkill.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/BaseGameNetworkManager.h"
#include "net/social/GuildData.h"
#include "screens/social/UIGuild.h"
#include "screens/social/UIGuildDialogs.h"
#include "support/SocialHudSession.h"
#include "ui/kit/DropdownWrapper.h"
#include "ui/kit/InputFieldWrapper.h"

namespace {

using TestSupport::SocialHudSession;
using Player = SocialHudSession::Player;

const std::string kGuild = "GamePlayUi/Guild";
const std::string kGuildMenu = "GamePlayUi/PlayerActivateMenu";
const std::string kRoleSetting = "GamePlayUi/GuildRoleSetting";
const std::string kMemberRole = "GamePlayUi/GuildMemberRoleSetting";

class GuildWindowsSessionTest : public ::testing::Test {
 protected:
  SocialHudSession worlds;
  Player* ann = nullptr;
  Player* bob = nullptr;
  // The guild skill every world registers: active, two levels, a 30 s cooldown, +2 members.
  std::vector<std::unique_ptr<GuildSkill>> rallies;

  void SetUp() override {
    worlds.GiveBodies(3);
    // A use is a living character's: the session's class gets hit points, on every side.
    worlds.preparePeer = [](TestSupport::SessionPeer& peer) { peer.characterClass->stats.baseStats.hp = 100; };
    worlds.host.characterClass->stats.baseStats.hp = 100;
    worlds.StartWithHero();
    Register(worlds.host.world);
    {
      Engine::World::Scope scope(worlds.host.world);
      SocialSystemSetting& setting = Varkendel::SocialGroupData::SystemSetting();
      setting.createGuildRequiredGold = 1000;
      setting.createGuildRequireItems = {ItemAmount{worlds.host.ore.get(), 2}};
    }
    auto annRecord = worlds.host.Record("ann-1", "Ann");
    annRecord->nonEquipItems.Add(CharacterItem::Create(*worlds.host.ore, 1, 5));
    ann = worlds.Join(annRecord);
    ASSERT_NE(ann, nullptr);
    bob = worlds.Join(worlds.host.Record("bob-1", "Bob"));
    ASSERT_NE(bob, nullptr);
    Register(ann->World());
    Register(bob->World());
    worlds.clock.StepFrames(2);
  }
  void Register(Engine::World& world) {
    Engine::World::Scope scope(world);
    auto& skill = rallies.emplace_back(std::make_unique<GuildSkill>());
    skill->SetName("Rally");
    skill->entityName = "Rally";
    skill->skillType = GuildSkillType::Active;
    skill->maxLevel = 2;
    skill->coolDownDuration.baseAmount = 30;
    skill->increaseMaxMember.baseAmount = 2;
    Varkendel::GameInstance::AddGuildSkills(std::vector<GuildSkill*>{skill.get()});
  }

  Varkendel::GuildData* HostGuild() {
    Engine::World::Scope scope(worlds.host.world);
    Varkendel::GuildData* guild = nullptr;
    worlds.host.manager->TryGetGuild(ann->onHost->GuildId(), guild);
    return guild;
  }
  void Open(const Player& p) {
    if (!worlds.Shows(p, kGuild)) {
      ASSERT_TRUE(worlds.Click(p, "GamePlayUi/Hud/AvatarControls/GuildButton"));
    }
    ASSERT_TRUE(worlds.Shows(p, kGuild));
  }
  // Names the active rows under `list` "Row0", "Row1", ... so the driver can click them; their
  // texts (first text of each row), tags stripped.
  std::vector<std::string> Rows(const Player& p, const std::string& list) {
    Engine::World::Scope scope(p.World());
    std::vector<std::string> texts;
    for (Engine::Transform* child : p.Ui().Find(kGuild + "/" + list).GetTransform().Children()) {
      Engine::GameObject& row = child->GetGameObject();
      if (!row.ActiveSelf()) continue;
      row.SetName("Row" + std::to_string(texts.size()));
      Engine::Text* first = nullptr;
      for (Engine::Text* text : row.GetComponentsInChildren<Engine::Text>(true))
        if (!text->text.empty()) {
          first = text;
          break;
        }
      texts.push_back(first ? Engine::Text::StripTags(first->text) : "");
    }
    return texts;
  }
  void SetField(const Player& p, const std::string& path, const std::string& text) {
    Engine::World::Scope scope(p.World());
    p.Ui().Find(path).GetComponent<Varkendel::InputFieldWrapper>()->SetText(text);
  }
  // The refusal of a dialog: its error in the shared dialog, the dialog still open; Okay closes
  // the error.
  void ExpectRefused(const Player& p, const std::string& dialog, const std::string& error) {
    EXPECT_TRUE(worlds.Shows(p, dialog)) << dialog << " closed on a refusal";
    EXPECT_EQ(worlds.Read(p, "GlobalDialog/MessageDialog/Window/Description"), error);
    EXPECT_TRUE(worlds.Answer(p, "Okay"));
  }
};

TEST_F(GuildWindowsSessionTest, CreateWithGoldAndItemsEditRolesRaiseAndUseASkillWhileRefusalsSendNothing) {
  // Short of gold: the create dialog shows the gold line in red and the server refuses.
  {
    Engine::World::Scope scope(worlds.host.world);
    ann->onHost->SetGold(400);
  }
  worlds.clock.StepFrames(4);
  Open(*ann);
  ASSERT_TRUE(worlds.Click(*ann, kGuild + "/NotInGroup/Create"));
  ASSERT_TRUE(worlds.Shows(*ann, "GamePlayUi/GuildCreate"));
  {
    Engine::World::Scope scope(ann->World());
    EXPECT_EQ(ann->Ui().Find("GamePlayUi/GuildCreate/RequireGold").GetComponent<Engine::Text>()->text,
              "<color=red>400/1,000</color>");
  }
  SetField(*ann, "GamePlayUi/GuildCreate/Name", "Wheels");
  ASSERT_TRUE(worlds.Click(*ann, "GamePlayUi/GuildCreate/Create"));
  worlds.clock.StepFrames(6);
  EXPECT_EQ(HostGuild(), nullptr);
  {
    Engine::World::Scope scope(worlds.host.world);
    EXPECT_EQ(ann->onHost->Gold(), 400) << "a refused creation takes nothing";
    ann->onHost->SetGold(1500);
  }

  // With the gold: the line in the plain format; the guild takes 1 000 gold and two ore.
  worlds.clock.StepFrames(4);
  ASSERT_TRUE(worlds.Click(*ann, kGuild + "/NotInGroup/Create"));
  EXPECT_EQ(worlds.Read(*ann, "GamePlayUi/GuildCreate/RequireGold"), "1,500/1,000");
  SetField(*ann, "GamePlayUi/GuildCreate/Name", "Wheels");
  ASSERT_TRUE(worlds.Click(*ann, "GamePlayUi/GuildCreate/Create"));
  ASSERT_TRUE(worlds.OnHostUntil([&] { return ann->onHost->GuildId() > 0; }));
  ASSERT_NE(HostGuild(), nullptr);
  {
    Engine::World::Scope scope(worlds.host.world);
    EXPECT_EQ(HostGuild()->guildName(), "Wheels");
    EXPECT_EQ(ann->onHost->Gold(), 500);
    int16_t ore = 0;
    for (const CharacterItemPtr& item : ann->onHost->NonEquipItems().ToVector())
      if (item && item->GetItem() == worlds.host.ore.get()) ore += item->amount;
    EXPECT_EQ(ore, 3);
  }
  ASSERT_TRUE(worlds.Until(*ann, [&] { return ann->Ui().IsActive(kGuild + "/Leader/SetRole"); }));
  EXPECT_EQ(Engine::Text::StripTags(worlds.Read(*ann, kGuild + "/GuildName")), "Wheels");
  ASSERT_TRUE(worlds.Until(*ann, [&] { return Rows(*ann, "Roles").size() == 6; }));
  // Every registered skill, unlearned ones at level 0: the shipped two and the test's.
  const std::vector<std::string> skills = Rows(*ann, "Skills");
  {
    Engine::World::Scope scope(ann->World());
    ASSERT_EQ(skills.size(), Varkendel::GameInstance::GuildSkills().Values().size());
  }
  const auto rally = std::find(skills.begin(), skills.end(), "Rally");
  ASSERT_NE(rally, skills.end());
  const std::string rallyRow = kGuild + "/Skills/Row" + std::to_string(rally - skills.begin());

  // Bob joins from Ann's activate menu (her window closed, as it stands over the menu).
  ASSERT_TRUE(worlds.Click(*ann, kGuild + "/Close"));
  {
    Varkendel::BasePlayerCharacterEntity* seenBob = SocialHudSession::Seen(*ann, *bob->onHost);
    ASSERT_NE(seenBob, nullptr);
    Engine::World::Scope scope(ann->World());
    SocialHudSession::Root(*ann)->SetActivePlayerCharacter(seenBob);
  }
  ASSERT_TRUE(worlds.Until(*ann, [&] { return ann->Ui().IsActive(kGuildMenu + "/GuildInvite"); }));
  ASSERT_TRUE(worlds.Click(*ann, kGuildMenu + "/GuildInvite"));
  ASSERT_TRUE(worlds.Until(*bob, [&] { return bob->Ui().IsActive("GamePlayUi/GuildInvitation"); }));
  ASSERT_TRUE(worlds.Click(*bob, "GamePlayUi/GuildInvitation/Accept"));
  ASSERT_TRUE(worlds.OnHostUntil([&] { return bob->onHost->GuildId() == ann->onHost->GuildId(); }));
  Open(*ann);
  Open(*bob);
  ASSERT_TRUE(worlds.Until(*ann, [&] { return Rows(*ann, "Members").size() == 2; }));
  EXPECT_EQ(Rows(*ann, "Members").front(), "Ann") << "the leader first";

  // The role dialog refuses an empty name, a share of 300 and a share that is no number.
  ASSERT_TRUE(worlds.Click(*ann, kGuild + "/Roles/Row1"));
  ASSERT_TRUE(worlds.Click(*ann, kGuild + "/Leader/SetRole"));
  ASSERT_TRUE(worlds.Shows(*ann, kRoleSetting));
  {
    Engine::World::Scope scope(ann->World());
    EXPECT_EQ(ann->Ui().Find(kRoleSetting).GetComponent<Varkendel::UIGuildRoleSetting>()->guildRole, 1);
  }
  EXPECT_EQ(worlds.Read(*ann, kRoleSetting + "/Name"), "Member 1");
  struct Refusal {
    const char* name;
    const char* share;
    const char* error;
  };
  for (const Refusal& refusal : {Refusal{"", "10", "Role name should not be empty"},
                                 Refusal{"Driver", "300", "Shared exp percentage must be a number"},
                                 Refusal{"Driver", "ten", "Shared exp percentage must be a number"},
                                 Refusal{"Driver", "-1", "Shared exp percentage must be a number"}}) {
    SetField(*ann, kRoleSetting + "/Name", refusal.name);
    SetField(*ann, kRoleSetting + "/ShareExp", refusal.share);
    ASSERT_TRUE(worlds.Click(*ann, kRoleSetting + "/Confirm"));
    ExpectRefused(*ann, kRoleSetting, refusal.error);
  }
  worlds.clock.StepFrames(4);
  EXPECT_EQ(HostGuild()->GetRole(1).roleName, "Member 1") << "a refusal sends nothing";

  // A valid edit: the host lowers the share to its largest (20).
  SetField(*ann, kRoleSetting + "/Name", "Driver");
  SetField(*ann, kRoleSetting + "/ShareExp", "50");
  ASSERT_TRUE(worlds.Click(*ann, kRoleSetting + "/CanInvite"));
  ASSERT_TRUE(worlds.Click(*ann, kRoleSetting + "/Confirm"));
  EXPECT_FALSE(worlds.Shows(*ann, kRoleSetting));
  ASSERT_TRUE(worlds.OnHostUntil([&] { return HostGuild()->GetRole(1).roleName == "Driver"; }));
  EXPECT_TRUE(HostGuild()->GetRole(1).canInvite);
  EXPECT_EQ(HostGuild()->GetRole(1).shareExpPercentage, 20);
  ASSERT_TRUE(worlds.Until(*bob, [&] { return Rows(*bob, "Roles").size() > 1 && Rows(*bob, "Roles")[1] == "Driver"; }));

  // Bob's role: the dialog preselects his role (the lowest, 5); option 0 is refused; option 1 is sent.
  std::vector<std::string> members = Rows(*ann, "Members");
  ASSERT_EQ(members.size(), 2u);
  ASSERT_TRUE(worlds.Click(*ann, kGuild + "/Members/Row1"));
  ASSERT_TRUE(worlds.Click(*ann, kGuild + "/Leader/SetMemberRole"));
  ASSERT_TRUE(worlds.Shows(*ann, kMemberRole));
  {
    Engine::World::Scope scope(ann->World());
    auto* roles = ann->Ui().Find(kMemberRole + "/Roles").GetComponent<Varkendel::DropdownWrapper>();
    EXPECT_EQ(roles->Value(), 5);
    EXPECT_EQ(roles->Options()->at(1).text, "Driver");
    roles->SetValue(0);
  }
  ASSERT_TRUE(worlds.Click(*ann, kMemberRole + "/Confirm"));
  ExpectRefused(*ann, kMemberRole, "Invalid role");
  {
    Engine::World::Scope scope(ann->World());
    ann->Ui().Find(kMemberRole + "/Roles").GetComponent<Varkendel::DropdownWrapper>()->SetValue(1);
  }
  ASSERT_TRUE(worlds.Click(*ann, kMemberRole + "/Confirm"));
  ASSERT_TRUE(worlds.OnHostUntil([&] { return HostGuild()->GetMemberRole("bob-1") == 1; }));

  // Bob does not lead: his window hides the leader's controls and his skill entry cannot level up
  // even with a skill point; a forged raise from him changes nothing.
  {
    Engine::World::Scope scope(worlds.host.world);
    HostGuild()->skillPoint = 1;
    worlds.host.manager->SendGuildLevelExpSkillPointToClients(HostGuild());
  }
  ASSERT_TRUE(worlds.Until(*bob, [&] { return Varkendel::BaseGameNetworkManager::ClientGuild()->skillPoint == 1; }));
  EXPECT_FALSE(worlds.Shows(*bob, kGuild + "/Leader/SetRole"));
  ASSERT_EQ(Rows(*bob, "Skills"), skills);
  ASSERT_TRUE(worlds.Click(*bob, rallyRow));
  ASSERT_TRUE(worlds.Shows(*bob, kGuild + "/SkillDialog"));
  worlds.clock.StepSeconds(0.6f);
  {
    Engine::World::Scope scope(bob->World());
    EXPECT_FALSE(bob->Ui().Find(kGuild + "/SkillDialog/LevelUp").GetComponent<Engine::Button>()->interactable);
    SocialHudSession::Owning(*bob)->CallServerAddGuildSkill(rallies[2]->DataId());
  }
  worlds.clock.StepFrames(6);
  EXPECT_EQ(HostGuild()->GetSkillLevel(rallies[0]->DataId()), 0);

  // Ann raises Rally with her skill point and uses it: the host's guild learns level 1, her
  // character gets the skill's cooldown, and her entry counts it down.
  ASSERT_TRUE(worlds.Click(*ann, rallyRow));
  worlds.clock.StepSeconds(0.6f);
  EXPECT_EQ(worlds.Read(*ann, kGuild + "/SkillDialog/Level"), "Level: 0");
  EXPECT_TRUE(worlds.Shows(*ann, kGuild + "/SkillDialog/NextLevel"));
  ASSERT_TRUE(worlds.Click(*ann, kGuild + "/SkillDialog/LevelUp"));
  ASSERT_TRUE(worlds.OnHostUntil([&] { return HostGuild()->GetSkillLevel(rallies[0]->DataId()) == 1; }));
  EXPECT_EQ(HostGuild()->skillPoint, 0);
  ASSERT_TRUE(worlds.Until(*ann, [&] { return ann->Ui().ReadText(kGuild + "/SkillDialog/Level") == "Level: 1"; }));
  worlds.clock.StepSeconds(0.6f);
  {
    Engine::World::Scope scope(ann->World());
    ASSERT_TRUE(ann->Ui().Find(kGuild + "/SkillDialog/Use").GetComponent<Engine::Button>()->interactable);
  }
  ASSERT_TRUE(worlds.Click(*ann, kGuild + "/SkillDialog/Use"));
  ASSERT_TRUE(worlds.OnHostUntil([&] {
    return CharacterDataExtension::IndexOfSkillUsage(*ann->onHost, rallies[0]->DataId(), SkillUsageType::GuildSkill) >=
           0;
  }));
  ASSERT_TRUE(worlds.Until(*ann, [&] { return ann->Ui().IsActive(kGuild + "/SkillDialog/CoolDownRemains"); }));
  const int before = std::stoi(worlds.Read(*ann, kGuild + "/SkillDialog/CoolDownRemains"));
  worlds.clock.StepSeconds(3);
  const int after = std::stoi(worlds.Read(*ann, kGuild + "/SkillDialog/CoolDownRemains"));
  EXPECT_LT(after, before);
  EXPECT_GT(after, 20);
}

TEST_F(GuildWindowsSessionTest, TheExpGaugeAtAndPastTheEndOfTheTableAndAMessageReplacedOnlyWhenItChanges) {
  {
    Engine::World::Scope scope(worlds.host.world);
    ann->onHost->SetGold(1500);
  }
  worlds.clock.StepFrames(4);
  {
    Engine::World::Scope scope(ann->World());
    SocialHudSession::Owning(*ann)->CallServerCreateGuild("Wheels");
  }
  ASSERT_TRUE(worlds.OnHostUntil([&] { return HostGuild() != nullptr; }));
  Open(*ann);
  // The gauge reads the client's table; the host sets the guild's level and experience.
  const auto gaugeAt = [&](std::vector<int32_t> table, int16_t level, int32_t exp) {
    {
      Engine::World::Scope scope(ann->World());
      Varkendel::SocialGroupData::SystemSetting().guildExpTree = std::move(table);
    }
    {
      Engine::World::Scope scope(worlds.host.world);
      Varkendel::GuildData* guild = HostGuild();
      guild->level = level;
      guild->exp = exp;
      worlds.host.manager->SendGuildLevelExpSkillPointToClients(guild);
    }
    worlds.clock.StepFrames(6);
    return worlds.Read(*ann, kGuild + "/Exp/Text");
  };
  const std::vector<int32_t> ten{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  struct Case {
    std::vector<int32_t> table;
    int16_t level;
    int32_t exp;
    std::string shown;
  };
  for (const Case& c : {Case{ten, 1, 5, "5/10"}, Case{ten, 10, 7, "7/100"}, Case{ten, 11, 0, "100/100"},
                        Case{ten, 12, 0, "0/0"}, Case{{50}, 2, 0, "0/0"}})
    EXPECT_EQ(gaugeAt(c.table, c.level, c.exp), c.shown) << "level " << c.level << " of a table of " << c.table.size();
  EXPECT_NE(worlds.Read(*ann, kGuild + "/Level").find('2'), std::string::npos);

  // The message: shown escaped, written into the field; a half-typed text survives refreshes of
  // the same message and gives way when the server's message changes.
  const std::string field = kGuild + "/Leader/MessageField";
  SetField(*ann, field, "<b>Meet</b>");
  ASSERT_TRUE(worlds.Click(*ann, kGuild + "/Leader/SetMessage"));
  ASSERT_TRUE(worlds.OnHostUntil([&] { return HostGuild()->guildMessage == "<b>Meet</b>"; }));
  ASSERT_TRUE(worlds.Until(*ann, [&] {
    return ann->Ui()
               .Find(kGuild + "/Message")
               .GetComponent<Engine::Text>()
               ->text.find(
                   "<\xE2\x80\x8B"
                   "b>Meet") != std::string::npos;
  }));
  SetField(*ann, field, "Half typ");
  gaugeAt(ten, 3, 1);
  EXPECT_EQ(worlds.Read(*ann, field), "Half typ") << "a refresh of the same message leaves the field alone";
  {
    Engine::World::Scope scope(worlds.host.world);
    ann->onHost->ServerSetGuildMessage("Dawn");
  }
  ASSERT_TRUE(worlds.Until(*ann, [&] { return ann->Ui().ReadText(field) == "Dawn"; }));
}

}  // namespace
