#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A set of baked pictures that are drawn together, and so were packed onto shared pages, which the display draws
/// from in batches. A picture is still asked for by its own name; an atlas tells which it holds, and how much of it
/// is in the display's memory.
class Atlas {
 public:
  /// As the build named it. One that the build did not make holds nothing.
  explicit Atlas(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  std::vector<std::string> Pictures() const;
  bool Holds(std::string_view picture) const;
  int Pages() const;
  /// Pages that some picture of it was drawn from lately.
  int PagesUploaded() const;

 private:
  std::string _name;
};

}  // namespace engine
