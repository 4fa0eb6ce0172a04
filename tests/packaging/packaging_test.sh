#!/usr/bin/env bash
# Checks of an installation and of the Debian package, one check per call:
#   packaging_test.sh CHECK BUILD_DIR APP_ID VERSION
# CHECK is install, desktop, metainfo, icon, manpage or deb. Exits non-zero with the reason on
# the first fault.
set -euo pipefail
# Word matches in Russian texts need a UTF-8 locale.
export LC_ALL=C.UTF-8

check=$1
build=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
app_id=$3
version=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (./test installs it)"
    done
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every file an installation holds, relative to its prefix, with its permissions.
expected_files() {
    cat <<LIST
bin/quadcards 755
bin/quadcards-cli 755
lib/quadcards/modules/quadcards-pdf.so 644
share/applications/$app_id.desktop 644
share/doc/quadcards/changelog.gz 644
share/doc/quadcards/copyright 644
share/icons/hicolor/scalable/apps/$app_id.svg 644
share/man/man1/quadcards-cli.1.gz 644
share/man/man1/quadcards.1.gz 644
share/man/ru/man1/quadcards-cli.1.gz 644
share/man/ru/man1/quadcards.1.gz 644
share/metainfo/$app_id.metainfo.xml 644
LIST
}

# Installs the build into $work/prefix (quietly) and echoes the prefix.
install_prefix() {
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log" >&2; fail "cmake --install failed"; }
    echo "$work/prefix"
}

# The long options that --help names, one a line.
help_options() {
    "$build/quadcards-cli" --help | grep -o -- '--[a-z][a-z-]*' | sort -u
}

# The words of the option lists in --help ("a|b|c"), one a line.
help_words() {
    "$build/quadcards-cli" --help | grep -oE '[[:alpha:]]+(\|[[:alpha:]]+)+' | tr '|' '\n' | sort -u
}

# Renders a manual page in the given locale and fails on any warning.
render_page() {
    local page=$1 locale=$2 out=$3
    if ! LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" >"$out" 2>"$work/warnings"; then
        cat "$work/warnings" >&2
        fail "man could not render $page"
    fi
    [ ! -s "$work/warnings" ] || { cat "$work/warnings" >&2; fail "man warns about $page ($locale)"; }
}

# The text of a manual page as man shows it, without the bold and underline overstrikes.
plain_page() {
    sed -e 's/.\x08//g' "$1"
}

case "$check" in
install)
    need cmake
    prefix=$(install_prefix)
    diff -u <(expected_files) <(find "$prefix" -mindepth 1 \( -type f -o -type l \) -printf '%P %m\n' | sort) ||
        fail "the installation holds other files than expected"
    [ "$("$prefix/bin/quadcards-cli" --version)" = "quadcards-cli $version" ] ||
        fail "the installed quadcards-cli does not show version $version"
    # A text run never loads Qt; a PDF loads the typesetter's module from the package's folder.
    if ldd "$prefix/bin/quadcards-cli" | grep -q 'libQt'; then
        fail "the installed quadcards-cli links Qt"
    fi
    mkdir "$work/sheets"
    QT_QPA_PLATFORM=offscreen "$prefix/bin/quadcards-cli" --seed 1 --stamp "(t)" --save-dir "$work/sheets" \
        --format pdf >"$work/sheets.log" 2>&1 || { cat "$work/sheets.log" >&2; fail "the installed quadcards-cli makes no PDF"; }
    for sheet in "$work"/sheets/*.pdf; do
        [ "$(head -c 5 "$sheet")" = "%PDF-" ] || fail "the installed quadcards-cli wrote no PDF into $sheet"
    done
    ;;
desktop)
    need cmake desktop-file-validate
    prefix=$(install_prefix)
    entry=$prefix/share/applications/$app_id.desktop
    desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
    grep -qx 'Exec=quadcards' "$entry" || fail "the menu entry does not start quadcards"
    [ -x "$prefix/bin/quadcards" ] || fail "the menu entry's program is not installed"
    grep -qx "Icon=$app_id" "$entry" || fail "the menu entry names another icon"
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "the entry's icon is not installed"
    grep -qx 'Categories=Education;Math;' "$entry" || fail "the menu entry is not under Education and Math"
    grep -qx 'Name\[ru\]=Квадратные уравнения' "$entry" || fail "no Russian name"
    grep -q '^Comment\[ru\]=Карточки квадратных уравнений' "$entry" || fail "no Russian comment"
    ;;
metainfo)
    need cmake appstreamcli
    prefix=$(install_prefix)
    metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $metainfo"
    # The tree check also finds the menu entry that the metadata launches.
    appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli refuses the installed tree"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
    # The picture the metadata shows is kept in the tree at the size the metadata says.
    shot=$source/data/screenshot.png
    [ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$shot is no PNG"
    size=$(od -An -tu1 -j16 -N8 "$shot" | awk '{print $3*256+$4 "x" $7*256+$8}')
    declared=$(sed -n 's/.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*screenshot.png<.*/\1x\2/p' "$metainfo")
    [ "$size" = "$declared" ] || fail "the screenshot is $size, the metadata says ${declared:-nothing}"
    ;;
