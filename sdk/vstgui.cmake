# Our VSTGUI layer: views, controls, drawing, menus (vstgui/lib) and UI descriptions
# (vstgui/uidescription). Sources are globbed so that either part can add files.
find_package(EXPAT REQUIRED)

file(GLOB_RECURSE _sorvane_vstgui_sources CONFIGURE_DEPENDS
  "${CMAKE_CURRENT_LIST_DIR}/vstgui/lib/*.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/vstgui/uidescription/*.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/ours/sorvanesdk/vstgui/lib/*.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/ours/sorvanesdk/vstgui/uidescription/*.cpp"
)
# The platform layer for real windows: only where that platform is the target.
if(NOT WIN32)
  list(FILTER _sorvane_vstgui_sources EXCLUDE REGEX "/vstgui/lib/platform/win32/")
endif()
add_library(sorvane_vstgui STATIC ${_sorvane_vstgui_sources})
if(WIN32)
  target_link_libraries(sorvane_vstgui PUBLIC user32 gdi32)
endif()
target_include_directories(sorvane_vstgui PUBLIC "${CMAKE_CURRENT_LIST_DIR}" "${CMAKE_CURRENT_LIST_DIR}/ours")
# Header-only readers and image codecs from Debian (rapidjson-dev, libstb-dev).
target_include_directories(sorvane_vstgui SYSTEM PRIVATE /usr/include/stb)
find_path(SORVANE_RAPIDJSON_INCLUDE rapidjson/document.h REQUIRED)
target_include_directories(sorvane_vstgui SYSTEM PUBLIC "${SORVANE_RAPIDJSON_INCLUDE}")
target_link_libraries(sorvane_vstgui PUBLIC EXPAT::EXPAT)
