#!/usr/bin/env bash
# The Debian packages as users get them: SHA256SUMS; for each release's
# package its control fields (Depends that release's libraries), lintian's
# verdict in that release's root, what apt install brought and did there,
# and its files unpacked with dpkg-deb -x; and the package of this machine's
# release unpacked and run from there under Xvfb (the real-window cases, a
# printed data sheet, a tone without a sound device) with the source and
# build trees hidden from them.
#   check_package.sh PACKAGE_DIR VERSION E2E_TOOL E2E_DIR SOURCE_DIR
set -u
out=$1 version=$2 tool=$3 e2e_dir=$4 source_dir=$5
if [ -e "$out/SKIPPED" ]; then cat "$out/SKIPPED"; exit 77; fi
. "$e2e_dir/session.sh"
open_session package Xvfb xdotool dpkg-deb dpkg-parsechangelog file pdffonts pdftotext
failed=0
check() { if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; failed=1; fi; }

# The releases, their packages' tags, and the libraries Depends names there
# beside the C and C++ run times: those linked as dpkg-shlibdeps finds them,
# those opened when first used (cairo, FreeType, libpng, libpaper) as the
# build finds their packages.
declare -A tag_of=([bookworm]=deb12 [trixie]=deb13)
declare -A libraries_of=(
  [bookworm]="libsdl2-2.0-0 libcairo2 libfreetype6 libpng16-16 libpaper1 libx11-6 libxext6"
  [trixie]="libsdl2-2.0-0 libcairo2 libfreetype6 libpng16-16t64 libpaper2 libx11-6 libxext6")
host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
built=$(cd "$out" && ls kestravo_"$version"~deb*_amd64.deb 2>/dev/null)
[ -n "$built" ] || { echo "FAIL no kestravo_${version}~debNN_amd64.deb in $out (scripts/package makes them)"; exit 1; }
echo "     packages: $(echo $built)"
check "each of bookworm and trixie has its package" \
  "[ -s '$out/kestravo_${version}~deb12_amd64.deb' ] && [ -s '$out/kestravo_${version}~deb13_amd64.deb' ]"

check "SHA256SUMS holds the packages and the web archive as they are" \
  "(cd '$out' && sha256sum --quiet -c SHA256SUMS) && [ \$(wc -l <'$out/SHA256SUMS') = $(($(wc -w <<<"$built") + 1)) ] &&
   grep -q ' kestravo-web-${version}.tar.gz\$' '$out/SHA256SUMS' &&
   for d in $(echo $built); do grep -q \" \$d\\\$\" '$out/SHA256SUMS' || exit 1; done"

