/*
 * Builds a plain Qt window from control counts alone. Edits, labels and option buttons are laid
 * out on grids by index, and the index also decides which are shown and which get special fonts or
 * colours. All controls are children of the window, so Qt deletes them with it; the caller owns
 * the returned window and must show it.
 */
#include "bench/floor_window.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QWidget>

namespace bench {

namespace {

// Sizes are in pixels, so they do not vary with screen resolution; the style hint guides the
// substitute when the named font is missing.
QFont serif(int pixels, bool italic = false) {
    QFont font("Times New Roman");
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

} // namespace

QWidget* createFloorWindow(const ControlCounts& counts) {
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowCloseButtonHint);
    window->setWindowTitle("Floor");
    window->setFixedSize(1400, 800);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(166, 202, 240));
    window->setPalette(palette);
    // Controls given no font of their own inherit this one.
    window->setFont(serif(13));

    for (int i = 0; i < counts.edits; ++i) {
        auto* edit = new QLineEdit(window);
        // Sixteen to a row: edit 17 falls in column 1 of row 1, at (100, 130).
        edit->setGeometry(20 + (i % 16) * 80, 60 + (i / 16) * 70, 65, 23);
        QPalette editPalette = edit->palette();
        editPalette.setColor(QPalette::Base, i < counts.editsShown ? Qt::gray : Qt::green);
        edit->setPalette(editPalette);
        edit->setText(i < 10 ? "18.0" : "");
        // An explicit hide survives the later show of the window; the others appear together with
        // it.
        edit->setVisible(i < counts.editsShown);
    }
    // The two labels with fonts of their own carry a heading and a date line
    // as long as the program's; the others short captions.
    const QString heading = "   Sphinx of black quartz, judge my vow; the quick brown fox jumps "
                            "over the lazy dog: (Ver 1.8)";
    const QString dateLine = "VERSION - 12/26/2020";
    for (int i = 0; i < counts.labels; ++i) {
        const QString caption = i == 0 ? heading : i == 1 ? dateLine : QString("Label %1").arg(i);
        auto* label = new QLabel(caption, window);
        if (i < counts.labelsOwnFont) {
            label->setFont(serif(i == 0 ? 24 : 16));
        }
        // Follows setFont because the fitted size depends on the font.
        label->adjustSize();
        label->move(20 + (i % 16) * 80, 45 + (i / 16) * 70);
        label->setVisible(i < counts.labelsShown);
    }
    for (int i = 0; i < counts.options; ++i) {
        auto* option = new QRadioButton(QString("Option button %1").arg(i), window);
        // Sibling radio buttons exclude one another by default; this makes them independent.
        option->setAutoExclusive(false);
        if (i < counts.optionsOwnFont) {
            // Among those with their own font, 0 to 2 are 16 pixel italic, 3 to 5 are 16 pixel
            // upright and the rest 13 pixel.
            option->setFont(serif(i < 6 ? 16 : 13, i < 3));
        }
        option->setGeometry(30 + (i % 6) * 200, 450 + (i / 6) * 40, 160, 17);
        option->setVisible(i < counts.optionsShown);
    }
    auto* box = new QCheckBox("Enable Comments", window);
    box->setGeometry(656, 665, 131, 17);
    auto* exit = new QPushButton("EXIT", window);
    QFont tahoma("Tahoma");
    tahoma.setStyleHint(QFont::SansSerif);
    tahoma.setPixelSize(16);
    tahoma.setBold(true);
    exit->setFont(tahoma);
    exit->setGeometry(1278, 724, 75, 25);
    auto* status = new QStatusBar(window);
    status->setSizeGripEnabled(false);
    // A plain QWidget does not place a status bar, so it is set by hand on the bottom edge: 781 +
    // 19 = 800.
    status->setGeometry(0, 781, 1400, 19);
    return window;
}

} // namespace bench
