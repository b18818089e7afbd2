# SPDX-License-Identifier: MIT
# Where `cmake --install` and the packages put files. Libraries go to Debian's
# multiarch folder under any prefix (/usr/lib/x86_64-linux-gnu in the packages;
# the loader searches /usr/local/lib/x86_64-linux-gnu too). Included before
# anything else includes GNUInstallDirs, which keeps a value set here; a plain
# "lib" that GNUInstallDirs chose in an older build folder is replaced too.
if(CMAKE_LIBRARY_ARCHITECTURE AND (NOT DEFINED CACHE{CMAKE_INSTALL_LIBDIR} OR
    (CMAKE_INSTALL_LIBDIR STREQUAL "lib" AND DEFINED CACHE{_GNUInstallDirs_LAST_CMAKE_INSTALL_PREFIX})))
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries (lib)" FORCE)
endif()
include(GNUInstallDirs)

# What an install() without a COMPONENT belongs to: the two programs and their
# data, the Debian package dervolis.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME programs)
