/*
 * Keeps the process-wide record of what scripts can reach: for a C++ type its name, its members
 * and a link to one base, and beside the types the functions that make the globals. Declarations
 * fill it under a lock. A lookup climbs from the object's type through its bases and gives a
 * Member, whose call then picks an overload by the number of arguments. The Expect functions turn
 * a script's value into the one that C++ wants, or throw a ScriptError that names what was wanted
 * and what was given.
 */
#include "framework/scripting/script_registry.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <typeindex>

#include "framework/util/text.h"

namespace tollimo::scripting {
namespace {

struct Type {
  std::string name = "object";
  std::map<std::pair<Role, std::string>, std::vector<Callable>> members;
  const std::type_info* base = nullptr;
  void* (*toBase)(void*) = nullptr;
};

struct Statics {
  const std::type_info* type;
};

struct Registry {
  // Recursive, because FindMember holds it while AsBase takes it again.
  std::recursive_mutex lock;
  std::map<std::type_index, Type> types;
  std::vector<std::pair<std::string, std::function<Json()>>> globals;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// `auto` returns a copy, so a result does not refer into the registry after the lock is released.
template <class Work>
auto WithRegistry(Work work) {
  Registry& registry = TheRegistry();
  const std::lock_guard guard(registry.lock);
  return work(registry);
}

// The same object as its base class; without a type when it has none.
HostObject AsBase(const HostObject& host) {
  return WithRegistry([&](Registry& registry) -> HostObject {
    const Type& type = registry.types[*host.type];
    if (!type.base) return {};
    // Shares ownership of the whole object while pointing at its base part, whose address can
    // differ.
    return {{host.object, type.toBase(host.object.get())}, type.base};
  });
}

// Statics are their type without an object.
HostObject Unwrap(const HostObject& host) {
  const auto statics = Json(host).AsHost<Statics>();
  return statics ? HostObject{nullptr, statics->type} : host;
}

[[noreturn]] void Refuse(const Json& value, std::string_view wanted) {
  std::string given = "'" + value.ToString().substr(0, 40) + "'";
  if (value.IsNull()) given = "nil";
  if (value.Is<HostObject>()) given = TypeName(*value.GetIf<HostObject>());
  throw ScriptError(Util::Format("{0} expected, got {1}", wanted, given));
}

}  // namespace

void DeclareType(const std::type_info& type, std::string name) {
  WithRegistry([&](Registry& registry) { registry.types[type].name = std::move(name); });
}

void DeclareMember(const std::type_info& type, std::string name, Role role, Callable callable) {
  WithRegistry([&](Registry& registry) {
    auto& overloads = registry.types[type].members[{role, std::move(name)}];
    // A second declaration with the same number of parameters replaces the first. The sorting by
    // that number is what the search in `Member::Call` rests on.
    std::erase_if(overloads, [&](const Callable& other) { return other.parameters == callable.parameters; });
    overloads.push_back(std::move(callable));
    std::sort(overloads.begin(), overloads.end(),
              [](const Callable& a, const Callable& b) { return a.parameters < b.parameters; });
  });
}

void DeclareBase(const std::type_info& type, const std::type_info& base, void* (*toBase)(void*)) {
  WithRegistry([&](Registry& registry) {
    registry.types[type].base = &base;
    registry.types[type].toBase = toBase;
  });
}

void DeclareGlobal(std::string name, std::function<Json()> value) {
  WithRegistry([&](Registry& registry) { registry.globals.emplace_back(std::move(name), std::move(value)); });
}

JsonObject DeclaredGlobals() {
  JsonObject globals = JsonObject::New();
  // The list is copied under the lock, and its functions run after the lock is released.
  for (const auto& [name, value] : WithRegistry([](Registry& registry) { return registry.globals; })) {
    globals.Set(name, value());
  }
  return globals;
}

Json StaticsOf(const std::type_info& type) { return std::make_shared<Statics>(Statics{&type}); }

std::string TypeName(const HostObject& host) {
  return WithRegistry([&](Registry& registry) { return registry.types[*Unwrap(host).type].name; });
}

Member FindMember(const HostObject& host, const std::string& name, Role role) {
  return WithRegistry([&](Registry& registry) -> Member {
    // The nearest type that has the name wins with its own overloads; those of a base are not
    // added. The object is returned as a pointer to that type, which is what the callable was
    // bound to.
    for (HostObject level = Unwrap(host); level.type; level = AsBase(level)) {
      const auto& members = registry.types[*level.type].members;
      if (const auto found = members.find({role, name}); found != members.end()) return {level, found->second};
    }
    return {};
  });
}

// Picks the smallest overload that takes all the arguments, or else the largest. With overloads
// for 1 and 3, two arguments go to the second with a nil added, and five lose their last two.
Json Member::Call(std::vector<Json> arguments) const {
  auto chosen =
      std::lower_bound(overloads.begin(), overloads.end(), arguments.size(),
                       [](const Callable& callable, std::size_t count) { return callable.parameters < count; });
  if (chosen == overloads.end()) --chosen;
  arguments.resize(chosen->parameters);
  if (chosen->needsObject) arguments.insert(arguments.begin(), object);
  return chosen->call(arguments);
}

bool ExpectFlag(const Json& value) {
  if (!value.Is<bool>()) Refuse(value, "boolean");
  return value.AsBool();
}

double ExpectNumber(const Json& value) {
  const auto number = value.IsNumber() ? value.Number() : Util::ParseDouble(value.AsString().value_or(""));
  if (!number) Refuse(value, "number");
  return *number;
}

std::int64_t ExpectInteger(const Json& value, bool wide) {
  const double number = ExpectNumber(value);
  const double limit = wide ? 0x1p63 : 0x1p31;
  // Written so that NaN fails as well. The upper end is excluded, as 2^31 itself does not fit, and
  // a fraction is cut off: -2.9 gives -2.
  if (!(number >= -limit && number < limit)) Refuse(value, "integer");
  return static_cast<std::int64_t>(number);
}

std::string ExpectText(const Json& value) {
  if (!value.Is<std::string>() && !value.IsNumber() && !value.Is<bool>()) Refuse(value, "text");
  return value.ToString();
}

JsonObject ExpectDictionary(const Json& value) {
  if (!value.IsNull() && !value.Is<JsonObject>()) Refuse(value, "dictionary");
  return value.AsObject();
}

JsonArray ExpectList(const Json& value) {
  // An empty table arrives as a dictionary.
  if (value.Is<JsonObject>() && value.AsObject().Count() == 0) return JsonArray::New();
  if (!value.IsNull() && !value.Is<JsonArray>()) Refuse(value, "list");
  return value.AsArray();
}

std::shared_ptr<void> ExpectObject(const Json& value, const std::type_info& type) {
  if (const HostObject* host = value.GetIf<HostObject>()) {
    // Statics are not unwrapped here, so they are refused where an object of their type is wanted.
    for (HostObject level = *host; level.type; level = AsBase(level)) {
      if (*level.type == type) return level.object;
    }
  }
  Refuse(value, type == typeid(ScriptFunction) ? "function" : TypeName({nullptr, &type}));
}

}  // namespace tollimo::scripting
