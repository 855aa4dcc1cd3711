#!/usr/bin/env bash
# Runs the VST 3 scanner of Debian's ardour package on a bundle and checks what it records in its
# plug-in cache: the processor's name, vendor, subcategories, version and SDK version, its class
# category, and one main stereo audio bus in each direction.
# Usage: ardour-vst3-scan.sh <bundle.vst3> <SDK version text of the SDK the bundle is built with>
# Exits 77 (skipped) when no scanner is installed.
set -u
bundle="$1"
sdk_version="$2"

scanner=""
for candidate in /usr/lib/ardour*/ardour-vst3-scanner /usr/lib/*/ardour*/ardour-vst3-scanner; do
  if [ -x "$candidate" ]; then scanner="$candidate"; break; fi
done
if [ -z "$scanner" ]; then
  echo "SKIPPED: no ardour-vst3-scanner found (install Debian's package ardour)"
  exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The scanner writes its cache under the user's cache folder; give it a private one.
log="$work/scan.log"
HOME="$work" XDG_CACHE_HOME="$work/cache" LD_LIBRARY_PATH="$(dirname "$scanner")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
  "$scanner" --force --verbose "$bundle" > "$log" 2>&1
status=$?
cat "$log"
if [ $status -ne 0 ]; then
  echo "FAILED: the scanner exited with $status"
  exit 1
fi

cache="$(find "$work/cache" -name '*.v3i' | head -n 1)"
if [ -z "$cache" ]; then
  echo "FAILED: the scanner wrote no .v3i cache file"
  exit 1
fi
info="$(tr '\n' ' ' < "$cache" | grep -o '<VST3Info [^>]*>')"
if [ "$(grep -c '<VST3Info ' "$cache")" -ne 1 ]; then
  echo "FAILED: expected exactly one plug-in in the cache"
  exit 1
fi

failures=0
expect_attribute() {
  local name="$1" expected="$2" actual
  actual="$(printf '%s' "$info" | sed -n "s/.* $name=\"\([^\"]*\)\".*/\1/p")"
  if [ "$actual" != "$expected" ]; then
    echo "FAILED: $name is '$actual', expected '$expected'"
    failures=$((failures + 1))
  fi
}
expect_log_line() {
  if ! grep -qF -- "$1" "$log"; then
    echo "FAILED: the scanner did not report: $1"
    failures=$((failures + 1))
  fi
}

expect_attribute name "Sorvane"
expect_attribute vendor "VORN VST"
expect_attribute category "Fx|Modulation"
expect_attribute version "1.1.0.0"
expect_attribute sdk-version "$sdk_version"
expect_attribute n_inputs "2"
expect_attribute n_outputs "2"
expect_attribute n_aux_inputs "0"
expect_attribute n_aux_outputs "0"
expect_attribute n_midi_inputs "0"
expect_attribute n_midi_outputs "0"
expect_log_line "Class: 0 'Sorvane' 'Audio Module Class'"
expect_log_line "Skipping non-effect class: Component Controller Class"
# One main bus in each direction, of two channels.
for direction in kInput kOutput; do
  block="$(grep -A1 -F "media: kAudio dir: $direction type: kMain" "$log")"
  if ! printf '%s' "$block" | grep -qF "n_busses: 1" || ! printf '%s' "$block" | grep -qF -- "- bus: 0 count: 2"; then
    echo "FAILED: expected one stereo main audio bus for $direction, the scanner reported: $block"
    failures=$((failures + 1))
  fi
done

if [ $failures -ne 0 ]; then
  exit 1
fi
echo "The scanner recorded the plug-in as expected."
