# Upstream VSTGUI's Windows platform, compiled with mingw-w64 instead of Visual Studio. VSTGUI
# names its Windows system libraries with "#pragma comment(lib)", which only Visual Studio reads,
# and it uses two DirectX declarations that older mingw-w64 headers (Debian 12's mingw-w64 10)
# lack; each is checked against the toolchain, so a toolchain that has them builds VSTGUI as is.
include(CheckCXXSourceCompiles)
set(_vstgui_win32 "${_vstgui_source_dir}/vstgui/lib/platform/win32")

target_link_libraries(vstgui PUBLIC
  d2d1 dwrite windowscodecs d3d11 dwmapi shlwapi opengl32 glu32 ole32 oleaut32 uuid comctl32 imm32)

# IDCompositionVisual3, for the opacity of view layers: declared by our own header when missing.
check_cxx_source_compiles([[
#include <windows.h>
#include <dcomp.h>
int main () { return __uuidof (IDCompositionVisual3).Data1 == 0; }
]] SORVANE_MINGW_HAS_DCOMPOSITION_VISUAL3)
if(NOT SORVANE_MINGW_HAS_DCOMPOSITION_VISUAL3)
  set_source_files_properties("${_vstgui_win32}/win32directcomposition.cpp"
    TARGET_DIRECTORY vstgui
    PROPERTIES COMPILE_OPTIONS
      "-include;${_vstgui_source_dir}/vstgui/lib/vstguibase.h;-include;${CMAKE_CURRENT_LIST_DIR}/mingw-w64/dcompositionvisual3.h")
endif()

# The five-argument IDWriteFontSet::GetMatchingFonts serves only the fonts a bundle carries in
# Resources/Fonts; Sorvane carries none, so without it VSTGUI is built without bundle fonts.
check_cxx_source_compiles([[
#include <windows.h>
#include <dwrite_3.h>
int main ()
{
  IDWriteFontSet* fonts = nullptr;
  IDWriteFontSet* matching = nullptr;
  return fonts->GetMatchingFonts (L"", DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STRETCH_NORMAL,
                                  DWRITE_FONT_STYLE_NORMAL, &matching);
}
]] SORVANE_MINGW_HAS_FONTSET_MATCHING_BY_NAME)
if(NOT SORVANE_MINGW_HAS_FONTSET_MATCHING_BY_NAME)
  set_source_files_properties("${_vstgui_win32}/direct2d/d2dfont.cpp"
    TARGET_DIRECTORY vstgui
    PROPERTIES COMPILE_DEFINITIONS "VSTGUI_WIN32_CUSTOMFONT_SUPPORT=0")
endif()
