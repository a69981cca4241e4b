// Linked into sanitized programs only, so that the leak checker reports our leaks and not those of the
// system.

// The graphics driver keeps a few kilobytes in its own statics; once it is unloaded they look like leaks,
// from code that no suppression can name any more.
extern "C" int dlclose(void*) {
    return 0;
}

// Fontconfig, which the baker's SVG library loads, points to its tables by offsets that the checker cannot
// follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
