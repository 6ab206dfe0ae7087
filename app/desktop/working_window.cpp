// The desktop's working window and the main window's context menu
// (app/desktop/working_window.h).

#include "app/desktop/working_window.h"

#include "app/desktop/guide.h"
#include "app/desktop/print.h"
#include "app/form2.h"
#include "app/i18n.h"
#include "app/results.h"
#include "model/value_text.h"
#include "qt_backend.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>

namespace app {

namespace {

// Turns null by itself when the window is destroyed, whether by closing or along with the main
// window, so showWorking can tell when to build a new one.
QPointer<QWidget> g_working; // the working's window, while it exists

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The working's list, made afresh from the working: each circuit's heading
// (bold, not selectable), then its lines; the newest line current, so that
// the list shows it and a screen reader hears it.
void fill(QListWidget* list, const Working& working) {
    list->clear();
    const WorkingLine* previous = nullptr;
    for (const WorkingLine& line : working.lines()) {
        // A heading goes before the first line and wherever the circuit differs from the line
        // before. Three lines of circuits A, A, B give five rows: heading, two lines, heading, one
        // line.
        if (previous == nullptr || previous->circuit != line.circuit) {
            auto* heading = new QListWidgetItem(qs(circuitHeading(line.circuit) + ":"), list);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            heading->setFlags(Qt::ItemIsEnabled);
        }
        new QListWidgetItem(qs(line.text()), list);
        previous = &line;
    }
    if (list->count() > 0) {
        // The last row is a working line, not a heading, because each heading is followed at once
        // by the line that caused it.
        list->setCurrentRow(list->count() - 1);
        list->scrollToBottom();
        list->setAccessibleDescription(list->currentItem()->text());
    } else {
        list->setAccessibleDescription({});
    }
}

// The list of working lines in a window of its own. It is a child of the main window, which
// therefore destroys it too, but Qt::Window makes it a separate top-level window. It refills
// itself through the form's working.changed callback and follows the main window through an event
// filter.
class WorkingWindow : public QWidget {
public:
    WorkingWindow(TForm2& form, QWidget* main)
        : QWidget(main, Qt::Window), form_(form), main_(main) {
        setObjectName("workingWindow");
        setWindowTitle(qs(i18n::tr(N_("Working"))));
        // Closing destroys the window instead of hiding it, which empties g_working; the next
        // showWorking builds, fills and places a fresh one.
        setAttribute(Qt::WA_DeleteOnClose);
        list_ = new QListWidget(this);
        list_->setObjectName("workingList");
        list_->setAccessibleName(qs(i18n::tr(N_("Working"))));
        list_->setWordWrap(true);
        list_->setTextElideMode(Qt::ElideNone);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(list_);
        auto* copy = new QShortcut(QKeySequence::Copy, this);
        connect(copy, &QShortcut::activated, this, [this] { copyWorking(form_); });
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        // PracticeKeys leaves this Escape alone, even while a step is waiting, because it handles
        // only keys of the main window.
        connect(close, &QShortcut::activated, this, &QWidget::close);
        auto* again = new QShortcut(QKeySequence(Qt::Key_F2), this);
        connect(again, &QShortcut::activated, this, [this] { main_->activateWindow(); });
        // (The window may go before the form or after it: the form's call
        // finds out which.)
        form_.working.changed = [self = QPointer<WorkingWindow>(this)] {
            // The callback stays in the form after this window is gone. The guarded pointer is
            // null then and the call does nothing, until a new window puts its own callback in
            // place.
            if (self) {
                fill(self->list_, self->form_.working);
            }
        };
        // The list is filled before the window is placed, because placeBesideMain measures the
        // rows to find the width.
        fill(list_, form_.working);
        main_->installEventFilter(this);
        placeBesideMain();
    }
    static void copyWorking(const TForm2& form) {
        QApplication::clipboard()->setText(qs(form.working.text()));
    }

protected:
    // Moves along with the main window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == main_ && event->type() == QEvent::Move) {
            const auto* moved = static_cast<QMoveEvent*>(event);
            // Shifts by the same distance as the main window, which keeps the offset the user may
            // have chosen: a move from (100, 100) to (130, 90) takes this window 30 right and 10
            // up.
            move(pos() + moved->pos() - moved->oldPos());
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    // Whole on the screen and wide enough for the longest line (workingPlace).
    void placeBesideMain() {
        const QRect frame = main_->frameGeometry();
        QScreen* screen = main_->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1600, 900);
        const int frameWidth = 16, frameHeight = 40; // a title bar and borders, until framed
        const QFontMetrics metrics(list_->font());
        // The measuring starts from a fixed wide line, so an empty or short list still gets a
        // usable width.
        int longest = metrics.horizontalAdvance(QString::fromUtf8(kWideWorkingLine));
        for (int i = 0; i < list_->count(); ++i) {
            longest = std::max(longest, metrics.horizontalAdvance(list_->item(i)->text()));
        }
        // Text, the list's frame on both sides, 16 to spare and the scroll bar. With a longest
        // line of 400, a frame of 1 and a scroll bar of 14 that is 400 + 2 + 16 + 14 = 432, and
        // workingPlace is asked for 448 with the window's borders.
        const int listWidth = longest + 2 * list_->frameWidth() + 16 +
                              list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QWidget* focused = QApplication::focusWidget();
        // The horizontal centre of the control with the keyboard focus, if it is in the main
        // window, else the main window's own centre.
        const int stepX = focused != nullptr && focused->window() == main_
                              ? focused->mapToGlobal(focused->rect().center()).x()
                              : frame.center().x();
        const vcl::TRect placed =
            workingPlace({frame.left(), frame.top(), frame.width(), frame.height()},
                         {area.left(), area.top(), area.width(), area.height()},
                         listWidth + frameWidth, frame.height(), 200 + frameHeight, stepX);
        // workingPlace reckons with the title bar and borders, while setGeometry takes the inner
        // area. A place at (100, 100) of 448 x 600 becomes (108, 132) of 432 x 560.
        setGeometry(placed.left + frameWidth / 2, placed.top + frameHeight - frameWidth / 2,
                    placed.width - frameWidth, placed.height - frameHeight);
    }

