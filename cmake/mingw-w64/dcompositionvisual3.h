// IDCompositionVisual3 (Windows 8.1 DirectComposition), which the mingw-w64 headers of Debian 12
// (mingw-w64 10) do not declare and upstream VSTGUI's Windows platform uses for layer opacity.
// The build force-includes this file into that one VSTGUI source, after VSTGUI's own base header
// (which sets up <windows.h> as VSTGUI wants it), and only when the toolchain's <dcomp.h> lacks
// the interface. The methods are listed in vtable order: the overloads that take
// an animation come before those that take a value, as in the toolchain's own IDCompositionVisual.
#pragma once

#include <windows.h>
#include <dcomp.h>

#undef INTERFACE
#define INTERFACE IDCompositionVisual3
DECLARE_INTERFACE_IID_(IDCompositionVisual3, IDCompositionVisualDebug, "2775F462-B6C1-4015-B0BE-B3E7D6A4976D")
{
    STDMETHOD(SetDepthMode)(THIS_ DCOMPOSITION_DEPTH_MODE) PURE;
    STDMETHOD(SetOffsetZ)(THIS_ IDCompositionAnimation*) PURE;
    STDMETHOD(SetOffsetZ)(THIS_ float) PURE;
    STDMETHOD(SetOpacity)(THIS_ IDCompositionAnimation*) PURE;
    STDMETHOD(SetOpacity)(THIS_ float) PURE;
    STDMETHOD(SetTransform)(THIS_ IDCompositionTransform3D*) PURE;
    STDMETHOD(SetTransform)(THIS_ const D2D_MATRIX_4X4_F&) PURE;
    STDMETHOD(SetVisible)(THIS_ BOOL) PURE;
};
#undef INTERFACE

__CRT_UUID_DECL(IDCompositionVisual3, 0x2775f462, 0xb6c1, 0x4015, 0xb0, 0xbe, 0xb3, 0xe7, 0xd6, 0xa4, 0x97, 0x6d)
