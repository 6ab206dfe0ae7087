/*
 * Prints by way of the system's dialog, either a picture of a window, followed by the working's
 * lines while that window is open, or a worksheet drawn from positions in millimetres. Both entry
 * points set up the printer before the dialog, return without a word on cancel and throw where the
 * painter cannot begin. The helpers draw on the painter they are given, and its destructor ends
 * the print job.
 */
#include "app/desktop/print.h"

#include "app/desktop/working_window.h"
#include "app/form2.h"
#include "app/i18n.h"
#include "app/start_values.h"
#include "app/worksheet.h"
#include "form.h"
#include "qt_backend.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <stdexcept>

namespace app {

namespace {
void printWorking(QPrinter& printer, QPainter& painter);
void paintSheet(QPainter& painter, const SheetPage& page);
} // namespace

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
    // The largest size that fits the page in the picture's proportions: 1200 x 800 on a page of
    // 3000 x 2100 becomes 3000 x 2000, which centring leaves with 50 free above and below.
    QRect placed(QPoint(), picture.size().scaled(page.size(), Qt::KeepAspectRatio));
    placed.moveCenter(page.center());
    painter.drawPixmap(placed, picture);
    if (openWorkingWindow() != nullptr) {
        printWorking(printer, painter);
    }
}

namespace {

// The working, when its window is open, from a new page on: its heading and
// its lines as the window lists them, as many pages as they take.
void printWorking(QPrinter& printer, QPainter& painter) {
    const auto* form = dynamic_cast<const TForm2*>(Form2);
    // The cast also gives null for a null Form2; the picture is then printed alone, since no new
    // page has been started yet.
    if (form == nullptr) {
        return;
    }
    QFont font("DejaVu Sans");
    font.setPointSizeF(9);
    painter.setFont(font);
    const QRect page = painter.viewport();
    const QStringList lines = (QString::fromStdString(i18n::tr(N_("Working"))) + "\n\n" +
                               QString::fromStdString(form->working.text()))
                                  .split('\n');
    int top = page.height(); // a new page before the first line
    for (const QString& line : lines) {
        const QRect needed =
            painter.boundingRect(page.adjusted(0, 0, 0, 0), Qt::TextWordWrap, line);
        // A line that does not fit moves whole to the next page: with a page height of 1000, top
        // at 950 and 80 needed, 1030 is too much, so it starts again at 0.
        if (top + needed.height() > page.height()) {
            printer.newPage();
            top = 0;
        }
        painter.drawText(QRect(0, top, page.width(), needed.height()), Qt::TextWordWrap, line);
        // Advancing by at least one font height lets an empty line, such as the one under the
        // heading, keep its room.
        top += std::max(needed.height(), painter.fontMetrics().height());
    }
}

// A worksheet's page, its millimetres on the whole sheet of paper.
void paintSheet(QPainter& painter, const SheetPage& page) {
    const QRect paper = painter.viewport();
    // Device units per millimetre, taken from the width and used in both directions so that
    // nothing is distorted. This relies on the viewport being the full sheet, as printWorksheet
    // sets it.
    const double mm = paper.width() / kSheetWidth;
    painter.setPen(QPen(Qt::black, 0.25 * mm));
    for (const SheetItem& item : page) {
        const QRectF place(item.x * mm, item.y * mm, item.width * mm, item.height * mm);
        switch (item.kind) {
        case SheetItem::Kind::Line:
            painter.drawLine(place.topLeft(), place.bottomRight());
            break;
        case SheetItem::Kind::Box:
            // The white filling covers whatever was drawn there before, so the order of the page's
            // items matters.
            painter.fillRect(place, Qt::white);
            painter.drawRect(place);
            break;
        case SheetItem::Kind::Text: {
            QFont font("DejaVu Sans");
            font.setPointSizeF(item.points);
            font.setBold(item.bold);
            painter.setFont(font);
            if (item.width > 0) { // wrapped within its width
                painter.drawText(QRectF(place.left(), place.top(), place.width(), paper.height()),
                                 Qt::TextWordWrap, QString::fromStdString(item.text));
            } else {
                // Drawing at a point places the baseline there; adding the ascent makes item.y the
                // top of the text, as it is for wrapped text.
                painter.drawText(
                    QPointF(place.left(), place.top() + painter.fontMetrics().ascent()),
                    QString::fromStdString(item.text));
            }
            break;
        }
        }
    }
}

} // namespace

void printWorksheet(const TForm2& form) {
    const std::array<double, kStartValueCount> values = form.transferredValues();
    const Worksheet sheet = worksheet(values, exerciseOf(values));
    QWidget* window = vcl::qt::widget(form.window());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdString(i18n::tr(N_("Worksheet"))));
    QPrintDialog dialog(&printer, window);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw std::runtime_error(i18n::tr(N_("The worksheet could not be printed")));
    }
    for (std::size_t i = 0; i < sheet.pages.size(); ++i) {
        // The printer already stands on its first page, so a new one is started only between
        // pages: two pages take one call.
        if (i > 0) {
            printer.newPage();
        }
        paintSheet(painter, sheet.pages[i]);
    }
}

} // namespace app
