#pragma once

#include "framework/scripting/script_class.h"

/// The reading side of what `ScriptClass` declares, for the interpreter. Safe on any thread.
namespace tollimo::scripting {

/// What a name means on one object, or on a type's statics.
struct Member {
  /// The object as the class that declares the member; null for statics.
  Json object;
  std::vector<Callable> overloads;

  explicit operator bool() const { return !overloads.empty(); }
  /// Calls the overload that fits the number of arguments best.
  Json Call(std::vector<Json> arguments) const;
};

/// Looks in the object's type, then in its bases.
Member FindMember(const HostObject& host, const std::string& name, Role role);
std::string TypeName(const HostObject& host);
/// In the order in which they were declared.
JsonObject DeclaredGlobals();

/// Declares the save, the broker, the utilities, dates, models and the scripts themselves.
void DeclareFrameworkTypes();
void DeclareUtilities();

}  // namespace tollimo::scripting
