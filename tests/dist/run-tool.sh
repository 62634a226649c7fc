#!/bin/sh
# Runs a validator of the desktop files; exits 77 (the test is skipped, not passed) when the
# tool is not installed, naming the package that brings it.
tool=$1
package=$2
shift 2
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed (Debian package $package; scripts/install-deps installs it)"
    exit 77
fi
exec "$tool" "$@"
