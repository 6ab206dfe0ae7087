// The program: the application object, the one window, the message loop.

#include "app/startup.h"
#include "app/vcl/application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    vcl::TApplication application;
    app::startUp(application);
    application.Run();
    return 0;
}
