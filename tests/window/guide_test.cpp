// F1 opens the guide in the window's language, in the user's browser: the
// page in the guide folder beside the program (as build/Ladder finds
// build/guide). Where there is no guide, the error box says where it looked.

#include "tests/window/window_fixture.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <vector>

namespace {

// Stands in for the user's browser: what the program asked it to open.
class Browser : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class Guide : public WindowTest {
protected:
    void SetUp() override {
        QFile::remove(beside_); // a link left by an interrupted run
        QDesktopServices::setUrlHandler("file", &browser, "open");
        WindowTest::SetUp();
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("file");
        QFile::remove(beside_);
        WindowTest::TearDown();
    }

    void pressF1() {
        activate();
        QTest::keyClick(windowOf(f), Qt::Key_F1);
    }

    Browser browser;
    // Where the program looks first; the test links the build's guide there.
    const QString beside_ = QCoreApplication::applicationDirPath() + "/guide";
};

// One walk, so that no other test process sees the guide come and go.
TEST_F(Guide, SaysWhereItLookedThenOpensThePageInTheWindowsLanguage) {
    pressF1();
    const QString installed =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/laddercircuit/guide");
    EXPECT_EQ(errors,
              std::vector<std::string>{"The guide was not found in " + beside_.toStdString() +
                                       " or " + installed.toStdString() + "."});
    EXPECT_TRUE(browser.opened.empty());
    errors.clear();

    ASSERT_TRUE(QFile::link(LADDER_BUILD_GUIDE, beside_));
    const std::pair<const char*, const char*> cases[] = {
        // language  page
        {"en", "en.html"},
        {"de", "de.html"},
        {"pt_BR", "pt_BR.html"},
    };
    for (const auto& [language, page] : cases) {
        i18n::setLanguage(language);
        restart();
        pressF1();
        ASSERT_EQ(browser.opened.size(), 1u) << language;
        const QString file = browser.opened[0].toLocalFile();
        EXPECT_EQ(file, beside_ + "/" + page) << language;
        EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
        EXPECT_EQ(errors, std::vector<std::string>{}) << language;
        browser.opened.clear();
    }
}

} // namespace

#include "guide_test.moc"
