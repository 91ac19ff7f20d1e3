// GDI+ for the library and its clients. The platform forbids starting or shutting GDI+ down inside a
// module's entry point, so the library starts it at the first use instead: every operation that draws,
// loads or encodes an image through GDI+ calls Start first. It stays up until a client calls Shutdown
// at a point of its own, outside any entry point (for example when its application exits), after its
// last use; a later Start brings it up again. A library that is unloaded while GDI+ is still up leaves
// it running, with GDI+'s own module kept loaded, rather than shut it down under the loader lock.
#pragma once

#include <afx.h>

class AFX_EXT_CLASS CKqGdiplusSession
{
public:
    /// Starts GDI+ once for the process; later calls return at once. true when GDI+ is up.
    static bool Start();
    /// Shuts GDI+ down when it is up; must not run inside an entry point or while GDI+ objects live.
    static void Shutdown();
    /// Whether GDI+ is up.
    static bool IsStarted();
};
