#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace tollimo {

/// Makes the button on its object open an address, behind the parental gate. Without an address it does nothing.
class OpenLinkOnClick final : public engine::Component {
 public:
  std::string url;

  explicit OpenLinkOnClick(std::string address = "") : url(std::move(address)) {}
  void OnClick();

 private:
  void OnCreate() override;
};

}  // namespace tollimo
