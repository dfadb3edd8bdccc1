#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

/// The service that makes links to the game and counts referrals. Every callback comes on a later frame.
class DeepLinks {
 public:
  using Parameters = std::map<std::string, std::string>;
  /// None after a success.
  using Error = std::optional<std::string>;
  using LinkCallback = std::function<void(const std::string& url, const Error& error)>;

  struct Content {
    std::string canonical_identifier;
    std::string title;
    std::string description;
    std::string image_url;
    Parameters metadata;
  };
  struct LinkProperties {
    std::string feature;
    std::string channel;
  };

  static DeepLinks& Current();
  virtual ~DeepLinks() = default;

  /// Calls back with the parameters of the link that started the game.
  virtual void Init(std::function<void(const Parameters&, const Error&)> callback) = 0;
  virtual void SetIdentity(const std::string& identity) = 0;
  virtual void ShortLink(const Content& content, const LinkProperties& properties, LinkCallback callback) = 0;
  virtual void ShareLink(const Content& content, const LinkProperties& properties, const std::string& message,
                         LinkCallback callback) = 0;
  virtual void LoadRewards(std::function<void(bool changed, const Error&)> callback) = 0;
  /// As last loaded.
  virtual int Credits() = 0;
  virtual void Redeem(int count) = 0;
};

}  // namespace platform
