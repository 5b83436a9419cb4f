# The libraries the game links, found once for the main build and the fuzz build alike.
# Defines DONUT_LIBRARIES, the targets to link against.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()

find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(Threads REQUIRED)

# The JSON reader alone, for the game model.
set(DONUT_JSON_LIBRARY nlohmann_json::nlohmann_json)
set(DONUT_LIBRARIES
  SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
  box2d::box2d nlohmann_json::nlohmann_json SQLite::SQLite3 Fontconfig::Fontconfig Threads::Threads)
