#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, test and run; installs only what is
# missing, so a second run costs nothing. Uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libqt6sql6-sqlite qt6-translations-l10n libgl-dev
    libopencv-dev libusb-1.0-0-dev libhidapi-dev libssl-dev libarchive-dev
    # The faces reports name: Chinese and Korean (CJK), Latin, Cyrillic and Persian (Noto Naskh Arabic).
    fonts-noto-cjk fonts-noto-core
    desktop-file-utils appstream dpkg-dev file
    # The tests read exported PDFs with pdftotext.
    poppler-utils
    # Qt Multimedia's GStreamer back end looks for its elements (v4l2 for USB cameras) whenever a
    # main window is built, in the tests too; without them every such test prints a CRITICAL line.
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
)
if [ "${1:-}" = "--screenshots" ]; then
    # The user guide's screenshots are taken on a virtual display; the PDF page is rendered by poppler.
    packages+=(xvfb xauth poppler-utils)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
