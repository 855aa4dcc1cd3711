# Our VSTGUI layer: views, controls, drawing, menus (vstgui/lib) and UI descriptions
# (vstgui/uidescription). Sources are globbed so that either part can add files.
find_package(EXPAT REQUIRED)

file(GLOB_RECURSE _sorvane_vstgui_sources CONFIGURE_DEPENDS
  "${CMAKE_CURRENT_LIST_DIR}/vstgui/lib/*.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/vstgui/uidescription/*.cpp"
)
add_library(sorvane_vstgui STATIC ${_sorvane_vstgui_sources})
target_include_directories(sorvane_vstgui PUBLIC "${CMAKE_CURRENT_LIST_DIR}")
# Header-only readers and image codecs from Debian (rapidjson-dev, libstb-dev).
target_include_directories(sorvane_vstgui SYSTEM PRIVATE /usr/include/stb)
find_path(SORVANE_RAPIDJSON_INCLUDE rapidjson/document.h REQUIRED)
target_include_directories(sorvane_vstgui SYSTEM PUBLIC "${SORVANE_RAPIDJSON_INCLUDE}")
target_link_libraries(sorvane_vstgui PUBLIC EXPAT::EXPAT)
