#pragma once
// Whether a GL or window-system extension string lists a name.

// Whether a space-separated list of extension names holds this one, whole;
// false for none.
bool listsExtension(const char* list, const char* name);
