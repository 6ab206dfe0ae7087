#include "app/startup.h"

#include "app/form2.h"

namespace app {

void createMainWindow(vcl::TApplication& application) {
    application.Initialize();
    application.MainFormOnTaskBar = true;
    application.CreateForm(Form2);
}

} // namespace app
