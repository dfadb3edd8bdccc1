/*
 * Picks a text's language at each call, so a change of language shows at the next read.
 */
#include "framework/text/game_messages.h"

#include "framework/game_config.h"
#include "framework/player_hooks.h"
#include "framework/util/text.h"

namespace tollimo {

std::string FixedText::operator()() const {
  // An entry without a second text gives the English one to everybody.
  return ScriptLocalization::Get(hinglish && !PlayerHooks::IsLanguageEnglish() ? hinglish : english);
}

std::string GameMessages::MAX_FRIEND_LIMIT_HEADER() {
  return ScriptLocalization::Get(Util::Format("Max Friends Limit {0}", GameConfig::MaxFriendsLimit));
}

}  // namespace tollimo
