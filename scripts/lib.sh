# What the scripts share (sourced by them, not run): $root is the checkout.

# ladder_folder EDITION: the build folder of an edition's preset
# (CMakePresets.json): build/ for the desktop, build-EDITION/ for the others.
ladder_folder() {
    if [ "$1" = desktop ]; then echo "$root/build"; else echo "$root/build-$1"; fi
}

# ladder_build EDITION: configures the edition's build folder once from its
# preset (warnings are errors when LADDER_WERROR=ON, as in CI), then builds it.
ladder_build() {
    if [ ! -f "$(ladder_folder "$1")/build.ninja" ]; then
        (cd "$root" && cmake --preset "$1" >/dev/null)
    fi
    (cd "$root" && cmake --build --preset "$1")
}

# ladder_wine_prefix: the Windows edition's Wine prefix (build-windows/
# wineprefix), made once, with "Times New Roman" drawn by Liberation Serif as
# on the desktop; exports WINEPREFIX and quiets Wine's debug output.
ladder_wine_prefix() {
    export WINEPREFIX="$root/build-windows/wineprefix" WINEDEBUG=-all
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wine wineboot -i >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' \
            /d 'Liberation Serif' /f >/dev/null 2>&1
        wineserver -w
    fi
}
