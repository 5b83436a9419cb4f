# The game's libraries for WebAssembly, from the prefix tools/web/prefix.sh builds
# (DONUT_WEB_PREFIX). Defines DONUT_LIBRARIES like the desktop's list: no fontconfig and no
# threads in a page.
if(NOT DONUT_WEB_PREFIX)
  message(FATAL_ERROR "DONUT_WEB_PREFIX: the folder tools/web/prefix.sh printed")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${DONUT_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${DONUT_WEB_PREFIX})
# Every package from this prefix, never one a build folder found in an earlier prefix (a
# changed recipe is a new prefix, and the cache would keep the old one's paths).
set(SDL2_DIR ${DONUT_WEB_PREFIX}/lib/cmake/SDL2)
foreach(package SDL2_image SDL2_ttf SDL2_mixer box2d)
  set(${package}_DIR ${DONUT_WEB_PREFIX}/lib/cmake/${package})
endforeach()
set(FREETYPE_INCLUDE_DIR_ft2build ${DONUT_WEB_PREFIX}/include/freetype2)
set(FREETYPE_INCLUDE_DIR_freetype2 ${DONUT_WEB_PREFIX}/include/freetype2)
set(FREETYPE_LIBRARY_RELEASE ${DONUT_WEB_PREFIX}/lib/libfreetype.a)
find_package(SDL2 REQUIRED CONFIG)
# SDL2_image decodes PNG itself (stb) here, yet its package file still asks for libpng, and
# SDL2_ttf's for the freetype built next to it.
add_library(PNG::PNG INTERFACE IMPORTED)
add_library(Freetype::Freetype STATIC IMPORTED)
set_target_properties(Freetype::Freetype PROPERTIES IMPORTED_LOCATION ${DONUT_WEB_PREFIX}/lib/libfreetype.a)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)

# C++ exceptions as WebAssembly's own: smaller and faster than the JavaScript ones.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

add_library(donut_web_headers INTERFACE)
target_include_directories(donut_web_headers INTERFACE ${DONUT_WEB_PREFIX}/include)
# The JSON reader alone (header only, in the prefix), for the game model.
set(DONUT_JSON_LIBRARY donut_web_headers)
set(DONUT_LIBRARIES
  SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static
  SDL2::SDL2-static box2d::box2d
  donut_web_headers)
