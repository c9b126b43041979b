#include "held_player.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// What differs from run to run is masked in a traced call, and nothing
// else: a quoted name keeps every byte, whatever it holds, or the calls
// that name a path would no longer be found.
TEST(MaskedCall, MasksAddressesAndTemporariesAndLeavesQuotedNamesAlone) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"mmap(NULL, 8192, PROT_READ, MAP_PRIVATE, 3, 0) = 0x7f3a1c2b4000",
       "mmap(NULL, 8192, PROT_READ, MAP_PRIVATE, 3, 0) = 0x?"},
      {"ioctl(1, TCGETS, 0x7ffd5a10) = -1 ENOTTY", "ioctl(1, TCGETS, 0x?) = -1 ENOTTY"},
      // The test's random folder may hold "0x" and a hex digit.
      {"newfstatat(AT_FDCWD, \"/tmp/player-command-I0xa3v/w/keys\", {st_mode=S_IFREG}, 0) = 0",
       "newfstatat(AT_FDCWD, \"/tmp/player-command-I0xa3v/w/keys\", {st_mode=S_IFREG}, 0) = 0"},
      {"renameat2(8, \"out.png.player-4242-k3J9xQ\", 8, \"out.png\", RENAME_EXCHANGE) = 0",
       "renameat2(8, \"out.png.player-*\", 8, \"out.png\", RENAME_EXCHANGE) = 0"},
      // An escaped quote does not end the string it stands in.
      {"write(2, \"a \\\"0x1f\\\" b\", 9) = 9", "write(2, \"a \\\"0x1f\\\" b\", 9) = 9"},
      {"read(3, \"\\\"\", 1) = 1, 0xbeef", "read(3, \"\\\"\", 1) = 1, 0x?"},
  };
  for (const auto& [line, masked] : cases) EXPECT_EQ(Masked(line), masked) << line;
}
