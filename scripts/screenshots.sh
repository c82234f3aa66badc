#!/usr/bin/env bash
# Makes the screenshots of the user guide (docs/images/*.png) again: builds the screenshot
# program, then runs it under a virtual X display in a fresh home folder (fresh data root,
# synthetic iris photographs), once in English and once in traditional Chinese. Every page is
# required: a page that did not open or shows nothing makes the run fail.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --screenshots
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target oculora_screenshots

out=docs/images
mkdir -p "$out"
tool=build/tests/oculora_screenshots/oculora_screenshots
xvfb=(xvfb-run -a -s "-screen 0 1600x1000x24")
# A desktop without a session bus, system tray or icon theme, as on a plain practice PC.
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME DBUS_SESSION_BUS_ADDRESS

all=login,home,clients,iris,capture,import,compare,samples,analysis,report,pdf,users
"${xvfb[@]}" "$tool" "$out" --require "$all"
"${xvfb[@]}" "$tool" "$out" --language 1 --prefix zh_HK- --only analysis --require analysis

# The report's PDF export, first page, as the guide shows it.
pdftoppm -png -r 72 -singlefile -f 1 -l 1 "$out/report.pdf" "$out/report-pdf"
rm -f "$out/report.pdf"
ls -l "$out"
