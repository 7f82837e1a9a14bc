#!/bin/sh
# Compiles glibc locales for the language tests into a folder of the build
# (used through LOCPATH), so that no test depends on the locales the machine
# has installed:
#
#   make-locales.sh FOLDER de_DE ja_JP ...
#
# Each is compiled as <name>.UTF-8 from the sources of the Debian package
# `locales`; one already there is kept. A locale is built beside the folder and
# moved in whole, so an interrupted run never leaves half of one.
set -eu
folder=$1
shift
mkdir -p "$folder"
for name in "$@"; do
  target="$folder/$name.UTF-8"
  [ -e "$target/LC_CTYPE" ] && continue
  partial=$(mktemp -d "$folder/.$name.XXXXXX")
  # -c: the sources' own warnings do not stop the build of the locale.
  localedef -i "$name" -c -f UTF-8 "$partial/$name.UTF-8" || [ -e "$partial/$name.UTF-8/LC_CTYPE" ]
  rm -rf "$target"
  mv "$partial/$name.UTF-8" "$target"
  rmdir "$partial"
done
# Each must load: glibc falls back to "C" (ASCII) for one it cannot read.
for name in "$@"; do
  charmap=$(LOCPATH=$folder LC_ALL=$name.UTF-8 locale charmap 2>&1)
  if [ "$charmap" != UTF-8 ]; then
    echo "make-locales: $name.UTF-8 does not load from $folder: $charmap" >&2
    exit 1
  fi
done