    TForm2& form_;
    QWidget* main_;
    QListWidget* list_;
};

// Keeps to one working window: a second call brings the existing one to the front. The main window
// owns it as its parent, so nothing here deletes it.
void showWorking(TForm2& form) {
    QWidget* main = vcl::qt::widget(form.window());
    if (g_working == nullptr) {
        g_working = new WorkingWindow(form, main);
        g_working->show();
    } else {
        g_working->show();
        g_working->raise();
    }
    g_working->activateWindow();
}

void copyResults(TForm2& form) {
    QApplication::clipboard()->setText(qs(tabSeparated(resultsTable(form))));
    confirmCopied(form);
}

void saveResults(const TForm2& form) {
    QWidget* main = vcl::qt::widget(form.window());
    const QString path =
        QFileDialog::getSaveFileName(main, qs(i18n::tr(N_("Save results"))), qs(kResultsFileName),
                                     qs(i18n::tr(N_("CSV files (*.csv)"))));
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    const std::string text = csv(resultsTable(form), model::decimalSeparator());
    // A short write and a failed flush count as failures too, since QFile buffers and a full disk
    // may show only when the buffer is written out. An existing file is emptied on opening, so its
    // old content is gone even if the writing then fails.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.flush()) {
        throw std::runtime_error(
            i18n::tr(N_("The results could not be saved to %1"), {path.toStdString()}));
    }
}

// Enter and Escape in the main window while a practice step waits for the
// student's answers: check them, or show the step; Tab and Shift+Tab go
// round its open boxes.
class PracticeKeys : public QObject {
public:
    PracticeKeys(vcl::TApplication& application, TForm2& form, QWidget* main)
        : QObject(main), application_(application), form_(form), main_(main) {}

protected:
    // Installed on the application, this sees events before the object they are meant for.
    // Returning true swallows the key, so the focused box does not act on it as well; returning
    // false lets it go its usual way.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !form_.practice.waiting()) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        // Qt hands a key press to the native window object as well as to the focused widget. Only
        // the latter is a QWidget, so one press is not handled twice. Keys typed in dialogs or in
        // the working's window are let through.
        if (widget == nullptr || widget->window() != main_) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            application_.HandleUserEvent([this] { form_.practice.check(form_); });
            return true;
        }
        if (key == Qt::Key_Escape) {
            application_.HandleUserEvent([this] { form_.practice.showMe(form_); });
            return true;
        }
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // Qt reports Shift+Tab as Key_Backtab, so the argument is true for going backwards.
            application_.HandleUserEvent(
                [this, key] { form_.practice.cycle(key == Qt::Key_Backtab); });
            return true;
        }
        return false;
    }

private:
    vcl::TApplication& application_;
    TForm2& form_;
    QWidget* main_;
};

} // namespace

// Null when the window does not exist and also when it exists but is hidden; printWindow uses this
// to decide whether the working is printed.
QWidget* openWorkingWindow() {
    return g_working != nullptr && g_working->isVisible() ? g_working.data() : nullptr;
}

