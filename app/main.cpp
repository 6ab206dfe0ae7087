// Start-up: the application object, the one window, the message loop.

#include "app/form2.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    app::followRegionalSettings();

    vcl::TApplication application;
    vcl::Application->Initialize();
    vcl::Application->MainFormOnTaskBar = true;
    vcl::Application->CreateForm(Form2);
    vcl::Application->Run();
    return 0;
}
