#pragma once

#include <string>

namespace tollimo {

/// Links to the game, and the coins earned by referring others to it. An error ends an operation without a word to the
/// child.
class BranchManager {
 public:
  static void InitBranch();
  static void SetIdentityInBranch();
  /// Opens the share sheet with the picture, once there is a link to go with it.
  static void ShareImage(const std::string& filePath);
  /// Shares a link through the link service's own dialog.
  static void ShareToBranch();
  /// Turns new referral credits into as many coins.
  static void RedeemBranchCredits();
};

}  // namespace tollimo
