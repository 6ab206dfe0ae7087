#include "app/desktop/print.h"

#include "app/i18n.h"
#include "form.h"
#include "qt_backend.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <stdexcept>

namespace app {

void printWindow(vcl::TForm& form) {
    QWidget* window = vcl::qt::widget(form.window());
    QPrinter printer(QPrinter::HighResolution);
    // The window is wider than high: landscape unless the student chooses otherwise.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(window->windowTitle());
    QPrintDialog dialog(&printer, window);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QPixmap picture = window->grab();
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw std::runtime_error(i18n::tr(N_("The window could not be printed")));
    }
    // Losslessly: lossy compression would blur the small print of the boxes.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const QRect page = painter.viewport();
    QRect placed(QPoint(), picture.size().scaled(page.size(), Qt::KeepAspectRatio));
    placed.moveCenter(page.center());
    painter.drawPixmap(placed, picture);
}

} // namespace app
