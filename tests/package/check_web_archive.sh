#!/usr/bin/env bash
# The web page's archive as a web server's keeper gets it: one folder
# kestravo-web-VERSION/ with the page's files and its version, which,
# unpacked and served as it is, opens on the splash in Chromium, installs
# as an app and works offline.
#   check_web_archive.sh PACKAGE_DIR VERSION E2E_TOOL WEB_TEST_DIR
set -u
out=$1 version=$2 tool=$3 web_tests=$4
if [ -e "$out/SKIPPED" ]; then cat "$out/SKIPPED"; exit 77; fi
archive=$out/kestravo-web-$version.tar.gz
[ -s "$archive" ] || { echo "FAIL no $archive (scripts/package makes it)"; exit 1; }
work=$(mktemp -d /tmp/kestravo-web-archive.XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=0
check() { if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; failed=1; fi; }

folder=kestravo-web-$version
# The page's own files (the page, its manifest and service worker, its
# small icon, the README) and the version by name; the rest by their
# contents' hash (NAME.HASH.EXT), each also gzipped beside.
required="^$folder/$ ^$folder/index\.html$ ^$folder/version\.txt$ ^$folder/favicon\.svg$ ^$folder/README\.md$
  ^$folder/manifest\.webmanifest$ ^$folder/service_worker\.js$ ^$folder/kestravo-192\.[0-9a-f]{10}\.png$
  ^$folder/kestravo-512\.[0-9a-f]{10}\.png$ ^$folder/kestravo-maskable-512\.[0-9a-f]{10}\.png$
  ^$folder/kestravo\.[0-9a-f]{10}\.js$ ^$folder/kestravo\.[0-9a-f]{10}\.wasm$ ^$folder/kestravo\.[0-9a-f]{10}\.wasm\.gz$
  ^$folder/page\.[0-9a-f]{10}\.js$ ^$folder/page\.[0-9a-f]{10}\.css$ ^$folder/canvas_view\.[0-9a-f]{10}\.js$
  ^$folder/screen_words\.[0-9a-f]{10}\.js$ ^$folder/kept_design\.[0-9a-f]{10}\.js$ ^$folder/offline\.[0-9a-f]{10}\.js$
  ^$folder/pdf-lib\.min\.[0-9a-f]{10}\.js$ ^$folder/fontkit\.umd\.min\.[0-9a-f]{10}\.js$ ^$folder/DejaVuSansMono\.[0-9a-f]{10}\.ttf$
  ^$folder/kestravo-calc\.[0-9a-f]{10}\.js$ ^$folder/kestravo-calc\.[0-9a-f]{10}\.wasm$
  ^$folder/workbench\.[0-9a-f]{10}\.js$ ^$folder/workbench\.[0-9a-f]{10}\.css$"
allowed="^$folder/((index\.html|favicon\.svg|README\.md|manifest\.webmanifest|service_worker\.js)(\.gz)?|version\.txt|[A-Za-z0-9_.-]+\.[0-9a-f]{10}\.(js|wasm|css|ttf|png)(\.gz)?)?$"
entries=$(tar -tzf "$archive")
for pattern in $required; do
  check "the archive holds ${pattern//\\/}" "grep -qE '$pattern' <<<\"\$entries\""
done
check "the archive holds the page's files in $folder/ and nothing else" "! grep -vE '$allowed' <<<\"\$entries\""
check "its entries belong to no one and are readable by all" \
  "! tar -tvzf '$archive' | grep -vE '^(-rw-r--r--|drwxr-xr-x) 0/0 '"
tar -xzf "$archive" -C "$work" || { echo "FAIL the archive does not unpack"; exit 1; }
check "version.txt says $version" "[ \"\$(cat '$work/$folder/version.txt')\" = '$version' ]"
node "$web_tests/page_test.cjs" "$work/$folder" "$tool" "$web_tests" --splash || failed=1
# Installable and working offline as it is unpacked.
node "$web_tests/app_test.cjs" "$work/$folder" || failed=1
[ $failed = 0 ] && echo "web archive: all checked"
exit $failed
