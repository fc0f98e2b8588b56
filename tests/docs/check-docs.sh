#!/usr/bin/env bash
# Checks one part of what an installation documents, named by the first
# argument; prints what is wrong and fails, or prints nothing.
#   manual-pages     both manual pages format without a groff warning
#   desktop-entry    the .desktop entry validates without errors or hints
#   metainfo         the AppStream metadata validates without errors
#   options          the options --help lists are the options the manual page
#                    describes; the package's changelog is at the program's version
#   formats          every extension --help names for INPUT, --plot and --export
#                    (the engine's format table) is in the manual page, and those
#                    of INPUT and --export in the desktop program's help
set -euo pipefail

check=$1 source=$2 build=$3 convert=$4
failed=0
fail() { echo "$*" >&2; failed=1; }

# Long options with an entry of their own in --help's option list.
help_options() {
  "$convert" --help | sed -n -E 's/^  (-[[:alnum:]], |    )(--[[:alnum:]-]+).*/\2/p' | sort -u
}

# The extensions one entry of --help's lists names ("--plot", "INPUT"),
# its continuation lines included.
help_extensions() {
  "$convert" --help |
    awk -v name="$1" '/^  ( *-|[A-Z])/ { inside = ($0 ~ "^ +(-., )?" name "( |$)") } inside' |
    grep -oE '\.[a-z]+\b' || true
}

case $check in
manual-pages)
  for page in "$source"/docs/*.1; do
    warnings=$(groff -ww -z -man "$page" 2>&1) || fail "$page: groff failed"
    [ -z "$warnings" ] || fail "$page: $warnings"
  done
  ;;
desktop-entry)
  report=$(desktop-file-validate "$source/src/gui/resources/griva.desktop" 2>&1) || fail "desktop-file-validate failed"
  [ -z "$report" ] || fail "$report"
  ;;
metainfo)
  # The ID is the program's own name, as its desktop entry's; a reverse
  # domain name would need a domain the project owns.
  appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
    "$build/packaging/griva.metainfo.xml" >&2 || fail "appstreamcli validate failed"
  # A software centre's view: the metadata, the desktop entry and the
  # icons as installed, composed into a catalogue.
  root=$(mktemp -d); trap 'rm -rf "$root"' EXIT
  share="$root/tree/usr/share"
  mkdir -p "$share/metainfo" "$share/applications" "$share/icons/hicolor/scalable/apps" "$root/tree/usr/bin"
  cp "$build/packaging/griva.metainfo.xml" "$share/metainfo/"
  cp "$source/src/gui/resources/griva.desktop" "$share/applications/"
  for size in 16 48 64 128 256; do
    mkdir -p "$share/icons/hicolor/${size}x${size}/apps"
    cp "$source/src/gui/resources/icons/griva-$size.png" "$share/icons/hicolor/${size}x${size}/apps/griva.png"
  done
  cp "$source/src/gui/resources/icons/griva.svg" "$share/icons/hicolor/scalable/apps/"
  touch "$root/tree/usr/bin/griva"
  appstreamcli compose --no-net --result-root="$root/out" --origin=griva "$root/tree" >&2 ||
    fail "appstreamcli compose refused the metadata"
  zcat "$root/out/usr/share/swcatalog/xml/griva.xml.gz" | grep -q '<icon type="cached"' ||
    fail "the composed catalogue has no icon for GRIVA"
  ;;
options)
  page="$source/docs/griva-convert.1"
  listed=$(help_options)
  [ -n "$listed" ] || fail "--help lists no options"
  described=$(grep -o -E '\\-\\-[[:alnum:]\\-]+' "$page" | sed 's/\\//g' | sort -u)
  missing=$(comm -23 <(echo "$listed") <(echo "$described"))
  [ -z "$missing" ] || fail "griva-convert.1 does not describe:" $missing
  unknown=$(comm -13 <(echo "$listed") <(echo "$described"))
  [ -z "$unknown" ] || fail "griva-convert.1 describes options griva-convert lacks:" $unknown

  version=$("$convert" --version | sed 's/.* //')
  packaged=$(sed -n -E '1s/^griva \(([^)]*)\).*/\1/p' "$source/packaging/changelog")
  [ "$packaged" = "$version" ] || fail "packaging/changelog starts at $packaged, the program is at $version"
  ;;
formats)
  page="$source/docs/griva-convert.1"
  help="$source/src/gui/resources/GRIVA.html"
  for entry in INPUT --plot --export; do
    extensions=$(help_extensions "$entry")
    [ -n "$extensions" ] || fail "--help names no extensions for $entry"
    for extension in $extensions; do
      grep -qE " \\$extension( |\$)" "$page" || fail "griva-convert.1 does not name $extension ($entry)"
      [ "$entry" = --plot ] || grep -qF "<code>$extension</code>" "$help" ||
        fail "GRIVA.html does not name $extension ($entry)"
    done
  done
  ;;
*)
  fail "no such check: $check"
  ;;
esac
exit $failed
