# What an installed game is: bin/buildsite and share/buildsite/ (scenes, prefabs, sites, sprites,
# textures, fonts and the licence texts beside them), plus what a desktop shows of it: the menu
# entry, the icon in every size and the software centre's description. `scripts/package` makes a
# .deb of it with CPack.
include(GNUInstallDirs)

set(BS_APP_ID org.buildsite.BuildSite)
set(BS_PACKAGING_DIR "${CMAKE_SOURCE_DIR}/packaging")

install(TARGETS buildsite RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The program looks for share/buildsite beside its own folder, so the two must stay siblings.
install(DIRECTORY "${BS_CONTENT_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/buildsite")

install(FILES "${BS_PACKAGING_DIR}/${BS_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${BS_PACKAGING_DIR}/${BS_APP_ID}.metainfo.xml"
               "${CMAKE_BINARY_DIR}/packaging/${BS_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${BS_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
file(GLOB bs_icon_sizes RELATIVE "${BS_PACKAGING_DIR}/icons" "${BS_PACKAGING_DIR}/icons/*")
foreach(size IN LISTS bs_icon_sizes)
  install(FILES "${BS_PACKAGING_DIR}/icons/${size}/buildsite.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps"
          RENAME "${BS_APP_ID}.png")
endforeach()
install(FILES "${BS_PACKAGING_DIR}/copyright" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/buildsite")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME buildsite)
set(CPACK_PACKAGE_VENDOR "The Build Site developers")
set(CPACK_PACKAGE_CONTACT "The Build Site developers <builders@buildsite.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D construction-vehicle game for children")
set(CPACK_PACKAGE_DESCRIPTION
    "Drive diggers, cranes, trucks and mixers through big on-screen buttons and build a house, a\n"
    "hospital, a police station, a farm, a stadium, a space station, a ship port, an airport and\n"
    "a castle, level by level. Needs no network.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links, with the versions this machine built against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Mesa draws when there is no other GL driver.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_THREADS 0)
include(CPack)
