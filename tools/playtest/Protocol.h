#pragma once

#include <cstdint>
#include <iosfwd>

class Playthrough;

/// Carries out one command a line and answers each with one line of JSON; docs/playtest.md lists them.
void RunCommands(Playthrough& game, uint64_t botSeed, std::istream& commands, std::ostream& answers);
