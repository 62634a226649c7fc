#!/bin/sh
# Builds a MIME database from our package file alone and checks that it knows profile files by
# their extension and gives them our icon. In: the package file, a scratch folder.
set -eu
package=$1
scratch=$2
if ! command -v update-mime-database >/dev/null 2>&1; then
    echo "update-mime-database is not installed (Debian package shared-mime-info)"
    exit 77
fi
rm -rf "$scratch"
mkdir -p "$scratch/mime/packages"
cp "$package" "$scratch/mime/packages/"
update-mime-database "$scratch/mime"
grep -q '^50:application/x-velmcps-profile:\*\.mrs$' "$scratch/mime/globs2" ||
    { echo "no glob *.mrs for application/x-velmcps-profile"; cat "$scratch/mime/globs2"; exit 1; }
grep -q '^application/x-velmcps-profile:application-x-velmcps-profile$' "$scratch/mime/icons" ||
    { echo "no icon for application/x-velmcps-profile"; exit 1; }
