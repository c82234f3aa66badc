# How the program is installed as a desktop program and packed as a Debian package.
#
#   cmake --install build --prefix /usr      (DESTDIR is honoured)
#   cd build && cpack -G DEB
#
# Layout below the prefix: the program in bin/, its translations in share/<program>/translations
# (the program looks there after its own folder), the menu entry, the AppStream metadata and the
# icon in the hicolor theme. The icon is drawn at build time by tools/artgen, like the rest of
# the artwork.

include(GNUInstallDirs)

set(OCULORA_APP_ID com.oculora.iridologysuit)
# The date of the release named by the project version, for the AppStream metadata: change both together.
set(OCULORA_RELEASE_DATE 2026-12-13)
set(OCULORA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(OCULORA_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)

# Where an installed program finds its translations, relative to its own folder; compiled into
# the settings code so that a relocated prefix keeps working.
set(OCULORA_INSTALL_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})
file(RELATIVE_PATH OCULORA_TRANSLATIONS_FROM_BIN
    ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
    ${CMAKE_INSTALL_PREFIX}/${OCULORA_INSTALL_DATA_SUBDIR}/translations)
set_property(SOURCE app/appsettings.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    OCULORA_TRANSLATIONS_FROM_BIN="${OCULORA_TRANSLATIONS_FROM_BIN}")

# The icon in every size of the theme, and once more as SVG.
set(_oculora_icon_names icon/appicon.svg)
foreach(_size IN LISTS OCULORA_ICON_SIZES)
    list(APPEND _oculora_icon_names icon/appicon-${_size}.png)
endforeach()
set(_oculora_icon_files "")
foreach(_name IN LISTS _oculora_icon_names)
    list(APPEND _oculora_icon_files ${OCULORA_DESKTOP_DIR}/${_name})
endforeach()
add_custom_command(
    OUTPUT ${_oculora_icon_files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:oculora_artgen> ${OCULORA_DESKTOP_DIR} ${_oculora_icon_names}
    DEPENDS oculora_artgen
    COMMENT "Drawing the application icon"
    VERBATIM)

# The same icon is built into the program, so its windows carry it without any icon theme.
set(_oculora_window_icons "")
foreach(_size 16 32 48 64 128 256)
    list(APPEND _oculora_window_icons ${OCULORA_DESKTOP_DIR}/icon/appicon-${_size}.png)
endforeach()
qt_add_resources(OculoraCore "OculoraDesktop"
    PREFIX "/"
    BASE ${OCULORA_DESKTOP_DIR}
    FILES ${_oculora_window_icons})

configure_file(packaging/${OCULORA_APP_ID}.metainfo.xml.in
    ${OCULORA_DESKTOP_DIR}/${OCULORA_APP_ID}.metainfo.xml @ONLY)

# The program links only system libraries: no run path into the prefix.
set_target_properties(OculoraIridologySuitQ PROPERTIES INSTALL_RPATH "")
install(TARGETS OculoraIridologySuitQ RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES
    ${CMAKE_BINARY_DIR}/OculoraIridologySuitQ_yue_HK.qm
    ${CMAKE_BINARY_DIR}/OculoraIridologySuitQ_simp_HK.qm
    DESTINATION ${OCULORA_INSTALL_DATA_SUBDIR}/translations)
install(FILES packaging/${OCULORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${OCULORA_DESKTOP_DIR}/${OCULORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(_size IN LISTS OCULORA_ICON_SIZES)
    install(FILES ${OCULORA_DESKTOP_DIR}/icon/appicon-${_size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
        RENAME ${OCULORA_APP_ID}.png)
endforeach()
install(FILES ${OCULORA_DESKTOP_DIR}/icon/appicon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${OCULORA_APP_ID}.svg)
# The PNG sizes must exist before `cmake --install` copies them, also when only the program was built.
add_custom_target(oculora_desktop_files ALL DEPENDS ${_oculora_icon_files})

# Debian package.
set(OCULORA_PACKAGE_MAINTAINER "Oculora Packaging <packaging@oculora.com>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_NAME oculora-iridology-suit)
set(CPACK_PACKAGE_VENDOR Oculora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Iridology workstation: client records, iris photographs, zone charts, reports")
set(CPACK_PACKAGE_DESCRIPTION
"A practitioner keeps a register of clients, photographs each client's irises with
a USB microscope camera or imports photographs, lays a zone chart over an iris
photograph, marks the signs seen in its zones, looks them up in a multilingual
knowledge base and writes an HTML report that can be edited, printed and exported
to PDF. English, traditional Chinese and simplified Chinese. All data stays on the
computer, in the user's documents folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${OCULORA_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the SQLite driver holds every record; the
# rest gives the faces reports name (Chinese and Korean; Latin, Cyrillic and Persian), Qt's own texts
# in Chinese and the USB camera's video source.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-cjk, fonts-noto-core, qt6-translations-l10n, gstreamer1.0-plugins-good")
include(CPack)
