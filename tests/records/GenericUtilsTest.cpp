/*
 * Checks the GenericUtils helpers in three groups: hashing and id making, formatting and random
 * choices, and edits of a scene tree. Where the outcome of a random helper must be known, a World
 * gets an Engine::ScriptedRandom whose values are used up in order; GetUniqueId has no such script
 * and is judged by the form and distinctness of its ids. A World::Scope is opened before the
 * scripted and scene helpers run. The scene tests share a fixture holding a chain of three
 * objects, and several also pass null to show that it is accepted.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/utils/GenericUtils.h"
#include "engine/core/CryptoBatch.h"
#include "engine/core/Engine.h"

namespace Varkendel {
namespace {

struct HashCase {
  std::u16string text;
  int32_t expected;
};

// The expected ids are exact signed 32-bit values, so a result may be negative. The fifth text is
// built with an explicit length of 3, because a plain literal would be cut at its 0 unit and the
// early stop would go untested.
TEST(GenerateHashIdTest, MatchesTheDataIdsOfKnownTexts) {
  const HashCase cases[] = {
      {u"", 371857150},
      {u"a", 372029373},
      {u"ab", 1093630535},
      {u"abc", 1099313834},
      {std::u16string(u"a\0b", 3), 372029373},  // stops at the 0 unit
      {u"\U0001D11E", 1058752600},              // two surrogate units at positions 0 and 1
      {u"x\U0001D11E", -1448828520},
  };
  for (const HashCase& c : cases) {
    // The view carries the text's length, so the units behind the 0 reach the function and it is
    // the hash itself that stops there.
    EXPECT_EQ(GenericUtils::GenerateHashId(std::u16string_view(c.text)), c.expected);
  }
}

TEST(GenerateHashIdTest, Utf8TextHashesItsUtf16Units) {
  EXPECT_EQ(GenericUtils::GenerateHashId("abc"), 1099313834);
  // These four bytes are the UTF-8 form of U+1D11E and must give the same id as its surrogate pair
  // in the table above. A hash taken over the bytes would not match.
  EXPECT_EQ(GenericUtils::GenerateHashId(std::string("\xF0\x9D\x84\x9E")), 1058752600);
  EXPECT_EQ(GenericUtils::GenerateHashId(std::string_view("a\0b", 3)), 372029373);
}

TEST(GenerateHashIdTest, NullTextIsAnError) {
  // The typed null variables select the narrow and the 16-bit pointer overloads in turn.
  const char* none = nullptr;
  const char16_t* noUnits = nullptr;
  EXPECT_THROW(GenericUtils::GenerateHashId(none), std::invalid_argument);
  EXPECT_THROW(GenericUtils::GenerateHashId(noUnits), std::invalid_argument);
}

TEST(GetUniqueIdTest, EightCharactersOfTheMaskWithoutItsLastOne) {
  std::set<char> seen;
  for (int i = 0; i < 400; ++i) {
    const std::string id = GenericUtils::GetUniqueId(8, GenericUtils::kIdMask);
    ASSERT_EQ(id.size(), 8u);
    for (char c : id) {
      EXPECT_NE(c, '0');
      EXPECT_NE(GenericUtils::kIdMask.find(c), std::string_view::npos);
      seen.insert(c);
    }
  }
  // With 3200 draws, the chance that even one of the 61 characters stays unseen is negligible, so
  // a count of 50 or less would mean that part of the mask is never reached.
  EXPECT_GT(seen.size(), 50u);  // 3200 draws over 61 characters
  EXPECT_LE(seen.size(), 61u);
}

// The ids are drawn from a per-thread batch of random bytes: across several refills of it they
// stay distinct and in the same form.
TEST(GetUniqueIdTest, IdsStayDistinctAndWellFormedAcrossRefills) {
  // An id uses eight bytes, one per character, so this many ids consume three full batches and
  // then five more ids. Refills therefore happen however much of a batch earlier tests on this
  // thread have left.
  const size_t count = 3 * Engine::CryptoBatch::kBytes / 8 + 5;
  std::set<std::string> ids;
  for (size_t i = 0; i < count; ++i) {
    const std::string id = GenericUtils::GetUniqueId();
    ASSERT_EQ(id.size(), 8u);
    for (char c : id) {
      ASSERT_NE(c, '0') << id;
      ASSERT_NE(GenericUtils::kIdMask.find(c), std::string_view::npos) << id;
    }
    // Eight characters out of 61 give about 1.9e14 ids, so a repeat points to bytes being used
    // twice rather than to chance.
    EXPECT_TRUE(ids.insert(id).second) << id << " made twice";
  }
}

// The index is the byte modulo the mask length minus one. A mask of one character would mean
// modulo 0, and both short masks are refused before that. With "ab" the divisor is 1, so only
// index 0 can come up.
TEST(GetUniqueIdTest, AMaskShorterThanTwoIsAnError) {
  EXPECT_THROW(GenericUtils::GetUniqueId(8, "a"), std::out_of_range);
  EXPECT_THROW(GenericUtils::GetUniqueId(8, ""), std::out_of_range);
  EXPECT_EQ(GenericUtils::GetUniqueId(4, "ab"), "aaaa");  // index = byte mod 1
}

TEST(GetMD5Test, LowercaseHexOfTheUtf8Bytes) {
  EXPECT_EQ(GenericUtils::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(GenericUtils::GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(GetNegativePositiveTest, OneOnlyAboveOneHalf) {
  Engine::World world;
  Engine::World::Scope scope(world);
  // Each call takes the next float. Exactly 0.5 still gives -1 and 0.5001 gives 1, which fixes the
  // comparison as strictly greater.
  world.SetRandom(std::make_unique<Engine::ScriptedRandom>(std::vector<float>{0.5f, 0.5001f, 0.0f, 1.0f}));
  EXPECT_EQ(GenericUtils::GetNegativePositive(), -1);
  EXPECT_EQ(GenericUtils::GetNegativePositive(), 1);
  EXPECT_EQ(GenericUtils::GetNegativePositive(), -1);
  EXPECT_EQ(GenericUtils::GetNegativePositive(), 1);
}

TEST(ToBonusStringTest, PlusInFrontOfZeroAndAbove) {
  EXPECT_EQ(GenericUtils::ToBonusString(int32_t{0}, "N0"), "+0");
  EXPECT_EQ(GenericUtils::ToBonusString(int32_t{-5}, "N0"), "-5");
  EXPECT_EQ(GenericUtils::ToBonusString(int32_t{1234}, "N0"), "+1,234");
  EXPECT_EQ(GenericUtils::ToBonusString(int16_t{7}, "D3"), "+007");
  EXPECT_EQ(GenericUtils::ToBonusString(2.5f, "N2"), "+2.50");
  // -0.25 is exact in binary, so this is a true tie: it rounds away from zero to -0.3, where
  // rounding to even would give -0.2.
  EXPECT_EQ(GenericUtils::ToBonusString(-0.25f, "F1"), "-0.3");
  EXPECT_THROW(GenericUtils::ToBonusString(1, "X9"), std::invalid_argument);
}

TEST(ShuffleCustomTest, DrawsFromTheRemainingRange) {
  Engine::World world;
  Engine::World::Scope scope(world);
  auto rng = std::make_unique<Engine::ScriptedRandom>();
  rng->PushInts({1, 0});
  // Ownership moves to the world on the next line. The plain pointer stays usable for counting
  // draws because the world lives until the test ends.
  Engine::ScriptedRandom* scripted = rng.get();
  world.SetRandom(std::move(rng));

  std::vector<int> two{1, 2};
  GenericUtils::ShuffleCustom(two);  // j = 1: swapped
  EXPECT_EQ(two, (std::vector<int>{2, 1}));
  GenericUtils::ShuffleCustom(two);  // j = 0: kept
  EXPECT_EQ(two, (std::vector<int>{2, 1}));
  // Two entries cost one draw per shuffle, since the last position has nothing left to choose
  // from.
  EXPECT_EQ(scripted->Draws().size(), 2u);

  std::vector<int> one{7};
  GenericUtils::ShuffleCustom(one);
  // The cast selects the overload that takes a pointer; null must be accepted without a draw.
  GenericUtils::ShuffleCustom(static_cast<std::vector<int>*>(nullptr));
  EXPECT_EQ(scripted->Draws().size(), 2u);  // nothing drawn for fewer than two entries
}

TEST(SetAlphaTest, KeepsTheColour) {
  const Engine::Color c = GenericUtils::SetAlpha(Engine::Color(0.1f, 0.2f, 0.3f, 1), 0.5f);
  EXPECT_FLOAT_EQ(c.r, 0.1f);
  EXPECT_FLOAT_EQ(c.b, 0.3f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
}

// Builds the chain Root, Child, Grandchild in a fresh world for each test. Members are initialised
// in declaration order, so the world and its scope exist before the objects are created, and the
// scope closes before the world is destroyed.
class SceneHelpersTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::GameObject* root = Engine::GameObject::Create(world, "Root");
  Engine::GameObject* child = Engine::GameObject::Create(world, "Child");
  Engine::GameObject* grandchild = Engine::GameObject::Create(world, "Grandchild");
  void SetUp() override {
    child->GetTransform().SetParent(&root->GetTransform());
    grandchild->GetTransform().SetParent(&child->GetTransform());
  }
};

class Marker : public Engine::Behaviour {};

// Only direct children are switched. The grandchild's own flag is cleared first, so a helper that
// walked the whole tree would turn it back on in the second call and fail the last check.
TEST_F(SceneHelpersTest, SetChildrenActiveLeavesGrandchildrenFlags) {
  grandchild->SetActive(false);
  GenericUtils::SetChildrenActive(&root->GetTransform(), false);
  EXPECT_FALSE(child->ActiveSelf());
  GenericUtils::SetChildrenActive(&root->GetTransform(), true);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(grandchild->ActiveSelf());
  GenericUtils::SetChildrenActive(nullptr, true);
}

// Writes its object's name into a shared list when it is destroyed.
class DestroyRecorder : public Engine::Behaviour {
 public:
  // Not owned. It must be set before the object is destroyed, because OnDestroy uses it unchecked,
  // and the list must outlive the component.
  std::vector<std::string>* out = nullptr;
  void OnDestroy() override { out->push_back(GetGameObject().Name()); }
};

TEST_F(SceneHelpersTest, RemoveChildrenDestroysLastChildFirstAtTheEndOfTheFrame) {
  std::vector<std::string> destroyed;
  Engine::GameObject* second = Engine::GameObject::Create(world, "Second");
  second->GetTransform().SetParent(&root->GetTransform());
  Engine::GameObject* hidden = Engine::GameObject::Create(world, "Hidden");
  hidden->GetTransform().SetParent(&root->GetTransform());
  hidden->SetActive(false);  // inactive children go too
  // Hidden gets no recorder, so three children go but only two names are expected.
  for (Engine::GameObject* go : {child, second}) go->AddComponent<DestroyRecorder>()->out = &destroyed;

  GenericUtils::RemoveChildren(&root->GetTransform());
  EXPECT_EQ(root->GetTransform().ChildCount(), 3u);  // still there until the frame ends
  EXPECT_TRUE(destroyed.empty());
  // The end of the frame carries out the destruction. The children were attached as Child, Second,
  // Hidden and go in reverse, which leaves "Second", "Child" in the list.
  world.Step(0.1f);
  EXPECT_EQ(root->GetTransform().ChildCount(), 0u);
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Second", "Child"}));
  EXPECT_FALSE(root->IsDestroyed());
  GenericUtils::RemoveChildren(nullptr);
}

TEST_F(SceneHelpersTest, SetLayerRecursivelySkipsInactiveUnlessAsked) {
  child->SetActive(false);
  GenericUtils::SetLayerRecursively(root, 5, false);
  EXPECT_EQ(root->Layer(), 5);
  EXPECT_EQ(child->Layer(), 0);
  // With the flag set, the walk passes through the inactive child and reaches the grandchild below
  // it.
  GenericUtils::SetLayerRecursively(root, 6, true);
  EXPECT_EQ(grandchild->Layer(), 6);
  GenericUtils::SetLayerRecursively(nullptr, 6, true);
}

TEST_F(SceneHelpersTest, ComponentHelpers) {
  int added = 0;
  Marker* m = GenericUtils::GetOrAddComponent<Marker>(root, [&](Marker*) { ++added; });
  ASSERT_NE(m, nullptr);
  // The second call finds the existing component, so it returns the same pointer and skips the
  // callback, leaving the count at 1.
  EXPECT_EQ(GenericUtils::GetOrAddComponent<Marker>(root, [&](Marker*) { ++added; }), m);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(GenericUtils::GetOrAddComponent<Marker>(nullptr), nullptr);

  grandchild->AddComponent<Marker>();
  // The child has no Marker and the third entry is null; both are skipped, which leaves two
  // results.
  EXPECT_EQ(GenericUtils::GetComponents<Marker>({root, child, nullptr, grandchild}).size(), 2u);

  // Covers the root itself as well as its descendants, and the lookups below see the result
  // without a world step.
  GenericUtils::RemoveComponentsInChildren<Marker>(root, true);
  EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(grandchild->GetComponent<Marker>(), nullptr);

  child->AddComponent<Marker>();
  // A Ref tests false once its object is destroyed, so the outcome can be read without touching a
  // dangling pointer.
  Engine::Ref<Engine::GameObject> childRef(child), grandRef(grandchild), rootRef(root);
  // The search goes upward from the grandchild. The child holds the only Marker by now, so it is
  // destroyed, while the root above it stays.
  GenericUtils::RemoveObjectsByComponentInParent<Marker>(grandchild, true);
  EXPECT_TRUE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(grandRef);  // went with its parent
}

}  // namespace
}  // namespace Varkendel
