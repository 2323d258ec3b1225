#!/usr/bin/env bash
# Installs the build into a fresh temporary prefix and checks what a desktop
# needs is there: both programs, a valid desktop entry, the icons and the
# manual page.
#   check_install.sh BUILD_DIR
set -u
build=$1
prefix=$(mktemp -d /tmp/kestravo-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }
failed=0
check() { if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; failed=1; fi; }
check "bin/kestravo runs as a program" "[ -x '$prefix/bin/kestravo' ]"
check "bin/kestravo-splash runs as a program" "[ -x '$prefix/bin/kestravo-splash' ]"
check "desktop entry is valid" "desktop-file-validate '$prefix/share/applications/kestravo.desktop'"
check "desktop entry starts kestravo-splash" "grep -qx 'Exec=kestravo-splash' '$prefix/share/applications/kestravo.desktop'"
for size in 64 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/kestravo.png"
  check "icon ${size}x${size}" "[ -s '$icon' ] && file '$icon' | grep -q '$size x $size'"
done
check "manual page kestravo(1)" "[ -s '$prefix/share/man/man1/kestravo.1' ] && grep -q '^.TH KESTRAVO 1' '$prefix/share/man/man1/kestravo.1'"
check "manual page kestravo-splash(1) is kestravo(1)" \
  "[ \"\$(MANPATH='$prefix/share/man' MANWIDTH=80 man kestravo-splash 2>/dev/null)\" = \"\$(MANPATH='$prefix/share/man' MANWIDTH=80 man kestravo 2>/dev/null)\" ] && MANPATH='$prefix/share/man' man kestravo-splash 2>/dev/null | grep -q 'EXIT STATUS'"
check "manual page lists the printer setting" "grep -q KESTRAVO_PRINTER '$prefix/share/man/man1/kestravo.1'"
[ $failed = 0 ] && echo "install: all present"
exit $failed
