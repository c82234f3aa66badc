#!/usr/bin/env bash
# Installs what is missing, builds, and packs the program as a Debian package:
# build/oculora-iridology-suit_<version>_<architecture>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cd build
cpack -G DEB
ls -l ./*.deb
