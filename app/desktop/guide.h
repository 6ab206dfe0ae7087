#pragma once

// The guide (F1): the user guide in the window's language, in the user's web
// browser. It is a folder of HTML pages, one a language (en.html, de.html,
// pt_BR.html, ...), looked for relative to the program: in guide/ beside it
// (the build tree) and in ../share/laddercircuit/guide/ (installed).

namespace app {

// Opens the guide in the window's language, else the English one. Throws
// std::runtime_error, naming where it looked, where there is no guide, and
// naming the file where no program opened it.
void openGuide();

} // namespace app