# check_release RELEASE: the package of that release, unpacked to $root.
check_release() {
  local release=$1 tag=${tag_of[$1]} library
  deb=$out/kestravo_${version}~${tag}_amd64.deb
  report=$out/$tag
  package_version=${version}~$tag
  echo "     ---- $release: $(basename "$deb")"
  [ -s "$deb" ] || { echo "     no $(basename "$deb"): its release could not be reached"; return; }

  # ---- The control fields ----
  field() { dpkg-deb -f "$deb" "$1"; }
  check "$tag: Package kestravo, Version $package_version, Architecture amd64" \
    '[ "$(field Package) $(field Version) $(field Architecture)" = "kestravo $package_version amd64" ]'
  check "$tag: Section electronics" '[ "$(field Section)" = electronics ]'
  check "$tag: Maintainer is a name and an address" '[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\ ]+@[^\>\ ]+\>$ ]]'
  local depends depends_names
  depends=$(field Depends)
  echo "     Depends: $depends"
  # The package names, one a line, without their versions.
  depends_names=$(sed 's/, /\n/g' <<<"$depends" | sed 's/ (.*)$//')
  check "$tag: Depends names the font the PDF documents embed" 'grep -qxF fonts-dejavu-core <<<"$depends_names"'
  for library in libc6 libstdc++6 ${libraries_of[$release]}; do
    check "$tag: Depends names $library, as the build found it in $release" 'grep -qxF "$library" <<<"$depends_names"'
  done
  [ "$release" = trixie ] && check "$tag: Depends names no library of Debian 12 only" \
    '! grep -qxE "libpaper1|libpng16-16" <<<"$depends_names"'
  check "$tag: Description has a summary and several lines more" '[ "$(field Description | wc -l)" -ge 4 ]'

  # ---- What the release's own roots said ----
  sed 's/^/     lintian: /' "$report/lintian.txt"
  check "$tag: lintian of $release ($(sed 's/.*; //' "$report/toolchain.txt" 2>/dev/null)) reports no error and no warning" \
    "[ -e '$report/lintian.txt' ] && ! grep -qE '^[EW]: ' '$report/lintian.txt'"
  check "$tag: apt install in a clean $release root brought kestravo and its libraries" \
    "grep -qxF kestravo '$report/apt-install.txt' && for l in ${libraries_of[$release]} fonts-dejavu-core; do grep -qxF \$l '$report/apt-install.txt' || exit 1; done"
  check "$tag: there kestravo --version said $version and kestravo-calc computed T50-2 with 22 AWG for 1 uH" \
    "grep -qxF 'kestravo $version' '$report/run.txt' && grep -qE '^turns360 +12\\.17' '$report/run.txt'"
  check "$tag: there the splash showed its window and the programs wrote nothing on standard error" \
    "grep -q '^kestravo-splash: window [0-9]' '$report/run.txt' && grep -qx 'standard error of the splash and the designer: empty' '$report/run.txt'"
  check "$tag: there apt remove took it away" "grep -qx 'apt remove kestravo: removed' '$report/run.txt'"

  # ---- The files ----
  root=$work/root-$tag
  dpkg-deb -x "$deb" "$root" || { echo "FAIL dpkg-deb -x"; failed=1; return; }
  local path program name
  for path in usr/bin/kestravo usr/bin/kestravo-splash usr/bin/kestravo-calc usr/share/applications/kestravo.desktop \
      usr/share/icons/hicolor/48x48/apps/kestravo.png usr/share/icons/hicolor/64x64/apps/kestravo.png \
      usr/share/icons/hicolor/256x256/apps/kestravo.png usr/share/icons/hicolor/scalable/apps/kestravo.svg \
      usr/share/man/man1/kestravo.1.gz usr/share/man/man1/kestravo-splash.1.gz usr/share/man/man1/kestravo-calc.1.gz \
      usr/share/doc/kestravo/copyright usr/share/doc/kestravo/changelog.gz; do
    check "$tag: holds /$path" "[ -s '$root/$path' ]"
  done
  check "$tag: holds no changelog.Debian.gz (a native package's changelog is changelog.gz)" \
    "! [ -e '$root/usr/share/doc/kestravo/changelog.Debian.gz' ]"
  for program in "$root"/usr/bin/*; do
    name=$(basename "$program")
    check "$tag: $name is a stripped ELF program" "file -b '$program' | grep -q '^ELF .*, stripped\$'"
    check "$tag: $name has its manual page, whose header names version $version" \
      "zcat '$root/usr/share/man/man1/$name.1.gz' | grep '^\.TH ' | grep -qF ' $version\"'"
  done
  check "$tag: changelog.gz is a Debian changelog whose newest entry is $package_version" \
    "zcat '$root/usr/share/doc/kestravo/changelog.gz' >'$work/changelog-$tag' &&
     [ \"\$(dpkg-parsechangelog -l '$work/changelog-$tag' -S Version)\" = '$package_version' ]"
  check "$tag: copyright is in the machine-readable format" \
    "head -1 '$root/usr/share/doc/kestravo/copyright' | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'"
  # Nothing may refer to where it was built: the glyph tables are compiled
  # in and the PDF font is the system's.
  check "$tag: no file of the package names the source or build folder" \
    "! grep -r -l -F -e '$source_dir' -e '$(realpath "$out")' -e /src/src/ '$root'"
}

for release in bookworm trixie; do check_release "$release"; done

# ---- The package of this machine's release, unpacked and run here ----
host_tag=${tag_of[$host_release]:-}
if [ -z "$host_tag" ] || ! [ -d "$work/root-$host_tag" ]; then
  echo "     no package of this machine's release (${host_release:-unknown}) to run here"
  [ $failed = 0 ] && echo "package: all checked"
  exit $failed
fi
root=$work/root-$host_tag
deb=$out/kestravo_${version}~${host_tag}_amd64.deb
echo "     ---- the $host_tag package's programs, run on this machine"
lintian_host=$(lintian "$out/kestravo_${version}~${host_tag}_amd64.deb" 2>&1)
lintian_status=$?
[ -z "$lintian_host" ] || sed 's/^/     lintian: /' <<<"$lintian_host"
check "this machine's lintian reports no error and no warning" "[ $lintian_status = 0 ] && ! grep -qE '^[EW]: ' <<<\"\$lintian_host\""

check "kestravo-calc --version prints $version" "'$root/usr/bin/kestravo-calc' --version | grep -qxF 'kestravo-calc $version'"
check "kestravo-calc computes a design from the unpacked package" \
  "'$root/usr/bin/kestravo-calc' --csv T50-2 24 1000 | grep -q '^T50-2,rf,24,1000,12.593329,'"

# ---- The unpacked programs, run from there ----
# Each program is started through a wrapper that, in a mount namespace of
# its own, lays empty folders over the source tree (where the build trees
# are) and the package folder, so it can read no file of them.
hidden=("$(realpath "$out")" "$source_dir")
if unshare --mount sh -c "mount -t tmpfs tmpfs '$source_dir'" 2>/dev/null; then
  hide=yes
else
  hide=""
  echo "     the source tree stays in sight of the programs: no mount namespace here"
fi
# write_wrapper PATH PROGRAM: PATH runs PROGRAM that way.
write_wrapper() {
  if [ -n "$hide" ]; then
    cat >"$1" <<WRAPPER
#!/bin/sh
exec unshare --mount sh -c 'for f in "\$@"; do case "\$f" in --) break ;; esac; [ -d "\$f" ] && mount -t tmpfs tmpfs "\$f"; shift; done; shift; [ -e "$source_dir/CMakeLists.txt" ] && exit 125; exec "\$@"' sh $(printf "'%s' " "${hidden[@]}")-- "$2" "\$@"
WRAPPER
  else
    printf '#!/bin/sh\nexec "%s" "$@"\n' "$2" >"$1"
  fi
  chmod +x "$1"
}
bin=$work/bin
mkdir -p "$bin"
for program in "$root"/usr/bin/*; do write_wrapper "$bin/$(basename "$program")" "$program"; done
if [ -n "$hide" ]; then
  write_wrapper "$work/look" /bin/sh
  check "the programs see neither the source tree nor the package folder" \
    "'$work/look' -c '! [ -e \"$source_dir/CMakeLists.txt\" ] && ! [ -e \"$deb\" ]' && [ -e '$source_dir/CMakeLists.txt' ]"
fi

echo "     the real-window cases with the unpacked programs:"
bash "$e2e_dir/run_e2e.sh" "$bin" "$tool" "$e2e_dir/cases" 2>&1 | sed 's/^/     /'
e2e_status=${PIPESTATUS[0]}
check "the real-window cases pass with the unpacked programs" "[ $e2e_status = 0 ]"

# A data sheet printed by the unpacked designer embeds the system's font.
# Sets wid to the designer's visible window, or to nothing after 10 s.
wait_for_designer_window() {
  wid=""
  for _ in $(seq 200); do
    wid=$(xdotool search --onlyvisible --name '^Kestravo$' 2>/dev/null | tail -n 1)
    [ -n "$wid" ] && return
    sleep 0.05
  done
}

start_xvfb
export KESTRAVO_SCALE=1
bin_dir=$bin
case_name="printed data sheet"
sheet=$work/print/sheet.pdf
start_app "$work/print" kestravo KESTRAVO_PRINTER="$sheet" KESTRAVO_PAPER=a4
wait_for_designer_window
if [ -z "$wid" ]; then
  echo "FAIL the unpacked designer showed no window"; failed=1
  sed 's/^/     stderr: /' "$work/print/stderr"
else
  sleep 0.3
  xdotool key F9
  for _ in $(seq 200); do [ -s "$sheet" ] && [ "$(tail -c 6 "$sheet")" = "%%EOF"$'\n' ] && break; sleep 0.05; done
  sleep 0.2
  xdotool key Escape
  expect_exit 0 10
  check "the designer ends with status 0" "[ $case_failed = 0 ]"
  check "its data sheet embeds DejaVu Sans Mono" "pdffonts '$sheet' | grep -qE 'DejaVuSansMono +.* yes +yes'"
  check "its data sheet reads as the start design's" "'$tool' check-sheet '$sheet' '$e2e_dir/cases/start_design_sheet.prn'"
fi

# With no sound device the designer's inductance tone (two steps to the
# right) leaves standard error as it was, whatever SDL and ALSA find; with
# KESTRAVO_DEBUG set it says in one line why there is no sound.
if [ -e /dev/snd ]; then
  echo "     this machine has a sound device: the tone without one is not tried here"
else
  for debug in "" 1; do
    case_name="tone without a sound device${debug:+, KESTRAVO_DEBUG=$debug}"
    start_app "$work/tone$debug" kestravo -u SDL_AUDIODRIVER KESTRAVO_DEBUG="$debug"
    wait_for_designer_window
    if [ -z "$wid" ]; then
      echo "FAIL $case_name: the designer showed no window"; failed=1
    else
      sleep 0.3
      xdotool key Right; sleep 0.2; xdotool key Right; sleep 1
    fi
    kill "$app_pid" 2>/dev/null
    wait_exit 10
    sed 's/^/     stderr: /' "$work/tone$debug/stderr"
    if [ -z "$debug" ]; then
      check "$case_name: nothing on standard error" "[ ! -s '$work/tone$debug/stderr' ]"
    else
      check "$case_name: one line on standard error, why there is no sound" \
        "[ \$(wc -l <'$work/tone$debug/stderr') = 1 ] && grep -q '^kestravo: no sound: ' '$work/tone$debug/stderr'"
    fi
  done
fi

[ $failed = 0 ] && echo "package: all checked"
exit $failed
