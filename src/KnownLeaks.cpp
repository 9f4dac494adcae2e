// Linked into the sanitized game alone. SDL starts the system's D-Bus library with its video and never shuts it down,
// so the library still holds a block when the game ends; without this list, every run would end in a leak report and a
// status of 1, and a leak of the game's own could not be told from it. The list names the library and nothing else.

// The sanitizer's runtime looks the list up under this name.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n";
}
