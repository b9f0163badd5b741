# Installing the game as a Linux game is installed: the program, its menu
# entry, icons, AppStream metadata and man page, and the Debian package that
# CPack makes of them (tools/package-deb.sh). Every file takes the version
# from project(VERSION).

set(DUSKBLADE_APP_ID io.github.duskblade.Duskblade)
set(DUSKBLADE_RELEASE_DATE 2027-01-03)
set(DUSKBLADE_HOMEPAGE https://github.com/duskblade/duskblade)
set(DUSKBLADE_SCREENSHOTS https://raw.githubusercontent.com/duskblade/duskblade/v${PROJECT_VERSION}/docs/gallery)
set(DUSKBLADE_MAINTAINER "Duskblade developers <duskblade@users.noreply.github.com>"
  CACHE STRING "The Debian package's maintainer")

# --version prints it.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/app/options.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS DUSKBLADE_VERSION="${PROJECT_VERSION}")

if(EMSCRIPTEN)
  return()
endif()

include(GNUInstallDirs)
set(PACKAGING ${PROJECT_BINARY_DIR}/packaging)
install(TARGETS duskblade RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The man page and the changelog, compressed as Debian keeps them (-n: no
# time stamp inside).
configure_file(packaging/duskblade.6.in ${PACKAGING}/duskblade.6 @ONLY)
foreach(doc ${PACKAGING}/duskblade.6 ${PROJECT_SOURCE_DIR}/packaging/changelog)
  get_filename_component(name ${doc} NAME)
  add_custom_command(OUTPUT ${PACKAGING}/${name}.gz
    COMMAND gzip -9n -c ${doc} > ${PACKAGING}/${name}.gz
    DEPENDS ${doc})
  list(APPEND PACKAGING_DOCS ${PACKAGING}/${name}.gz)
endforeach()
add_custom_target(duskblade_docs ALL DEPENDS ${PACKAGING_DOCS})
install(FILES ${PACKAGING}/duskblade.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PACKAGING}/changelog.gz packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The menu entry, its icons and the AppStream metadata belong to the windowed game.
if(DUSKBLADE_DESKTOP)
  configure_file(packaging/duskblade.desktop.in ${PACKAGING}/${DUSKBLADE_APP_ID}.desktop @ONLY)
  configure_file(packaging/duskblade.metainfo.xml.in ${PACKAGING}/${DUSKBLADE_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PACKAGING}/${DUSKBLADE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PACKAGING}/${DUSKBLADE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The icon, painted by the game's painter at each size the menus ask for.
  add_executable(duskblade_icon tools/icon/main.cpp)
  target_link_libraries(duskblade_icon PRIVATE duskblade_frontend duskblade_warnings)
  foreach(size 48 64 128 256 512)
    set(icon ${PACKAGING}/icons/${size}x${size}/apps/${DUSKBLADE_APP_ID}.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGING}/icons/${size}x${size}/apps
      COMMAND duskblade_icon ${size} ${icon}
      DEPENDS duskblade_icon)
    list(APPEND PACKAGING_ICONS ${icon})
  endforeach()
  add_custom_target(duskblade_icons ALL DEPENDS ${PACKAGING_ICONS})
  install(DIRECTORY ${PACKAGING}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()

if(DUSKBLADE_TESTS)
  add_test(NAME install.files COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
    -DPREFIX=${PROJECT_BINARY_DIR}/install-check -DAPP_ID=${DUSKBLADE_APP_ID} -DDESKTOP=${DUSKBLADE_DESKTOP}
    -P ${PROJECT_SOURCE_DIR}/cmake/check-install.cmake)
  target_compile_definitions(duskblade_tests PRIVATE
    DUSKBLADE_VERSION="${PROJECT_VERSION}" DUSKBLADE_PACKAGING="${PACKAGING}")
  add_dependencies(duskblade_tests duskblade_docs)
  if(DUSKBLADE_DESKTOP)
    target_compile_definitions(duskblade_tests PRIVATE
      DUSKBLADE_METAINFO="${PACKAGING}/${DUSKBLADE_APP_ID}.metainfo.xml")
  endif()
endif()

# The Debian package: duskblade_<version>_<arch>.deb, its dependencies worked
# out by dpkg-shlibdeps from the program's libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME duskblade)
set(CPACK_PACKAGE_VENDOR "Duskblade developers")
set(CPACK_PACKAGE_CONTACT ${DUSKBLADE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling action game for touch screens")
set(CPACK_PACKAGE_DESCRIPTION
  "A shadow warrior walks from room to room through three levels, strikes in
four ways, guards, casts six magic skills, finishes stunned creatures in
short fight scenes and collects the orbs they scatter. It plays with touch,
the mouse, the keyboard or a gamepad.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DUSKBLADE_HOMEPAGE})
include(CPack)
