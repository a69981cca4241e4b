// Linked into sanitized programs only. The graphics driver keeps a few kilobytes in its own statics; once it
// is unloaded they look like leaks, from code that no suppression can name any more.
extern "C" int dlclose(void*) {
    return 0;
}
