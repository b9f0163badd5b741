#!/bin/sh
# Builds the Debian package build/package/duskblade_<version>_<arch>.deb: a
# release build with Debian's own compiler and linker flags (all hardening),
# installed under /usr with the program in /usr/games as Debian keeps games,
# and packed by CPack, its dependencies worked out by dpkg-shlibdeps.
set -eu
cd "$(dirname "$0")/.."
tools/setup-debian.sh
tools/setup-debian.sh package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DDUSKBLADE_TESTS=OFF -DDUSKBLADE_BENCH=OFF >/dev/null
cmake --build build/package -j"$(nproc)"
rm -f build/package/duskblade_*.deb
(cd build/package && cpack -G DEB >/dev/null)
ls build/package/duskblade_*.deb
