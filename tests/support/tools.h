#pragma once
// The optional programs that some tests run (openbox, netpbm's pngtopam): a
// test whose program is missing skips, saying which and from where, unless
// BUBBLE_REQUIRE_TEST_TOOLS=1 is in its environment, as scripts/test, which
// installs them all, sets it: there a missing one fails the test.
#include <string>

// Empty when `program` is on PATH; else why a test that needs it cannot
// run, naming the Debian package that has it.
std::string missingTool(const std::string& program, const std::string& package);
// Whether a missing tool fails the test instead of skipping it.
bool testToolsRequired();
