#!/usr/bin/env bash
# Installs the build into a temporary prefix, then starts the installed
# program on a sample patient folder with settings of its own and ends it the
# way a logout does. Passes when the install holds everything the program
# needs beside it and the program ran, opened the folder and closed normally.
#   install_test.sh BUILD_DIR MAKE_SAMPLE_FOLDER
set -euo pipefail
build=$1
make_sample_folder=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }

program="$prefix/bin/vantorel"
[ -L "$program" ] || fail "bin/vantorel is not a link"
folder=$(dirname "$(readlink -f "$program")")
for needed in Vantorel libtessal.so help/vantorel_help.html help/vantorel_uputstvo.html help/vantorel_help.css \
              Lang/srpski.txt; do
  [ -f "$folder/$needed" ] || fail "$needed is not installed beside the program"
done
for shared in applications/vantorel.desktop icons/hicolor/scalable/apps/vantorel.svg; do
  [ -f "$prefix/share/$shared" ] || fail "share/$shared is not installed"
done
grep -qx 'Exec=vantorel %f' "$prefix/share/applications/vantorel.desktop" || fail "desktop entry's Exec"
grep -qx 'Icon=vantorel' "$prefix/share/applications/vantorel.desktop" || fail "desktop entry's Icon"

patients="$work/patients"
"$make_sample_folder" "$patients" >/dev/null
# A user who chose English and switched the quick guide off before, so the
# start-up goes straight to the folder.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
printf '[Settings]\nLangFilePath=English\nQuickGuide=True\n' >"$XDG_CONFIG_HOME/Vantorel.ini"

cd "$work"
"$program" "$patients" 2>"$work/stderr" &
pid=$!
sleep "${VANTOREL_INSTALL_TEST_WAIT:-6}"
kill -0 "$pid" 2>/dev/null || { cat "$work/stderr"; fail "the installed program ended by itself"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
cat "$work/stderr" >&2
[ "$status" -eq 0 ] || fail "the installed program closed with status $status"
if grep -q "cannot load the image library\|lacks a function" "$work/stderr"; then
  fail "the installed program did not find its image library"
fi
grep -q "^CurrentFolder=$patients/\?$" "$XDG_CONFIG_HOME/Vantorel.ini" ||
  { cat "$XDG_CONFIG_HOME/Vantorel.ini"; fail "the folder was not opened"; }
