/*
 * Holds the text of the credits as one constant, which any number of source files may include
 * because it is inline.
 */
#pragma once

namespace tollimo {

// A raw string, so each line break and blank line is part of the text, and so would be any
// indentation or comment put inside. It begins with a line break and ends without one.
inline constexpr char kCredits[] = R"(
TOLLIMO

Made for small hands
and big imaginations


STARRING
Tollimo, as himself


WITH
A woolly black sheep
A very patient spider
Five little monkeys
One boxing glove on a spring


GAME, PICTURES AND ANIMATION
The Tollimo team


RHYMES AND TUNES
Traditional, handed down by
grandparents everywhere,
and a few of our own


INSTRUMENTS
The MuseScore General sound font


VOICES
Made with Flite and eSpeak NG


LETTERS
Quicksand and Lohit Devanagari


BUILT WITH
SDL, Lua, GLM, fmt, CLI11,
libcurl, cpp-httplib, OpenSSL,
Ogg Vorbis and nlohmann-json


SPECIAL THANKS
To every parent who has heard
the same rhyme a hundred times

To every child who has
fed, washed and dressed Tollimo,
and tucked him into bed


No ladoos were harmed
in the making of this game.
Quite a few were eaten.


Thank you for playing!)";

}  // namespace tollimo
