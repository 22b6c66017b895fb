# The Debian package: `cpack -G DEB` in the build folder, after building.
# Its run-time dependencies are read off the program's libraries by
# dpkg-shlibdeps (Debian package dpkg-dev).
set(CPACK_PACKAGE_NAME zarvin)
set(CPACK_PACKAGE_VENDOR "zarvin")
set(CPACK_PACKAGE_CONTACT "zarvin developers <zarvin@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Card index of job seekers")
set(CPACK_PACKAGE_DESCRIPTION
    "One window with the list of job seekers, the selected person's card and an editor for new and changed records. All texts are Russian; records are kept in memory only.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zarvin)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own texts (context menus and the like) are Russian only with
# the toolkit's Russian catalogue.
if(ZARVIN_QT_MAJOR STREQUAL "5")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qttranslations5-l10n")
else()
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
endif()

include(CPack)
