# The release, in one place: the version is project(VERSION) in the top
# CMakeLists.txt; its date and what changed are here. The window's title, the
# Debian changelog, the AppStream <releases>, --version, the web page and the
# Windows version resource are all made from these.
set(LADDER_RELEASE_DATE 2026-12-15)
set(LADDER_RELEASE_DATE_RFC2822 "Tue, 15 Dec 2026 12:00:00 +0000")
set(LADDER_RELEASE_NOTES
    "Exact arithmetic of its own, the same bits on every processor"
    "A web edition and a Windows edition of the same program"
    "Opens scaled to fit small screens; zoom from 50% to 200%"
    "Released under the MIT licence")
set(LADDER_MAINTAINER "The Ladder Circuit developers <ladder-circuit@users.noreply.github.com>")
