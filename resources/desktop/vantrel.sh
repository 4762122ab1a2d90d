#!/bin/sh
# Starts Vantrel from lib/vantrel/ beside this bin/ folder, where it finds Quillet and the
# shipped announcements beside itself. The path is worked out from where this file lies, so an
# install under any prefix (or a package unpacked anywhere) starts its own copy.
set -e
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/vantrel/Vantrel" "$@"
