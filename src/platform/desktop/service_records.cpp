/*
 * Keeps named text values in one JSON file. Reading goes back to the file each time, and Set reads
 * all records, changes one and replaces the whole file, so the others are carried over.
 */
#include "platform/desktop/service_records.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/resources/log.h"
#include "engine/resources/resources.h"

namespace platform {

std::filesystem::path ServiceRecords::Folder() { return engine::Resources::DataFolder() / "simulated"; }

std::map<std::string, std::string> ServiceRecords::All() const {
  std::map<std::string, std::string> records;
  // Parsing does not throw here: a missing or broken file counts as no records.
  const auto document = nlohmann::json::parse(engine::ReadFile(File()).value_or(""), nullptr, false);
  if (!document.is_object()) return records;
  for (const auto& [name, value] : document.items()) {
    if (value.is_string()) records[name] = value;
  }
  return records;
}

int ServiceRecords::Number(const std::string& name) const {
  const std::string text = Text(name);
  int number = 0;
  // "12 coins" gives 12; text that does not begin with a number, or a number too large for int,
  // leaves 0.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

void ServiceRecords::Set(const std::string& name, const std::string& value) const {
  auto records = All();
  records[name] = value;
  const std::string text = nlohmann::json(records).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!engine::ReplaceFile(File(), text)) engine::Log::Warning("[Simulation] Cannot write " + File().string());
}

}  // namespace platform
