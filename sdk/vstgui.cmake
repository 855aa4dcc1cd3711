# Our VSTGUI layer: views, controls, drawing, menus (vstgui/lib) and UI descriptions
# (vstgui/uidescription).
find_package(EXPAT REQUIRED)

set(_sorvane_vstgui_lib "${CMAKE_CURRENT_LIST_DIR}/vstgui/lib")
set(_sorvane_vstgui_uidesc "${CMAKE_CURRENT_LIST_DIR}/vstgui/uidescription")
set(_sorvane_ours_lib "${CMAKE_CURRENT_LIST_DIR}/ours/sorvanesdk/vstgui/lib")
set(_sorvane_ours_uidesc "${CMAKE_CURRENT_LIST_DIR}/ours/sorvanesdk/vstgui/uidescription")
add_library(sorvane_vstgui STATIC
  ${_sorvane_vstgui_lib}/cbitmap.cpp
  ${_sorvane_vstgui_lib}/cdrawcontext.cpp
  ${_sorvane_vstgui_lib}/cframe.cpp
  ${_sorvane_vstgui_lib}/controls/canimknob.cpp
  ${_sorvane_vstgui_lib}/controls/ccommandmenuitem.cpp
  ${_sorvane_vstgui_lib}/controls/ccontrol.cpp
  ${_sorvane_vstgui_lib}/controls/cknobbase.cpp
  ${_sorvane_vstgui_lib}/controls/cmenuitem.cpp
  ${_sorvane_vstgui_lib}/controls/coptionmenu.cpp
  ${_sorvane_vstgui_lib}/cview.cpp
  ${_sorvane_vstgui_lib}/cviewcontainer.cpp
  ${_sorvane_vstgui_lib}/events.cpp
  ${_sorvane_vstgui_lib}/pixelbuffer.cpp
  ${_sorvane_vstgui_lib}/vstguiinit.cpp
  ${_sorvane_vstgui_uidesc}/uiattributes.cpp
  ${_sorvane_vstgui_uidesc}/uidescription.cpp
  ${_sorvane_vstgui_uidesc}/uiviewcreator.cpp
  ${_sorvane_vstgui_uidesc}/uiviewfactory.cpp
  ${_sorvane_vstgui_uidesc}/viewcreator/animknobcreator.cpp
  ${_sorvane_vstgui_uidesc}/viewcreator/controlcreator.cpp
  ${_sorvane_vstgui_uidesc}/viewcreator/viewcontainercreator.cpp
  ${_sorvane_vstgui_uidesc}/viewcreator/viewcreator.cpp
  ${_sorvane_ours_lib}/platform/offscreen/offscreenfactory.cpp
  ${_sorvane_ours_lib}/platform/framepixels.cpp
  ${_sorvane_ours_lib}/platform/offscreen/offscreenframe.cpp
  ${_sorvane_ours_lib}/pngfile.cpp
  ${_sorvane_ours_lib}/resourcebasepath.cpp
  ${_sorvane_ours_lib}/softwarerenderer.cpp
  ${_sorvane_ours_uidesc}/detail/uicolortext.cpp
  ${_sorvane_ours_uidesc}/detail/uijsonreader.cpp
  ${_sorvane_ours_uidesc}/detail/uixmlreader.cpp
  ${_sorvane_ours_uidesc}/uiattributetext.cpp
  ${_sorvane_ours_uidesc}/viewcreator/knobbasecreator.cpp
  ${_sorvane_ours_uidesc}/viewcreator/standardviewcreators.cpp
)
# The platform layer for real windows: only where that platform is the target.
if(WIN32)
  target_sources(sorvane_vstgui PRIVATE
    ${_sorvane_ours_lib}/platform/win32/win32events.cpp
    ${_sorvane_vstgui_lib}/platform/win32/win32factory.cpp
    ${_sorvane_vstgui_lib}/platform/win32/win32frame.cpp
    ${_sorvane_vstgui_lib}/platform/win32/win32optionmenu.cpp
  )
  target_link_libraries(sorvane_vstgui PUBLIC user32 gdi32)
endif()
target_include_directories(sorvane_vstgui PUBLIC "${CMAKE_CURRENT_LIST_DIR}" "${CMAKE_CURRENT_LIST_DIR}/ours")
# Header-only readers and image codecs from Debian (rapidjson-dev, libstb-dev).
target_include_directories(sorvane_vstgui SYSTEM PRIVATE /usr/include/stb)
find_path(SORVANE_RAPIDJSON_INCLUDE rapidjson/document.h REQUIRED)
target_include_directories(sorvane_vstgui SYSTEM PUBLIC "${SORVANE_RAPIDJSON_INCLUDE}")
target_link_libraries(sorvane_vstgui PUBLIC EXPAT::EXPAT)
