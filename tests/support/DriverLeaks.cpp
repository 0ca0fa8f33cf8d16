// Keeps the leak checker from blaming the game for what the system's graphics and sound libraries never free.
#if __has_feature(address_sanitizer)

/// A driver's lasting allocations look lost once it is unloaded, so it stays.
extern "C" int dlclose(void* /*library*/) { return 0; }

extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    // The sound library keeps a little of each damaged Vorbis header that it refuses.
    return "leak:libdbus-1.so\n"
           "leak:vorbis_info_init\n";
}

#endif