icon)
    need cmake rsvg-convert
    prefix=$(install_prefix)
    for size in 16 48 256; do
        rsvg-convert -w "$size" -h "$size" "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" \
            -o "$work/icon$size.png" || fail "the icon does not render at $size pixels"
        [ "$(head -c 8 "$work/icon$size.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
            fail "the icon's $size-pixel rendering is no PNG"
    done
    ;;
manpage)
    need cmake man lexgrog
    prefix=$(install_prefix)
    # The window's pages: without warnings, found by their name lines, with the version and
    # the window's options.
    for page in "$prefix/share/man/man1/quadcards.1.gz" "$prefix/share/man/ru/man1/quadcards.1.gz"; do
        render_page "$page" C.UTF-8 "$work/window.raw"
        plain_page "$work/window.raw" >"$work/window.txt"
        LC_ALL=C.UTF-8 lexgrog "$page" | grep -q '"quadcards - ' || fail "no name line that whatis reads in $page"
        grep -q "quadcards $version" "$work/window.txt" || fail "$page does not show version $version"
        for option in --help --version; do
            grep -qw -- "$option" "$work/window.txt" || fail "$page does not describe $option"
        done
    done
    english=$prefix/share/man/man1/quadcards-cli.1.gz
    russian=$prefix/share/man/ru/man1/quadcards-cli.1.gz
    # The English page reads on any terminal, the Russian one wherever Russian can be shown.
    render_page "$english" C "$work/english.raw"
    render_page "$russian" C.UTF-8 "$work/russian.raw"
    plain_page "$work/english.raw" >"$work/english.txt"
    plain_page "$work/russian.raw" >"$work/russian.txt"
    for page in "$english" "$russian"; do
        # apropos and whatis find the page by its name line.
        LC_ALL=C.UTF-8 lexgrog "$page" | grep -q '"quadcards-cli - ' || fail "no name line that whatis reads in $page"
    done
    for text in english russian; do
        grep -q "quadcards $version" "$work/$text.txt" || fail "the $text page does not show version $version"
        while read -r option; do
            grep -qw -- "$option" "$work/$text.txt" || fail "the $text page does not describe $option"
        done < <(help_options)
    done
    while read -r word; do
        grep -qw -- "$word" "$work/russian.txt" || fail "the Russian page does not list \"$word\""
        if [[ $word =~ ^[a-z]+$ ]]; then
            grep -qw -- "$word" "$work/english.txt" || fail "the English page does not list \"$word\""
        fi
    done < <(help_words)
    ;;
deb)
    need cpack dpkg-deb dpkg-shlibdeps file lintian
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
    debs=("$work"/package/quadcards_"$version"_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no quadcards_${version}_*.deb"
    deb=${debs[0]}
    diff -u <(expected_files | sed 's|^|./usr/|; s/ .*//') \
        <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort) ||
        fail "the package holds other files than an installation"
    [ "$(dpkg-deb -f "$deb" Package)" = quadcards ] || fail "the package is not named quadcards"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
    [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "the package is not in section education"
    # The maintainer is the build's setting, a real address.
    maintainer=$(sed -n 's/^QUADCARDS_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
    [ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] || fail "the package's maintainer is not $maintainer"
    [[ $maintainer =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\.[a-z]+\>$ && $maintainer != *localhost* ]] ||
        fail "the maintainer \"$maintainer\" is no name with an address"
    # Nothing Debian's checker calls an error or a warning: the copyright file, the changelog,
    # the manual pages, the description.
    lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
        { grep -v 'root privileges' "$work/lintian.log" >&2; fail "lintian finds faults in the package"; }
    depends=$(dpkg-deb -f "$deb" Depends)
    # The dependencies come from the libraries the programs link.
    for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
        [[ ", $depends," == *", $library "* ]] || fail "the package does not depend on $library: $depends"
    done
    ;;
*)
    fail "unknown check $check"
    ;;
esac
