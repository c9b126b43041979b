// Children that each work 8 ms of processor time, less than a clock tick,
// eight a second, for the given seconds (see spin_in_children.h): the shell
// wait's test runs it, since a fork of the shell costs it about what such a
// child works on some machines.
//
//   spin_in_children SECONDS
#include "spin_in_children.h"

#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  SpinInChildren(std::atof(argv[1]), 0.125, 0.008);
  return 0;
}
