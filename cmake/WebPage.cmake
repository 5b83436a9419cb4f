# The game as a page's script: donutdrop.js, donutdrop.wasm and donutdrop.data (the assets
# and the fonts, at /assets and /fonts in the page's file system). tools/web/build.sh puts
# them into a site with the page around them.
if(NOT DONUT_WEB_FONTS)
  message(FATAL_ERROR "DONUT_WEB_FONTS: the folder with latin.ttf and japanese.ttf")
endif()
# The page's copy of assets/ (tools/web/page-assets.sh: the sounds packed smaller).
if(NOT DONUT_WEB_ASSETS)
  message(FATAL_ERROR "DONUT_WEB_ASSETS: the page's copy of assets/")
endif()
set_target_properties(donutdrop PROPERTIES SUFFIX ".js")

# CMake would mangle the '$' of the library names, so the flags go through a response file.
set(DONUT_WEB_LINK_FLAGS
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_FUNCTIONS=_main,_platform_page_hook,_platform_settings_commits,_platform_settings_stored,_platform_settings_replaced,_platform_page_wake
  -sEXPORTED_RUNTIME_METHODS=ccall
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall"
  --pre-js ${CMAKE_SOURCE_DIR}/src/platform/web/page.js
  --preload-file ${DONUT_WEB_ASSETS}@/assets
  --preload-file ${DONUT_WEB_FONTS}@/fonts)
list(JOIN DONUT_WEB_LINK_FLAGS "\n" DONUT_WEB_LINK_TEXT)
file(WRITE ${CMAKE_BINARY_DIR}/web-link-flags.rsp "${DONUT_WEB_LINK_TEXT}\n")
target_link_options(donutdrop PRIVATE "@${CMAKE_BINARY_DIR}/web-link-flags.rsp")

file(GLOB_RECURSE DONUT_PACKED_FILES CONFIGURE_DEPENDS ${DONUT_WEB_ASSETS}/* ${DONUT_WEB_FONTS}/*)
set_property(TARGET donutdrop APPEND PROPERTY LINK_DEPENDS
  ${DONUT_PACKED_FILES} ${CMAKE_SOURCE_DIR}/src/platform/web/page.js)
