// Linked into the program and the tests when they are built with AddressSanitizer, so that its leak checker
// copes with the libraries that are loaded at run time.

/// Takes the place of the system's function, so that no library is ever unloaded. The graphics driver would
/// go along with the application, and the leak checker would then take whatever its globals point to for a
/// leak.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

/// When a loaded library's thread-local block happens to begin 16 bytes into a page, the sanitizer of GCC 12
/// reads the block's extent from a header that is not there, and the leak checker crashes on it at exit. Left
/// untracked, these blocks are still searched for pointers, like everything that the loader allocates.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "intercept_tls_get_addr=0";
}
