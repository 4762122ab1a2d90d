#!/usr/bin/env bash
# Registers an unpacked Vantrel folder in the current user's application menu, or removes the
# entry again. The entry points at the folder's own programs and icon by absolute path, so the
# folder stays wherever the user put it.
#   install-desktop-entry.sh [FOLDER]           register (FOLDER: where Vantrel lies; default:
#                                               this script's folder, else build/bin beside it)
#   install-desktop-entry.sh --remove           remove the entry
set -euo pipefail

apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
entry="$apps/vantrel.desktop"

refresh_menu() {
  command -v update-desktop-database >/dev/null && update-desktop-database "$apps" 2>/dev/null || true
}

if [ "${1:-}" = "--remove" ]; then
  rm -f "$entry"
  refresh_menu
  echo "Removed $entry"
  exit 0
fi

here="$(cd "$(dirname "$0")" && pwd -P)"
folder="${1:-}"
if [ -z "$folder" ]; then
  folder="$here"
  [ -x "$folder/Vantrel" ] || folder="$here/../build/bin"
fi
[ -x "$folder/Vantrel" ] || { echo "No Vantrel program in $folder" >&2; exit 1; }
folder="$(cd "$folder" && pwd -P)"

template="$folder/share/applications/vantrel.desktop"
[ -f "$template" ] || template="$here/../resources/desktop/vantrel.desktop"
icon="$folder/share/icons/hicolor/128x128/apps/vantrel.png"
[ -f "$icon" ] || icon="$here/../resources/desktop/icons/vantrel-128.png"
[ -f "$template" ] && [ -f "$icon" ] || { echo "No desktop entry template or icon found" >&2; exit 1; }
icon="$(cd "$(dirname "$icon")" && pwd -P)/$(basename "$icon")"

# Exec quoting of the desktop entry format: inside double quotes, " ` $ and \ take a
# backslash; then the value is a string, where each backslash is doubled; % is doubled too.
exec_value="$(printf '%s' "$folder/Vantrel" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')"
icon_value="$(printf '%s' "$icon" | sed -e 's/\\/\\\\/g')"

mkdir -p "$apps"
tmp="$(mktemp "$apps/.vantrel.XXXXXX")"
# Through the environment: awk would take the backslashes of -v values as escapes.
EXEC_LINE="Exec=\"$exec_value\"" ICON_LINE="Icon=$icon_value" awk '
  /^Exec=/ { print ENVIRON["EXEC_LINE"]; next }
  /^Icon=/ { print ENVIRON["ICON_LINE"]; next }
  { print }' "$template" >"$tmp"
chmod 644 "$tmp"
mv "$tmp" "$entry"
refresh_menu
echo "Registered $entry"
