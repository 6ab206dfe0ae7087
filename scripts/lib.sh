# What the scripts share (sourced by them, not run): $root is the checkout.

# ladder_build FOLDER [CMAKE_OPTION...]: configures the build folder once
# (Ninja; warnings are errors when LADDER_WERROR=ON, as in CI), then builds
# it. With configure_with=emcmake set, the configuration runs through it.
ladder_build() {
    local folder="$root/$1"
    shift
    if [ ! -f "$folder/build.ninja" ]; then
        ${configure_with:-} cmake -S "$root" -B "$folder" -G Ninja \
            -DLADDER_WERROR="${LADDER_WERROR:-OFF}" "$@" >/dev/null
    fi
    cmake --build "$folder"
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
