# `cmake --install` puts the game where a Linux desktop looks for it: the binary in bin/, its
# assets in share/donutdrop/ (the binary finds them relative to itself), the desktop entry,
# the AppStream metadata and the icons in the theme's sizes; CPack makes a .deb and a .tar.gz
# of the same files.
include(GNUInstallDirs)
# Installing needs the game and its icons, not every test binary.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(DONUT_APP_ID org.donutdrop.DonutDrop)
set(DONUT_INSTALLED_NAME donutdrop)

# A build tree outside the sources names the sources' assets beside its binary; the binary
# itself carries no path of the build machine, and nothing installs this file.
file(WRITE ${CMAKE_BINARY_DIR}/${DONUT_INSTALLED_NAME}.assets "${CMAKE_SOURCE_DIR}/assets\n")

# The icon theme's PNG sizes, drawn from the donut sprite by the game's own SVG reader.
add_executable(donut_make_icons tools/icons/make_icons.cpp)
target_link_libraries(donut_make_icons PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
set(DONUT_ICON_SIZES 16 24 32 48 64 128 256 512)
set(DONUT_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/sprites/donut.svg)
set(DONUT_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(DONUT_ICON_PNGS)
foreach(size ${DONUT_ICON_SIZES})
  list(APPEND DONUT_ICON_PNGS ${DONUT_ICON_DIR}/${size}x${size}/apps/${DONUT_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${DONUT_ICON_PNGS}
  COMMAND ${CMAKE_COMMAND} -E env ICON_NAME=${DONUT_APP_ID}
          $<TARGET_FILE:donut_make_icons> ${DONUT_ICON_SVG} ${DONUT_ICON_DIR} ${DONUT_ICON_SIZES}
  DEPENDS donut_make_icons ${DONUT_ICON_SVG}
  COMMENT "Drawing the icons")
add_custom_target(donut_icons ALL DEPENDS ${DONUT_ICON_PNGS})

install(TARGETS donutdrop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${DONUT_INSTALLED_NAME})
install(FILES packaging/${DONUT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${DONUT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DONUT_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${DONUT_APP_ID}.svg)
install(DIRECTORY ${DONUT_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES LICENSE THIRD-PARTY.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DONUT_INSTALLED_NAME})

set(CPACK_PACKAGE_NAME ${DONUT_INSTALLED_NAME})
set(CPACK_PACKAGE_VENDOR "The Donut Drop developers")
set(CPACK_PACKAGE_CONTACT "The Donut Drop developers <donutdrop@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Slide tiles to build a path, then roll the donut into the basket")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_FILE_NAME ${DONUT_INSTALLED_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The library packages the binary links, by name, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The text is drawn with fonts fontconfig finds: the faces the game asks for first.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-quicksand, fonts-vlgothic")
include(CPack)
