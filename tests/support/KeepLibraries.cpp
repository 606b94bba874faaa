/// Takes the place of the system's function, so that no library is ever unloaded. The graphics driver would
/// go along with the application, and the leak checker would then take whatever its globals point to for a
/// leak.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
