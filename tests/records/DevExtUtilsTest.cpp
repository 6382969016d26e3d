/*
 * Registers hooks under a type and a name, fires them and checks order, inheritance, failures and
 * returned values. Plain firing passes boxed arguments to each method in turn; the loop form
 * passes a value through the methods and returns the last good result. Registration has to come
 * before the first firing or the first call of Hooks for that type and name, because the list is
 * fixed from then on. Failures do not reach the caller: they end the run and appear in the log as
 * exceptions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utils/DevExtUtils.h"
#include "engine/core/Log.h"

namespace Varkendel {
namespace {

// Each test uses its own types: the methods of a type and name are fixed at its first firing.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

struct StaticOwner {
  static void First(int32_t a) { Calls().push_back("first " + std::to_string(a)); }
  static void Second(int32_t a) { Calls().push_back("second " + std::to_string(a)); }
};
// C++ lets this type call the functions of StaticOwner, but hooks are looked up for the exact type
// named, so firing on it runs nothing.
struct StaticChild : StaticOwner {};

TEST(DevExtUtilsTest, StaticHooksRunInRegistrationOrderAndAreNotInherited) {
  DevExtUtils::AddStatic<StaticOwner>("Changed", &StaticOwner::First);
  DevExtUtils::AddStatic<StaticOwner>("Changed", &StaticOwner::Second);
  Calls().clear();
  DevExtUtils::InvokeStaticDevExtMethods<StaticOwner>("Changed", {int32_t{7}});
  EXPECT_EQ(Calls(), (std::vector<std::string>{"first 7", "second 7"}));

  Calls().clear();
  DevExtUtils::InvokeStaticDevExtMethods<StaticChild>("Changed", {int32_t{7}});
  // A name without hooks is no error; the call simply does nothing.
  DevExtUtils::InvokeStaticDevExtMethods<StaticOwner>("Unanswered", {});
  EXPECT_TRUE(Calls().empty());
}

class BaseEntity {
 public:
  // The virtual destructor makes the class polymorphic, so the runtime type can be found through a
  // base pointer. Without it a DerivedEntity seen as BaseEntity would count as a plain base.
  virtual ~BaseEntity() = default;
  std::vector<std::string> seen;
  void OnBase() { seen.push_back("base public"); }
  void OnBaseProtected() { seen.push_back("base protected"); }
  void OnBasePrivate() { seen.push_back("base private"); }
};
class DerivedEntity : public BaseEntity {
 public:
  int32_t padding = 0;  // the base sits at a non-trivial place in some layouts
  void OnDerived() { seen.push_back("derived"); }
};

TEST(DevExtUtilsTest, InstanceHooksFindTheirOwnThenInheritedMethods) {
  DevExtUtils::AddInstance<BaseEntity>("Awake", &BaseEntity::OnBase);
  DevExtUtils::AddInstance<BaseEntity>("Awake", &BaseEntity::OnBaseProtected, DevExtAccess::Protected);
  // Access is given by this argument, not by the C++ declaration, since all three methods are
  // public. A private hook runs for the base type itself but is left out for derived types.
  DevExtUtils::AddInstance<BaseEntity>("Awake", &BaseEntity::OnBasePrivate, DevExtAccess::Private);
  DevExtUtils::AddInstance<DerivedEntity>("Awake", &DerivedEntity::OnDerived);
  // C++ has no way to list a type's bases at run time, so the link is declared by hand. It leads
  // the lookup from the derived hooks on to the inherited ones.
  DevExtUtils::DeclareBase<DerivedEntity, BaseEntity>();

  DerivedEntity derived;
  BaseEntity* asBase = &derived;
  DevExtUtils::InvokeInstanceDevExtMethods(asBase, "Awake");  // dispatched on the most derived type
  EXPECT_EQ(derived.seen, (std::vector<std::string>{"derived", "base public", "base protected"}));

  BaseEntity plain;
  DevExtUtils::InvokeInstanceDevExtMethods(&plain, "Awake");
  EXPECT_EQ(plain.seen, (std::vector<std::string>{"base public", "base protected", "base private"}));

  // Firing on a null pointer runs nothing and logs no exception.
  DerivedEntity* none = nullptr;
  Engine::LogCapture log;
  DevExtUtils::InvokeInstanceDevExtMethods(none, "Awake");
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0u);
}

struct Failing {
  std::vector<std::string> seen;
  void Before() { seen.push_back("before"); }
  void Throws() { throw std::runtime_error("hook broke"); }
  void After() { seen.push_back("after"); }
  void TakesText(std::string text) { seen.push_back(text); }
};

TEST(DevExtUtilsTest, AFailingMethodIsLoggedAndEndsTheRun) {
  DevExtUtils::AddInstance<Failing>("Run", &Failing::Before);
  DevExtUtils::AddInstance<Failing>("Run", &Failing::Throws);
  DevExtUtils::AddInstance<Failing>("Run", &Failing::After);
  DevExtUtils::AddInstance<Failing>("Text", &Failing::TakesText);
  Failing f;
  Engine::LogCapture log;
  DevExtUtils::InvokeInstanceDevExtMethods(&f, "Run");
  // After is registered but missing from the list: the exception from Throws ends the run, while
  // the effect of Before stays.
  EXPECT_EQ(f.seen, (std::vector<std::string>{"before"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "hook broke"));

  // Boxed arguments must have the parameter's type: an int32_t is not converted to a string but
  // logged as a failure. The hook still works on the next call with a fitting argument.
  DevExtUtils::InvokeInstanceDevExtMethods(&f, "Text", {int32_t{3}});  // arguments that do not fit
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "arguments do not fit"));
  DevExtUtils::InvokeInstanceDevExtMethods(&f, "Text", {std::string("ok")});
  EXPECT_EQ(f.seen.back(), "ok");
}

// Its hooks take and return the type itself, as the loop form needs: each result becomes the
// object the next method is called on.
struct Stats {
  float testStats = 0;
  Stats AddOne(Stats other) {
    Stats r = *this;
    r.testStats += other.testStats;
    return r;
  }
  Stats Double(Stats) {
    Stats r = *this;
    r.testStats *= 2;
    return r;
  }
  Stats Broken(Stats) { throw std::runtime_error("no"); }
};
struct Unhooked {
  float v = 3;
};

TEST(DevExtUtilsTest, ChainedHooksFeedEachResultToTheNext) {
  DevExtUtils::AddInstance<Stats>("Add", &Stats::AddOne);
  DevExtUtils::AddInstance<Stats>("Add", &Stats::Double);
  DevExtUtils::AddInstance<Stats>("AddBroken", &Stats::Double);
  DevExtUtils::AddInstance<Stats>("AddBroken", &Stats::Broken);
  DevExtUtils::AddInstance<Stats>("AddBroken", &Stats::Double);

  Stats start{1};
  // The argument 2 goes to both hooks, though Double ignores it. Registration order shows in the
  // result: doubling first would give 4 instead of 6.
  const Stats result = DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(start, "Add", {Stats{2}});
  EXPECT_FLOAT_EQ(result.testStats, 6);  // (1 + 2) * 2
  EXPECT_FLOAT_EQ(start.testStats, 1);   // the caller's value is a copy

  Engine::LogCapture log;
  // The first Double makes 2, Broken throws, and the second Double no longer runs, otherwise the
  // result would be 4.
  EXPECT_FLOAT_EQ(DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(start, "AddBroken", {Stats{}}).testStats, 2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "no"));

  // Hooks named "Add" exist for Stats but not for this type, so the value comes back unchanged.
  EXPECT_FLOAT_EQ(DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(Unhooked{}, "Add", {Stats{}}).v, 3);
}

struct Kept {
  float v = 0;
  Kept Plus(Kept other) {
    Kept r = *this;
    r.v += other.v;
    return r;
  }
  // A const method can be registered just like the non-const ones.
  Kept Times(float by) const {
    Kept r = *this;
    r.v *= by;
    return r;
  }
  Kept Fails(float) { throw std::runtime_error("kept broke"); }
  void Nothing(float) {}
};

TEST(DevExtUtilsTest, AKeptListFiresLikeTheNamedFormWithItsArgumentsUnboxed) {
  DevExtUtils::AddInstance<Kept>("Plus", &Kept::Plus);
  // Registering the same method twice is not merged: the list holds two entries, and both run.
  DevExtUtils::AddInstance<Kept>("Plus", &Kept::Plus);
  DevExtUtils::AddInstance<Kept>("Times", &Kept::Times);
  DevExtUtils::AddInstance<Kept>("TimesBroken", &Kept::Times);
  DevExtUtils::AddInstance<Kept>("TimesBroken", &Kept::Fails);
  DevExtUtils::AddInstance<Kept>("TimesVoid", &Kept::Times);
  DevExtUtils::AddInstance<Kept>("TimesVoid", &Kept::Nothing);
  const auto& plus = DevExtUtils::Hooks(typeid(Kept), "Plus", DevExtKind::Instance);
  // Repeated calls return the same list object, so a caller can keep the reference instead of
  // looking it up for each firing.
  EXPECT_EQ(&plus, &DevExtUtils::Hooks(typeid(Kept), "Plus", DevExtKind::Instance));
  EXPECT_EQ(plus.Entries().size(), 2u);

  // Each row starts from 2. Times gives 6, and a following hook that throws or returns nothing
  // leaves that 6 in place with a logged exception. Without hooks the 2 comes back.
  struct Case {
    const char* name;
    float given;  // the argument, as float or as the named form's box holds it
    float expected;
    const char* logged;  // nullptr: nothing
  };
  const Case cases[] = {
      {"Times", 3, 6, nullptr},
      {"TimesBroken", 3, 6, "kept broke"},  // ends at the failure, with the last good value
      {"TimesVoid", 3, 6, "must return the value's own type"},
      {"Unanswered", 3, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& hooks = DevExtUtils::Hooks(typeid(Kept), c.name, DevExtKind::Instance);
    Engine::LogCapture keptLog;
    const Kept kept = DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(hooks, c.name, Kept{2}, c.given);
    // Counted before the second capture and the named run begin, so failures of the named form
    // cannot slip into this number.
    const size_t keptFailures = keptLog.Count(Engine::LogLevel::Exception);
    Engine::LogCapture namedLog;
    const Kept named = DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(Kept{2}, c.name, {c.given});
    EXPECT_FLOAT_EQ(kept.v, c.expected);
    EXPECT_FLOAT_EQ(named.v, c.expected);
    EXPECT_EQ(keptFailures, namedLog.Count(Engine::LogLevel::Exception));
    if (c.logged) {
      EXPECT_TRUE(keptLog.Contains(Engine::LogLevel::Exception, c.logged));
    }
  }

  // Arguments of other types than the methods take go through the boxes, and fail there alike.
  Engine::LogCapture log;
  // Plus runs twice with the same argument: 1 + 2 + 2 = 5. In the next call a double is not a
  // Kept, so the first hook already fails and the starting 1 is returned.
  EXPECT_FLOAT_EQ(DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(plus, "Plus", Kept{1}, Kept{2}).v, 5);
  EXPECT_FLOAT_EQ(DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(plus, "Plus", Kept{1}, 2.0).v, 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "arguments do not fit"));
}

struct Late {
  int calls = 0;
  void Hit() { ++calls; }
};

TEST(DevExtUtilsTest, TheListIsFixedAtTheFirstFiring) {
  Late late;
  // Fires with nothing registered yet, which fixes an empty list for "Ping"; the hook added
  // afterwards is never called. "Pong" still works, because each name is fixed on its own.
  DevExtUtils::InvokeInstanceDevExtMethods(&late, "Ping");
  DevExtUtils::AddInstance<Late>("Ping", &Late::Hit);
  DevExtUtils::InvokeInstanceDevExtMethods(&late, "Ping");
  EXPECT_EQ(late.calls, 0);
  DevExtUtils::AddInstance<Late>("Pong", &Late::Hit);
  DevExtUtils::InvokeInstanceDevExtMethods(&late, "Pong");
  EXPECT_EQ(late.calls, 1);

  // Taking the list is a first firing too.
  const auto& kept = DevExtUtils::Hooks(typeid(Late), "Pang", DevExtKind::Instance);
  DevExtUtils::AddInstance<Late>("Pang", &Late::Hit);
  DevExtUtils::InvokeInstanceDevExtMethods(&late, "Pang");
  EXPECT_TRUE(kept.Empty());
  // Still the single call from "Pong", so neither late hook has run.
  EXPECT_EQ(late.calls, 1);
}

}  // namespace
}  // namespace Varkendel
