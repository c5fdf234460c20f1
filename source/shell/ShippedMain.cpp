// The shipped program: the game's entry, nothing added.
#include "shell/ProgramEntry.h"

int main(int argc, char** argv) { return runProgram(argc, argv); }
