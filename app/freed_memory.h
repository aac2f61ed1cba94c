#pragma once
// Giving the heap's free pages back to the system.

// Called from every run of the idle callback; once a second, it hands the
// pages the process has freed back to the system.
void giveBackFreedMemory();
