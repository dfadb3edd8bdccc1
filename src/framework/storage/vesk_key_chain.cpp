/*
 * Passes values through to the shared save under the caller's own keys, with no encoding added
 * here.
 */
#include "framework/storage/vesk_key_chain.h"

#include "framework/storage/local_storage.h"

namespace tollimo {

void VeskKeyChain::SetStringInKeyChain(std::string_view key, std::string_view value) {
  LocalStorage::Instance().SetString(key, value);
  // While a batch is open, this only marks the write as due.
  LocalStorage::Instance().Save();
}

std::optional<std::string> VeskKeyChain::GetStringFromKeyChain(std::string_view key) {
  return LocalStorage::Instance().GetString(key);
}

void VeskKeyChain::SetIsKeyChainAccessible(bool accessible) {
  LocalStorage::Instance().SetBool(LocalStorageKeys::IS_KEY_CHAIN_ACCESSIBLE, accessible);
}

}  // namespace tollimo
