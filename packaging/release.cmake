# The release, in one place: the version is project(VERSION) in the top
# CMakeLists.txt; its date and what changed are here. The about line, the
# Debian changelog, the AppStream <releases>, --version, the web page and the
# Windows version resource are all made from these.
set(LADDER_RELEASE_DATE 2026-12-18)
set(LADDER_RELEASE_DATE_RFC2822 "Fri, 18 Dec 2026 12:00:00 +0000")
set(LADDER_RELEASE_NOTES
    "The working of every step, practice that lets the student try each step first, and copied or saved results"
    "Numbered exercises whose every value shows two significant digits: the same number gives other values than before"
    "Worksheets with the answer key, in six languages"
    "Exact arithmetic of its own, the same bits on every processor, in a desktop, a web and a Windows edition")
set(LADDER_MAINTAINER "The Ladder Circuit developers <ladder-circuit@users.noreply.github.com>")
