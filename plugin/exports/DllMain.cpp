#ifdef _WIN32

#include <windows.h>

/// The plug-in keeps nothing for each thread, so the host's threads need not report to it.
extern "C" BOOL WINAPI DllMain(HINSTANCE bibliothek, DWORD anlass, LPVOID) {
    if (anlass == DLL_PROCESS_ATTACH)
        DisableThreadLibraryCalls(bibliothek);
    return TRUE;
}

#endif
