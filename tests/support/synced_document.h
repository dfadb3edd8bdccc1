#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/resources.h"

/// Puts these records in place of a manager's built-in ones, as a sync would.
template <class Manager>
void Deliver(const std::string& records) {
  Manager& manager = Manager::Instance();
  ASSERT_TRUE(engine::ReplaceFile(engine::Resources::DataFolder() / manager.ResourceName(),
                                  "{\"" + manager.RootKey() + "\": [" + records + "]}"));
  manager.Refresh();
}
