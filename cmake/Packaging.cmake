# `make package`: one Debian package of both programs, their man pages, the shell completions
# and the licence, installed under /usr, with the packages of the shared libraries they load as
# its Depends (none for the static programs of a default build).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME figurometer)
set(CPACK_PACKAGE_VENDOR "the Figurometer developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive geometry calculator for the terminal")
set(CPACK_PACKAGE_DESCRIPTION "Solves plane figures, solids and triangles from typed dimensions \
and angles on framed text screens driven by the keyboard and the mouse, and from the command line.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the Figurometer developers <figurometer@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The Depends line from the libraries the programs load, as dpkg-shlibdeps reads them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Bash's Tab completion is loaded by bash-completion (zsh and fish load theirs themselves).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS bash-completion)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)