// Builds the context menu and its keys from one table. The actions keep references to the
// application, the form and the zoom, so these must live as long as the main window can still send
// events. Call it once for a main window: a second call would add a second key filter and a second
// set of shortcuts.
void addWorkingAndMenu(vcl::TApplication& application, TForm2& form, ZoomFollower& zoom) {
    QWidget* main = vcl::qt::widget(form.window());
    struct Command {
        const char* text;
        QKeySequence key;
        std::function<void()> run;
        bool keyHere; // the key is added here (the others' keys have their own place)
        std::function<bool()> checked = {}; // a mode: ticked while on
        std::function<bool()> enabled = {}; // greyed out while false
    };
    // Wraps an action so that it runs through HandleUserEvent, as the window's keys do. The action
    // is copied into the result, which can therefore outlive the table.
    const auto run = [&application](std::function<void()> action) {
        return [&application, action] { application.HandleUserEvent(action); };
    };
    // The order here is the menu's order, and a null text stands for a separator. An entry whose
    // key is handled elsewhere has false for keyHere, so its key is only displayed.
    const std::vector<Command> commands = {
        {N_("Show the working"), QKeySequence(Qt::Key_F2), run([&form] { showWorking(form); }),
         true},
        {N_("Copy the working"), {}, run([&form] { WorkingWindow::copyWorking(form); }), false},
        {N_("Copy results"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         run([&form] { copyResults(form); }), true},
        {N_("Save results..."), QKeySequence(Qt::CTRL | Qt::Key_S),
         run([&form] { saveResults(form); }), true},
        {nullptr, {}, {}, false},
        {N_("Practice: try each step first"),
         {},
         run([&form] { form.practice.turn(form, !form.practice.on()); }),
         false,
         [&form] { return form.practice.on(); }},
        {N_("Show me"),
         QKeySequence(Qt::Key_Escape),
         run([&form] { form.practice.showMe(form); }),
         false,
         {},
         [&form] { return form.practice.waiting(); }},
        {nullptr, {}, {}, false},
        {N_("Print..."), QKeySequence::Print, run([&form] { printWindow(form); }), false},
        {N_("Print worksheet..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
         run([&form] { printWorksheet(form); }), true},
        {N_("Guide"), QKeySequence(Qt::Key_F1), run([] { openGuide(); }), false},
        {nullptr, {}, {}, false},
        {N_("Zoom in"), QKeySequence::ZoomIn, [&zoom] { zoom.zoomIn(); }, false},
        {N_("Zoom out"), QKeySequence::ZoomOut, [&zoom] { zoom.zoomOut(); }, false},
        {N_("Actual size"), QKeySequence(Qt::CTRL | Qt::Key_0), [&zoom] { zoom.reset(); }, false},
    };
    auto* menu = new QMenu(main);
    menu->setObjectName("windowMenu");
    for (const Command& command : commands) {
        if (command.text == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(qs(i18n::tr(command.text)));
        action->setShortcut(command.key);
        // With a wider context the action would compete with the QShortcut for the same key, and
        // Qt activates neither normally when two match.
        action->setShortcutContext(Qt::WidgetShortcut); // shown in the menu; the keys are below
        QObject::connect(action, &QAction::triggered, main, command.run);
        if (command.checked) {
            action->setCheckable(true);
            // The mode can change without the menu, so the tick is read afresh each time the menu
            // is about to open; the enabled state below works the same way.
            QObject::connect(
                menu, &QMenu::aboutToShow, action,
                [action, checked = command.checked] { action->setChecked(checked()); });
        }
        if (command.enabled) {
            QObject::connect(
                menu, &QMenu::aboutToShow, action,
                [action, enabled = command.enabled] { action->setEnabled(enabled()); });
        }
        if (command.keyHere) {
            auto* shortcut = new QShortcut(command.key, main);
            QObject::connect(shortcut, &QShortcut::activated, main, command.run);
        }
    }
    form.practice.showWorking = [&form] { showWorking(form); };
    // The filter sits on the application because keys go to the focused control, where a filter on
    // the main window alone would not see them. The main window owns it, and Qt drops a filter
    // when it is destroyed.
    QApplication::instance()->installEventFilter(new PracticeKeys(application, form, main));
    // Right click and the Menu key on the window or a control without a
    // menu of its own; Shift+F10 wherever the keyboard is.
    main->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a position within the main window, but popup expects one on the screen.
    QObject::connect(main, &QWidget::customContextMenuRequested, main,
                     [main, menu](const QPoint& at) { menu->popup(main->mapToGlobal(at)); });
    auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), main);
    QObject::connect(shiftF10, &QShortcut::activated, main, [main, menu] {
        QWidget* focused = QApplication::focusWidget();
        // Opens just below the focused control, or at the main window's top left corner when the
        // focus is elsewhere or nowhere.
        const QPoint at = focused && focused->window() == main
                              ? focused->mapToGlobal(QPoint(0, focused->height()))
                              : main->mapToGlobal(QPoint(0, 0));
        menu->popup(at);
    });
}

} // namespace app
