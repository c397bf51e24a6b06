# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder makes
# discmind_<version>_amd64.deb of what `cmake --install` lays out, under
# /usr, with the dependencies dpkg-shlibdeps finds in the binaries.
set(CPACK_PACKAGE_NAME discmind)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "DiscMind developers")
set(CPACK_PACKAGE_CONTACT "DiscMind developers <discmind@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Audio CD player and CD catalogue")
set(CPACK_PACKAGE_DESCRIPTION
    "DiscMind plays audio CDs and knows the discs it plays: it identifies each \
inserted disc, finds its album in the user's catalogue or on CDDB servers and \
shows album and track titles while it plays. Around the player it keeps the \
catalogue: albums are entered, listed, searched, exported and printed as lists \
and as cassette and MD labels. discmind-tool does the same from scripts.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # discmind_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the offscreen and
# X11/Wayland platform plugins, the SVG image plugin (pictures of the
# window), the Japanese fonts the program substitutes for the old names and
# the dictionary the proposed readings come from.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, fonts-ipafont-gothic, fonts-ipafont-mincho, mecab-ipadic-utf8")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "playerctl, pavucontrol")

include(CPack)
