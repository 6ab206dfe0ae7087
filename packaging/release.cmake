# The release, in one place: the version is project(VERSION) in the top
# CMakeLists.txt; its date and what changed are here. The about line, the
# Debian changelog, the AppStream <releases>, --version, the web page and the
# Windows version resource are all made from these.
set(LADDER_RELEASE_DATE 2026-12-18)
set(LADDER_RELEASE_DATE_RFC2822 "Fri, 18 Dec 2026 12:00:00 +0000")
set(LADDER_RELEASE_NOTES
    "Every step's working, practice that asks first, results to copy or save"
    "Exercises: every value shows two digits; the same N gives new values"
    "Worksheets with their answer key, in six languages"
    "On a phone the page follows each step; the next step waits in a bar"
    "One exact arithmetic on every processor: desktop, web and Windows")
set(LADDER_MAINTAINER "The Ladder Circuit developers <ladder-circuit@users.noreply.github.com>")
