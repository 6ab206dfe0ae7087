// The web edition: the same program in a page. The application lives as long
// as the page; there is no message loop of our own, the browser's is it.

#include "app/startup.h"
#include "application.h"

int main() {
    static vcl::TApplication application;
    app::startUp(application);
    application.Run();
    app::reportStartProblems(application);
    return 0;
}
